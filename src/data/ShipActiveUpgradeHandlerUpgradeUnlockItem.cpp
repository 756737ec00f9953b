/*
 * Saves and restores an upgrade together with its two levels. write() puts out the ID and the
 * levels above 0, and read() lets the base class read its part and then passes each level it finds
 * to a raise method.
 */
#include "data/ShipActiveUpgradeHandlerUpgradeUnlockItem.h"

#include "framework/XmlWrite.h"

ShipActiveUpgradeHandlerUpgradeUnlockItem::ShipActiveUpgradeHandlerUpgradeUnlockItem(std::uint32_t itemID)
    : UnlockItem(itemID, UpgradeKind)
{
    unlock();
}

void ShipActiveUpgradeHandlerUpgradeUnlockItem::write(std::ostream& stream) const
{
    writeXmlOpenTag(stream, "shipActiveUpgradeHandlerUpgrade", 1);
    writeXmlUnsigned(stream, "upgradeID", itemID, 2);
    // A level of 0 can be left out, because a newly made item already starts at 0.
    if (unlockedLevel > 0)
        writeXmlInt(stream, "unlockedLevel", unlockedLevel, 2);
    if (upgradedLevel > 0)
        writeXmlInt(stream, "upgradedLevel", upgradedLevel, 2);
    writeXmlOpenTag(stream, "/shipActiveUpgradeHandlerUpgrade", 1);
}

void ShipActiveUpgradeHandlerUpgradeUnlockItem::read(const XmlNode* element)
{
    UnlockItem::read(element);
    if (const XmlNode* unlocked = findChild(element, "unlockedLevel"))
        raiseUnlockedLevel(readXmlInt(unlocked));
    if (const XmlNode* upgraded = findChild(element, "upgradedLevel"))
        raiseUpgradedLevel(readXmlInt(upgraded));
}

void ShipActiveUpgradeHandlerUpgradeUnlockItem::raiseUnlockedLevel(int level)
{
    // With level 3 held, a 2 is ignored and a 5 is taken over.
    if (level >= unlockedLevel)
        unlockedLevel = level;
}

void ShipActiveUpgradeHandlerUpgradeUnlockItem::raiseUpgradedLevel(int level)
{
    if (level >= upgradedLevel)
        upgradedLevel = level;
}
