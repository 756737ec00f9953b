#include "game/GameFixture.h"

namespace {

using WorldEvents = GameFixture;

// The world's events reach the missions and the tactical mode through the game state, only while the
// game is not lost for the missions, and nowhere when there is no receiver.
TEST_F(WorldEvents, EventsReachTheMissionsAndTheTacticalMode)
{
    enterSpace();
    game.createMissionManager("Data/MainGame/Missions", "missions", true);
    GameStateLink& link = game;
    events.clear();
    link.notifyMissionsObjectCreated(5, 11, 22);
    link.notifyMissionsObjectEvent(nullptr, nullptr);
    link.notifyGateEvent(nullptr, 19, 1);
    link.placeTacticalSunLight(nullptr);
    link.onAreaEffectAdded(nullptr);
    link.onAreaEffectRemoved(nullptr);
    link.onObjectChangedSides(nullptr);
    link.renderOneFrame();
    EXPECT_EQ(events, (EventLog{"missions: built 8 5 11 22", "missions: collision 21", "missions: gate 19 1",
                                "tactical: placeSunLight", "tactical: addAreaOfEffect", "tactical: removeAreaOfEffect",
                                "tactical: refreshObject", "frame rendered"}));
    EXPECT_EQ(link.getSelectionGroups(nullptr), (std::vector<int>{2, 5}));

    game.onPlayerDefeated(nullptr);
    events.clear();
    link.notifyMissionsObjectCreated(5, 11, 22);
    link.notifyMissionsObjectEvent(nullptr, nullptr);
    link.notifyGateEvent(nullptr, 20, 0);
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& line) { return line.rfind("missions:", 0) == 0; }),
              0);
    game.exit();
}

TEST_F(WorldEvents, WithoutReceiversNothingHappens)
{
    game.enter();
    GameStateLink& link = game;
    events.clear();
    link.notifyMissionsObjectCreated(5, 11, 22);
    link.notifyGateEvent(nullptr, 19, 1);
    link.placeTacticalSunLight(nullptr);
    link.onObjectChangedSides(nullptr);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(link.getSelectionGroups(nullptr).empty());
    game.exit();
}

// Launching into space draws the preloaded effects once before the player sees them.
TEST_F(WorldEvents, LaunchingIntoSpaceDrawsThePreloadedEffects)
{
    game.enter();
    game.setGameMode(GameMode::Overworld);
    events.clear();
    game.launchFromOverworld(false);
    EXPECT_TRUE(logged("frame rendered"));
    EXPECT_LT(indexOf("frame rendered"), indexOf("map: leave"));
    game.exit();
}

} // namespace
