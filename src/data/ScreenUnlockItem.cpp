/*
 * Records an intro screen as unlocked from construction on and writes it under "introScreen".
 */
#include "data/ScreenUnlockItem.h"

ScreenUnlockItem::ScreenUnlockItem(std::uint32_t itemID) : UnlockItem(itemID, ScreenKind)
{
    unlock();
}

void ScreenUnlockItem::write(std::ostream& stream) const
{
    writeElement(stream, "introScreen", "screenID", false);
}
