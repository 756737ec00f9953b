// What a map ship carries: its cargo, the ships of its fleet and the asteroid at its ore dock; and what hiring it
// costs.
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "overworld/MapObjectLists.h"
#include "overworld/Overworld.h"
#include "overworld/objects/AsteroidOverworldObject.h"
#include "overworld/objects/CargoPodOverworldObject.h"
#include "overworld/objects/MapObjectFactories.h"
#include "overworld/objects/MapObjectRecord.h"
#include "overworld/objects/bases/BaseOverworldObject.h"

#include "data/Asteroid_LibraryObject.h"
#include "data/CargoPod_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/ShipClass.h"
#include "data/Ship_LibraryObject.h"
#include "objects/CargoPod.h"
#include "objects/Dock.h"
#include "objects/PodDock.h"
#include "ships/Ship.h"
#include "ships/ShipDocks.h"
#include "stations/CommercePrices.h"

#include <algorithm>
#include <cmath>

namespace {

// The flat fees in credits for two trade classes. getHireFee reads the ship's price only for
// combat classes, where the share below applies.
constexpr int miningShipFee = 1500;
constexpr int transportFee = 1000;
constexpr float combatFeeShare = 0.05f;
constexpr int extraPodDockFee = 500;

// Counts the docks the definition lists, whether or not anything occupies them now. The record
// keeps its type as a plain int, so the enum is cast for the comparison.
int countDocks(const Ship_LibraryObject& definition, DockType type)
{
    return static_cast<int>(
        std::count_if(definition.docks.begin(), definition.docks.end(),
                      [type](const DockRecord& dock) { return dock.dockType == static_cast<int>(type); }));
}

// A stable sort, so ships of equal volume stay in the order they joined. The pointers must not be
// null.
void sortLargestFirst(std::vector<ShipOverworldObject*>& members)
{
    std::stable_sort(members.begin(), members.end(), [](const ShipOverworldObject* a, const ShipOverworldObject* b) {
        return a->getVolume() > b->getVolume();
    });
}

} // namespace

// Files the member under its ship class, hides it and makes it a child of this ship. Groups stand
// in the order in which their classes first joined, and collectFleet returns them in that order.
// The member must not be in the fleet already, because no duplicate check is made.
void ShipOverworldObject::addToFleet(ShipOverworldObject* member)
{
    member->hide();
    member->setParent(this);
    const int memberClass = member->getShipClass();
    const auto group = std::find_if(fleetGroups.begin(), fleetGroups.end(),
                                    [memberClass](const FleetGroup& g) { return g.shipClass == memberClass; });
    // The first ship of a class opens its group, and a group of one needs no sort. A later ship is
    // appended and then sorted in, so volumes 300 and 500 end up as 500, 300.
    if (group == fleetGroups.end()) {
        fleetGroups.push_back({memberClass, {member}});
        return;
    }
    group->members.push_back(member);
    sortLargestFirst(group->members);
}

// Reverses addToFleet: the ship loses its parent and is shown again. A ship that is not in the
// fleet is left unchanged and gives false.
bool ShipOverworldObject::takeFromFleet(ShipOverworldObject& member)
{
    for (FleetGroup& group : fleetGroups) {
        const auto found = std::find(group.members.begin(), group.members.end(), &member);
        if (found == group.members.end())
            continue;
        // Erasing keeps the size order of the remaining members, so no new sort is needed. A group
        // that becomes empty stays, and holds its place for the next ship of that class.
        group.members.erase(found);
        member.setParent(nullptr);
        member.show();
        return true;
    }
    return false;
}

// Returns a new list of pointers, so a caller may add or take fleet members while walking it. The
// list does not own the ships.
std::vector<ShipOverworldObject*> ShipOverworldObject::collectFleet() const
{
    std::vector<ShipOverworldObject*> fleet;
    for (const FleetGroup& group : fleetGroups)
        fleet.insert(fleet.end(), group.members.begin(), group.members.end());
    return fleet;
}

// Lists this ship's own pods first and then those of its fleet, up to mostListedPods in total.
std::vector<CargoPodTerms> ShipOverworldObject::getCargoPods() const
{
    std::vector<CargoPodTerms> pods;
    // The return leaves only this lambda. Once the list is full, the remaining members are still
    // visited but add nothing.
    const auto take = [&pods](const ShipOverworldObject& ship) {
        for (const CargoPodTerms& pod : ship.hold().pods()) {
            if (pods.size() == mostListedPods)
                return;
            pods.push_back(pod);
        }
    };
    take(*this);
    for (const ShipOverworldObject* member : collectFleet())
        take(*member);
    return pods;
}

// When names repeat, the first in fleet order wins: by class group, then largest first. The ship
// itself is not searched.
ShipOverworldObject* ShipOverworldObject::findFleetMemberByName(const std::string& memberName) const
{
    for (ShipOverworldObject* member : collectFleet()) {
        if (member->getName() == memberName)
            return member;
    }
    return nullptr;
}

// Makes this ship the owner of the rock. The check for the rock already aboard is essential, since
// the delete below would otherwise destroy the very object being taken.
void ShipOverworldObject::takeAsteroid(AsteroidOverworldObject* asteroid)
{
    if (!asteroid || asteroid == carriedAsteroid)
        return;
    // One rock rides at the ore dock: a rock taken in place of the one aboard (a second rock picked up in space, a
    // load over a rock never delivered) ends the one aboard, which the ship owns and no list holds.
    deleteCarriedAsteroid();
    // The rock leaves the map's list because this ship may later delete it, and the list would
    // then keep a dangling pointer.
    MapObjectLists::take(overworld.lists().asteroids, asteroid);
    carriedAsteroid = asteroid;
    // Discovery is only ever passed on as true: an undiscovered ship does not hide a rock that is
    // already known.
    if (discovered)
        asteroid->setDiscovered(true);
    asteroid->setParent(this);
    if (isDocked())
        asteroid->hide();
}

// Gives up ownership without deleting the rock. A caller that still needs it must copy the pointer
// first, as releaseCarriedToMap does.
void ShipOverworldObject::releaseCarriedAsteroid()
{
    if (!carriedAsteroid)
        return;
    carriedAsteroid->setParent(nullptr);
    carriedAsteroid = nullptr;
}

void ShipOverworldObject::releaseCarriedToMap()
{
    // The pointer is saved before the release sets the member to null. The map's list then takes
    // the rock over.
    if (AsteroidOverworldObject* rock = carriedAsteroid) {
        releaseCarriedAsteroid();
        overworld.lists().asteroids.push_back(rock);
    }
    // The hold is emptied only after the walk, because the terms are references into it. A
    // commodity for which no pod can be made leaves the hold as well.
    for (const CargoPodTerms& terms : cargoHold.pods())
        dropPod(terms);
    cargoHold.clear();
}

// Makes a map pod at the ship's place, under its faction, and copies amount, price multiplier and
// credit cost to it. The result is null when the library has no pod for the commodity or the
// factory makes none.
CargoPodOverworldObject* ShipOverworldObject::dropPod(const CargoPodTerms& terms)
{
    const CargoPod_LibraryObject* definition = overworld.library().getCargoPodByType(static_cast<int>(terms.commodity));
    CargoPodOverworldObject* pod =
        definition ? overworld.factories().createCargoPodAt(definition->objectIDHash, getFactionHash(), getPosition(),
                                                            getOrientation(), false)
                   : nullptr;
    if (!pod)
        return nullptr;
    pod->addCargo(terms.cargoAmount, terms.priceMultiplier);
    pod->setCargoCreditCost(terms.cargoCreditCost);
    return pod;
}

// Puts the held cargo into the empty pod docks of the in-space ship. The hold is only read, so the
// map's record of the cargo stays as it was.
void ShipOverworldObject::pushCargoToSpace()
{
    Ship* inSpace = getShip();
    if (!inSpace)
        return;
    const auto& docks = inSpace->getDocks().getPodDocks();
    auto dock = docks.begin();
    for (const CargoPodTerms& terms : cargoHold.pods()) {
        // The search goes on from the last dock used, so one pass serves all pods. With dock 1
        // occupied and docks 2 and 3 empty, the first two pods go to 2 and 3, and further pods
        // stay in the hold only.
        dock = std::find_if(dock, docks.end(), [](const auto& candidate) { return candidate->isEmpty(); });
        if (dock == docks.end())
            return;
        const int type = static_cast<int>(terms.commodity);
        (*dock)->createPod(type);
        if (CargoPod* pod = (*dock)->getPod()) {
            int amount = terms.cargoAmount;
            pod->getCargoBay().add(type, amount, terms.priceMultiplier);
        }
        ++dock;
    }
}

// Pods in the hold are not tied to particular pods in space, so the first held pod of the same
// commodity is the one given up. Without a match nothing is dropped and the result is null.
CargoPodOverworldObject* ShipOverworldObject::releasePodInSpace(CargoPod& pod)
{
    const int type = pod.getCargoBay().getType();
    const auto held =
        std::find_if(cargoHold.pods().begin(), cargoHold.pods().end(),
                     [type](const CargoPodTerms& terms) { return static_cast<int>(terms.commodity) == type; });
    if (held == cargoHold.pods().end())
        return nullptr;
    // A copy, because removing the pod from the hold would leave the iterator pointing at an
    // erased entry.
    CargoPodTerms terms = *held;
    cargoHold.removeFirstPod(terms.commodity);
    // The amount comes from the pod in space, while price and cost come from the hold. If the hold
    // says 40 and the pod has 25 left, the loose pod gets 25.
    terms.cargoAmount = pod.getCargoBay().getAmount();
    CargoPodOverworldObject* loose = dropPod(terms);
    if (loose)
        loose->setPhysicalObject(&pod);
    return loose;
}

// Turns a rock picked up in space into a map asteroid aboard this ship. A repeated report of the
// same rock is ignored, which relies on the link set in the last step.
void ShipOverworldObject::onAsteroidPickedUpInSpace(PhysicalObject& rock)
{
    if (carriedAsteroid && carriedAsteroid->getPhysicalObject() == &rock)
        return;
    MapObjectRecord record;
    record.name = rock.getName();
    record.definitionKey = rock.getObjectIdHash();
    record.position = getPosition();
    record.orientation = getOrientation();
    record.unregistered = true;
    AsteroidOverworldObject* made = overworld.factories().createAsteroidFromRecord(record);
    if (!made)
        return;
    takeAsteroid(made);
    made->setPhysicalObject(&rock);
}

// Deleting null does nothing, so no check is needed. The pointer is cleared so that a later call
// cannot delete the rock twice.
void ShipOverworldObject::deleteCarriedAsteroid()
{
    delete carriedAsteroid;
    carriedAsteroid = nullptr;
}

// Loads a random asteroid that the library picks for this ship's docks. When it has none, any rock
// aboard stays; takeAsteroid also ignores a null from the factory.
void ShipOverworldObject::loadOreRock()
{
    const Asteroid_LibraryObject* rock = overworld.library().randomAsteroidForOreDocks(shipDefinition->docks);
    if (!rock)
        return;
    takeAsteroid(overworld.factories().createAsteroid(rock->objectIDHash, getAttachmentMountPosition(),
                                                      Ogre::Quaternion::IDENTITY, true));
}

// The last ore dock in the definition counts, hence the reverse search. Its offset is in the
// ship's own frame and is turned with the ship: unturned at (100, 0, 0), an offset of (0, -5, 0)
// gives (100, -5, 0). Without an ore dock it is the ship's position.
Ogre::Vector3 ShipOverworldObject::getAttachmentMountPosition() const
{
    const std::vector<DockRecord>& docks = shipDefinition->docks;
    const auto oreDock = std::find_if(docks.rbegin(), docks.rend(), [](const DockRecord& dock) {
        return dock.dockType == static_cast<int>(DockType::Ore);
    });
    if (oreDock == docks.rend())
        return getPosition();
    return getPosition() + getOrientation() * oreDock->position;
}

// Works from the ship's present position and orientation, so it has to run after the ship has
// moved or turned. Only the rock's position is set.
void ShipOverworldObject::placeCarriedObjects()
{
    if (carriedAsteroid)
        carriedAsteroid->setPosition(getAttachmentMountPosition());
}

bool ShipOverworldObject::hasOreDock() const
{
    return countDocks(*shipDefinition, DockType::Ore) > 0;
}

// Both checks matter, since takeAsteroid accepts a rock without looking for an ore dock.
bool ShipOverworldObject::hasOreRockAboard() const
{
    return hasOreDock() && carriedAsteroid;
}

// Adds a charge for extra pod docks to the class fee, then takes off the faction's bonus. A
// transport with three pod docks costs 1000 + 2 * 500 = 2000, and a bonus of 0.1 passes that on
// with a factor of 0.9.
int ShipOverworldObject::getHireFee() const
{
    int fee = 0;
    const auto shipClass = static_cast<ShipClass>(getShipClass());
    if (shipClass == ShipClass::Mining)
        fee = miningShipFee;
    else if (shipClass == ShipClass::Transport)
        fee = transportFee;
    // This replaces any class fee set above. A combat ship priced at 50000 starts from 2500.
    if (isCombatClass())
        fee = static_cast<int>(static_cast<float>(shipDefinition->creditCost) * combatFeeShare);
    // The first pod dock is included in the fee, and a ship without one pays nothing extra.
    const int podDocks = countDocks(*shipDefinition, DockType::Pod);
    if (podDocks > 1)
        fee += (podDocks - 1) * extraPodDockFee;
    // The bonus is a decimal share kept in single precision: taken back to its decimal value first, so that a
    // fee whose discounted value is whole (2000 less 10 %) is not cut one credit below.
    const double bonus = faction ? std::round(static_cast<double>(faction->getRewardBonus()) * 1.0e6) / 1.0e6 : 0.0;
    return CommercePrices::creditsOf(static_cast<double>(fee), 1.0 - bonus);
}

// The hired mark goes first, since pickIdleOrder would otherwise set the ship to follow or escort
// the player. Both order slots are cleared because pickIdleOrder does nothing while either is
// filled.
void ShipOverworldObject::dismiss()
{
    clearHiredByPlayer();
    endCurrentCommand();
    slots.deleteStoredCommand();
    pickIdleOrder();
}

bool ShipOverworldObject::hasFreeCargoSpace() const
{
    return cargoHold.hasFreeSpace(HoldLimits::of(*shipDefinition, overworld.library()));
}

bool ShipOverworldObject::hasPodDock() const
{
    return countDocks(*shipDefinition, DockType::Pod) > 0;
}

// Like the other cargo calls here, this derives the limits from the definition on each call, so no
// stored capacity has to be kept up to date.
bool ShipOverworldObject::isCargoFullFor(Commodity commodity) const
{
    return cargoHold.isFullFor(commodity, HoldLimits::of(*shipDefinition, overworld.library()));
}

void ShipOverworldObject::addMinedOre(float priceFactor)
{
    cargoHold.addMinedOre(priceFactor, HoldLimits::of(*shipDefinition, overworld.library()));
}

bool ShipOverworldObject::loadCargo(Commodity commodity, int creditCost)
{
    return cargoHold.loadFull(commodity, creditCost, HoldLimits::of(*shipDefinition, overworld.library()));
}

// A ship that is neither hired nor of the player's faction just empties its hold, without credits
// and even without a base. For the player's side a missing base leaves the cargo aboard.
void ShipOverworldObject::sellCargoAtBase(BaseOverworldObject* base)
{
    if (!hiredByPlayer && getFactionType() != FactionType::Player) {
        cargoHold.clear();
        return;
    }
    if (!base)
        return;
    overworld.economy().addPlayerCredits(cargoHold.sellAtBase(base->market(), true), true);
}

void ShipOverworldObject::pickUpCargoPod(CargoPodOverworldObject* pod)
{
    if (!pod)
        return;
    // Copied before the pod is deleted below. The hold gets the terms only once the registry has
    // given the pod up.
    const CargoPodTerms terms{static_cast<Commodity>(pod->getCargoType()), pod->getCargoAmount(),
                              pod->getCargoCreditCost(), pod->getPriceMultiplier()};
    // A pod that stands in no list of the map is someone else's: it is left alone.
    if (!overworld.registry().removeCargoPod(pod))
        return;
    cargoHold.addPod(terms);
    delete pod;
}
