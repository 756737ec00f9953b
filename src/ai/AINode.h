#pragma once
// AINode: one order of a ship's AI (idle, wait, hold, turn, go to, attack, ...). A node is made by the ship's
// ShipAIManager or by a parent node, started once when it becomes the active order, updated every frame until
// update answers true, finished and deleted by its owner. It never deletes itself and never touches the
// manager's queue; it asks for other orders only through the ship.
// - Flags the manager acts on: persistent (re-queued at the back when interrupted, kept by dropNonPersistent),
//   temporary (deleted instead of re-queued, dropped by dropTemporary), reportsIdle (the ship counts as idle
//   while it runs), interruptRequested (set when another order was put in front of it).
// - Holds plain pointers to in-space objects and drops them in forgetObject, which the manager calls for every
//   object the world removes; a node that can no longer go on answers true there and is removed.
// - Fifteen consecutive contacts with one object make the ship give way to it (Ship::makeWayFor).

#include "ai/AINodeType.h"

#include <OgreVector.h>

#include <string>

class PhysicalObject;
class Ship;
class ShipMotion;
class WorldFactory;

class AINode
{
public:
    // Consecutive contacts with one object that make the ship react to it.
    static constexpr int collisionsBeforeReaction = 15;

    AINode(WorldFactory* world, Ship* ship, AINodeType type) : world(world), ship(ship), type(type) {}
    virtual ~AINode() = default;
    AINode(const AINode&) = delete;
    AINode& operator=(const AINode&) = delete;

    // True when the order is complete. The base stores dt.
    virtual bool update(float seconds);
    virtual void start();
    virtual void finish();
    virtual void onCollision(PhysicalObject* object);
    virtual std::string getStatusText() const { return "Undefined"; }
    // The object the order is aimed at, and the object that owns the order (a rally point's parent).
    virtual PhysicalObject* getTargetObject() const { return nullptr; }
    virtual PhysicalObject* getOrderObject() const { return nullptr; }
    // Drops every reference to the object; true when the order cannot go on without it.
    virtual bool forgetObject(PhysicalObject* object);
    virtual bool isIdle() const { return reportsIdle; }
    virtual bool isAttackNode() const { return false; }
    // The combat posture in force while the order runs: the manager's own unless the node overrides it.
    virtual int getPosture() const;
    // Every stored world position moves by the shift.
    virtual void translate(const Ogre::Vector3&) {}
    virtual bool isTargetLost() const { return false; }
    // The position shared by the go-to, hold, thrust and turn nodes.
    virtual Ogre::Vector3 getTargetPosition() const { return Ogre::Vector3::ZERO; }
    virtual void setTargetPosition(const Ogre::Vector3&) {}
    // Arrival distance of go-toward and thrust nodes; arrival tolerance of thrust nodes (never below 0.1).
    virtual void setArrivalDistance(float) {}
    virtual void setArrivalTolerance(float) {}

    AINodeType getType() const { return type; }
    bool isDirectCommand() const { return directCommand; }
    void setDirectCommand(bool value) { directCommand = value; }
    bool isPreserveTarget() const { return preserveTarget; }
    void setPreserveTarget(bool value) { preserveTarget = value; }
    void setReportsIdle(bool value) { reportsIdle = value; }
    bool isPersistent() const { return persistent; }
    bool isTemporary() const { return temporary; }
    bool isRunning() const { return running; }
    void requestInterrupt() { interruptRequested = true; }
    bool isInterruptRequested() const { return interruptRequested; }
    bool targetsObject(const PhysicalObject* object) const;
    // Clears the ship's target unless the order keeps it.
    void clearShipTargetUnlessPreserved();
    int getCollisionCount() const { return collisionCount; }
    Ship* getShip() const { return ship; }

protected:
    ShipMotion& motion() const;

    WorldFactory* world;
    Ship* ship;
    float dt = 0;
    AINodeType type;
    bool directCommand = false;
    bool preserveTarget = false;
    bool running = false;
    bool reportsIdle = false;
    bool persistent = false;
    bool temporary = false;
    int collisionCount = 0;
    PhysicalObject* lastCollider = nullptr;
    bool interruptRequested = false;
};
