#pragma once
// ShipAIManager: the AI of one ship, owned by the ship (a subclass chosen by ship class, see AIManagerFactory)
// and made with it; it starts inactive.
// - Owns the ship's orders: a queue of AI nodes with one active node, a permanent turn node for direct turning,
//   and the ship's motion controls that the nodes drive. Runs the active node every frame while active, starts
//   queued orders one after the other, and looks for work when the ship is idle.
// - Keeps the combat bookkeeping: the posture, the enemy target queue, the friendly guard list and the damage
//   each attacking ship has done (acted on at the 1.5 s target recheck of the combat managers).
// - Reached from outside only through Ship operations and the world's removal notice; onObjectRemoved drops
//   every order, node reference, enemy, guard and attacker record of the removed object in that same call.

#include "ai/AINodeType.h"
#include "ai/AttackNodeKind.h"
#include "ai/AttackPatternPool.h"
#include "data/AIPosture.h"
#include "framework/XmlRead.h"

#include <OgreVector.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

class AINode;
class AttackNode;
class Faction;
class GoToObjectNode;
class PatrolPositionNode;
class PhysicalObject;
class Ship;
class ShipMotion;
class TurnToPositionNode;
class WorldFactory;

class ShipAIManager
{
public:
    static constexpr AIPosture defaultPosture = AIPosture::Engage;
    // The posture of an idle or retreating ship.
    static constexpr AIPosture holdPosture = AIPosture::Hold;
    static constexpr float recheckPeriod = 1.5f;

    // How a new order is placed when it is not queued.
    enum class Placement {
        ReplaceForgettingEnemies,
        Replace,
        Interrupt,
        InterruptClearing,
        InterruptOnly,
    };

    ShipAIManager(WorldFactory* world, Ship* ship);
    virtual ~ShipAIManager();
    ShipAIManager(const ShipAIManager&) = delete;
    ShipAIManager& operator=(const ShipAIManager&) = delete;

    // State in a sector file (ShipAIManagerState.cpp): the "aiManager" child of the ship's element, read once every
    // object of the sector exists. Orders are read only when the manager is active after its switch is read; an
    // order whose type is not rebuilt from a file, or whose object is not in the sector, is dropped, and the rest
    // are still read. The queued orders and both target lists leave the element as they are read.
    void load(XmlNode* shipElement);
    // The switches, the posture, the orders (an active manager's, temporary ones left out) and the two target lists,
    // as one "aiManager" element at depth 1.
    void save(std::ostream& stream) const;

    // Motion controls: the ship's own mover, until a test or benchmark double is handed over.
    ShipMotion& getMotion() const { return *motion; }
    void setMotion(std::unique_ptr<ShipMotion> controls);

    // Core (ShipAIManager.cpp).
    void activate();
    void deactivate();
    bool isActive() const { return active; }
    virtual void update(float seconds);
    virtual void completeActiveNode(bool allowAutoDeactivate);
    // Starts the next queued order; true when there was nothing to start.
    virtual bool isIdle();
    virtual void updateTimers();
    virtual void onObjectRemoved(PhysicalObject* object);
    virtual void onCargoEvent(PhysicalObject*) {}
    // The ship has taken an object into one of its docks: a transport with no route of its own running looks for
    // cargo work; other managers do nothing.
    virtual void onObjectDocked(PhysicalObject*) {}
    // A cargo pod was just taken aboard (a pod dock or a cargo bay took it): the ship goes on with its route work
    // as after any dock took something in. An order the pick-up interrupted comes back on its own.
    void resumeRoute() { onObjectDocked(nullptr); }
    void onCollision(PhysicalObject* object);
    // The player's autopilot rule: a player-flown ship gets the AI for this order only.
    void noteAutopilotOrder();
    void resumeOnTarget();
    void stopAndTarget();
    bool turnTowards(const Ogre::Vector3& point, float seconds);
    void translatePositions(const Ogre::Vector3& shift);

    // Queue primitives; each answers the node placed (null for none).
    AINode* pushBackNode(std::unique_ptr<AINode> node);
    AINode* pushFrontNode(std::unique_ptr<AINode> node);
    AINode* startNode(std::unique_ptr<AINode> node);
    AINode* interruptWith(std::unique_ptr<AINode> node);
    void clearOrders(bool allowAutoDeactivate);
    // Drops every order without completing it; each node stops what it steers as it goes. The ship calls it
    // before the parts the nodes steer (drive, afterburner, docks) go.
    void discardOrders();
    void dropNonPersistent(bool allowAutoDeactivate);
    void dropTemporary(bool allowAutoDeactivate);
    AINode* findNodeOfType(AINodeType type) const;
    bool hasOrder(const PhysicalObject* object, AINodeType type) const;
    bool isOrderedOn(const PhysicalObject* object) const;
    // The first pick-up order (active first, then the queue) aims at the object.
    bool isPickingUp(const PhysicalObject* object) const;
    bool isUsingRepairPlatform(const PhysicalObject* object) const;

    // Removal of orders.
    void removeOrdersTargeting(PhysicalObject* object, bool allowAutoDeactivate = false);
    void removeOrdersOfTypeTargeting(PhysicalObject* object, AINodeType type, bool allowAutoDeactivate);
    void removeOrdersOwnedBy(PhysicalObject* object, bool allowAutoDeactivate);
    void removeOrdersForgetting(PhysicalObject* object, bool allowAutoDeactivate);
    void removeOrdersWithTarget();
    void removeLostTargetOrders();
    void cancelWaits();
    void removeOrdersOnFaction(const Faction* faction);
    void cancelOrders(bool alsoGuards);

    // Orders (ShipAIManagerOrders.cpp).
    virtual AINode* orderTurnToPosition(const Ogre::Vector3& position, bool direct, bool preserveTarget, bool queue);
    virtual AINode* orderThrustToPosition(const Ogre::Vector3& position, bool direct, bool preserveTarget, bool queue);
    virtual AINode* orderMoveAwayFrom(PhysicalObject* object, bool queue);
    virtual AINode* orderGoToPositions(const std::vector<Ogre::Vector3>& positions, bool direct, bool preserveTarget,
                                       bool queue);
    virtual AINode* orderGoToPosition(const Ogre::Vector3& position, bool direct, bool preserveTarget, bool queue);
    virtual AINode* orderGoToObject(PhysicalObject* object, bool direct, float stopDistance, bool queue);
    AINode* orderHoldPosition(const Ogre::Vector3& position, bool queue);
    AINode* orderIdle(bool queue);
    AINode* orderRetreat(bool queue);
    AINode* orderDock(PhysicalObject* object, bool queue);
    AINode* orderEnterGate(PhysicalObject* gate, bool direct, bool queue);
    AINode* orderFollow(Ship* other, bool queue);
    AINode* orderFormation(Ship* lead, bool queue);
    AINode* orderPatrolObject(PhysicalObject* object, bool queue);
    AINode* orderPatrolPosition(const Ogre::Vector3& position, float radius, bool queue);
    AINode* orderRally(PhysicalObject* parent, const Ogre::Vector3& position, bool queue);
    AINode* orderMine(PhysicalObject* asteroid, bool queue);
    // The nearest mineable asteroid that is not removed; nothing without one.
    AINode* orderMineNearest();
    AINode* orderTravelToPosition(const Ogre::Vector3& position, bool queue);
    AINode* orderTravelToObject(PhysicalObject* object, bool queue);
    AINode* orderWait(float seconds, bool addRemaining, bool queue);
    AINode* orderReturnToNeutral(bool direct, bool preserveTarget, bool queue);
    AINode* orderPickUp(PhysicalObject* object, bool queue);
    AINode* orderDeliverOreRock(const Ogre::Vector3& position, bool queue);
    AINode* orderDeliverCargoToPosition(const Ogre::Vector3& position, bool queue);
    // The ship's cargo pods handed over to the destination, one by one.
    AINode* orderDeliverCargo(PhysicalObject* destination, bool queue);
    AINode* orderCollideWith(PhysicalObject* object, bool queue);
    AINode* orderRepair(PhysicalObject* target, bool temporary, bool queue);
    AINode* orderUseRepairPlatform(PhysicalObject* platform, bool queue);
    // An existing being-repaired order takes the repairer on, whatever the queue flag.
    AINode* orderBeingRepaired(PhysicalObject* repairer, bool queue);
    AINode* orderRiposte(PhysicalObject* target, bool queue);
    AINode* attackNow(PhysicalObject* target);
    virtual AINode* orderOnObject(PhysicalObject* object, bool direct, bool queue);
    virtual void takeIdleStation();
    void setHoldFacing(const Ogre::Vector3& point);
    void setHoldPosition(const Ogre::Vector3& position);
    // Sends the ship after the faction: one of its objects picked by the ship's target priority list is
    // attacked at once. Nothing for no faction, or when the faction has nothing of the listed classes.
    void requestPath(const Faction* faction);
    // The first repair-platform order puts the ship at the platform's repair point to leave.
    void stopUsingRepairPlatform();
    void setFormationLead(Ship* lead);
    void leaveFormation();
    // The formation let the ship go: its formation-follow order is over.
    void endFormationOrder();
    void resumeFormation();
    // A member ship asked back into its formation (its formation calls this for its members only): an inactive AI
    // is switched on unless the player controls the ship, then the formation order comes back into force.
    void rejoinFormation();
    // After a load: a queued formation-follow order (the first one found, the active order first) puts the ship
    // back into its lead's formation, which the save does not keep.
    void rejoinFormationAfterLoad();
    // An active formation-follow order that is settled hops to the object; true when it did.
    bool formationGravityDriveTo(PhysicalObject* object);
    void copyOrderOf(Ship* other);
    // Long trips by gravity drive: true when flying straight is quicker (nothing is ordered then).
    bool tryGravityDriveToPosition(const Ogre::Vector3& position, bool idleFlag);
    bool tryGravityDriveToObject(PhysicalObject* object, bool idleFlag);
    // True when the hop route to the point takes longer than flying straight, or there is none.
    bool routeIsSlower(const Ogre::Vector3& point) const;
    // A travel order that started while idle takes on the direct flag of the order waiting behind it.
    void inheritNextOrderFlags();

    // Targets, postures and guarding (ShipAIManagerTargets.cpp).
    virtual AINode* orderAttack(PhysicalObject* target, bool queue, bool enqueueOnly, bool direct);
    std::unique_ptr<AttackNode> createAttackNode(PhysicalObject* target);
    // The attack node kind by the ship's combat class and weapons; none for a ship without a primary weapon.
    std::optional<AttackNodeKind> attackKind() const;
    // The go-to-object order's node: long trips by gravity drive switched on.
    std::unique_ptr<GoToObjectNode> createGoToObjectNode(PhysicalObject* object);
    // An attack on the best target of that faction by the ship's target priority list, wherever it is;
    // nothing when the faction has none.
    void attackFaction(const Faction* faction);
    void setPosture(AIPosture value);
    void enqueueEnemy(PhysicalObject* object);
    PhysicalObject* popEnemy();
    void clearEnemyTargets();
    void addFriendlyGuard(PhysicalObject* object, bool keepOthers);
    void addToGuardList(PhysicalObject* object);
    void clearFriendlyGuardList() { friendlyGuardList.clear(); }
    void onDamaged(PhysicalObject* attacker, PhysicalObject* damagedObject, float damage);
    void recordAttack(PhysicalObject* attacker, float damage);
    void removeAttackersOfFaction(const Faction* faction);
    void removeAttacksOnFaction(const Faction* faction);
    void removeEnemiesOfFaction(const Faction* faction);
    bool isComparableSizeClass(const Ship* attacker) const;
    virtual bool recheckTargets() { return false; }
    virtual void lookForWork();
    virtual bool lookForClassWork() { return false; }
    float getAggressiveRange() const { return aggressiveRange; }
    float getDefensiveRange() const { return defensiveRange; }

    // Queries.
    AINodeType getActiveNodeType() const;
    AINode* getActiveNode() const { return activeNode.get(); }
    const std::deque<std::unique_ptr<AINode>>& getQueue() const { return orders; }
    std::string getStatusText() const;
    AIPosture getPosture() const { return posture; }
    AIPosture getEffectivePosture() const;
    bool isActiveNodeDirect() const;
    bool isDeactivateOnComplete() const { return deactivateOnComplete; }
    bool hasOrders() const { return activeNode || !orders.empty(); }
    Ogre::Vector3 getHoldPosition() const;
    bool hasDirectHoldOrder() const;
    float getWaitTimeLeft() const;
    // The route of an active go-to-positions order, or the destination of an active go-to order; else empty.
    std::vector<Ogre::Vector3> getRoutePositions() const;
    // Of an active patrol order; else zero.
    Ogre::Vector3 getPatrolCentre() const;
    float getPatrolRadius() const;
    // The first rally order's point, else the ship's position.
    Ogre::Vector3 getRallyPosition() const;
    // The point of an active turn order; else zero.
    Ogre::Vector3 getTurnTarget() const;
    // While the AI is active, of an active travel order; else empty, null or zero.
    std::vector<Ogre::Vector3> getTravelPath() const;
    PhysicalObject* getTravelTargetObject() const;
    Ogre::Vector3 getTravelTargetPosition() const;
    // While the AI is active, the active order docks with the object.
    bool isDockingWith(const PhysicalObject* object) const;
    std::vector<PhysicalObject*> getEnemyTargets() const;
    const std::deque<PhysicalObject*>& getEnemyQueue() const { return enemyTargetQueue; }
    std::vector<PhysicalObject*> copyGuardList() const { return friendlyGuardList; }
    bool isAttacking(const PhysicalObject* object) const { return hasOrder(object, AINodeType::Attack); }
    bool isFollowing() const;
    bool isFollowingObject(const PhysicalObject* object) const;
    // No order waits behind the active one.
    bool isIdleAfterCurrent() const { return orders.empty(); }
    // The object is on the friendly guard list.
    bool isGuarding(const PhysicalObject* object) const;
    // The active order is a formation-follow order behind that lead.
    bool isInFormationWith(const Ship* lead) const;
    // The world position of the slot an active formation-follow order keeps; else the ship's position.
    Ogre::Vector3 getFormationSlot() const;
    float getAttackerDamage(const PhysicalObject* attacker) const;
    TurnToPositionNode& getTurnNode() const { return *turnNode; }

protected:
    struct AttackerRecord
    {
        PhysicalObject* attacker;
        float damage;
    };

    // Places a new node by the order's placement (or appends it with queue).
    AINode* place(std::unique_ptr<AINode> node, Placement placement, bool queue);
    // Places an order's node that already exists (a reused turn, thrust, wait or move-away order).
    AINode* placeExisting(AINode* node, Placement placement, bool queue);
    // place, then re-forms the ship's formation unless the order was queued.
    AINode* placeAndReform(std::unique_ptr<AINode> node, Placement placement, bool queue);
    // An interrupting order toward a point: retargets the ship's existing node of that type, or places the one
    // makeNode builds, then re-forms the formation unless queued.
    AINode* orderToPoint(AINodeType type, const Ogre::Vector3& position, bool queue,
                         const std::function<std::unique_ptr<AINode>()>& makeNode);
    // The ship has a gravity drive and it carries the ship (past its spool-up).
    bool isInGravityDrive() const;
    // Whether the active order may turn into a gravity-drive trip to the object.
    bool isTripAllowed(const PhysicalObject* object) const;
    // The active node when it has that type, else null.
    AINode* activeNodeOfType(AINodeType type) const;
    // The active patrol order (of a position or an object), else null.
    const PatrolPositionNode* activePatrol() const;
    void activateForOrder(bool autopilot);
    // The go-to, collide, dock or gate node on the object that copying another ship's order of that type builds.
    std::unique_ptr<AINode> approachNodeOfType(AINodeType type, PhysicalObject* target);
    void updateFormationOrders();
    void advance();
    // The active node's finish and the hand-over from a turn to the hold queued after it; the node stays.
    void finishActiveNode();
    void breakOffCheck();
    void removeNodesWhere(const std::function<bool(AINode&)>& pick, bool allowAutoDeactivate);
    void removeAttackOrders();
    // Combat work scan steps.
    bool acquireTarget();
    PhysicalObject* targetNearGuardedFriend();
    PhysicalObject* findTargetByPosture();
    PhysicalObject* findEnemyWithin(float range, bool fallback) const;
    PhysicalObject* expandingSearch() const;
    virtual PhysicalObject* findAggressiveTarget() { return nullptr; }
    virtual PhysicalObject* findDefensiveTarget() { return nullptr; }
    // Kind handlers of an order on an object.
    virtual AINode* orderOnSun(PhysicalObject* object, bool flag);
    virtual AINode* orderOnPlanet(PhysicalObject* object, bool flag) { return orderOnSun(object, flag); }
    virtual AINode* orderOnAsteroidBase(PhysicalObject* object, bool flag) { return orderOnSun(object, flag); }
    virtual AINode* orderOnAsteroid(PhysicalObject* object, bool flag) { return orderOnSun(object, flag); }
    virtual AINode* orderOnGate(PhysicalObject* object, bool flag);
    virtual AINode* orderOnStation(PhysicalObject* object, bool flag);
    virtual AINode* orderOnShip(PhysicalObject* object, bool flag);
    virtual AINode* orderOnCargoPod(PhysicalObject* object, bool flag);
    virtual AINode* orderOnOther(PhysicalObject* object, bool flag);

    float dt = 0;
    WorldFactory* world;
    Ship* ship;
    bool active = false;
    bool idle = false;
    float workScanTimer = 1;
    // Before the orders, which hand their attack patterns back to it when they are deleted.
    AttackPatternPool attackPatterns;
    std::deque<std::unique_ptr<AINode>> orders;
    std::unique_ptr<AINode> activeNode;
    std::unique_ptr<TurnToPositionNode> turnNode;
    std::unique_ptr<ShipMotion> motion;
    AIPosture posture = defaultPosture;
    float aggressiveRange = 0;
    float defensiveRange = 0;
    float attackerTimer = 0;
    bool deactivateOnComplete = false;
    bool enemyQueuePopped = false;
    std::deque<PhysicalObject*> enemyTargetQueue;
    std::vector<PhysicalObject*> friendlyGuardList;
    float recheckTimer = 0;
    std::vector<AttackerRecord> attackers;

private:
    // An attack node of the kind taking a kept pattern set when there is one, with the kind's settings.
    std::unique_ptr<AttackNode> makeAttackNode(PhysicalObject* target, AttackNodeKind kind);
    AINode* loadOrder(XmlNode* order, bool queue);
    // loadOrder, then the node reads its own keys.
    void loadOrderWithKeys(XmlNode* order, bool queue);
    // A loaded order's node: started as the active order, or appended to the queue.
    AINode* placeLoaded(std::unique_ptr<AINode> node, bool queue);
    // A loaded active order that its placement left queued leaves the queue and starts, when nothing else runs.
    AINode* promoteToActive(AINode* node);
    AINode* loadHoldPosition(const XmlNode* order, bool queue);
    AINode* loadGoToPositions(XmlNode* order, bool direct, bool preserve, bool queue);
    AINode* loadObjectOrder(const XmlNode* order, AINodeType type, bool direct, bool queue);
    PhysicalObject* loadedObject(const XmlNode* order, std::string_view key) const;
    Ship* loadedShip(const XmlNode* order, std::string_view key) const;
    // The key naming the object of an order rebuilt on an object; null for the other order types.
    static const char* objectKeyOf(AINodeType type);
};
