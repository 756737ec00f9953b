#pragma once
// What the tactical map's proxies ask of the tactical controller. The controller implements it and hands
// itself to every proxy it makes; the proxies hold it for their whole life, so the controller outlives them.
// - The tactical scene holds every proxy node and entity; the current scene is the tactical scene in the
//   tactical view and the ship scene in the ship-mode tactical view (icons, lines and circles go there).
// - forgetSceneNode: a proxy node is about to be destroyed; the camera and the model preview let go of it.
// - forgetTacticalObject: a proxy is about to be deleted or hidden for good; the controller drops every
//   reference it keeps to it (hover, camera, preview, master selection, selected turrets, groups).
// - The asset list entries are the controller's list items; a proxy keeps its entry only to give it back.
#include <OGRE/OgreColourValue.h>
#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Ogre {
class Camera;
class SceneManager;
class SceneNode;
} // namespace Ogre
namespace platform {
class ParticleSystem;
}
class PhysicalTacticalObject;
class ShipTacticalObject;
class TacticalIconSets;
class TacticalObject;
class WorldFactory;

// The two views of the tactical map: its own scene, or the ship scene seen from the tactical camera.
enum class TacticalViewMode : int {
    TacticalScene = 0,
    ShipScene = 1,
};

// An effect of an explosion definition played on the tactical map.
struct TacticalExplosion
{
    Ogre::Vector3 position;
    std::uint32_t definitionHash;
    Ogre::Quaternion orientation;
    bool withSound;
};

// A handle on one entry of the asset list; the controller makes and removes it.
class TacticalAssetEntry
{
public:
    virtual ~TacticalAssetEntry() = default;
    virtual void setText(const std::string& text) = 0;
    virtual void setTextColour(const Ogre::ColourValue& colour) = 0;
};

class TacticalMap
{
public:
    virtual ~TacticalMap() = default;

    virtual Ogre::SceneManager* getTacticalScene() const = 0;
    virtual Ogre::SceneManager* getCurrentScene() const = 0;
    // The camera that the map is seen through; null while there is none (icons are then not placed).
    virtual Ogre::Camera* getCurrentCamera() const = 0;
    virtual TacticalViewMode getViewMode() const = 0;
    virtual bool isFactionHighlightOn() const = 0;
    virtual TacticalIconSets& getIconSets() = 0;
    virtual WorldFactory& getWorld() const = 0;

    virtual void forgetSceneNode(Ogre::SceneNode* node) = 0;
    virtual void forgetTacticalObject(TacticalObject& proxy) = 0;
    // Plays only while tactical mode is active.
    virtual void spawnExplosion(const TacticalExplosion& request) = 0;
    // Made in the tactical scene, casting no shadows and never picked; null when it cannot be made.
    virtual platform::ParticleSystem* createParticleSystem(const std::string& templateName,
                                                           const std::string& name) = 0;
    virtual void destroyParticleSystem(platform::ParticleSystem* system) = 0;

    // Null when the map keeps no asset list (for example before its windows exist).
    virtual TacticalAssetEntry* addAssetListEntry(PhysicalTacticalObject& proxy) = 0;
    virtual void removeAssetListEntry(TacticalAssetEntry* entry) = 0;

    // The proxies of the player's ships whose current order is a go-to-position to exactly that point.
    virtual std::vector<ShipTacticalObject*> findShipProxiesHeadingTo(const Ogre::Vector3& position) = 0;
};
