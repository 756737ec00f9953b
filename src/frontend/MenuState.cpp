/*
 * Runs the main menu as a state: builds a small scene with a camera on entry, feeds input to the
 * GUI and tears the scene down on exit. The input handlers pass events on, while update drives the
 * GUI clock, trays, sound and music. Escape only sets a flag, which update acts on once the
 * frame's work is done. Pausing keeps scene and camera, and resume relies on that.
 */
#include "frontend/MenuState.h"

#include <OgreCamera.h>
#include <OgreFrameListener.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreTrays.h>

#include "framework/GuiHelpers.h"
#include "framework/GuiInput.h"
#include "framework/OgreFramework.h"
#include "game/InterfaceSoundCues.h"
#include "game/MusicManager.h"
#include "platform/SoundManager.h"
#include "view/ScreenEffectManager.h"

namespace {
OgreFramework& framework() { return OgreFramework::getSingleton(); }
}

void MenuState::enter()
{
    framework().logLine("Entering MenuState...");
    framework().startLoadingScreen();

    sceneManager = framework().root->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME,
                                                        "MenuSceneMgr");
    sceneManager->setAmbientLight(Ogre::ColourValue(0.2f, 0.2f, 0.2f, 1.0f));
    framework().attachOverlaySystem(sceneManager);
    framework().advanceLoadingBar(0.3f);

    camera = sceneManager->createCamera("MenuCam");
    sceneManager->getRootSceneNode()->createChildSceneNode("MenuCamNode")->attachObject(camera);
    camera->setNearClipDistance(1);
    camera->setAspectRatio(framework().getAspectRatio());
    // Has to follow the creation of the scene manager, which the services receive, and precede the
    // first update, which uses the music manager without a null test.
    createSharedServices();

    framework().finishLoadingScreen(camera);
    showMainMenu();
    exitRequested = false;
}

// The services are held by the framework and created only if absent, so they can outlast this
// state's scene; exit destroys the scene manager, and the next entry hands over a new one.
void MenuState::createSharedServices()
{
    if (!framework().getScreenEffectManager())
        framework().setScreenEffectManager(new ScreenEffectManager());
    framework().getScreenEffectManager()->setSceneManager(sceneManager);
    if (!framework().getMusicManager())
        framework().setMusicManager(new MusicManager(sceneManager));
    framework().getMusicManager()->setSceneManager(sceneManager, false);
    if (!framework().getInterfaceSoundCues())
        framework().setInterfaceSoundCues(new InterfaceSoundCues(sceneManager));
}

void MenuState::showMainMenu()
{
    framework().setGuiSheet(framework().mainMenuLayout);
    showDefaultMouseCursor();
}

void MenuState::exit()
{
    framework().logLine("Leaving MenuState...");
    framework().setGuiSheet(nullptr);
    // Detached while the scene manager still exists; the next line destroys it, and the camera
    // with it.
    framework().detachOverlaySystem(sceneManager);
    framework().root->destroySceneManager(sceneManager);
    sceneManager = nullptr;
    camera = nullptr;
}

bool MenuState::pause()
{
    framework().logLine("Pausing MenuState...");
    return true;
}

void MenuState::resume()
{
    framework().logLine("Resuming MenuState...");
    // Another state may have put its own camera into the viewport in the meantime.
    framework().viewport->setCamera(camera);
    showMainMenu();
    // Drops an earlier Escape, which would otherwise close the menu on the next update.
    exitRequested = false;
}

void MenuState::update(double elapsedMilliseconds)
{
    // A frame of 16 ms becomes 0.016 s.
    const float seconds = static_cast<float>(elapsedMilliseconds / 1000.0);
    injectGuiTimePulse(seconds);
    Ogre::FrameEvent frameEvent;
    frameEvent.timeSinceLastFrame = seconds;
    framework().trayManager->frameRendered(frameEvent);
    if (framework().isSoundInitialised())
        platform::SoundManager::getSingleton().update(seconds);
    framework().getMusicManager()->update(seconds);
    // Stays last so that this state does no more work after it has been popped.
    if (exitRequested)
        parent->popState();
}

bool MenuState::keyPressed(const OIS::KeyEvent& event)
{
    // The press of Escape reaches neither the GUI nor the framework.
    if (event.key == OIS::KC_ESCAPE) {
        exitRequested = true;
        return true;
    }
    injectGuiKey(event, true);
    return framework().keyPressed(event);
}

bool MenuState::keyReleased(const OIS::KeyEvent& event)
{
    injectGuiKey(event, false);
    return true;
}

bool MenuState::mouseMoved(const OIS::MouseEvent& event)
{
    injectGuiMouseMove(event);
    return true;
}

bool MenuState::mousePressed(const OIS::MouseEvent&, OIS::MouseButtonID button)
{
    injectGuiMouseButton(button, true);
    return true;
}

bool MenuState::mouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID button)
{
    injectGuiMouseButton(button, false);
    return true;
}
