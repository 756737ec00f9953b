// The ships the shipyards and the stations the asteroid bases of a faction may build, fed from applied
// mission rewards, completed research and the unlocks, and the start steps that fill them after a load.

#include "world/BuildLists.h"

#include "data/AsteroidBase_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/Research_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "data/UnlockManager.h"
#include "framework/Hash.h"
#include "stations/AsteroidBase.h"
#include "stations/OutOfSectorBase.h"
#include "stations/Shipyard.h"
#include "stations/ShipyardStation.h"
#include "world/GameStateLink.h"
#include "world/MissionRewards.h"
#include "world/WorldFactory.h"

namespace {

// Both values are compared with a research item's type and passed to the game state when an unlock
// is recorded as researched. An item of any other type matches neither branch and changes no build
// list.
constexpr int shipResearch = 0;
constexpr int stationResearch = 1;

// The hash is computed on the first call and kept in the function's static, so the loops below can
// call this for each base without hashing the text again.
std::uint32_t playerIdHash()
{
    static const std::uint32_t id = hashString("player");
    return id;
}

// A base's shipyard takes only ships of its own definition's faction.
void offerToBase(AsteroidBase* base, const Ship_LibraryObject* ship, bool checkShipClass = true,
                 bool fromTrigger = false)
{
    // The null test on the ship lets callers pass a library lookup straight in. The owner is not
    // looked at here: a base owned by the player whose definition belongs to another faction takes
    // that other faction's ships, so callers that care about ownership must filter first.
    Shipyard* shipyard = base->getShipyard();
    if (ship && shipyard && base->getDefinition() && base->getDefinition()->faction == ship->faction)
        shipyard->addBuildableShip(ship, checkShipClass, fromTrigger);
}

// A base lists only stations of its own definition's faction; an unknown station changes nothing.
void offerStationToBase(AsteroidBase* base, const Station_LibraryObject* station)
{
    if (station && base->getDefinition() && base->getDefinition()->faction == station->faction)
        base->registerFriendly(station);
}

// The definition whose lists a base takes after a quick-start load; null without one, and when research is
// required in the sector for a base both owned by and meant for the player, which keeps the lists it was loaded with.
const AsteroidBase_LibraryObject* startListsOf(const AsteroidBase* base, bool mustResearch)
{
    const AsteroidBase_LibraryObject* definition = base->getAsteroidBaseDefinition();
    // Owner and definition must both be the player's for the base to count. With research
    // required, a base the player owns but whose definition names another faction still returns
    // its definition.
    const bool playersOwn =
        base->getFactionIdHash() == playerIdHash() && definition && definition->faction == playerIdHash();
    return mustResearch && playersOwn ? nullptr : definition;
}

// Guards the static_cast to ShipyardStation, which does no check of its own; test a station with
// this before each such cast.
bool isShipyardStation(const Station* station)
{
    return station->getStationType() == StationType::ShipyardStation;
}

} // namespace

void BuildLists::addShipToBuildLists(std::uint32_t shipId, std::uint32_t factionId, bool checkShipClass,
                                     bool fromTrigger)
{
    // One lookup serves all three producer loops, and a missing library is treated like an unknown
    // ship.
    const Ship_LibraryObject* ship = library ? library->getShip(shipId) : nullptr;
    if (!ship)
        return;
    // Here the identifier is matched against the base's current owner, while offerToBase then
    // matches the ship against the definition's faction. Both must agree before the ship is
    // listed.
    for (AsteroidBase* base : world.getAsteroidBases())
        if (base->getFactionIdHash() == factionId)
            offerToBase(base, ship, checkShipClass, fromTrigger);
    // An out-of-sector base reaches its identifier through a faction pointer that can be null, so
    // the pointer is tested before the hash is read.
    for (OutOfSectorBase* base : world.getOutOfSectorBases())
        if (base->getFaction() && base->getFaction()->getIdentifierHash() == factionId)
            base->registerFactionShip(ship, checkShipClass, fromTrigger);
    for (Station* station : world.getStations())
        if (station->getFactionIdHash() == factionId && isShipyardStation(station))
            static_cast<ShipyardStation*>(station)->offerBuildableShip(ship, checkShipClass, fromTrigger);
}

void BuildLists::addResearchToBase(AsteroidBase* base)
{
    // Relies on the default arguments of offerToBase: the ship class is checked and the offer does
    // not count as coming from a trigger. The research is looked up by the base's owner, so a base
    // that changes hands gets the new owner's list on the next call, added to what it already
    // offers.
    GameStateLink* gameState = world.getGameState();
    if (!gameState || !library)
        return;
    for (const Research_LibraryObject* research : gameState->getCompletedResearch(base->getFactionIdHash())) {
        if (research->researchType == shipResearch)
            offerToBase(base, library->getShip(research->researchedObjectID));
        else if (research->researchType == stationResearch)
            offerStationToBase(base, library->getStation(research->researchedObjectID));
    }
}

void BuildLists::addRewardsToBase(AsteroidBase* base)
{
    // Rewards belong to the player alone, so bases of other owners leave at once. Reward ids are
    // texts and must be hashed before the library can find them.
    if (base->getFactionIdHash() != playerIdHash() || !library)
        return;
    for (const Reward& reward : rewards.applied()) {
        if (reward.type == RewardType::Ship)
            offerToBase(base, library->getShip(hashString(reward.shipId)));
        else if (reward.type == RewardType::Station)
            offerStationToBase(base, library->getStation(hashString(reward.stationId)));
    }
}

void BuildLists::addStationToBuildLists(std::uint32_t stationId, std::uint32_t factionId)
{
    const Station_LibraryObject* station = library ? library->getStation(stationId) : nullptr;
    if (!station)
        return;
    for (AsteroidBase* base : world.getAsteroidBases())
        if (base->getFactionIdHash() == factionId)
            offerStationToBase(base, station);
}

void BuildLists::onResearchCompleted(const std::vector<const Research_LibraryObject*>& items)
{
    // The unlock does not depend on the build lists: an id the library does not know adds no ship
    // or station but is still passed to the unlock manager. The message follows the loop, so it
    // appears once per call however many items were completed.
    for (const Research_LibraryObject* research : items) {
        if (research->researchType == shipResearch) {
            addShipToBuildLists(research->researchedObjectID, playerIdHash(), true, false);
            if (unlocks)
                unlocks->unlockShip(research->researchedObjectID, true);
        } else if (research->researchType == stationResearch) {
            addStationToBuildLists(research->researchedObjectID, playerIdHash());
            if (unlocks)
                unlocks->unlockStation(research->researchedObjectID, true);
        }
    }
    world.showEconomyMessage("Research completed...", 5, playerIdHash());
}

void BuildLists::prepareInstantAction()
{
    // Research is completed and the bases relinked before anything is offered. The later steps
    // differ when research is required: registering unlocked production then does nothing, while
    // the two fills still run for bases that are not the player's own.
    completeStartResearch();
    registerUnlockedProduction();
    fillBaseShipBuildLists();
    fillBaseStationBuildLists();
}

void BuildLists::completeStartResearch()
{
    GameStateLink* gameState = world.getGameState();
    if (gameState)
        gameState->completeResearch();
    // Runs even without a game state; each base's research manager is then set to null instead of
    // keeping an earlier pointer.
    refreshBaseResearchLinks();
}

void BuildLists::refreshBaseResearchLinks()
{
    GameStateLink* gameState = world.getGameState();
    for (AsteroidBase* base : world.getAsteroidBases())
        base->getBase().setResearchManager(gameState ? gameState->getResearchManagerFor(base->getFactionIdHash())
                                                     : nullptr);
}

void BuildLists::fillShipyardBuildList(Station* station)
{
    GameStateLink* gameState = world.getGameState();
    // The type is tested before the cast below, so calling this with another kind of station is
    // harmless.
    if (!isShipyardStation(station) || !library)
        return;
    auto* shipyard = static_cast<ShipyardStation*>(station);
    if (gameState)
        for (const Research_LibraryObject* research : gameState->getCompletedResearch(station->getFactionIdHash()))
            if (research->researchType == shipResearch)
                shipyard->offerBuildableShip(library->getShip(research->researchedObjectID), true, false);
    if (station->getFactionIdHash() == playerIdHash())
        for (const Reward& reward : rewards.applied())
            if (reward.type == RewardType::Ship)
                shipyard->offerBuildableShip(library->getShip(hashString(reward.shipId)), true, false);
    // This return skips only the unlocks. Ships from research and rewards have been offered by
    // now, whatever kind of start the game had.
    if (!unlocks || !gameState || !gameState->isMainGameStart())
        return;
    for (const auto& item : unlocks->ships)
        if (!item->isLocked())
            shipyard->offerBuildableShip(library->getShip(item->itemID), true, false);
}

void BuildLists::registerUnlockedProduction()
{
    GameStateLink* gameState = world.getGameState();
    // With research required, an unlock alone must not grant production, so nothing is recorded or
    // offered.
    if (world.getSettings().bMustResearch || !unlocks || !library)
        return;
    for (const auto& item : unlocks->ships) {
        // A locked item becomes null as well, so one test skips both locked items and ids the
        // library does not know.
        const Ship_LibraryObject* ship = item->isLocked() ? nullptr : library->getShip(item->itemID);
        if (!ship)
            continue;
        // Recorded once per unlocked ship, outside the producer loops, so it happens even if no
        // base or station in the sector takes the ship.
        if (gameState)
            gameState->notifyResearch(ship->objectIDHash, shipResearch);
        for (Station* station : world.getStations())
            if (isShipyardStation(station))
                static_cast<ShipyardStation*>(station)->offerBuildableShip(ship, true, false);
        // No owner filter: the definition's faction, tested in offerToBase, alone decides which
        // bases take the ship.
        for (AsteroidBase* base : world.getAsteroidBases())
            offerToBase(base, ship);
    }
    for (const auto& item : unlocks->stations) {
        const Station_LibraryObject* station = item->isLocked() ? nullptr : library->getStation(item->itemID);
        if (!station)
            continue;
        if (gameState)
            gameState->notifyResearch(station->objectIDHash, stationResearch);
        for (AsteroidBase* base : world.getAsteroidBases())
            offerStationToBase(base, station);
    }
}

void BuildLists::fillBaseShipBuildLists()
{
    if (!library)
        return;
    for (AsteroidBase* base : world.getAsteroidBases()) {
        // Null leaves the base's loaded list alone; the loop goes on with the next base.
        const AsteroidBase_LibraryObject* definition = startListsOf(base, world.getSettings().bMustResearch);
        if (!definition)
            continue;
        for (std::uint32_t id : definition->shipyard.shipBuildList) {
            const Ship_LibraryObject* ship = library->getShip(id);
            // Without an unlock manager this is false for each id. A base of the Player faction
            // type then gains nothing here, while other bases still go through their full list.
            // For example, of three listed ships with one unlocked, a Player base is offered one
            // and another base three, before offerToBase compares factions.
            const bool unlocked = unlocks && unlocks->isShipUnlocked(id);
            if (ship && (unlocked || base->getFactionType() != FactionType::Player))
                offerToBase(base, ship);
        }
    }
}

void BuildLists::fillBaseStationBuildLists()
{
    if (!library)
        return;
    for (AsteroidBase* base : world.getAsteroidBases()) {
        const AsteroidBase_LibraryObject* definition = startListsOf(base, world.getSettings().bMustResearch);
        if (!definition)
            continue;
        // Works as the ship fill does, but from the definition's own station list and the station
        // unlocks. The unlock test applies only to bases of the Player faction type.
        for (std::uint32_t id : definition->iaStationBuildList) {
            const Station_LibraryObject* station = library->getStation(id);
            const bool unlocked = unlocks && unlocks->isStationUnlocked(id);
            if (station && (unlocked || base->getFactionType() != FactionType::Player))
                offerStationToBase(base, station);
        }
    }
}
