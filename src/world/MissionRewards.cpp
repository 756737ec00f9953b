/*
 * Carries out a mission's reward in the sector and remembers it for later questions. The reward's
 * kind picks one branch, which passes the work to the build lists, the fleet, a base or the
 * overworld. The record is then added whichever branch ran, and lookups search these records and
 * not the sector's state.
 */
#include "world/MissionRewards.h"

#include "framework/Hash.h"
#include "framework/NameTablesObjects.h"
#include "stations/AsteroidBase.h"
#include "stations/Base.h"
#include "stations/Station.h"
#include "world/OverworldLink.h"
#include "world/WorldFactory.h"

namespace {

// Resource kinds of a base's addResourceByType.
constexpr int rewardEnergy = 0;
constexpr int rewardFood = 1;
constexpr int rewardOre = 2;
constexpr int rewardCrew = 3;
constexpr int rewardWeapons = 4;
constexpr int rewardNarcotics = 5;

// Build lists are addressed by hash, so the player's faction is hashed once here and the ship and
// station identifiers at each call.
const std::uint32_t playerFactionId = hashString("player");

} // namespace

void MissionRewards::applyMissionReward(const Reward& reward)
{
    if (reward.type == RewardType::Ship)
        world.getBuildLists().addShipToBuildLists(hashString(reward.shipId), playerFactionId, true, false);
    else if (reward.type == RewardType::Station)
        world.getBuildLists().addStationToBuildLists(hashString(reward.stationId), playerFactionId);
    else if (reward.type == RewardType::Resource)
        addResources(reward);
    else if (reward.type == RewardType::ShipUnitCap)
        world.getFleet().addShipCapBonus(shipClassFromText(reward.shipClass), reward.addToCap);
    else if (reward.type == RewardType::Credit && world.getOverworld())
        world.getOverworld()->addPlayerCredits(reward.credits, true);
    // Reached even when nothing changed, as with resources for a base that was not found or
    // credits without an overworld; hasReward still finds such a reward.
    rewards.push_back(reward);
}

void MissionRewards::addResources(const Reward& reward)
{
    Base* base = nullptr;
    if (AsteroidBase* asteroidBase = world.getQueries().findAsteroidBaseByName(reward.baseName))
        base = &asteroidBase->getBase();
    else if (Station* station = world.getQueries().findStationByName(reward.baseName))
        base = station->getBase();
    if (!base)
        return;
    base->addResourceByType(rewardEnergy, reward.energy);
    base->addResourceByType(rewardFood, reward.food);
    base->addResourceByType(rewardOre, reward.ore);
    base->addResourceByType(rewardWeapons, reward.weapons);
    base->addResourceByType(rewardNarcotics, reward.narcotics);
    base->addResourceByType(rewardCrew, reward.crew);
}

bool MissionRewards::hasReward(RewardType type, std::uint32_t identifierHash) const
{
    // The kind is compared first, so an identifier is hashed only for rewards of the wanted kind,
    // and equal identifiers of different kinds stay apart.
    for (const Reward& reward : rewards)
        if (reward.type == type && hashString(reward.identifier()) == identifierHash)
            return true;
    return false;
}
