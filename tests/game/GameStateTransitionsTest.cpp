/*
 * Drives a game state through its mode changes between map, ship, tactical, docked, map change and
 * simulator, and checks both the resulting mode and the calls made on the way. Fake modes and a
 * fake shell write those calls into one shared event log. A test brings the game to a starting
 * mode, clears the log so that setup calls don't count, triggers the change and compares the log
 * or the state. Docking, undocking and sector changes are requested first and carried out by the
 * next update, so those tests run a frame before looking at the result. Every test leaves through
 * game.exit().
 */
#include "flight/ShipController.h"
#include "game/CommonCommand.h"
#include "game/SectorFixture.h"
#include "view/ScreenEffectManager.h"
#include "world/FleetCaps.h"
#include "world/WorldFactory.h"

namespace {

using Transitions = SectorFixture;

// The calls into the modes, without the game state's own log lines and the frame's pulses.
EventLog modeCalls(const EventLog& events)
{
    EventLog calls;
    // A call is logged as "receiver: call", so the colon and space select it. Deletions such as
    // "tactical deleted" have no colon and need the second test, while lines like "frame rendered"
    // match neither and drop out.
    for (const std::string& entry : events)
        if (entry.find(": ") != std::string::npos || entry.find(" deleted") != std::string::npos)
            calls.push_back(entry);
    return calls;
}

TEST_F(Transitions, LaunchingFromTheMapBuildsSpaceInOrder)
{
    game.enter();
    game.setGameMode(GameMode::Overworld);
    // Entering the game and the switch to the map log calls of their own; without this they would
    // stand in front of the launch sequence and the comparison would fail.
    events.clear();
    game.launchFromOverworld(true);
    // The whole list is compared, so a missing, additional or swapped call fails. The world
    // reaches the map and the ship switch before the tactical mode is set up, space is built after
    // that, and the map is left last.
    EXPECT_EQ(modeCalls(events),
              (EventLog{"map: world set", "ship switch: world set", "tactical: applySettings",
                        "tactical: ship switch set", "ship switch: tactical set", "map: buildSpaceFromMap",
                        "map: launchEncounterForObject", "tactical: setMissionText", "tactical: ability bar set",
                        "tactical: research cleared", "tactical: setFocusShip", "map: leave"}));
    EXPECT_EQ(game.getGameMode(), GameMode::Ship);
    EXPECT_NE(game.getShipController(), nullptr);
    EXPECT_EQ(game.getWorld()->getMessages().get(WorldFactory::GuiLine).text, "Now in SHIP mode...");
    game.exit();
}

// Ships sent to one place line up behind each other; back in ship mode the line starts again at its front.
TEST_F(Transitions, EnteringShipModeStartsTheArrivalLinesAfresh)
{
    enterSpaceAsPlayer();
    const Station* depot = playerStation("Depot", Ogre::Vector3(0, 0, -5000));
    const Ogre::Vector3 size(40, 20, 60);
    FleetCaps& fleet = world().getFleet();
    const Ogre::Vector3 first = fleet.addArrivalOffset(depot, size);
    ASSERT_NE(fleet.addArrivalOffset(depot, size), first) << "the second ship queues behind the first";
    // The same command toggles: the first call goes to tactical mode, the second comes back to
    // ship mode, which is the entry under test.
    game.executeCommonCommand(static_cast<int>(CommonCommand::Tactical));
    game.executeCommonCommand(static_cast<int>(CommonCommand::Tactical));
    ASSERT_EQ(game.getGameMode(), GameMode::Ship);
    // Two ships have already queued at the depot, so getting the first offset again shows that the
    // line was emptied.
    EXPECT_EQ(fleet.addArrivalOffset(depot, size), first);
    game.exit();
}

TEST_F(Transitions, LeavingSpaceDeletesTheSpaceObjects)
{
    enterSpaceAsPlayer();
    readyToLeaveSpace();
    events.clear();
    game.executeCommonCommand(0); // "overworld"
    // The ability bar and the ship switch let go of the tactical mode before it is deleted, and
    // the world is cleared from its holders after that. Another order could leave a holder with a
    // pointer to a deleted object.
    EXPECT_EQ(modeCalls(events),
              (EventLog{"map: showMap", "tactical: ability bar cleared", "ship switch: tactical cleared",
                        "tactical deleted", "ship switch: world cleared", "map: world cleared"}));
    EXPECT_EQ(game.getGameMode(), GameMode::Overworld);
    EXPECT_EQ(game.getWorld(), nullptr);
    EXPECT_EQ(game.getShipController(), nullptr);
    game.exit();
}

TEST_F(Transitions, LeavingSpaceIsRefusedWhenBlockedLostOrTooNear)
{
    struct Case
    {
        const char* name;
        bool blocked;
        bool lost;
        bool farEnough;
    };
    // Each row sets exactly one hindrance and leaves the other two conditions favourable, so a
    // refusal can only come from the one named.
    for (const Case& c : {Case{"blocked by a mission", true, false, true}, Case{"game lost", false, true, true},
                          Case{"too near the map object", false, false, false}}) {
        enterSpaceAsPlayer();
        readyToLeaveSpace();
        // These overrides follow readyToLeaveSpace() so that they have the last word. The flag is
        // inverted: blocked = true becomes allowed = false.
        game.setLeaveSpaceAllowed(!c.blocked);
        if (c.lost)
            game.onPlayerDefeated(nullptr);
        modes.map->farEnough = c.farEnough;
        game.switchOverworldSpace();
        EXPECT_EQ(game.getGameMode(), GameMode::Ship) << c.name;
        EXPECT_NE(game.getWorld(), nullptr) << c.name;
        game.exit();
    }
}

TEST_F(Transitions, DockingAndUndocking)
{
    enterSpace();
    events.clear();
    game.requestTransition(PendingTransition::Dock);
    game.update(16);
    // The docked mode is given the map before space is torn down, and docking begins only once the
    // world has been cleared.
    EXPECT_EQ(
        modeCalls(events),
        (EventLog{"docked: setOverworld", "tactical: ability bar cleared", "ship switch: tactical cleared",
                  "tactical deleted", "ship switch: world cleared", "map: world cleared", "docked: beginDocking"}));
    EXPECT_EQ(game.getGameMode(), GameMode::Docked);

    events.clear();
    game.requestTransition(PendingTransition::Undock);
    game.update(16);
    // The first eleven calls are the same as for a launch from the map. Only the ending differs:
    // the map prepares the launch from the base and the docked mode is deleted, where the other
    // launch ends with "map: leave".
    EXPECT_EQ(
        modeCalls(events),
        (EventLog{"map: world set", "ship switch: world set", "tactical: applySettings", "tactical: ship switch set",
                  "ship switch: tactical set", "map: buildSpaceFromMap", "map: launchEncounterForObject",
                  "tactical: setMissionText", "tactical: ability bar set", "tactical: research cleared",
                  "tactical: setFocusShip", "map: prepareLaunchFromBase", "docked deleted"}));
    EXPECT_NE(game.getWorld(), nullptr);
    EXPECT_EQ(game.getDocked(), nullptr);
    game.exit();
}

TEST_F(Transitions, LaunchAndUndockOnlyWorkFromTheirOwnModes)
{
    enterSpace();
    WorldFactory* world = game.getWorld();
    game.launchFromOverworld(true);
    game.undock();
    // The game is neither on the map nor docked here, so both calls must do nothing. An unchanged
    // world pointer shows that the sector was not built anew.
    EXPECT_EQ(game.getWorld(), world);
    game.exit();
}

TEST_F(Transitions, ShipAndTacticalMode)
{
    enterSpace();
    events.clear();
    game.executeCommonCommand(1); // "tactical"
    EXPECT_EQ(game.getGameMode(), GameMode::Tactical);
    EXPECT_EQ(modeCalls(events), EventLog{"tactical: enter"});
    events.clear();
    game.executeCommonCommand(1);
    EXPECT_EQ(game.getGameMode(), GameMode::Ship);
    EXPECT_EQ(modeCalls(events), EventLog{"tactical: exit"});

    // With permission withdrawn the same command leaves the mode alone and puts a message on the
    // GUI line; the expected text includes the colour tag.
    modes.map->tacticalPermitted = false;
    game.executeCommonCommand(1);
    EXPECT_EQ(game.getGameMode(), GameMode::Ship);
    EXPECT_EQ(game.getWorld()->getMessages().get(WorldFactory::GuiLine).text,
              "[colour='FFFF0000']Tactical not available...");
    game.exit();
}

TEST_F(Transitions, DefeatDuringAMapChangeIsDeferred)
{
    enterSpace();
    // No frame runs between this request and the defeat, so the map change is still outstanding
    // when the defeat arrives.
    game.requestMapChange("nextSector", false, false);
    EXPECT_EQ(game.getGameMode(), GameMode::MapChange);
    game.onPlayerDefeated(nullptr);
    EXPECT_FALSE(game.isGameOver());
    game.exit();
}

// A map change asked for during a cutscene finishes the cutscene at once and loads the map in the next frame.
TEST_F(Transitions, AMapChangeDuringACutsceneFinishesItFirst)
{
    folder.write("Data/MainGame/second.xml", "<?xml version=\"1.0\"?>\n<researchFile attr1=\"techs\"/>\n");
    enterSpace();
    game.setGameMode(GameMode::Cutscene);
    events.clear();
    game.requestMapChange("second", false, false);
    EXPECT_TRUE(logged("cutscenes: finish"));
    EXPECT_EQ(game.getGameMode(), GameMode::MapChange);
    // The log is not cleared again before the update, so this check proves that the loading screen
    // found afterwards comes from that frame and not from the request.
    EXPECT_FALSE(logged("loading screen"));
    game.update(16);
    EXPECT_TRUE(logged("loading screen"));
    EXPECT_EQ(game.getGameMode(), GameMode::Ship);
    game.exit();
}

TEST_F(Transitions, AMissingSectorEndsTheMapChangeWithTheFileNamed)
{
    enterSpace();
    game.requestMapChange("noSuchSector", true, false);
    game.update(16);
    // Asserted rather than expected, because front() on an empty list would be undefined.
    ASSERT_EQ(shell.failures.size(), 1u);
    EXPECT_NE(shell.failures.front().find("noSuchSector.xml"), std::string::npos);
    EXPECT_TRUE(game.isPopRequested());
    game.exit();
}

// A mission file's map name that is not a bare file name is refused while the sector is still untouched.
TEST_F(Transitions, AMapNameThatIsNotAPlainFileNameIsRefusedBeforeAnythingChanges)
{
    const struct
    {
        const char* name;
    } cases[] = {{"../sector2"}, {"maps/sector2"}, {"..\\sector2"}, {".."}, {""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enterSpace();
        const GameMode before = game.getGameMode();
        events.clear();
        game.requestMapChange(c.name, true, true);
        EXPECT_EQ(game.getGameMode(), before);
        // The raw log is compared here, not modeCalls(), so the refusal must be the only thing
        // that happened at all.
        EXPECT_EQ(events, EventLog{"Map change refused: \"" + std::string(c.name) + "\" is not a plain map name"});
        // One more frame shows that no change was left waiting; a pending one would try to load
        // the sector and, as with a missing file, report a failure and ask for a pop.
        game.update(16);
        EXPECT_TRUE(shell.failures.empty());
        EXPECT_FALSE(game.isPopRequested());
        game.exit();
    }
}

TEST_F(Transitions, DefeatShowsTheDefeatScreenOfTheRun)
{
    for (bool simulator : {false, true}) {
        enterSpace();
        modes.map->simulator = simulator;
        events.clear();
        game.onPlayerDefeated(nullptr);
        EXPECT_TRUE(game.isGameOver());
        EXPECT_EQ(shell.sheet, GuiSheet::Defeat);
        // Exactly one of the two texts may appear: with simulator = false the first is shown and
        // the second is not, with true the reverse.
        EXPECT_EQ(logged("Defeat/txtEndGame shown"), !simulator);
        EXPECT_EQ(logged("Defeat/txtEndGameSimulator shown"), simulator);
        game.exit();
    }
}

// The simulator reads its scenario and missions from the scenario folder of its source; its game-over
// countdown ends in the docked mode, and so does a scenario that cannot be read, which is named.
TEST_F(Transitions, TheSimulatorRunsItsScenarioAndReturnsToTheDockedMode)
{
    folder.write("Save/CustomBattle/arena.xml", "<?xml version=\"1.0\"?>\n<version attr1=\"8888\"/>\n");
    game.enter();
    game.dock();
    modes.map->simulator = true;
    // The first argument selects the folder: source 2 reads arena.xml from Save/CustomBattle and
    // its missions from the Missions folder below it, while source 0 further down looks in
    // Data/InstantAction/Scenarios.
    game.startSimulator(2, "arena", "fight.xml");
    EXPECT_EQ(game.getGameMode(), GameMode::Ship);
    ASSERT_NE(game.getWorld(), nullptr);
    EXPECT_NE(game.getMissions(), nullptr);
    EXPECT_EQ(game.getStartFilesFolder(), "Save/CustomBattle");
    EXPECT_EQ(game.getMissionsFolder(), "Save/CustomBattle/Missions");
    EXPECT_TRUE(logged("map: refreshPlayerFactions")) << "a custom battle brings the player's factions in line";

    game.onPlayerDefeated(nullptr);
    events.clear();
    // Each step is one second of game time. The loop stops as soon as the docked mode is back, and
    // the limit of 190 steps turns a countdown that never ends into a failed check instead of a
    // hang.
    for (int second = 0; second < 190 && game.getGameMode() != GameMode::Docked; ++second)
        game.update(1000);
    EXPECT_EQ(game.getGameMode(), GameMode::Docked);
    EXPECT_EQ(game.getWorld(), nullptr);
    EXPECT_LT(indexOf("map: endSimulator"), indexOf("docked: enter"));
    EXPECT_FALSE(game.isPopRequested());

    // Emptied so that the count of one below covers only the scenario that cannot be read.
    shell.failures.clear();
    game.startSimulator(0, "missing", "");
    ASSERT_EQ(shell.failures.size(), 1u);
    EXPECT_NE(shell.failures.front().find("Data/InstantAction/Scenarios/missing.xml"), std::string::npos);
    EXPECT_EQ(game.getGameMode(), GameMode::Docked);
    EXPECT_EQ(game.getWorld(), nullptr);
    game.exit();
}

// The docked simulator's battle editor pushes the instant-action state over the game, which stays entered
// underneath.
TEST_F(Transitions, TheBattleEditorPushesTheInstantActionStateOverTheGame)
{
    // A second state on the same shell and modes; the test compares only its address, to see that
    // this registered state was the one pushed.
    GameState instantAction(shell, modes);
    listener.registerState("InstantState", &instantAction);
    game.enter();
    game.dock();
    game.openBattleEditor();
    EXPECT_EQ(shell.startKind, static_cast<int>(StartKind::ArenaStart));
    EXPECT_EQ(listener.pushed, std::vector<AppState*>{&instantAction});
    EXPECT_EQ(game.getGameMode(), GameMode::Docked);
    game.exit();
}

// After a map change or a gate travel the mode is ship mode at once, but the controller enters it only when
// the fade from black has ended; a gate travel with a mission's cutscene waiting starts that instead.
TEST_F(Transitions, ANewSectorIsEnteredWhenItsFadeEnds)
{
    folder.write("Data/MainGame/second.xml", "<?xml version=\"1.0\"?>\n<researchFile attr1=\"techs\"/>\n");
    for (bool gate : {false, true}) {
        enterSpace();
        if (gate)
            game.requestGateTravel("second", "entry");
        else
            game.requestMapChange("second", false, false);
        game.update(16);
        ASSERT_EQ(game.getGameMode(), GameMode::Ship) << gate;
        ASSERT_NE(game.getShipController(), nullptr);
        EXPECT_FALSE(game.getShipController()->isInShipMode()) << gate;
        // At most 120 frames of 16 ms, just under two seconds, are allowed for the fade; if it
        // takes longer the loop ends and the check after it fails.
        for (int frame = 0; frame < 120 && shell.screenEffects()->isFading(); ++frame)
            game.update(16);
        EXPECT_TRUE(game.getShipController()->isInShipMode()) << gate;
        game.exit();
    }
}

TEST_F(Transitions, AGateTravelStartsAWaitingCutsceneInsteadOfTheFade)
{
    folder.write("Data/MainGame/second.xml", "<?xml version=\"1.0\"?>\n<researchFile attr1=\"techs\"/>\n");
    modes.missionsWithPendingCutscene = true;
    enterSpace();
    game.createMissionManager("Data/Missions", "mission.xml", false);
    game.requestGateTravel("second", "entry");
    // Cleared after the request, so the mission start found below must come from the frame that
    // carries out the travel.
    events.clear();
    game.update(16);
    EXPECT_TRUE(logged("missions: startPendingMission"));
    EXPECT_FALSE(shell.screenEffects()->isFading());
    game.exit();
}

} // namespace
