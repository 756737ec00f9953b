#pragma once
// An active-ability upgrade of the command ship; creating it unlocks it. Its levels are only read
// from the progress file and written back, and a level read never lowers the one held.

#include "data/UnlockItem.h"

class ShipActiveUpgradeHandlerUpgradeUnlockItem final : public UnlockItem
{
public:
    explicit ShipActiveUpgradeHandlerUpgradeUnlockItem(std::uint32_t itemID);

    void write(std::ostream& stream) const override;
    void read(const XmlNode* element) override;

    void raiseUnlockedLevel(int level);
    void raiseUpgradedLevel(int level);

    int unlockedLevel = 0;
    int upgradedLevel = 0;
};
