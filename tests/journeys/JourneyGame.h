#pragma once
// The whole game in a test: the program's own framework, its four app states and the shipped mode factory (the
// real map, space, docked mode, missions and tactical mode) on the shipped content, in a window of the display
// the test runs on. A journey drives it only as a player does: keys, mouse buttons and commands through the game's
// input routing, clicks on the real GUI windows; and reads what a player sees: the purse, the GUI's texts, the
// saves' text.
//
// The game runs in a private copy of the run folder (links to the shipped files, its own Save and Config, no
// intro screens, no sound), so that journeys running beside other tests share no written file. The clock is the
// fixture's: every step advances the game by one frame of the step length (50 ms unless a journey sets another)
// and draws it, so a journey waits on conditions, bounded by a step count, never on time.
//
// One game per process (the engine and the GUI are process-wide): the first `get` starts it at the main menu and
// it lives until the program ends. A journey starts a New Game on a start map of its own (`newGame`), or loads
// a save it wrote (`loadLastSave`); either leaves the game that ran before.
#include <OIS/OISKeyboard.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "game/CommonCommand.h"

class AppStateManager;
class GameStartUp;
class GameState;
class StrategicMap;

class JourneyGame
{
public:
    // The game time of one step, unless a journey sets its own.
    static constexpr double stepMilliseconds = 50.0;

    // The process's game, started at the main menu on first use; null when there is no display to open a window
    // on (the journeys skip then).
    static JourneyGame* get();
    // Ends the process's game (from the test environment's tear-down).
    static void release();

    ~JourneyGame();
    JourneyGame(const JourneyGame&) = delete;
    JourneyGame& operator=(const JourneyGame&) = delete;

    // The shipped start map's text, for a journey to change before `newGame`.
    static std::string shippedStartMap();

    // Leaves a running game for the main menu (through the in-game menu's exit button), then starts a New Game
    // from the main menu on the start map's text (the shipped one when empty). True once the map shows, or the
    // docked screens for a start map whose player's ship is docked.
    bool newGame(const std::string& startMap = {});
    // Leaves a running game for the main menu and loads the newest save through the load screen's button for the
    // last save. True once the map shows.
    bool loadLastSave();
    // Loads the newest save over the running game, through the in-game menu's load screen. True once the map shows.
    bool loadLastSaveInGame();

    // One frame: input, the top state's update with the step length, a drawn frame.
    void step(int count = 1);
    // The frame's length of the steps that follow (a slow machine's long frames), until set again.
    void setStepMilliseconds(double milliseconds) { stepLength = milliseconds; }
    double getStepMilliseconds() const { return stepLength; }
    // Steps until the condition holds, at most maxSteps; true when it held.
    bool stepUntil(const std::function<bool()>& condition, int maxSteps);

    // A key pressed and released, as the keyboard delivers it to the state on top.
    void pressKey(OIS::KeyCode key);
    // A key or a mouse button held down (or let go) on the game's window, sent by the display as the player's
    // devices would, for the commands the game polls while their input is held (the guns, thrust). The key by its
    // X name ("s", "q"); the button by its X number (1 left, 3 right). False when the display took no input.
    bool holdKey(const std::string& keyName, bool down);
    // A key stroke with its modifiers ("ctrl+a"), sent by the display, for bindings that need a modifier held.
    bool strokeKeys(const std::string& keys);
    bool holdMouseButton(int button, bool down);
    // A click of the mouse button (X number) at a point of the game's window, given in shares of its width and
    // height from the top left, sent by the display as the player's mouse would; a step each for the move, the
    // press and the release.
    bool clickAt(double x, double y, int button);
    // The pointer moved to a point of the game's window, in the same shares.
    bool movePointer(double x, double y);
    // A command of the common command set, as its binding runs it.
    void command(CommonCommand command);
    // A left click at the centre of the window with this path (from its layout root), injected into the GUI where
    // the player's cursor would press it. False when the window does not exist or is not shown.
    bool click(const std::string& windowPath);
    // A left click on the first item of the list window whose text holds the text, where the player's cursor would
    // press it. False when there is no such item or the click did not select it.
    bool clickListItem(const std::string& listPath, const std::string& text);
    // The text of a GUI window; empty when there is none.
    std::string windowText(const std::string& windowPath) const;
    bool isWindowShown(const std::string& windowPath) const;
    // Whether the screen shows the layout of that root name ("GuideMain") as the GUI's sheet.
    bool isSheetShown(const std::string& layoutRoot) const;

    // The player's credits, as the game's screens read them.
    int purse() const;
    // The running game state (the real one the program registered).
    GameState& game() const { return *gameState; }
    // The strategic map of the running game; null when none.
    StrategicMap* map() const;
    bool isOnMap() const;
    bool isInSpace() const;
    bool isDocked() const;

    // The newest file of a folder of the run copy ("Save", "Save/Autosave"), empty when none.
    std::filesystem::path newestFile(const std::string& relativeFolder) const;
    // The quick-save command; the text of the save it wrote (empty when none appeared).
    std::string quickSave();
    // The in-game menu over the running game, through the escape key; true once it shows.
    bool openInGameMenu();

private:
    JourneyGame();
    bool start();
    bool backToMainMenu();
    bool startFromMenu(const std::string& button);
    // Writes a file of the run copy, replacing the shipped one for this copy only.
    void writeFile(const std::string& relative, const std::string& text);

    std::filesystem::path previousFolder;
    std::filesystem::path runFolder;
    std::unique_ptr<GameStartUp> startUp;
    std::unique_ptr<AppStateManager> manager;
    GameState* gameState = nullptr;
    double stepLength = stepMilliseconds;
};
