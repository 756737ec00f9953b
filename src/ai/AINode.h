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
#include "data/AIPosture.h"
#include "framework/XmlRead.h"

#include <OgreVector.h>

#include <ostream>
#include <string>
#include <string_view>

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
    virtual AIPosture getPosture() const;
    // Every stored world position moves by the shift.
    virtual void translate(const Ogre::Vector3&) {}
    virtual bool isTargetLost() const { return false; }
    // The position shared by the go-to, hold, thrust and turn nodes.
    virtual Ogre::Vector3 getTargetPosition() const { return Ogre::Vector3::ZERO; }
    virtual void setTargetPosition(const Ogre::Vector3&) {}
    // Arrival distance of go-toward and thrust nodes; arrival tolerance of thrust nodes (never below 0.1).
    virtual void setArrivalDistance(float) {}
    virtual void setArrivalTolerance(float) {}
    // The node's element in a save, at depth 2: "activeAINode" for the active order, else "aiNode", with the type
    // name, the two command flags and then the class's own keys at depth 3.
    virtual void save(std::ostream& stream, bool isActive) const;
    // Reads the command flags and the class's own keys back from the node's element; the loader has already built
    // the node from the keys it needs, and started it when it is the active order.
    virtual void load(const XmlNode* element);

    AINodeType getType() const { return type; }
    bool isDirectCommand() const { return directCommand; }
    void setDirectCommand(bool value) { directCommand = value; }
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

    // Depth of a node's own keys in a save.
    static constexpr unsigned keyDepth = 3;

protected:
    ShipMotion& motion() const;
    // The class's own keys, written inside the node's element.
    virtual void saveKeys(std::ostream&, bool /*isActive*/) const {}
    // The unique name of an object a key refers to.
    static void writeObjectKey(std::ostream& stream, const char* key, const PhysicalObject* object);
    // A key read back only when the element has it; the value stays as it is otherwise.
    static void readKey(const XmlNode* element, std::string_view key, float& value);
    static void readKey(const XmlNode* element, std::string_view key, int& value);
    static void readKey(const XmlNode* element, std::string_view key, Ogre::Vector3& value);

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
