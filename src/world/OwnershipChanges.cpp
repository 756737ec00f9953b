/*
 * Carries out changes of side in the sector and makes others let go of an object. setObjectFaction
 * is the central path: it sets the faction, clears what the old side left behind, and ends in
 * onObjectFactionChanged, which tells the game state and the overworld. onBaseCaptured handles
 * just the consequences of a capture and sets no faction itself. The remaining methods walk the
 * world's lists to drop targets, orders or base ties, and differ in whom they pick.
 */
#include "world/OwnershipChanges.h"

#include "ai/AINodeType.h"
#include "ai/FormationList.h"
#include "data/Faction.h"
#include "data/PhysicalObject_LibraryObject.h"
#include "data/UnlockManager.h"
#include "objects/Gate.h"
#include "ships/Ship.h"
#include "stations/AsteroidBase.h"
#include "stations/Shipyard.h"
#include "stations/Station.h"
#include "weapons/Mine.h"
#include "weapons/Missile.h"
#include "world/CallSignPool.h"
#include "world/GameStateLink.h"
#include "world/MissionEventLink.h"
#include "world/OverworldLink.h"
#include "world/WorldFactory.h"

namespace {

// The station lets its target go and its turrets look for new ones.
void dropStationTarget(Station* station)
{
    station->clearTarget();
    station->resetTurretTargets();
}

} // namespace

void OwnershipChanges::setObjectFaction(PhysicalObject* object, Faction* faction)
{
    // The early return for an unchanged faction keeps formations and references intact when the
    // same side is set twice.
    if (!object || object->getFaction() == faction)
        return;
    // The faction is set before the steps below, so whatever they call already sees the object on
    // its new side.
    object->setFactionPointer(faction);
    world.noteShipChange(object);
    world.getFormations()->onObjectRemoved(object);
    world.clearReferencesTo(object);
    // A null faction is accepted: the object still leaves its formations and is reported, and just
    // this branch is skipped.
    if (object->getObjectType() == ObjectType::Ship && faction && faction->getType() == FactionType::Player) {
        auto* ship = static_cast<Ship*>(object);
        // The type check above makes the cast valid. A call sign is drawn from the pool only for a
        // ship that asks for a pilot name.
        if (ship->needsPilotName())
            ship->setPilotSurname(world.getCallSigns()->takeRandomCallSign());
        if (world.getDifficulty().isDifficultyReduced())
            ship->setDifficultyDamage(true);
    }
    onObjectFactionChanged(object);
}

void OwnershipChanges::onObjectFactionChanged(PhysicalObject* object)
{
    if (GameStateLink* gameState = world.getGameState())
        gameState->onObjectChangedSides(object);
    if (OverworldLink* overworld = world.getOverworld())
        overworld->registerSpaceObject(object);
}

void OwnershipChanges::setObjectFactionById(PhysicalObject* object, std::uint32_t factionIdHash)
{
    // Unlike the lookups of new objects, an unknown identifier does not fall back to the default faction.
    OverworldLink* overworld = world.getOverworld();
    // No overworld and an unknown hash both give null here and leave the object as it is.
    if (Faction* faction = overworld ? overworld->findFaction(factionIdHash) : nullptr)
        setObjectFaction(object, faction);
}

void OwnershipChanges::onBaseCaptured(AsteroidBase* base, Faction* faction)
{
    GameStateLink* gameState = world.getGameState();
    if (!base || !faction)
        return;
    if (faction->getType() == FactionType::Player) {
        if (unlocks && base->getDefinition())
            unlocks->unlockAsteroidBase(base->getDefinition()->objectIDHash, true);
        if (gameState)
            gameState->playBaseCapturedCue();
    }
    // Missions and the relay hear of a capture by any faction; the unlock and the cue above are
    // for the player's side.
    world.getEventRelays().relayCapture(*faction, base);
    if (MissionEventLink* missions = world.getMissionEvents())
        missions->notifyMissions({ObjectiveType::Capture, base, nullptr, faction->getIdentifierHash()});
}

void OwnershipChanges::dropLocksOn(PhysicalObject* object)
{
    // Idle missiles are told as well as active ones, so that a pooled one does not bring a pointer
    // to the object back when it is used again. The mines below follow the same pattern.
    for (const auto& pool : world.getMunitionPools().missiles()) {
        for (Missile* missile : pool.idle)
            missile->onObjectRemoved(object);
        for (Missile* missile : pool.active)
            missile->onObjectRemoved(object);
    }
    for (const auto& pool : world.getMunitionPools().mines()) {
        for (Mine* mine : pool.idle)
            mine->onObjectRemoved(object);
        for (Mine* mine : pool.active)
            mine->onObjectRemoved(object);
    }
    // The hostility test spares friendly ships that have the object as target for another reason,
    // for example an order that is no attack.
    for (Ship* ship : world.getShips())
        if (ship->getTarget() == object && ship->isHostileTo(object))
            ship->cancelCurrentOrder(false);
    for (Station* station : world.getStations())
        if (station->getTarget() == object && station->isHostileTo(object))
            dropStationTarget(station);
}

void OwnershipChanges::stopAttacksOnCaptured(PhysicalObject* object, const Faction* capturer)
{
    // Here the capturer's side is the filter, not hostility, since the object may no longer count
    // as hostile to it. Ships must also be on an Attack order, so one with a different order
    // concerning the object keeps it.
    for (Ship* ship : world.getShips())
        if (ship->getFaction() == capturer && ship->getTarget() == object &&
            ship->getCurrentOrderType() == static_cast<int>(AINodeType::Attack))
            ship->cancelCurrentOrder(false);
    for (Station* station : world.getStations())
        if (station->getFaction() == capturer && station->getTarget() == object)
            dropStationTarget(station);
}

void OwnershipChanges::releaseStationsOfBase(const Base* base)
{
    // A copy: a released station's change of sides is told to every holder, which must not reorder the walk.
    if (!base)
        return;
    // The null check above matters: a null base would otherwise match every station that belongs
    // to no base and abandon them.
    const std::vector<Station*> all = world.getStations();
    for (Station* station : all)
        if (station->getBase() == base)
            station->abandon();
}
