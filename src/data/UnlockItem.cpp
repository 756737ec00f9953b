/*
 * Default behaviour of one progress item: unlocking clears the lock and marks the item new,
 * reading restores only the new mark and leaves the lock untouched, and writing emits nothing.
 */
#include "data/UnlockItem.h"

#include "framework/XmlWrite.h"

void UnlockItem::unlock()
{
    bLocked = false;
    bNew = true;
}

void UnlockItem::write(std::ostream&) const {}

void UnlockItem::read(const XmlNode* element)
{
    bNew = readChildXmlBool(element, "bNew");
}

void UnlockItem::writeElement(std::ostream& stream, const char* element, const char* idKey, bool withNew) const
{
    writeXmlOpenTag(stream, element, 1);
    writeXmlUnsigned(stream, idKey, itemID, 2);
    if (withNew && bNew)
        writeXmlBool(stream, "bNew", true, 2);
    writeXmlOpenTag(stream, std::string("/") + element, 1);
}
