#include "journeys/JourneyGame.h"

#include <CEGUI/CEGUI.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "framework/AppState.h"
#include "framework/AppStateManager.h"
#include "framework/FileHelpers.h"
#include "framework/GameStartUp.h"
#include "framework/GuiHelpers.h"
#include "framework/OgreFramework.h"
#include "framework/WindowPath.h"
#include "game/GameMode.h"
#include "game/GameState.h"
#include "game/StrategicMap.h"

namespace fs = std::filesystem;

namespace {

const char* const startMapFile = "Data/MainGame/00-overworld.xml";
// Steps a screen change may take: loading a map or a sector runs in the step that asks for it, the fades after
// it take a few seconds of game time.
constexpr int screenChangeSteps = 400;
// The game window's size, and its centre, where the pointer rests.
const char* const journeyWindowMode = "640 x  400";
const int windowWidth = 640;
const int windowHeight = 400;
const char* const windowCentre = "320 200";

JourneyGame*& theGame()
{
    static JourneyGame* game = nullptr;
    return game;
}

std::string readText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What of the run folder the copy leaves out: what the game writes (each copy has its own), the programs (the files
// of the top folder without an extension), and the intro screens, which only delay the menu.
bool leftOut(const fs::path& relative, bool directory)
{
    const std::string first = relative.begin()->string();
    if (first == "Save" || first == "Config" || first == "Screenshots" || first == "ogre.cfg")
        return true;
    if (relative.extension() == ".log" || relative == fs::path("Data/IntroScreens"))
        return true;
    return !directory && !relative.has_parent_path() && !relative.has_extension();
}

// A fresh folder holding links to every file of the run folder but the left-out ones.
fs::path makeRunCopy(const fs::path& runDir)
{
    std::random_device device;
    const fs::path copy = fs::temp_directory_path() / ("kestrava-journey-" + std::to_string(device()));
    fs::create_directories(copy);
    for (auto entry = fs::recursive_directory_iterator(runDir); entry != fs::recursive_directory_iterator(); ++entry) {
        const fs::path relative = fs::relative(entry->path(), runDir);
        if (leftOut(relative, entry->is_directory())) {
            if (entry->is_directory())
                entry.disable_recursion_pending();
            continue;
        }
        if (entry->is_directory())
            fs::create_directories(copy / relative);
        else
            fs::create_symlink(entry->path(), copy / relative);
    }
    // The journeys' own content (a test hull, test missions) beside the shipped files, read with them at start-up.
    const fs::path extra = fs::path(KESTRAVA_SOURCE_DIR) / "tests/journeys/content";
    for (auto entry = fs::recursive_directory_iterator(extra); entry != fs::recursive_directory_iterator(); ++entry) {
        const fs::path target = copy / fs::relative(entry->path(), extra);
        if (entry->is_directory())
            fs::create_directories(target);
        else
            fs::copy_file(entry->path(), target, fs::copy_options::overwrite_existing);
    }
    // No sound: the journeys read what the player sees, and a sound driver only slows the start.
    std::ofstream(copy / "skipAudio.cfg") << "";
    // Nor the full-screen effects or the toon look: the journeys read states and texts, and on the software renderer
    // those passes cost more than the rest of a frame in space and in the tactical view.
    fs::create_directories(copy / "Config");
    std::ofstream(copy / "Config/graphicsConfig.cfg1")
        << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<bShipModeGeneralGlow attr1=\"0\"/>\n"
           "<bShipModeSpeedEffect attr1=\"0\"/>\n<bShipRibbonTrails attr1=\"0\"/>\n<bTacGlow attr1=\"0\"/>\n"
           "<bTacEdgeBlurr attr1=\"0\"/>\n<shipModeVisualType attr1=\"none\"/>\n";
    // The shipped engine settings in a small window: the journeys read the game's state and its GUI's texts, not
    // its pixels, and the software renderer's cost per frame grows with the window's area.
    if (fs::exists(runDir / "ogre.cfg")) {
        std::string settings = readText(runDir / "ogre.cfg");
        const std::string videoMode = "Video Mode=";
        const std::size_t at = settings.find(videoMode);
        if (at != std::string::npos)
            settings.replace(at, settings.find('\n', at) - at, videoMode + journeyWindowMode);
        std::ofstream(copy / "ogre.cfg") << settings;
    }
    return copy;
}

} // namespace

JourneyGame* JourneyGame::get()
{
    if (theGame())
        return theGame();
    if (!std::getenv("DISPLAY"))
        return nullptr;
    // The software renderer samples textures without filtering, as in the end-to-end runs: the journeys read
    // states and texts, and filtered sampling is a good part of its cost per frame.
    setenv("LP_PERF", "no_linear", 0);
    std::unique_ptr<JourneyGame> game(new JourneyGame());
    if (!game->start())
        return nullptr;
    theGame() = game.release();
    return theGame();
}

void JourneyGame::release()
{
    delete theGame();
    theGame() = nullptr;
}

JourneyGame::JourneyGame() : previousFolder(fs::current_path()), runFolder(makeRunCopy(KESTRAVA_RUN_DIR))
{
    fs::current_path(runFolder);
    setBaseFolder(runFolder.string());
}

JourneyGame::~JourneyGame()
{
    manager.reset();
    if (startUp)
        startUp->stopFramework();
    startUp.reset();
    fs::current_path(previousFolder);
    std::error_code error;
    fs::remove_all(runFolder, error);
}

bool JourneyGame::start()
{
    startUp = std::make_unique<GameStartUp>();
    if (!startUp->startFramework())
        return false;
    manager = std::make_unique<AppStateManager>(*startUp->loopServices());
    const std::string first = startUp->registerStates(*manager);
    gameState = dynamic_cast<GameState*>(manager->findState("GameState"));
    if (!gameState)
        return false;
    manager->changeState(manager->findState(first));
    return stepUntil([this] { return isWindowShown("MainMenu/btnNewGame"); }, screenChangeSteps);
}

std::string JourneyGame::shippedStartMap()
{
    return readText(fs::path(KESTRAVA_RUN_DIR) / startMapFile);
}

void JourneyGame::writeFile(const std::string& relative, const std::string& text)
{
    const fs::path file = runFolder / relative;
    fs::create_directories(file.parent_path());
    // A link into the run folder is replaced, never written through.
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << text;
}

bool JourneyGame::newGame(const std::string& startMap)
{
    if (!backToMainMenu())
        return false;
    writeFile(startMapFile, startMap.empty() ? shippedStartMap() : startMap);
    return startFromMenu("MainMenu/btnNewGame");
}

bool JourneyGame::loadLastSave()
{
    if (!backToMainMenu() || !click("MainMenu/btnLoad"))
        return false;
    step();
    return startFromMenu("SaveAndLoad/LoadParent/LoadButtons/btnContinueLast");
}

bool JourneyGame::loadLastSaveInGame()
{
    if (!openInGameMenu() || !click("InGameMenu/btnLoad"))
        return false;
    step();
    return startFromMenu("SaveAndLoad/LoadParent/LoadButtons/btnContinueLast");
}

// Escape does nothing while a fade covers the screen: the player presses it again once the view shows.
bool JourneyGame::backToMainMenu()
{
    if (manager->topState() != gameState)
        return true;
    if (!openInGameMenu() || !click("InGameMenu/btnExit"))
        return false;
    return stepUntil([this] { return manager->topState() != gameState && isWindowShown("MainMenu/btnNewGame"); },
                     screenChangeSteps);
}

bool JourneyGame::openInGameMenu()
{
    // The escape key first closes what the player had open (a route being planned on the map, a screen), and does
    // nothing during a covering fade, so the player presses it again until the menu shows.
    return stepUntil(
        [this] {
            if (gameState->getGameMode() != GameMode::InGameMenu)
                pressKey(OIS::KC_ESCAPE);
            return gameState->getGameMode() == GameMode::InGameMenu;
        },
        screenChangeSteps);
}

bool JourneyGame::startFromMenu(const std::string& button)
{
    if (!click(button))
        return false;
    return stepUntil([this] { return (isOnMap() && isWindowShown("Overworld")) || isDocked(); }, screenChangeSteps);
}

void JourneyGame::step(int count)
{
    for (int i = 0; i < count && !manager->isShutdownRequested(); ++i) {
        MainLoopServices& services = *startUp->loopServices();
        services.pumpMessages();
        services.captureInput();
        if (AppState* top = manager->topState())
            top->update(stepLength);
        services.renderOneFrame();
    }
}

bool JourneyGame::stepUntil(const std::function<bool()>& condition, int maxSteps)
{
    for (int i = 0; i < maxSteps; ++i) {
        if (condition())
            return true;
        step();
    }
    return condition();
}

void JourneyGame::pressKey(OIS::KeyCode key)
{
    AppState* top = manager->topState();
    if (!top)
        return;
    OgreFramework& framework = OgreFramework::getSingleton();
    top->keyPressed(OIS::KeyEvent(framework.keyboard, key, 0));
    // The press may have changed the state on top.
    if (AppState* now = manager->topState())
        now->keyReleased(OIS::KeyEvent(framework.keyboard, key, 0));
}

namespace {

// One xdotool action on the game's window (the one window of the test's display named as the game names it).
bool onGameWindow(const std::string& action)
{
    const std::string command = "xdotool search --name '^Kestrava$' " + action + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

} // namespace

bool JourneyGame::holdKey(const std::string& keyName, bool down)
{
    return onGameWindow(std::string(down ? "keydown" : "keyup") + " --window %1 " + keyName);
}

bool JourneyGame::strokeKeys(const std::string& keys)
{
    return onGameWindow("key --window %1 " + keys);
}

bool JourneyGame::holdMouseButton(int button, bool down)
{
    // The pointer rests at the window's centre, where mouse steering holds the ship's heading.
    return onGameWindow("mousemove --window %1 " + std::string(windowCentre) + " " + (down ? "mousedown" : "mouseup") +
                        " --window %1 " + std::to_string(button));
}

namespace {

// A point of the game's window in pixels, from shares of its width and height.
std::string windowPixel(double x, double y)
{
    return std::to_string(static_cast<int>(x * windowWidth)) + " " + std::to_string(static_cast<int>(y * windowHeight));
}

} // namespace

bool JourneyGame::clickAt(double x, double y, int button)
{
    // Each part in a frame of its own, as a player's hand gives them: the game reads where the pointer is when the
    // button goes down.
    const std::string number = std::to_string(button);
    const bool moved = movePointer(x, y);
    step();
    const bool pressed = onGameWindow("mousedown --window %1 " + number);
    step();
    const bool released = onGameWindow("mouseup --window %1 " + number);
    step();
    return moved && pressed && released;
}

bool JourneyGame::movePointer(double x, double y)
{
    return onGameWindow("mousemove --window %1 " + windowPixel(x, y));
}

void JourneyGame::command(CommonCommand command)
{
    if (manager->topState() == gameState)
        gameState->executeCommonCommand(static_cast<int>(command));
}

bool JourneyGame::click(const std::string& windowPath)
{
    CEGUI::Window* window = findWindowByPath(windowPath);
    if (!window || !window->isEffectiveVisible() || window->isDisabled())
        return false;
    const CEGUI::Rectf area = window->getUnclippedOuterRect().get();
    CEGUI::GUIContext& context = guiContext();
    context.injectMousePosition(area.left() + area.getWidth() / 2, area.top() + area.getHeight() / 2);
    if (context.getWindowContainingMouse() != window && !window->isAncestor(context.getWindowContainingMouse()))
        return false;
    context.injectMouseButtonDown(CEGUI::LeftButton);
    context.injectMouseButtonUp(CEGUI::LeftButton);
    return true;
}

bool JourneyGame::clickListItem(const std::string& listPath, const std::string& text)
{
    auto* list = dynamic_cast<CEGUI::Listbox*>(findWindowByPath(listPath));
    if (!list || !list->isEffectiveVisible())
        return false;
    const CEGUI::Rectf area = list->getListRenderArea();
    const CEGUI::Rectf outer = list->getUnclippedOuterRect().get();
    float top = outer.top() + area.top() - list->getVertScrollbar()->getScrollPosition();
    for (std::size_t index = 0; index < list->getItemCount(); ++index) {
        const CEGUI::ListboxItem* item = list->getListboxItemFromIndex(index);
        const float height = item->getPixelSize().d_height;
        if (std::string(item->getText().c_str()).find(text) != std::string::npos) {
            CEGUI::GUIContext& context = guiContext();
            context.injectMousePosition(outer.left() + area.left() + area.getWidth() / 2, top + height / 2);
            context.injectMouseButtonDown(CEGUI::LeftButton);
            context.injectMouseButtonUp(CEGUI::LeftButton);
            return list->getFirstSelectedItem() == item;
        }
        top += height;
    }
    return false;
}

std::string JourneyGame::windowText(const std::string& windowPath) const
{
    const CEGUI::Window* window = findWindowByPath(windowPath);
    return window ? window->getText().c_str() : "";
}

bool JourneyGame::isWindowShown(const std::string& windowPath) const
{
    const CEGUI::Window* window = findWindowByPath(windowPath);
    return window && window->isEffectiveVisible();
}

bool JourneyGame::isSheetShown(const std::string& layoutRoot) const
{
    const CEGUI::Window* root = findWindowByPath(layoutRoot);
    return root && guiContext().getRootWindow() == root;
}

int JourneyGame::purse() const
{
    return gameState->getPlayerCredits();
}

StrategicMap* JourneyGame::map() const
{
    return manager->topState() == gameState ? gameState->getOverworld() : nullptr;
}

bool JourneyGame::isOnMap() const
{
    return map() && gameState->getGameMode() == GameMode::Overworld;
}

bool JourneyGame::isInSpace() const
{
    if (manager->topState() != gameState || !gameState->getWorld())
        return false;
    return gameState->getGameMode() == GameMode::Ship || gameState->getGameMode() == GameMode::Tactical;
}

bool JourneyGame::isDocked() const
{
    return manager->topState() == gameState && gameState->getGameMode() == GameMode::Docked;
}

fs::path JourneyGame::newestFile(const std::string& relativeFolder) const
{
    const fs::path folder = runFolder / relativeFolder;
    fs::path newest;
    fs::file_time_type newestTime;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (!entry.is_regular_file())
            continue;
        if (newest.empty() || entry.last_write_time() >= newestTime) {
            newest = entry.path();
            newestTime = entry.last_write_time();
        }
    }
    return newest;
}

std::string JourneyGame::quickSave()
{
    const fs::path before = newestFile("Save");
    const auto beforeTime = before.empty() ? fs::file_time_type() : fs::last_write_time(before);
    command(CommonCommand::QuickSave);
    fs::path written;
    stepUntil(
        [&] {
            written = newestFile("Save");
            return !written.empty() && (written != before || fs::last_write_time(written) != beforeTime);
        },
        20);
    return written.empty() || (written == before && fs::last_write_time(written) == beforeTime) ? ""
                                                                                                : readText(written);
}
