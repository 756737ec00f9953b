// The running missions' steps while the player flies an encounter at the mission's place, in a real sector
// world: a scouting run walks its points with the HUD's marker and succeeds past the last, a mine field is won
// once no mine of another side is left, and a duel fails when the player is beaten, takes a beaten opponent's
// surrender and succeeds once no opponent is left.
#include "overworld/EncounterWorldFixture.h"

#include "support/RecordingMissionCues.h"

#include "data/Mine_LibraryObject.h"
#include "data/Mission_LibraryObject.h"
#include "framework/Random.h"
#include "overworld/objects/MissionSpaceOverworldObject.h"
#include "ships/Ship.h"

#include <algorithm>

namespace {

// step runs the missions alone and does not advance the world, so a test that needs something in
// the sector to age calls world->update itself.
class MissionSpaceStepsTest : public EncounterWorldFixture
{
protected:
    MissionSpaceStepsTest()
    {
        seedRandom(5);
        home = addLandmark(map->lists().bases, MapObjectKind::Base, "Home Port", {5000, 0, 0}, 50);
        player = addPlayer({10, 0, 0});
        map->missionLifeCycle().setCues(&cues);
    }

    void step() { map->missionLifeCycle().stepMissions(1.0f); }
    bool running(const Mission_LibraryObject* mission) const { return player->missions().isRunning(mission); }

    RecordingMissionCues cues;
    BaseOverworldObject* home = nullptr;
    PlayerOverworldObject* player = nullptr;
};

TEST_F(MissionSpaceStepsTest, AScoutingRunWalksItsPointsWithTheMarkerAndSucceedsPastTheLast)
{
    auto* site = addLandmark(map->lists().miscObjects, MapObjectKind::Misc, "Survey Site", {0, 0, 0}, 20);
    Mission_LibraryObject* scouting = map->generatedMissions().createScoutFieldMission(home, site, 0);
    ASSERT_NE(scouting, nullptr);
    map->missionLifeCycle().startMission(*scouting);
    ASSERT_EQ(build(), site);
    Ship* ship = player->getShip();
    ASSERT_NE(ship, nullptr);
    const Ogre::Vector3 far = ship->getPosition() + Ogre::Vector3(4000, 0, 0);
    // Both points are measured from the ship's own place, so the distances are 499 and 4000
    // wherever the build put it. They replace the points the mission was created with.
    scouting->goToPosition = {ship->getPosition() + Ogre::Vector3(499, 0, 0), far};

    step();
    // One step does it all: the first point gets marker 1, is found reached and loses it, and the
    // next point gets a marker of its own, number 2.
    EXPECT_EQ(cues.calls, (std::vector<std::string>{"create marker", "remove marker 1", "create marker"}));
    EXPECT_EQ(scouting->goToPosition, std::vector<Ogre::Vector3>{far});
    EXPECT_EQ(cues.panelRefreshes, 1);

    step();
    EXPECT_EQ(scouting->goToPosition.size(), 1u) << "the last point is still 4000 away";

    ship->setPosition(far);
    // Reaching the last point only empties the list; the step after that finds it empty, takes
    // marker 2 down and pays. The credits are read between the two, so the rise belongs to the
    // final step.
    step();
    EXPECT_TRUE(scouting->goToPosition.empty());
    EXPECT_TRUE(running(scouting)) << "the run ends on the next step";
    const int credits = player->account().getCredits();
    step();
    EXPECT_FALSE(running(scouting));
    EXPECT_EQ(cues.calls.at(3), "remove marker 2");
    EXPECT_GT(player->account().getCredits(), credits);
}

TEST_F(MissionSpaceStepsTest, AMineFieldIsWonOnceNoMineOfAnotherSideIsLeft)
{
    Mission_LibraryObject* clearing = map->generatedMissions().createClearMineFieldMission(home, 1);
    ASSERT_NE(clearing, nullptr);
    // Set before the start so that the mission's place lies at the origin, next to the player at
    // {10, 0, 0}.
    clearing->missionLocationPosition = Ogre::Vector3::ZERO;
    map->missionLifeCycle().startMission(*clearing);
    // Added before the build, so that it has a Ship in the sector to own the pirate mine.
    ShipOverworldObject* layer = addShip("Mine Layer", {12, 0, 0}, "pirates");
    ASSERT_EQ(build(), map->lists().missionSpaces.front());
    ASSERT_NE(layer->getShip(), nullptr);
    library.mines.push_back(makeRecord<Mine_LibraryObject>(""));
    library.mines.back()->objectIDHash = hashString("spike");
    library.mines.back()->initialLife = 50;
    // The last argument is the time the mine has to live: 60 s outlasts the test, while 0.05 s is
    // used up by world updates of 0.1 s.
    const auto lay = [&](PhysicalObject* owner, const Ogre::Vector3& position, float life) {
        return world->getFiring().createMine(hashString("spike"), owner, Ogre::Vector3::ZERO,
                                             Ogre::Quaternion::IDENTITY, position, life);
    };
    ASSERT_NE(lay(player->getShip(), {0, 50, 0}, 60.0f), nullptr);
    ASSERT_NE(lay(layer->getShip(), {0, 60, 0}, 0.05f), nullptr);

    step();
    EXPECT_TRUE(running(clearing)) << "a pirate mine is left; the player's own does not count";
    EXPECT_EQ(cues.panelRefreshes, 1);

    for (int frame = 0; frame < 3; ++frame)
        world->update(0.1f); // the pirate mine's life runs out
    // The player's own mine has most of its 60 s left, so the win that follows shows that it is
    // not counted.
    ASSERT_EQ(world->getQueries().countNonPlayerMines(), 0);
    step();
    EXPECT_FALSE(running(clearing));
    EXPECT_NE(std::find(cues.calls.begin(), cues.calls.end(), "completed cue"), cues.calls.end());
}

// The base constructor has already run, so home, player and cues are ready here. The opponent is
// linked to the duel before the build, and that link is what the steps go by when they ask whether
// an opponent is left.
class DuelStepsTest : public MissionSpaceStepsTest
{
protected:
    DuelStepsTest()
    {
        duel = map->generatedMissions().createVersusMission(home, 1, MissionType::OneOnTwo);
        duel->missionLocationPosition = Ogre::Vector3::ZERO;
        map->missionLifeCycle().startMission(*duel);
        opponent = addShip("Challenger", {12, 0, 0}, "pirates");
        map->generatedMissions().addMissionLinkedObject(duel, opponent);
        // Kept for a test to check, since GoogleTest's ASSERT macros cannot be used in a
        // constructor.
        place = build();
    }

    Mission_LibraryObject* duel = nullptr;
    ShipOverworldObject* opponent = nullptr;
    MapOverworldObject* place = nullptr;
};

// Both ships are below a quarter of their health in the same step, so the outcome shows that the
// player's defeat takes precedence over the opponent's.
TEST_F(DuelStepsTest, ABeatenPlayerLosesEvenWhenTheOpponentIsBeatenToo)
{
    ASSERT_NE(place, nullptr);
    ASSERT_EQ(place, map->lists().missionSpaces.front());
    ASSERT_NE(opponent->getShip(), nullptr);
    opponent->getShip()->setHealthFraction(0.1f);
    player->getShip()->setHealthFraction(0.24f);
    step();
    EXPECT_FALSE(running(duel));
    EXPECT_EQ(cues.calls.back(), "failed cue");
}

// The limit includes the quarter itself: 0.26 fights on, 0.25 surrenders. The opponent then takes
// the faction of home but stays linked, and a linked opponent keeps the duel running until it is
// removed.
TEST_F(DuelStepsTest, ABeatenOpponentSurrendersToTheOriginAndTheDuelIsWonWhenNoneIsLeft)
{
    ASSERT_NE(opponent->getShip(), nullptr);
    opponent->getShip()->setHealthFraction(0.26f);
    step();
    EXPECT_EQ(opponent->getFaction(), faction("pirates")) << "still fighting above a quarter";

    opponent->getShip()->setHealthFraction(0.25f);
    step();
    EXPECT_EQ(opponent->getFaction(), home->getFaction());
    EXPECT_TRUE(running(duel));

    map->generatedMissions().removeLinkedObject(duel, opponent);
    step();
    EXPECT_FALSE(running(duel));
    EXPECT_NE(std::find(cues.calls.begin(), cues.calls.end(), "completed cue"), cues.calls.end());
}

} // namespace
