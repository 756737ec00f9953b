#pragma once
// Check reward exists: complete at activation when the world granted a mercenary reward of the faction
// identifier; otherwise (and for every other reward type) failed and never complete.
#include "missions/Objective.h"
#include "world/Reward.h"

class CheckRewardExistsObjective : public Objective
{
public:
    CheckRewardExistsObjective(ScriptedMissionManager& manager, XmlNode* element);

    void activate(bool silentFlag) override;

private:
    RewardType rewardType = RewardType::Resource;
    std::uint32_t rewardID = 0;
};
