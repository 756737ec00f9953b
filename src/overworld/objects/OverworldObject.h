#pragma once
// The root of every thing on the strategic map: the scene node and model in the map's scene, the frame times
// of the last step, the info lines and the scale. Never built on its own. Without a node every placement
// operation does nothing, positions read zero, the orientation identity and the sizes 1.
// Objects are built hidden; the root's info text is the single line "N/A".

#include <OgreMatrix4.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <ostream>
#include <string>
#include <vector>

namespace Ogre {
class Entity;
class SceneManager;
class SceneNode;
} // namespace Ogre
class Overworld;

class OverworldObject
{
public:
    OverworldObject(Overworld& overworld, int userValue);
    virtual ~OverworldObject();
    OverworldObject(const OverworldObject&) = delete;
    OverworldObject& operator=(const OverworldObject&) = delete;

    // Sizes from the model's bounding box; the scaled ones times the node's x scale.
    virtual float getVolume() const;
    virtual float getMaxExtent() const;
    virtual Ogre::Vector3 getScaledSize() const;
    virtual Ogre::Vector3 getSize() const;
    virtual float getHealthFraction() const { return 0.0f; }
    virtual void setHealthFraction(float /*fraction*/) {}
    // Detaches and destroys the model and the node.
    virtual void destroySceneObjects();
    // One map frame; true when the object was destroyed on the map and is to be removed.
    virtual bool update(float dt, float scaledDt, const Ogre::Matrix4& viewProjection);
    virtual void select() { selectedFlag = true; }
    virtual std::vector<std::string> getInfoLines() { return infoLines; }
    virtual void refreshInfoText();
    virtual void applyFactionColour() {}
    virtual Ogre::Vector3 getPosition() const;
    virtual void setPosition(const Ogre::Vector3& position);
    virtual void setOrientation(const Ogre::Quaternion& orientation);
    virtual Ogre::Vector3 getMomentum() const { return Ogre::Vector3::ZERO; }
    virtual std::string getDisplayName() const { return "N/A"; }
    virtual void show();
    virtual void hide();
    // Each concrete kind writes its own save element.
    virtual void writeXml(std::ostream& /*out*/) const {}
    // The node takes the map's model scale on all three axes.
    virtual void applyMapScale();

    Ogre::Quaternion getOrientation() const;
    bool isHidden() const { return hidden; }
    void setScale(float value);
    float getScale() const { return scale; }
    // Only the heading of the node's orientation remains.
    void levelOrientation();
    float getDt() const { return dt; }
    float getScaledDt() const { return scaledDt; }

    Overworld& getOverworld() const { return overworld; }
    Ogre::SceneNode* getNode() const { return node; }
    Ogre::Entity* getEntity() const { return entity; }

protected:
    void storeTimes(float frameDt, float frameScaledDt)
    {
        dt = frameDt;
        scaledDt = frameScaledDt;
    }

    Overworld& overworld;
    Ogre::SceneManager* sceneManager;
    Ogre::SceneNode* node = nullptr;
    Ogre::Entity* entity = nullptr;
    bool selectedFlag = false;
    bool hidden = true;
    int userValue;
    float dt = 0.0f;
    float scaledDt = 0.0f;
    std::vector<std::string> infoLines;
    bool hasScale = false;
    float scale = 1.0f;
};
