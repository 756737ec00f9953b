/*
 * Moves credits to and from the player's account for damage, help and kills, and posts the outcome
 * on the economy message line. Kills also change the standings kept by the faction records, and
 * those standings in turn decide which later kills pay. The player ship and the world may both be
 * absent; the public calls then do nothing, or answer zero or false.
 */
#include "overworld/MapEconomy.h"

#include "overworld/MapFactions.h"
#include "overworld/MapFrame.h"
#include "overworld/MapObjectLists.h"
#include "overworld/PlayerOverworldObject.h"

#include "data/Faction.h"
#include "data/ObjectType.h"
#include "framework/Hash.h"
#include "objects/PhysicalObject.h"
#include "world/WorldFactory.h"

#include <algorithm>

namespace {

// Above this share of its health an object counts as whole: nobody is charged for it.
constexpr float wholeShare = 0.99f;
// Standings that open the bounties of lawful factions (above) and of pirates (at least).
constexpr int lawfulBountyPirateStanding = 50;
constexpr int pirateBountyCivilianStanding = 40;

bool earnsNoBounty(ObjectType type)
{
    switch (type) {
    case ObjectType::Other:
    case ObjectType::Asteroid:
    case ObjectType::Missile:
    case ObjectType::Mine:
    case ObjectType::Debris:
        return true;
    default:
        return false;
    }
}

} // namespace

MapEconomy::MapEconomy(MapObjectLists& lists, MapFactions& factions, MapFrame& frame, MapLog log)
    : lists(lists), factions(factions), frame(frame), log(log)
{}

Faction* MapEconomy::getPlayerFaction() const
{
    return factions.getPlayerFaction(lists.playerShip);
}

// Charges the player for an amount unless the acting faction is the player's own. Damage to the
// player's ship and damage to other objects are booked as separate charges.
void MapEconomy::chargeCredits(const Faction* acting, const PhysicalObject* object, float amount)
{
    PlayerOverworldObject* player = lists.playerShip;
    if (!player || acting == getPlayerFaction())
        return;
    const PhysicalObject* ownShip = player->getLinkedPhysicalObject();
    if (object && object == ownShip) {
        // At exactly 0.99 of its health an object still counts as damaged. A whole own ship adds
        // no charge, but the credits line is posted all the same.
        if (ownShip->getHealthFraction() <= wholeShare)
            player->account().addOwnDamageCharge(amount);
    } else {
        // A missing object or a whole one costs nothing and posts nothing.
        if (!object || object->getHealthFraction() > wholeShare)
            return;
        player->account().addDamageCharge(amount);
    }
    postCredits();
}

// Acting on the player's own faction or on one hostile to it earns nothing. When the player has a
// faction, a null actedOn passes the test and is paid.
void MapEconomy::payCredits(const Faction* actedOn, float amount)
{
    PlayerOverworldObject* player = lists.playerShip;
    const Faction* own = getPlayerFaction();
    if (!player || actedOn == own || (actedOn && own && actedOn->isHostileTo(*own)))
        return;
    player->account().addCreditShare(amount);
    postCredits();
}

// The steps are ordered so that standings change first, even in the simulator or without a player
// ship. The kill is then recorded whether or not it pays, and only after that is the bounty
// decided.
void MapEconomy::payBounty(const PhysicalObject* object)
{
    if (!object || object->getFactionIdHash() == hashString("player") || earnsNoBounty(object->getObjectType()))
        return;
    // Bounty missions come with the player's missions; until then no kill is a sanctioned one.
    const bool bountyTarget = false;
    if (const Faction* victim = object->getFaction()) {
        // Every faction record reacts to the kill, not just the victim's own.
        for (const auto& record : factions.records())
            record->applyStandingChange(*victim, bountyTarget);
    }
    PlayerOverworldObject* player = lists.playerShip;
    if (frame.isSimulator() || !player)
        return;
    player->account().recordKill(object->getFaction(), bountyTarget);
    if (!isBountyPayable(*object))
        return;
    const int bounty = object->getCreditsOnKill();
    if (bounty < 1)
        return;
    player->account().addCredits(bounty, true);
    log.line("bounty " + std::to_string(bounty) + " for " + object->getName());
    if (bountyCue)
        bountyCue();
    postWorldMessage(bountyText(bounty, 0), bountyMessageSeconds);
}

int MapEconomy::getPlayerCredits() const
{
    return lists.playerShip ? lists.playerShip->account().getCredits() : 0;
}

// Without a player ship even an amount of zero is not affordable.
bool MapEconomy::canAfford(int amount) const
{
    return lists.playerShip && lists.playerShip->account().getCredits() >= amount;
}

void MapEconomy::subtractPlayerCredits(int amount)
{
    if (lists.playerShip)
        lists.playerShip->account().subtractCredits(amount);
}

void MapEconomy::addPlayerCredits(int amount, bool countAsEarned)
{
    if (lists.playerShip)
        lists.playerShip->account().addCredits(amount, countAsEarned);
}

void MapEconomy::postWorldMessage(const std::string& text, float seconds)
{
    if (world)
        world->getMessages().set(MessageLines::EconomyLine, text, seconds);
}

// Lawful kills pay only when some pirate faction's standing is above 50, so 50 pays nothing and 51
// does. Pirate kills already pay at a civilian standing of 40. Alien kills need no standing, and
// objects the player owns never pay.
bool MapEconomy::isBountyPayable(const PhysicalObject& object) const
{
    if (object.isPlayerOwned())
        return false;
    switch (object.getFactionType()) {
    case FactionType::Military:
    case FactionType::Civilian:
    case FactionType::Mining:
    case FactionType::Corporate:
    case FactionType::BountyHunter:
        return getHighestStandingOfType(FactionType::Pirate) > lawfulBountyPirateStanding;
    case FactionType::Pirate:
        return getHighestStandingOfType(FactionType::Civilian) >= pirateBountyCivilianStanding;
    case FactionType::Alien:
        return true;
    default:
        return false;
    }
}

int MapEconomy::getHighestStandingOfType(FactionType type) const
{
    // Starting from zero means that negative standings, or no faction of the type, give 0.
    int highest = 0;
    for (const Faction* faction : factions.getFactionsOfType(type))
        highest = std::max(highest, faction->getScore());
    return highest;
}

// Parts that are not positive are left out: 250 and 0 give "Credits: Bounty: 250", and 250 with
// 100 adds " Mission Bonus: 100".
std::string MapEconomy::bountyText(int bounty, int bonus)
{
    std::string text = "Credits: ";
    if (bounty > 0)
        text += "Bounty: " + std::to_string(bounty);
    if (bonus > 0)
        text += " Mission Bonus: " + std::to_string(bonus);
    return text;
}

// The caller must have checked that there is a player ship; chargeCredits and payCredits both do
// so first.
void MapEconomy::postCredits()
{
    postWorldMessage("Credits: " + lists.playerShip->account().getCreditsText(), creditsMessageSeconds);
}
