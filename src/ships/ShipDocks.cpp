/*
 * Keeps what a ship carries in four lists of docks, for pods, ore rocks, ships and debris, plus
 * plain cargo bays. A collision is sorted by object type and offered to the docks of that kind;
 * the first one to accept ends the search, and takenAboard then plays the sound and tells the
 * missions. Pods fall back on the cargo bays, and a mining ship can turn a rock into ore in a pod.
 * The release methods let the cargo go again, and the remaining queries add up or search the same
 * lists.
 */
#include "ships/ShipDocks.h"

#include "ai/ShipAIManager.h"
#include "data/ShipClass.h"
#include "data/Ship_LibraryObject.h"
#include "objects/Asteroid.h"
#include "objects/CargoBay.h"
#include "objects/CargoPod.h"
#include "objects/Debris.h"
#include "objects/DebrisDock.h"
#include "objects/OreDock.h"
#include "objects/PodDock.h"
#include "objects/ShipDock.h"
#include "ships/Ship.h"
#include "ships/ShipWeapons.h"
#include "weapons/Hardpoint.h"
#include "world/GameStateLink.h"
#include "world/MissionEventLink.h"
#include "world/ObjectSoundLink.h"
#include "world/WorldFactory.h"

#include <algorithm>

namespace {
// Cargo type number under which ore is stored and counted.
constexpr int oreCargo = 2;
constexpr int oreAsteroidType = 1;
constexpr float scoopedLife = -0.1f;
constexpr float unscoopedLife = 5;

template <class Kind>
void stepDocks(const std::vector<std::unique_ptr<Kind>>& docks, float seconds)
{
    for (const auto& dock : docks)
        dock->update(seconds);
}

template <class Kind>
void tellDocks(const std::vector<std::unique_ptr<Kind>>& docks, PhysicalObject* object)
{
    for (const auto& dock : docks)
        dock->onObjectRemoved(object);
}
// True as soon as one dock is not empty; an empty list gives false.
template <class DockList>
bool anyCarries(const DockList& docks)
{
    return std::any_of(docks.begin(), docks.end(), [](const auto& dock) { return !dock->isEmpty(); });
}

} // namespace

ShipDocks::ShipDocks(Ship& ship, WorldFactory* world, const Ship_LibraryObject* definition)
    : ship(ship), world(world), definition(definition)
{
    if (!definition)
        return;
    for (const CargoBayRecord& bay : definition->cargoBays)
        cargoBays.push_back(std::make_unique<CargoBay>(bay.cargoBayType, bay.maxAmount));
    // A dock's index is the present size of its own list, so numbering starts at 0 for each kind.
    // Records in the order Ore, Ship, Ore give ore docks 0 and 1 and ship dock 0.
    for (const DockRecord& record : definition->docks)
        switch (static_cast<DockType>(record.dockType)) {
        case DockType::Ore:
            oreDocks.push_back(std::make_unique<OreDock>(world, static_cast<int>(oreDocks.size()), &ship, record));
            break;
        case DockType::Ship:
            shipDocks.push_back(std::make_unique<ShipDock>(world, static_cast<int>(shipDocks.size()), &ship, record));
            break;
        case DockType::Debris:
            debrisDocks.push_back(
                std::make_unique<DebrisDock>(world, static_cast<int>(debrisDocks.size()), &ship, record));
            break;
        // Any other dock type value becomes a pod dock.
        default:
            podDocks.push_back(std::make_unique<PodDock>(world, static_cast<int>(podDocks.size()), &ship, record));
            break;
        }
}

ShipDocks::~ShipDocks()
{
    // Released only if a sound was made. The name is built from the ship's name, so the ship must
    // still exist here and have the same name as when the sound was played.
    if (dockSoundMade && world && world->getObjectSoundLink())
        world->getObjectSoundLink()->releaseObjectSound(dockSoundName());
}

std::string ShipDocks::dockSoundName() const
{
    return ship.getName() + "dockSound";
}

void ShipDocks::playDockSound()
{
    ObjectSoundLink* sounds = world ? world->getObjectSoundLink() : nullptr;
    if (!sounds || !definition)
        return;
    sounds->playObjectSound(definition->dockSound, dockSoundName(), ship.getNode());
    dockSoundMade = true;
}

// Puts the starting load aboard. An attachedID of 0 means no load, and records other than Ore and
// Ship are passed over.
void ShipDocks::fillFromDefinition()
{
    if (!definition)
        return;
    for (const DockRecord& record : definition->docks) {
        if (record.attachedID == 0)
            continue;
        if (record.dockType == static_cast<int>(DockType::Ore))
            for (const auto& dock : oreDocks)
                dock->createRock(record.attachedID);
        if (record.dockType == static_cast<int>(DockType::Ship))
            for (const auto& dock : shipDocks)
                dock->createShip(record.attachedID);
    }
}

void ShipDocks::update(float seconds)
{
    stepDocks(podDocks, seconds);
    stepDocks(oreDocks, seconds);
    stepDocks(shipDocks, seconds);
    stepDocks(debrisDocks, seconds);
}

void ShipDocks::onObjectRemoved(PhysicalObject* object)
{
    tellDocks(podDocks, object);
    tellDocks(oreDocks, object);
    tellDocks(shipDocks, object);
    tellDocks(debrisDocks, object);
}

void ShipDocks::onCollision(PhysicalObject* object)
{
    // Objects already attached to the ship touch it all the time and must not be taken in again.
    if (!object || object->isAttachedObject(&ship))
        return;
    // The casts below rely on the object type matching the real class.
    switch (object->getObjectType()) {
    case ObjectType::Ship:
        onShipContact(static_cast<Ship*>(object));
        break;
    case ObjectType::CargoPod:
        tryDockObject(static_cast<CargoPod*>(object));
        break;
    case ObjectType::Asteroid:
        tryCollectOre(static_cast<Asteroid*>(object), true);
        break;
    case ObjectType::Debris:
        collectDebris(static_cast<Debris*>(object), false);
        break;
    default:
        break;
    }
}

// Keeps the ship from picking up pods it merely bumps into: the pod must be its target, be
// targeting it, or be held.
bool ShipDocks::canTakeIn(const PhysicalObject* object) const
{
    return object == ship.getTarget() || object->getTarget() == &ship || object->isHeld();
}

// Tries to dock the pod whole first, and otherwise to move its contents into a cargo bay. Returns
// true if anything came aboard.
bool ShipDocks::tryDockObject(CargoPod* pod)
{
    if (!canTakeIn(pod))
        return false;
    for (const auto& dock : podDocks)
        if (dock->dockPod(pod))
            return podTakenAboard(pod);
    for (const auto& bay : cargoBays) {
        // The total before and after shows whether this bay took something, since takeFrom reports
        // only whether the pod was emptied. A bay going from 10 to 15 took 5 even if the pod still
        // holds more.
        const int before = bay->getTotal();
        const bool emptied = bay->takeFrom(pod->getCargoBay());
        if (bay->getTotal() == before)
            continue;
        podTakenAboard(pod);
        // An emptied pod has no further use; one with contents left stays in the world.
        if (emptied)
            pod->setDestroyIfEmpty(true);
        return true;
    }
    return false;
}

bool ShipDocks::podTakenAboard(CargoPod* pod)
{
    takenAboard(pod);
    // The AI may have left its route to fetch the pod, so it is told to carry on.
    if (ShipAIManager* ai = ship.getAIManager())
        ai->resumeRoute();
    return true;
}

// Shared last step of every pick-up. It returns true so that callers can pass the result straight
// on.
bool ShipDocks::takenAboard(PhysicalObject* object)
{
    playDockSound();
    if (MissionEventLink* missions = world ? world->getMissionEvents() : nullptr)
        missions->notifyMissions({ObjectiveType::PickUp, object, &ship});
    return true;
}

bool ShipDocks::tryCollectOre(Asteroid* asteroid, bool checkRoom)
{
    // A mining ship without a tractor beam takes only the rock it has targeted. Other classes, and
    // callers passing checkRoom as false, skip this test.
    if (checkRoom && asteroid != ship.getTarget() && shipClassOf(ship.getShipClass()) == ShipClass::Mining &&
        !ship.weapons().hasTractorBeam())
        return false;
    for (const auto& dock : oreDocks)
        if (dock->dockRock(asteroid))
            return takenAboard(asteroid);
    // Reached when no ore dock took the rock; a mining ship with cargo capacity then scoops the
    // ore instead.
    if (shipClassOf(ship.getShipClass()) == ShipClass::Mining && hasCargoCapacity())
        return collectOreFromAsteroid(asteroid);
    return false;
}

// Turns a rock into ore in the first ore pod that has room. Null or a rock of another asteroid
// type is refused and left untouched.
bool ShipDocks::collectOreFromAsteroid(Asteroid* asteroid)
{
    if (!asteroid || asteroid->getAsteroidType() != oreAsteroidType)
        return false;
    // An ore pod is made only when all pod docks are empty; a ship already carrying some pod must
    // have one with ore and room.
    if (!isCarryingPods())
        createOrePod();
    for (const auto& dock : podDocks) {
        if (dock->getCarriedCargoType() != oreCargo || dock->isCarriedFull())
            continue;
        // The fraction is cut off: a value of 25 with a multiplier of 1.5 gives 37, not 37.5.
        int amount = static_cast<int>(static_cast<float>(asteroid->getOreValue()) * asteroid->getOreMultiplier());
        dock->addCargo(oreCargo, amount, 1);
        // The rock is used up: a rock with a life limit goes at its next update.
        asteroid->setLifeTimer(scoopedLife);
        return true;
    }
    // Nowhere to put the ore: the rock's life is limited to a few seconds at most, so it does not wait for ever.
    asteroid->capLifeTimer(unscoopedLife);
    return false;
}

// Debris is taken only when it is the ship's target, unless force is set; a collision does not set
// it.
bool ShipDocks::collectDebris(Debris* debris, bool force)
{
    if (!force && debris != ship.getTarget())
        return false;
    for (const auto& dock : debrisDocks)
        if (dock->dockDebris(debris))
            return takenAboard(debris);
    return false;
}

// Only the targeted ship can be docked. In all other cases, a refused docking included, the
// contact may lead to a spoken remark.
bool ShipDocks::onShipContact(Ship* other)
{
    if (other == ship.getTarget())
        for (const auto& dock : shipDocks)
            if (dock->dockShip(other))
                return takenAboard(other);
    ship.collisionRemark(other);
    return false;
}

// For pods any cargo capacity will do. A rock needs an ore dock that is empty and allows that kind
// of object, both in the same dock.
bool ShipDocks::canTow(const PhysicalObject* object) const
{
    if (!object)
        return false;
    if (object->getObjectType() == ObjectType::CargoPod)
        return hasCargoCapacity();
    if (object->getObjectType() != ObjectType::Asteroid)
        return false;
    return std::any_of(oreDocks.begin(), oreDocks.end(), [object](const auto& dock) {
        return dock->isEmpty() && dock->isAllowedObject(object->getObjectIdHash());
    });
}

// An empty dock, or a pod of this cargo type with room left, means not full. A ship without pod
// docks counts as full.
bool ShipDocks::arePodDocksFull(int cargoType) const
{
    for (const auto& dock : podDocks)
        if (dock->isEmpty() || (dock->getCarriedCargoType() == cargoType && !dock->isCarriedFull()))
            return false;
    return true;
}

void ShipDocks::createOrePod()
{
    for (const auto& dock : podDocks)
        if (dock->isEmpty()) {
            dock->createPod(oreCargo);
            return;
        }
}

// With pod docks, only the pods are counted. Without them the bays are added up, and for ore the
// rocks in the ore docks too: 40 in the bays and a load of 25 give 65.
int ShipDocks::getCargoAmount(int cargoType) const
{
    int amount = 0;
    if (hasPodDocks()) {
        for (const auto& dock : podDocks)
            amount += dock->getCarriedCounter(cargoType);
        return amount;
    }
    for (const auto& bay : cargoBays)
        if (const int* counter = bay->getCounter(cargoType))
            amount += *counter;
    return cargoType == oreCargo ? amount + getOreLoad() : amount;
}

int ShipDocks::getOreLoad() const
{
    int load = 0;
    for (const auto& dock : oreDocks)
        load += dock->getRockOre();
    return load;
}

// Returns the first match in dock order; the dock stays owned by this object.
PodDock* ShipDocks::getPodDockOfKind(int cargoType) const
{
    for (const auto& dock : podDocks)
        if (!dock->isEmpty() && dock->getCarriedCargoType() == cargoType)
            return dock.get();
    return nullptr;
}

bool ShipDocks::isCarryingPods() const
{
    return anyCarries(podDocks);
}

bool ShipDocks::isCarryingOre() const
{
    return anyCarries(oreDocks);
}

bool ShipDocks::isCarryingShips() const
{
    return anyCarries(shipDocks);
}

bool ShipDocks::hasEmptyPodDock() const
{
    return std::any_of(podDocks.begin(), podDocks.end(), [](const auto& dock) { return dock->isEmpty(); });
}

// Gives null when no pod of that cargo type is aboard.
CargoPod* ShipDocks::releasePodOfKind(int cargoType, bool handOver)
{
    PodDock* dock = getPodDockOfKind(cargoType);
    return dock ? releaseFromPodDock(*dock, handOver) : nullptr;
}

CargoPod* ShipDocks::releaseFromPodDock(PodDock& dock, bool handOver)
{
    CargoPod* pod = dock.launchCarried(false);
    if (!pod)
        return nullptr;
    // A pod that is not handed over is marked against pick-up. One that is handed over gets the
    // ship's target, which lets the receiving ship take it in, as canTakeIn accepts a pod that
    // targets it.
    if (!handOver)
        pod->setNoPickup();
    else if (ship.getTarget())
        pod->setTarget(ship.getTarget());
    return pod;
}

// The flag works the other way round from handOver above: true marks the pods against pick-up.
void ShipDocks::releasePods(bool noPickup)
{
    for (const auto& dock : podDocks) {
        CargoPod* pod = dock->launchCarried(false);
        if (pod && noPickup)
            pod->setNoPickup();
    }
}

void ShipDocks::releaseOreRocks(bool slow)
{
    for (const auto& dock : oreDocks)
        dock->launch(slow);
}

void ShipDocks::releaseDebris()
{
    for (const auto& dock : debrisDocks)
        dock->launch();
}

void ShipDocks::dropAllCarried(bool noPickup, bool slowRocks)
{
    releasePods(noPickup);
    releaseOreRocks(slowRocks);
    // Docked ships are launched by the ship itself, not by a loop over shipDocks here.
    ship.launchDockedShips();
    releaseDebris();
}

void ShipDocks::destroyCarriedPods(bool notify)
{
    for (const auto& dock : podDocks)
        dock->destroyCarried(notify);
}

void ShipDocks::destroyCarriedOreRocks(bool notify)
{
    for (const auto& dock : oreDocks)
        dock->destroyCarried(notify);
}

void ShipDocks::setCarriedPodsFaction(Faction* faction)
{
    // Empty docks have no pod and are skipped.
    for (const auto& dock : podDocks)
        if (CargoPod* pod = dock->getPod())
            pod->setFaction(faction);
}

// Visits the pod, ore and debris docks and leaves out the ship docks, so the two placing methods
// below do not move docked ships.
template <class Visit>
void ShipDocks::forEachSolidDock(Visit visit) const
{
    for (const auto& dock : podDocks)
        visit(*dock);
    for (const auto& dock : oreDocks)
        visit(*dock);
    for (const auto& dock : debrisDocks)
        visit(*dock);
}

// Position and orientation are separate passes, so a caller can run one without the other.
void ShipDocks::placeCarriedPositions()
{
    forEachSolidDock([](Dock& dock) { dock.placeCarriedPosition(); });
}

void ShipDocks::placeCarriedOrientations()
{
    forEachSolidDock([](Dock& dock) { dock.placeCarriedOrientation(); });
}
