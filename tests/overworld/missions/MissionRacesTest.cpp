// The race missions flown at their track in a real sector world: the encounter resets the race with a way point
// at each race-track station, the stations' gates report to the map as the player's ship passes them, and the
// finish gate decides success or a failed race that is reset to be flown again; the race counts its time, takes
// reached way points off and runs out of time.
#include "overworld/EncounterWorldFixture.h"

#include "support/RecordingMissionCues.h"

#include "data/Mission_LibraryObject.h"
#include "data/StationType.h"
#include "data/Station_LibraryObject.h"
#include "framework/Random.h"
#include "objects/RaceCollisionObject.h"
#include "overworld/missions/MissionEncounters.h"
#include "ships/Ship.h"
#include "stations/RaceTrack.h"

#include <algorithm>

namespace {

// The tests drive a race by separate means: pass hands a gate a contact, stepMissions lets mission
// time run, and setPosition moves the ship. cues records the resulting calls in order.
class MissionRacesTest : public EncounterWorldFixture
{
protected:
    MissionRacesTest()
    {
        seedRandom(3);
        home = addLandmark(map->lists().bases, MapObjectKind::Base, "Home Port", {5000, 0, 0}, 50);
        track = addLandmark(map->lists().miscObjects, MapObjectKind::Misc, "raceTrack00", {0, 0, 0}, 20);
        player = addPlayer({10, 0, 0});
        map->missionLifeCycle().setCues(&cues);
        addGateDefinition("startGate", true, false);
        addGateDefinition("midGate", false, false);
        addGateDefinition("endGate", false, true);
    }

    void addGateDefinition(const std::string& id, bool start, bool end)
    {
        library.stations.push_back(makeRecord<Station_LibraryObject>(""));
        Station_LibraryObject* gate = library.stations.back().get();
        gate->objectID = id;
        gate->objectIDHash = hashString(id);
        // flyRace casts the station it gets to RaceTrack without a check, so the definition must
        // carry this class.
        gate->stationClass = static_cast<int>(StationType::RaceTrack);
        gate->meshName = "Prefab_Cube";
        gate->bStartGate = start;
        gate->bEndGate = end;
    }

    // A race of the track at the difficulty, running, with the encounter built at the track and its gates at
    // the positions (the first the start gate, the last the finish gate), then the encounter's set-up.
    Mission_LibraryObject* flyRace(int difficulty, const std::vector<Ogre::Vector3>& gatePlaces)
    {
        Mission_LibraryObject* race = map->generatedMissions().createRaceTrack00Mission(home, difficulty);
        if (!race)
            return nullptr;
        race->missionDifficulty = difficulty;
        race->raceTimeLimit = 60.0f;
        map->missionLifeCycle().startMission(*race);
        if (build() != track)
            return nullptr;
        for (std::size_t i = 0; i < gatePlaces.size(); ++i) {
            const char* kind = i == 0 ? "startGate" : i + 1 == gatePlaces.size() ? "endGate" : "midGate";
            const std::string name = "gate " + std::to_string(i);
            // Gates are appended in flying order, so pass(i) meets the i-th gate of the latest
            // race only if the vector was empty before.
            gates.push_back(static_cast<RaceTrack*>(
                world->getFactories().createStation(nullptr, name, name, true, hashString(kind),
                                                    Ogre::Quaternion::IDENTITY, gatePlaces[i], hashString("civ"))));
        }
        // Comes after the gates are placed, because the way points are set from the stations found
        // there: the first test expects goToPosition to equal their positions.
        MissionEncounters(*map).launchEncounterForObject();
        return race;
    }

    // The contact is given directly and the ship stays where it is, so passing a gate does not
    // bring the ship within reach of a way point. An index past the gates throws instead of
    // reading outside the vector.
    void pass(std::size_t gate) { gates.at(gate)->getGate()->onContact(player->getShip(), {}, {}); }
    bool running(const Mission_LibraryObject* mission) const { return player->missions().isRunning(mission); }
    bool called(const std::string& call) const
    {
        return std::find(cues.calls.begin(), cues.calls.end(), call) != cues.calls.end();
    }

    const std::vector<Ogre::Vector3> fourGates{{0, 0, -3000}, {0, 0, -6000}, {0, 0, -9000}, {0, 0, -12000}};
    RecordingMissionCues cues;
    BaseOverworldObject* home = nullptr;
    MiscOverworldObject* track = nullptr;
    PlayerOverworldObject* player = nullptr;
    std::vector<RaceTrack*> gates;
};

TEST_F(MissionRacesTest, TheEncounterResetsTheRaceWithAWayPointAtEachGate)
{
    Mission_LibraryObject* race = flyRace(0, fourGates);
    ASSERT_NE(race, nullptr);
    EXPECT_EQ(race->goToPosition, fourGates);
    EXPECT_FALSE(race->raceStarted);
    EXPECT_EQ(race->gatesPassed, 0);
    EXPECT_EQ(cues.calls, std::vector<std::string>{"create marker"});
    EXPECT_EQ(race->waypointMarker, 1);
}

// The number needed is 2 plus the difficulty up to difficulty 2; at 4 it is still 4, the number of
// gates on this course. The start gate itself counts as passed, so gatesPassed is 1 straight away.
TEST_F(MissionRacesTest, TheStartGateSetsTheGatesNeededByDifficulty)
{
    const struct
    {
        int difficulty;
        int required;
    } cases[] = {{0, 2}, {1, 3}, {2, 4}, {4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        // Without this, pass(0) would touch the start gate of the round before, since flyRace
        // appends.
        gates.clear();
        Mission_LibraryObject* race = flyRace(c.difficulty, fourGates);
        ASSERT_NE(race, nullptr);
        pass(0);
        EXPECT_TRUE(race->raceStarted);
        EXPECT_EQ(race->gatesPassedRequired, c.required);
        EXPECT_EQ(race->gatesPassed, 1);
        EXPECT_TRUE(called("race music"));
        map->missionLifeCycle().cancelMission(race);
    }
}

// Difficulty 2 needs all four gates, so passing four leaves none extra and no gate bonus enters
// the sum. The finish gate settles the race within its contact, with no mission step after it.
TEST_F(MissionRacesTest, AllGatesWithinTheLimitWinTheRaceAndPayItsTimeBonus)
{
    Mission_LibraryObject* race = flyRace(2, fourGates);
    ASSERT_NE(race, nullptr);
    race->creditReward = 1000;
    const int credits = player->account().getCredits();
    pass(0);
    map->missionLifeCycle().stepMissions(10.0f);
    EXPECT_FLOAT_EQ(race->raceTime, 10.0f);
    pass(1);
    pass(2);
    EXPECT_EQ(race->gatesPassed, 3);
    pass(3);
    EXPECT_FALSE(running(race));
    // Difficulty 2 pays 3 times 1000; flown in 10 s of 60 it adds 3000 x 6 x 0.75.
    EXPECT_EQ(player->account().getCredits() - credits, 3000 + 13500);
    EXPECT_TRUE(called("completed cue"));
}

// Gate 2 is left out, so the finish gate finds 3 passed where 4 are needed. The failed race stays
// among the player's running missions, and the reset has to cover gates, time, count and way
// points alike, or the next attempt would begin with old values.
TEST_F(MissionRacesTest, AMissedGateFailsTheRaceWhichIsResetToBeFlownAgain)
{
    Mission_LibraryObject* race = flyRace(2, fourGates);
    ASSERT_NE(race, nullptr);
    pass(0);
    pass(1);
    map->missionLifeCycle().stepMissions(5.0f);
    pass(3);
    ASSERT_TRUE(running(race));
    EXPECT_TRUE(called("message Race failed... Restart race or cancel mission... for 15"));
    EXPECT_FALSE(race->raceStarted);
    EXPECT_EQ(race->gatesPassed, 0);
    EXPECT_FLOAT_EQ(race->raceTime, 0.0f);
    EXPECT_EQ(race->goToPosition, fourGates);
    for (RaceTrack* gate : gates)
        EXPECT_FALSE(gate->getGate()->isPassed()) << gate->getName();

    pass(0);
    EXPECT_TRUE(race->raceStarted) << "the reset start gate starts the race again";
}

// Difficulty 0 needs only 2 gates and both are passed, so it is the time that fails this race.
// 1.33 x 60 is 79.8: at 79 s the race is still on, and one more second makes 80 and ends the
// attempt without the finish gate being touched.
TEST_F(MissionRacesTest, ARaceFlownTooLongLosesAGateAndFails)
{
    Mission_LibraryObject* race = flyRace(0, fourGates);
    ASSERT_NE(race, nullptr);
    pass(0);
    pass(1);
    map->missionLifeCycle().stepMissions(79.0f);
    EXPECT_TRUE(race->raceStarted) << "79 s is within 1.33 times the 60 s limit";
    map->missionLifeCycle().stepMissions(1.0f);
    EXPECT_TRUE(running(race));
    EXPECT_FALSE(race->raceStarted);
    EXPECT_TRUE(called("message Race failed... Restart race or cancel mission... for 15"));
}

TEST_F(MissionRacesTest, AReachedWayPointIsTakenOffWithTheCueAndTheMarkerMoves)
{
    Mission_LibraryObject* race = flyRace(0, fourGates);
    ASSERT_NE(race, nullptr);
    Ship* ship = player->getShip();
    ASSERT_NE(ship, nullptr);
    const float reach = 3.0f * player->getRadius() + 150.0f;
    // An offset along x alone makes the distance to the gate equal to its length: one unit outside
    // the reach here, one unit inside it later.
    ship->setPosition(fourGates[0] + Ogre::Vector3(reach + 1.0f, 0, 0));
    map->missionLifeCycle().stepMissions(0.1f);
    EXPECT_EQ(race->goToPosition.size(), 4u) << "the race has not started";

    pass(0);
    map->missionLifeCycle().stepMissions(0.1f);
    EXPECT_EQ(race->goToPosition.size(), 4u) << "just beyond reach";
    ship->setPosition(fourGates[0] + Ogre::Vector3(reach - 1.0f, 0, 0));
    // Drops the calls from set-up and start, so the comparison below is exact and also fixes the
    // order, cue before marker.
    cues.calls.clear();
    map->missionLifeCycle().stepMissions(0.1f);
    EXPECT_EQ(race->goToPosition, std::vector<Ogre::Vector3>(fourGates.begin() + 1, fourGates.end()));
    EXPECT_EQ(cues.calls, (std::vector<std::string>{"gate cue", "move marker 1 to z -6000"}));
}

// The gates stand at raceTrack00, but the race is now said to be flown elsewhere. Contacts with
// the start and finish gates must then neither start, count nor fail it.
TEST_F(MissionRacesTest, GatesAwayFromTheTrackCountForNoRace)
{
    Mission_LibraryObject* race = flyRace(0, fourGates);
    ASSERT_NE(race, nullptr);
    race->missionLocation = "raceTrack01";
    pass(0);
    pass(3);
    EXPECT_FALSE(race->raceStarted);
    EXPECT_EQ(race->gatesPassed, 0);
    EXPECT_TRUE(running(race));
}

} // namespace
