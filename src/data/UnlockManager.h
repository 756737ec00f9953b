#pragma once
// UnlockManager: the progression that outlives a game, kept in "Data/Unlock/unlock.lock1".
// - Owns seven lists of unlock items (ships, stations, asteroid bases, instant-action scenarios,
//   intro screens, active-ability upgrades, research), each item keyed by the hashString of its
//   definition identifier and present at most once per list.
// - One instance for the program's life: the framework creates it at start-up right after the
//   definition library and reaches it through instance(); the constructor loads the file (writing
//   the defaults first when there is none) and re-applies the defaults.
// - Every unlock operation saves at once; save() writes a temporary file and renames it over the old
//   one, so an interrupted write never leaves a broken file behind. A file that is not well-formed
//   XML makes the constructor throw XmlParseError naming the file.
// Kinds are object kinds: station, asteroid base and ship have lists; any other kind has none.

#include "data/InstantActionUnlockItem.h"
#include "data/ObjectType.h"
#include "data/PhysicalUnlockItem.h"
#include "data/ResearchUnlockItem.h"
#include "data/ScreenUnlockItem.h"
#include "data/ShipActiveUpgradeHandlerUpgradeUnlockItem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// An ordered list of owned items of one class, in insertion order.
template <class Item>
class UnlockList
{
public:
    using Items = std::vector<std::unique_ptr<Item>>;

    Item* find(std::uint32_t itemID) const
    {
        for (const auto& item : items)
            if (item->itemID == itemID)
                return item.get();
        return nullptr;
    }

    template <class... Args>
    Item* getOrAdd(std::uint32_t itemID, Args... args)
    {
        if (Item* item = find(itemID))
            return item;
        items.push_back(std::make_unique<Item>(itemID, args...));
        return items.back().get();
    }

    typename Items::const_iterator begin() const { return items.begin(); }
    typename Items::const_iterator end() const { return items.end(); }
    std::size_t size() const { return items.size(); }
    bool empty() const { return items.empty(); }

private:
    Items items;
};

class UnlockManager
{
public:
    static constexpr const char* folder = "Data/Unlock";
    static constexpr const char* defaultFileName = "unlock.lock1";

    UnlockManager();
    ~UnlockManager();
    UnlockManager(const UnlockManager&) = delete;
    UnlockManager& operator=(const UnlockManager&) = delete;

    // The one instance, or null outside its lifetime.
    static UnlockManager* instance();

    // Writes the whole progress file; false when it could not be written (the state stays in memory).
    bool save() const;

    bool isUnlocked(std::uint32_t itemID, ObjectType kind) const;
    bool isNew(std::uint32_t itemID, ObjectType kind) const;
    bool isPlayable(std::uint32_t itemID, ObjectType kind) const;
    void clearNew(std::uint32_t itemID, ObjectType kind);
    void unlock(std::uint32_t itemID, ObjectType kind, bool makePlayable);
    void advanceUnlockProgress(std::uint32_t itemID, ObjectType kind);

    void unlockShip(std::uint32_t itemID, bool makePlayable);
    void unlockStation(std::uint32_t itemID, bool makePlayable);
    void unlockAsteroidBase(std::uint32_t itemID, bool makePlayable);

    bool isShipUnlocked(std::uint32_t itemID) const;
    bool isStationUnlocked(std::uint32_t itemID) const;
    bool isIntroScreenUnlocked(std::uint32_t itemID) const;

    bool isInstantActionLocked(std::uint32_t itemID) const;
    InstantActionUnlockItem* findInstantActionItem(std::uint32_t itemID) const;
    void clearInstantActionNew(std::uint32_t itemID);

    void unlockResearch(std::uint32_t itemID);
    void unlockInstantAction(std::uint32_t itemID);
    void unlockIntroScreen(std::uint32_t itemID);
    void unlockShipUpgrade(std::uint32_t itemID);
    void unlockResearchByText(const std::string& identifier);
    void unlockInstantActionByText(const std::string& identifier);
    void unlockIntroScreenByText(const std::string& identifier);
    void unlockShipUpgradeByText(const std::string& identifier);

    const std::string& fileName() const { return fileName_; }

    UnlockList<PhysicalUnlockItem> ships;
    UnlockList<PhysicalUnlockItem> stations;
    UnlockList<PhysicalUnlockItem> asteroidBases;
    UnlockList<InstantActionUnlockItem> instantActions;
    UnlockList<ScreenUnlockItem> introScreens;
    UnlockList<ShipActiveUpgradeHandlerUpgradeUnlockItem> shipActiveUpgradeHandlerUpgrades;
    UnlockList<ResearchUnlockItem> researchItems;

private:
    void load();
    void createDefaults();
    // The physical list of a kind code, or null for any other kind.
    UnlockList<PhysicalUnlockItem>* physicalList(ObjectType kind);
    const UnlockList<PhysicalUnlockItem>* physicalList(ObjectType kind) const;
    PhysicalUnlockItem* findPhysical(std::uint32_t itemID, ObjectType kind) const;
    void unlockPhysical(UnlockList<PhysicalUnlockItem>& list, ObjectType kind, std::uint32_t itemID, bool makePlayable);

    std::string fileName_ = defaultFileName;
};
