/*
 * Runs a gate as a state machine: at rest, letting spawned ships in, open for departure, or
 * delivering ships that travelled here. At rest a countdown leads to the inbound state, which
 * takes ships from three lists (queued ships, spawn entries, the composed wave) and starts the
 * countdown again when all are through. Departure is opened by activate and closed by deactivate
 * or its timer. Arrival works through arrivalRecords, which hold either a whole ship or only the
 * description to rebuild one. In both incoming states the passage decides when the next ship may
 * pop and carries it as a traveller.
 */
#include "objects/Gate.h"

#include "data/AIPosture.h"
#include "data/DataLibrary.h"
#include "data/DefinitionLabels.h"
#include "data/DefinitionReading.h"
#include "data/Gate_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/Random.h"
#include "objects/GateCollisionObject.h"
#include "ships/Ship.h"
#include "stations/OutOfSectorBase.h"
#include "stations/Shipyard.h"
#include "world/CallSignPool.h"
#include "world/MissionEventLink.h"
#include "world/WorldFactory.h"

#include <algorithm>

namespace {
constexpr int placementSpread = 50;
constexpr float placementClearance = 15;
constexpr int placementJitter = 10;

float gateSpawnTimer(const Gate_LibraryObject* definition)
{
    return definition ? definition->spawnTimer : 500;
}

} // namespace

// inboundCountdown copies spawnTimer, so the class must declare spawnTimer first: members are
// initialised in the order of their declaration. popPoint lies on the gate's own z axis; an
// unrotated gate at (100, 0, 0) with a start position of -50 pops its ships at (100, 0, -50).
Gate::Gate(WorldFactory* world, const std::string& name, const std::string& displayName, std::uint32_t factionId,
           const Ogre::Vector3& position, const Ogre::Quaternion& orientation, Gate_LibraryObject* definition)
    : PhysicalObject(world, name, displayName, ObjectType::Gate, definition, position, orientation),
      spawnTimer(gateSpawnTimer(definition)), inboundCountdown(spawnTimer),
      outOfSectorSpawnTime(definition ? definition->outOfSectorSpawnTime : 120),
      popPoint(position + orientation * Ogre::Vector3(0, 0, definition ? definition->startShipPosition : 0)),
      passage(*this, definition ? definition->firstEndDistanceFromGate : 500,
              definition ? definition->minGateExitSpeed : 400, definition ? definition->maxGateExitSpeed : 450)
{
    setFactionById(factionId);
    setupSceneLook();
    if (!definition)
        return;
    // The setter is needed here because it also works out whether the gate can be activated.
    setLinkedMapName(definition->linkedMap);
    setLinkedGateName(definition->linkedGate);
}

Gate::~Gate()
{
    collisionVolume.reset();
    turnOff();
    // Ships still in the records are not in the world's hands, so the gate has to delete them.
    // updateTravelOut removes a record before it gives the ship to the world, which keeps a ship
    // from being deleted twice.
    for (GateArrivalRecord& record : arrivalRecords)
        delete record.ship;
}

Gate_LibraryObject* Gate::gateDefinition() const
{
    // The constructor accepts only a gate definition, which is what makes this cast valid; the
    // result may be null.
    return static_cast<Gate_LibraryObject*>(definition);
}

bool Gate::update(float seconds)
{
    setFrameTime(seconds);
    switch (state) {
    case GateState::Inactive:
        if (gateActive) {
            inboundCountdown -= seconds;
            // When activateForInbound finds nothing to send, the gate stays inactive with its
            // countdown below zero, so the attempt is repeated every frame until there is a ship.
            if (inboundCountdown < 0)
                activateForInbound();
        }
        break;
    case GateState::Inbound:
        updateInbound();
        break;
    case GateState::Outbound:
        updateOutbound();
        break;
    case GateState::Arrival:
        updateTravelOut();
        break;
    }
    return isFinished();
}

void Gate::finishLoading(const XmlNode* element)
{
    readKey(element, "bGateActive", gateActive);
    readKey(element, "bRemoveFromUnitCap", removeFromUnitCap);
    if (const XmlNode* key = findChild(element, "firstEndDistanceFromGate"))
        passage.setFirstEndDistance(readXmlInt(key));
    // The passage takes both speeds in one call. Its present values are loaded first, so that an
    // element naming just one of them leaves the other as it was.
    int minSpeed = passage.getMinExitSpeed();
    int maxSpeed = passage.getMaxExitSpeed();
    readKey(element, "minGateExitSpeed", minSpeed);
    readKey(element, "maxGateExitSpeed", maxSpeed);
    passage.setExitSpeeds(minSpeed, maxSpeed);
    reinforcement = readChildXmlBool(element, "bReinforcement");
    if (const XmlNode* key = findChild(element, "linkedMap"))
        setLinkedMapName(readXmlString(key));
    if (const XmlNode* key = findChild(element, "linkedGate"))
        setLinkedGateName(readXmlString(key));
}

// Drops every pointer the gate and its helpers hold to the object. A stale entry in arrivedShips
// would be given an order by finishInbound, and a stale arrival record would be deleted again by
// the destructor.
void Gate::onObjectRemoved(PhysicalObject* object)
{
    if (object == this)
        return;
    PhysicalObject::onObjectRemoved(object);
    passage.onObjectRemoved(object);
    if (collisionVolume)
        collisionVolume->forgetShip(object);
    arrivedShips.erase(std::remove(arrivedShips.begin(), arrivedShips.end(), object), arrivedShips.end());
    arrivalRecords.erase(std::remove_if(arrivalRecords.begin(), arrivalRecords.end(),
                                        [object](const GateArrivalRecord& record) { return record.ship == object; }),
                         arrivalRecords.end());
    // A gate of this sector that the link leads to is gone: the way is closed, and the gate must not send a
    // ship to a gate that no longer exists.
    if (object->getObjectType() == ObjectType::Gate && !linkedGateName.empty() && object->getName() == linkedGateName) {
        setLinkedGateName("");
        setLinkedMapName("");
        // deactivate is called directly because toggle would refuse: with the map name now empty,
        // canBeActivated answers false. It does nothing unless the gate is open for departure.
        deactivate();
    }
}

void Gate::onDestroyed()
{
    explodeAndRemove();
    world->getMessages().set(WorldFactory::CombatLine, name + " has been destroyed!", messageSeconds);
}

void Gate::setLinkedMapName(const std::string& value)
{
    linkedMapName = value;
    const Gate_LibraryObject* gate = gateDefinition();
    const Ogre::Vector3 size = gate ? gate->gateCollisionSize : Ogre::Vector3::ZERO;
    // The product is zero as soon as one side is, so a collision size of (200, 200, 0) leaves the
    // gate unusable even with a linked map.
    activatable = !value.empty() && size.x * size.y * size.z > 0;
}

// ---------------------------------------------------------------------------------------------------------
// States

void Gate::setState(GateState value, bool playSound)
{
    state = value;
    // Only raises the timer to the minimum, so a longer time set by the caller beforehand
    // survives.
    activityTimer = std::max(activityTimer, minStateSeconds);
    const Gate_LibraryObject* gate = gateDefinition();
    const bool hasInEffect = gate && !gate->gateInParticleSystem.empty();
    if (hasInEffect && (value == GateState::Inbound || value == GateState::Arrival)) {
        passage.setPopTurnIndex(GatePassage::straightTurn);
        gateEffects.startIn();
        if (playSound)
            gateEffects.playActiveSound();
        return;
    }
    if (value == GateState::Outbound)
        gateEffects.startOut();
    if (playSound)
        gateEffects.playActiveSound();
    reportStatus(ObjectiveType::GateActivated, value);
}

// Opens the gate for departure, from rest only: an inbound wave or an arrival has to run to its
// end first. The collision volume is made on opening and dropped by deactivate.
bool Gate::activate(bool playSound)
{
    if (state != GateState::Inactive)
        return false;
    if (!collisionVolume) {
        const Gate_LibraryObject* gate = gateDefinition();
        collisionVolume =
            std::make_unique<GateCollisionObject>(world, gate ? gate->gateCollisionSize : Ogre::Vector3::ZERO, this);
    }
    world->getMessages().set(WorldFactory::GuiLine, "Gate activated...", messageSeconds);
    // Has to come before setState, which lifts the timer to its minimum from whatever it finds
    // there.
    activityTimer = openSeconds;
    setState(GateState::Outbound, playSound);
    return true;
}

bool Gate::deactivate()
{
    if (state != GateState::Outbound)
        return false;
    collisionVolume.reset();
    world->getMessages().set(WorldFactory::GuiLine, "Gate de-activated...", messageSeconds);
    turnOff();
    return true;
}

bool Gate::toggle()
{
    if (!canBeActivated()) {
        world->getMessages().set(WorldFactory::GuiLine, "Gate can't be activated...", messageSeconds);
        return false;
    }
    // canBeActivated has ruled out inbound and arrival, so the gate is either open for departure
    // or at rest.
    if (state == GateState::Outbound)
        deactivate();
    else
        activate(true);
    return true;
}

bool Gate::canBeActivated() const
{
    if (state == GateState::Inbound || state == GateState::Arrival)
        return false;
    return activatable;
}

void Gate::shortenActivation()
{
    if (state == GateState::Outbound)
        activityTimer = shortenedSeconds;
}

void Gate::reportStatus(ObjectiveType kind, GateState status)
{
    if (MissionEventLink* missions = world->getMissionEvents())
        missions->notifyMissions({kind, this, nullptr, 0, 0, static_cast<int>(status)});
}

void Gate::turnOff()
{
    gateEffects.stopAll();
    // Reported before the state is overwritten, so that the missions learn which state has ended.
    reportStatus(ObjectiveType::GateDeactivated, state);
    state = GateState::Inactive;
    passage.clearRallyShip();
}

void Gate::scheduleInbound(float seconds)
{
    inboundCountdown = seconds;
    // The countdown runs only while this flag is set; without it the new time would never elapse.
    gateActive = true;
}

void Gate::updateOutbound()
{
    if (collisionVolume)
        collisionVolume->update(getFrameTime());
    activityTimer -= getFrameTime();
    // An attached ship holds the gate open: the timer keeps falling below zero, and the gate
    // closes in the first frame with nothing attached. deactivate destroys the collision volume,
    // so it is called after the volume's own update has returned.
    if (activityTimer < 0 && !world->isAttachedToAnyShip(this))
        deactivate();
}

void Gate::startEnterEffect()
{
    activityTimer = openSeconds;
    gateEffects.playEnterSound();
}

bool Gate::isPlayerReinforcementGate() const
{
    return getFactionType() == FactionType::Player && reinforcement;
}

Shipyard* Gate::getReinforcementYard() const
{
    if (!isPlayerReinforcementGate() || world->getOutOfSectorBases().empty())
        return nullptr;
    return world->getOutOfSectorBases().front()->getShipyard();
}

void Gate::releaseRallyPoint(PhysicalObject* ship)
{
    if (Shipyard* yard = getReinforcementYard())
        yard->releaseRallySlot(ship);
}

// ---------------------------------------------------------------------------------------------------------
// Spawn sources

void Gate::queueSpawn(Ship_LibraryObject* definition)
{
    queueSpawnRecord(definition, "", "", 0);
    // queueSpawnRecord has just appended the entry, so back is the right one. Without orders,
    // takeNextInbound makes the ship count against the unit cap and gives it neither target nor
    // cargo.
    spawnQueue.back().withOrders = false;
}

void Gate::queueSpawnRecord(Ship_LibraryObject* definition, const std::string& baseName, const std::string& targetName,
                            int cargoType)
{
    // Only the first ship of an empty queue restarts the wait. With 120 s, ships queued at 0 and
    // at 100 s both come when the first wait ends, and further requests cannot put the opening
    // off.
    if (spawnQueue.empty())
        inboundCountdown = outOfSectorSpawnTime;
    spawnQueue.push_back(GateQueuedShip{definition, true, baseName, targetName, cargoType});
}

void Gate::setSpawnEntries(const std::vector<Ship_LibraryObject*>& definitions, const std::string& factionName,
                           PhysicalObject* target, bool searchAndDestroy)
{
    spawnEntries.clear();
    for (Ship_LibraryObject* definition : definitions)
        spawnEntries.push_back(GateSpawnEntry{definition, "", target ? target->getName() : "", target != nullptr,
                                              factionName, false, searchAndDestroy});
}

void Gate::addSpawn(const std::vector<std::string>& shipIds, const std::vector<std::string>& names,
                    const std::vector<std::string>& targetNames, bool directCommand, const std::string& factionName,
                    bool countsAgainstUnitCap)
{
    spawnEntries.clear();
    DataLibrary* library = world->getLibrary();
    // Counts only the ids that were found, so an unknown id uses up no name. Ids A, unknown, B
    // with the names n1 and n2 give A n1 and B n2. Once the names run out, the ship gets a
    // generated one.
    size_t taken = 0;
    for (const std::string& id : shipIds) {
        Ship_LibraryObject* definition = library ? library->getShip(hashString(id)) : nullptr;
        if (!definition)
            continue;
        const std::string shipName = taken < names.size() ? names[taken] : "";
        const std::string targetName = taken < targetNames.size() ? targetNames[taken] : "";
        ++taken;
        spawnEntries.push_back(
            GateSpawnEntry{definition, shipName, targetName, directCommand, factionName, countsAgainstUnitCap, false});
    }
}

void Gate::setWavePool(const std::vector<std::string>& shipIds)
{
    DataLibrary* library = world->getLibrary();
    std::vector<Ship_LibraryObject*> pool;
    // Unlike addSpawn, this keeps unknown ids in the pool as nulls; taking and popping a ship both
    // allow for a null definition.
    for (const std::string& id : shipIds)
        pool.push_back(library ? library->getShip(hashString(id)) : nullptr);
    waves.setPool(pool);
}

// ---------------------------------------------------------------------------------------------------------
// Inbound

void Gate::activateForInbound()
{
    if (spawnEntries.empty()) {
        const float pause = waves.compose(waveList);
        if (pause >= 0)
            spawnTimer = pause;
        passage.computeEndDistances(static_cast<int>(waveList.size()));
    } else {
        passage.computeEndDistances(static_cast<int>(spawnEntries.size()));
    }
    if (spawnEntries.empty() && waveList.empty() && spawnQueue.empty())
        return;
    setState(GateState::Inbound, true);
    world->getMessages().set(WorldFactory::CombatLine, "Gate activated for inbound...", messageSeconds);
}

void Gate::updateInbound()
{
    passage.stepTravellers(getFrameTime());
    if (!passage.isReadyToPop(getFrameTime()))
        return;
    // Empty lists are not the end yet: the gate stays open until the last ship has left the
    // passage, and only then does finishInbound give the orders.
    if (spawnQueue.empty() && spawnEntries.empty() && waveList.empty()) {
        if (!passage.hasTravellers())
            finishInbound();
        return;
    }
    popNextInbound();
}

std::string Gate::generatedShipName(const Ship_LibraryObject& definition) const
{
    // A gate "Alpha" with counter 3 and definition "F1" of a class shown as "Fighter" gives "Alpha
    // F1 A3F" plus the unique suffix.
    const std::string classInitial = shipClassDisplayName(definition.shipClass).substr(0, 1);
    return name + " " + definition.objectID + " " + name.substr(0, 1) + std::to_string(spawnCounter) + classInitial +
           world->getFactories().makeUniqueSuffix();
}

// Takes one ship off the first list that has any: queue, then entries, then wave. At least one
// must hold something, because the wave's front is read without a test; updateInbound checks this
// before popping.
Gate::InboundShip Gate::takeNextInbound()
{
    InboundShip next;
    if (!spawnQueue.empty()) {
        // Copied, since erasing the front would leave a reference dangling.
        const GateQueuedShip queued = spawnQueue.front();
        spawnQueue.erase(spawnQueue.begin());
        next.definition = queued.definition;
        Faction* player = world->getPlayerFaction();
        next.faction = player ? player->getIdentifierHash() : hashString("player");
        next.countsAgainstCap = !queued.withOrders;
        if (queued.withOrders) {
            next.targetName = queued.targetName;
            next.cargoBase = queued.baseName;
            next.cargoType = queued.cargoType;
        }
        return next;
    }
    if (!spawnEntries.empty()) {
        const GateSpawnEntry entry = spawnEntries.front();
        spawnEntries.erase(spawnEntries.begin());
        next.definition = entry.definition;
        next.name = entry.name;
        next.faction = entry.definition ? entry.definition->faction : 0;
        // The faction named in the entry replaces the definition's own only if the world knows it.
        if (!entry.factionName.empty() && world->findFaction(hashString(entry.factionName)))
            next.faction = hashString(entry.factionName);
        next.targetName = entry.targetName;
        next.directCommand = entry.directCommand;
        next.countsAgainstCap = entry.countsAgainstUnitCap;
        next.countClass = entry.countsAgainstUnitCap;
        next.searchAndDestroy = entry.searchAndDestroy;
        return next;
    }
    next.definition = waveList.front();
    waveList.erase(waveList.begin());
    next.faction = next.definition ? next.definition->faction : 0;
    if (!waves.getFactionName().empty())
        next.faction = hashString(waves.getFactionName());
    next.targetName = waves.getTargetName();
    return next;
}

void Gate::popNextInbound()
{
    const InboundShip next = takeNextInbound();
    // The entry is already off its list, so a null definition costs one turn and cannot block the
    // ships behind it.
    if (!next.definition)
        return;
    const std::string shipName = next.name.empty() ? generatedShipName(*next.definition) : next.name;
    Ship* ship = world->getFactories().createShip(shipName, next.definition->displayName, next.definition->objectIDHash,
                                                  false, getOrientation(), popPoint, next.faction);
    if (!ship)
        return;
    ship->setAIActive(false);
    ship->setCountsAgainstUnitCap(next.countsAgainstCap);
    if (next.countClass)
        world->getFleet().incrementShipCountOfClass(ship->getShipClass());
    if (next.searchAndDestroy)
        ship->setAIPosture(AIPosture::SearchAndDestroy);
    // The target is looked up by name only now, so one that vanished while the ship waited gives
    // null instead of a dead pointer.
    PhysicalObject* target = next.targetName.empty() ? nullptr : world->getQueries().findObjectByName(next.targetName);
    // A queued ship with orders carries its base's goods, unless the object it was sent to is gone.
    if (target && !next.cargoBase.empty())
        world->getWorldServices().dispatchCargoFromOutOfSectorBase(ship, next.cargoBase, next.cargoType);
    // Player ships are left out because finishInbound sends everyone in this list against the
    // nearest hostile base.
    if (ship->getFactionType() != FactionType::Player)
        arrivedShips.push_back(ship);
    passage.popShipIn(ship, target, next.directCommand);
    ++spawnCounter;
}

void Gate::finishInbound()
{
    inboundCountdown = spawnTimer;
    turnOff();
    PhysicalObject* base = world->getQueries().getNearestHostileBase(getFaction(), getPosition());
    if (base)
        for (Ship* ship : arrivedShips)
            ship->orderOnObject(base, true, false);
    // Cleared even when no base was found, so that a later wave does not give orders to these
    // ships again.
    arrivedShips.clear();
}

// ---------------------------------------------------------------------------------------------------------
// Arrival

void Gate::queueExistingShips(Ship* ship, const std::vector<int>& selectionGroups)
{
    GateArrivalRecord record;
    record.ship = ship;
    record.name = ship->getName();
    record.displayName = ship->getDisplayName();
    record.pilotSurname = ship->getPilotSurname();
    record.definitionId = ship->getShipDefinition() ? ship->getShipDefinition()->objectID : "";
    record.health = ship->getHealth();
    record.countsAgainstUnitCap = ship->countsAgainstUnitCap();
    record.selectionGroups = selectionGroups;
    arrivalRecords.push_back(record);
}

void Gate::queueShipsFrom(const GateArrivalRecord& record)
{
    arrivalRecords.push_back(record);
    // The copy gives up the pointer, so two records never own the same ship; createArrivalShip
    // builds a new one from the description.
    arrivalRecords.back().ship = nullptr;
}

std::vector<Ship*> Gate::getQueuedShips() const
{
    std::vector<Ship*> ships;
    for (const GateArrivalRecord& record : arrivalRecords)
        if (record.ship)
            ships.push_back(record.ship);
    return ships;
}

// The order matters: the player's ship is chosen while all records are present, then placement
// removes the leading ones without a ship, and the end distances are computed for those that
// remain.
void Gate::activateArrival()
{
    choosePlayerShip();
    placeArrivalsNearGate();
    passage.computeEndDistances(static_cast<int>(arrivalRecords.size()));
    setState(GateState::Arrival, false);
}

// Leaves at most one ship under the player's control. The player's own ship wins, then the one
// controlled so far, then the first record: with a controlled ship at 1 and the own ship at 2,
// record 2 is chosen. If the chosen record has no ship, nobody is controlled.
void Gate::choosePlayerShip()
{
    int own = -1;
    int controlled = -1;
    for (size_t i = 0; i < arrivalRecords.size(); ++i) {
        Ship* ship = arrivalRecords[i].ship;
        if (!ship)
            continue;
        if (ship->isPlayerShip())
            own = static_cast<int>(i);
        if (ship->isPlayerControlled())
            controlled = static_cast<int>(i);
        // Cleared only after both questions were asked, as it would change the answer of
        // isPlayerControlled.
        ship->setPlayerControlled(false);
    }
    const int chosen = own >= 0 ? own : (controlled >= 0 ? controlled : 0);
    if (static_cast<size_t>(chosen) < arrivalRecords.size() && arrivalRecords[static_cast<size_t>(chosen)].ship)
        arrivalRecords[static_cast<size_t>(chosen)].ship->setPlayerControlled(true);
}

// Rebuilds a ship from its description, at the origin; the caller has to bring it to its place.
// Null when the ship cannot be made, which both callers handle.
Ship* Gate::createArrivalShip(const GateArrivalRecord& record)
{
    Ship* ship =
        world->getFactories().createShip(record.name, record.displayName, hashString(record.definitionId), false,
                                         Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, hashString(record.factionId));
    if (!ship)
        return nullptr;
    if (!record.pilotSurname.empty()) {
        ship->setPilotSurname(record.pilotSurname);
        // The name came with the ship: nobody else in the sector may draw it.
        world->getCallSigns()->reserveCallSign(hashString(record.pilotSurname));
    }
    ship->setCountsAgainstUnitCap(record.countsAgainstUnitCap);
    if (record.countsAgainstUnitCap)
        world->getFleet().incrementShipCountOfClass(ship->getShipClass());
    return ship;
}

void Gate::placeArrivalsNearGate()
{
    // The point is chosen in the gate's frame and then turned with it. With an extent of 200, a
    // roll of 30 with positive sign and a z roll of 20, it lies at (230, 0, -20) from the gate.
    const float z = -static_cast<float>(randomInt(placementSpread));
    const float sign = static_cast<float>(randomSign());
    const float x = getMaxExtent() + sign * static_cast<float>(randomInt(placementSpread));
    const Ogre::Vector3 point = getPosition() + getOrientation() * Ogre::Vector3(x, 0, z);
    // Stops at the first record with a whole ship. Descriptions behind it stay queued and come
    // through the passage in updateTravelOut.
    while (!arrivalRecords.empty() && !arrivalRecords.front().ship) {
        const GateArrivalRecord record = arrivalRecords.front();
        // A record whose ship cannot be made (an unknown definition) is dropped.
        if (Ship* ship = createArrivalShip(record)) {
            if (record.health > 0)
                ship->setHealth(record.health);
            placeShipNearGate(ship, point, record.selectionGroups);
        }
        arrivalRecords.erase(arrivalRecords.begin());
    }
}

void Gate::placeShipNearGate(Ship* ship, const Ogre::Vector3& point, const std::vector<int>& selectionGroups)
{
    world->getEventRelays().forwardToGameState(ship, selectionGroups);
    static const Ogre::Vector3 sides[6] = {Ogre::Vector3::UNIT_X, Ogre::Vector3::NEGATIVE_UNIT_X,
                                           Ogre::Vector3::UNIT_Y, Ogre::Vector3::NEGATIVE_UNIT_Y,
                                           Ogre::Vector3::UNIT_Z, Ogre::Vector3::NEGATIVE_UNIT_Z};
    const Ogre::Vector3& side = sides[randomInt(6)];
    // Both extents are included to keep the hulls apart: a ship of 20 at a gate of 200 with a
    // jitter of 5 is set 240 from the point. The side is a world axis, not one of the gate's.
    const float distance =
        ship->getMaxExtent() + placementClearance + static_cast<float>(randomInt(placementJitter)) + getMaxExtent();
    ship->setPosition(point + side * distance);
    ship->setOrientation(getOrientation());
    world->getFactories().pushAwayFromPlayerShips(ship);
    // The hold order comes after the push, so the ship holds where it ended up and does not fly
    // back.
    ship->orderHoldPosition(ship->getPosition(), false);
    if (ship->getFactionType() == FactionType::Player)
        passage.addWaitingEscort(ship);
}

void Gate::updateTravelOut()
{
    passage.stepTravellers(getFrameTime());
    if (!passage.isReadyToPop(getFrameTime()))
        return;
    if (arrivalRecords.empty()) {
        if (passage.hasTravellers())
            return;
        if (spawnEntries.empty()) {
            // Every popped ship resets this timer, so the closing wait starts once the last
            // traveller is through.
            activityTimer -= getFrameTime();
            if (activityTimer < 0)
                turnOff();
        } else {
            // Set directly and not through setState, so the running effects are not started over.
            // updateInbound then brings in the spawn entries, and finishInbound closes the gate.
            state = GateState::Inbound;
        }
        return;
    }
    const GateArrivalRecord record = arrivalRecords.front();
    // Removed before the ship reaches the world, which ends the gate's duty to delete it.
    arrivalRecords.erase(arrivalRecords.begin());
    Ship* ship = record.ship;
    if (ship) {
        // A ship kept whole through a gate travel left the scene and the physics as it went in.
        ship->reattachNode();
        world->insertObject(ship);
    } else
        ship = createArrivalShip(record);
    if (!ship)
        return;
    world->getEventRelays().forwardToGameState(ship, record.selectionGroups);
    passage.popShipIn(ship, nullptr, false);
    ship->cancelOrders();
    ship->clearTarget();
    ship->cancelCurrentOrder(true);
    ship->setAIActive(false);
    activityTimer = arrivalEndSeconds;
}

void Gate::forceExitAllShips()
{
    // Ships known only by description are put beside the gate first; after that the passage lets
    // go of those it is carrying.
    placeArrivalsNearGate();
    passage.releaseAll();
}

void Gate::removeArrivalRecords(const std::string& shipName)
{
    for (auto record = arrivalRecords.begin(); record != arrivalRecords.end();) {
        if (record->name != shipName) {
            ++record;
            continue;
        }
        if (record->ship) {
            // Pointers held elsewhere have to be cleared while the ship still exists. All records
            // of that name go, not just the first.
            world->clearReferencesTo(record->ship);
            delete record->ship;
        }
        record = arrivalRecords.erase(record);
    }
}
