/*
 * Runs the playing part of the program as one application state: it owns the map, docked, comms,
 * tactical, mission and cutscene objects and the space world, and steps those the current mode
 * needs. Each frame goes through update, which honours a pending pop first, then a pending mode
 * switch, then the GUI, sound, music and fades, then held commands and at last stepMode. Input
 * events go to the router instead. The mode objects hold plain pointers to one another, so they
 * are linked as they are made and the links are cut before an object goes.
 */
#include "game/GameState.h"

#include <algorithm>

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneManager.h>

#include "data/UnlockManager.h"
#include "flight/ShipController.h"
#include "framework/Random.h"
#include "framework/TextHelpers.h"
#include "frontend/ControlMapping.h"
#include "frontend/Options.h"
#include "frontend/SaveAndLoad.h"
#include "game/CutscenePlayback.h"
#include "game/DockedMode.h"
#include "game/FrameworkGameShell.h"
#include "game/GameAbilityBar.h"
#include "game/GameInputRouter.h"
#include "game/GameModeFactory.h"
#include "game/GameShell.h"
#include "game/InterfaceSoundCues.h"
#include "game/MissionControl.h"
#include "game/MusicManager.h"
#include "game/ResearchControl.h"
#include "game/StrategicMap.h"
#include "game/TacticalMode.h"
#include "game/UnifiedInGameGUI.h"
#include "objects/ExplosionManager.h"
#include "view/ScreenEffectManager.h"
#include "view/ShipCam.h"
#include "world/WorldFactory.h"
#include "world/physics/BulletWorld.h"
#include "world/physics/SpacePhysics.h"

namespace {

const char* const gameSceneName = "GameSceneMgr";
const char* const overworldSceneName = "Overworld";
const char* const tacticalSceneName = "Tactical";
const char* const shipCameraName = "ShipCamera";
// In seconds; a frame of exactly 1.0 still steps the game, a longer one does not.
const float longestSteppedFrame = 1.0f;
// Seconds from losing the game until stepGameOver acts, counted in frame time and not in the
// world's time.
const float resetCountdown = 120.0f;

// Space steps at most what its physics steps in a frame: the physics drops the time beyond its five substeps, and
// shots, aim, the AI and the steering moved by the whole of a slow frame would leave the bodies behind (below twelve
// frames a second space runs slower rather than apart).
float spaceStepSeconds(float frameSeconds)
{
    return std::min(frameSeconds, BulletWorld::longestStep);
}

} // namespace

// The state goes to the listener as a raw pointer, and nothing here deletes it. Its listener is
// set before it is registered under its name.
void GameState::create(AppStateListener* listener, std::string name, OgreFramework& framework,
                       platform::SoundManager& sound, std::unique_ptr<GameModeFactory> modes)
{
    auto* state = new GameState(std::make_unique<FrameworkGameShell>(framework, sound), std::move(modes));
    state->setListener(listener);
    listener->registerState(std::move(name), state);
}

GameState::GameState(GameShell& gameShell, GameModeFactory& modeFactory)
    : GameState(nullptr, nullptr, gameShell, modeFactory)
{}

// Delegates by rvalue reference, so std::move is only a cast here and both pointers still hold
// their objects when they are dereferenced, whatever order the arguments are evaluated in. With
// parameters taken by value, a pointer could be emptied first and then dereferenced as null.
GameState::GameState(std::unique_ptr<GameShell> gameShell, std::unique_ptr<GameModeFactory> modeFactory)
    : GameState(std::move(gameShell), std::move(modeFactory), *gameShell, *modeFactory)
{}

// The references name the objects, not the pointers, so they stay good once ownership has moved
// into the members. When the caller passes plain references, both owning members are empty and the
// caller must keep the objects alive. The sound links read shell in their initialisers, so shell
// has to be declared ahead of them in the class. They start without a scene and get one in
// createWorld.
GameState::GameState(std::unique_ptr<GameShell>&& gameShell, std::unique_ptr<GameModeFactory>&& modeFactory,
                     GameShell& usedShell, GameModeFactory& usedModes)
    : ownedShell(std::move(gameShell)), ownedModes(std::move(modeFactory)), shell(usedShell), modes(usedModes),
      input(std::make_unique<GameInputRouter>(*this)),
      explosionLink(shell.dataLibrary(), shell.soundSystem(), nullptr, [this] { shakeCamera(); }),
      weaponSoundLink(shell.dataLibrary(), shell.soundSystem(), nullptr),
      objectSoundLink(shell.dataLibrary(), shell.soundSystem(), nullptr, [this] { return isWorldSoundOn(); })
{}

// Defined here, where the owned types are complete, because the unique pointers need that to
// delete them.
GameState::~GameState() = default;

// ---- Lifecycle ---------------------------------------------------------------------------------

void GameState::enter()
{
    // The order below matters. The scenes come early because the cues, music, camera and cutscene
    // player are given the game scene, and the map comes before the comms handler, which receives
    // its pointer. The map must also exist when selectDifficulty passes the level on.
    resetState();
    shell.logLine("Entering GameState...");
    shell.startLoadingScreen();
    seedRandom(static_cast<unsigned>(getTimeSeed()));
    createSceneManagers();
    shell.setListenerScene(gameSceneManager);
    takeInterfaceCuesAndMusic();
    createShipCamera();
    shell.advanceLoadingBar(0.1f);
    // The menus moved the GUI cursor by the input mouse's absolute position; the game moves it by steps.
    shell.syncMouseCursor();
    ensureCutscenePlayer();
    takeScreenEffects();
    ensureShipSwitch();
    createOverworld();
    ensureCommsHandler();
    selectDifficulty(0);
    shell.advanceLoadingBar(0.2f);
    takeSaveAndLoad();
    bindMenuWindows();
    // Options and control mapping are kept by the framework and outlast this entry, so exit sets
    // these back pointers to null again.
    if (Options* options = shell.options())
        options->gameState = this;
    if (ControlMapping* mapping = shell.controlMapping())
        mapping->setGameState(this);
    applyOptions();
    // Kinds other than a new game and a load have no world made before entering; they start as a new game.
    if (shell.getStartKind() == static_cast<int>(StartKind::LoadGame)) {
        // A failed load only asks for the pop; the next update carries it out, after enter has
        // finished.
        if (!loadSave())
            requestPop();
        return;
    }
    startNewGame();
}

// Objects the framework already keeps are reused; missing ones are created here and handed over,
// so this class does not delete them. Existing music is pointed at the scene made for this entry.
void GameState::takeInterfaceCuesAndMusic()
{
    InterfaceSoundCues* cues = shell.interfaceCues();
    if (!cues)
        cues = new InterfaceSoundCues(gameSceneManager, shell.dataLibrary(), shell.soundSystem());
    // Kept again when the menus made them, so the camera environment hears of them too.
    shell.keepInterfaceCues(cues);
    cues->playNewGame();
    if (MusicManager* music = shell.music())
        music->setSceneManager(gameSceneManager, false);
    else
        shell.keepMusic(new MusicManager(gameSceneManager, shell.dataLibrary(), shell.soundSystem()));
}

// The shell is asked again after the creation, which may yield none; the game then runs without
// fades. The manager is given a null scene in exit before the game scene is destroyed.
void GameState::takeScreenEffects()
{
    if (!shell.screenEffects())
        shell.keepScreenEffects(shell.createScreenEffects());
    ScreenEffectManager* effects = shell.screenEffects();
    if (!effects)
        return;
    effects->setFadeOwner(this);
    effects->setSceneManager(gameSceneManager);
}

// Precondition: the shell keeps a load screen or can create one, since the pointer is used
// unchecked.
void GameState::takeSaveAndLoad()
{
    if (!shell.saveAndLoad())
        shell.keepSaveAndLoad(shell.createSaveAndLoad());
    saveAndLoad = shell.saveAndLoad();
    saveAndLoad->gameState = this;
}

// The boxes act as a radio group: level 1 clears the first, sets the second and clears the third.
// A level outside 0 to 2 changes neither the map nor the boxes.
void GameState::selectDifficulty(int level)
{
    static const char* const boxes[] = {"Difficulty/Main/chkMemorable", "Difficulty/Main/chkForgiving",
                                        "Difficulty/Main/chkGameBreaking"};
    if (level < 0 || level > 2)
        return;
    if (overworld)
        overworld->setDifficulty(level);
    // Back to the normal level the player's ships take their damage unscaled again.
    if (level == 0 && world)
        world->getDifficulty().setDifficultyNormal();
    for (int box = 0; box < 3; ++box)
        shell.setCheckboxSelected(boxes[box], box == level);
}

// Takes the game down from the users to what they use: controllers and panel before the world, the
// world before the scenes it was built in, and the comms handler before the map whose pointer it
// was given. The unique pointers and destroySceneManager accept objects that are already gone, so
// leaving after a failed load takes the same path.
void GameState::exit()
{
    if (MusicManager* music = shell.music())
        music->stop();
    if (UnlockManager* unlocks = shell.unlockManager())
        unlocks->save();
    shell.logLine("Leaving GameState...");
    shell.setGuiSheet(GuiSheet::None);
    deleteCutscenePlayer();
    shell.logLine("Cut Scene Deleted...");
    deleteResearchManager();
    shell.logLine("Research Deleted...");
    deleteShipSwitch();
    deleteAbilities();
    shell.logLine("Command Shipe Deleted...");
    // Its GUI connections go while the windows are still there.
    panel.reset();
    deleteShipController();
    shell.logLine("Player Ship Control Deleted...");
    deleteTactical();
    shell.logLine("Tactical Deleted...");
    deleteWorld();
    shell.logLine("WorldFactory Deleted...");
    // The docked scene may live in the game scene: the docked mode goes before the scene managers.
    deleteDocked();
    if (gameSceneManager && shipCamera)
        gameSceneManager->destroyCamera(shipCamera);
    // The child node made for the camera is not destroyed singly; it goes with the scene manager.
    shipCamera = nullptr;
    // The fade rectangle lives in the game scene: it goes before that scene does.
    if (ScreenEffectManager* effects = shell.screenEffects())
        effects->setSceneManager(nullptr);
    destroySceneManager(gameSceneManager);
    destroySceneManager(tacticalSceneManager);
    deleteCommsHandler();
    overworld.reset();
    destroySceneManager(overworldSceneManager);
    shell.logLine("Secene Managers Deleted...");
    textEntryActive = false;
    deleteMissionManager();
    deleteTutorialListener();
    if (Options* options = shell.options())
        options->gameState = nullptr;
    if (ControlMapping* mapping = shell.controlMapping())
        mapping->setGameState(nullptr);
}

bool GameState::pause()
{
    // Only the GUI sheet is taken down; the mode and the game objects stay for resume to carry on
    // with.
    shell.logLine("Pausing GameState...");
    shell.setGuiSheet(GuiSheet::None);
    return true;
}

void GameState::resume()
{
    shell.logLine("Resuming GameState...");
    // A pop requested before the pause is dropped, or the next update would leave the state just
    // returned to.
    popRequested = false;
    if (mode == GameMode::Docked && docked)
        docked->resume();
}

// Puts flags, timers and the mode stack back to their starting values but deletes no mode object:
// a world that still exists only has its gravity reset and its messages cleared.
void GameState::resetState()
{
    textEntryActive = false;
    leaveSpaceBlocked = false;
    timeDilation.reset();
    autosave.reset();
    shipLossDeferred = false;
    gameLost = false;
    gameOverTimer = resetCountdown;
    worldPaused = false;
    popRequested = false;
    menuScreenOpen = false;
    ignoreNextMouseRelease = false;
    preserveShips = false;
    preserveStations = false;
    mode = GameMode::Ship;
    pendingTransition = PendingTransition::None;
    modeStack.clear();
    simulatorSource = noSimulatorSource;
    if (MusicManager* music = shell.music())
        music->clearQueue();
    if (world) {
        world->getPhysics()->resetGravity();
        world->getMessages().clear();
    }
    if (panel)
        panel->reset();
}

// ---- Create and delete -------------------------------------------------------------------------

void GameState::createSceneManagers()
{
    Ogre::Root* root = shell.root();
    // Attaching the overlay system here is matched by the detach in destroySceneManager. The map's
    // ambient light is forty times weaker than that of the other two scenes, 0.005 against 0.2.
    const auto make = [&](const char* name, float ambient) {
        Ogre::SceneManager* sceneManager =
            root->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, name);
        shell.attachOverlaySystem(sceneManager);
        sceneManager->setAmbientLight(Ogre::ColourValue(ambient, ambient, ambient, 1.0f));
        return sceneManager;
    };
    overworldSceneManager = make(overworldSceneName, 0.005f);
    gameSceneManager = make(gameSceneName, 0.2f);
    tacticalSceneManager = make(tacticalSceneName, 0.2f);
}

// Takes the pointer by reference so that the member itself becomes null, which makes a second call
// do nothing.
void GameState::destroySceneManager(Ogre::SceneManager*& sceneManager)
{
    if (!sceneManager)
        return;
    shell.detachOverlaySystem(sceneManager);
    shell.root()->destroySceneManager(sceneManager);
    sceneManager = nullptr;
}

void GameState::createShipCamera()
{
    shipCamera = gameSceneManager->createCamera(shipCameraName);
    gameSceneManager->getRootSceneNode()->createChildSceneNode()->attachObject(shipCamera);
    shipCamera->setAspectRatio(shell.viewportAspectRatio());
    // In Ogre a far distance of 0 means no far plane, so distant objects are not clipped.
    shipCamera->setFarClipDistance(0);
}

// An existing player is kept. After deleteGameObjects has dropped it, the next call makes a new
// one on the current game scene.
void GameState::ensureCutscenePlayer()
{
    if (!cutscenePlayer)
        cutscenePlayer = modes.createCutscenePlayer(*this, gameSceneManager);
}

// Links and options are applied once, to a switch newly made. The controller is told on each call
// and receives null when the factory made none.
void GameState::ensureShipSwitch()
{
    if (!shipSwitch) {
        shipSwitch = modes.createShipSwitch(*this);
        linkShipSwitch();
        applyShipSwitchOptions();
    }
    if (shipController)
        shipController->setShipSwitch(shipSwitch.get());
}

// The panel, the world and the tactical controller know each other while they all exist.
void GameState::linkShipSwitch()
{
    if (!shipSwitch)
        return;
    // A world or tactical controller that does not exist yet is passed as null; createWorld and
    // createTactical fill the link in later.
    shipSwitch->setWorld(world.get());
    shipSwitch->setTactical(tactical.get());
    if (tactical)
        tactical->setShipSwitch(shipSwitch.get());
}

// Both holders of the pointer are cleared before the switch is destroyed.
void GameState::deleteShipSwitch()
{
    if (shipController)
        shipController->setShipSwitch(nullptr);
    if (tactical && shipSwitch)
        tactical->setShipSwitch(nullptr);
    shipSwitch.reset();
}

// The new map is made before the assignment destroys the old one. Comms and docked mode take the
// map's pointer when they are made, so they have to be made after it.
void GameState::createOverworld()
{
    overworld = modes.createOverworld(*this);
}

void GameState::ensureCommsHandler()
{
    if (!comms)
        comms = modes.createCommsHandler(*this, overworld.get());
}

void GameState::deleteCommsHandler()
{
    comms.reset();
}

void GameState::ensureDocked()
{
    if (docked)
        return;
    docked = modes.createDocked(*this);
    if (docked)
        docked->setOverworld(overworld.get());
}

// The old world goes first, with its ability bar and sounds, so the new one is built in scenes the
// old one has left. The three sound links are members that outlive the world; each is pointed at
// the current game scene before the world gets its address.
void GameState::createWorld()
{
    deleteWorld();
    // The world links itself to the map and unlinks itself when deleted.
    OverworldLink* overworldLink = overworld ? &overworld->worldLink() : nullptr;
    world = std::make_unique<WorldFactory>(gameSceneManager, tacticalSceneManager, shell.particles(), this,
                                           overworldLink, shell.dataLibrary(), shell.unlockManager());
    explosionLink.setSceneManager(gameSceneManager);
    world->getExplosions()->setLink(&explosionLink);
    weaponSoundLink.setSceneManager(gameSceneManager);
    world->setWeaponSoundLink(&weaponSoundLink);
    objectSoundLink.setSceneManager(gameSceneManager);
    world->setObjectSoundLink(&objectSoundLink);
    world->setMissionEventLink(this);
    if (shipSwitch)
        shipSwitch->setWorld(world.get());
    applyWorldSettings();
}

// Without a world no controller is made, and the panel is told so with null. The settings are
// applied before the ship switch and the panel learn of the controller.
void GameState::createTactical()
{
    deleteTactical();
    if (world)
        tactical = modes.createTactical(*this, *world);
    if (tactical)
        tactical->applySettings();
    if (tactical && shipSwitch) {
        tactical->setShipSwitch(shipSwitch.get());
        shipSwitch->setTactical(tactical.get());
    }
    ensurePanel();
    if (panel)
        panel->setTactical(tactical.get());
}

// The launch flag counts only when a controller is really made; with an existing one it is
// ignored. The links, the dust and the options below are renewed on each call.
void GameState::ensureShipController(bool launch)
{
    if (!shipController)
        shipController = std::make_unique<ShipController>(*this, launch);
    // The sector's dust and its distant suns go with the new controller's camera.
    followWithDust(shipController->getCamera());
    if (world)
        world->getWorldServices().followCameraWithDistantSuns();
    shipController->setShipSwitch(shipSwitch.get());
    ensurePanel();
    if (panel)
        panel->setShipController(shipController.get());
    applyShipControllerOptions();
    giveCameraTheSectorDust();
}

// Each running space step calls this, so a bar that went with its world comes back on the first
// step after a new world is made.
void GameState::ensureAbilities()
{
    if (abilities || !world)
        return;
    abilities = std::make_unique<GameAbilityBar>(*this, *world, shell.interfaceCues());
    if (tactical)
        tactical->setShipActiveUpgradeHandler(&abilities->bar());
    if (panel)
        panel->setAbilityHandler(&abilities->bar());
}

// The old missions are destroyed before the new ones are made; the assignment alone would keep
// both alive for a moment. The world may be null.
void GameState::createMissionManager(const std::string& folder, const std::string& file, bool newGame)
{
    missions.reset();
    missions = modes.createMissionManager(*this, world.get(), shell.music(), folder, file, newGame);
}

void GameState::deleteCutscenePlayer()
{
    cutscenePlayer.reset();
}

void GameState::deleteDocked()
{
    docked.reset();
}

void GameState::deleteMissionManager()
{
    missions.reset();
}

// The switch and the panel let go first, so neither is left pointing at a deleted controller.
void GameState::deleteTactical()
{
    if (tactical && shipSwitch)
        shipSwitch->setTactical(nullptr);
    if (panel)
        panel->setTactical(nullptr);
    tactical.reset();
}

// The panel's pointer is cleared before the controller it names is destroyed.
void GameState::deleteShipController()
{
    pointMarkers.clear();
    if (panel)
        panel->setShipController(nullptr);
    shipController.reset();
}

// The tactical view lets go of the bar before it goes.
void GameState::deleteAbilities()
{
    if (abilities && tactical)
        tactical->setShipActiveUpgradeHandler(nullptr);
    if (panel)
        panel->setAbilityHandler(nullptr);
    abilities.reset();
}

// Without a world the answer is off, so playObjectSound makes and plays nothing between worlds.
bool GameState::isWorldSoundOn() const
{
    return world && world->isSoundEnabled();
}

void GameState::deleteWorld()
{
    // The ability bar holds ships of the world.
    deleteAbilities();
    // The explosions' sounds hang on the explosions' nodes, which go with the world.
    explosionLink.clear();
    // So do the objects' own sounds; objects that release theirs later find them gone.
    objectSoundLink.clear();
    if (world && shipSwitch)
        shipSwitch->setWorld(nullptr);
    world.reset();
}

// Clears what belongs to flying in space. The ship switch, research and cutscene player stay,
// unlike in deleteGameObjects; docked mode, comms and map stay in both.
void GameState::deleteSpaceObjects()
{
    if (panel)
        panel->reset();
    // The bar goes before the tactical controller, which deleteAbilities must still be able to
    // reach.
    deleteAbilities();
    deleteShipController();
    deleteTactical();
    deleteWorld();
    deleteMissionManager();
}

void GameState::deleteGameObjects()
{
    deleteShipSwitch();
    // Tactical mode is left while its controller and the world still exist; after the deletions
    // below, the mode would name a controller that is gone.
    if (mode == GameMode::Tactical)
        enterShipMode(true, true);
    deleteAbilities();
    deleteShipController();
    deleteTactical();
    deleteWorld();
    deleteResearchManager();
    deleteMissionManager();
    deleteCutscenePlayer();
}

// Comms and docked mode were given the map's pointer, so the map goes last.
void GameState::deleteAllModeObjects()
{
    deleteGameObjects();
    deleteDocked();
    deleteCommsHandler();
    overworld.reset();
}

// ---- Frame -------------------------------------------------------------------------------------

void GameState::update(double elapsedMilliseconds)
{
    // A pop ends the frame at once, because leaving the state deletes the objects that the rest of
    // this method would step.
    if (popRequested) {
        parent->popState();
        return;
    }
    // The switch takes this whole frame, and no mode is stepped in it.
    if (pendingTransition != PendingTransition::None) {
        carryOutPendingTransition();
        stepAfterTransition = true;
        return;
    }
    const double nominalFrameMilliseconds = 1000.0 / 60.0;
    // The time a switch takes shows up in the length of the next frame. After a load of 3000 ms
    // that frame counts as about 16.7 ms; uncapped it would be over longestSteppedFrame and run no
    // game step, while a switch of 800 ms would throw the game ahead by that much.
    if (stepAfterTransition)
        elapsedMilliseconds = std::min(elapsedMilliseconds, nominalFrameMilliseconds);
    stepAfterTransition = false;
    shell.feedTrayFrame(static_cast<float>(elapsedMilliseconds));
    const float seconds = static_cast<float>(elapsedMilliseconds / 1000.0);
    if (!runCommonSteps(seconds))
        return;
    if (shell.isWindowActive())
        pollHeldCommands();
    stepMode(seconds);
}

bool GameState::runCommonSteps(float seconds)
{
    // Both times are set before any early return. The scaled time starts equal to the frame time,
    // so modes that run no time dilation see plain time.
    frameSeconds = seconds;
    scaledFrameTime = seconds;
    shell.pulseGui(seconds);
    if (shell.isSoundStarted())
        shell.updateSound(seconds);
    if (MusicManager* music = shell.music())
        music->update(seconds);
    // Nothing is polled or moves while a fade covers the screen.
    if (ScreenEffectManager* effects = shell.screenEffects(); effects && effects->update(seconds))
        return false;
    // A frame after a long stall runs no game step.
    return seconds <= longestSteppedFrame;
}

void GameState::carryOutPendingTransition()
{
    // Cleared before it is carried out, so a transition requested during the switch survives and
    // runs in the next update.
    const PendingTransition transition = pendingTransition;
    pendingTransition = PendingTransition::None;
    switch (transition) {
    case PendingTransition::SwitchOverworldSpace:
        switchOverworldSpace();
        break;
    case PendingTransition::Dock:
        dock();
        break;
    case PendingTransition::Undock:
        // The same request launches from the map or leaves the dock, depending on the mode; in
        // other modes it is dropped.
        if (mode == GameMode::Overworld)
            launchFromOverworld(true);
        else if (mode == GameMode::Docked)
            undock();
        break;
    case PendingTransition::None:
        break;
    }
}

// Called only while the game's window is active, so keys held for another program do not steer the
// game.
void GameState::pollHeldCommands()
{
    switch (mode) {
    case GameMode::Overworld:
        if (overworld)
            overworld->pollCommands();
        break;
    case GameMode::Docked:
        if (docked)
            docked->pollCommands();
        break;
    case GameMode::Ship:
        // A paused world takes no held ship commands, whereas the tactical view goes on taking its
        // own.
        if (worldPaused || !shipController)
            break;
        shipController->pollHeldKeys();
        shipController->pollHeldMouseCommands();
        shipController->pollHeldJoystickCommands();
        break;
    case GameMode::Tactical:
        if (tactical)
            tactical->processHeldKeys();
        break;
    case GameMode::WaitingForBinding:
        // A binding taken ends the wait through endBindingCapture.
        if (ControlMapping* mapping = shell.controlMapping())
            mapping->updateCapture();
        break;
    default:
        break;
    }
}

// Modes without a case, such as the in-game menu, fall to the default: GUI, sound and music go on
// while the game itself stands still.
void GameState::stepMode(float seconds)
{
    switch (mode) {
    case GameMode::Overworld:
        updateAutosave(seconds);
        stepTimeDilation(seconds);
        if (overworld)
            overworld->update(seconds, scaledFrameTime);
        break;
    case GameMode::Docked:
        if (docked)
            docked->update(seconds);
        break;
    case GameMode::Ship:
    case GameMode::Tactical:
        stepSpace(seconds);
        // The controls run after the world has moved, and also while it is paused. They get the
        // capped frame time without time dilation.
        stepSpaceControls(spaceStepSeconds(seconds));
        break;
    case GameMode::Comms:
        if (comms)
            comms->update(seconds);
        break;
    case GameMode::Cutscene:
        if (cutscenePlayer)
            cutscenePlayer->update(seconds);
        break;
    case GameMode::MapChange:
        runMapChange();
        break;
    case GameMode::GateTravel:
        runGateTravel();
        break;
    default:
        break;
    }
}

// Space runs on the world's time; the game-over countdown alone counts the frame's.
void GameState::stepSpace(float seconds)
{
    stepTimeDilation(spaceStepSeconds(seconds));
    // Stands ahead of the pause check and gets the uncapped frame time, so the countdown goes on
    // while the world is paused or slowed.
    stepGameOver(seconds);
    if (worldPaused)
        return;
    stepAbilities(scaledFrameTime);
    if (world)
        world->update(scaledFrameTime);
    // The panel shows the world as this step left it, before research and the missions react to it.
    if (panel)
        panel->update(scaledFrameTime);
    stepResearch(scaledFrameTime);
    if (missions)
        missions->update(scaledFrameTime);
}

// The mode is tested afresh because the space step before could have changed it, for instance
// through a mission; a controller whose mode has ended is then not stepped in the same frame.
// Comms and map are updated whatever the mode.
void GameState::stepSpaceControls(float seconds)
{
    if (mode == GameMode::Ship && shipController)
        shipController->update(seconds);
    if (mode == GameMode::Tactical && tactical)
        tactical->update(seconds);
    if (comms)
        comms->update(seconds);
    if (overworld)
        overworld->updateInSpace(seconds, scaledFrameTime);
}

// The bar follows the flown ship in ship mode; the tactical view keeps whichever ship it had.
void GameState::stepAbilities(float seconds)
{
    ensureAbilities();
    if (!abilities)
        return;
    if (mode == GameMode::Ship && shipController)
        abilities->bar().setShip(shipController->getShip());
    abilities->bar().update(seconds);
}

// A step of zero seconds lets the bar take in changes without time passing.
void GameState::refreshAbilities()
{
    if (abilities)
        abilities->bar().update(0.0f);
}

// Does nothing until the game is lost. The timer starts at 120 and acts only below zero, so a
// frame that lands exactly on 0 waits for the next one. A lost simulator battle ends the
// simulator; other games leave the state.
void GameState::stepGameOver(float seconds)
{
    if (!gameLost)
        return;
    gameOverTimer -= seconds;
    if (gameOverTimer >= 0.0f)
        return;
    if (overworld && overworld->isSimulator())
        endSimulator();
    else
        requestPop();
}

// Moves space during a cutscene in the order of stepSpace, but without the countdown, the pause
// check and the panel. The world gets the capped frame time, as in flight. A skipped call steps
// nothing.
void GameState::stepWorldForCutscene(bool skip)
{
    if (skip)
        return;
    stepAbilities(frameSeconds);
    if (world)
        world->update(spaceStepSeconds(frameSeconds));
    stepResearch(scaledFrameTime);
    if (missions)
        missions->update(scaledFrameTime);
}

// Raises a flag for the next update instead of popping at once. Callers such as stepGameOver
// return into a space step that goes on using the world, which must not be deleted under it.
// Sounds and screen effects stop immediately.
void GameState::requestPop()
{
    popRequested = true;
    menuScreenOpen = false;
    shell.stopAllSounds();
    if (ScreenEffectManager* effects = shell.screenEffects())
        effects->disableAll();
}

// ---- Settings and control mapping --------------------------------------------------------------

void GameState::closeOptions()
{
    // The open flag is cleared before the router toggles the menu; the toggle also runs when the
    // options are missing or already closed.
    Options* options = shell.options();
    if (options && options->isOpen())
        options->clearOpen();
    input->toggleInGameMenu();
}

// The mode alone starts the wait: pollHeldCommands then has the control mapping look for an input
// each frame, until endBindingCapture changes the mode back.
void GameState::beginBindingCapture()
{
    mode = GameMode::WaitingForBinding;
}

void GameState::endBindingCapture()
{
    shell.setGuiSheet(GuiSheet::ControlMapping);
    shell.showDefaultMouseCursor();
    mode = GameMode::ControlMapping;
}

void GameState::cancelBindingCapture()
{
    if (ControlMapping* mapping = shell.controlMapping())
        mapping->cancelCapture();
    endBindingCapture();
}

// Going through endBindingCapture first lets this be called whether or not a binding is still
// awaited; the ControlMapping mode it sets is replaced below.
void GameState::closeControlMapping()
{
    endBindingCapture();
    if (ControlMapping* mapping = shell.controlMapping())
        mapping->saveAll();
    if (InterfaceSoundCues* cues = shell.interfaceCues())
        cues->playTacticalReturn();
    // The menu is the mode before its buttons are chosen: from space the save button stays hidden.
    mode = GameMode::InGameMenu;
    showInGameMenu();
}

// ---- Input -------------------------------------------------------------------------------------

bool GameState::keyPressed(const OIS::KeyEvent& event)
{
    // The input methods here only unpack the device events; what an input does in which mode is
    // left to the router.
    return input->keyPressed(event.key, static_cast<char32_t>(event.text));
}

bool GameState::keyReleased(const OIS::KeyEvent& event)
{
    return input->keyReleased(event.key);
}

bool GameState::mouseMoved(const OIS::MouseEvent& event)
{
    return input->mouseMoved(event.state);
}

bool GameState::mousePressed(const OIS::MouseEvent& event, OIS::MouseButtonID button)
{
    return input->mousePressed(event.state, button);
}

bool GameState::mouseReleased(const OIS::MouseEvent& event, OIS::MouseButtonID button)
{
    return input->mouseReleased(event.state, button);
}

bool GameState::buttonPressed(const OIS::JoyStickEvent& event, int button)
{
    // An event without a device counts as coming from joystick 0, here and in the other joystick
    // methods.
    return input->joystickButtonPressed(button, event.device ? event.device->getID() : 0);
}

bool GameState::axisMoved(const OIS::JoyStickEvent& event, int axis)
{
    return input->joystickAxisMoved(axis, event.state.mAxes[axis].abs, event.device ? event.device->getID() : 0);
}

bool GameState::sliderMoved(const OIS::JoyStickEvent& event, int slider)
{
    // Both directions of the slider are passed on, so the router can tell which of them moved.
    const OIS::Slider& position = event.state.mSliders[slider];
    return input->joystickSliderMoved(slider, position.abX, position.abY, event.device ? event.device->getID() : 0);
}

bool GameState::povMoved(const OIS::JoyStickEvent& event, int pov)
{
    return input->joystickPovMoved(pov, event.state.mPOV[pov].direction, event.device ? event.device->getID() : 0);
}

void GameState::runCommonCommand(int inputValue, int inputKind)
{
    input->runCommonCommand(inputValue, inputKind);
}

void GameState::executeCommonCommand(int commandId)
{
    input->executeCommonCommand(commandId);
}
