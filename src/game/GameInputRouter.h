#pragma once
// The game state's input routing: feeds the GUI, handles Escape, the screenshot key, the debug keys and
// the save dialog's text entry, runs the common commands shared by every mode and hands each event to
// the controller of the current mode: the ship controller in ship mode, the mode's ModeInput in the map,
// docked and tactical modes. Owned by the game state; the events come from its input callbacks.
#include <OIS/OISKeyboard.h>
#include <OIS/OISMouse.h>
#include <OgreVector.h>

class GameState;
class ModeInput;
enum class CommonCommand;
enum class GameMode;

class GameInputRouter
{
public:
    // Input kinds of runCommonCommand.
    static constexpr int keyInput = 0;
    static constexpr int mouseInput = 1;
    static constexpr int joystickInput = 2;

    explicit GameInputRouter(GameState& gameState) : game(gameState) {}

    bool keyPressed(OIS::KeyCode key, char32_t text);
    bool keyReleased(OIS::KeyCode key);
    // While the mouse steers the ship its motion, times the options' mouse factor, moves the cursor; in every
    // other mode and screen the drawn cursor stands where the system pointer is, so clicks land where it points.
    // A steering mouse never runs into the window's edge: near it the system pointer goes back to the window's
    // centre, and the motion of that jump steers nothing.
    bool mouseMoved(const OIS::MouseState& state);
    // A button reaches the GUI at the pointer's place of the event when the drawn cursor stands on the pointer.
    bool mousePressed(const OIS::MouseState& state, OIS::MouseButtonID button);
    bool mouseReleased(const OIS::MouseState& state, OIS::MouseButtonID button);
    bool joystickButtonPressed(int button, int device);
    bool joystickAxisMoved(int axis, int value, int device);
    bool joystickSliderMoved(int slider, int x, int y, int device);
    bool joystickPovMoved(int pov, int direction, int device);

    void runCommonCommand(int input, int inputKind, int joystickDevice = 0);
    void executeCommonCommand(int commandId);
    // Escape outside the debug keys: the in-game menu opens over a running game and closes again;
    // the control-mapping screen closes to the menu, and a binding that waits for its input is
    // cancelled; with no game running (nothing was loaded) the game state is left for the main menu.
    void toggleInGameMenu();
    // Escape in the menu: a sub-screen's own back step first (the load screen's delete confirmation), then the
    // sub-screen gives way to the menu; without one the menu closes.
    void backInMenu();

private:
    // Whether the drawn cursor stands on the system pointer: not while the mouse steers the ship or turns a
    // mode's camera with the cursor hidden.
    bool cursorFollowsPointer() const;
    void injectButtonAtPointer(const OIS::MouseState& state, OIS::MouseButtonID button, bool pressed);
    // The input of the map, docked or tactical mode object when the game is in that mode and it exists.
    ModeInput* modeInputOf(GameMode mode) const;
    // True when the save dialog's text entry took the key.
    bool menuKey(int key, char32_t text);
    void debugKey(int key);
    // "ability_up", "ability_down", "ability_activate" and "ability_0".."ability_9"; nothing without a bar.
    void abilityCommand(CommonCommand command);
    void shipKey(int key);

    // Steering: the pointer's own motion, without the jump of its last re-centring.
    Ogre::Vector2 steeringMotion(const OIS::MouseState& state);

    GameState& game;
    int polygonModeStep = 0;
    Ogre::Vector2 recentringJump = Ogre::Vector2::ZERO;
};
