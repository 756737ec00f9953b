#include "frontend/GuideState.h"

#include <CEGUI/WindowManager.h>

#include "framework/GuiHelpers.h"
#include "framework/GuiInput.h"
#include "framework/OgreFramework.h"
#include "framework/WindowPath.h"

GuideState::GuideState() : guideRoot(CEGUI::WindowManager::getSingleton().loadLayoutFromFile("GuideMain.layout"))
{
    registerLayoutRoot(guideRoot);
}

void GuideState::enter()
{
    OgreFramework& framework = OgreFramework::getSingleton();
    framework.logLine("Entering GuideState...");
    framework.setGuiSheet(guideRoot);
    showDefaultMouseCursor();
    closeRequested = false;
}

void GuideState::exit()
{
    OgreFramework::getSingleton().logLine("Leaving GuideState...");
}

void GuideState::update(double elapsedMilliseconds)
{
    injectGuiTimePulse(static_cast<float>(elapsedMilliseconds / 1000.0));
    if (closeRequested)
        parent->popState();
}

bool GuideState::keyPressed(const OIS::KeyEvent& event)
{
    if (event.key == OIS::KC_ESCAPE) {
        close();
        return true;
    }
    injectGuiKey(event, true);
    return OgreFramework::getSingleton().keyPressed(event);
}

bool GuideState::mouseMoved(const OIS::MouseEvent& event)
{
    injectGuiMouseMove(event);
    return true;
}

bool GuideState::mousePressed(const OIS::MouseEvent&, OIS::MouseButtonID button)
{
    injectGuiMouseButton(button, true);
    return true;
}

bool GuideState::mouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID button)
{
    injectGuiMouseButton(button, false);
    return true;
}
