#pragma once
// A fixed place on a ship or station where one object is carried. The owner builds its docks from the
// "dock" entries of its definition, updates them once a frame, tells them of removed objects and deletes
// them with itself. A carried solid object is held at the dock point by a locked constraint, kept at the
// dock's orientation every frame and, when launched, pushed out on a rotation-free constraint for 0.3 s.
// A dock never outlives its hold on an object: releasing, the object's removal and the dock's own
// destruction all give the object back its normal mass and drop the owner from its attached objects.

#include "data/Direction.h"
#include "objects/LockedConstraint.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct DockRecord;
class PhysicalObject;
class WorldFactory;
namespace Ogre {
class Bone;
class Entity;
class SceneNode;
} // namespace Ogre

// The "dockType" codes.
enum class DockType : int {
    Pod = 0,
    Ore = 1,
    Ship = 2,
    Debris = 3,
};

class Dock
{
public:
    static constexpr float launchSeconds = 0.3f;
    // A carried object is almost weightless, so that it does not drag its carrier.
    static constexpr float carriedMassFactor = 0.01f;

    Dock(WorldFactory* world, int index, PhysicalObject* owner, const DockRecord& record);
    virtual ~Dock();
    Dock(const Dock&) = delete;
    Dock& operator=(const Dock&) = delete;

    // Ends a launch once its time is up, otherwise keeps the carried object turned with the dock.
    virtual void update(float seconds);
    // The carried object leaves the world: the dock lets go of it without a launch.
    virtual void onObjectRemoved(PhysicalObject* object);
    // No mesh and no carried object.
    virtual bool isEmpty() const;
    virtual void setVisible(bool value);
    void placeCarriedPosition();
    void placeCarriedOrientation();

    // The dock point and frame in the world: the owner's orientation, turned by a followed bone, then by
    // the dock's orientation code (the position is taken before that last turn).
    Ogre::Vector3 getDockPosition() const;
    Ogre::Quaternion getDockOrientation() const;
    // The eject speed along the eject direction, in the carried object's (or the mesh's) frame.
    Ogre::Vector3 getEjectVelocity() const;
    Ogre::Quaternion getOrientation() const;
    Ogre::Vector3 getNodePosition() const;
    bool isAllowedObject(std::uint32_t definitionHash) const;
    // The first allowed definition, 0 when any is allowed.
    std::uint32_t getFirstAllowed() const;

    // Refused while closed, while launching or when the object is carried already.
    bool attach(PhysicalObject* object);
    // A closed dock takes nothing in (its ship is out of the sector, travelling through a gate).
    void setOpen(bool value) { open = value; }
    bool isOpen() const { return open; }
    void release();
    // Pushes the object out: it may spin, but not leave the owner's position until the launch ends.
    void startLaunch(PhysicalObject* object);

    PhysicalObject* getOwner() const { return owner; }
    PhysicalObject* getCarried() const { return carried; }
    bool isLaunching() const { return launching; }
    int getIndex() const { return index; }
    Direction getDirection() const { return orientation; }
    const std::string& getCarriedName() const { return carriedName; }
    const std::string& getCarriedDisplayName() const { return carriedDisplayName; }
    bool hasConstraint() const { return constraint != nullptr; }

protected:
    // The held object is marked finished and let go (the world removes it this frame); the overworld is
    // told first when notify is set.
    void destroyHeld(PhysicalObject* held, bool notify);
    // The ship dock's mesh of the carried ship's definition.
    void makeMesh(const std::string& meshName);
    void destroyMesh();
    Ogre::SceneNode* getMeshNode() const { return meshNode; }
    Ogre::Entity* getMeshEntity() const { return meshEntity; }
    bool isVisible() const { return visible; }

    WorldFactory* world;
    PhysicalObject* owner;
    std::string carriedName;
    std::string carriedDisplayName;

private:
    Ogre::Quaternion getBoneFrame() const;

    Ogre::SceneNode* meshNode = nullptr;
    Ogre::Entity* meshEntity = nullptr;
    Ogre::Vector3 position;
    Direction orientation;
    Direction ejectOrientation;
    float rollOffset;
    float ejectSpeed;
    std::vector<std::uint32_t> allowed;
    int index;
    std::unique_ptr<LockedConstraint> constraint;
    PhysicalObject* carried = nullptr;
    bool launching = false;
    float launchTimer = 0;
    Ogre::Bone* bone = nullptr;
    bool visible = true;
    bool open = true;
};
