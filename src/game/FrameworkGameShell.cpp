/*
 * Carries out the game state's requests on the framework, the CEGUI default context and the sound
 * manager. Most methods are a single forwarded call; the rest turn plain ints, paths and enums
 * into OIS and CEGUI types, or decide what happens when a window, screen or device is absent.
 * Managers and screens are asked from the framework on each call and not cached here, so a
 * replacement set there is picked up by the next call. GUI windows are likewise looked up by path
 * each time, and only event subscriptions are kept in the shell itself.
 */
#include "game/FrameworkGameShell.h"
#include "game/DockedHost.h"

#include <CEGUI/GUIContext.h>
#include <CEGUI/MouseCursor.h>
#include <CEGUI/System.h>
#include <CEGUI/Window.h>
#include <CEGUI/widgets/Listbox.h>
#include <CEGUI/widgets/ListboxItem.h>
#include <CEGUI/widgets/PushButton.h>
#include <OGRE/Bites/OgreTrays.h>
#include <OGRE/OgreFrameListener.h>
#include <OGRE/OgreRenderWindow.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreViewport.h>

#include "framework/AppStateListener.h"
#include "framework/GuiHelpers.h"
#include "framework/GuiInput.h"
#include "framework/OgreFramework.h"
#include "framework/WindowPath.h"
#include "frontend/ControlMapping.h"
#include "frontend/GuideState.h"
#include "frontend/Options.h"
#include "frontend/SaveAndLoad.h"
#include "game/LoadFailureNotice.h"
#include "platform/SoundManager.h"
#include "platform/System.h"
#include "platform/WindowPointer.h"
#include "view/OgreRttTarget.h"
#include "view/RttTrackImageHandler.h"
#include "view/ScreenEffectManager.h"

namespace {

// The raw input injections, the cursor queries and the root window lookup all go through this one
// context, so they act on the same cursor and sheet. The CEGUI System singleton must exist before
// the call.
CEGUI::GUIContext& gui()
{
    return CEGUI::System::getSingleton().getDefaultGUIContext();
}

// Maps an OIS button number to CEGUI's. Right and middle are matched by name and every other
// number, the left button's included, becomes the left button, so an extra side button also
// arrives as a left click.
CEGUI::MouseButton guiButton(int button)
{
    if (button == OIS::MB_Right)
        return CEGUI::RightButton;
    if (button == OIS::MB_Middle)
        return CEGUI::MiddleButton;
    return CEGUI::LeftButton;
}

} // namespace

FrameworkGameShell::FrameworkGameShell(OgreFramework& framework, platform::SoundManager& sound)
    : framework(framework), sound(sound)
{}

void FrameworkGameShell::logLine(const std::string& line)
{
    framework.logLine(line);
}

// The message goes two ways: to the platform's error report first, then to the notice. A caller
// needs only this one call for both.
void FrameworkGameShell::reportLoadFailure(const std::string& message)
{
    platform::reportError(message);
    LoadFailureNotice::show(message);
}

Ogre::Root* FrameworkGameShell::root()
{
    return framework.root;
}

void FrameworkGameShell::attachOverlaySystem(Ogre::SceneManager* sceneManager)
{
    framework.attachOverlaySystem(sceneManager);
}

void FrameworkGameShell::detachOverlaySystem(Ogre::SceneManager* sceneManager)
{
    framework.detachOverlaySystem(sceneManager);
}

float FrameworkGameShell::viewportAspectRatio() const
{
    const Ogre::Viewport* viewport = framework.viewport;
    // Both sizes are cast before the division because they are integers: 1920 by 1080 gives about
    // 1.78, where an integer division would give 1.
    return static_cast<float>(viewport->getActualWidth()) / static_cast<float>(viewport->getActualHeight());
}

void FrameworkGameShell::startLoadingScreen()
{
    framework.startLoadingScreen();
}

void FrameworkGameShell::advanceLoadingBar(float progress)
{
    framework.advanceLoadingBar(progress);
}

void FrameworkGameShell::finishLoadingScreen(Ogre::Camera* camera)
{
    framework.finishLoadingScreen(camera);
}

void FrameworkGameShell::clearRenderQueues()
{
    framework.clearRenderQueues();
}

// Reads as inactive while there is no render window, so a caller can ask at any time without
// testing for the window itself.
bool FrameworkGameShell::isWindowActive() const
{
    return framework.renderWindow && framework.renderWindow->isActive();
}

void FrameworkGameShell::takeScreenshot()
{
    framework.takeScreenshot();
}

void FrameworkGameShell::toggleFrameStats()
{
    framework.toggleFrameStats();
}

// The trays are driven by hand here with a duration the caller supplies, through the same callback
// Ogre uses for its frame listeners. Without a tray manager the call does nothing.
void FrameworkGameShell::feedTrayFrame(float milliseconds)
{
    OgreBites::TrayManager* trays = framework.trayManager;
    if (!trays)
        return;
    // Ogre's FrameEvent does not initialise its fields, so both durations are filled in; a field
    // left out would hand the trays an undefined value.
    Ogre::FrameEvent event;
    event.timeSinceLastFrame = milliseconds;
    event.timeSinceLastEvent = milliseconds;
    trays->frameRendered(event);
}

int FrameworkGameShell::getStartKind() const
{
    return framework.getStartKind();
}

void FrameworkGameShell::setStartKind(int kind)
{
    framework.setStartKind(kind);
}

BattleRequest FrameworkGameShell::battleRequest() const
{
    // The braces fill BattleRequest in the order its fields are declared, the flag and then the
    // scenario name. Reordering the struct means changing this line too.
    return {framework.hasLastSkirmishScenario, framework.lastSkirmishScenario};
}

void FrameworkGameShell::clearBattleRequest()
{
    // Only the flag is lowered; the scenario name stays in the framework. A later battleRequest
    // can therefore return an old name with raised false, so readers must test raised before using
    // the name.
    framework.hasLastSkirmishScenario = false;
}

std::string FrameworkGameShell::chosenSaveName() const
{
    return framework.pendingSaveName;
}

bool FrameworkGameShell::chosenSaveIsAutosave() const
{
    return framework.pendingSaveIsAutosave;
}

void FrameworkGameShell::loadSelectedSave()
{
    // The save screen may not have been created yet; the request is then dropped without a
    // message. deleteSelectedSave behaves the same way.
    if (SaveAndLoad* screen = framework.getSaveAndLoad())
        screen->loadSelected();
}

void FrameworkGameShell::deleteSelectedSave()
{
    if (SaveAndLoad* screen = framework.getSaveAndLoad())
        screen->deleteSelected();
}

// The HUD layout stands for the whole GUI here: its pointer being set is the one thing tested, not
// the other layouts.
bool FrameworkGameShell::hasGui() const
{
    return framework.hudLayout != nullptr;
}

// Translates the sheet kind into the layout the framework holds for it; None passes a null sheet.
// The switch has no default, so a new GuiSheet value without a case of its own would leave the
// present sheet in place.
void FrameworkGameShell::setGuiSheet(GuiSheet sheet)
{
    OgreFramework& owner = framework;
    switch (sheet) {
    case GuiSheet::None:
        owner.setGuiSheet(nullptr);
        break;
    case GuiSheet::InGameMenu:
        owner.setGuiSheet(owner.inGameMenuLayout);
        break;
    case GuiSheet::Defeat:
        owner.setGuiSheet(owner.defeatLayout);
        break;
    case GuiSheet::ControlMapping:
        owner.setGuiSheet(owner.controlMappingLayout);
        break;
    case GuiSheet::Hud:
        owner.setGuiSheet(owner.hudLayout);
        break;
    case GuiSheet::MissionScreen:
        owner.setGuiSheet(owner.missionScreenLayout);
        break;
    case GuiSheet::Cutscene:
        owner.setGuiSheet(owner.cutsceneLayout);
        break;
    case GuiSheet::Difficulty:
        owner.setGuiSheet(owner.difficultyLayout);
        break;
    case GuiSheet::Comms:
        owner.setGuiSheet(owner.commsLayout);
        break;
    }
}

// The leading :: in the body picks the free helper of the same name. Without it the method would
// call itself without end; the same holds for the other methods here that share a helper's name.
void FrameworkGameShell::showDefaultMouseCursor()
{
    ::showDefaultMouseCursor();
}

void FrameworkGameShell::hideMouseCursor()
{
    ::hideMouseCursor();
}

bool FrameworkGameShell::isMouseCursorShown() const
{
    return ::isMouseCursorShown();
}

void FrameworkGameShell::pulseGui(float seconds)
{
    injectGuiTimePulse(seconds);
}

void FrameworkGameShell::injectMouseMove(float relativeX, float relativeY)
{
    gui().injectMouseMove(relativeX, relativeY);
}

void FrameworkGameShell::setCheckboxSelected(const std::string& windowPath, bool selected)
{
    ::setCheckboxSelected(windowPath, selected);
}

bool FrameworkGameShell::isCheckboxSelected(const std::string& windowPath) const
{
    // The window is looked up first, and the helper runs only if it was found. A path that leads
    // nowhere therefore reads as not selected.
    return findWindowByPath(windowPath) && ::isCheckboxSelected(windowPath);
}

// Finds the window once, at the time of the call, and subscribes the action to it through the
// shell's connections. If the window does not exist yet the action is dropped and not retried, so
// the layout has to be loaded before its events are bound.
void FrameworkGameShell::bindGuiEvent(const std::string& windowPath, GuiEvent event, std::function<void()> action)
{
    CEGUI::Window* window = findWindowByPath(windowPath);
    if (!window)
        return;
    switch (event) {
    case GuiEvent::Clicked:
        // PushButton's own event, which only button widgets raise. MouseClick below uses the event
        // of the Window base class, so it also serves images and other windows that are not
        // buttons.
        connections.subscribe(window, CEGUI::PushButton::EventClicked, std::move(action));
        break;
    case GuiEvent::MouseClick:
        connections.subscribe(window, CEGUI::Window::EventMouseClick, std::move(action));
        break;
    case GuiEvent::SelectionChanged:
        connections.subscribe(window, CEGUI::Listbox::EventSelectionChanged, std::move(action));
        break;
    case GuiEvent::DoubleClick:
        connections.subscribe(window, CEGUI::Window::EventMouseDoubleClick, std::move(action));
        break;
    }
}

void FrameworkGameShell::setWindowText(const std::string& windowPath, const std::string& text)
{
    ::setWindowText(windowPath, text);
}

void FrameworkGameShell::activateWindow(const std::string& windowPath)
{
    if (CEGUI::Window* window = findWindowByPath(windowPath))
        window->activate();
}

void FrameworkGameShell::fillSaveList(const std::string& listPath, const std::string& folder)
{
    fillSaveFileListbox(listPath, folder, SaveAndLoad::saveExtension);
}

std::string FrameworkGameShell::selectedListTooltip(const std::string& listPath) const
{
    // The cast gives null both for a missing window and for one that is not a list box, so either
    // case ends in an empty string, as does a list with nothing selected. With several items
    // selected, the first one counts.
    const auto* list = dynamic_cast<CEGUI::Listbox*>(findWindowByPath(listPath));
    const CEGUI::ListboxItem* item = list ? list->getFirstSelectedItem() : nullptr;
    return item ? item->getTooltipText().c_str() : std::string();
}

void FrameworkGameShell::openGuide(AppStateListener& states, Ogre::SceneManager* scene, int page)
{
    // The cast is unchecked: it relies on the state registered under this name being a GuideState.
    // If no such state is registered, the guide stays shut.
    auto* guide = static_cast<GuideState*>(states.findState("GuideState"));
    if (!guide)
        return;
    // The return sheet is read while the caller's sheet is still the root window. Sheet, scene and
    // page are all set before the push, so they are in place when the guide becomes active.
    guide->setReturnSheet(gui().getRootWindow());
    guide->setCallerContext(scene);
    guide->setPage(page);
    states.pushState(guide);
}

void FrameworkGameShell::renderOneFrame()
{
    framework.renderOneFrame();
}

void FrameworkGameShell::injectMousePosition(float x, float y)
{
    gui().injectMousePosition(x, y);
}

// Brings the GUI cursor to where OIS says the mouse is. The cursor is shown even when there is no
// mouse device; only the move is then left out.
void FrameworkGameShell::syncMouseCursor()
{
    ::showDefaultMouseCursor();
    if (!framework.mouse)
        return;
    const OIS::MouseState& state = framework.mouse->getMouseState();
    const CEGUI::Vector2f cursor = gui().getMouseCursor().getPosition();
    // The GUI takes a relative move here, so the difference between the two positions is injected:
    // with the mouse at (400, 300) and the cursor at (350, 320), the move is (50, -20).
    gui().injectMouseMove(static_cast<float>(state.X.abs) - cursor.d_x, static_cast<float>(state.Y.abs) - cursor.d_y);
}

void FrameworkGameShell::movePointer(int x, int y)
{
    if (!framework.renderWindow)
        return;
    // Ogre writes the native window handle through the untyped pointer, so the variable must be
    // wide enough for a handle; std::size_t is. The pointer object is built for this one move and
    // not kept.
    std::size_t windowHandle = 0;
    framework.renderWindow->getCustomAttribute("WINDOW", &windowHandle);
    platform::WindowPointer(windowHandle).moveTo(x, y);
}

void FrameworkGameShell::injectMouseWheel(float change)
{
    gui().injectMouseWheelChange(change);
}

void FrameworkGameShell::injectMouseButton(int button, bool pressed)
{
    if (pressed)
        gui().injectMouseButtonDown(guiButton(button));
    else
        gui().injectMouseButtonUp(guiButton(button));
}

void FrameworkGameShell::injectKey(int key, char32_t text)
{
    // The key code is cast without a table because CEGUI's scan codes and those of OIS share the
    // same numbering. The key goes in before its character, and a text of 0 marks a key that types
    // nothing, such as an arrow.
    gui().injectKeyDown(static_cast<CEGUI::Key::Scan>(key));
    if (text != 0)
        gui().injectChar(static_cast<CEGUI::utf32>(text));
}

// In pixels, like mouseAreaWidth, so the two can be combined: a cursor at 480 in an area 1920 wide
// is a quarter of the way across.
float FrameworkGameShell::cursorX() const
{
    return gui().getMouseCursor().getPosition().d_x;
}

float FrameworkGameShell::cursorY() const
{
    return gui().getMouseCursor().getPosition().d_y;
}

float FrameworkGameShell::mouseAreaWidth() const
{
    return static_cast<float>(framework.renderWindow->getWidth());
}

float FrameworkGameShell::mouseAreaHeight() const
{
    return static_cast<float>(framework.renderWindow->getHeight());
}

std::string FrameworkGameShell::windowText(const std::string& windowPath) const
{
    return getWindowText(windowPath);
}

void FrameworkGameShell::setWindowVisible(const std::string& windowPath, bool visible)
{
    if (visible)
        showWindow(windowPath);
    else
        hideWindow(windowPath);
}

void FrameworkGameShell::setWindowTop(const std::string& windowPath, float top)
{
    // The value is the relative part of the UDim, with no pixel offset: 0.25 puts the window's top
    // a quarter of the way down its parent, whatever the resolution.
    if (CEGUI::Window* window = getWindow(windowPath))
        window->setYPosition(CEGUI::UDim(top, 0.0f));
}

platform::ParticleSystemManager& FrameworkGameShell::particles() const
{
    return *framework.particleSystemManager;
}

bool FrameworkGameShell::isSoundStarted() const
{
    return framework.isSoundInitialised();
}

void FrameworkGameShell::setListenerScene(Ogre::SceneManager* sceneManager)
{
    // The manager is asked from the framework and tested on every call, as in the four methods
    // below, so these calls do nothing while the framework has no sound manager.
    if (platform::SoundManager* manager = framework.getSoundManager())
        manager->setSceneManager(sceneManager);
}

void FrameworkGameShell::updateSound(float seconds)
{
    if (platform::SoundManager* manager = framework.getSoundManager())
        manager->update(seconds);
}

void FrameworkGameShell::stopAllSounds()
{
    if (platform::SoundManager* manager = framework.getSoundManager())
        manager->stopAllSounds();
}

void FrameworkGameShell::pauseAllSounds()
{
    if (platform::SoundManager* manager = framework.getSoundManager())
        manager->pauseAllSounds();
}

void FrameworkGameShell::resumeAllSounds()
{
    if (platform::SoundManager* manager = framework.getSoundManager())
        manager->resumeAllSounds();
}

bool FrameworkGameShell::isCtrlAltDown() const
{
    return framework.isCtrlAltDown();
}

bool FrameworkGameShell::hasJoysticks() const
{
    return framework.hasJoysticks();
}

bool FrameworkGameShell::isKeyDown(int key) const
{
    // The number is an OIS key code. Without a keyboard device, every key reads as up.
    return framework.keyboard && framework.keyboard->isKeyDown(static_cast<OIS::KeyCode>(key));
}

Options* FrameworkGameShell::options() const
{
    return framework.getOptions();
}

ControlMapping* FrameworkGameShell::controlMapping() const
{
    return framework.getControlMapping();
}

CommonCommands* FrameworkGameShell::commonCommands() const
{
    const ControlMapping* mapping = controlMapping();
    // The pointer is borrowed from the control mapping, which keeps the commands; callers must not
    // delete it and must expect null while there is no mapping. shipCommands follows the same
    // rule.
    return mapping ? mapping->commonCommands.get() : nullptr;
}

ShipModeCommands* FrameworkGameShell::shipCommands() const
{
    const ControlMapping* mapping = controlMapping();
    return mapping ? mapping->shipCommands.get() : nullptr;
}

UnlockManager* FrameworkGameShell::unlockManager() const
{
    return framework.getUnlockManager();
}

DataLibrary* FrameworkGameShell::dataLibrary() const
{
    return framework.getDataLibrary();
}

InterfaceSoundCues* FrameworkGameShell::interfaceCues() const
{
    return framework.getInterfaceSoundCues();
}

void FrameworkGameShell::keepInterfaceCues(InterfaceSoundCues* cues)
{
    framework.setInterfaceSoundCues(cues);
}

MusicManager* FrameworkGameShell::music() const
{
    return framework.getMusicManager();
}

void FrameworkGameShell::keepMusic(MusicManager* music)
{
    framework.setMusicManager(music);
}

ScreenEffectManager* FrameworkGameShell::screenEffects() const
{
    return framework.getScreenEffectManager();
}

// Each call makes a new manager and stores it nowhere; screenEffects does not return it until it
// has been passed to keepScreenEffects. createSaveAndLoad and keepSaveAndLoad pair up in the same
// way.
ScreenEffectManager* FrameworkGameShell::createScreenEffects()
{
    return new ScreenEffectManager(framework);
}

std::unique_ptr<RttTarget> FrameworkGameShell::createRttTarget()
{
    CEGUI::OgreRenderer* renderer = framework.guiRenderer;
    // The target is built on the GUI's renderer, so without one there is nothing to draw into and
    // the caller gets null. createTrackImage depends on this answer.
    if (!renderer)
        return nullptr;
    return std::make_unique<OgreRttTarget>(*renderer);
}

std::unique_ptr<RttTrackImageHandler> FrameworkGameShell::createTrackImage(OmniCam* sourceCamera,
                                                                           const std::string& name,
                                                                           const std::vector<std::string>& windows)
{
    const CameraEnvironment* environment = cameraEnvironment();
    DataLibrary* library = dataLibrary();
    std::unique_ptr<RttTarget> target = createRttTarget();
    // All parts are gathered first and tested together. On the early return the unique_ptr frees a
    // target that was already made, so nothing is left behind.
    if (!environment || !library || !target)
        return nullptr;
    const Options* settings = options();
    // The last field is the bare bones setting, read once at this moment and false when there are
    // no options. A later change of the option does not alter the value passed here.
    const RttServices services{*root(), *library, framework, *environment, settings && settings->bBareBones};
    return std::make_unique<RttTrackImageHandler>(sourceCamera, name, windows, services, std::move(target));
}

void FrameworkGameShell::keepScreenEffects(ScreenEffectManager* effects)
{
    framework.setScreenEffectManager(effects);
}

SaveAndLoad* FrameworkGameShell::saveAndLoad() const
{
    return framework.getSaveAndLoad();
}

SaveAndLoad* FrameworkGameShell::createSaveAndLoad()
{
    return new SaveAndLoad(&framework);
}

void FrameworkGameShell::keepSaveAndLoad(SaveAndLoad* screen)
{
    framework.setSaveAndLoad(screen);
}
