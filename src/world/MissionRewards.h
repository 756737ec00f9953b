#pragma once
// The mission rewards applied in one sector world, in the order they came. Applying a reward acts on the
// sector (resources into the named base, a raised fleet cap) and records it whatever its kind, so that
// objectives can ask whether a reward of some kind and identifier was given. Owned by the world; its records
// outlive clearAll and go with the world.

#include "world/Reward.h"

#include <cstdint>
#include <vector>

class WorldFactory;

class MissionRewards
{
public:
    explicit MissionRewards(WorldFactory& world) : world(world) {}

    // Ship and station: the definition joins the build lists of the player's faction. Resource: the asteroid
    // base of that name, else the station of that name, takes energy, food, ore, weapons, narcotics and crew in
    // that order (nothing when neither exists). Ship unit cap: the class's cap bonus rises by addToCap. Mercs
    // changes nothing in the sector; credits go to the player's purse, which the overworld keeps.
    void applyMissionReward(const Reward& reward);
    // True when an applied reward is of that kind and the hash of its identifier equals identifierHash.
    bool hasReward(RewardType type, std::uint32_t identifierHash) const;
    const std::vector<Reward>& applied() const { return rewards; }

private:
    void addResources(const Reward& reward);

    WorldFactory& world;
    std::vector<Reward> rewards;
};
