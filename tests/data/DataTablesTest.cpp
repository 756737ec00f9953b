/*
 * Checks the lookup functions that turn integer codes into folder paths, ship classes, patrol
 * margins, colours and display texts. The tests call these free functions with literal codes and
 * compare the results, without creating files or sharing state, so they can run in any order.
 * Codes outside a table are tried beside valid ones, because the fallback value is part of each
 * function's contract.
 */
#include "data/DataTables.h"
#include "data/DefinitionLabels.h"

#include <gtest/gtest.h>

TEST(DataTables, Folders)
{
    EXPECT_EQ(scenarioFolderForSource(0), "Data/InstantAction/Scenarios");
    EXPECT_EQ(scenarioFolderForSource(1), "Mod/Data/InstantAction/Scenarios");
    EXPECT_EQ(scenarioFolderForSource(3), "Save/CustomBattle");
    // An unknown source code gives an empty string and not the folder of some default source, and
    // a negative code is treated the same way as one that is too large.
    EXPECT_EQ(scenarioFolderForSource(5), "");
    EXPECT_EQ(scenarioFolderForSource(-1), "");
    EXPECT_EQ(mainGameFolder(0), "Data/MainGame");
    EXPECT_EQ(mainGameFolder(1), "");
}

// A name from a map or a save becomes a path only as a plain name under its fixed folder, and a start
// kind without a main-game folder never resolves at the file-system root.
TEST(DataTables, MainGameFilePathAcceptsOnlyPlainNames)
{
    EXPECT_EQ(mainGameFilePath(0, "Research", "list01", ".xml"), "Data/MainGame/Research/list01.xml");
    // Start kind 2 keeps its files directly under Data, so its path lacks the MainGame level that
    // kind 0 has.
    EXPECT_EQ(mainGameFilePath(2, "Research", "list01", ".xml"), "Data/Research/list01.xml");
    for (const char* bad : {"", "..", "../Config/x", "a/b", "a\\b", "/etc/passwd"})
        EXPECT_EQ(mainGameFilePath(0, "Research", bad, ".xml"), "") << bad;
}

TEST(DataTables, NextLargerShipClass)
{
    struct Case
    {
        int classIn, weightIn, classOut, weightOut;
    };
    // Class codes are not in order of size: 5 steps to 4 and 10 steps to 8. Class 15 has nothing
    // larger and stays, but its weight still drops from 1 to 0, while classes 1 and 16 leave both
    // values untouched.
    const Case cases[] = {{11, 2, 12, 0}, {1, 2, 1, 2},  {15, 1, 15, 0}, {2, 2, 3, 0},
                          {5, 1, 4, 0},   {10, 2, 8, 0}, {13, 1, 14, 0}, {16, 2, 16, 2}};
    for (const Case& c : cases) {
        // The function changes both arguments in place, so it works on copies and the case keeps
        // its inputs for the failure message.
        int shipClass = c.classIn;
        int weight = c.weightIn;
        nextLargerShipClass(shipClass, weight);
        EXPECT_EQ(shipClass, c.classOut) << c.classIn;
        EXPECT_EQ(weight, c.weightOut) << c.classIn;
    }
}

TEST(DataTables, PatrolMargins)
{
    EXPECT_FLOAT_EQ(patrolMargin(12, ObjectType::Planet), 1100.0f); // destroyer around a planet
    EXPECT_FLOAT_EQ(patrolMargin(11, ObjectType::Gate), 310.0f);    // tug around a gate
    EXPECT_FLOAT_EQ(patrolMargin(2, ObjectType::Ship), 125.0f);     // fighter around a ship
    EXPECT_EQ(neutralOutlineColour(), Ogre::ColourValue(0, 0, 0, 0.8f));
}

TEST(DefinitionLabels, CodesOutsideTheirTablesGetTheFixedText)
{
    EXPECT_EQ(shipClassDisplayName(15), "Dreadnaught");
    EXPECT_EQ(shipClassDisplayName(16), "N/A");
    EXPECT_EQ(stationClassDisplayName(6), "Mines");
    EXPECT_EQ(stationClassDisplayName(9), "Platform");
    EXPECT_EQ(objectKindDisplayName(7), "Pod");
    EXPECT_EQ(objectKindDisplayName(11), "Unknown");
    EXPECT_EQ(objectKindDisplayName(14), "Unknown");
    EXPECT_EQ(resourceTypeDisplayName(-1), "N/A");
    EXPECT_EQ(crewRankTitle(9), "Commander: ");
    EXPECT_EQ(crewRankTitle(2), "Lieutenant: ");
    // The size group does not follow the class code evenly: code 5 is in group 1, code 10 in group
    // 3 and code 15 in group 8.
    EXPECT_EQ(shipClassSizeGroup(10), 3);
    EXPECT_EQ(shipClassSizeGroup(5), 1);
    EXPECT_EQ(shipClassSizeGroup(15), 8);
}
