#include "data/Mission_LibraryObject.h"
#include "game/GameFixture.h"
#include "game/StrategicMap.h"
#include "world/WorldFactory.h"

namespace {

// The world in space is given the map's world face, not the map itself, and loses it with space.
class StrategicMapAnswers : public GameFixture
{
protected:
    WorldFactory& enterSpace()
    {
        game.enter();
        game.setGameMode(GameMode::Overworld);
        game.launchFromOverworld(false);
        return *game.getWorld();
    }
};

TEST_F(StrategicMapAnswers, TheWorldInSpaceAsksTheMapsWorldFace)
{
    WorldFactory& world = enterSpace();
    ASSERT_NE(game.getOverworld(), nullptr);
    EXPECT_EQ(world.getOverworld(), &game.getOverworld()->worldLink());
    EXPECT_TRUE(logged("map: world set"));
}

// Space built from the map starts without a mission manager; the mission file of the place the player
// reached gets a fresh one with no file of its own, which then loads the place's mission. A later place's
// mission replaces the manager rather than adding to it.
TEST_F(StrategicMapAnswers, APlacesMissionFileGetsAFreshManager)
{
    enterSpace();
    ASSERT_EQ(game.getMissions(), nullptr);
    Mission_LibraryObject school;
    MapHost& host = game;
    events.clear();
    host.loadMissionFile(school);
    ASSERT_NE(game.getMissions(), nullptr);
    EXPECT_EQ(events, (EventLog{"missions made: |", "missions: loadMissionFile"}));

    events.clear();
    host.loadMissionFile(school);
    EXPECT_EQ(events, (EventLog{"missions deleted", "missions made: |", "missions: loadMissionFile"}));
}

// A map mission whose scripted file ran to its end reaches the map by its definition's identifier, which the map
// looks the definition up by; its display name would find nothing.
TEST_F(StrategicMapAnswers, AFinishedMapMissionIsNamedToTheMapByItsIdentifier)
{
    enterSpace();
    Mission_LibraryObject relay;
    relay.objectID = "relay_run";
    relay.missionName = "Relay Run";
    MissionHost& host = game;
    events.clear();
    host.completeOverworldMission(relay);
    EXPECT_EQ(events, EventLog{"map: missionDone relay_run"});
}

} // namespace
