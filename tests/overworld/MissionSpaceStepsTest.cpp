// The running missions' steps while the player flies an encounter at the mission's place, in a real sector
// world: a scouting run walks its points with the HUD's marker and succeeds past the last, and a duel fails when
// the player is beaten, takes a beaten opponent's surrender and succeeds once no opponent is left.
#include "EncounterWorldFixture.h"

#include "support/RecordingMissionCues.h"

#include "data/Mission_LibraryObject.h"
#include "framework/Random.h"
#include "overworld/MissionSpaceOverworldObject.h"
#include "ships/Ship.h"

#include <algorithm>

namespace {

// Each test starts its mission and builds the encounter, then moves ships or sets their health by
// hand and steps the missions one at a time. What a step decided is read from the recorded cues
// and from whether the mission still runs.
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

    // Steps the missions alone, not the map's frame, so distances and health are what the test
    // last set.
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
    // The first point, 499 away, counts as reached on the first step, while this one at 4000 does
    // not. The expected list is therefore just the far point.
    const Ogre::Vector3 far = ship->getPosition() + Ogre::Vector3(4000, 0, 0);
    scouting->goToPosition = {ship->getPosition() + Ogre::Vector3(499, 0, 0), far};

    step();
    // The first step marks the near point, takes that marker away on reaching it and marks the
    // next, all in one call.
    EXPECT_EQ(cues.calls, (std::vector<std::string>{"create marker", "remove marker 1", "create marker"}));
    EXPECT_EQ(scouting->goToPosition, std::vector<Ogre::Vector3>{far});
    EXPECT_EQ(cues.panelRefreshes, 1);

    step();
    EXPECT_EQ(scouting->goToPosition.size(), 1u) << "the last point is still 4000 away";

    ship->setPosition(far);
    step();
    EXPECT_TRUE(scouting->goToPosition.empty());
    EXPECT_TRUE(running(scouting)) << "the run ends on the next step";
    // Read after the last point is cleared but before the step that ends the run, so the gain
    // below can only come from that ending step.
    const int credits = player->account().getCredits();
    step();
    EXPECT_FALSE(running(scouting));
    EXPECT_EQ(cues.calls.at(3), "remove marker 2");
    EXPECT_GT(player->account().getCredits(), credits);
}

class DuelStepsTest : public MissionSpaceStepsTest
{
protected:
    // The opponent is linked to the duel by hand and must be on the map before the encounter is
    // built, since the tests use the ship it gets there. Fatal assertions cannot stand in a
    // constructor, so the tests check the place and the ships themselves.
    DuelStepsTest()
    {
        duel = map->generatedMissions().createVersusMission(home, 1, MissionType::OneOnTwo);
        duel->missionLocationPosition = Ogre::Vector3::ZERO;
        map->missionLifeCycle().startMission(*duel);
        opponent = addShip("Challenger", {12, 0, 0}, "pirates");
        map->generatedMissions().addMissionLinkedObject(duel, opponent);
        place = build();
    }

    Mission_LibraryObject* duel = nullptr;
    ShipOverworldObject* opponent = nullptr;
    MapOverworldObject* place = nullptr;
};

TEST_F(DuelStepsTest, ABeatenPlayerLosesEvenWhenTheOpponentIsBeatenToo)
{
    ASSERT_NE(place, nullptr);
    ASSERT_EQ(place, map->lists().missionSpaces.front());
    ASSERT_NE(opponent->getShip(), nullptr);
    opponent->getShip()->setHealthFraction(0.1f);
    // Both are under a quarter here, 0.24 and 0.1, so the outcome shows that the player's defeat
    // is decided first.
    player->getShip()->setHealthFraction(0.24f);
    step();
    EXPECT_FALSE(running(duel));
    EXPECT_EQ(cues.calls.back(), "failed cue");
}

TEST_F(DuelStepsTest, ABeatenOpponentSurrendersToTheOriginAndTheDuelIsWonWhenNoneIsLeft)
{
    ASSERT_NE(opponent->getShip(), nullptr);
    opponent->getShip()->setHealthFraction(0.26f);
    step();
    EXPECT_EQ(opponent->getFaction(), faction("pirates")) << "still fighting above a quarter";

    // The limit itself counts as beaten: 0.26 fights on, 0.25 surrenders and takes the faction of
    // the mission's base.
    opponent->getShip()->setHealthFraction(0.25f);
    step();
    EXPECT_EQ(opponent->getFaction(), home->getFaction());
    EXPECT_TRUE(running(duel));

    // A surrendered opponent stays linked, which keeps the duel running; only with the link
    // removed does the next step find nobody left and complete it.
    map->generatedMissions().removeLinkedObject(duel, opponent);
    step();
    EXPECT_FALSE(running(duel));
    EXPECT_NE(std::find(cues.calls.begin(), cues.calls.end(), "completed cue"), cues.calls.end());
}

} // namespace
