#include "data/FormationType.h"
#include "game/GameFixture.h"
#include "game/SoundObject.h"
#include "ships/Ship.h"
#include "world/WorldFactory.h"

namespace {

using WorldEvents = GameFixture;

// The world's events reach the missions and the tactical mode through the game state, only while the
// game is not lost for the missions, and nowhere when there is no receiver.
TEST_F(WorldEvents, EventsReachTheMissionsAndTheTacticalMode)
{
    enterSpace();
    game.createMissionManager("Data/MainGame/Missions", "missions", true);
    GameStateLink& link = game;
    MissionEventLink& missionEvents = game;
    events.clear();
    missionEvents.notifyMissions({ObjectiveType::Build, nullptr, nullptr, 22, 11, 5});
    missionEvents.notifyMissions({ObjectiveType::CollisionWithType});
    missionEvents.notifyMissions({ObjectiveType::GateActivated, nullptr, nullptr, 0, 0, 1});
    link.placeTacticalSunLight(nullptr);
    link.onAreaEffectAdded(nullptr);
    link.onAreaEffectRemoved(nullptr);
    link.onObjectChangedSides(nullptr);
    link.renderOneFrame();
    missionEvents.notifyMissions({ObjectiveType::Capture, nullptr, nullptr, 77});
    link.restoreSelectionGroups(nullptr, {1, 4});
    link.refreshTacticalObject(nullptr);
    EXPECT_EQ(events, (EventLog{"missions: build 5 11 22", "missions: collision_with_type 0 0 0",
                                "missions: gate_activated 1 0 0", "tactical: placeSunLight",
                                "tactical: addAreaOfEffect", "tactical: removeAreaOfEffect", "tactical: refreshObject",
                                "frame rendered", "missions: capture 0 0 77", "tactical: restoreSelectionGroups 1 4",
                                "tactical: refreshObject"}));
    EXPECT_EQ(link.getSelectionGroups(nullptr), (std::vector<int>{2, 5}));

    game.onPlayerDefeated(nullptr);
    events.clear();
    for (ObjectiveType kind : {ObjectiveType::Build, ObjectiveType::CollisionWithType, ObjectiveType::GateDeactivated,
                               ObjectiveType::Capture, ObjectiveType::PickUp, ObjectiveType::ShipClassGateTravel})
        missionEvents.notifyMissions({kind});
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& line) { return line.rfind("missions:", 0) == 0; }),
              0);
    game.exit();
}

TEST_F(WorldEvents, WithoutReceiversNothingHappens)
{
    game.enter();
    GameStateLink& link = game;
    MissionEventLink& missionEvents = game;
    events.clear();
    missionEvents.notifyMissions({ObjectiveType::Build, nullptr, nullptr, 22, 11, 5});
    missionEvents.notifyMissions({ObjectiveType::GateActivated, nullptr, nullptr, 0, 0, 1});
    link.placeTacticalSunLight(nullptr);
    link.onObjectChangedSides(nullptr);
    missionEvents.notifyMissions({ObjectiveType::Capture, nullptr, nullptr, 77});
    link.restoreSelectionGroups(nullptr, {1});
    link.refreshTacticalObject(nullptr);
    link.formationListAdd(nullptr);
    link.formationListRemove(nullptr);
    link.formationListUpdate(nullptr);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(link.getSelectionGroups(nullptr).empty());
    game.exit();
}

// The world's formation registry keeps the tactical formation list current through the game state: a new
// formation adds its lead, and the list's removals and refreshes reach the tactical mode with the same ship.
TEST_F(WorldEvents, FormationLeadsReachTheTacticalFormationList)
{
    enterSpace();
    WorldFactory* world = game.getWorld();
    auto* lead = new Ship(world, "lead", "Ship", nullptr, true, Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, 0u);
    world->insertObject(lead);
    events.clear();
    world->getShipServices().createFormation(lead, FormationType::File);
    GameStateLink& link = game;
    link.formationListUpdate(lead);
    link.formationListRemove(lead);
    EXPECT_EQ(events, (EventLog{"tactical: formationListAdd lead", "tactical: formationListUpdate lead",
                                "tactical: formationListRemove lead"}));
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

// The mission trigger's return to the main menu pops the game at the next frame, as the exit button does.
TEST_F(WorldEvents, TheWorldsReturnToTheMainMenuPopsTheGameAtTheNextFrame)
{
    enterSpace();
    GameStateLink& link = game;
    events.clear();
    link.returnToMainMenu();
    EXPECT_TRUE(logged("sounds stopped"));
    EXPECT_EQ(listener.pops, 0);
    game.update(16);
    EXPECT_EQ(listener.pops, 1);
    EXPECT_FALSE(logged("gui pulse"));
    game.exit();
}

// The world's map change runs through the game state's own: mode 8 now, the new sector at the next frame.
TEST_F(WorldEvents, TheWorldsMapChangeRunsAtTheNextFrame)
{
    folder.write("Data/MainGame/second.xml", "<?xml version=\"1.0\"?>\n<researchFile attr1=\"techs\"/>\n");
    enterSpace();
    GameStateLink& link = game;
    link.requestMapChange("second", true, false);
    EXPECT_EQ(game.getGameMode(), GameMode::MapChange);
    events.clear();
    game.update(16);
    EXPECT_TRUE(logged("research: list techs"));
    EXPECT_EQ(game.getGameMode(), GameMode::Ship);
    game.exit();
}

TEST_F(WorldEvents, ABaseCaptureForThePlayerPlaysItsCue)
{
    std::vector<std::string> made;
    shell.cues = new InterfaceSoundCues(
        [&made](const std::string& name) -> std::unique_ptr<SoundObject> {
            made.push_back(name);
            return nullptr;
        },
        true);
    shell.cues->setEnabled(true);
    game.enter();
    made.clear();
    GameStateLink& link = game;
    link.playBaseCapturedCue();
    EXPECT_EQ(made, std::vector<std::string>{"baseCaptured00"});
    game.exit();
}

} // namespace
