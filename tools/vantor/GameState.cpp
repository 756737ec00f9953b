/*
 * Runs the tool's frame loop and input handling between OIS, CEGUI and the Editor. Between enter
 * and exit it holds the scene, the camera and the Editor, and the input callbacks and update use
 * these without null checks. Mouse callbacks store relative motion that update passes on and then
 * clears, while flight keys are polled once per frame. The menu's buttons arrive as CEGUI events,
 * and leaving is only requested there through exitRequested, which the next update turns into
 * popState.
 */
#include "GameState.h"

#include <CEGUI/CEGUI.h>
#include <OgreCamera.h>
#include <OgreMaterialManager.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>

#include "Editor.h"
#include "OgreFramework.h"
#include "framework/GuiHelpers.h"
#include "framework/GuiInput.h"

namespace vantor {

namespace {

const char* const sceneManagerName = "GameSceneMgr";
const char* const cameraName = "mainCam";
const char* const outputFileName = "output.txt";
const char* const menuStatus = "VantorMenu/txtStatus";
const float fieldOfViewDegrees = 60.0f;
const Ogre::ColourValue ambientLight(0.1f, 0.1f, 0.1f, 1.0f);

// Keys whose text never reaches the menu's edit boxes.
const OIS::KeyCode textBlockingKeys[] = {OIS::KC_RSHIFT, OIS::KC_LSHIFT, OIS::KC_SLASH, OIS::KC_BACKSLASH,
                                         OIS::KC_PERIOD};

// Pairs a key with the unit direction it adds while held; applyHeldKeys walks the table, so a new
// flight key needs only a new row.
struct HeldKey
{
    OIS::KeyCode key;
    Ogre::Vector3 move;
};

// Flight keys in the order they are polled, each adding one move speed along its axis.
const HeldKey flightKeys[] = {
    {OIS::KC_W, Ogre::Vector3::NEGATIVE_UNIT_Z}, {OIS::KC_S, Ogre::Vector3::UNIT_Z},
    {OIS::KC_Q, Ogre::Vector3::UNIT_Y},          {OIS::KC_E, Ogre::Vector3::NEGATIVE_UNIT_Y},
    {OIS::KC_A, Ogre::Vector3::NEGATIVE_UNIT_X}, {OIS::KC_D, Ogre::Vector3::UNIT_X},
};

} // namespace

// The menu windows must already exist, since each button is looked up by path here. The
// subscriptions last for the life of the object, not just while the state is entered.
GameState::GameState(OgreFramework& framework, AppStateListener& manager) : framework(framework)
{
    parent = &manager;
    subscribeClick("VantorMenu/btnResume", &GameState::onResume);
    subscribeClick("VantorMenu/btnSave", &GameState::onSave);
    subscribeClick("VantorMenu/btnExit", &GameState::onExit);
}

GameState::~GameState()
{
    // Each subscription holds a raw pointer to this object, so a later click on a menu button
    // would call into a destroyed state if it stayed connected.
    for (CEGUI::Event::Connection& connection : menuConnections)
        connection->disconnect();
}

void GameState::subscribeClick(const std::string& path, bool (GameState::*handler)(const CEGUI::EventArgs&))
{
    menuConnections.push_back(
        getWindow(path)->subscribeEvent(CEGUI::PushButton::EventClicked, CEGUI::Event::Subscriber(handler, this)));
}

void GameState::enter()
{
    framework.logLine("Entering GameState...");
    sceneManager =
        framework.root->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, sceneManagerName);
    camera = sceneManager->createCamera(cameraName);
    // Both sides are cast before dividing; as integers, 1920 / 1080 would give 1.
    const float aspectRatio = static_cast<float>(framework.viewport->getActualWidth()) /
                              static_cast<float>(framework.viewport->getActualHeight());
    camera->setAspectRatio(aspectRatio);
    // Ogre takes the vertical angle here, so a wider window gets a smaller one: 4:3 gives 60 /
    // 1.333 = 45 degrees, 16:9 gives 33.75.
    camera->setFOVy(Ogre::Degree(fieldOfViewDegrees / aspectRatio));
    framework.viewport->setCamera(camera);

    showDefaultMouseCursor();
    const OIS::MouseState& mouse = framework.mouse->getMouseState();
    // Puts the GUI cursor where OIS already has the mouse, since CEGUI learns of positions only by
    // injection.
    guiContext().injectMousePosition(static_cast<float>(mouse.X.abs), static_cast<float>(mouse.Y.abs));

    Editor::createLineMeshes(sceneManager);
    editor = std::make_unique<Editor>(sceneManager, camera, static_cast<float>(framework.renderWindow->getWidth()),
                                      static_cast<float>(framework.renderWindow->getHeight()), framework.editorLayout);
    sceneManager->setAmbientLight(ambientLight);

    // Registered after the editor exists, because the key and mouse callbacks dereference it at
    // once.
    framework.setInputListener(this);
    mouseX = mouseY = mouseZ = 0;
    exitRequested = false;
}

void GameState::exit()
{
    framework.logLine("Leaving GameState...");
    framework.setGuiSheet(nullptr);
    // The editor goes before the scene manager: its EditorScene hands the ray query back to that
    // manager on destruction.
    editor.reset();
    framework.root->destroySceneManager(sceneManager);
    sceneManager = nullptr;
    // The camera belonged to the destroyed scene manager, so only the pointer is left to clear.
    camera = nullptr;
    menuOpen = false;
}

bool GameState::pause()
{
    framework.logLine("Pausing GameState...");
    framework.setGuiSheet(nullptr);
    return true;
}

void GameState::resume()
{
    framework.logLine("Resuming GameState...");
    // The viewport may have been given another camera while this state was paused.
    framework.viewport->setCamera(camera);
    framework.setGuiSheet(framework.editorLayout);
    exitRequested = false;
}

void GameState::update(double elapsedMilliseconds)
{
    if (exitRequested) {
        // Leaving happens here and not in onExit, so the state is not torn down inside its own
        // button's event. The return matters because exit() frees the editor used below.
        parent->popState();
        return;
    }
    // Milliseconds to seconds: a frame of 16 becomes 0.016.
    const float seconds = static_cast<float>(elapsedMilliseconds * 0.001);
    injectGuiTimePulse(seconds);
    // Held keys come before the editor's update so that their moves count in the same frame.
    applyHeldKeys();
    editor->update(static_cast<float>(mouseX), static_cast<float>(mouseY), static_cast<float>(mouseZ), seconds);
    // OIS reports the mouse only when it moves; without the reset the last motion would be applied
    // again every frame.
    mouseX = mouseY = mouseZ = 0;
}

void GameState::applyHeldKeys()
{
    OIS::Keyboard* keyboard = framework.keyboard;
    // Polling reads the keyboard directly and bypasses keyPressed, so it needs its own check to
    // keep a typed W from flying the camera.
    if (editor->isTyping())
        return;
    editor->setCtrlHeld(keyboard->isKeyDown(OIS::KC_RCONTROL) || keyboard->isKeyDown(OIS::KC_LCONTROL));
    for (const HeldKey& held : flightKeys)
        if (keyboard->isKeyDown(held.key))
            editor->getRig().addMove(held.move);
}

bool GameState::keyPressed(const OIS::KeyEvent& event)
{
    // Escape and the screenshot key are no text; they keep their jobs while a box is edited.
    if (editor->isTyping() && event.key != OIS::KC_ESCAPE && event.key != OIS::KC_SYSRQ) {
        injectGuiKey(event, true);
        return true;
    }
    // There is no return here: the key goes on to the switch, so an H typed in the menu also
    // toggles the sheet.
    if (menuOpen)
        injectMenuKey(event);
    switch (event.key) {
    case OIS::KC_ESCAPE:
        // Escape only opens the menu; pressing it again sets the same state, and closing is left
        // to onResume.
        menuOpen = true;
        editor->setNormalMode();
        framework.setGuiSheet(framework.menuLayout);
        break;
    case OIS::KC_H:
        toggleGuiSheet();
        break;
    case OIS::KC_F9:
        // The tool has no debug overlay to show; the flag still follows the key.
        overlayShown = !overlayShown;
        break;
    case OIS::KC_SYSRQ:
        framework.takeScreenshot();
        break;
    case OIS::KC_T:
        cycleTextureFiltering();
        break;
    case OIS::KC_MINUS:
        editor->getRig().slower();
        break;
    case OIS::KC_EQUALS:
        editor->getRig().faster();
        break;
    case OIS::KC_DELETE:
        editor->deleteSelection();
        break;
    case OIS::KC_F:
        editor->toggleFocus();
        break;
    case OIS::KC_Y:
        camera->setFOVy(camera->getFOVy() + Ogre::Degree(1.0f));
        break;
    case OIS::KC_U:
        camera->setFOVy(camera->getFOVy() - Ogre::Degree(1.0f));
        break;
    default:
        break;
    }
    // OIS stops handing out the remaining buffered events when a handler returns false.
    return true;
}

bool GameState::keyReleased(const OIS::KeyEvent& event)
{
    if (editor->isTyping())
        injectGuiKey(event, false);
    return true;
}

void GameState::injectMenuKey(const OIS::KeyEvent& event)
{
    // The cast works because CEGUI's scan codes share the numbering of OIS key codes. The key
    // press is injected even when its text is held back below.
    guiContext().injectKeyDown(static_cast<CEGUI::Key::Scan>(event.key));
    for (const OIS::KeyCode key : textBlockingKeys)
        if (event.key == key || framework.keyboard->isKeyDown(key))
            return;
    // Keys without a character, such as the arrows, carry text 0.
    if (event.text != 0)
        guiContext().injectChar(event.text);
}

void GameState::cycleTextureFiltering()
{
    // The value is cast to Ogre's filter enum, where 1 is bilinear, 2 trilinear and 3 anisotropic.
    // From the initial 1, presses give 2 with anisotropy 1, 3 with 8, then 1 with 1 again.
    if (textureFiltering == 1) {
        textureFiltering = 2;
        anisotropy = 1;
    } else if (textureFiltering == 2) {
        textureFiltering = 3;
        anisotropy = 8;
    } else if (textureFiltering == 3) {
        textureFiltering = 1;
        anisotropy = 1;
    }
    // These are defaults: texture units that set their own filtering or anisotropy keep it.
    Ogre::MaterialManager::getSingleton().setDefaultTextureFiltering(
        static_cast<Ogre::TextureFilterOptions>(textureFiltering));
    Ogre::MaterialManager::getSingleton().setDefaultAnisotropy(anisotropy);
}

void GameState::toggleGuiSheet()
{
    // Acts on whichever sheet is the root, panel or menu, and does nothing when there is none.
    if (CEGUI::Window* sheet = guiContext().getRootWindow())
        sheet->setVisible(!sheet->isVisible());
}

bool GameState::mouseMoved(const OIS::MouseEvent& event)
{
    mouseX = event.state.X.rel;
    mouseY = event.state.Y.rel;
    mouseZ = event.state.Z.rel;
    // A drag is passed on at once for each event, in addition to the motion update reports later
    // in the frame.
    if (editor->isDragging())
        editor->onMouseMoved(static_cast<float>(mouseX), static_cast<float>(mouseY));
    return true;
}

bool GameState::mousePressed(const OIS::MouseEvent&, OIS::MouseButtonID button)
{
    if (button == OIS::MB_Left) {
        // The GUI receives the button before the editor does, on release as well as on press.
        // Buttons other than left and right are ignored.
        injectGuiMouseButton(button, true);
        editor->onLeftPress();
    } else if (button == OIS::MB_Right) {
        injectGuiMouseButton(button, true);
        editor->onRightPress();
    }
    return true;
}

bool GameState::mouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID button)
{
    if (button == OIS::MB_Left) {
        injectGuiMouseButton(button, false);
        editor->onLeftRelease();
    } else if (button == OIS::MB_Right) {
        injectGuiMouseButton(button, false);
        editor->onRightRelease();
    }
    return true;
}

bool GameState::saveOutput()
{
    const bool saved = editor->saveMountPoints(outputFileName);
    setWindowText(menuStatus, saved ? std::string("Saved to ") + outputFileName
                                    : std::string("Could not write ") + outputFileName +
                                          "; the recorded points are kept, save again later");
    return saved;
}

bool GameState::onResume(const CEGUI::EventArgs&)
{
    menuOpen = false;
    // Going back to the scene re-arms the warning, so the next Exit with unsaved points asks
    // again.
    exitWarned = false;
    framework.setGuiSheet(framework.editorLayout);
    return true;
}

bool GameState::onSave(const CEGUI::EventArgs&)
{
    // The result can be dropped, since saveOutput has already put success or failure in the menu's
    // status line.
    saveOutput();
    return true;
}

bool GameState::onExit(const CEGUI::EventArgs&)
{
    const std::size_t unsaved = editor->getMountPoints().unsavedRecords();
    // With 3 unsaved points the first click shows the warning and returns; the second finds
    // exitWarned set and leaves. With none unsaved the first click leaves.
    if (unsaved > 0 && !exitWarned) {
        exitWarned = true;
        const bool one = unsaved == 1;
        setWindowText(menuStatus, std::to_string(unsaved) + (one ? " mount point is" : " mount points are") +
                                      " not saved: Save to keep " + (one ? "it" : "them") +
                                      ", or Exit again to leave without " + (one ? "it" : "them"));
        return true;
    }
    exitRequested = true;
    return true;
}

} // namespace vantor
