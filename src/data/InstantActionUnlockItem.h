#pragma once
// An instant-action scenario the player may play; creating it unlocks it and marks it new.

#include "data/UnlockItem.h"

class InstantActionUnlockItem final : public UnlockItem
{
public:
    explicit InstantActionUnlockItem(std::uint32_t itemID);

    void write(std::ostream& stream) const override;
};
