/*
 * Passes events from in-space objects on to the overworld, the game state or the objects
 * concerned, keeping no state beyond the world reference. Each call asks the world for its links
 * afresh, so a link that is absent just drops that part of the notice. Hits by the player and
 * docking requests are filtered here first, then handed to sendComms and dockPlayerAt, which do
 * the actual passing on.
 */
#include "world/ObjectNotices.h"

#include "data/DialogType.h"
#include "data/Faction.h"
#include "data/Station_LibraryObject.h"
#include "framework/Random.h"
#include "objects/PhysicalObject.h"
#include "ships/Ship.h"
#include "stations/RaceTrack.h"
#include "stations/Station.h"
#include "world/GameStateLink.h"
#include "world/OverworldLink.h"
#include "world/WorldFactory.h"

namespace {

// Above this share of its health an object needs no repair and nobody pays for one.
constexpr float repairedShare = 0.99f;
// Chance in 100 that an object the player's ship hits asks it to stop.
constexpr int playerHitAnswerChance = 50;
// Below this share of its health a sender is too far gone to talk.
constexpr float speechlessShare = 0.01f;

bool noticeOnPlayerSide(const PhysicalObject* object)
{
    return object->getFactionType() == FactionType::Player;
}

} // namespace

void ObjectNotices::reportHostility(Faction* faction)
{
    OverworldLink* overworld = world.getOverworld();
    if (overworld && faction)
        overworld->onFactionTurnedOnPlayer(*faction);
}

void ObjectNotices::reportRepair(PhysicalObject* repairer, PhysicalObject* repaired, float amount)
{
    OverworldLink* overworld = world.getOverworld();
    // The comparison is strict: a health share of 0.995 ends here, while one of 0.5 goes on to
    // payment.
    if (!overworld || !repairer || !repaired || repaired->getHealthFraction() > repairedShare)
        return;
    // The repaired side decides the direction of payment. When both objects are on the player's
    // side this branch is skipped and the player is charged, with the repairer's faction as payee.
    if (!noticeOnPlayerSide(repaired)) {
        if (noticeOnPlayerSide(repairer) && repaired->getFaction())
            overworld->payPlayerForRepair(*repaired->getFaction(), amount);
        return;
    }
    if (repairer->getFaction())
        overworld->chargePlayerForRepair(*repairer->getFaction(), repaired, amount);
}

void ObjectNotices::raceGatePassed(PhysicalObject* station)
{
    // Comes before the station check, so the cue plays even for a null station or without an
    // overworld.
    if (GameStateLink* gameState = world.getGameState())
        gameState->playRaceGateCue();
    OverworldLink* overworld = world.getOverworld();
    if (!overworld || !station)
        return;
    // Only a station definition says which gate of the track it is; the record's own kind says it is one.
    const PhysicalObject_LibraryObject* record = station->getDefinition();
    // The kind is tested before the static_cast, which checks nothing itself; any other record
    // leaves the definition null and counts as a plain gate.
    const auto* definition = record && record->objectType == ObjectType::Station
                                 ? static_cast<const Station_LibraryObject*>(record)
                                 : nullptr;
    // Start is tested first, so a definition with both flags set reports only a race start.
    if (definition && definition->bStartGate)
        overworld->onRaceStart(station);
    else if (definition && definition->bEndGate)
        overworld->onRaceEnd(station);
    else
        overworld->onRaceGate(station);
}

void ObjectNotices::resetRaceTracks()
{
    for (Station* station : world.getStations())
        if (auto* track = dynamic_cast<RaceTrack*>(station))
            track->resetGate();
}

void ObjectNotices::onAttackedByPlayer(PhysicalObject* object, PhysicalObject* attacker)
{
    if (!object || !attacker || object->isCommsOverridden() || !attacker->isPlayerShip() ||
        object->isHostileTo(attacker))
        return;
    if (randomInt(100) >= playerHitAnswerChance)
        sendComms(object, static_cast<int>(DialogType::StopAttackingMe), true);
}

void ObjectNotices::sendComms(PhysicalObject* sender, int messageKind, bool dyingCheck)
{
    GameStateLink* gameState = world.getGameState();
    if (!gameState || !sender)
        return;
    const bool dyingLine = messageKind == static_cast<int>(DialogType::DyingFriendly) ||
                           messageKind == static_cast<int>(DialogType::DyingHostile);
    // At a health share of 0.005 a StopAttackingMe line is dropped, but DyingFriendly still goes
    // out. Without dyingCheck, health is not looked at.
    if (dyingCheck && !dyingLine && sender->getHealthFraction() < speechlessShare)
        return;
    gameState->queueComms(sender, messageKind);
}

void ObjectNotices::requestDock(Ship* ship, PhysicalObject* object)
{
    if (!ship || !object)
        return;
    if (ship->getTarget() != object) {
        world.getMessages().set(WorldFactory::GuiLine, "[colour='FFFF0000']Must target object to dock...", 10);
        return;
    }
    OverworldLink* overworld = world.getOverworld();
    // Without an overworld nobody can refuse, and docking goes ahead.
    if (overworld && !overworld->canDockAtBase(object))
        return;
    if (object->getObjectType() == ObjectType::AsteroidBase)
        dockPlayerAt(object);
}

void ObjectNotices::dockPlayerAt(PhysicalObject* base)
{
    if (OverworldLink* overworld = world.getOverworld())
        overworld->dockPlayerAtBase(base);
    if (GameStateLink* gameState = world.getGameState())
        gameState->requestDockedMode();
}
