#pragma once
// One unlockable thing of the progress file, by the hash of its definition identifier. Items only
// move from locked to unlocked; every unlock marks the item new again. Each list of the unlock
// manager holds items of one concrete class and destroys them as that class.

#include "framework/XmlRead.h"

#include <cstdint>
#include <ostream>

class UnlockItem
{
public:
    enum Kind { PhysicalKind = 0, InstantActionKind = 1, ScreenKind = 2, UpgradeKind = 3, ResearchKind = 4 };

    UnlockItem(std::uint32_t itemID, int itemKind) : itemID(itemID), itemKind(itemKind) {}

    virtual void unlock();
    virtual void write(std::ostream& stream) const;
    virtual void read(const XmlNode* element);

    bool isLocked() const { return bLocked; }
    bool isUnlocked() const { return !bLocked; }
    bool isNew() const { return bNew; }
    void clearNew() { bNew = false; }

    bool bLocked = true;
    bool bNew = false;
    std::uint32_t itemID;
    int itemKind;

protected:
    ~UnlockItem() = default;
    // The item element at level 1 holding the identifier key at level 2, plus bNew when asked.
    void writeElement(std::ostream& stream, const char* element, const char* idKey, bool withNew) const;
};
