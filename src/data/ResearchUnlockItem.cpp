/*
 * Records a research item as unlocked from construction on and writes it under "research".
 */
#include "data/ResearchUnlockItem.h"

ResearchUnlockItem::ResearchUnlockItem(std::uint32_t itemID) : UnlockItem(itemID, ResearchKind)
{
    unlock();
}

void ResearchUnlockItem::write(std::ostream& stream) const
{
    writeElement(stream, "research", "researchID", false);
}
