/*
 * Settles its outcome in a single step at activation, from the rewards the world holds at that
 * moment. The constructor only turns the XML texts into the type and hash to look up.
 */
#include "missions/CheckRewardExistsObjective.h"

#include "framework/NameTablesMissions.h"
#include "missions/ScriptedMissionManager.h"
#include "world/WorldFactory.h"

CheckRewardExistsObjective::CheckRewardExistsObjective(ScriptedMissionManager& manager, XmlNode* element)
    : Objective(manager, ObjectiveType::CheckRewardExists)
{
    readCommonFields(element);
    if (const XmlNode* type = findChild(element, "rewardType"))
        rewardType = static_cast<RewardType>(rewardTypeFromText(readXmlString(type)));
    rewardID = hashString(readChildXmlString(element, "rewardID"));
}

void CheckRewardExistsObjective::activate(bool)
{
    // The type is tested first, so a missing "rewardType", which leaves Resource, fails without a
    // lookup.
    if (rewardType == RewardType::Mercs && manager.getWorld().getMissionRewards().hasReward(rewardType, rewardID))
        setCompleted();
    else
        failed = true;
}
