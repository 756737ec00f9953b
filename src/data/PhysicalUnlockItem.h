#pragma once
// A ship, station or asteroid-base definition: locked until unlocked or until its gradual unlock
// progress (advanced by player kills) reaches 1; an unlocked one may also be playable.

#include "data/ObjectType.h"
#include "data/UnlockItem.h"

#include <string>

class PhysicalUnlockItem final : public UnlockItem
{
public:
    PhysicalUnlockItem(std::uint32_t itemID, ObjectType objectKind);

    void write(std::ostream& stream) const override;
    void read(const XmlNode* element) override;

    bool isPlayable() const { return bPlayable; }
    // Playable: unlocks only a locked item (new only the first time), then makes it playable.
    // Otherwise: unlocks unconditionally (new again every time), playability unchanged.
    void unlockWithPlayable(bool makePlayable);
    void unlockPlayable();
    // Adds 0 to 0.099 to the progress of a locked, non-playable item; unlocks it at 1.
    void advanceProgress();

    ObjectType objectKind;
    bool bPlayable = false;
    float unlockProgress = 0.0f;
    std::string elementName;
};
