#pragma once
// TacticalObject: one proxy on the tactical map, the common base of every class the map shows and the
// player can point at. Owns its scene node and entity in the tactical scene, its selection marker (a
// billboard in a set the controller owns), its height line, its optional circle and the text lines that
// describe it. The controller drives every proxy through the virtual operations below.
// - The entity carries the proxy as its user value and the node carries the kind code, so picking finds
//   the proxy from what a scene query returns.
// - Every creation step checks for what exists and makes nothing twice; every removal step does nothing
//   when the item is absent and clears its pointer, so repeated removal is harmless.
// - A proxy without a node reports the origin as its position and identity as its orientation.
// - Destroying the node first tells the controller (TacticalMap::forgetSceneNode).
#include <OGRE/OgreMatrix4.h>
#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include <string>
#include <vector>

namespace Ogre {
class Billboard;
class BillboardSet;
class Entity;
class ManualObject;
class SceneManager;
class SceneNode;
} // namespace Ogre
class PhysicalObject;
class TacticalMap;
enum class TacticalViewMode : int;

// The kind codes of the proxies, also stored as their node's user value.
enum class TacticalObjectKind : int {
    WorldObject = 0,
    Turret = 1,
    Placeholder = 2,
    Nav = 3,
    CustomFormation = 4,
    RallyPoint = 5,
    Objective = 6,
};

class TacticalObject
{
public:
    TacticalObject(TacticalMap& map, TacticalObjectKind kind);
    virtual ~TacticalObject();
    TacticalObject(const TacticalObject&) = delete;
    TacticalObject& operator=(const TacticalObject&) = delete;

    // Takes every visual down: effects, selection marker, node and entity.
    virtual void hide();
    virtual void clearEffects() {}
    // Once per frame while tactical mode is active; viewProjection is the current camera's.
    virtual void update(float seconds, const Ogre::Matrix4& viewProjection);
    virtual void select();
    // Selected as one of a multiple ship selection; only a ship proxy draws less then.
    virtual void selectInGroup() { select(); }
    virtual void createSelectionMarker();
    virtual void drawLines();
    virtual void updateSelectionMarker(const Ogre::Matrix4& viewProjection);
    virtual void unselect();
    // The hover text: the describing lines, after the proxy has shown its hover visuals.
    virtual std::vector<std::string> getPositions();
    virtual void getInfoText();
    // The proxy stops being hovered.
    virtual void refresh() {}
    virtual PhysicalObject* getPhysicalObject() const { return nullptr; }
    virtual std::string getName() const { return "N/A"; }
    virtual void onMoved() {}
    virtual void setViewMode(TacticalViewMode mode);
    // The controller destroyed every icon set: the billboards are forgotten, not removed.
    virtual void reset();

    TacticalObjectKind getKind() const { return kind; }
    Ogre::SceneNode* getNode() const { return node; }
    Ogre::Entity* getEntity() const { return entity; }
    bool isSelected() const { return selected; }
    const std::vector<std::string>& getInfoLines() const { return infoLines; }
    Ogre::Vector3 getPosition() const;
    Ogre::Quaternion getOrientation() const;
    Ogre::ManualObject* getHeightLine() const { return heightLine; }
    Ogre::BillboardSet* getSelectionMarkerSet() const { return selectionMarkerSet; }

    void makePickable();
    void makeUnpickable();
    void placeNode(const Ogre::Vector3& position, const Ogre::Quaternion& orientation);
    void removeSelectionMarker();

protected:
    void createVisual(const std::string& name, const Ogre::Vector3& position, const Ogre::Quaternion& orientation,
                      const std::string& meshName, const std::string& materialName);
    void bindUserValues();
    void destroyVisual();
    void createCircle(float radius, const std::string& material);
    void destroyCircle();
    void createHeightLine();
    void destroyHeightLine();
    void drawHeightLine(const std::string& material);
    // Where the proxy lies on screen (normalised device coordinates), or false when its view node is
    // outside the current camera's view.
    bool screenPosition(const Ogre::Matrix4& viewProjection, Ogre::Vector2& out) const;

    TacticalMap& map;
    Ogre::SceneManager* sceneManager;
    Ogre::SceneNode* node = nullptr;
    Ogre::Entity* entity = nullptr;
    Ogre::SceneNode* viewNode = nullptr;
    bool selected = false;
    Ogre::BillboardSet* selectionMarkerSet = nullptr;
    Ogre::Billboard* selectionMarker = nullptr;
    const TacticalObjectKind kind;
    float frameTime = 0;
    std::vector<std::string> infoLines;
    Ogre::ManualObject* heightLine = nullptr;
    Ogre::SceneNode* circleNode = nullptr;
    Ogre::ManualObject* circle = nullptr;
};
