/*
 * Keeps the unlock state of one definition and stores it as an XML element named after its kind.
 * Writing leaves out flags that are at their usual value, and reading restores the state from the
 * elements present.
 */
#include "data/PhysicalUnlockItem.h"

#include "framework/Random.h"
#include "framework/XmlWrite.h"

namespace {

const char* elementNameForKind(ObjectType objectKind)
{
    switch (objectKind) {
    case ObjectType::Station:
        return "station";
    case ObjectType::AsteroidBase:
        return "asteroidBase";
    // Every kind other than a station or asteroid base is written as a ship.
    default:
        return "ship";
    }
}

} // namespace

PhysicalUnlockItem::PhysicalUnlockItem(std::uint32_t itemID, ObjectType objectKind)
    : UnlockItem(itemID, PhysicalKind), objectKind(objectKind), elementName(elementNameForKind(objectKind))
{}

void PhysicalUnlockItem::write(std::ostream& stream) const
{
    writeXmlOpenTag(stream, elementName, 1);
    writeXmlUnsigned(stream, "itemID", itemID, 2);
    if (bNew)
        writeXmlBool(stream, "bNew", true, 2);
    if (!bLocked)
        writeXmlBool(stream, "bLocked", false, 2);
    // Progress matters only until an item is playable, so one or the other is written, not both.
    if (bPlayable)
        writeXmlBool(stream, "bPlayable", true, 2);
    else
        writeXmlReal(stream, "unlockProgress", unlockProgress, 2);
    writeXmlOpenTag(stream, "/" + elementName, 1);
}

void PhysicalUnlockItem::read(const XmlNode* element)
{
    // Assigned on every read, whereas bLocked and bPlayable change only if their element is there.
    bNew = readChildXmlBool(element, "bNew");
    if (const XmlNode* locked = findChild(element, "bLocked"))
        bLocked = readXmlBool(locked);
    if (const XmlNode* playable = findChild(element, "bPlayable"))
        bPlayable = readXmlBool(playable);
    unlockProgress = readChildXmlReal(element, "unlockProgress");
}

void PhysicalUnlockItem::unlockWithPlayable(bool makePlayable)
{
    if (makePlayable)
        unlockPlayable();
    else
        unlock();
}

void PhysicalUnlockItem::unlockPlayable()
{
    // Skipped for an item already unlocked, because unlock() would mark it as new again.
    if (bLocked)
        unlock();
    bPlayable = true;
}

void PhysicalUnlockItem::advanceProgress()
{
    if (bPlayable || !bLocked)
        return;
    unlockProgress += randomReal(0.1f);
    // From 0.95, a step of 0.06 gives 1.01, which unlocks the item and sets progress back to 0.
    // With steps of at most 0.099, a start from 0 takes at least 11 calls.
    if (unlockProgress >= 1.0f) {
        unlock();
        unlockProgress = 0.0f;
    }
}
