/*
 * Checks how research items gather points and how a manager takes them from waiting to current to
 * completed. The tests build definitions from short XML strings, and the fixture stores them in a
 * library list and registers them with a manager. From there points go to the current item, update
 * finishes it or takes the next one from the queue, and takeCompleted hands out what has finished.
 * The fixture's temporary folder serves as the base folder, so unlock progress and research lists
 * are written and read there.
 */
#include "data/ResearchManager.h"
#include "data/DataLibrary.h"
#include "data/ResearchCue.h"
#include "data/Research_LibraryObject.h"
#include "data/UnlockManager.h"
#include "framework/Hash.h"
#include "support/ScopedBaseFolder.h"
#include "support/TempFolder.h"
#include "support/XmlRecord.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The strings are raw pointers and must outlive the row. An empty researched or required string
// makes makeDefinition leave that key out of the XML altogether.
struct ResearchRow
{
    const char* id;
    int units;
    const char* researched = "";
    const char* required = "";
    const char* type = "ship_research";
    bool keepForInstant = false;
};

// Joins the keys into one snippet without a root element. The values are inserted without
// escaping, so an identifier must not contain a quote, an ampersand or an opening angle bracket.
// The display name is the identifier followed by " name", so {"a", 100} gives "a name", the text
// the tests compare.
std::unique_ptr<Research_LibraryObject> makeDefinition(const ResearchRow& row)
{
    std::string xml = std::string("<researchID attr1=\"") + row.id + "\"/>";
    xml += std::string("<researchType attr1=\"") + row.type + "\"/>";
    xml += std::string("<researchName attr1=\"") + row.id + " name\"/>";
    xml += "<researchUnitsNeeded attr1=\"" + std::to_string(row.units) + "\"/>";
    if (*row.researched)
        xml += std::string("<researchedObjectID attr1=\"") + row.researched + "\"/>";
    if (*row.required)
        xml += std::string("<requiredObjectID attr1=\"") + row.required + "\"/>";
    xml += std::string("<bUnlockForInstant attr1=\"") + (row.keepForInstant ? "1" : "0") + "\"/>";
    return makeRecord<Research_LibraryObject>(xml);
}

class RecordingCue : public ResearchCue
{
public:
    void playResearchComplete() override { ++plays; }
    int plays = 0;
};

class ResearchManagerTest : public ::testing::Test
{
protected:
    // Stores the definition in the library first and gives the manager a pointer to that stored
    // record, so the record outlives the call. The returned reference is to the manager's own
    // item, which lets tests compare addresses with current and queued.
    Research& add(const ResearchRow& row)
    {
        library.research.push_back(makeDefinition(row));
        Research* item = manager.addResearch(library.research.back().get());
        EXPECT_NE(item, nullptr);
        return *item;
    }

    // The names of the items, in order.
    static std::vector<std::string> names(const std::vector<Research*>& items)
    {
        std::vector<std::string> result;
        for (const Research* item : items)
            result.push_back(item->name());
        return result;
    }

    ResearchManager::Services services(int startKind) { return {library, unlocks, cue, startKind}; }

    // The declaration order matters: members are built from top to bottom, so the base folder is
    // set before the library and the unlock manager are built, and the manager comes last because
    // its services refer to the three objects above it.
    TempFolder folder;
    ScopedBaseFolder base{folder.path()};
    DataLibrary library;
    UnlockManager unlocks;
    RecordingCue cue;
    ResearchManager manager{hashString("player"), services(0)};
};

} // namespace

// The total is cut to a whole number after each addition, so fractions are lost instead of adding
// up. Ten additions of 0.9 leave 0; 1.5 then gives 1, and 1 plus 1.5 is 2.5, kept as 2.
TEST(ResearchItem, PointsAreTruncatedAfterEveryAddition)
{
    auto definition = makeDefinition({"r", 100});
    Research item(*definition);
    for (int i = 0; i < 10; ++i)
        item.addPoints(0.9f);
    EXPECT_EQ(item.getPoints(), 0);
    item.addPoints(1.5f);
    EXPECT_EQ(item.getPoints(), 1);
    item.addPoints(1.5f);
    EXPECT_EQ(item.getPoints(), 2);
}

TEST(ResearchItem, CompletionAndPercent)
{
    struct Case
    {
        int units;
        float points;
        bool complete;
        int percent;
    };
    // Completion needs more points than units: 100 of 100 is open and 101 is complete. The
    // percentage is not capped, 2 of 3 gives 66, and 99999 of 100000 reads 100 while still open,
    // so it cannot stand in for checkComplete. Zero or negative units count as complete and give 0
    // per cent.
    const Case cases[] = {
        {100, 100, false, 100}, {100, 101, true, 101}, {3, 2, false, 66}, {100000, 99999, false, 100},
        {0, 0, true, 0},        {-5, 0, true, 0},      {-5, 50, true, 0},
    };
    for (const Case& c : cases) {
        auto definition = makeDefinition({"r", c.units});
        Research item(*definition);
        item.addPoints(c.points);
        EXPECT_EQ(item.checkComplete(), c.complete) << c.units << " " << c.points;
        EXPECT_EQ(item.percentComplete(), c.percent) << c.units << " " << c.points;
    }
}

// With 20 units the instant completion brings the points to 30, past the strict limit, yet
// isComplete stays false while checkComplete answers true. An item that needs 0 units has the flag
// from construction and ends at 0 + 10 points.
TEST(ResearchItem, PointsAloneDoNotSetTheFlagAndInstantCompletionAddsTenMore)
{
    auto definition = makeDefinition({"r", 20});
    Research item(*definition);
    item.completeInstantly();
    EXPECT_EQ(item.getPoints(), 30);
    EXPECT_FALSE(item.isComplete());
    EXPECT_TRUE(item.checkComplete());

    auto free = makeDefinition({"free", 0});
    Research freeItem(*free);
    EXPECT_TRUE(freeItem.isComplete());
    freeItem.completeInstantly();
    EXPECT_EQ(freeItem.getPoints(), 10);
}

TEST_F(ResearchManagerTest, StartingMakesCurrentOrQueuesOnce)
{
    Research& a = add({"a", 100});
    Research& b = add({"b", 100});
    Research& c = add({"c", 100});
    Research& done = add({"done", 0});

    manager.startResearch(done);
    EXPECT_FALSE(manager.isResearching());
    manager.startResearch(a);
    EXPECT_EQ(manager.current(), &a);
    // Only b and c join the queue: a is already current, the second b is already queued, and done
    // needs no units and so is complete.
    for (Research* item : {&b, &a, &b, &c, &done})
        manager.startResearch(*item);
    EXPECT_EQ(manager.queued(), (std::list<Research*>{&b, &c}));

    // Idle again, an item that is still queued may become current as well.
    manager.dropLastQueued();
    manager.dropLastQueued();
    // The first two calls took c and then b from the end of the queue; with the queue empty, this
    // one stops the current a.
    manager.dropLastQueued();
    EXPECT_FALSE(manager.isResearching());
    manager.startResearch(b);
    EXPECT_EQ(manager.current(), &b);
    EXPECT_TRUE(manager.queued().empty());
}

TEST_F(ResearchManagerTest, UpdateTakesTheQueueFirstAndFinishesWithTheCueNextTime)
{
    Research& a = add({"a", 10});
    Research& b = add({"b", 10});
    manager.startResearch(a);
    manager.startResearch(b);
    b.addPoints(50);

    // Eleven points, because 10 of 10 would not yet complete a.
    manager.addPoints(11);
    EXPECT_TRUE(manager.update(0.1f));
    EXPECT_EQ(cue.plays, 1);
    EXPECT_FALSE(manager.isResearching());

    // The queued item is already complete, but the call that takes it does not finish it.
    EXPECT_FALSE(manager.update(0.1f));
    EXPECT_EQ(manager.current(), &b);
    EXPECT_TRUE(manager.update(0.1f));
    EXPECT_EQ(cue.plays, 2);
    EXPECT_EQ(names(manager.takeCompleted()), (std::vector<std::string>{"a name", "b name"}));
    EXPECT_TRUE(manager.takeCompleted().empty());
    EXPECT_FALSE(manager.update(0.1f));
}

TEST_F(ResearchManagerTest, PointsGoOnlyToTheCurrentResearch)
{
    Research& a = add({"a", 100});
    manager.addPoints(40);
    EXPECT_EQ(a.getPoints(), 0);
    manager.startResearch(a);
    manager.addPoints(40.7f);
    EXPECT_EQ(a.getPoints(), 40);
    EXPECT_EQ(manager.currentName(), "a name");
    EXPECT_EQ(manager.currentPercent(), 40);
}

TEST_F(ResearchManagerTest, StoppingKeepsThePoints)
{
    Research& running = add({"running", 100});
    manager.startResearch(running);
    manager.addPoints(30);
    for (const char* id : {"q1", "q2", "q3"})
        manager.startResearch(add({id, 100}));

    manager.dropLastQueued();
    EXPECT_EQ(manager.queued().size(), 2u);
    EXPECT_TRUE(manager.isResearching());

    // clearQueue also stops the current research, unlike a dropLastQueued call while items are
    // queued. The item itself stays in the manager with its 30 points.
    manager.clearQueue();
    EXPECT_TRUE(manager.queued().empty());
    EXPECT_FALSE(manager.isResearching());
    EXPECT_EQ(manager.currentName(), "IDLE");
    EXPECT_EQ(manager.currentPercent(), 0);
    EXPECT_EQ(running.getPoints(), 30);
    EXPECT_EQ(manager.getItems().size(), 4u);
}

TEST_F(ResearchManagerTest, AvailabilityFollowsTheRequiredObject)
{
    Research& base = add({"frigateResearch", 10, "frigate"});
    add({"cruiserResearch", 10, "cruiser", "frigate"});
    add({"dockResearch", 10, "dock", "", "station_research"});

    EXPECT_EQ(names(manager.availableResearch()),
              (std::vector<std::string>{"frigateResearch name", "dockResearch name"}));
    EXPECT_FALSE(manager.isObjectResearched(hashString("frigate")));
    EXPECT_TRUE(manager.isObjectResearched(0));

    manager.completeInstantly(base);
    EXPECT_TRUE(manager.isObjectResearched(hashString("frigate")));
    // The completed item is still listed, so the count is 3: frigate, dock and the cruiser that
    // has just become available.
    EXPECT_EQ(manager.availableResearch().size(), 3u);
}

TEST_F(ResearchManagerTest, NamesForTheScreen)
{
    add({"frigateResearch", 10, "frigate"});
    add({"cruiserResearch", 10, "cruiser", "frigate"});
    add({"oddResearch", 10, "odd", "frigateResearch"});

    // What an item requires: the research of that object, else the research of that identifier.
    EXPECT_EQ(manager.nameForResearchedObject(hashString("frigate")), "frigateResearch name");
    EXPECT_EQ(manager.nameForResearchedObject(hashString("frigateResearch")), "frigateResearch name");
    EXPECT_EQ(manager.nameForResearchedObject(hashString("nothing")), "N/A");
    // What an item leads to: the first research that requires its object.
    EXPECT_EQ(manager.nameForRequiredObject(hashString("frigate")), "cruiserResearch name");
    EXPECT_EQ(manager.nameForRequiredObject(hashString("cruiser")), "N/A");
    EXPECT_EQ(manager.nameForResearchId(hashString("cruiserResearch")), "cruiserResearch name");
    EXPECT_EQ(manager.nameForResearchId(hashString("absent")), "N/A");
}

TEST_F(ResearchManagerTest, InstantCompletionStopsTheCurrentWithoutQueueingIt)
{
    Research& running = add({"running", 100});
    Research& target = add({"target", 50});
    manager.startResearch(running);
    manager.addPoints(20);

    manager.completeInstantly(target);
    EXPECT_FALSE(manager.isResearching());
    EXPECT_TRUE(manager.queued().empty());
    EXPECT_EQ(running.getPoints(), 20);
    EXPECT_EQ(target.getPoints(), 60);
    EXPECT_EQ(cue.plays, 0);
    EXPECT_EQ(names(manager.takeCompleted()), (std::vector<std::string>{"target name"}));
}

// Both items lead to the same object, so the type alone decides: the ship research stays open.
TEST_F(ResearchManagerTest, CompletingByObject)
{
    add({"shipA", 100, "hull"});
    add({"stationA", 100, "hull", "", "station_research"});

    manager.completeMatching(hashString("hull"), ResearchType::Station);
    EXPECT_EQ(names(manager.takeCompleted()), (std::vector<std::string>{"stationA name"}));
}

TEST_F(ResearchManagerTest, AddingTwiceGivesTheSameItemAndRecordsItOnce)
{
    const std::string unlockFile = folder.path("Data/Unlock/unlock.lock1");
    Research& kept = add({"kept", 100, "", "", "ship_research", true});
    EXPECT_NE(folder.read("Data/Unlock/unlock.lock1").find(std::to_string(hashString("kept"))), std::string::npos);

    // Deleting the file makes a second write visible: if adding the known definition recorded it
    // again, the file would be back.
    std::filesystem::remove(unlockFile);
    EXPECT_EQ(manager.addResearch(library.research.back().get()), &kept);
    EXPECT_FALSE(std::filesystem::exists(unlockFile));
    EXPECT_EQ(manager.addResearch(nullptr), nullptr);
    EXPECT_EQ(manager.getItems().size(), 1u);
}

// Research kept for instant action outlives the game: the next game's manager finds it in the unlock
// progress, completes what is complete and hands it out again each time.
TEST_F(ResearchManagerTest, KeptResearchComesBackInTheNextGame)
{
    add({"kept", 0, "hull", "", "ship_research", true});
    add({"keptOpen", 100, "gun", "", "ship_research", true});
    add({"notKept", 0, "dock"});

    UnlockManager reloaded;
    ResearchManager next(hashString("player"), {library, reloaded, cue, 0});
    next.addUnlockedResearch();
    // keptOpen is added as well but, with 0 of 100 points, is not reported as completed; notKept
    // is complete yet was not recorded for later games.
    EXPECT_EQ(next.getItems().size(), 2u);
    EXPECT_FALSE(next.isResearching());
    EXPECT_EQ(names(next.takeCompleted()), (std::vector<std::string>{"kept name"}));

    next.addUnlockedResearch();
    EXPECT_EQ(names(next.takeCompleted()), (std::vector<std::string>{"kept name"}));
    EXPECT_EQ(cue.plays, 0);
}

TEST_F(ResearchManagerTest, ResearchListsAreReadFromTheFolderOfTheStartKind)
{
    library.research.push_back(makeDefinition({"alpha", 10}));
    library.research.push_back(makeDefinition({"beta", 10}));
    // The order differs from the library's, one key is not a researchID and one identifier has no
    // definition. The result follows the file: beta, then alpha, with the other two entries
    // skipped.
    const std::string list = "<researchID attr1=\"beta\"/>\n<other attr1=\"alpha\"/>\n<researchID attr1=\"missing\"/>\n"
                             "<researchID attr1=\"alpha\"/>\n";
    folder.write("Data/MainGame/Research/campaign.xml", list);
    folder.write("Data/Research/battle.xml", "<researchID attr1=\"alpha\"/>");
    folder.write("Data/MainGame/Research/broken.xml", "<researchID attr1=\"alpha\"");

    manager.loadResearchList("campaign");
    EXPECT_EQ(names({manager.getItems()[0].get(), manager.getItems()[1].get()}),
              (std::vector<std::string>{"beta name", "alpha name"}));

    ResearchManager other(1, services(3));
    other.loadResearchList("campaign");
    EXPECT_TRUE(other.isEmpty());
    other.loadResearchList("battle");
    EXPECT_EQ(other.getItems().size(), 1u);

    ResearchManager refused(1, services(0));
    // Joined to the folder, the first name would lead back to the existing campaign.xml, so an
    // empty result shows that the name itself is refused. The empty name, an absent file and one
    // that does not parse add nothing either.
    for (const char* name : {"../Research/campaign", "Research/campaign", "", "absent", "broken"})
        refused.loadResearchList(name);
    EXPECT_TRUE(refused.isEmpty());
}
