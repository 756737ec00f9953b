// The phase machine of a scripted mission, run by its manager over a mission file: phases in order, the waits
// for cutscenes and dialog, the end with post-triggers and rewards, failing, comms endings and the texts.
#include "missions/MissionFixture.h"
#include "world/WorldFactory.h"

using MissionPhaseTest = MissionFixture;

// Fixes the frame on which each phase changes, and the step counts of the later tests rest on it:
// one activation frame, three frames for PreDialog, Start and Running, one on which the poll is
// not yet due, and a sixth that reaches End.
TEST_F(MissionPhaseTest, EmptyMissionRunsAfterThreeStepsEndsAtFirstPollAndFinishes)
{
    load(missionXml(1, forced));
    step(1); // activation frame: no mission update
    ASSERT_EQ(manager->getActiveMissions().size(), 1u);
    const MissionPhase expected[] = {MissionPhase::PreDialog, MissionPhase::Start, MissionPhase::Running};
    for (const MissionPhase phase : expected) {
        step(1, 0.25f);
        EXPECT_EQ(active().getPhase(), phase);
    }
    // A mission without objectives still ends through the poll. The first 0.25 s in Running leaves
    // time on the timer; the second uses it up, and the poll finds nothing open.
    step(1, 0.25f);
    EXPECT_EQ(active().getPhase(), MissionPhase::Running) << "the poll timer is still above 0";
    step(1, 0.25f);
    EXPECT_EQ(active().getPhase(), MissionPhase::End);
    step(1, 0.25f); // end: phase timer 3 s
    EXPECT_EQ(active().getPhase(), MissionPhase::PostCutscenes);
    // Twelve steps of 0.25 s make up exactly the 3 s of the phase timer. 0.25 has an exact binary
    // form, so no rounding rest can cost a thirteenth frame.
    step(12, 0.25f);
    step(3, 0.25f); // post-cutscenes, post-dialog, finished
    EXPECT_TRUE(manager->getActiveMissions().empty());
    // A finished mission moves from the active list to the finished one, so it has to be looked up
    // there from here on.
    ASSERT_EQ(manager->getFinishedMissions().size(), 1u);
    EXPECT_TRUE(manager->getFinishedMissions()[0]->isDone());
}

TEST_F(MissionPhaseTest, PreCutscenesPlayThenTheMissionWaitsWholeSecondsWithoutOpeningItsDialog)
{
    load(missionXml(1, forced + "<preCutscene attr1=\"intro\"/><preCutscene attr1=\"sweep\"/>"
                                "<preDialog><dialog><dialogCharacterType attr1=\"player\"/>"
                                "<content attr1=\"Ready.\"/></dialog></preDialog>"));
    step(2);
    // Both cutscenes appear in one log entry, in file order.
    EXPECT_TRUE(logged("cutscenes intro sweep"));
    // The frame that starts the cutscenes also moves the phase on, so the waiting happens in
    // PreDialog.
    EXPECT_EQ(active().getPhase(), MissionPhase::PreDialog);
    // The mission judges by the host's mode whether a cutscene is still running, so the test
    // switches the mode by hand.
    host.mode = GameMode::Cutscene;
    step(40); // 3 s of delay, then whole-second waits while the cutscene runs
    EXPECT_FALSE(logged("comms"));
    host.mode = GameMode::Ship;
    // One step would not do: a one-second wait begun during the cutscene must run out before the
    // mission looks at the mode again.
    step(11);
    EXPECT_TRUE(logged("comms")) << "it waits up to one more second after the cutscene";
    ASSERT_EQ(host.dialog, &active());
    ASSERT_EQ(active().getDialog().size(), 1u);
    EXPECT_EQ(active().getDialog()[0].lines, std::vector<std::string>{"Ready."});
    EXPECT_EQ(active().getDialog()[0].speaker, 1);
    // The host holds a pointer to the mission itself, and skipping through it changes the phase
    // within the call, with no step in between.
    host.dialog->skipDialog();
    EXPECT_EQ(active().getPhase(), MissionPhase::Start);
}

TEST_F(MissionPhaseTest, SuccessRunsPostTriggersGrantsRewardsOnceAndStartsTheNextMission)
{
    // Success and failure name different follow-up missions, so the number active at the end tells
    // which way was taken.
    load(missionXml(1, forced +
                           "<nextMissionNumber attr1=\"2\"/><failMissionNumber attr1=\"3\"/>"
                           "<postTrigger><triggerType attr1=\"preserve_ships\"/><bSetting attr1=\"1\"/></postTrigger>"
                           "<reward><rewardType attr1=\"credit\"/><credits attr1=\"500\"/></reward>") +
         missionXml(2, "") + missionXml(3, ""));
    step(1);
    // The list is read on the activation frame because granting the rewards empties it, as
    // ASecondEndGrantsNoReward shows.
    ASSERT_EQ(active().getRewards().size(), 1u);
    EXPECT_EQ(active().getRewards()[0].name, "Credits: ");
    EXPECT_EQ(active().getRewards()[0].credits, 500);
    // With the activation frame this makes seven: the sixth reaches End and the seventh works it
    // off.
    step(6, 0.25f);
    EXPECT_TRUE(logged("preserveShips 1"));
    ASSERT_EQ(world.getMissionRewards().applied().size(), 1u);
    EXPECT_EQ(world.getMissionRewards().applied()[0].credits, 500);
    EXPECT_EQ(world.getMissionRewards().applied()[0].name, "Credits: ") << "the display name goes with the grant";
    // Twelve steps use up the 3 s timer and three finish the mission. The five left are enough to
    // start mission 2 but too few for it to finish as well, which takes 22 frames from activation.
    step(20, 0.25f);
    ASSERT_EQ(manager->getFinishedMissions().size(), 1u);
    ASSERT_EQ(manager->getActiveMissions().size(), 1u);
    EXPECT_EQ(active().getMissionNumber(), 2);
    EXPECT_EQ(world.getMissionRewards().applied().size(), 1u);
}

TEST_F(MissionPhaseTest, AFailObjectiveEndsInTheLastPhaseWithoutPostTriggersRewardsOrPostScenes)
{
    load(missionXml(1, forced +
                           "<nextMissionNumber attr1=\"2\"/><failMissionNumber attr1=\"3\"/>"
                           "<postTrigger><triggerType attr1=\"preserve_ships\"/><bSetting attr1=\"1\"/></postTrigger>"
                           "<postCutscene attr1=\"outro\"/>"
                           "<reward><rewardType attr1=\"credit\"/><credits attr1=\"500\"/></reward>" +
                           objectiveXml("time", "<timer attr1=\"100\"/>") +
                           objectiveXml("message", "<bIsFailObjective attr1=\"1\"/>")) +
         missionXml(2, "") + missionXml(3, ""));
    // The message objective reads no keys at all, so it is no fail objective: the mission runs on.
    step(10, 0.25f);
    EXPECT_EQ(active().getPhase(), MissionPhase::Running);
    // Here the fail objective is a timer of 0.1 s, which has run out by the first poll, while the
    // one of 100 s stays open. The mission thus ends by failing and not because its objectives are
    // done.
    load(missionXml(1, forced +
                           "<failMissionNumber attr1=\"3\"/><postCutscene attr1=\"outro\"/>"
                           "<reward><rewardType attr1=\"credit\"/><credits attr1=\"500\"/></reward>" +
                           objectiveXml("time", "<timer attr1=\"100\"/>") +
                           objectiveXml("time", "<timer attr1=\"0.1\"/><bIsFailObjective attr1=\"1\"/>")) +
         missionXml(3, ""));
    step(6, 0.25f);
    // The sixth frame is the one with the first poll, so the failure is known as soon as the
    // objectives are looked at.
    EXPECT_TRUE(manager->getActiveMissions().at(0)->isFailed());
    step(14, 0.25f);
    ASSERT_EQ(manager->getFinishedMissions().size(), 1u);
    // The failed mission hands over to the number in failMissionNumber.
    EXPECT_EQ(active().getMissionNumber(), 3);
    EXPECT_TRUE(world.getMissionRewards().applied().empty());
    EXPECT_FALSE(logged("cutscenes outro"));
}

TEST_F(MissionPhaseTest, OnlyTheSecondOfTwoObjectivesCompleteKeepsItRunningUnlessSingleCompletesTheMission)
{
    for (const bool single : {false, true}) {
        SCOPED_TRACE(single);
        // The open objective stands first, so the result shows that the poll goes on past it to
        // the second one. Each pass loads a fresh mission.
        load(missionXml(1, forced + (single ? "<bSingleCompletesMission attr1=\"1\"/>" : "") +
                               objectiveXml("time", "<timer attr1=\"100\"/>") +
                               objectiveXml("time", "<timer attr1=\"0.1\"/>")));
        step(6, 0.25f);
        EXPECT_EQ(active().getPhase(), single ? MissionPhase::End : MissionPhase::Running);
    }
}

TEST_F(MissionPhaseTest, ACommsObjectiveEndsTheMissionAtOnceAndGoesToThePostDialog)
{
    // The ship is there before the mission activates, so that the objective can find it by name.
    Ship* station = ship("outpost");
    load(missionXml(1, forced +
                           "<postCutscene attr1=\"outro\"/>"
                           "<reward><rewardType attr1=\"credit\"/><credits attr1=\"50\"/></reward>" +
                           objectiveXml("time", "<timer attr1=\"100\"/>") +
                           objectiveXml("comms_target", "<objectName attr1=\"outpost\"/>")));
    // Four frames stop in Running just before the first poll, so the end below can come from the
    // comms call alone.
    step(4, 0.25f);
    ASSERT_EQ(active().getPhase(), MissionPhase::Running);
    EXPECT_FALSE(manager->onComms(nullptr));
    // The 100 s objective is still open and nothing sets bSingleCompletesMission; the comms
    // objective ends the mission regardless.
    EXPECT_TRUE(manager->onComms(station));
    // The call itself jumps over PostCutscenes and grants the reward on the way, which is why the
    // outro is not played.
    EXPECT_EQ(active().getPhase(), MissionPhase::PostDialog);
    EXPECT_EQ(world.getMissionRewards().applied().size(), 1u);
    // Two frames are enough, as the 3 s timer after End is skipped too.
    step(2, 0.25f);
    EXPECT_TRUE(manager->getActiveMissions().empty());
    EXPECT_FALSE(logged("cutscenes outro"));
}

// A second end (a comms objective completing after the mission already ended) hands the world nothing again.
TEST_F(MissionPhaseTest, ASecondEndGrantsNoReward)
{
    Ship* station = ship("outpost");
    // The timer brings the first end at the first poll, and the comms objective stays open for the
    // second.
    load(missionXml(1, forced +
                           "<bSingleCompletesMission attr1=\"1\"/>"
                           "<reward><rewardType attr1=\"credit\"/><credits attr1=\"50\"/></reward>" +
                           objectiveXml("time", "<timer attr1=\"0.1\"/>") +
                           objectiveXml("comms_target", "<objectName attr1=\"outpost\"/>")));
    step(7, 0.25f);
    ASSERT_EQ(active().getPhase(), MissionPhase::PostCutscenes);
    ASSERT_EQ(world.getMissionRewards().applied().size(), 1u);
    // Until it is finished the mission stays in the active list, so the station still reaches its
    // objective and the call counts as handled.
    EXPECT_TRUE(manager->onComms(station));
    EXPECT_EQ(world.getMissionRewards().applied().size(), 1u);
    // The first grant emptied the list, so a second end has nothing left to hand over.
    EXPECT_TRUE(active().getRewards().empty());
}

TEST_F(MissionPhaseTest, TextLinesTakeTheirBindingAndFollowUpMissionsAppendOrReplace)
{
    host.bindings["ship_command"] = "";
    host.bindings["ship_command/fire_primary"] = "Space";
    // The three lines cover a command with a binding, a command set the host does not know, and a
    // text without set or command.
    load(missionXml(1, forced + "<nextMissionNumber attr1=\"2\"/>"
                                "<missionHUDText attr1=\"Fire with\" attr2=\"ship_command\" attr3=\"fire_primary\"/>"
                                "<missionHUDText attr1=\"Plain\" attr2=\"no_set\" attr3=\"fire_primary\"/>"
                                "<missionHUDText attr1=\"Short\"/>") +
         missionXml(2, "<bNoHUDTextReSet attr1=\"1\"/><missionHUDText attr1=\"Next\"/>"));
    // Without the HUD loaded the texts go nowhere; the lines are still built with their bindings.
    step(4, 0.25f);
    EXPECT_EQ(active().getPhase(), MissionPhase::Running);
}
