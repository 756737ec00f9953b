/*
 * Unlocks a scenario on construction and writes it out as an "instantAction" element.
 */
#include "data/InstantActionUnlockItem.h"

InstantActionUnlockItem::InstantActionUnlockItem(std::uint32_t itemID) : UnlockItem(itemID, InstantActionKind)
{
    unlock();
}

void InstantActionUnlockItem::write(std::ostream& stream) const
{
    writeElement(stream, "instantAction", "scenarioID", true);
}
