/*
 * Turns repairs and kills into changes of the player's account and of faction standings, and shows
 * the result in the world's economy line. Repairs go through chargeCredits or payCredits; a kill
 * goes through payBounty, which settles standings, records the kill, tests whether it pays and
 * only then adds credits. The player's ship is looked up in the shared lists at each call, because
 * it may be absent; the account operations then do nothing or answer zero or false.
 */
#include "overworld/economy/MapEconomy.h"

#include "overworld/MapFrame.h"
#include "overworld/MapObjectLists.h"
#include "overworld/MapQueries.h"
#include "overworld/economy/MapFactions.h"
#include "overworld/missions/GeneratedMissions.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"

#include "data/Faction.h"
#include "data/MissionType.h"
#include "data/Mission_LibraryObject.h"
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
// The share of an object's bounty that a mission-linked kill adds.
constexpr float missionBonusShare = 0.75f;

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

// Missions whose own reward is for the kill: their linked objects earn no bonus on top.
bool paysNoMissionBonus(MissionType type)
{
    // The range test relies on the numeric order of the enum: a mission type inserted between the
    // two ends would lose the bonus too.
    const int code = static_cast<int>(type);
    return type == MissionType::BountyCivilian || type == MissionType::BountyPirate ||
           (code >= static_cast<int>(MissionType::DestroyDebris) &&
            code <= static_cast<int>(MissionType::KillMilitaryTransport));
}

} // namespace

MapEconomy::MapEconomy(MapObjectLists& lists, MapFactions& factions, MapFrame& frame, const MapQueries& queries,
                       const GeneratedMissions& missions, MapLog log)
    : lists(lists), factions(factions), frame(frame), queries(queries), missions(missions), log(log)
{}

Faction* MapEconomy::getPlayerFaction() const
{
    return factions.getPlayerFaction(lists.playerShip);
}

void MapEconomy::chargeCredits(const Faction* acting, const PhysicalObject* object, float amount)
{
    PlayerOverworldObject* player = lists.playerShip;
    // Without a player's faction, a null acting faction compares equal and is turned away as well.
    if (!player || acting == getPlayerFaction())
        return;
    const PhysicalObject* ownShip = player->getLinkedPhysicalObject();
    // The player's own ship goes to a separate charge. Both branches still charge at a health
    // fraction of exactly 0.99; only values above it are free.
    if (object && object == ownShip) {
        if (ownShip->getHealthFraction() <= wholeShare)
            player->account().addOwnDamageCharge(amount);
    } else {
        if (!object || object->getHealthFraction() > wholeShare)
            return;
        player->account().addDamageCharge(amount);
    }
    postCredits();
}

void MapEconomy::payCredits(const Faction* actedOn, float amount)
{
    PlayerOverworldObject* player = lists.playerShip;
    const Faction* own = getPlayerFaction();
    // A null faction passes when the player has one: it is neither the player's own nor known to
    // be hostile, so the repair is paid.
    if (!player || actedOn == own || (actedOn && own && actedOn->isHostileTo(*own)))
        return;
    player->account().addCreditShare(amount);
    postCredits();
}

void MapEconomy::payBounty(const PhysicalObject* object)
{
    if (!object || object->getFactionIdHash() == hashString("player") || earnsNoBounty(object->getObjectType()))
        return;
    // Found once up front, since the standing changes and the kill record need the same answer.
    const bool bountyTarget = isBountyTarget(*object);
    if (const Faction* victim = object->getFaction()) {
        // Standings change before the payability test further down, so this kill can itself move a
        // standing across the limit that decides its bounty.
        for (const auto& record : factions.records())
            record->applyStandingChange(*victim, bountyTarget);
    }
    PlayerOverworldObject* player = lists.playerShip;
    if (frame.isSimulator() || !player)
        return;
    // Recorded before the payability test, so a kill that earns nothing still counts.
    player->account().recordKill(object->getFaction(), bountyTarget);
    if (!isBountyPayable(*object))
        return;
    const int bounty = object->getCreditsOnKill();
    const int bonus = getMissionBonus(*object, bounty);
    if (bounty + bonus < 1)
        return;
    player->account().addCredits(bounty + bonus, true);
    log.line("bounty " + std::to_string(bounty + bonus) + " for " + object->getName());
    // The cue is optional, and calling an empty std::function would throw.
    if (bountyCue)
        bountyCue();
    postWorldMessage(bountyText(bounty, bonus), bountyMessageSeconds);
}

bool MapEconomy::isBountyTarget(const PhysicalObject& object) const
{
    const MapOverworldObject* target = queries.findMapObjectForPhysical(&object);
    if (!target || !lists.playerShip)
        return false;
    const std::vector<Mission_LibraryObject*> bounties = lists.playerShip->missions().getBountyMissions();
    return std::any_of(bounties.begin(), bounties.end(), [target](const Mission_LibraryObject* mission) {
        // The match is by name, so map objects sharing a name would all count as the target.
        return mission->missionLocation == target->getName();
    });
}

int MapEconomy::getMissionBonus(const PhysicalObject& object, int bounty) const
{
    bool linked = false;
    for (const Mission_LibraryObject* mission : missions.getLinkedMissions()) {
        const std::vector<MapOverworldObject*> objects = missions.getMissionLinkedObjects(mission);
        const bool holds =
            std::any_of(objects.begin(), objects.end(), [&object](const MapOverworldObject* linkedObject) {
                return linkedObject->getPhysicalObject() == &object;
            });
        if (!holds)
            continue;
        // One excluded mission cancels the bonus whatever the others are, so the loop cannot stop
        // at the first linked mission it finds.
        if (paysNoMissionBonus(missionTypeOf(*mission)))
            return 0;
        linked = true;
    }
    // Several linked missions still give a single bonus. The product is cut to whole credits: a
    // bounty of 101 gives 75.75 and so 75.
    return linked ? static_cast<int>(static_cast<float>(bounty) * missionBonusShare) : 0;
}

int MapEconomy::getPlayerCredits() const
{
    return lists.playerShip ? lists.playerShip->account().getCredits() : 0;
}

bool MapEconomy::canAfford(int amount) const
{
    // Exactly enough counts as affordable; without a ship the answer is false even for an amount
    // of 0.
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

bool MapEconomy::isBountyPayable(const PhysicalObject& object) const
{
    // Ownership is tested first, so a player-owned object pays nothing whatever its faction type.
    if (object.isPlayerOwned())
        return false;
    switch (object.getFactionType()) {
    case FactionType::Military:
    case FactionType::Civilian:
    case FactionType::Mining:
    case FactionType::Corporate:
    case FactionType::BountyHunter:
        // The limit itself is not enough: a best pirate standing of 50 pays nothing, 51 pays. The
        // pirate case below includes its limit, so 40 pays there.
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
    // Starting from 0 hides negative standings: scores of -20 and -5 give 0, as does a type
    // without factions. Both bounty limits lie above 0, so this floor never opens a bounty.
    int highest = 0;
    for (const Faction* faction : factions.getFactionsOfType(type))
        highest = std::max(highest, faction->getScore());
    return highest;
}

// Amounts of 100 and 75 give "Credits: Bounty: 100 Mission Bonus: 75"; a part at 0 or below is
// left out.
std::string MapEconomy::bountyText(int bounty, int bonus)
{
    std::string text = "Credits: ";
    if (bounty > 0)
        text += "Bounty: " + std::to_string(bounty);
    if (bonus > 0)
        text += " Mission Bonus: " + std::to_string(bonus);
    return text;
}

void MapEconomy::postCredits()
{
    // Needs the player's ship: chargeCredits and payCredits both return early without one, and a
    // new caller must do the same.
    postWorldMessage("Credits: " + lists.playerShip->account().getCreditsText(), creditsMessageSeconds);
}
