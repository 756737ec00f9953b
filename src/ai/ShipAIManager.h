#pragma once
// ShipAIManager: the AI of one ship, owned by the ship and made with it; it starts inactive.
// - Owns the ship's order queue: each order is kept as a record of its node type, the object or positions it
//   acts on and its direct and preserve-target flags. An order given with queue true is appended; with queue
//   false the queue is cleared and the order becomes the active one (the front of the queue).
// - Owns the enemy target list (attackers reported through onDamagedBy, without repeats) and the posture.
// - The ship calls update once a frame while the manager is active. This first version keeps and answers
//   the orders; the behaviour that flies them (the AI nodes) comes with the AI itself, so an active order
//   stays active until it is completed, cancelled or cleared, or the object it acts on leaves the world.
// - Holds no pointer past a removal: onObjectRemoved drops the orders and enemy records of the object.

#include "ai/AINodeType.h"

#include <OgreVector.h>

#include <deque>
#include <string>
#include <vector>

class Faction;
class PhysicalObject;
class Ship;
class WorldFactory;

// The manager kinds by ship class; the AI chooses its behaviour by it.
enum class AIManagerKind {
    Plain,
    OreDrone,
    FighterDrone,
    FighterShip,
    SmallCapitalShip,
    RepairShip,
    MiningShip,
    CombatShip,
    CaptureShip,
    TransportShip,
    TugShip,
};

// One queued order.
struct AIOrder
{
    AINodeType type = AINodeType::NoOrder;
    PhysicalObject* object = nullptr;
    std::vector<Ogre::Vector3> positions;
    float value = 0;
    bool direct = false;
    bool preserveTarget = false;
};

class ShipAIManager
{
public:
    static constexpr int defaultPosture = 1;
    // The posture an active order can force.
    static constexpr int forcedPosture = 3;

    ShipAIManager(WorldFactory* world, Ship* ship, AIManagerKind kind = AIManagerKind::Plain);
    virtual ~ShipAIManager() = default;
    ShipAIManager(const ShipAIManager&) = delete;
    ShipAIManager& operator=(const ShipAIManager&) = delete;

    // The manager kind for a ship class code (0 to 15); Plain for any other value.
    static AIManagerKind kindForShipClass(int shipClass);

    AIManagerKind getKind() const { return kind; }
    void activate() { active = true; }
    void deactivate() { active = false; }
    bool isActive() const { return active; }
    virtual void update(float seconds);

    // Orders.
    void orderAttack(PhysicalObject* target, bool queue);
    void orderGoToObject(PhysicalObject* object, bool direct, float stopDistance, bool queue);
    void orderGoToPosition(const Ogre::Vector3& position, bool direct, bool preserveTarget, bool queue);
    void orderThrustToPosition(const Ogre::Vector3& position, bool direct, bool preserveTarget, bool queue);
    void orderTurnToPosition(const Ogre::Vector3& position, bool direct, bool preserveTarget, bool queue);
    void orderGoToPositions(const std::vector<Ogre::Vector3>& positions, bool direct, bool preserveTarget, bool queue);
    void orderMoveAwayFrom(PhysicalObject* object, bool queue);
    void orderDock(PhysicalObject* object, bool queue);
    void orderEnterGate(PhysicalObject* gate, bool direct, bool queue);
    void orderFormation(Ship* leader, bool queue);
    void orderHoldPosition(const Ogre::Vector3& position, bool queue);
    void orderIdle(bool queue);
    void orderPatrolObject(PhysicalObject* object, bool queue);
    void orderPatrolPosition(const Ogre::Vector3& position, float radius, bool queue);
    void orderRally(PhysicalObject* parent, const Ogre::Vector3& position, bool queue);
    void orderRetreat(bool queue);
    void orderWait(float seconds, bool queue);
    // An attack on a ship, a go-to on anything else; nothing for a null object.
    void orderOnObject(PhysicalObject* object, bool direct, bool queue);

    // Queue housekeeping.
    // Ends the active order; with the flag the whole queue goes.
    void cancelOrders(bool all);
    void clearOrders(bool all);
    void clearEnemyTargets() { enemyTargets.clear(); }
    void completeActiveIfAny(bool startNext);
    void cancelWaits();
    void removeOrdersTargeting(PhysicalObject* object);
    void removeOrdersOnFaction(const Faction* faction);
    void removeAttacksOnFaction(const Faction* faction);
    void removeEnemiesOfFaction(const Faction* faction);
    void setHoldPosition(const Ogre::Vector3& position);

    // Hooks.
    void onObjectRemoved(PhysicalObject* object);
    // An attacker joins the enemy target list (no repeats); hits without an attacker are not recorded.
    void onDamagedBy(PhysicalObject* attacker, PhysicalObject* aimedAt, float damage);

    // Queries.
    AINodeType getActiveNodeType() const;
    const AIOrder* getActiveOrder() const;
    const std::deque<AIOrder>& getOrders() const { return orders; }
    const std::string& getStatusText() const { return statusText; }
    void setStatusText(const std::string& text) { statusText = text; }
    int getEffectivePosture() const;
    int getPosture() const { return posture; }
    void setPosture(int value) { posture = value; }
    const std::vector<PhysicalObject*>& getEnemyTargets() const { return enemyTargets; }
    bool isActiveNodeDirect() const;
    bool isFollowingObject(const PhysicalObject* object) const;
    bool isInFormationWith(const Ship* leader) const;
    PhysicalObject* getTravelTargetObject() const;

private:
    void give(AIOrder order, bool queue);
    template <class Pick>
    void removeOrdersWhere(Pick pick);

    WorldFactory* world;
    Ship* ship;
    AIManagerKind kind;
    bool active = false;
    int posture = defaultPosture;
    std::deque<AIOrder> orders;
    std::vector<PhysicalObject*> enemyTargets;
    std::string statusText;
};
