/*
 * Runs the player's research over a real research manager and checks what the bases read from it.
 * Definitions are built as library records, added to the research, and completed either by points
 * and an update or directly by the world. Completed items are then read in two ways: taking them
 * hands each out once, while the plain getter keeps listing them. The recording host shows which
 * completions sounded a cue.
 */
#include "game/PlayerResearch.h"
#include "data/DataLibrary.h"
#include "data/Research_LibraryObject.h"
#include "data/UnlockManager.h"
#include "framework/Hash.h"
#include "support/RecordingSpaceHost.h"
#include "support/ScopedBaseFolder.h"
#include "support/TempFolder.h"
#include "support/XmlRecord.h"

#include <gtest/gtest.h>

namespace {

// The player's research as the game state and the bases use it, over a real manager.
class PlayerResearchTest : public ::testing::Test
{
protected:
    // The id also serves as the name, which is why the tests compare getCurrentResearchName() with
    // it. The library owns the record; the returned pointer stays good while the list grows,
    // because the list holds pointers to the records.
    const Research_LibraryObject* define(const std::string& id, int units, const std::string& researched,
                                         const std::string& type)
    {
        library.research.push_back(makeRecord<Research_LibraryObject>(
            "<researchID attr1=\"" + id + "\"/><researchName attr1=\"" + id + "\"/><researchType attr1=\"" + type +
            "\"/><researchUnitsNeeded attr1=\"" + std::to_string(units) + "\"/><researchedObjectID attr1=\"" +
            researched + "\"/><bUnlockForInstant attr1=\"0\"/>"));
        return library.research.back().get();
    }

    static std::vector<std::string> ids(const std::vector<const Research_LibraryObject*>& definitions)
    {
        std::vector<std::string> result;
        for (const Research_LibraryObject* definition : definitions)
            result.push_back(definition->objectID);
        return result;
    }

    TempFolder folder;
    ScopedBaseFolder base{folder.path()};
    DataLibrary library;
    UnlockManager unlocks;
    RecordingSpaceHost host{nullptr, nullptr};
    // Declared last: it is built from the host, library and unlocks above and is destroyed before
    // them.
    PlayerResearch research{host, hashString("player"), {library, unlocks, 0}};
};

} // namespace

TEST_F(PlayerResearchTest, BasesSeeTheRunningResearchAndTheQueue)
{
    const Research_LibraryObject* hull = define("hull", 10, "frigate", "ship_research");
    const Research_LibraryObject* dock = define("dock", 10, "dock", "station_research");
    // The second "hull" is dropped, so the manager holds two items.
    research.addResearch({hull, dock, hull});
    ResearchManager& manager = *research.getManager();
    ASSERT_EQ(manager.getItems().size(), 2u);
    EXPECT_EQ(research.getFactionHash(), hashString("player"));

    EXPECT_FALSE(research.isResearching());
    EXPECT_EQ(research.getCurrentResearchName(), "IDLE");
    EXPECT_EQ(research.getFirstQueuedResearchName(), "");
    // Starting order decides the roles: "hull" becomes the current research and "dock" waits
    // behind it.
    manager.startResearch(*manager.findResearch(hull->objectIDHash));
    manager.startResearch(*manager.findResearch(dock->objectIDHash));
    research.addResearchPoints(5.5f);
    EXPECT_EQ(research.getCurrentResearchName(), "hull");
    // 5.5 of 10 points reads as 50 percent, not 55: the half point does not show.
    EXPECT_EQ(research.getCurrentResearchPercent(), 50);
    EXPECT_EQ(research.getFirstQueuedResearchName(), "dock");

    // The total becomes 11.5 of 10, but the completion and its cue come with the update, not with
    // the points.
    research.addResearchPoints(6);
    EXPECT_TRUE(research.update(0.1f));
    EXPECT_EQ(host.cues, (std::vector<std::string>{"researchComplete00"}));
    EXPECT_EQ(ids(research.takeCompletedResearch()), (std::vector<std::string>{"hull"}));
    EXPECT_TRUE(research.takeCompletedResearch().empty());
    EXPECT_EQ(ids(research.getCompletedResearch()), (std::vector<std::string>{"hull"}));
}

TEST_F(PlayerResearchTest, TheWorldCompletesResearchOfWhatItAlreadyHas)
{
    define("frigateHull", 10, "frigate", "ship_research");
    define("frigateDock", 10, "frigate", "station_research");
    const Research_LibraryObject* extra = define("extra", 10, "gun", "ship_research");
    research.addResearch({library.research[0].get(), library.research[1].get()});

    // Both definitions yield "frigate", yet kind 1 completes just the station research; kind 7
    // below completes neither.
    research.notifyResearch(hashString("frigate"), 1);
    EXPECT_EQ(ids(research.takeCompletedResearch()), (std::vector<std::string>{"frigateDock"}));
    research.notifyResearch(hashString("frigate"), 7);
    EXPECT_TRUE(research.takeCompletedResearch().empty());

    // "extra" was never added to the research, yet it completes; the null entry is skipped.
    research.completeItems({extra, nullptr});
    EXPECT_EQ(ids(research.takeCompletedResearch()), (std::vector<std::string>{"extra"}));
    // Completions reported by the world make no sound, unlike the one reached through points and
    // update().
    EXPECT_TRUE(host.cues.empty());
}
