// The mission manager over mission files: which missions run and when, follow-ups, the strategic map's
// mission, missions dropped when what they track leaves the sector, event routing and the guide topic.
#include "data/MissionType.h"
#include "data/Mission_LibraryObject.h"
#include "missions/MissionFixture.h"
#include "objects/PhysicalObject.h"
#include "ships/Ship.h"
#include "support/EngineLogLines.h"
#include "world/WorldFactory.h"

namespace {

// Keeps the order of the list, so comparing the result checks the sequence of missions as well as
// which ones are there.
std::vector<int> numbers(const std::vector<ScriptedMission*>& missions)
{
    std::vector<int> out;
    for (const ScriptedMission* mission : missions)
        out.push_back(mission->getMissionNumber());
    return out;
}

} // namespace

using MissionManagerTest = MissionFixture;

TEST_F(MissionManagerTest, OnlyForcedMissionsRunOneActivatedPerFrameWithoutUpdates)
{
    load(missionXml(1, "") + missionXml(2, forced) + missionXml(3, forced));
    // Mission 1 lacks the forced flag, so it waits among the inactive ones, while 2 and 3 are
    // queued in file order.
    EXPECT_EQ(numbers(manager->getPendingMissions()), (std::vector<int>{2, 3}));
    EXPECT_EQ(numbers(manager->getInactiveMissions()), (std::vector<int>{1}));
    step(1);
    EXPECT_EQ(numbers(manager->getActiveMissions()), (std::vector<int>{2}));
    EXPECT_EQ(active().getPhase(), MissionPhase::PreCutscenes) << "no update on the activation frame";
    step(1);
    EXPECT_EQ(numbers(manager->getActiveMissions()), (std::vector<int>{2, 3}));
    // The second frame activated mission 3 and updated nothing, so mission 2 has not moved either.
    // With the queue empty, the third frame updates both and they reach PreDialog together.
    EXPECT_EQ(active(0).getPhase(), MissionPhase::PreCutscenes);
    step(1);
    EXPECT_EQ(active(0).getPhase(), MissionPhase::PreDialog);
    EXPECT_EQ(active(1).getPhase(), MissionPhase::PreDialog);
}

TEST_F(MissionManagerTest, MissingFilesAndNamesThatAreNoPlainNamesGiveNoMissions)
{
    for (const std::string name : {"missing.xml", "../test.xml", "sub/test.xml", ""}) {
        // Real files are put where "../test.xml" and "sub/test.xml" would lead, so an empty queue
        // for these names means the name was refused and not that the file was missing.
        folder.write("test.xml", missionXml(1, forced));
        folder.write("Missions/sub/test.xml", missionXml(1, forced));
        // Made directly, because load() would first write a file under the very name being tested.
        manager = std::make_unique<ScriptedMissionManager>(ScriptedMissionManager::Services{host, world, nullptr}, name,
                                                           "Missions", false);
        EXPECT_TRUE(manager->getPendingMissions().empty()) << name;
    }
}

TEST_F(MissionManagerTest, NewGameTriggersRunOnceAndOnlyForANewGame)
{
    const std::string file = "<newGameTrigger><triggerType attr1=\"preserve_ships\"/><bSetting attr1=\"1\"/>"
                             "</newGameTrigger><newGameTrigger><triggerType attr1=\"no_such\"/></newGameTrigger>";
    load(file, false);
    // The log is shared by both loads and not cleared, so the absence has to be checked before the
    // new game is loaded.
    EXPECT_FALSE(logged("preserveShips 1"));
    load(file, true);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "preserveShips 1"), 1);
    step(5);
    // The count is still 1 after five frames: the trigger ran on loading and stepping does not
    // repeat it. The unknown kind beside it in the file did not keep it from running.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "preserveShips 1"), 1);
}

TEST_F(MissionManagerTest, GuideTopicFollowsTheFileNumber)
{
    // The cases fit 13 plus the file number, from 0 giving 13 to 7 giving 20. Number 8, a negative
    // number and a file without a number give 12.
    const std::pair<std::string, int> cases[] = {{"<missionFileNumber attr1=\"0\"/>", 13},
                                                 {"<missionFileNumber attr1=\"7\"/>", 20},
                                                 {"<missionFileNumber attr1=\"8\"/>", 12},
                                                 {"", 12},
                                                 {"<missionFileNumber attr1=\"-1\"/>", 12}};
    for (const auto& [text, topic] : cases)
        EXPECT_EQ(load(text).getGuideTopic(), topic) << text;
}

TEST_F(MissionManagerTest, PendingCutsceneAndStartPendingMissionPlayTheActivatedMissionsScenes)
{
    load(missionXml(1, forced + "<preCutscene attr1=\"opening\"/>") + missionXml(2, forced));
    EXPECT_TRUE(manager->hasPendingCutscene());
    // A running mission is activated before: the mission just activated is the one that plays.
    manager->startPendingMission();
    EXPECT_TRUE(logged("cutscenes opening"));
    EXPECT_EQ(active().getPhase(), MissionPhase::PreDialog);
    EXPECT_FALSE(manager->hasPendingCutscene());
    // Cleared so that the empty log at the end speaks for mission 2 alone, which has no cutscene
    // and reaches PreDialog without any call to the host.
    calls.clear();
    manager->startPendingMission();
    EXPECT_EQ(numbers(manager->getActiveMissions()), (std::vector<int>{1, 2}));
    EXPECT_EQ(active(1).getPhase(), MissionPhase::PreDialog);
    EXPECT_TRUE(calls.empty());
}

// Mission 1 ends and names two follow-ups: mission 2, which is already running, and mission 9,
// which the file does not hold. The unknown number is passed over, and mission 2 starts again
// instead of being added a second time.
TEST_F(MissionManagerTest, AFollowUpAlreadyActiveRestartsAtTheEndOfTheList)
{
    load(missionXml(1, forced + "<nextMissionNumber attr1=\"2\"/><nextMissionNumber attr1=\"9\"/>") +
         missionXml(2, forced + objectiveXml("time", "<timer attr1=\"100\"/>")));
    // Two frames, because one mission is activated per frame. The 5 seconds that follow are enough
    // for mission 1, which has no objectives, to end, and far short of mission 2's 100 second
    // timer.
    step(2);
    step(20, 0.25f);
    EXPECT_EQ(numbers(manager->getActiveMissions()), (std::vector<int>{2}));
    EXPECT_EQ(active().getPhase(), MissionPhase::PreDialog) << "restarted from the first phase";
}

TEST_F(MissionManagerTest, StrategicMapMissionSucceedsWhenItsLastMissionFinished)
{
    Mission_LibraryObject definition;
    definition.missionName = "survey";
    definition.sourceFileName = "survey.xml";
    folder.write("Missions/survey.xml", missionXml(1, forced));
    // Starts from a mission file without missions, so whatever is queued afterwards comes from the
    // definition.
    load("");
    manager->loadMissionFile(&definition);
    manager->loadMissionFile(&definition);
    EXPECT_EQ(manager->getPendingMissions().size(), 1u) << "the same definition is read once";
    step(1);
    // After these 2 seconds the mission is still under way and success must not be reported yet;
    // the next 5 seconds bring it to its end.
    step(8, 0.25f);
    EXPECT_FALSE(logged("overworldMissionDone survey"));
    step(20, 0.25f);
    EXPECT_TRUE(logged("overworldMissionDone survey"));
    EXPECT_TRUE(manager->getFinishedMissions().empty()) << "the manager deletes its missions";

    // Nothing active because nothing started is no success.
    calls.clear();
    // This mission is not forced, so it is read but does not start. The active list is then empty
    // from the beginning, which must not be mistaken for a finished map mission.
    folder.write("Missions/idle.xml", missionXml(1, ""));
    Mission_LibraryObject idle;
    idle.missionName = "idle";
    idle.sourceFileName = "idle.xml";
    manager->loadMissionFile(&idle);
    step(5);
    EXPECT_FALSE(logged("overworldMissionDone idle"));
}

// The map hands over the file of a standard mission placed by a base, of an event mission and of a hidden mission;
// a generated mission has no file of its own, so its definition is never read as one.
TEST_F(MissionManagerTest, TheMapsStandardEventAndHiddenMissionsLoadTheirFiles)
{
    struct Case
    {
        MissionType type;
        std::size_t pending;
    };
    const Case cases[] = {
        {MissionType::Standard, 1},     {MissionType::Hidden, 1},  {MissionType::Event, 1},
        {MissionType::BountyPirate, 0}, {MissionType::Courier, 0}, {MissionType::Unknown, 0},
    };
    // The file exists for all rows and holds one forced mission, so a count of 0 comes from the
    // mission's type and not from a missing file.
    folder.write("Missions/told.xml", missionXml(1, forced));
    for (const Case& c : cases) {
        SCOPED_TRACE(missionTypeCode(c.type));
        Mission_LibraryObject definition;
        definition.sourceFileName = "told.xml";
        setMissionType(definition, c.type);
        // A fresh manager for each row, so missions queued by an earlier row are not counted.
        load("");
        manager->loadMissionFile(&definition);
        EXPECT_EQ(manager->getPendingMissions().size(), c.pending);
    }
}

TEST_F(MissionManagerTest, AMissionTrackingAnObjectThatLeftTheSectorIsDroppedButKept)
{
    ship("convoy", {5000, 0, 0});
    Ship* other = ship("other");
    load(missionXml(1, forced + objectiveXml("go_to_position", "<traveler attr1=\"convoy\"/>")) +
         missionXml(2, forced + objectiveXml("time", "<timer attr1=\"100\"/>")));
    step(2);
    step(4, 0.25f);
    manager->onObjectLeftSector(other);
    // No mission tracks this ship, so its leaving changes nothing.
    EXPECT_EQ(manager->getActiveMissions().size(), 2u);
    // Mission 1 goes from the active list at once, without a further step, and mission 2 keeps
    // running.
    manager->onObjectLeftSector(world.getQueries().findObjectByName("convoy"));
    EXPECT_EQ(numbers(manager->getActiveMissions()), (std::vector<int>{2}));
    EXPECT_TRUE(manager->getFinishedMissions().empty()) << "dropped without ending";
    // Steps on after the drop, so the manager also has to update properly with mission 1 out of
    // its list.
    step(4, 0.25f);
}

// The ship a repair or damage job is about must be kept: its loss loses the job, while a ship that only leaves
// the sector (the map folds it back) leaves the job open until a ship of its name is back and meets the bar.
TEST_F(MissionManagerTest, ARepairOrDamageJobFailsWhenItsShipIsLostAndWaitsWhileItIsAway)
{
    enum class Goes { Killed, Dying, LeavesTheSector, LeavesAndComesBack };
    struct Case
    {
        const char* kind;
        // Chosen so that the job is not already met at the start: a ship to be repaired begins at
        // 0.4 of its health and one to be damaged begins whole.
        float healthAtStart;
        Goes goes;
        bool paid;
        // The log line the job must end with; an empty text means it has to stay open.
        const char* ending;
    };
    const Case cases[] = {
        {"repair", 0.4f, Goes::Killed, false, "Missions: mission 1 failed"},
        {"damage", 1.0f, Goes::Killed, false, "Missions: mission 1 failed"},
        {"repair", 0.4f, Goes::Dying, false, "Missions: mission 1 failed"},
        {"damage", 1.0f, Goes::Dying, false, "Missions: mission 1 failed"},
        {"repair", 0.4f, Goes::LeavesTheSector, false, ""},
        {"damage", 1.0f, Goes::LeavesTheSector, false, ""},
        {"repair", 0.4f, Goes::LeavesAndComesBack, true, "Missions: mission 1 done"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(static_cast<int>(c.goes)));
        EngineLogLines log;
        Ship* kept = ship("kept");
        kept->setHealthFraction(c.healthAtStart);
        load(missionXml(1, forced + objectiveXml(c.kind, "<objectName attr1=\"kept\"/>") +
                               "<reward><rewardType attr1=\"credit\"/><credits attr1=\"500\"/></reward>"));
        // Two frames and a further half second activate the mission and bring its objective into
        // play before anything happens to the ship.
        step(2);
        step(2, 0.25f);
        // The world and its record of applied rewards last through all rows, so payment is
        // measured as growth from this count.
        const std::size_t paidBefore = world.getMissionRewards().applied().size();
        switch (c.goes) {
        case Goes::Killed:
            // As the game state hears of a destroyed object: destroyed first, then removed.
            kept->kill();
            manager->onDestroyed(kept, false);
            manager->onObjectRemoved(kept);
            world.removeShip(kept);
            break;
        case Goes::Dying:
            // Unlike the other cases, this one tells the manager nothing directly and leaves the
            // ship in the world. The loss is noticed although no removal is reported here.
            kept->setHealthFraction(0.0f);
            kept->checkHealth();
            break;
        case Goes::LeavesTheSector:
        case Goes::LeavesAndComesBack:
            // The manager is told first, while the pointer is still good, and the ship is removed
            // afterwards. No destruction is reported, which is what sets this apart from the first
            // case.
            manager->onObjectLeftSector(kept);
            world.removeShip(kept);
            break;
        }
        step(8, 0.25f);
        EXPECT_EQ(world.getMissionRewards().applied().size(), paidBefore) << "nothing paid while it is away";
        if (c.goes == Goes::LeavesAndComesBack) {
            EXPECT_EQ(manager->getActiveMissions().size(), 1u);
            // A new object with the old name: the job finds its ship by name and not by the
            // earlier pointer. The new ship's health already meets the repair job, so the reward
            // is paid within the next 2 seconds.
            ship("kept");
            step(8, 0.25f);
        }
        EXPECT_EQ(world.getMissionRewards().applied().size(), paidBefore + (c.paid ? 1u : 0u));
        const bool ended = std::find(log.lines.begin(), log.lines.end(), c.ending) != log.lines.end();
        if (*c.ending)
            EXPECT_TRUE(ended) << c.ending;
        else
            EXPECT_EQ(manager->getActiveMissions().size(), 1u) << "the job stays open";
        // Some cases leave a ship called "kept" in the sector. It is removed so that the next
        // row's lookup by name cannot find it.
        if (Ship* left = world.getQueries().findShipByName("kept"))
            world.removeShip(left);
    }
}

TEST_F(MissionManagerTest, EventsReachTheActiveMissionsAndSuspensionHoldsMostBack)
{
    Ship* target = ship("target");
    load(missionXml(1, forced + objectiveXml("destroy_target", "<targetName attr1=\"target\"/>") +
                           objectiveXml("new_named_object", "<objectName attr1=\"reinforcement\"/>")));
    // These steps activate the mission and carry it to the point where its objectives are active.
    // They are indexed below in the order they have in the file.
    step(2);
    step(2, 0.25f);
    manager->suspend();
    EXPECT_TRUE(logged("missionScreen"));
    manager->onObjectAdded(ship("reinforcement"));
    EXPECT_FALSE(active().getActiveObjectives()[1]->isCompleted()) << "ignored while suspended";
    manager->onDestroyed(target, false);
    EXPECT_TRUE(active().getActiveObjectives()[0]->isCompleted()) << "destruction reaches it while suspended";
    manager->resume();
    // The event ignored during the suspension was not stored for later, so it is sent again for
    // the same ship, and now it counts.
    manager->onObjectAdded(world.getQueries().findObjectByName("reinforcement"));
    EXPECT_TRUE(active().getActiveObjectives()[1]->isCompleted());
}

TEST_F(MissionManagerTest, WorldEventsAreRoutedByKindAndDroppedWhileTheGameIsLost)
{
    // A ship stands in for the gate, which is enough here because the objective is matched against
    // the object's name.
    Ship* gate = ship("north");
    load(missionXml(1, forced +
                           objectiveXml("gate_activated", "<gateName attr1=\"north\"/>"
                                                          "<gateStatus attr1=\"spawning\"/>") +
                           objectiveXml("build", "<objectTypeToBuild attr1=\"ship\"/><objectToBuild attr1=\"hull\"/>"
                                                 "<faction attr1=\"player\"/>")));
    step(2);
    step(2, 0.25f);
    // The right gate with the wrong kind of event: the objective stays open until the activation
    // event arrives.
    manager->onGameEvent({ObjectiveType::GateDeactivated, gate, nullptr, 0, 0, 1});
    EXPECT_FALSE(active().getActiveObjectives()[0]->isCompleted());
    manager->onGameEvent({ObjectiveType::GateActivated, gate, nullptr, 0, 0, 1});
    EXPECT_TRUE(active().getActiveObjectives()[0]->isCompleted());
    // A build event carries no object. The faction and the built definition arrive as hashes, and
    // both match the objective's settings.
    manager->onGameEvent({ObjectiveType::Build, nullptr, nullptr, hashString("player"), hashString("hull"), 5});
    EXPECT_TRUE(active().getActiveObjectives()[1]->isCompleted());
    host.lost = true;
    // Both objectives are complete, so the mission would be free to move on. That its phase stays
    // the same through 2.5 seconds shows that the lost game is what holds it.
    const MissionPhase before = active().getPhase();
    step(10, 0.25f);
    EXPECT_EQ(active().getPhase(), before) << "no mission runs once the game is lost";
}
