#pragma once
// Reads the "reward" elements of a mission into the world's reward records. "rewardType" is required (no
// reward without it); a type name not among the six reads as a resource reward; each type reads its own
// values from the first attribute of its children (0 and empty when missing) and "rewardName", which replaces
// the type's display name.
#include <optional>
#include <string>

#include "framework/XmlRead.h"
#include "world/Reward.h"

class RewardReader
{
public:
    static std::optional<Reward> read(const XmlNode* element);
};
