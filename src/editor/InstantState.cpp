/*
 * Hosts the scenario editor as one of the application's states: it creates the scene manager, the
 * editor and the file panels on entry and takes them down in reverse on exit. Input arrives here
 * first, goes to the GUI and then on to the editor, with editor commands held back while a panel
 * is open. Each update passes time and modifiers along. Leaving is only requested by flags and
 * carried out at the start of a later update.
 */
#include "editor/InstantState.h"

#include "editor/EditorFilePanels.h"
#include "editor/InstantEditor.h"
#include "framework/GuiHelpers.h"
#include "framework/GuiInput.h"
#include "framework/OgreFramework.h"
#include "framework/Random.h"
#include "framework/SceneHelpers.h"
#include "frontend/ControlMapping.h"
#include "frontend/GuideState.h"
#include "frontend/InterfaceCue.h"
#include "frontend/Options.h"
#include "game/MusicManager.h"
#include "platform/SoundManager.h"
#include "platform/System.h"
#include "view/MapCam.h"
#include "view/OgreRttTarget.h"
#include "view/RttImageHandler.h"

#include <OgreMaterialManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>

namespace {

const char* const skyMaterial = "Overworld/Background";
constexpr float skyDistance = 5000;
const char* const previewName = "InstantEditorInfo";
const char* const previewWindow = "InstantEditor/ObjectInfo/rttImage";

// Tells whether a key's character may reach the name box. The keys listed are still sent to the
// GUI, but without their character, so they type nothing.
bool typesIntoName(OIS::KeyCode key)
{
    switch (key) {
    case OIS::KC_LSHIFT:
    case OIS::KC_RSHIFT:
    case OIS::KC_BACKSLASH:
    case OIS::KC_PERIOD:
    case OIS::KC_SLASH:
        return false;
    default:
        return true;
    }
}

} // namespace

void InstantState::create(AppStateListener* listener, std::string name, OgreFramework& framework,
                          platform::SoundManager& sound)
{
    auto* state = new InstantState(framework, sound);
    // The parent has to be set, since leaving the state and opening the guide both go through it.
    state->parent = listener;
    listener->registerState(std::move(name), state);
}

InstantState::InstantState(OgreFramework& framework, platform::SoundManager& sound) : framework(framework), sound(sound)
{}

// Lets callers play cues without testing for null. The silent player is static, so the reference
// handed out stays valid for as long as the editor and the panels keep it.
InterfaceCuePlayer& InstantState::interfaceCues() const
{
    struct Silent : InterfaceCuePlayer
    {
        void play(InterfaceCue) override {}
    };
    static Silent silent;
    InterfaceCuePlayer* cues = framework.getInterfaceCuePlayer();
    return cues ? *cues : silent;
}
// Defined here, where the types of the editor and the file panels are complete.
InstantState::~InstantState() = default;

void InstantState::enter()
{
    // Forgets the battle requested on an earlier visit; requestBattle() sets the flag again.
    framework.hasLastSkirmishScenario = false;
    startRequested = false;
    framework.logLine("Entering Instant State...");
    framework.startLoadingScreen();
    seedRandom(static_cast<unsigned>(platform::calendarSeconds()));
    // Has to come before the music and the editor, which both receive the scene manager.
    createSceneManager();
    framework.advanceLoadingBar(0.2f);
    framework.setInputListener(this);
    leaveRequested = false;
    takeMusic();
    InstantEditor::Services services{interfaceCues(),        *framework.getDataLibrary(), framework.getUnlockManager(),
                                     framework.getOptions(), cameraEnvironment,           startKind()};
    services.commands = tacticalCommands();
    // The editor calls this from within its constructor, so everything createPreview() uses has to
    // be ready by now.
    services.createPreview = [this] { return createPreview(); };
    editor = std::make_unique<InstantEditor>(sceneManager, services);
    EditorStateLink& link = *this;
    // The panels hold a reference to the editor, which is why exit() resets them first.
    panels = std::make_unique<EditorFilePanels>(*editor, *framework.getDataLibrary(), interfaceCues(), link);
    applyOptions();
    framework.advanceLoadingBar(1.0f);
    framework.finishLoadingScreen(editor->camera().getCamera());
    // The loading screen hides the sheet it covered; the editor's windows come back.
    framework.setGuiSheet(findLayoutRoot("InstantEditor"));
    showDefaultMouseCursor();
}

void InstantState::createSceneManager()
{
    sceneManager =
        framework.root->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, "InstantSceneMgr");
    sceneManager->setAmbientLight(Ogre::ColourValue(0.2f, 0.2f, 0.2f, 1.0f));
    // The sky is optional: without its material the scene simply has none.
    if (materialExists(skyMaterial))
        sceneManager->setSkyBox(true, skyMaterial, skyDistance, true);
    framework.attachOverlaySystem(sceneManager);
    sound.setSceneManager(sceneManager);
}

// The music manager outlives this state. An existing one is pointed at the new scene; otherwise
// one is created and handed to the framework, where the next visit finds it. exit() therefore only
// stops it.
void InstantState::takeMusic()
{
    music = framework.getMusicManager();
    if (music) {
        music->setSceneManager(sceneManager, false);
        return;
    }
    music = new MusicManager(sceneManager, framework.getDataLibrary(), sound);
    framework.setMusicManager(music);
}

void InstantState::applyOptions()
{
    const Options* options = framework.getOptions();
    if (!options)
        return;
    // The directions are factors: -1 turns a mouse axis round and 1 leaves it as it is.
    editor->mouse().setMouseDirections(options->bFlipMouseRot ? -1 : 1, options->bFlipMouseVertRot ? -1 : 1);
    MapCam& camera = editor->camera();
    camera.setZoomSpeed(options->zoomSpeed);
    camera.setOrbitSpeed(options->orbitSpeed);
    camera.setFreeMoveSpeed(options->mapMoveSpeed);
}

void InstantState::exit()
{
    if (music)
        music->stop();
    framework.logLine("Leaving InstantState...");
    framework.setGuiSheet(nullptr);
    // The panels refer to the editor, and the editor's destructor still destroys its camera
    // through the scene manager. So the panels go first, then the editor, and the scene manager
    // last.
    panels.reset();
    editor.reset();
    framework.detachOverlaySystem(sceneManager);
    framework.root->destroySceneManager(sceneManager);
    sceneManager = nullptr;
}

bool InstantState::pause()
{
    framework.logLine("Pausing InstantState...");
    framework.setGuiSheet(nullptr);
    if (music)
        music->fadeOut();
    return true;
}

// The scene and the editor survive a pause, so only what another state may have taken over is
// claimed back: the active camera, the GUI sheet and the input. Clearing leaveRequested keeps an
// old request from closing the state at once.
void InstantState::resume()
{
    framework.logLine("Resuming InstantState...");
    editor->camera().activate();
    framework.setGuiSheet(findLayoutRoot("InstantEditor"));
    framework.setInputListener(this);
    leaveRequested = false;
    editor->environment().reset();
}

void InstantState::update(double elapsedMilliseconds)
{
    // Returns right after popping, because leaving the state runs exit(), after which there is no
    // editor to update.
    if (leaveRequested) {
        parent->popState();
        return;
    }
    // Starting takes two updates: this one stops the music and sets leaveRequested, and the next
    // one pops the state.
    if (startRequested) {
        if (music)
            music->stop();
        leaveRequested = true;
        return;
    }
    const StartKind kind = startKind();
    if (kind == StartKind::InstantAction || kind == StartKind::InstantActionMod)
        panels->play();
    // The framework counts in milliseconds and everything below in seconds, so 16 becomes 0.016.
    frameSeconds = static_cast<float>(elapsedMilliseconds / 1000.0);
    injectGuiTimePulse(frameSeconds);
    sound.update(frameSeconds);
    passModifiers();
    if (music)
        music->update(frameSeconds);
    editor->mouse().setFrameTime(frameSeconds);
    // Held keys must not move the camera while a name is being typed into a panel.
    if (!editor->isPanelOpen())
        editor->pollHeldKeys();
    editor->update(frameSeconds);
}

std::unique_ptr<RttImageHandler> InstantState::createPreview()
{
    // Without a renderer or an Ogre root there is nothing to draw the preview with, and the editor
    // copes with a null one.
    if (!framework.guiRenderer || !framework.root)
        return nullptr;
    const Options* options = framework.getOptions();
    const RttServices services{*framework.root, *framework.getDataLibrary(), framework, cameraEnvironment,
                               options && options->bBareBones};
    return std::make_unique<RttImageHandler>(previewName, std::vector<std::string>{previewWindow}, services,
                                             std::make_unique<OgreRttTarget>(*framework.guiRenderer));
}

// Null without a control mapping; the editor then ignores command keys.
const MappedCommandCommon* InstantState::tacticalCommands() const
{
    const ControlMapping* mapping = framework.getControlMapping();
    return mapping ? mapping->tacticalCommands.get() : nullptr;
}

void InstantState::passModifiers()
{
    const OIS::Keyboard* keyboard = framework.keyboard;
    if (!keyboard)
        return;
    editor->mouse().setModifiers({keyboard->isModifierDown(OIS::Keyboard::Shift),
                                  keyboard->isModifierDown(OIS::Keyboard::Ctrl),
                                  keyboard->isModifierDown(OIS::Keyboard::Alt)});
}

// Text entry is served first, then the fixed keys, then the editor's own commands.
bool InstantState::keyPressed(const OIS::KeyEvent& event)
{
    if (editor->isTextEntryActive())
        typeIntoNameBox(event);
    // Key combinations with Ctrl and Alt end here, so they never trigger an editor command.
    if (framework.isCtrlAltDown()) {
        if (event.key == OIS::KC_F8)
            framework.toggleFrameStats();
        return true;
    }
    switch (event.key) {
    case OIS::KC_ESCAPE:
        editor->escapePressed();
        break;
    case OIS::KC_SYSRQ:
        framework.takeScreenshot();
        break;
    case OIS::KC_T:
        // While a name is typed, T is just a letter.
        if (!editor->isTextEntryActive())
            cycleTextureFiltering();
        break;
    default:
        break;
    }
    // A key typed into an open panel is not an editor command: a letter of a name must not delete the
    // selection or move the camera.
    if (!editor->isPanelOpen())
        editor->keyPressed(event.key);
    return true;
}

void InstantState::typeIntoNameBox(const OIS::KeyEvent& event)
{
    // A copy of the event with its character set to 0 where typesIntoName() refuses it. The cast
    // is needed because OIS hands out the device as const but its constructor takes it non-const.
    const OIS::KeyEvent filtered(const_cast<OIS::Object*>(event.device), event.key,
                                 typesIntoName(event.key) ? event.text : 0);
    injectGuiKey(filtered, true);
    // Comes after the key has been passed on, so the box has handled it before its text is saved.
    if (event.key == OIS::KC_RETURN)
        panels->saveFromPanel();
}

void InstantState::cycleTextureFiltering()
{
    // Steps through 1, 2, 3 and back to 1: from 2 it gives 2 % 3 + 1 = 3, from 3 it gives 0 + 1 =
    // 1. The level minus one is the index into the filters.
    filteringLevel = filteringLevel % 3 + 1;
    static const Ogre::TextureFilterOptions filters[] = {Ogre::TFO_BILINEAR, Ogre::TFO_TRILINEAR,
                                                         Ogre::TFO_ANISOTROPIC};
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    materials.setDefaultTextureFiltering(filters[filteringLevel - 1]);
    // Anisotropy above 1 is set only together with the anisotropic filter at level 3.
    materials.setDefaultAnisotropy(filteringLevel == 3 ? 8 : 1);
}

bool InstantState::keyReleased(const OIS::KeyEvent& event)
{
    injectGuiKey(event, false);
    return framework.keyReleased(event);
}

bool InstantState::mouseMoved(const OIS::MouseEvent& event)
{
    // The GUI is told first, so that isMouseOverGui() below answers for the new cursor position.
    injectGuiMouseMove(event);
    const OIS::MouseState& state = event.state;
    // A window size of 0 would divide by zero, so it counts as 1. Otherwise the position becomes a
    // fraction: x 480 in a width of 1920 is 0.25.
    const float width = static_cast<float>(state.width > 0 ? state.width : 1);
    const float height = static_cast<float>(state.height > 0 ? state.height : 1);
    editor->mouse().mouseMoved(static_cast<float>(state.X.abs) / width, static_cast<float>(state.Y.abs) / height,
                               state.X.rel, state.Y.rel, state.Z.rel, InstantEditor::isMouseOverGui());
    return true;
}

bool InstantState::mousePressed(const OIS::MouseEvent& event, OIS::MouseButtonID button)
{
    injectGuiMouseButtonAt(event, button, true);
    if (button == OIS::MB_Left)
        editor->mouse().selectPressed(InstantEditor::isMouseOverGui());
    else if (button == OIS::MB_Right)
        editor->mouse().orbitPressed(InstantEditor::isMouseOverGui());
    return true;
}

bool InstantState::mouseReleased(const OIS::MouseEvent& event, OIS::MouseButtonID button)
{
    injectGuiMouseButtonAt(event, button, false);
    // A release is passed on wherever the cursor is, so a drag that ends over a widget still ends.
    if (button == OIS::MB_Left)
        editor->mouse().selectReleased();
    else if (button == OIS::MB_Right)
        editor->mouse().orbitReleased();
    return true;
}

StartKind InstantState::startKind() const
{
    return static_cast<StartKind>(framework.getStartKind());
}

void InstantState::requestBattle(const std::string& scenarioName)
{
    // Kept in the framework, where the name is still available after this state has gone.
    framework.lastSkirmishScenario = scenarioName;
    framework.hasLastSkirmishScenario = true;
}

void InstantState::openGuide(int page)
{
    auto* guide = dynamic_cast<GuideState*>(findState("GuideState"));
    // Covers both a guide that is not registered and a state of another type under that name.
    if (!guide)
        return;
    // The guide gets its return sheet, scene and page before it is pushed, so they are in place
    // when it starts.
    guide->setReturnSheet(findLayoutRoot("InstantEditor"));
    guide->setCallerContext(sceneManager);
    guide->setPage(page);
    parent->pushState(guide);
}
