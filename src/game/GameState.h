#pragma once
// GameState: the app state of the running game.
// - Registered once as "GameState" and pushed over the main menu for every new or loaded game; entered
//   and exited many times, so every game object is made in `enter` or by a mode change and deleted in
//   `exit`. Owns the three scene managers, the ship camera, the strategic map, the docked mode, and
//   while the player is in space the sector world, the tactical controller, the ship controller and the
//   mission manager, plus the cutscene player. The framework keeps the load screen (which numbers the saves),
//   the interface cues, the music and the screen effects; they are created here only when missing.
// - Called by the framework's main loop (`update` once per frame, the input callbacks), by the modes for
//   their transitions through their hosts (ModeHost and the per-mode hosts), and by the sector world
//   through GameStateLink.
// - Promises: a pop request or a pending transition is carried out at the start of a frame and ends it;
//   a frame over one second runs no game step; mode objects are deleted in a fixed order with a log line
//   each; every relay to a mode object that does not exist does nothing. A save is written completely or
//   not at all, under "Save" or "Save/Autosave", with a plain file name only.
// The mode objects of other subsystems come from the GameModeFactory; the program around it from the
// GameShell.
#include <OgreVector.h>

#include <map>
#include <memory>
#include <string>

#include "framework/AppState.h"
#include "frontend/ControlMappingOwner.h"
#include "frontend/OptionsOwner.h"
#include "frontend/SaveAndLoadOwner.h"
#include "game/AutosaveTimer.h"
#include "game/CommsHost.h"
#include "game/CutsceneHost.h"
#include "game/DockedHost.h"
#include "game/GameExplosionLink.h"
#include "game/GameMode.h"
#include "game/GameModeFactory.h"
#include "game/GameModeStack.h"
#include "game/GameObjectSoundLink.h"
#include "game/GameWeaponSoundLink.h"
#include "game/MapHost.h"
#include "game/MissionHost.h"
#include "game/PanelHost.h"
#include "game/SpaceHost.h"
#include "game/TimeDilation.h"
#include "game/TutorialHost.h"
#include "view/FadeOwner.h"
#include "world/GameStateLink.h"
#include "world/MissionEventLink.h"

namespace Ogre {
class Billboard;
class Camera;
class SceneManager;
} // namespace Ogre
namespace platform {
class SoundManager;
}
class CommonCommands;
class CommsDialog;
class CutscenePlayback;
class DockedMode;
class GameAbilityBar;
class GameInputRouter;
class GameShell;
class MissionControl;
class OgreFramework;
class MusicControl;
class MissionDialog;
class Mission_LibraryObject;
class OmniCam;
class ResearchControl;
class SaveAndLoad;
class ShipController;
class ShipSwitchPanel;
class CommsMapLink;
class StrategicMap;
class TacticalMode;
class TutorialControl;
class UnifiedInGameGUI;
class WorldFactory;
class XmlDocument;

class GameState : public AppState,
                  public OptionsOwner,
                  public ControlMappingOwner,
                  public SaveAndLoadOwner,
                  public GameStateLink,
                  public MissionEventLink,
                  public FadeOwner,
                  public MapHost,
                  public SpaceHost,
                  public DockedHost,
                  public CutsceneHost,
                  public MissionHost,
                  public TutorialHost,
                  public CommsHost,
                  public PanelHost
{
public:
    // Registers the state with the program's own shell over the framework and the given mode factory.
    static void create(AppStateListener* listener, std::string name, OgreFramework& framework,
                       platform::SoundManager& sound, std::unique_ptr<GameModeFactory> modes);

    // Borrows the shell and the factory (tests); the other form owns them.
    GameState(GameShell& shell, GameModeFactory& modes);
    GameState(std::unique_ptr<GameShell> shell, std::unique_ptr<GameModeFactory> modes);
    ~GameState() override;
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // Lifecycle.
    void enter() override;
    void exit() override;
    bool pause() override;
    void resume() override;
    void resetState();
    void setListener(AppStateListener* listener) { parent = listener; }

    // Frame and modes.
    void update(double elapsedMilliseconds) override;
    void requestTransition(PendingTransition transition) override { pendingTransition = transition; }
    void requestPop();
    void pauseWorld() override { worldPaused = true; }
    void openInGameMenu();
    void restoreMode();
    void resumeMode();
    void returnToPreviousMode();
    void leaveMenuState();
    void closeMenu();
    void stepWorldForCutscene(bool skip) override;
    void enterCutsceneMode() override;
    void leaveCutsceneMode() override;
    void onCutsceneFragmentStarted() override;
    void playScreenFade(FadeMode fade) override;
    WorldFactory* getCutsceneWorld() const override;
    MusicControl* getMusic() const override;
    void loadMissionFile(const Mission_LibraryObject& mission) override;
    // The unified panel (GameStatePanel.cpp): the watched list takes the object; nothing without a panel.
    void refreshWatchedObject(PhysicalObject* object) override;
    bool isPlayerWanted() const override;
    std::string getWantedText() const override;
    std::string getOverworldStatusText() override;
    Ship* getWorldPlayerShip() const override;
    // The panel, made when missing (with the tactical controller when one exists).
    void ensurePanel();
    UnifiedInGameGUI* getPanel() const { return panel.get(); }
    // Time dilation (GameStateTimeDilation.cpp): the world's time slows to a floor and recovers.
    void startTimeDilation(float length, bool lock) override;
    void setTimeScale(float hold, float length, bool force) override;
    void changeTimeDilation(float length, bool force) override { setTimeScale(-1.0f, length, force); }
    void toggleTimeDilation() override;
    bool isTimeDilationActive() const override { return timeDilation.isActive(); }
    bool isTimeDilationEngaged() const override { return timeDilation.isEngaged(); }
    void holdTimeDilation() override { timeDilation.hold(); }
    void stepTimeDilation(float seconds);
    const TimeDilation& getTimeDilation() const { return timeDilation; }
    // Comms and the mission screen (GameStateMissions.cpp).
    void closeComms() override;
    void toggleMissionScreen();
    void openMissionScreen();
    void closeMissionScreen();
    void onFadeInFinished();
    void onEnterFadeFinished();
    // What the screen effects tell the state when their fades end or freeze the game.
    void closeMenuToShipMode() override { onFadeInFinished(); }
    void closeMenuToSpace() override { onEnterFadeFinished(); }

    // Mode transitions.
    void switchOverworldSpace();
    bool canLeaveSpace(bool quiet);
    void leaveSpace();
    void launchFromOverworld(bool launch);
    void buildSpaceFromOverworld(bool launch);
    void dock();
    void undock();
    void enterShipMode(bool fadeIn, bool keepTacticalView) override;
    void enterTactical(bool fadeIn) override;
    void toggleShipSwitchFromPanel() override;
    void toggleShipSwitch();
    // The ability bar's ship (the command ship) becomes the flown ship in ship mode, the tactical focus in
    // tactical mode; nothing without one.
    void switchToCommandShip();
    void enterMapMode() override;
    // The sector's dust clouds follow the rig (the ship camera in ship mode, the map camera of the tactical
    // view over the ship scene), or nothing where the ship scene is not seen.
    void followWithDust(OmniCam* rig) override;
    void requestMapChange(const std::string& mapName, bool preserveShips, bool preserveStations) override;
    // The docked simulator's battle: the scenario of that source (0 the game's, 1 the mod's, 2 to 4 custom
    // battles) with its mission file (none when empty). A scenario that cannot be read ends the simulator.
    void startSimulator(int source, const std::string& scenario, const std::string& missionFile) override;
    // Back to the docked mode from the simulator's battle.
    void endSimulator();
    void requestGateTravel(const std::string& mapName, const std::string& entryGateName) override;
    void onPlayerDefeated(PhysicalObject* object);
    void showDefeatScreen();
    // The docked simulator's battle editor: the instant-action state is pushed over the game, which is paused,
    // not left.
    void openBattleEditor() override;
    void setStartKind(StartKind kind) override;
    BattleRequest battleRequest() const override;
    void clearBattleRequest() override;
    // A test battle's ship: the new ship takes the old one's place and the controls, the old one is moved
    // off and removed.
    void replacePlayerShip(const Ship_LibraryObject& definition) override;
    // The upgrades are fitted to the controlled ship; one of the skies they list, at random, becomes the
    // sector's background.
    void fitPlayerShipUpgrades(const std::vector<const ShipUpgrade_LibraryObject*>& upgrades) override;
    std::unique_ptr<SceneSound> createSceneSound(std::uint32_t soundId, const std::string& name,
                                                 Ogre::SceneManager* sceneManager, Ogre::SceneNode* node) override;
    void fadeInScene(Ogre::SceneManager* scene) override;
    void fadeInBlack(float seconds, float delay) override;
    void fadeInBlack(float seconds, float delay, bool hideGui) override;
    void fadeOutBlack(float seconds) override;
    bool isScreenFading() const override;
    void detachFadeRect() override;
    void resumeAllSounds() override;
    // 0, 1 or 2: the map keeps the level and the difficulty screen ticks its box; other levels do nothing.
    void selectDifficulty(int level);

    // Saves, new game and loading.
    bool saveGame(const std::string& name, bool autosave);
    bool isSaveAllowed() const;
    void updateAutosave(float seconds);
    void quickSave(const std::string& name) override;
    void saveLastDockAutoSave() override;
    bool saveNamed(const std::string& name, bool resetAutosaveTimer) override;
    void saveFromMenu();
    void startNewGame();
    bool loadSave();
    bool readMapOfSave(XmlDocument& file, const std::string& path);
    void loadChosenSave();
    // The load screen's calls: its chosen save loads in place; its back button is Escape's handling.
    void loadPendingSave() override { loadChosenSave(); }
    void back() override;
    // False, with the failure reported naming the file, when the sector could not be read or built.
    bool loadSectorFile(const std::string& folder, const std::string& name);
    void fillSector(XmlDocument& file, const std::string& fileName);
    bool loadOverworldStartFile(const std::string& folder, const std::string& name);
    std::string getStartFilesFolder() const;
    std::string getMissionsFolder() const override;
    std::string getCutscenesFolder() const override;

    // Input (routing in GameInputRouter) and the common commands.
    bool keyPressed(const OIS::KeyEvent& event) override;
    bool keyReleased(const OIS::KeyEvent& event) override;
    bool mouseMoved(const OIS::MouseEvent& event) override;
    bool mousePressed(const OIS::MouseEvent& event, OIS::MouseButtonID button) override;
    bool mouseReleased(const OIS::MouseEvent& event, OIS::MouseButtonID button) override;
    bool buttonPressed(const OIS::JoyStickEvent& event, int button) override;
    bool axisMoved(const OIS::JoyStickEvent& event, int axis) override;
    bool sliderMoved(const OIS::JoyStickEvent& event, int slider) override;
    bool povMoved(const OIS::JoyStickEvent& event, int pov) override;
    void runCommonCommand(int input, int inputKind);
    void executeCommonCommand(int commandId);
    void setTextEntryActive(bool active) { textEntryActive = active; }
    void setMenuScreen(MenuScreen screen) { menuScreen = screen; }
    MenuScreen getMenuScreen() const { return menuScreen; }
    bool isMenuScreenOpen() const { return menuScreenOpen; }

    // The in-game menu, its save dialog, the difficulty screen and the guide (GameStateMenu.cpp).
    void showInGameMenu();
    void refreshMenuButtons();
    // The shown buttons of the menu one under the other, without the gap of a hidden one.
    void stackMenuButtons(bool simulator);
    bool isSaveOffered() const;
    void closeSaveDialog();
    void openSaveDialog();
    void onSaveListSelection();
    void cancelSaveDialog();
    void openLoadScreen();
    // The defeat screen's load button: the menu opens under the load screen, so that its back leads there.
    void openLoadFromDefeat();
    void openOptions();
    void openControlMapping();
    void openDifficultyScreen();
    void leaveDifficultyScreen();
    // A difficulty box was clicked: its level when it is now ticked, else the other level.
    void onDifficultyBoxClicked(const char* box, int levelTicked, int levelUnticked);
    // Without a world the cue "deny00"; with one the hostile ships near the player's lose that share of health.
    void applyHealthPenalty(float fraction);
    void exitToMainMenu();
    void openGuideForMode();
    void openGuideForMission();

    // Interface cues and settings the modes read through their host.
    void playCue(InterfaceSoundCues::Cue cue) override;
    void fadeOutCue(InterfaceSoundCues::Cue cue, float seconds) override;
    const OptionSettings* settings() const override;

    // Settings call-backs.
    void applyOptions() override;
    void refreshMouseSpeed() override;
    void applyFov() override;
    void setGamma(float value) override;
    void closeOptions() override;

    // Control-mapping call-backs.
    void beginBindingCapture() override;
    void endBindingCapture() override;
    void closeControlMapping() override;
    // Escape while a binding waits for its input: no set takes one, and the screen shows again.
    void cancelBindingCapture();

    // What the sector world tells the game state.
    bool isPaused() const override { return worldPaused; }
    void onObjectAdded(WorldFactory* world, PhysicalObject* object) override;
    void ensureTacticalObject(PhysicalObject* object) override;
    void onObjectRemoved(PhysicalObject* object, bool quiet) override;
    void onObjectRemovedFromList(PhysicalObject* object) override;
    void shiftMissionOrigin(const Ogre::Vector3& offset) override;
    void onMissileLaunched(Missile* missile) override;
    void onAreaEffectRemoved(AreaOfEffectObject* field) override;
    void onAreaEffectAdded(AreaOfEffectObject* field) override;
    // Game events reach the missions only while the game is not lost.
    void notifyMissions(const GameEvent& event) override;

    // What the missions ask of the game state (GameStateMissions.cpp).
    bool isGameOver() const override { return gameLost; }
    void playCutscenes(const std::vector<std::string>& names) override;
    void openCommsScreen(MissionDialog& dialog) override;
    void addMarkedObject(PhysicalObject* object) override;
    MarkerHandle placePointMarker(const Ogre::Vector3& position) override;
    MarkerHandle addTacticalMarker(const Ogre::Vector3& position) override;
    void removePointMarker(MarkerHandle handle) override;
    void movePointMarker(MarkerHandle handle, const Ogre::Vector3& position) override;
    void refreshControlPanels() override { refreshMissionHudText(); }
    // The map's mission lines go to the flight HUD and to the tactical view, to each that exists.
    void refreshMissionHudText();
    void removeTacticalMarker(MarkerHandle handle) override;
    void completeOverworldMission(const Mission_LibraryObject& mission) override;
    void showMissionScreen() override;
    std::string getBindingText(const std::string& commandSet, const std::string& commandName) const override;
    // The tutorial listener's key and input events, for the missions (only in ship and tactical mode for
    // commands).
    void notifyMissionsKey(int key, bool shift, bool ctrl, bool alt) override;
    void notifyMissionsCommand(int input, int modifier) override;
    HeldInput readHeldInput() const override;
    // The player hails the object: true when a mission took the call (no comms window then).
    bool hailTarget(PhysicalObject* object);
    // The "comms" command: the flight HUD's target is hailed; a mission takes the call first, and an object
    // that cannot be hailed gives the refusal cue.
    void hailHudTarget();
    // A comms line: on the HUD strip, or else in the comms window as the contact's opening line.
    void sendComms(PhysicalObject* contact, DialogType type, bool toHud, bool fromPlayer);
    void openCommsWith(PhysicalObject* contact, DialogType opening);
    // A line the world sends (a ship's remark), for the HUD strip.
    void queueComms(PhysicalObject* sender, int messageKind) override;

    // CommsHost.
    void showCommsSheet() override;
    PhysicalObject* getControlledShip() const override;
    int getPlayerCredits() const override;
    void addPlayerCredits(int amount, bool earned) override;
    void subtractPlayerCredits(int amount) override;
    int getPlayerPirateReputation() const override;
    float getPlayerWantedLevel() const override;
    void addPlayerWantedTime(float seconds, float unlessAbove) override;
    bool isBountyTarget(const PhysicalObject* contact) const override;
    bool bountyTargetMayAttack(const PhysicalObject* contact) override;
    int ransomAmount(const PhysicalObject* contact) override;
    bool hasPaidPlayer(const PhysicalObject* contact) const override;
    void makePeaceAfterRansom(PhysicalObject* contact) override;
    void makePeaceAfterPayment(PhysicalObject* contact) override;
    bool hasEscortMissionFor(const PhysicalObject* contact) const override;
    void startEscortMission(PhysicalObject* contact) override;
    float remainingOrderDistance(const PhysicalObject* contact) const override;
    bool orderFollowPlayer(PhysicalObject* contact) override;
    void requestRepair(PhysicalObject* contact) override;
    bool allowsDocking(PhysicalObject* base) override;
    DialogType dockAnswer(PhysicalObject* base) override;
    // The map's face for the comms dialog; null without a map or before it offers one.
    CommsMapLink* commsMap() const;
    void placeTacticalSunLight(DistantSun* sun) override;
    void renderOneFrame() override;
    std::vector<int> getSelectionGroups(PhysicalObject* object) override;
    void onObjectChangedSides(PhysicalObject* object) override;
    void requestDockedMode() override { requestTransition(PendingTransition::Dock); }
    void changePirateReputation(int change) override;
    Ogre::Vector3 getCameraPosition() const override;
    // From the ship controller's camera, whatever the mode (from the mode's camera without a controller).
    float distanceFromCamera(const Ogre::Vector3& point) const override;
    // The ship the player flies went into a gate: its camera pulls out to watch it go.
    void onPlayerShipEnteredGate(PhysicalObject* ship) override;
    bool isOverworldTimeRunning() const override;
    void playRaceGateCue() override;
    // A random track replaces whatever plays, after the fade time; the selection and flags choose nothing yet.
    void playMusic(int track, int flags, float fadeSeconds) override;
    void advanceLoadingBar(float progress) override;
    void playShipBuiltCue() override;
    void playPlatformBuiltCue() override;
    void onPlayerShipLost() override;
    void returnToMainMenu() override { requestPop(); }
    void restoreSelectionGroups(PhysicalObject* object, const std::vector<int>& groups) override;
    void refreshTacticalObject(PhysicalObject* object) override;
    void onObjectDestroyedByName(PhysicalObject* object) override;
    void formationListAdd(Ship* lead) override;
    void formationListRemove(Ship* lead) override;
    void formationListUpdate(Ship* lead) override;
    void playBaseCapturedCue() override;
    bool isMainGameStart() const override;
    // The ship becomes the controlled one (with its camera when asked) and the tactical mode's focus.
    void setTarget(PhysicalObject* object, bool withCamera) override;
    // The mission trigger's game over: the player is defeated with no object.
    void gameOver() override { onPlayerDefeated(nullptr); }
    void setPreserveShips(bool preserve) override { preserveShips = preserve; }
    void createTutorialListener() override;
    void deleteTutorialListener();
    void addUpgradeToAbilityBar(std::uint32_t upgradeId, bool unhide) override;
    // In ship mode the controlled ship goes back to its crew.
    void releasePlayerControl() override;
    // The overworld's word; always without one.
    bool isShipChangePermitted() const override;
    bool isScreenCovered() const override;

    // Research (the manager serves the player's faction; each call does nothing when none could be made).
    void completeResearch() override;
    void completeResearchItems(const std::vector<const Research_LibraryObject*>& items) override;
    void addResearch(const std::vector<const Research_LibraryObject*>& items) override;
    // Only with a manager, and the world is not told.
    void refreshUnlockedResearch() override;
    void notifyResearch(std::uint32_t definitionHash, int kind) override;
    ResearchLink* getResearchManagerFor(std::uint32_t factionHash) override;
    std::vector<const Research_LibraryObject*> getCompletedResearch(std::uint32_t factionHash) const override;
    // The manager, made when missing.
    ResearchControl* getResearchManager();
    // Reads the research list of a sector file (a plain file name only), making the manager when missing.
    void loadResearchList(const std::string& name);

    // Create and delete operations of the mode changes and the save code.
    void createSceneManagers();
    void createShipCamera();
    void ensureCutscenePlayer();
    // The ship-switch panel, made when missing; the ship controller is given it.
    void ensureShipSwitch();
    void createOverworld();
    // The comms dialog with the strategic map, made when missing.
    void ensureCommsHandler();
    void deleteCommsHandler();
    void deleteShipSwitch();
    void ensureDocked();
    void createWorld();
    void createTactical();
    void ensureShipController(bool launch);
    // The ability bar, made once a world exists; deleted with the world.
    void ensureAbilities();
    void createMissionManager(const std::string& folder, const std::string& file, bool newGame);
    // A new manager for the player's faction; the bases and the tactical mode are given it.
    void createResearchManager();
    void deleteResearchManager();
    void deleteCutscenePlayer();
    void deleteDocked();
    void deleteMissionManager();
    void deleteAbilities();
    bool dropAbilitiesFor(PhysicalObject* object);
    void deleteTactical();
    void deleteWorld();
    // The world's sound switch; off while there is no world.
    bool isWorldSoundOn() const;
    // The explosion pool limit and the bare-bones look, from the settings.
    void applyWorldSettings();
    // Every flight option of the ship controller: crew control, HUD grids, mouse, camera, joystick, dust.
    void applyShipControllerOptions();
    // The ship-switch panel's time slowing, by the setting.
    void applyShipSwitchOptions();
    // The screen effects of the view entered, by the settings (the table of ScreenEffectSets), with the camera
    // shake setting; the tactical scene is drawn once at once with them. The view is kept for re-applying.
    void showEffects(EffectView view) override;
    // The set of the view last shown again, as the settings now stand.
    void reapplyEffects();
    // The view of space now shown: the flight view, or the tactical view over its scene.
    EffectView spaceView() const;
    void toggleShipSwitchPanelByMode();
    // The ship camera's dust takes the sector's particle template.
    void giveCameraTheSectorDust();
    void deleteShipController();
    void deleteSpaceObjects();
    void deleteGameObjects();
    void deleteAllModeObjects();

    // Queries.
    GameMode getGameMode() const override { return mode; }
    void setGameMode(GameMode newMode) { mode = newMode; }
    PendingTransition getPendingTransition() const { return pendingTransition; }
    const GameModeStack& getModeStack() const { return modeStack; }
    bool isWorldPaused() const { return worldPaused; }
    bool isPopRequested() const { return popRequested; }
    float getGameOverTimer() const { return gameOverTimer; }
    float getScaledFrameTime() const { return scaledFrameTime; }
    const AutosaveTimer& getAutosave() const { return autosave; }
    void setLeaveSpaceAllowed(bool allowed) override { leaveSpaceBlocked = !allowed; }
    bool isOverworldActive() const override { return overworld != nullptr; }

    GameShell& getShell() const { return shell; }
    Ogre::SceneManager* getGameSceneManager() const override { return gameSceneManager; }
    Ogre::SceneManager* getTacticalSceneManager() const override { return tacticalSceneManager; }
    Ogre::SceneManager* getMapSceneManager() const override { return overworldSceneManager; }
    Ogre::Camera* getShipCamera() const override { return shipCamera; }
    WorldFactory* getWorld() const { return world.get(); }
    StrategicMap* getOverworld() const { return overworld.get(); }
    DockedMode* getDocked() const { return docked.get(); }
    ShipController* getShipController() const { return shipController.get(); }
    MissionControl* getMissions() const { return missions.get(); }
    ResearchControl* getResearch() const { return research.get(); }
    TutorialControl* getTutorialListener() const { return tutorialListener.get(); }
    bool isPreservingShips() const { return preserveShips; }
    GameAbilityBar* getAbilities() const { return abilities.get(); }

private:
    // The shell and the factory used, and the owned ones when the state owns them (else null). The owned ones are
    // taken by reference so that the used ones can be read from them before they move.
    GameState(std::unique_ptr<GameShell>&& ownedShell, std::unique_ptr<GameModeFactory>&& ownedModes, GameShell& shell,
              GameModeFactory& modes);

    friend class GameInputRouter;
    static constexpr int noSimulatorSource = 5;

    void carryOutPendingTransition();
    void suspendForComms();
    // The comms window's mode over the current one, with its cursor and cue.
    void enterCommsMode();
    void linkShipSwitch();
    // A shaking explosion near the camera: the flown ship's camera shakes.
    void shakeCamera();
    bool runCommonSteps(float seconds);
    void pollHeldCommands();
    void stepMode(float seconds);
    void stepSpace(float seconds);
    // The flown ship's controller or the tactical view, the comms window and the map's step in space.
    void stepSpaceControls(float seconds);
    void stepAbilities(float seconds);
    // The bar draws its abilities again without advancing their timers.
    void refreshAbilities();
    void resumeShipMode();
    void stepGameOver(float seconds);
    // Space was built or rebuilt: the tactical mode takes the research manager and the flown ship as its focus.
    void giveTacticalItsShipAndResearch();
    // The dust is dealt anew at the tactical camera's place (none: the origin) on the way back to ship mode.
    void spreadDustFrom(const Ogre::Camera* tacticalCamera);
    void runMapChange();
    void runGateTravel();
    void beginSectorChange();
    bool resetAndLoadPendingSector();
    bool finishSectorChange(bool loaded);
    void fadeInToShipMode();
    void deleteDockedAndMap();
    void destroySceneManager(Ogre::SceneManager*& sceneManager);
    void takeInterfaceCuesAndMusic();
    void takeScreenEffects();
    void takeSaveAndLoad();
    void bindMenuWindows();
    void setWorldMessage(const std::string& text, float seconds);
    // The research step: what completed goes to the world.
    void stepResearch(float scaledSeconds);
    void handCompletedResearchToWorld();

    std::unique_ptr<GameShell> ownedShell;
    std::unique_ptr<GameModeFactory> ownedModes;
    GameShell& shell;
    GameModeFactory& modes;
    std::unique_ptr<GameInputRouter> input;

    Ogre::Camera* shipCamera = nullptr;
    Ogre::SceneManager* gameSceneManager = nullptr;
    Ogre::SceneManager* overworldSceneManager = nullptr;
    Ogre::SceneManager* tacticalSceneManager = nullptr;
    GameMode mode = GameMode::Ship;
    EffectView shownView = EffectView::Map;
    PendingTransition pendingTransition = PendingTransition::None;
    // The frame after a transition was measured over the transition's loading: it steps one nominal frame
    // instead, so that nothing leaps ahead by the loading time (a lift, a fade, a timer).
    bool stepAfterTransition = false;
    GameModeStack modeStack;
    MenuScreen menuScreen = MenuScreen::None;
    bool menuWindowsBound = false;
    bool menuScreenOpen = false;
    bool leaveSpaceBlocked = false;

    std::unique_ptr<StrategicMap> overworld;
    std::unique_ptr<DockedMode> docked;
    std::unique_ptr<CommsDialog> comms;
    std::unique_ptr<ShipSwitchPanel> shipSwitch;
    std::unique_ptr<ShipController> shipController;
    std::unique_ptr<TacticalMode> tactical;
    MarkerHandle lastTacticalMarker = noMarker;
    // The flight HUD's point markers by handle; they go with the ship controller.
    std::map<MarkerHandle, Ogre::Billboard*> pointMarkers;
    MarkerHandle lastPointMarker = noMarker;
    // Declared before the world, which calls it until it is deleted.
    // They make their sounds from the shell's library on its sound system.
    GameExplosionLink explosionLink;
    GameWeaponSoundLink weaponSoundLink;
    GameObjectSoundLink objectSoundLink;
    // Declared before the world, whose bases hold it as their research link.
    std::unique_ptr<ResearchControl> research;
    std::unique_ptr<WorldFactory> world;
    // Declared after the world: its abilities hold ships of the world.
    std::unique_ptr<GameAbilityBar> abilities;
    // Kept for the game's life; it holds none of the space objects once they are gone.
    std::unique_ptr<UnifiedInGameGUI> panel;
    std::unique_ptr<MissionControl> missions;
    std::unique_ptr<CutscenePlayback> cutscenePlayer;
    std::unique_ptr<TutorialControl> tutorialListener;
    // The framework's load screen, which numbers the quick saves and autosaves.
    SaveAndLoad* saveAndLoad = nullptr;

    float mouseFactor = 1.0f;
    float frameSeconds = 0.0f;
    float scaledFrameTime = 0.0f;
    TimeDilation timeDilation;
    bool worldPaused = false;
    bool ignoreNextMouseRelease = false;
    bool textEntryActive = false;
    AutosaveTimer autosave;
    bool shipLossDeferred = false;
    // The player has lost the game: missions, saving, comms and mode changes are refused.
    bool gameLost = false;
    float gameOverTimer = 120.0f;
    bool popRequested = false;
    int simulatorSource = noSimulatorSource;
    bool preserveShips = false;
    bool preserveStations = false;
    std::string pendingMapName;
    std::string pendingEntryName;
};
