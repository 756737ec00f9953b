#pragma once
// The tool's framework: a smaller start-up of the engine than the game's. It owns the engine root,
// the render window with one grey viewport, the log, the timer, the buffered keyboard and mouse, the
// GUI with its two layouts (the pause menu "VantorMenu" and the editor panel "Vantor", kept for the
// program's life) and counts the run's screenshots. No definition library, settings, sound,
// joysticks or overlays. Created by the tool's start-up, deleted after the app-state manager; the
// app state reaches it through its constructor. Until a state takes the input, SysRq takes a
// screenshot and every other key or mouse event is ignored.
#include <OIS/OISKeyboard.h>
#include <OIS/OISMouse.h>

#include <memory>
#include <string>
#include <vector>

namespace Ogre {
class Log;
class LogManager;
class RenderWindow;
class Root;
class Timer;
class Viewport;
} // namespace Ogre
namespace OIS {
class InputManager;
}
namespace CEGUI {
class DefaultLogger;
class System;
class Window;
} // namespace CEGUI

class AppState;
class EngineRoot;

namespace vantor {

class OgreFramework : public OIS::KeyListener, public OIS::MouseListener
{
public:
    OgreFramework();
    ~OgreFramework() override;

    OgreFramework(const OgreFramework&) = delete;
    OgreFramework& operator=(const OgreFramework&) = delete;

    // Shows the engine's configuration dialog every time; false only when it is cancelled. Every
    // other failure throws. Without listeners the framework itself takes keys and mouse.
    bool startUp(const std::string& windowTitle, OIS::KeyListener* keyListener = nullptr,
                 OIS::MouseListener* mouseListener = nullptr);
    void logLine(const std::string& line);

    // Writes the window to "screenshot_<n>.png" in the program's folder, n counting from 1 in every
    // run (so earlier runs' shots are overwritten); returns the file's path.
    std::string takeScreenshot();
    // Shows a window as the GUI sheet; null only clears the sheet.
    void setGuiSheet(CEGUI::Window* window);
    void captureInput();
    void setInputListener(AppState* state);

    bool keyPressed(const OIS::KeyEvent& event) override;
    bool keyReleased(const OIS::KeyEvent&) override { return true; }
    bool mouseMoved(const OIS::MouseEvent&) override { return true; }
    bool mousePressed(const OIS::MouseEvent&, OIS::MouseButtonID) override { return true; }
    bool mouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID) override { return true; }

    // The GUI files the start-up loads, in load order.
    static const std::vector<std::string>& schemeFileNames();
    static const std::vector<std::string>& fontNames();

    Ogre::Root* root = nullptr;
    Ogre::RenderWindow* renderWindow = nullptr;
    Ogre::Viewport* viewport = nullptr;
    Ogre::Log* log = nullptr;
    Ogre::Timer* timer = nullptr;
    OIS::Keyboard* keyboard = nullptr;
    OIS::Mouse* mouse = nullptr;
    CEGUI::System* guiSystem = nullptr;
    CEGUI::Window* menuLayout = nullptr;
    CEGUI::Window* editorLayout = nullptr;

private:
    void startInput(OIS::KeyListener* keyListener, OIS::MouseListener* mouseListener);
    void startGui();

    std::unique_ptr<Ogre::LogManager> logManager;
    // The GUI's log, named before the GUI starts; it outlives the GUI system.
    std::unique_ptr<CEGUI::DefaultLogger> guiLogger;
    std::unique_ptr<EngineRoot> engine;
    OIS::InputManager* inputManager = nullptr;
    int screenshotCount = 0;
};

} // namespace vantor
