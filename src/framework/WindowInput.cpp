#include "framework/WindowInput.h"

#include <OIS/OISInputManager.h>
#include <OIS/OISKeyboard.h>
#include <OIS/OISMouse.h>
#include <OgreConfigFile.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>

void addResourceLocations(const std::string& fileName)
{
    Ogre::ConfigFile file;
    file.load(fileName, "\t:=", true);
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    for (const auto& [section, settings] : file.getSettingsBySection())
        for (const auto& [type, location] : settings)
            groups.addResourceLocation(location, type, section, false, true);
}

WindowInput openWindowInput(Ogre::RenderWindow& window, OIS::KeyListener& keys, OIS::MouseListener& mouse)
{
    std::size_t windowHandle = 0;
    window.getCustomAttribute("WINDOW", &windowHandle);
    OIS::ParamList parameters;
    parameters.insert({"WINDOW", std::to_string(windowHandle)});
    parameters.insert({"x11_mouse_grab", "false"});
    parameters.insert({"x11_keyboard_grab", "false"});
    parameters.insert({"XAutoRepeatOn", "true"});

    WindowInput input;
    input.manager = OIS::InputManager::createInputSystem(parameters);
    input.keyboard = static_cast<OIS::Keyboard*>(input.manager->createInputObject(OIS::OISKeyboard, true, ""));
    input.mouse = static_cast<OIS::Mouse*>(input.manager->createInputObject(OIS::OISMouse, true, ""));
    const OIS::MouseState& state = input.mouse->getMouseState();
    state.width = static_cast<int>(window.getWidth());
    state.height = static_cast<int>(window.getHeight());
    input.keyboard->setEventCallback(&keys);
    input.mouse->setEventCallback(&mouse);
    return input;
}
