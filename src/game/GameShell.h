#pragma once
// What the game state takes from the program around it: the engine root and the render loop's
// screens, the log, the GUI and its input, the sound system, the input devices and the objects the
// framework keeps (settings, command sets, unlock progress, interface cues, music, screen effects).
// FrameworkGameShell forwards to the framework; tests use a recording shell without a window.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ogre {
class Camera;
class Root;
class SceneManager;
} // namespace Ogre
namespace platform {
class ParticleSystemManager;
class SoundManager;
} // namespace platform
class AppState;
class AppStateListener;
struct BattleRequest;
class CameraEnvironment;
class CommonCommands;
class DataLibrary;
class ControlMapping;
class InterfaceSoundCues;
class MusicManager;
class OmniCam;
class Options;
class RttTarget;
class RttTrackImageHandler;
class SaveAndLoad;
class ScreenEffectManager;
class ShipModeCommands;
class UnlockManager;

// The layouts the game state puts up as the GUI sheet.
enum class GuiSheet { None, InGameMenu, Defeat, ControlMapping, Hud, MissionScreen, Cutscene, Difficulty, Comms };

// The window events the game state answers: a button's click, a mouse click on any window, a list's selection
// change and a double click.
enum class GuiEvent { Clicked, MouseClick, SelectionChanged, DoubleClick };

class GameShell
{
public:
    virtual ~GameShell() = default;

    virtual void logLine(const std::string& line) = 0;
    // A save or sector file that could not be read: the message (naming the file) goes to the log and
    // to the screen the player returns to.
    virtual void reportLoadFailure(const std::string& message) = 0;

    // Engine.
    virtual Ogre::Root* root() = 0;
    virtual void attachOverlaySystem(Ogre::SceneManager* sceneManager) = 0;
    virtual void detachOverlaySystem(Ogre::SceneManager* sceneManager) = 0;
    virtual float viewportAspectRatio() const = 0;
    virtual void startLoadingScreen() = 0;
    virtual void advanceLoadingBar(float progress) = 0;
    virtual void finishLoadingScreen(Ogre::Camera* camera) = 0;
    virtual void clearRenderQueues() = 0;
    // Draws one frame at once (the world's preloaded resources are used once this way).
    virtual void renderOneFrame() = 0;
    virtual bool isWindowActive() const = 0;
    virtual void takeScreenshot() = 0;
    virtual void toggleFrameStats() = 0;
    // The frame statistics and the loading bar take the frame's time, in milliseconds.
    virtual void feedTrayFrame(float milliseconds) = 0;

    // Hand-over from the menu and the load screen.
    virtual int getStartKind() const = 0;
    virtual void setStartKind(int kind) = 0;
    // The custom battle the editor handed back, raised until cleared.
    virtual BattleRequest battleRequest() const = 0;
    virtual void clearBattleRequest() = 0;
    virtual std::string chosenSaveName() const = 0;
    virtual bool chosenSaveIsAutosave() const = 0;
    // The load screen's selected save is loaded or deleted.
    virtual void loadSelectedSave() = 0;
    virtual void deleteSelectedSave() = 0;

    // GUI; without one (no window) the flight HUD is not made.
    virtual bool hasGui() const = 0;
    virtual void setGuiSheet(GuiSheet sheet) = 0;
    virtual void showDefaultMouseCursor() = 0;
    virtual void hideMouseCursor() = 0;
    // Whether the GUI draws its cursor now (a mode hides it while the mouse turns its camera).
    virtual bool isMouseCursorShown() const = 0;
    virtual void pulseGui(float seconds) = 0;
    virtual void injectMouseMove(float relativeX, float relativeY) = 0;
    // Puts the GUI cursor at a pixel position of the mouse area.
    virtual void injectMousePosition(float x, float y) = 0;
    // Shows the default cursor and moves it to where the input mouse is, which the menus left behind.
    virtual void syncMouseCursor() = 0;
    // Puts the system pointer at a pixel of the game's window; nothing without a window.
    virtual void movePointer(int x, int y) = 0;
    virtual void injectMouseWheel(float change) = 0;
    virtual void injectMouseButton(int button, bool pressed) = 0;
    // A key press for the GUI, with the character it typed (0 for none).
    virtual void injectKey(int key, char32_t text) = 0;
    // GUI cursor position in pixels and the mouse area.
    virtual float cursorX() const = 0;
    virtual float cursorY() const = 0;
    virtual float mouseAreaWidth() const = 0;
    virtual float mouseAreaHeight() const = 0;
    virtual std::string windowText(const std::string& windowPath) const = 0;
    virtual void setWindowVisible(const std::string& windowPath, bool visible) = 0;
    // Moves the window's top edge to a fraction of its parent's height; its height stays.
    virtual void setWindowTop(const std::string& windowPath, float top) = 0;
    virtual void setCheckboxSelected(const std::string& windowPath, bool selected) = 0;
    // False for a window that does not exist.
    virtual bool isCheckboxSelected(const std::string& windowPath) const = 0;
    // Runs the action on the window's event, which then counts as handled; a missing window binds nothing.
    virtual void bindGuiEvent(const std::string& windowPath, GuiEvent event, std::function<void()> action) = 0;
    virtual void setWindowText(const std::string& windowPath, const std::string& text) = 0;
    // The window takes the keyboard's text.
    virtual void activateWindow(const std::string& windowPath) = 0;
    // The list shows the saves of the folder, newest first, each with the save's name as its tooltip.
    virtual void fillSaveList(const std::string& listPath, const std::string& folder) = 0;
    // The tooltip of the list's first selected item; empty with none selected.
    virtual std::string selectedListTooltip(const std::string& listPath) const = 0;
    // Pushes the guide over the game on the page, showing the scene; it returns to the current GUI sheet.
    virtual void openGuide(AppStateListener& states, Ogre::SceneManager* scene, int page) = 0;

    // The program's particle-effect manager, handed to the sector world.
    virtual platform::ParticleSystemManager& particles() const = 0;

    // Sound system. The program's one, started or not: the music and the cues are made on it.
    virtual platform::SoundManager& soundSystem() const = 0;
    virtual bool isSoundStarted() const = 0;
    virtual void setListenerScene(Ogre::SceneManager* sceneManager) = 0;
    virtual void updateSound(float seconds) = 0;
    virtual void stopAllSounds() = 0;
    virtual void pauseAllSounds() = 0;
    virtual void resumeAllSounds() = 0;

    // Input devices.
    virtual bool isCtrlAltDown() const = 0;
    virtual bool isKeyDown(int key) const = 0;
    virtual bool hasJoysticks() const = 0;

    // Objects the framework keeps; the game state creates missing ones and hands them over.
    virtual Options* options() const = 0;
    virtual ControlMapping* controlMapping() const = 0;
    virtual CommonCommands* commonCommands() const = 0;
    virtual ShipModeCommands* shipCommands() const = 0;
    virtual UnlockManager* unlockManager() const = 0;
    virtual DataLibrary* dataLibrary() const = 0;
    virtual InterfaceSoundCues* interfaceCues() const = 0;
    virtual void keepInterfaceCues(InterfaceSoundCues* cues) = 0;
    virtual MusicManager* music() const = 0;
    virtual void keepMusic(MusicManager* music) = 0;
    virtual ScreenEffectManager* screenEffects() const = 0;
    // A new screen effect manager on the program's main view, for the caller to hand to keepScreenEffects.
    virtual ScreenEffectManager* createScreenEffects() = 0;
    virtual void keepScreenEffects(ScreenEffectManager* effects) = 0;
    // The load screen, which also numbers the quick saves and autosaves; the first state to enter makes it.
    virtual SaveAndLoad* saveAndLoad() const = 0;
    // A new load screen over the program, for the caller to hand to keepSaveAndLoad.
    virtual SaveAndLoad* createSaveAndLoad() = 0;
    virtual void keepSaveAndLoad(SaveAndLoad* screen) = 0;
    // The render texture of a picture in the GUI (the radar's); null without a renderer.
    virtual std::unique_ptr<RttTarget> createRttTarget() = 0;
    // A live picture that follows an object from the view of the source camera, drawn into the windows;
    // null without a renderer.
    virtual std::unique_ptr<RttTrackImageHandler> createTrackImage(OmniCam* sourceCamera, const std::string& name,
                                                                   const std::vector<std::string>& windows) = 0;
    // What the camera rigs read of the window and the settings; null without a window.
    virtual const CameraEnvironment* cameraEnvironment() const = 0;
};
