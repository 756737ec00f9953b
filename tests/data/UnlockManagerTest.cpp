/*
 * Runs UnlockManager against a progress file in a temporary folder. The constructor loads that
 * file if there is one, applies the default unlocks and, on a first start, writes the file; save
 * writes the current state, which a new manager reads back. Tests that need a given file must
 * write it before they create the manager. While a manager exists, instance() points to it, so the
 * round trip ends the first one's scope before it makes the second.
 */
#include "data/UnlockManager.h"
#include "framework/FileHelpers.h"
#include "framework/Hash.h"
#include "framework/Random.h"
#include "framework/XmlDocument.h"
#include "support/ScopedBaseFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Must match the folder and file name that UnlockManager uses under the base folder; otherwise
// writeProgress prepares a file that the manager does not load.
const std::string unlockPath = "Data/Unlock/unlock.lock1";

class UnlockManagerTest : public ::testing::Test
{
protected:
    void writeProgress(const std::string& body)
    {
        folder.write(unlockPath, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + body);
    }

    // Declared before base, whose initializer needs the path. Destruction runs in reverse, so base
    // goes before the temporary folder does.
    TempFolder folder;
    ScopedBaseFolder base{folder.path()};
};

// Gives one line of the expected file, indented by 5 spaces per level, so level 2 starts after 10.
std::string line(int level, const std::string& text)
{
    return std::string(level * 5, ' ') + text + "\n";
}

std::string value(int level, const std::string& key, const std::string& attr)
{
    return line(level, "<" + key + " attr1=\"" + attr + "\"/>");
}

std::string id(const char* text)
{
    return std::to_string(hashString(text));
}

} // namespace

TEST_F(UnlockManagerTest, FirstStartWritesTheDefaults)
{
    UnlockManager unlocks;
    EXPECT_EQ(UnlockManager::instance(), &unlocks);

    // The text is compared exactly, so order and indentation matter as well as values. A list
    // without entries, such as research, leaves no element.
    std::string expected = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    expected += line(0, "<ships>");
    // hornet is written with bPlayable and no unlockProgress, scav the other way round, which fits
    // isPlayable being false for scav below.
    expected += line(1, "<ship>") + value(2, "itemID", id("hornet")) + value(2, "bNew", "1") +
                value(2, "bLocked", "0") + value(2, "bPlayable", "1") + line(1, "</ship>");
    expected += line(1, "<ship>") + value(2, "itemID", id("scav")) + value(2, "bNew", "1") + value(2, "bLocked", "0") +
                value(2, "unlockProgress", "0") + line(1, "</ship>");
    expected += line(0, "</ships>");
    expected += line(0, "<instantActions>");
    for (const char* scenario : {"flightBasics00", "cameraBasics00", "combatBasics00", "flightAdvanced00",
                                 "activeUpgrades00", "testScenario-00"})
        expected += line(1, "<instantAction>") + value(2, "scenarioID", id(scenario)) + value(2, "bNew", "1") +
                    line(1, "</instantAction>");
    expected += line(0, "</instantActions>");
    expected += line(0, "<introScreens>");
    for (const char* screen : {"civOutpost01", "hornetIntro00"})
        expected += line(1, "<introScreen>") + value(2, "screenID", id(screen)) + line(1, "</introScreen>");
    expected += line(0, "</introScreens>");
    EXPECT_EQ(folder.read(unlockPath), expected);

    EXPECT_TRUE(unlocks.isPlayable(hashString("hornet"), ObjectType::Ship));
    EXPECT_TRUE(unlocks.isShipUnlocked(hashString("scav")));
    EXPECT_FALSE(unlocks.isPlayable(hashString("scav"), ObjectType::Ship));
    EXPECT_FALSE(unlocks.isInstantActionLocked(hashString("combatBasics00")));
    EXPECT_TRUE(unlocks.isIntroScreenUnlocked(hashString("hornetIntro00")));
}

TEST_F(UnlockManagerTest, ProgressSurvivesARoundTrip)
{
    {
        UnlockManager unlocks;
        unlocks.unlockStation(hashString("outpost"), true);
        unlocks.unlockResearch(hashString("laser2"));
        unlocks.unlockShipUpgradeByText("boost");
        unlocks.advanceUnlockProgress(hashString("raider"), ObjectType::Ship);
        unlocks.clearNew(hashString("hornet"), ObjectType::Ship);
        unlocks.save();
    }
    EXPECT_EQ(UnlockManager::instance(), nullptr);
    UnlockManager reloaded;
    EXPECT_TRUE(reloaded.isStationUnlocked(hashString("outpost")));
    EXPECT_TRUE(reloaded.isPlayable(hashString("outpost"), ObjectType::Station));
    EXPECT_NE(reloaded.researchItems.find(hashString("laser2")), nullptr);
    EXPECT_NE(reloaded.shipActiveUpgradeHandlerUpgrades.find(hashString("boost")), nullptr);
    const PhysicalUnlockItem* raider = reloaded.ships.find(hashString("raider"));
    ASSERT_NE(raider, nullptr);
    // One progress step makes an entry but does not unlock the ship, and the entry is saved in
    // that locked state.
    EXPECT_TRUE(raider->isLocked());
    EXPECT_FALSE(reloaded.isNew(hashString("hornet"), ObjectType::Ship));
    // The defaults are applied again on every load: scav is new after every start.
    EXPECT_TRUE(reloaded.isNew(hashString("scav"), ObjectType::Ship));
    // Writes go through a temporary file that is renamed over the old one: nothing else is left.
    int entries = 0;
    // The wanted name adds 1 and any other adds 100, so the sum is 1 only if that file is alone; a
    // leftover temporary file would give 101.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path("Data/Unlock")))
        entries += entry.path().filename() == "unlock.lock1" ? 1 : 100;
    EXPECT_EQ(entries, 1);
}

TEST_F(UnlockManagerTest, LockedStateAndRepeatedEntriesAsTheFileGivesThem)
{
    // Ship 1 has no bLocked and counts as locked. Ship 4 comes twice: the second entry brings only
    // bNew, so the unlocked and playable state of the first remains.
    writeProgress("<ships>"
                  "<ship><itemID attr1=\"1\"/></ship>"
                  "<ship><itemID attr1=\"2\"/><bLocked attr1=\"0\"/></ship>"
                  "<ship><itemID attr1=\"3\"/><bLocked attr1=\"1\"/><unlockProgress attr1=\"0.25\"/></ship>"
                  "<ship><itemID attr1=\"4\"/><bLocked attr1=\"0\"/><bPlayable attr1=\"1\"/></ship>"
                  "<ship><itemID attr1=\"4\"/><bNew attr1=\"1\"/></ship>"
                  "</ships>"
                  "<shipActiveUpgradeHandlerUpgrades>"
                  "<shipActiveUpgradeHandlerUpgrade><upgradeID attr1=\"9\"/><unlockedLevel "
                  "attr1=\"3\"/></shipActiveUpgradeHandlerUpgrade>"
                  "<shipActiveUpgradeHandlerUpgrade><upgradeID attr1=\"9\"/><unlockedLevel "
                  "attr1=\"2\"/></shipActiveUpgradeHandlerUpgrade>"
                  "</shipActiveUpgradeHandlerUpgrades>"
                  "<ship><itemID attr1=\"5\"/></ship>");
    UnlockManager unlocks;
    EXPECT_FALSE(unlocks.isUnlocked(1, ObjectType::Ship));
    EXPECT_TRUE(unlocks.isUnlocked(2, ObjectType::Ship));
    EXPECT_FALSE(unlocks.isUnlocked(3, ObjectType::Ship));
    EXPECT_FLOAT_EQ(unlocks.ships.find(3)->unlockProgress, 0.25f);
    // The later entry overwrites only what it holds.
    EXPECT_TRUE(unlocks.isUnlocked(4, ObjectType::Ship));
    EXPECT_TRUE(unlocks.isPlayable(4, ObjectType::Ship));
    EXPECT_TRUE(unlocks.isNew(4, ObjectType::Ship));
    // Level 3 is read first, and the later 2 does not lower it.
    EXPECT_EQ(unlocks.shipActiveUpgradeHandlerUpgrades.find(9)->unlockedLevel, 3);
    EXPECT_EQ(unlocks.ships.find(5), nullptr); // outside a list element
    // Four distinct ships come from the list, with both entries for 4 merged, plus the default
    // hornet and scav.
    EXPECT_EQ(unlocks.ships.size(), 4u + 2u);
}

TEST_F(UnlockManagerTest, KindsOtherThanStationsBasesAndShipsAreAlwaysAvailable)
{
    UnlockManager unlocks;
    // No entry for 123 exists. These kinds answer as available without one, even the value cast
    // from 99; the kinds in the next loop need an entry.
    for (ObjectType kind : {ObjectType::Sun, ObjectType::Planet, ObjectType::Gate, ObjectType::Other,
                            ObjectType::Asteroid, ObjectType::Debris, static_cast<ObjectType>(99)}) {
        EXPECT_TRUE(unlocks.isUnlocked(123, kind));
        EXPECT_TRUE(unlocks.isPlayable(123, kind));
        EXPECT_FALSE(unlocks.isNew(123, kind));
    }
    for (ObjectType kind : {ObjectType::Station, ObjectType::AsteroidBase, ObjectType::Ship}) {
        EXPECT_FALSE(unlocks.isUnlocked(123, kind));
        EXPECT_FALSE(unlocks.isPlayable(123, kind));
    }
    unlocks.unlock(123, ObjectType::Asteroid, true);
    unlocks.advanceUnlockProgress(123, ObjectType::Asteroid);
    EXPECT_EQ(unlocks.ships.find(123), nullptr);
}

TEST_F(UnlockManagerTest, UnlockingAgainMarksNewOnlyWithoutThePlayableFlag)
{
    UnlockManager unlocks;
    const std::uint32_t ship = hashString("wasp");
    unlocks.unlockShip(ship, false);
    unlocks.clearNew(ship, ObjectType::Ship);
    // Unlocking again without the playable flag sets the new mark that clearNew removed; with the
    // flag, as for the other ship below, the mark stays cleared.
    unlocks.unlockShip(ship, false);
    EXPECT_TRUE(unlocks.isNew(ship, ObjectType::Ship));

    const std::uint32_t other = hashString("moth");
    unlocks.unlockShip(other, true);
    unlocks.clearNew(other, ObjectType::Ship);
    unlocks.unlockShip(other, true);
    EXPECT_FALSE(unlocks.isNew(other, ObjectType::Ship));
    EXPECT_TRUE(unlocks.isPlayable(other, ObjectType::Ship));
}

TEST_F(UnlockManagerTest, KillProgressUnlocksOnceItReachesOne)
{
    UnlockManager unlocks;
    seedRandom(11);
    const std::uint32_t ship = hashString("brute");
    unlocks.advanceUnlockProgress(ship, ObjectType::Ship);
    // The pointer is kept across the later calls, which works because they change this entry in
    // place.
    const PhysicalUnlockItem* item = unlocks.ships.find(ship);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isLocked());
    EXPECT_GE(item->unlockProgress, 0.0f);
    EXPECT_LT(item->unlockProgress, 0.1f);
    int calls = 1;
    // The limit turns a ship that does not unlock into a failed check instead of an endless loop.
    while (item->isLocked() && calls < 10000) {
        unlocks.advanceUnlockProgress(ship, ObjectType::Ship);
        ++calls;
    }
    EXPECT_TRUE(item->isUnlocked());
    // Each step is below 0.1, so ten of them stay below 1 and the eleventh call is the earliest
    // that can unlock.
    EXPECT_GT(calls, 10);
    // Unlocking resets the progress to 0, and another advance on the unlocked ship leaves it
    // there.
    EXPECT_FLOAT_EQ(item->unlockProgress, 0.0f);
    unlocks.advanceUnlockProgress(ship, ObjectType::Ship);
    EXPECT_FLOAT_EQ(item->unlockProgress, 0.0f);
}

TEST_F(UnlockManagerTest, MalformedProgressFileEndsTheStartNamingTheFile)
{
    writeProgress("<ships><ship><itemID attr1=\"1\"/></ships");
    try {
        UnlockManager unlocks;
        FAIL() << "a malformed progress file must not load";
    } catch (const XmlParseError& error) {
        EXPECT_NE(std::string(error.what()).find("unlock.lock1"), std::string::npos) << error.what();
    }
    // A constructor that throws runs no destructor for its object, so instance() must not be left
    // pointing at it.
    EXPECT_EQ(UnlockManager::instance(), nullptr);
}

TEST_F(UnlockManagerTest, UnwritableFolderKeepsTheStateInMemory)
{
    // A plain file takes the name of the folder, so no progress file can be created in it. The
    // constructor still succeeds with the defaults, and save reports the failure by returning
    // false.
    folder.write("Data/Unlock", "a file where the folder should be");
    UnlockManager unlocks;
    EXPECT_FALSE(unlocks.save());
    EXPECT_TRUE(unlocks.isPlayable(hashString("hornet"), ObjectType::Ship));
}
