#include "framework/WindowInput.h"

#include <OIS/OISInputManager.h>
#include <OIS/OISKeyboard.h>
#include <OIS/OISMouse.h>
#include <OgreConfigFile.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>

#include <chrono>
#include <thread>

#include "platform/WindowPointer.h"

namespace {

// Reads the motion that a move of the pointer gives, which the display may hand over a moment after the move.
void readPointerMove(OIS::Mouse& mouse)
{
    const OIS::MouseState& state = mouse.getMouseState();
    const int startX = state.X.abs;
    const int startY = state.Y.abs;
    const int tries = 50;
    for (int i = 0; i < tries; ++i) {
        mouse.capture();
        if (state.X.abs != startX || state.Y.abs != startY)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// OIS moves the pointer into a corner of the window when it opens the mouse, and measures each move
// from where the last one ended, starting at that corner: the first move after start-up would jump by
// the pointer's distance from that corner (a move up could end at the bottom of the screen). The
// pointer goes back where it was, and that move is read here, before any listener hears it. A pointer
// outside the window stays in the corner, where the next move is measured from.
void keepPointer(OIS::Mouse& mouse, platform::WindowPointer& pointer, const platform::WindowPointer::Position& before)
{
    const platform::WindowPointer::Position corner = pointer.position();
    if (before.insideWindow && corner.known && (corner.x != before.x || corner.y != before.y)) {
        pointer.moveTo(before.x, before.y);
        readPointerMove(mouse);
    }
    // OIS counts its absolute position from zero at the corner; it starts at the pointer instead.
    const platform::WindowPointer::Position now = pointer.position();
    if (!now.known)
        return;
    auto& state = const_cast<OIS::MouseState&>(mouse.getMouseState());
    state.X.abs = now.x;
    state.Y.abs = now.y;
}

} // namespace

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
    return openWindowInput(windowHandle, static_cast<int>(window.getWidth()), static_cast<int>(window.getHeight()),
                           keys, mouse);
}

WindowInput openWindowInput(std::size_t windowHandle, int width, int height, OIS::KeyListener& keys,
                            OIS::MouseListener& mouse)
{
    platform::WindowPointer pointer(windowHandle);
    const platform::WindowPointer::Position before = pointer.position();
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
    state.width = width;
    state.height = height;
    keepPointer(*input.mouse, pointer, before);
    input.keyboard->setEventCallback(&keys);
    input.mouse->setEventCallback(&mouse);
    return input;
}
