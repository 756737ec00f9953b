/*
 * Picks the one field that identifies the reward for its kind; a type outside the six kinds gives
 * an empty string.
 */
#include "world/Reward.h"

std::string Reward::identifier() const
{
    switch (type) {
    case RewardType::Ship:
        return shipId;
    case RewardType::Station:
        return stationId;
    case RewardType::Resource:
        return baseName;
    case RewardType::ShipUnitCap:
        return shipClass;
    case RewardType::Mercs:
        return faction;
    case RewardType::Credit:
        return std::to_string(credits);
    }
    return {};
}
