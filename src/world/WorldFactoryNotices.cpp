// What in-space objects report to the world, passed on upward or to the objects concerned: hostility toward
// the player's side, captures, repair payments, race gates and the player's docking requests.

#include "world/WorldFactory.h"

#include "data/DialogType.h"
#include "data/Station_LibraryObject.h"
#include "framework/Faction.h"
#include "framework/Random.h"
#include "objects/PhysicalObject.h"
#include "ships/Ship.h"
#include "stations/RaceTrack.h"
#include "stations/Station.h"
#include "world/GameStateLink.h"
#include "world/OverworldLink.h"

namespace {

// Above this share of its health an object needs no repair and nobody pays for one.
constexpr float repairedShare = 0.99f;
// Chance in 100 that an object the player's ship hits asks it to stop.
constexpr int playerHitAnswerChance = 50;
// Below this share of its health a sender is too far gone to talk.
constexpr float speechlessShare = 0.01f;

bool onPlayerSide(const PhysicalObject* object)
{
    return object->getFactionType() == FactionType::Player;
}

} // namespace

void WorldFactory::reportHostility(Faction* faction)
{
    if (overworld && faction)
        overworld->onFactionTurnedOnPlayer(*faction);
}

void WorldFactory::onObjectCaptured(PhysicalObject* object, const Faction* capturer)
{
    const auto dropIt = [object, capturer](PhysicalObject* holder) {
        if (holder->getFaction() == capturer && holder->getTarget() == object)
            holder->clearTarget();
    };
    for (Ship* ship : ships)
        dropIt(ship);
    for (Station* station : stations)
        dropIt(station);
}

void WorldFactory::reportRepair(PhysicalObject* repairer, PhysicalObject* repaired, float amount)
{
    if (!overworld || !repairer || !repaired || repaired->getHealthFraction() > repairedShare)
        return;
    if (!onPlayerSide(repaired)) {
        if (onPlayerSide(repairer) && repaired->getFaction())
            overworld->payPlayerForRepair(*repaired->getFaction(), amount);
        return;
    }
    if (repairer->getFaction())
        overworld->chargePlayerForRepair(*repairer->getFaction(), amount);
}

void WorldFactory::raceGatePassed(PhysicalObject* station)
{
    if (gameState)
        gameState->playRaceGateCue();
    if (!overworld || !station)
        return;
    // Only a station definition says which gate of the track it is; the record's own kind says it is one.
    const PhysicalObject_LibraryObject* record = station->getDefinition();
    const auto* definition = record && record->objectType == ObjectType::Station
                                 ? static_cast<const Station_LibraryObject*>(record)
                                 : nullptr;
    if (definition && definition->bStartGate)
        overworld->onRaceStart(station);
    else if (definition && definition->bEndGate)
        overworld->onRaceEnd(station);
    else
        overworld->onRaceGate(station);
}

void WorldFactory::resetRaceTracks()
{
    for (Station* station : stations)
        if (auto* track = dynamic_cast<RaceTrack*>(station))
            track->resetGate();
}

void WorldFactory::onAttackedByPlayer(PhysicalObject* object, PhysicalObject* attacker)
{
    if (!object || !attacker || object->isCommsOverridden() || !attacker->isPlayerShip() ||
        object->isHostileTo(attacker))
        return;
    if (randomInt(100) >= playerHitAnswerChance)
        sendComms(object, static_cast<int>(DialogType::StopAttackingMe), true);
}

void WorldFactory::sendComms(PhysicalObject* sender, int messageKind, bool dyingCheck)
{
    if (!gameState || !sender)
        return;
    const bool dyingLine = messageKind == static_cast<int>(DialogType::DyingFriendly) ||
                           messageKind == static_cast<int>(DialogType::DyingHostile);
    if (dyingCheck && !dyingLine && sender->getHealthFraction() < speechlessShare)
        return;
    gameState->queueComms(sender, messageKind);
}

void WorldFactory::requestDock(Ship* ship, PhysicalObject* object)
{
    if (!ship || !object)
        return;
    if (ship->getTarget() != object) {
        setMessage(GuiLine, "[colour='FFFF0000']Must target object to dock...", 10);
        return;
    }
    if (overworld && !overworld->canDockAtBase(object))
        return;
    if (object->getObjectType() == ObjectType::AsteroidBase)
        dockPlayerAt(object);
}

void WorldFactory::dockPlayerAt(PhysicalObject* base)
{
    if (overworld)
        overworld->dockPlayerAtBase(base);
    if (gameState)
        gameState->requestDockedMode();
}
