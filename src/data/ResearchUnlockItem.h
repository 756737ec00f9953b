#pragma once
// A research item recorded for instant action; creating it unlocks it (its new flag is not saved).

#include "data/UnlockItem.h"

class ResearchUnlockItem final : public UnlockItem
{
public:
    explicit ResearchUnlockItem(std::uint32_t itemID);

    void write(std::ostream& stream) const override;
};
