/*
 * Takes missions through acceptance, launch, running and ending, and checks what each stage leaves
 * on the player's account, the cues, the map and the mission lists. A generated mission goes from
 * an offer to the docked-accepted list, then at launch to the running list, and is deleted when it
 * ends or is cancelled. Scripted missions belong to the library and outlive their end. A test
 * therefore has to copy what it needs from a generated mission before the call that ends it.
 */
#include "overworld/MissionFixture.h"

#include "overworld/commands/GoToObjectOverworldCommand.h"
#include "overworld/objects/MissionSpaceOverworldObject.h"

namespace {

class MissionLifeCycleTest : public MissionFixture
{
protected:
    MissionLifeCycleTest() { player->dockAt(home); }

    // Puts a hand-made mission into the library, which owns it, instead of asking the generator.
    // The pointer therefore stays valid after endMission, as the test that ends the same mission
    // twice needs.
    Mission_LibraryObject* scripted(bool repeatable)
    {
        library.missions.push_back(std::make_unique<Mission_LibraryObject>());
        Mission_LibraryObject* mission = library.missions.back().get();
        mission->objectID = "first_contact";
        mission->creditReward = 700;
        mission->bRepeatable = repeatable;
        return mission;
    }
};

// The limit counts running and docked-accepted missions together: two running plus one accepted
// makes three, so the fourth is refused although neither list holds three by itself.
TEST_F(MissionLifeCycleTest, AcceptanceStopsAtThreeMissionsRunningAndAcceptedTogether)
{
    acceptAndStart(generated().createDefendBaseMission(home, 2));
    acceptAndStart(generated().createFreeForAllMission(home, 2));
    ASSERT_TRUE(lifeCycle().acceptMission(*generated().createDefendBaseMission(home, 1)));
    Mission_LibraryObject* fourth = generated().createClearMineFieldMission(home, 1);
    EXPECT_TRUE(playerMissions().isAtMissionLimit());
    EXPECT_FALSE(lifeCycle().canAcceptMission(*fourth));
    EXPECT_FALSE(lifeCycle().acceptMission(*fourth));
    EXPECT_EQ(playerMissions().getDockedAcceptedMissions().size(), 1u);
}

// Three rules by mission kind, checked with fresh offers. Couriers are compared by the first base
// given, races by track, and escorts across both kinds, to a base and of a ship.
TEST_F(MissionLifeCycleTest, OneCourierPerBaseOneEscortAndOneRacePerTrack)
{
    Mission_LibraryObject* courier = generated().createCourierMission(far, home, 1);
    ASSERT_TRUE(lifeCycle().acceptMission(*courier));
    EXPECT_FALSE(lifeCycle().canAcceptMission(*courier)) << "already held";
    EXPECT_FALSE(lifeCycle().canAcceptMission(*generated().createCourierMission(far, home, 1)));
    EXPECT_TRUE(lifeCycle().canAcceptMission(*generated().createCourierMission(den, home, 1)));
    lifeCycle().startDockedAcceptedMissions();
    EXPECT_FALSE(lifeCycle().canAcceptMission(*generated().createCourierMission(far, home, 1))) << "running";

    ASSERT_TRUE(lifeCycle().acceptMission(*generated().createRaceTrack00Mission(home, 0)));
    EXPECT_FALSE(lifeCycle().canAcceptMission(*generated().createRaceTrack00Mission(home, 0)));
    EXPECT_TRUE(lifeCycle().canAcceptMission(*generated().createRaceTrack01Mission(home, 0)));
    // Frees a place, so the limit of three cannot cause the refusal at the end: with the race
    // kept, one running courier, one race and one escort would make three. The courier left this
    // list when it started, so the front is the race.
    playerMissions().removeDockedAcceptedMission(playerMissions().getDockedAcceptedMissions().front());

    ASSERT_TRUE(lifeCycle().acceptMission(*generated().createEscortToBaseMission(far, home, 1)));
    ShipOverworldObject* convoy = addShip("Convoy", Ogre::Vector3(0, 0, 0));
    EXPECT_FALSE(lifeCycle().canAcceptMission(*generated().createEscortShipMission(convoy)));
}

// Acceptance looks at the faction in the player's fighter definition, and does so just when the
// mission's flag is set. The last check keeps the pirate fighter and clears the flag, so the flag
// alone makes the difference.
TEST_F(MissionLifeCycleTest, AFactionShipIsRequiredOnlyWhenTheMissionSaysSo)
{
    Mission_LibraryObject* mission = generated().createDefendBaseMission(home, 1);
    mission->bFactionShipRequired = true;
    // The player's fighter definition names the civilians' faction: accepted at their base.
    fighter->faction = hashString("civ");
    EXPECT_TRUE(lifeCycle().canAcceptMission(*mission));
    fighter->faction = hashString("pirates");
    EXPECT_FALSE(lifeCycle().canAcceptMission(*mission));
    mission->bFactionShipRequired = false;
    EXPECT_TRUE(lifeCycle().canAcceptMission(*mission));
}

// The set-up hook records each mission as it starts, which lets the test compare the start order
// with the order of acceptance. The untaken offer must not be started, and it lives on until
// dropUnacceptedMissions deletes it.
TEST_F(MissionLifeCycleTest, LaunchStartsAcceptedMissionsInOrderAndMarksTheirTargets)
{
    std::vector<std::string> setUps;
    lifeCycle().setStartSetUp([&](Mission_LibraryObject& mission) { setUps.push_back(mission.missionName); });
    Mission_LibraryObject* defend = generated().createDefendBaseMission(far, 1);
    Mission_LibraryObject* scout = generated().createScoutFieldMission(home, field, 1);
    ASSERT_TRUE(lifeCycle().acceptMission(*defend));
    ASSERT_TRUE(lifeCycle().acceptMission(*scout));
    Mission_LibraryObject* untaken = generated().createFreeForAllMission(home, 1);
    lifeCycle().startDockedAcceptedMissions();
    EXPECT_EQ(playerMissions().getMissions(), (std::vector<Mission_LibraryObject*>{defend, scout}));
    EXPECT_TRUE(playerMissions().getDockedAcceptedMissions().empty());
    EXPECT_EQ(setUps, (std::vector<std::string>{defend->missionName, scout->missionName}));
    EXPECT_TRUE(far->hasMissionMarker());
    EXPECT_TRUE(field->hasMissionMarker());
    // Back on the map after the launch: the offer not taken is deleted.
    lifeCycle().dropUnacceptedMissions();
    EXPECT_EQ(generated().missions().size(), 2u);
    EXPECT_FALSE(generated().holds(untaken));
}

// The reward of 1000 is set by hand and pays 8000 at difficulty 4. The cues are cleared after the
// start, so the compared list holds just those of the ending.
TEST_F(MissionLifeCycleTest, SuccessPaysTheRewardFormulaAndDeletesTheMission)
{
    Mission_LibraryObject* defend = generated().createDefendBaseMission(far, 4);
    defend->creditReward = 1000;
    acceptAndStart(defend);
    const int before = player->account().getCredits();
    cues.calls.clear();
    lifeCycle().endMission(defend, true);
    EXPECT_EQ(player->account().getCredits(), before + 8000);
    EXPECT_EQ(cues.calls, (std::vector<std::string>{"completed cue", "message Mission Reward: 8000 (8000) for 10"}));
    EXPECT_FALSE(playerMissions().hasActiveMissions());
    EXPECT_TRUE(generated().missions().empty());
    EXPECT_FALSE(far->hasMissionMarker());
}

// A failure removes the waypoint marker, shows the message and then gives its cue, while a success
// gives its cue before the message. The whole list is compared, so a change in this order breaks
// the test.
TEST_F(MissionLifeCycleTest, FailurePaysNothingAndSaysWhichTypeFailed)
{
    Mission_LibraryObject* scout = generated().createScoutBaseMission(home, den, 2);
    acceptAndStart(scout);
    scout->waypointMarker = 4;
    cues.calls.clear();
    lifeCycle().endMission(scout, false);
    EXPECT_EQ(player->account().getCredits(), 0);
    EXPECT_EQ(cues.calls,
              (std::vector<std::string>{"remove marker 4", "message Mission Failed: Scout Base for 10", "failed cue"}));
    EXPECT_TRUE(generated().missions().empty());
}

TEST_F(MissionLifeCycleTest, CourierSuccessLeavesANoticeForTheNextDocking)
{
    Mission_LibraryObject* courier = generated().createCourierMission(far, home, 2);
    courier->creditReward = 1000;
    acceptAndStart(courier);
    lifeCycle().endMission(courier, true);
    EXPECT_EQ(player->getDockedNotice(), "Courier Reward: 2000");
}

// Ending a defence works on the defended base's timers, ending a scouting on the field or base
// that was scouted. The three missions run together, and each ending must reach its own place.
TEST_F(MissionLifeCycleTest, AWonDefenceEndsTheBasesAlertAndAWonScoutingCoolsThePlaceDown)
{
    Mission_LibraryObject* defend = generated().createDefendBaseMission(far, 1);
    Mission_LibraryObject* scoutField = generated().createScoutFieldMission(home, field, 1);
    Mission_LibraryObject* scoutBase = generated().createScoutBaseMission(home, den, 1);
    for (Mission_LibraryObject* mission : {defend, scoutField, scoutBase})
        acceptAndStart(mission);
    far->timers().raiseDefenceAlert();
    lifeCycle().endMission(defend, true);
    EXPECT_FALSE(far->timers().isDefenceAlert());
    // randomInt(30) gives 0 to 29, so the cool-down lies between 120 and 149 seconds, both ends
    // included.
    EXPECT_GE(far->timers().getLastBaseAttackTimer(), 120.0f) << "the attack cool-down of 120 + randomInt(30) s";
    EXPECT_LE(far->timers().getLastBaseAttackTimer(), 149.0f);

    EXPECT_FALSE(field->isScoutCoolingDown());
    EXPECT_FALSE(den->timers().isScoutCoolingDown());
    lifeCycle().endMission(scoutField, true);
    lifeCycle().endMission(scoutBase, true);
    EXPECT_TRUE(field->isScoutCoolingDown());
    EXPECT_TRUE(den->timers().isScoutCoolingDown());
}

TEST_F(MissionLifeCycleTest, AFailedDefenceOrScoutingLeavesThePlaceAsItWas)
{
    Mission_LibraryObject* defend = generated().createDefendBaseMission(far, 1);
    Mission_LibraryObject* scoutField = generated().createScoutFieldMission(home, field, 1);
    for (Mission_LibraryObject* mission : {defend, scoutField})
        acceptAndStart(mission);
    far->timers().raiseDefenceAlert();
    lifeCycle().endMission(defend, false);
    lifeCycle().endMission(scoutField, false);
    EXPECT_TRUE(far->timers().isDefenceAlert());
    EXPECT_FALSE(field->isScoutCoolingDown());
}

// The kill is issued at the pirates' den, so a win is checked for two side effects: the player's
// wanted timer rises to about 120, and the pirates' ransom counts as paid.
TEST_F(MissionLifeCycleTest, PirateWorkAddsWantedTimeAndARansomWhileNotFriends)
{
    Mission_LibraryObject* kill = generated().createDestroyCivilianTransportMission(den, 0);
    kill->creditReward = 1000;
    acceptAndStart(kill);
    lifeCycle().endMission(kill, true);
    // The wanted time starts just below zero.
    EXPECT_NEAR(player->account().getWantedTimer(), 120.0f, 0.02f);
    EXPECT_TRUE(faction("pirates")->isRansomPaid());
}

// The mission ends with success false and still pays its 700 in full. As it is not repeatable it
// enters the completed list, which holds the same library object.
TEST_F(MissionLifeCycleTest, ScriptedMissionsAlwaysPayAndAreRememberedWhenNotRepeatable)
{
    Mission_LibraryObject* story = scripted(false);
    lifeCycle().startMission(*story);
    lifeCycle().endMission(story, false);
    EXPECT_EQ(player->account().getCredits(), 700);
    EXPECT_EQ(playerMissions().getCompletedMissions(), (std::vector<const Mission_LibraryObject*>{story}));
    EXPECT_FALSE(playerMissions().hasActiveMissions());
    // Not running any more: a second end pays nothing.
    lifeCycle().endMission(story, true);
    EXPECT_EQ(player->account().getCredits(), 700);
}

// Cancelling cleans up like an ending but stays silent: no cue, no message, no credits. What hangs
// on the trader must go too, both the bounty flag and the order tied to the mission.
TEST_F(MissionLifeCycleTest, CancellingPaysNothingShowsNothingAndFreesTheBountyTarget)
{
    ShipOverworldObject* trader = addShip("Trader 7", Ogre::Vector3(100, 0, 0), "civ");
    Mission_LibraryObject* bounty = generated().createBountyCivilianMission("Trader 7", home, 2);
    acceptAndStart(bounty);
    ASSERT_TRUE(trader->isBountyTarget());
    trader->giveOrder(std::make_unique<GoToObjectOverworldCommand>(*map, *trader, far), true);
    trader->commands().current()->setMission(bounty);
    cues.calls.clear();
    lifeCycle().cancelMission(bounty);
    EXPECT_TRUE(cues.calls.empty());
    EXPECT_EQ(player->account().getCredits(), 0);
    EXPECT_FALSE(trader->isBountyTarget());
    // Holds when the order is gone as well as when it remains without this mission; the test
    // leaves open which of the two happens.
    EXPECT_FALSE(trader->hasPrimaryCommand() && trader->commands().current() &&
                 trader->commands().current()->isForMission(bounty));
    EXPECT_TRUE(generated().missions().empty());
}

TEST_F(MissionLifeCycleTest, AMissionNoLongerRunningIsStillCleanedUp)
{
    Mission_LibraryObject* offer = generated().createDefendBaseMission(far, 2);
    lifeCycle().endMission(offer, true);
    EXPECT_EQ(player->account().getCredits(), 0);
    EXPECT_TRUE(generated().missions().empty());
}

// The map object keeps a pointer to its mission, and ending deletes that mission. The ending must
// therefore clear the pointer and mark the space done, while the space itself is still there to be
// asked.
TEST_F(MissionLifeCycleTest, AMissionSpaceForgetsItsDeletedMission)
{
    Mission_LibraryObject* brawl = generated().createFreeForAllMission(home, 1);
    acceptAndStart(brawl);
    MissionSpaceOverworldObject* space = map->factories().createMissionSpace(brawl, brawl->missionLocationPosition);
    lifeCycle().endMission(brawl, false);
    EXPECT_EQ(space->getMission(), nullptr);
    EXPECT_TRUE(space->isDone());
}

// Reports name a place rather than a mission: a wrong field name leaves the mission running, the
// field's own name ends it with a reward. Docking ends a running mission that carries
// bCompleteOnNextDock.
TEST_F(MissionLifeCycleTest, MapReportsEndTheMatchingMission)
{
    Mission_LibraryObject* clear = generated().createClearFieldMission(field, home, 0);
    acceptAndStart(clear);
    lifeCycle().onFieldCleared("Other Field");
    EXPECT_TRUE(playerMissions().hasActiveMissions());
    lifeCycle().onFieldCleared("Rock Field");
    EXPECT_FALSE(playerMissions().hasActiveMissions());
    EXPECT_GT(player->account().getCredits(), 0);

    Mission_LibraryObject* dockEnd = generated().createDefendBaseMission(home, 0);
    dockEnd->bCompleteOnNextDock = true;
    acceptAndStart(dockEnd);
    // Copied before docking, because completeMissionsOnDock deletes the mission and the id could
    // no longer be read from it.
    const int id = dockEnd->overworldMissionID;
    EXPECT_EQ(lifeCycle().findPlayerMissionById(id), dockEnd);
    lifeCycle().completeMissionsOnDock();
    EXPECT_EQ(lifeCycle().findPlayerMissionById(id), nullptr);
}

// Endings inside the step callback change the running list while stepMissions is working through
// it. The pass must skip a mission deleted on the way and still reach the one behind it. Ids are
// recorded instead of pointers, since two of the missions are gone when the steps are compared.
TEST_F(MissionLifeCycleTest, AStepThatEndsLaterMissionsNeverStepsThemAfterwards)
{
    Mission_LibraryObject* first = generated().createDefendBaseMission(home, 1);
    Mission_LibraryObject* second = generated().createDefendBaseMission(far, 1);
    Mission_LibraryObject* third = generated().createFreeForAllMission(home, 1);
    acceptAndStart(first);
    acceptAndStart(second);
    acceptAndStart(third);
    std::vector<int> stepped;
    const int firstId = first->overworldMissionID;
    const int thirdId = third->overworldMissionID;
    lifeCycle().setMissionStep([&](Mission_LibraryObject& mission, float) {
        stepped.push_back(mission.overworldMissionID);
        // The first mission's step ends itself and the second (deleting both); the third still gets its step.
        if (&mission == first) {
            lifeCycle().endMission(second, false);
            lifeCycle().endMission(first, true);
        }
    });
    lifeCycle().stepMissions(0.5f);
    EXPECT_EQ(stepped, (std::vector<int>{firstId, thirdId}));
    EXPECT_EQ(playerMissions().getMissions(), std::vector<Mission_LibraryObject*>{third});
}

// The removals come one at a time so that their results can be told apart. The trader is both the
// bounty's target and one of the free-for-all's two opponents, so its removal touches two missions
// and ends one.
TEST_F(MissionLifeCycleTest, AnObjectsRemovalEndsTheMissionsItDecides)
{
    ShipOverworldObject* trader = addShip("Trader 7", Ogre::Vector3(100, 0, 0), "civ");
    ShipOverworldObject* raider = addShip("Raider", Ogre::Vector3(200, 0, 0), "pirates");
    ShipOverworldObject* convoy = addShip("Convoy", Ogre::Vector3(300, 0, 0), "civ");
    Mission_LibraryObject* bounty = generated().createBountyCivilianMission("Trader 7", home, 2);
    Mission_LibraryObject* brawl = generated().createFreeForAllMission(home, 2);
    Mission_LibraryObject* escort = generated().createEscortShipMission(convoy);
    for (Mission_LibraryObject* mission : {bounty, brawl, escort})
        acceptAndStart(mission);
    generated().addMissionLinkedObject(brawl, raider);
    generated().addMissionLinkedObject(brawl, trader);
    // Takes the ship off the map's list first and then out of the registry, the same order as for
    // the platform in the next test. A failed ASSERT leaves just this lambda, not the test.
    const auto remove = [this](ShipOverworldObject* ship) {
        ASSERT_TRUE(MapObjectLists::take(map->lists().ships, ship));
        map->registry().removeObject(ship);
    };
    cues.calls.clear();
    // The bounty target left the map without a kill by the player (no in-space object): the bounty fails; the
    // free-for-all still has an opponent.
    remove(trader);
    EXPECT_EQ(cues.calls.front(), "message Mission Failed: Bounty Hunt - Civilian for 10");
    EXPECT_EQ(playerMissions().getMissions(), (std::vector<Mission_LibraryObject*>{brawl, escort}));
    // The last opponent gone: the free-for-all is won.
    brawl->creditReward = 100;
    remove(raider);
    // The failed bounty paid nothing, so the whole 450 comes from the free-for-all's 100 at
    // difficulty 2.
    EXPECT_EQ(player->account().getCredits(), 450);
    remove(convoy);
    EXPECT_FALSE(playerMissions().hasActiveMissions());
    EXPECT_TRUE(generated().missions().empty());
}

TEST_F(MissionLifeCycleTest, LosingTheDefendedPlatformFailsItsMission)
{
    Mission_LibraryObject* defend = generated().createDefendPlatformMission(home, platform, 2);
    acceptAndStart(defend);
    ASSERT_TRUE(MapObjectLists::take(map->lists().platforms, platform));
    map->registry().removeObject(platform);
    EXPECT_FALSE(playerMissions().hasActiveMissions());
    EXPECT_EQ(player->account().getCredits(), 0);
}

} // namespace
