#pragma once
// The common base of every solid in-space object. An object belongs to one WorldFactory, lives in exactly
// one of its kind lists and is deleted only by the world. It owns its scene node and entity (made in the
// constructor in the world's ship-mode scene manager) and asks the world's SpacePhysics for its rigid body.
// Every class that keeps pointers to in-space objects drops them in onObjectRemoved, which the world calls
// for every removal.

#include "data/ObjectType.h"
#include "data/WeaponType.h"
#include "objects/PhysicsObject.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>
#include <string>
#include <vector>

class Faction;
class PhysicalObject_LibraryObject;
class SpacePhysics;
class WorldFactory;
class btRigidBody;
namespace Ogre {
class Entity;
class SceneNode;
} // namespace Ogre

class PhysicalObject : public PhysicsObject
{
public:
    // The scene node is made at the position and orientation; an entity of the definition's mesh is made when
    // the world has a scene manager and the definition a mesh.
    PhysicalObject(WorldFactory* world, const std::string& name, const std::string& displayName, ObjectType objectType,
                   PhysicalObject_LibraryObject* definition, const Ogre::Vector3& position,
                   const Ogre::Quaternion& orientation);
    ~PhysicalObject() override;
    PhysicalObject(const PhysicalObject&) = delete;
    PhysicalObject& operator=(const PhysicalObject&) = delete;

    // The object's per-frame step; true when it is finished and is to be removed. The base is finished once
    // it has been destroyed.
    virtual bool update(float seconds);
    // The frame time, stored by each kind's update; the per-frame steps read it.
    float getFrameTime() const { return frameTime; }
    void setFrameTime(float seconds) { frameTime = seconds; }
    // Drops every reference to an object that leaves the world.
    virtual void onObjectRemoved(PhysicalObject* object);

    const std::string& getName() const { return name; }
    const std::string& getDisplayName() const { return displayName; }
    ObjectType getObjectType() const { return objectType; }
    PhysicalObject_LibraryObject* getDefinition() const { return definition; }
    std::uint32_t getObjectIdHash() const { return definitionHash; }
    WorldFactory* getWorld() const { return world; }
    Ogre::SceneNode* getNode() const { return node; }
    Ogre::Entity* getEntity() const { return entity; }
    btRigidBody* getBody() const { return body; }

    // Faction.
    Faction* getFaction() const;
    void setFactionPointer(Faction* value) { faction = value; }
    // Looks the faction up through the world (the overworld's default faction when there is none).
    void setFactionById(std::uint32_t factionId);
    int getFactionType() const;
    bool isPlayerOwned() const { return playerOwned; }
    void setPlayerOwned(bool value) { playerOwned = value; }
    bool isPlayerShip() const { return playerShip; }

    // Lifecycle flags.
    void markRemoved() { removed = true; }
    bool isRemoved() const { return removed; }
    bool isDying() const { return dying; }
    void startDying() { dying = true; }
    bool isDestroyed() const { return destroyed; }
    void setDestroyed() { destroyed = true; }
    // A pooled munition taken up again starts with none of the flags of its previous life.
    void clearRemovalFlags();
    bool isTowed() const { return towed; }
    void setTowed(bool value) { towed = value; }
    bool hasPaidRansom() const { return paidRansom; }
    void setPaidRansom(bool value) { paidRansom = value; }
    bool isMustSurvive() const { return mustSurvive; }
    // A stepping stone for gravity drives.
    bool isGravityHop() const { return gravityHop; }
    void setGravityHop(bool value) { gravityHop = value; }
    void setMustSurvive(bool value) { mustSurvive = value; }

    // Hostility. Until factions keep their relations, objects of different factions are hostile and objects of
    // one faction only when it is free for all (type 12).
    bool isHostileTo(const PhysicalObject* other) const;

    // Heat: seen by heat-seeking mines while the heat timer runs.
    void addHeat(float seconds);
    void updateHeat(float seconds);
    bool isHot() const { return hot; }
    float getHeatTimer() const { return heatTimer; }

    // Kill credit: true when the player's side did more than a quarter of the definition's health in damage,
    // or the last attacker's faction is of the player's type.
    bool isPlayerKill() const;
    void recordPlayerDamage(float amount) { playerDamage += amount; }
    void setLastAttackerFactionType(int type) { lastAttackerFactionType = type; }

    // Health and damage.
    float getHealth() const { return health; }
    float getMaxHealth() const { return maxHealth; }
    void setHealth(float value) { health = value; }
    // Repair: unless dying, health rises by the amount, up to the maximum.
    void heal(float amount);
    float getHealthFraction() const;
    void setDifficultyDamage(bool value) { difficultyDamage = value; }
    virtual void takeDamage(float amount, bool antiCapital, PhysicalObject* attacker, const Ogre::Vector3& position,
                            const Ogre::Quaternion& orientation, PhysicalObject* attackerTarget, WeaponType damageType);
    // The core damage: health falls by the amount (a must-survive object keeps at least 1); at 0 it dies.
    void applyDamage(float amount, const Ogre::Vector3& position, const Ogre::Quaternion& orientation,
                     WeaponType damageType);
    // Nothing for most kinds; ships of a low enough class are destroyed at once (19 means none).
    virtual void destroyIfClassAtMost(int shipClass);
    // Starts the death sequence.
    virtual void die();
    // The object's destruction: it is marked dying and destroyed, so its next update finishes it.
    virtual void onDestroyed();

    // Placement: the scene node's world position and orientation; setting moves the node and the body.
    Ogre::Vector3 getPosition() const;
    Ogre::Quaternion getOrientation() const;
    void setPosition(const Ogre::Vector3& position);
    void setOrientation(const Ogre::Quaternion& orientation);
    float getMaxExtent() const;
    // The entity's bounding-box size; zero without an entity.
    Ogre::Vector3 getSize() const;
    float getVolume() const;

    // Body: made from the definition's collision shape through the world's physics.
    virtual void createBody();
    // Removes the body and detaches the scene node from its parent.
    void detachNode();
    void setBodyActive(bool active);
    void setCollisionGroup(ObjectType kind);
    void setCollisionInfo(float mass, const Ogre::Vector3& inertia);
    // The entity the collision shape is made from: a made entity of the definition's collision mesh when it
    // names one, else the object's own entity.
    Ogre::Entity* getWireframeEntity();
    void destroyEntity();

    // Velocities (zero, or nothing, without a body).
    Ogre::Vector3 getLinearVelocity() const;
    virtual void setLinearVelocity(const Ogre::Vector3& velocity);
    Ogre::Vector3 getLocalLinearVelocity() const;
    Ogre::Vector3 getAngularVelocity() const;
    void setAngularVelocity(const Ogre::Vector3& velocity);
    void addAngularVelocity(const Ogre::Vector3& velocity);
    // Components whose current angular velocity is above the limit are dropped; the rest is added.
    void addAngularVelocityLocal(const Ogre::Vector3& velocity, float limit);
    void addRelativeLinearVelocity(const Ogre::Vector3& velocity);
    void applyImpulse(const Ogre::Vector3& impulse, const Ogre::Vector3& position);
    // The push is capped by the definition's maximum push when that is above 1, then applied against the
    // orientation's forward axis at the position.
    void applyHitImpulse(float force, const Ogre::Quaternion& orientation, const Ogre::Vector3& position);

    // Contacts.
    virtual void onCollision(PhysicalObject* other);
    virtual void onImpact(float impulse) { lastImpactImpulse = impulse; }
    float getLastImpactImpulse() const { return lastImpactImpulse; }
    // A docking zone of the dock owner touches the object; kinds that dock (ships) take it up.
    virtual void enterDockingArea(PhysicalObject*, bool) {}
    // Keeps the largest strength of at least 0.01 received this frame.
    void noteImpactStrength(float strength);
    float getImpactStrength() const { return impactStrength; }
    bool hadImpactThisFrame() const { return impactThisFrame; }

    bool blocksProjectiles() const override { return true; }

    // Sub-objects (turret bodies, attached parts).
    virtual PhysicalObject* getMainSubObject() const;
    bool hasSubObjects() const { return !subObjects.empty(); }
    bool isSubObject(const PhysicalObject* object) const;
    void addSubObject(PhysicalObject* object) { subObjects.push_back(object); }
    void removeSubObject(PhysicalObject* object);

    virtual PhysicalObject* getTarget() const { return nullptr; }
    virtual void clearTarget() {}

protected:
    SpacePhysics* physics() const;
    void setPlayerShipFlag(bool value) { playerShip = value; }

    WorldFactory* world;
    std::string name;
    std::string displayName;
    ObjectType objectType;
    PhysicalObject_LibraryObject* definition;
    std::uint32_t definitionHash;
    Ogre::SceneNode* node = nullptr;
    Ogre::Entity* entity = nullptr;
    Ogre::Entity* collisionEntity = nullptr;
    btRigidBody* body = nullptr;
    Faction* faction = nullptr;
    float frameTime = 0;
    float health = 1;
    float maxHealth = 1;
    float playerDamage = 0;
    int lastAttackerFactionType = -1;
    float lastImpactImpulse = 0;
    float heatTimer = 0;
    bool hot = false;
    float impactStrength = 0;
    bool impactThisFrame = false;
    bool removed = false;
    bool dying = false;
    bool destroyed = false;
    bool towed = false;
    bool paidRansom = false;
    bool mustSurvive = false;
    bool gravityHop = false;
    bool playerOwned = false;
    bool playerShip = false;
    bool difficultyDamage = false;
    std::vector<PhysicalObject*> subObjects;
};
