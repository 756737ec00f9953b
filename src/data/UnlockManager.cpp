/*
 * Holds the player's unlock progress in memory and mirrors it to one XML file. Construction reads
 * the file into the lists and then adds the default items; afterwards queries search a list by
 * identifier hash, while unlock calls change or add an item and rewrite the whole file. For ships,
 * stations and asteroid bases the object kind selects the list through physicalList, and both the
 * reading and the writing side go through the same list templates.
 */
#include "data/UnlockManager.h"

#include "framework/FileHelpers.h"
#include "framework/Hash.h"
#include "framework/XmlDocument.h"
#include "framework/XmlWrite.h"

#include <utility>

namespace {

UnlockManager* theInstance = nullptr;

// Reads every item element of the first list element of that name, in document order, removing
// each one after it is read; an item named twice is read into the same item.
template <class Item, class... Args>
void readList(XmlDocument& document, const char* listName, const char* itemName, const char* idKey,
              UnlockList<Item>& list, Args... args)
{
    XmlNode* listElement = document.find(listName);
    if (!listElement)
        return;
    // The loop looks up the first matching child again on each pass, so it ends only because every
    // element is removed once read.
    while (XmlNode* element = findChild(listElement, itemName)) {
        std::uint32_t itemID = static_cast<std::uint32_t>(readChildXmlUnsigned(element, idKey));
        // The extra arguments are used only to construct a missing item; an item already in the
        // list is read into as it stands.
        list.getOrAdd(itemID, args...)->read(element);
        listElement->remove_node(element);
    }
}

template <class Item>
void writeList(std::ostream& stream, const char* listName, const UnlockList<Item>& list)
{
    // An empty list leaves no element in the file, which readList accepts as a missing list.
    if (list.empty())
        return;
    writeXmlOpenTag(stream, listName, 0);
    for (const auto& item : list)
        item->write(stream);
    writeXmlOpenTag(stream, std::string("/") + listName, 0);
}

} // namespace

UnlockManager::UnlockManager()
{
    theInstance = this;
    // The destructor does not run for an object whose constructor throws, so the pointer has to be
    // cleared here or instance() would hand out a dead object.
    try {
        load();
    } catch (...) {
        theInstance = nullptr;
        throw;
    }
}

UnlockManager::~UnlockManager()
{
    // The test keeps the destruction of one manager from unregistering another that was
    // constructed after it.
    if (theInstance == this)
        theInstance = nullptr;
}

UnlockManager* UnlockManager::instance()
{
    return theInstance;
}

void UnlockManager::load()
{
    // On a first run the defaults are written out and then read back below. Nothing is doubled,
    // because getOrAdd finds the items that are already in the lists.
    if (!fileExists(fileName_, folder)) {
        createDefaults();
        save();
    }
    XmlDocument document;
    document.load(folder, fileName_);
    // The list names must match those in save(), or the progress stored under a renamed list is
    // not found at the next load.
    readList(document, "ships", "ship", "itemID", ships, ObjectType::Ship);
    readList(document, "stations", "station", "itemID", stations, ObjectType::Station);
    readList(document, "asteroidBases", "asteroidBase", "itemID", asteroidBases, ObjectType::AsteroidBase);
    readList(document, "instantActions", "instantAction", "scenarioID", instantActions);
    readList(document, "introScreens", "introScreen", "screenID", introScreens);
    readList(document, "shipActiveUpgradeHandlerUpgrades", "shipActiveUpgradeHandlerUpgrade", "upgradeID",
             shipActiveUpgradeHandlerUpgrades);
    readList(document, "researchItems", "research", "researchID", researchItems);
    // Runs after the reading so that a file lacking some default items gains them; items that came
    // from the file are found again, not replaced.
    createDefaults();
}

// Must stay repeatable, since a first run calls it twice. Both ships are unlocked here, hornet as
// playable and scav not, while the scenarios and screens are only made to exist: a newly added one
// keeps the lock state its constructor gives it.
void UnlockManager::createDefaults()
{
    ships.getOrAdd(hashString("hornet"), ObjectType::Ship)->unlockWithPlayable(true);
    ships.getOrAdd(hashString("scav"), ObjectType::Ship)->unlockWithPlayable(false);
    for (const char* scenario : {"flightBasics00", "cameraBasics00", "combatBasics00", "flightAdvanced00",
                                 "activeUpgrades00", "testScenario-00"})
        instantActions.getOrAdd(hashString(scenario));
    for (const char* screen : {"civOutpost01", "hornetIntro00"})
        introScreens.getOrAdd(hashString(screen));
}

bool UnlockManager::save() const
{
    AtomicFile file;
    if (!openFileInExeFolder(fileName_, folder, file))
        return false;
    writeXmlLine(file, "<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    writeList(file, "ships", ships);
    writeList(file, "stations", stations);
    writeList(file, "asteroidBases", asteroidBases);
    writeList(file, "instantActions", instantActions);
    writeList(file, "introScreens", introScreens);
    writeList(file, "shipActiveUpgradeHandlerUpgrades", shipActiveUpgradeHandlerUpgrades);
    writeList(file, "researchItems", researchItems);
    // The old file stays in place until this call, so its result decides whether the save
    // succeeded.
    return file.commit();
}

UnlockList<PhysicalUnlockItem>* UnlockManager::physicalList(ObjectType kind)
{
    // Calling the const overload keeps the mapping from kind to list in one place. Casting const
    // away is valid because this object is not const here.
    return const_cast<UnlockList<PhysicalUnlockItem>*>(std::as_const(*this).physicalList(kind));
}

const UnlockList<PhysicalUnlockItem>* UnlockManager::physicalList(ObjectType kind) const
{
    switch (kind) {
    case ObjectType::Station:
        return &stations;
    case ObjectType::AsteroidBase:
        return &asteroidBases;
    case ObjectType::Ship:
        return &ships;
    default:
        return nullptr;
    }
}

// Null means either that the kind has no list or that the list lacks the item. Callers that must
// tell these apart, such as isUnlocked, test physicalList first.
PhysicalUnlockItem* UnlockManager::findPhysical(std::uint32_t itemID, ObjectType kind) const
{
    const UnlockList<PhysicalUnlockItem>* list = physicalList(kind);
    return list ? list->find(itemID) : nullptr;
}

// A kind without a list counts as unlocked, but an unknown identifier of a kind with a list counts
// as locked.
bool UnlockManager::isUnlocked(std::uint32_t itemID, ObjectType kind) const
{
    if (!physicalList(kind))
        return true;
    const PhysicalUnlockItem* item = findPhysical(itemID, kind);
    return item && item->isUnlocked();
}

// Unlike isUnlocked, this answers false for a kind without a list.
bool UnlockManager::isNew(std::uint32_t itemID, ObjectType kind) const
{
    const PhysicalUnlockItem* item = findPhysical(itemID, kind);
    return item && item->isNew();
}

bool UnlockManager::isPlayable(std::uint32_t itemID, ObjectType kind) const
{
    if (!physicalList(kind))
        return true;
    const PhysicalUnlockItem* item = findPhysical(itemID, kind);
    return item && item->isPlayable();
}

// Does not call save() itself, unlike clearInstantActionNew.
void UnlockManager::clearNew(std::uint32_t itemID, ObjectType kind)
{
    if (PhysicalUnlockItem* item = findPhysical(itemID, kind))
        item->clearNew();
}

// For a kind without a list nothing changes and nothing is saved.
void UnlockManager::unlock(std::uint32_t itemID, ObjectType kind, bool makePlayable)
{
    if (UnlockList<PhysicalUnlockItem>* list = physicalList(kind))
        unlockPhysical(*list, kind, itemID, makePlayable);
}

// Adds the item when it is missing, so progress can start on an identifier seen for the first
// time. Unlike unlock(), it does not call save() itself.
void UnlockManager::advanceUnlockProgress(std::uint32_t itemID, ObjectType kind)
{
    if (UnlockList<PhysicalUnlockItem>* list = physicalList(kind))
        list->getOrAdd(itemID, kind)->advanceProgress();
}

// The shared path of all physical unlocks. The kind only goes into a newly added item, so it must
// be the kind the list belongs to. The file is rewritten even when the item was unlocked before.
void UnlockManager::unlockPhysical(UnlockList<PhysicalUnlockItem>& list, ObjectType kind, std::uint32_t itemID,
                                   bool makePlayable)
{
    list.getOrAdd(itemID, kind)->unlockWithPlayable(makePlayable);
    save();
}

void UnlockManager::unlockShip(std::uint32_t itemID, bool makePlayable)
{
    unlockPhysical(ships, ObjectType::Ship, itemID, makePlayable);
}

void UnlockManager::unlockStation(std::uint32_t itemID, bool makePlayable)
{
    unlockPhysical(stations, ObjectType::Station, itemID, makePlayable);
}

void UnlockManager::unlockAsteroidBase(std::uint32_t itemID, bool makePlayable)
{
    unlockPhysical(asteroidBases, ObjectType::AsteroidBase, itemID, makePlayable);
}

bool UnlockManager::isShipUnlocked(std::uint32_t itemID) const
{
    const PhysicalUnlockItem* item = ships.find(itemID);
    return item && item->isUnlocked();
}

bool UnlockManager::isStationUnlocked(std::uint32_t itemID) const
{
    const PhysicalUnlockItem* item = stations.find(itemID);
    return item && item->isUnlocked();
}

bool UnlockManager::isIntroScreenUnlocked(std::uint32_t itemID) const
{
    const ScreenUnlockItem* item = introScreens.find(itemID);
    return item && item->isUnlocked();
}

// A scenario without an item counts as locked, so callers need no separate check for unknown
// identifiers.
bool UnlockManager::isInstantActionLocked(std::uint32_t itemID) const
{
    const InstantActionUnlockItem* item = instantActions.find(itemID);
    return !item || item->isLocked();
}

// The list keeps ownership. It holds its items through unique_ptr and offers no removal, so the
// pointer stays valid while the list grows, until the manager is destroyed.
InstantActionUnlockItem* UnlockManager::findInstantActionItem(std::uint32_t itemID) const
{
    return instantActions.find(itemID);
}

void UnlockManager::clearInstantActionNew(std::uint32_t itemID)
{
    InstantActionUnlockItem* item = instantActions.find(itemID);
    // An unknown scenario is neither added nor causes a write.
    if (!item)
        return;
    item->clearNew();
    save();
}

// The identifier is not checked against any definition: an unknown one simply becomes a new,
// unlocked item. The scenario, screen and upgrade versions below work alike.
void UnlockManager::unlockResearch(std::uint32_t itemID)
{
    researchItems.getOrAdd(itemID)->unlock();
    save();
}

void UnlockManager::unlockInstantAction(std::uint32_t itemID)
{
    instantActions.getOrAdd(itemID)->unlock();
    save();
}

void UnlockManager::unlockIntroScreen(std::uint32_t itemID)
{
    introScreens.getOrAdd(itemID)->unlock();
    save();
}

void UnlockManager::unlockShipUpgrade(std::uint32_t itemID)
{
    shipActiveUpgradeHandlerUpgrades.getOrAdd(itemID)->unlock();
    save();
}

// The text versions use the same hash as createDefaults, so a name given here reaches the item
// created there.
void UnlockManager::unlockResearchByText(const std::string& identifier)
{
    unlockResearch(hashString(identifier));
}

void UnlockManager::unlockInstantActionByText(const std::string& identifier)
{
    unlockInstantAction(hashString(identifier));
}

void UnlockManager::unlockIntroScreenByText(const std::string& identifier)
{
    unlockIntroScreen(hashString(identifier));
}

void UnlockManager::unlockShipUpgradeByText(const std::string& identifier)
{
    unlockShipUpgrade(hashString(identifier));
}
