#pragma once
// An intro screen the main menu may show; creating it unlocks it (its new flag is not saved).

#include "data/UnlockItem.h"

class ScreenUnlockItem final : public UnlockItem
{
public:
    explicit ScreenUnlockItem(std::uint32_t itemID);

    void write(std::ostream& stream) const override;
};
