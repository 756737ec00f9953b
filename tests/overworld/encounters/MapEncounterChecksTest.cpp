// Encounters that start by themselves: the contact with the nearest map object, the collision course of a ship that
// chases the player, the player's proximity and interception checks that ask for them, and the distance rule for
// leaving an encounter's place.
#include "overworld/EncounterWorldFixture.h"
#include "overworld/RecordingMapFrame.h"

#include "data/MissionType.h"
#include "data/Mission_LibraryObject.h"
#include "overworld/objects/AsteroidOverworldObject.h"
#include "overworld/objects/DebrisOverworldObject.h"
#include "world/LeaveSpaceChecks.h"

namespace {

// A base of radius 20: arrival distance 10, the inner band of the alert 15.
constexpr float baseRadius = 20.0f;

// Judges the checks by two text logs: the host's, where a request to enter space appears as "space
// 1", and the frame view's, where a warning appears as "alert". A test places ships and bases on
// the map, runs one check or one map step, and then looks for those entries. Both logs keep
// growing within a test, so one that checks twice has to clear the log in between.
class MapEncounterChecksTest : public EncounterWorldFixture
{
protected:
    // The frame gets plain pointers to the recorders of this fixture. It is also made active,
    // because a map that is not active does not ask for space and the askedForSpace() expectations
    // would fail.
    MapEncounterChecksTest()
    {
        map->frame().setView(&view);
        map->frame().setHost(&host);
        map->frame().setActive(true);
    }
    // The recorders are members of this class and are destroyed before the base fixture that
    // provides the map. The frame has to let go of them here, or it would hold dangling pointers
    // while the rest is torn down.
    ~MapEncounterChecksTest() override
    {
        map->frame().setView(nullptr);
        map->frame().setHost(nullptr);
    }

    BaseOverworldObject* addBase(const Ogre::Vector3& position)
    {
        return addLandmark(map->lists().bases, MapObjectKind::Base, "Anchor", position, baseRadius);
    }
    // Looks at the whole log since its last clear, so an earlier request still counts as a
    // request.
    bool askedForSpace() const { return count(host.log, "space 1") > 0; }
    bool alerted() const { return count(view.log, "alert") > 0; }
    // Compares whole entries, so an entry that merely contains the text does not count.
    static long count(const std::vector<std::string>& log, const std::string& entry)
    {
        return std::count(log.begin(), log.end(), entry);
    }
    // One map step of the player's ship with the same real and scaled time.
    void stepPlayer(PlayerOverworldObject& player, float seconds)
    {
        player.update(seconds, seconds, Ogre::Matrix4::IDENTITY);
    }

    RecordingFrameView view;
    RecordingHost host;
};

TEST_F(MapEncounterChecksTest, ABaseStartsAnEncounterOnlyWithinItsArrivalDistance)
{
    BaseOverworldObject& base = *addBase({0, 0, 0});
    PlayerOverworldObject& player = *addPlayer({0, 0, 0});
    struct Case
    {
        float distance;
        bool encounter;
    };
    // The value 10.0 pins the edge: contact needs a distance strictly below the arrival distance,
    // so 9.9 starts an encounter and 10.0 does not.
    for (const Case& c : {Case{9.9f, true}, Case{10.0f, false}, Case{15.0f, false}, Case{30.0f, false}}) {
        // Without the clear, the request logged at 9.9 would still be found in the three cases
        // that expect none.
        host.log.clear();
        player.setPosition({c.distance, 0, 0});
        EXPECT_EQ(map->encounterChecks().checkContact(base), c.encounter) << c.distance;
        EXPECT_EQ(askedForSpace(), c.encounter) << c.distance;
    }
    // The view's log is not cleared in the loop, so this covers all four distances, including
    // 10.0, which lies inside the alert band of 15. Being in the band is not enough without
    // movement towards the base.
    EXPECT_FALSE(alerted()) << "a ship standing still is not about to arrive";
}

TEST_F(MapEncounterChecksTest, OnlyTheShownMapAsksForAnEncounter)
{
    BaseOverworldObject& base = *addBase({0, 0, 0});
    // At 5 units the player is well within the arrival distance of 10, so the inactive frame is
    // the one reason for the missing request.
    addPlayer({5, 0, 0});
    map->frame().setActive(false);
    map->encounterChecks().checkContact(base);
    EXPECT_FALSE(askedForSpace()) << "in space the map steps on, but it does not switch modes";
}

TEST_F(MapEncounterChecksTest, APlayerFlyingIntoTheInnerBandRaisesTheAlert)
{
    BaseOverworldObject& base = *addBase({0, 0, 0});
    PlayerOverworldObject& player = *addPlayer({14, 0, 0});
    // 1.5 s ahead at 4 units a second the player stands 8 units from the base, inside its arrival distance.
    player.setMomentum({-4, 0, 0});
    // At 14 the player is inside the band of 15 but still outside the arrival distance of 10, so
    // the check warns and yet reports no contact.
    EXPECT_FALSE(map->encounterChecks().checkContact(base));
    EXPECT_TRUE(alerted());

    view.log.clear();
    player.setPosition({16, 0, 0}); // outside the band (15), though it would arrive
    map->encounterChecks().checkContact(base);
    EXPECT_FALSE(alerted());
}

TEST_F(MapEncounterChecksTest, LooseRocksAndPodsNeverStartAnEncounterAndDebrisOnlyForItsMission)
{
    addPlayer({0, 0, 0});
    // The rock lies one unit from the player, so its kind and not its distance is what rules out
    // the encounter.
    auto* rock = new AsteroidOverworldObject(params("Rock", {0, 0, 1}, "civ"));
    map->lists().asteroids.push_back(rock);
    EXPECT_FALSE(map->encounterChecks().checkContact(*rock));

    MapObjectParams wreck = params("Wreck", {0.1f, 0, 0}, "civ");
    wreck.kind = MapObjectKind::Debris;
    auto* debris = new DebrisOverworldObject(wreck);
    debris->setRadius(20.0f);
    map->lists().debris.push_back(debris);
    EXPECT_FALSE(map->encounterChecks().checkContact(*debris)) << "no mission names the debris";

    auto mission = std::make_unique<Mission_LibraryObject>();
    mission->missionType = static_cast<int>(MissionType::DestroyDebris);
    // The mission finds its target by name: this text has to equal the name given to the debris
    // above, and the type has to be the debris one.
    mission->missionLocation = "Wreck";
    map->getPlayerShip()->missions().addMission(mission.get());
    EXPECT_TRUE(map->encounterChecks().checkContact(*debris));
    EXPECT_TRUE(askedForSpace());
    // The ship was handed a raw pointer while the unique_ptr here keeps ownership. The mission
    // must be taken off the list before it is destroyed at the end of the test, since the map
    // outlives it.
    map->getPlayerShip()->missions().removeMission(mission.get());
}

TEST_F(MapEncounterChecksTest, AShipOnACollisionCourseRaisesTheAlert)
{
    PlayerOverworldObject& player = *addPlayer({0, 0, 30});
    ShipOverworldObject& raider = *addShip("raider", {0, 0, 0}, "pirates");
    raider.setMomentum({0, 0, 10});
    // 1.5 s ahead the raider is 15 units from the player.
    EXPECT_FLOAT_EQ(map->encounterChecks().predictSeparation(raider, 1.5f), 15.0f);
    // In 1.5 s the player moves from 30 to 15 and the raider from 0 to 15, so they meet.
    player.setMomentum({0, 0, -10});
    EXPECT_FLOAT_EQ(map->encounterChecks().predictSeparation(raider, 1.5f), 0.0f) << "both fly on";

    const float arrival = raider.getArrivalDistance();
    // The predicted separation is 0, which can only count as a collision if the arrival distance
    // is above zero.
    ASSERT_GT(arrival, 0.0f);
    map->encounterChecks().checkCollisionCourse(raider);
    EXPECT_TRUE(alerted());

    view.log.clear();
    // With both directions turned round, 1.5 s takes the raider to -15 and the player to 45, so
    // the gap widens from 30 to 60.
    raider.setMomentum({0, 0, -10});
    player.setMomentum({0, 0, 10});
    map->encounterChecks().checkCollisionCourse(raider);
    EXPECT_FALSE(alerted()) << "a ship flying away";
}

TEST_F(MapEncounterChecksTest, ThePlayersChecksFollowOnlyAHostileShipWhoseOrderTargetsThePlayer)
{
    PlayerOverworldObject& player = *addPlayer({0, 0, 30});
    ShipOverworldObject& passer = *addShip("passer", {0, 0, 5}, "pirates");
    ShipOverworldObject& hunter = *addShip("hunter", {0, 0, 0}, "pirates");
    // Both ships come close enough for a warning: after 1.5 s the passer is at 35 and the hunter
    // at 30, with the player standing at 30. Their orders make the difference.
    for (ShipOverworldObject* ship : {&passer, &hunter})
        ship->setMomentum({0, 0, 20});
    passer.orderGoToPosition({0, 0, 500}, true);
    player.interceptionCheck();
    EXPECT_FALSE(alerted()) << "the nearer ship's order is not on the player";

    // The attack order is the one thing that changes between the two checks. The log was empty
    // before, so it needs no clearing.
    hunter.orderAttackShip(player);
    player.interceptionCheck();
    EXPECT_TRUE(alerted());
}

TEST_F(MapEncounterChecksTest, ThePlayersMapStepChecksForContactTenTimesASecond)
{
    addBase({0, 0, 0});
    PlayerOverworldObject& player = *addPlayer({5, 0, 0});
    // Set by hand so that the step can be seen to reset it.
    map->frame().proximitySeen = true;
    // Steps of 0.05 s are half the interval between checks: the first step checks, the second
    // falls in between and the third completes the tenth of a second.
    stepPlayer(player, 0.05f);
    EXPECT_TRUE(askedForSpace()) << "the first step checks at once";
    EXPECT_FALSE(map->frame().proximitySeen) << "each check starts clean";

    host.log.clear();
    stepPlayer(player, 0.05f);
    EXPECT_FALSE(askedForSpace()) << "the next check is due a tenth of a second later";
    stepPlayer(player, 0.05f);
    EXPECT_TRUE(askedForSpace());
}

TEST_F(MapEncounterChecksTest, ThePlayerLeavesTheEncountersPlaceOnlyAtItsArrivalDistance)
{
    BaseOverworldObject& base = *addBase({0, 0, 0});
    PlayerOverworldObject& player = *addPlayer({9, 0, 0});
    player.setEncounterLink(&base);
    makeWorld();
    MessageLines& messages = world->getMessages();
    LeaveSpaceChecks& leave = world->getLeaveSpaceChecks();

    // A value the countdown would not have after a restart, so the expectation below can tell that
    // the refused request reset it.
    leave.setCountdown(-1.0f);
    const std::string shown = messages.get(MessageLines::GuiLine).text;
    EXPECT_FALSE(map->encounterChecks().canLeaveEncounter(true));
    EXPECT_EQ(messages.get(MessageLines::GuiLine).text, shown) << "asked quietly";
    EXPECT_FLOAT_EQ(leave.getCountdown(), LeaveSpaceChecks::countdownSeconds) << "the wait starts again";

    EXPECT_FALSE(map->encounterChecks().canLeaveEncounter(false));
    // Distances are shown at 100 per map unit: the player stands 9 units away and needs 10, which
    // gives 900 of 1000.
    EXPECT_EQ(messages.get(MessageLines::GuiLine).text,
              "More distance required [colour='FFFF0000']900/[colour='FF00FF00']1000");
    EXPECT_FLOAT_EQ(messages.get(MessageLines::GuiLine).secondsLeft, 10.0f);

    // Exactly 10 is enough to leave. This matches the contact check, which needs less than 10, so
    // a ship that has just left does not at once start the encounter again.
    player.setPosition({10, 0, 0});
    EXPECT_TRUE(map->encounterChecks().canLeaveEncounter(false));
    player.clearEncounterLink();
    player.setPosition({1, 0, 0});
    EXPECT_TRUE(map->encounterChecks().canLeaveEncounter(false)) << "open space has no place to leave";
    // The link is already cleared here, so the simulator flag alone turns the answer from yes to
    // no.
    map->frame().setSimulator(true);
    EXPECT_FALSE(map->encounterChecks().canLeaveEncounter(false)) << "the simulator ends in the docked mode";
}

// The player's order onto a base ends where the base's contact begins, whatever the frame time: the ship never
// stops a frame's flight short of the arrival distance, where nothing would happen.
TEST_F(MapEncounterChecksTest, AnOrderOntoABaseEndsInItsEncounter)
{
    BaseOverworldObject& base = *addBase({0, 0, 0});
    PlayerOverworldObject& player = *addPlayer({0, 0, 0});
    // The frame times lie on both sides of the tenth of a second between contact checks, so a step
    // can be shorter than the interval or span many of them.
    for (float frameTime : {0.02f, 0.1f, 0.35f, 1.0f, 2.5f}) {
        host.log.clear();
        player.setPosition({0, 0, 60});
        player.orderOnObject(base, true);
        // If the order were not taken, the loop below would end at once and the test would fail
        // for a misleading reason.
        ASSERT_TRUE(player.hasOrderOn(base));
        // The step limit keeps a ship that never arrives from hanging the test; at 0.02 s a frame
        // it still allows 100 s of flight.
        for (int step = 0; step < 5000 && player.hasOrderOn(base) && !askedForSpace(); ++step)
            stepPlayer(player, frameTime);
        // The loop can also end because the order is finished before a contact check has asked for
        // space. This further step lets the check run from where the ship stopped.
        stepPlayer(player, frameTime);
        EXPECT_TRUE(askedForSpace()) << "frames of " << frameTime << " s: stopped "
                                     << player.getPosition().distance(base.getPosition()) << " from the base";
    }
}

} // namespace
