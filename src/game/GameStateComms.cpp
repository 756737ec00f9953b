// GameState: the comms dialog's host. Hails, the world's comms lines and the strategic map's side of a
// conversation, which goes to the map's comms face; without a map every answer is "no" and nothing changes.
#include "data/Faction.h"
#include "flight/ShipController.h"
#include "framework/Random.h"
#include "game/CommsDialog.h"
#include "game/CommsMapLink.h"
#include "game/DockedMapLink.h"
#include "game/GameShell.h"
#include "game/GameState.h"
#include "game/StrategicMap.h"
#include "objects/PhysicalObject.h"
#include "ships/Ship.h"
#include "world/OverworldLink.h"

// Opens conversations with other objects and answers what the comms dialog asks about the game
// around it. A message takes one of two routes: onto the flight HUD, which enters no new mode
// here, or into the full dialog, which first suspends the current mode through enterCommsMode. The
// questions and deals behind a conversation keep no state here: they fetch their link or faction
// from overworld on each call and fall back to a fixed answer, or do nothing, when it is missing.
void GameState::hailHudTarget()
{
    PhysicalObject* target = mode == GameMode::Ship && shipController ? shipController->getHudTarget() : nullptr;
    // Missions get the first say, even with the null target that any mode but Ship gives; once
    // they take the hail, no dialog opens and no denial sounds.
    if (hailTarget(target))
        return;
    if (comms && comms->canCommunicateWith(target)) {
        openCommsWith(target, DialogType::None);
        return;
    }
    playCue(InterfaceSoundCues::Cue::Deny00);
}

void GameState::sendComms(PhysicalObject* contact, DialogType type, bool toHud, bool fromPlayer)
{
    if (!comms)
        return;
    if (toHud)
        comms->showHudMessage(contact, type, fromPlayer);
    else
        openCommsWith(contact, type);
}

void GameState::openCommsWith(PhysicalObject* contact, DialogType opening)
{
    // The refusals come before enterCommsMode because that call stacks the current mode and pauses
    // the sounds; returning after it would leave the game in comms mode with no dialog open.
    if (gameLost || !comms || !contact)
        return;
    enterCommsMode();
    comms->openForStation(contact, opening);
}

// Kinds outside the dialog types are not comms lines.
void GameState::queueComms(PhysicalObject* sender, int messageKind)
{
    // DialogType::None closes the range, so -1 and None itself are both dropped before the cast.
    if (messageKind < 0 || messageKind >= static_cast<int>(DialogType::None))
        return;
    sendComms(sender, static_cast<DialogType>(messageKind), true, false);
}

void GameState::showCommsSheet()
{
    shell.setGuiSheet(GuiSheet::Comms);
}

PhysicalObject* GameState::getControlledShip() const
{
    return shipController ? shipController->getShip() : nullptr;
}

// Credits are read through the docked link, so 0 can mean that there is no such link as well as
// that there is no money.
int GameState::getPlayerCredits() const
{
    DockedMapLink* link = overworld ? overworld->dockedLink() : nullptr;
    return link ? link->credits() : 0;
}

void GameState::addPlayerCredits(int amount, bool earned)
{
    if (overworld)
        overworld->worldLink().addPlayerCredits(amount, earned);
}

// Goes through the comms link, not the world link that addPlayerCredits uses, so a map alone is
// not enough for it to take effect.
void GameState::subtractPlayerCredits(int amount)
{
    if (CommsMapLink* link = commsMap())
        link->payCredits(amount);
}

// The contact's worth, raised by a draw that grows with the player's pirate reputation.
int GameState::ransomAmount(const PhysicalObject* contact)
{
    if (!overworld || !contact)
        return 0;
    const int base = contact->getCreditValue();
    // A contact worth 200 and a reputation of 50 give a share of 100, so the result is 200 plus
    // randomInt(100); the cast drops any fraction. Each call draws anew, so a caller that names
    // the amount to the player has to keep it for the payment.
    const float share = static_cast<float>(base) * static_cast<float>(getPlayerPirateReputation()) / 100.0f;
    return base + randomInt(static_cast<int>(share));
}

bool GameState::hasPaidPlayer(const PhysicalObject* contact) const
{
    const Faction* player = overworld ? overworld->getPlayerFaction() : nullptr;
    return player && contact && player->hasPaidRansomObject(contact);
}

void GameState::requestRepair(PhysicalObject* contact)
{
    if (overworld && contact)
        overworld->worldLink().requestRepairInSpace(getControlledShip(), contact);
}

bool GameState::allowsDocking(PhysicalObject* base)
{
    return overworld && base && overworld->worldLink().canDockAtBase(base);
}

// Folds a missing map and a missing link into one null, so callers need a single test.
CommsMapLink* GameState::commsMap() const
{
    return overworld ? overworld->commsLink() : nullptr;
}

int GameState::getPlayerPirateReputation() const
{
    const CommsMapLink* link = commsMap();
    return link ? link->pirateReputation() : 0;
}

void GameState::changePirateReputation(int change)
{
    if (CommsMapLink* link = commsMap())
        link->changePirateReputation(change);
}

float GameState::getPlayerWantedLevel() const
{
    const CommsMapLink* link = commsMap();
    return link ? static_cast<float>(link->wantedLevel()) : 0.0f;
}

void GameState::addPlayerWantedTime(float seconds, float unlessAbove)
{
    if (CommsMapLink* link = commsMap())
        link->addWantedTime(seconds, unlessAbove);
}

bool GameState::isBountyTarget(const PhysicalObject* contact) const
{
    const CommsMapLink* link = commsMap();
    return link && link->isBountyTarget(contact);
}

bool GameState::bountyTargetMayAttack(const PhysicalObject* contact)
{
    CommsMapLink* link = commsMap();
    return link && link->bountyTargetFights(contact);
}

// The contact paid the player: it is covered by the player's side.
void GameState::makePeaceAfterRansom(PhysicalObject* contact)
{
    CommsMapLink* link = commsMap();
    Faction* player = overworld ? overworld->getPlayerFaction() : nullptr;
    if (link && player && contact)
        link->payRansomFor(contact, *player);
}

// The player paid the contact's faction: the player's ship is covered by it.
void GameState::makePeaceAfterPayment(PhysicalObject* contact)
{
    CommsMapLink* link = commsMap();
    Faction* faction = contact ? contact->getFaction() : nullptr;
    PhysicalObject* playerShip = getControlledShip();
    // The call of makePeaceAfterRansom with the roles swapped: the first argument is the object
    // that gets the cover, the second the faction that gives it.
    if (link && faction && playerShip)
        link->payRansomFor(playerShip, *faction);
}

bool GameState::hasEscortMissionFor(const PhysicalObject* contact) const
{
    const CommsMapLink* link = commsMap();
    return link && link->hasEscortMissionFor(contact);
}

void GameState::startEscortMission(PhysicalObject* contact)
{
    if (CommsMapLink* link = commsMap())
        link->startEscortMission(contact);
}

// 0 is also the answer without a link, so it does not prove that an order has been completed.
float GameState::remainingOrderDistance(const PhysicalObject* contact) const
{
    const CommsMapLink* link = commsMap();
    return link ? link->remainingOrderDistance(contact) : 0.0f;
}

bool GameState::orderFollowPlayer(PhysicalObject* contact)
{
    CommsMapLink* link = commsMap();
    return link && link->orderFollowPlayer(contact, getControlledShip());
}

DialogType GameState::dockAnswer(PhysicalObject* base)
{
    const CommsMapLink* link = commsMap();
    return link ? link->dockAnswer(base) : DialogType::No;
}
