#pragma once
// A sun that only lights the scene from afar: a point light (while the world allows sun light), a flare
// billboard drawn at any distance and an optional extra mesh. It has no body and holds no references. It
// follows the camera
// almost fully while the camera is near (within 10000 units), so that it keeps its place in the sky, but a
// sudden jump of the camera away from it (a switch or re-centring) is not followed.

#include <OgreQuaternion.h>
#include <OgreVector.h>

class Sun_LibraryObject;
class WorldFactory;
namespace Ogre {
class BillboardSet;
class Entity;
class Light;
class SceneNode;
} // namespace Ogre

class DistantSun
{
public:
    DistantSun(WorldFactory* world, Sun_LibraryObject* definition, const Ogre::Vector3& position,
               const Ogre::Quaternion& orientation);
    virtual ~DistantSun();
    DistantSun(const DistantSun&) = delete;
    DistantSun& operator=(const DistantSun&) = delete;

    virtual void update(float seconds);
    // Multiplies its node's scale by the value on all three axes.
    void setScale(int value);
    int getScale() const { return scale; }
    // The node's world position (zero without a node).
    Ogre::Vector3 getPosition() const;
    // Moves the node there (re-centring of large coordinates).
    void setNodePosition(const Ogre::Vector3& position);
    Ogre::Light* getLight() const { return light; }
    Ogre::BillboardSet* getFlare() const { return flareSet; }
    Ogre::Entity* getMeshEntity() const { return meshEntity; }
    // The current camera becomes the reference of the next update.
    void resetCameraTracking();
    Sun_LibraryObject* getDefinition() const { return definition; }

private:
    void createLight();
    void createFlare();
    void createMesh();

    WorldFactory* world;
    Sun_LibraryObject* definition;
    Ogre::SceneNode* node = nullptr;
    Ogre::Light* light = nullptr;
    Ogre::BillboardSet* flareSet = nullptr;
    Ogre::SceneNode* meshNode = nullptr;
    Ogre::Entity* meshEntity = nullptr;
    int scale = 1;
    Ogre::Vector3 lastCameraPosition = Ogre::Vector3::ZERO;
    float lastDistance = 0;
};
