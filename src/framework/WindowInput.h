#pragma once
// Start-up steps shared by the game's framework and the model tool: reading a resource file into
// Ogre's resource groups, and opening the buffered keyboard and mouse of a render window. The window
// never grabs the pointer or the keyboard, so the desktop and a test driver keep them.

#include <cstddef>
#include <string>

namespace Ogre {
class RenderWindow;
}
namespace OIS {
class InputManager;
class Keyboard;
class KeyListener;
class Mouse;
class MouseListener;
} // namespace OIS

struct WindowInput
{
    OIS::InputManager* manager = nullptr;
    OIS::Keyboard* keyboard = nullptr;
    OIS::Mouse* mouse = nullptr;
};

// Adds every "type=location" line of the file to the resource group its section names.
void addResourceLocations(const std::string& fileName);

// Opens the window's keyboard and mouse, sets the mouse area to the window's size and hands events to
// the listeners. The pointer stays where it was: the mouse's absolute position starts there, and the
// first relative move is measured from there. The caller destroys the devices, then the manager.
WindowInput openWindowInput(Ogre::RenderWindow& window, OIS::KeyListener& keys, OIS::MouseListener& mouse);
// The same for a native window of the given size.
WindowInput openWindowInput(std::size_t windowHandle, int width, int height, OIS::KeyListener& keys,
                            OIS::MouseListener& mouse);
