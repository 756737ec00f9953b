#pragma once
// An object the scenario editor places: a definition's mesh shown in the editor's scene, with the settings a
// scenario file stores (its record). It can be selected (highlighted with its faction's selected material),
// moved and turned, shows red while it penetrates another object (placement collision world), and is found
// under the mouse through its entity's user data. Its position and orientation live in the scene node;
// record() copies them in before the record is read, so a saved object is where the player left it.
//
// The base class turns objects to face the origin once a second (keeping only the yaw) while auto-rotate is
// on; an asteroid never turns by itself. While an object is the second of an overlapping pair it drifts
// along its own +Z at 20 units a second, until the pair is apart. The editor owns every object and deletes
// it through the virtual destructor, which also leaves the placement collision world.

#include "editor/EditorObjectRecord.h"
#include "editor/LinkLine.h"
#include "editor/OverlapMarked.h"

#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include <cstdint>
#include <string>
#include <vector>

class DataLibrary;
class EditorMarkerSet;
class PlacementCollisionWorld;
namespace Ogre {
class Billboard;
class Camera;
class ManualObject;
class Matrix4;
class SceneManager;
} // namespace Ogre

// How an object is picked: spawners answer to their own pick class.
enum class PickClass : int {
    Physical = 0,
    Spawner = 1,
    Unset = 2,
};

// What every editor object is made with: the editor's scene, its placement collision world (may be null),
// the definitions (for faction materials) and the set for selection marks (null: no marks are shown).
struct ObjectServices
{
    Ogre::SceneManager* sceneManager = nullptr;
    PlacementCollisionWorld* placementWorld = nullptr;
    const DataLibrary* library = nullptr;
    EditorMarkerSet* markers = nullptr;
};

class Object : public OverlapMarked
{
public:
    explicit Object(const ObjectServices& services);
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Ogre::SceneNode* getSceneNode() const override { return node; }
    Ogre::Entity* getEntity() const override { return entity; }
    void markOverlap(int side, OverlapMarked* other) override;
    void clearOverlap() override;
    bool isClear() const { return clear; }
    int overlapSide() const { return side; }

    virtual void select() { highlight(); }
    virtual void deselect() { unhighlight(); }
    virtual void highlight();
    virtual void unhighlight();
    bool isHighlighted() const { return highlighted; }

    // Drift while overlapping, then the once-a-second reorientation; while highlighted, the line to the
    // linked object.
    virtual void update(float seconds);
    // While highlighted: the selection mark goes where the camera shows the object.
    void updateScreenPosition(const Ogre::Matrix4& viewProjection);
    // Marks of the object's own beside the selection mark, placed where the camera shows the object.
    virtual void updateMarkers(const Ogre::Camera& /*camera*/, const Ogre::Matrix4& /*viewProjection*/) {}
    Ogre::Billboard* selectionMark() const { return mark; }
    // The line to the linked object; it has no segment unless the object is highlighted and linked.
    const LinkLine& linkLine() const { return link; }
    virtual void reorient();
    virtual void setPosition(const Ogre::Vector3& position);
    virtual void clearLink() {}
    void setFaction(std::uint32_t faction);

    Ogre::Vector3 getPosition() const;
    Ogre::Quaternion getOrientation() const;
    void setOrientation(const Ogre::Quaternion& orientation);
    // The entity's bounding-box size; zero without an entity.
    Ogre::Vector3 getSize() const;
    // Moves by (x, 0, y), or (0, -y, 0) when vertical, turned by the camera and scaled by 10 x rate.
    void moveBy(float x, float y, float rate, const Ogre::Quaternion& cameraOrientation, bool vertical);
    // Turns about the object's own vertical axis by 30 x amount x seconds degrees; auto-rotate goes off.
    void rotateBy(float amount, float seconds);
    // Turns to look at the node (yaw only); auto-rotate goes off.
    void faceNode(const Ogre::SceneNode* target);
    void updateDropLine();
    std::vector<std::string> getInfoLines();

    ObjectType kind() const { return data.kind; }
    PickClass pickClass() const { return pick; }
    std::uint32_t faction() const { return data.faction; }
    std::uint32_t definitionHash() const { return definitionID; }
    // The stored settings, with the node's position and orientation copied in.
    const EditorObjectRecord& record();
    // The settings the editor's panels and the file reader change directly.
    EditorObjectRecord& settings() { return data; }

protected:
    void createVisual(const std::string& meshName, const std::string& material);
    virtual void refreshInfo() { infoLines = {"Object"}; }
    // The object this one is linked to (a ship's target, a station's parent); none by default.
    virtual Object* linkedObject() const { return nullptr; }
    // A cleared link takes its line at once.
    void dropLinkLine() { link.clear(); }
    // The material shown while highlighted; the material in use by default.
    virtual std::string selectedMaterial() const { return materialInUse; }
    // Turns the node to look at the point with its -Z axis, keeping the yaw only.
    void faceKeepingYaw(const Ogre::Vector3& point);
    void setMaterial(const std::string& material);

    ObjectServices services;
    Ogre::SceneNode* node = nullptr;
    Ogre::Entity* entity = nullptr;
    std::string materialInUse = "BASEWHITE";
    PickClass pick = PickClass::Unset;
    std::uint32_t definitionID = 0;
    EditorObjectRecord data;
    std::vector<std::string> infoLines;

private:
    bool clear = true;
    int side = 0;
    bool highlighted = false;
    float reorientTimer = 1.0f;
    Ogre::ManualObject* dropLine = nullptr;
    Ogre::Billboard* mark = nullptr;
    LinkLine link;
};
