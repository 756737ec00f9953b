// The mouse of a window opened by openWindowInput, on the test's X display (scripts/test.sh starts one):
// the pointer stays where it was, the mouse's absolute position starts there and the first move is
// measured from there. Built outside the unity batches, since it includes Xlib. The pointer is shared by
// everything on a display, so each test moves it on an X display of its own, away from the tests that run
// beside it.
#include <gtest/gtest.h>

#include <OIS/OISInputManager.h>
#include <OIS/OISKeyboard.h>
#include <OIS/OISMouse.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "framework/WindowInput.h"

#include <X11/Xlib.h>

namespace {

const int pointerWindowWidth = 400;
const int pointerWindowHeight = 300;

struct PointerMoves : OIS::MouseListener, OIS::KeyListener
{
    bool mouseMoved(const OIS::MouseEvent& event) override
    {
        relativeX += event.state.X.rel;
        relativeY += event.state.Y.rel;
        absoluteX = event.state.X.abs;
        absoluteY = event.state.Y.abs;
        ++moves;
        return true;
    }
    bool mousePressed(const OIS::MouseEvent&, OIS::MouseButtonID) override { return true; }
    bool mouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID) override { return true; }
    bool keyPressed(const OIS::KeyEvent&) override { return true; }
    bool keyReleased(const OIS::KeyEvent&) override { return true; }

    int moves = 0;
    int relativeX = 0;
    int relativeY = 0;
    int absoluteX = 0;
    int absoluteY = 0;
};

// A virtual display of this test's own, made the process's DISPLAY (the mouse opens the display it names).
// The server picks a free display number itself and reports it, so tests starting at the same moment never
// share one. None when the test has no display to start from or Xvfb fails.
class PrivateDisplay
{
public:
    Display* open()
    {
        if (!std::getenv("DISPLAY"))
            return nullptr;
        int report[2];
        if (pipe(report) != 0)
            return nullptr;
        const bool started = spawnServer(report);
        close(report[1]);
        const std::string name = started ? ":" + readNumber(report[0]) : std::string(":");
        close(report[0]);
        Display* display = name.size() > 1 ? XOpenDisplay(name.c_str()) : nullptr;
        if (display)
            setenv("DISPLAY", name.c_str(), 1);
        return display;
    }

    ~PrivateDisplay()
    {
        if (server <= 0)
            return;
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }

private:
    bool spawnServer(const int report[2])
    {
        std::vector<std::string> words{
            "Xvfb", "-displayfd", std::to_string(report[1]), "-screen", "0", "800x600x24", "-nolisten", "tcp"};
        std::vector<char*> arguments;
        for (std::string& word : words)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, report[0]);
        const bool spawned = posix_spawnp(&server, "Xvfb", &actions, nullptr, arguments.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        if (!spawned)
            server = 0;
        return spawned;
    }

    // The number the server writes once it listens, up to its newline; empty when it ends first.
    static std::string readNumber(int descriptor)
    {
        std::string number;
        char digit = 0;
        while (read(descriptor, &digit, 1) == 1 && digit != '\n')
            number += digit;
        return number;
    }

    pid_t server = 0;
};

class WindowInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        display = ownDisplay.open();
        if (!display)
            GTEST_SKIP() << "no X display";
        window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, pointerWindowWidth, pointerWindowHeight,
                                     0, 0, 0);
        XSelectInput(display, window, StructureNotifyMask);
        XMapRaised(display, window);
        XEvent event;
        do
            XWindowEvent(display, window, StructureNotifyMask, &event);
        while (event.type != MapNotify);
    }

    void TearDown() override
    {
        if (input.manager) {
            input.manager->destroyInputObject(input.mouse);
            input.manager->destroyInputObject(input.keyboard);
            OIS::InputManager::destroyInputSystem(input.manager);
        }
        if (!display)
            return;
        XDestroyWindow(display, window);
        XCloseDisplay(display);
    }

    // Moves the pointer as a player's hand would, in the window's pixels.
    void movePointer(int x, int y)
    {
        XWarpPointer(display, None, window, 0, 0, 0, 0, x, y);
        XSync(display, False);
    }

    void open() { input = openWindowInput(window, pointerWindowWidth, pointerWindowHeight, moves, moves); }

    void pointer(int& x, int& y)
    {
        ::Window root = 0;
        ::Window child = 0;
        int rootX = 0;
        int rootY = 0;
        unsigned int buttons = 0;
        XQueryPointer(display, window, &root, &child, &rootX, &rootY, &x, &y, &buttons);
    }

    // Captures until the mouse reports a move (the display hands motion over a moment after it).
    void captureMove()
    {
        for (int i = 0; i < 200 && moves.moves == 0; ++i) {
            input.mouse->capture();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    PrivateDisplay ownDisplay;
    Display* display = nullptr;
    ::Window window = 0;
    WindowInput input;
    PointerMoves moves;
};

TEST_F(WindowInputTest, TheFirstMoveIsMeasuredFromWherePointerWasLeft)
{
    movePointer(200, 150);
    open();
    int x = 0;
    int y = 0;
    pointer(x, y);
    EXPECT_EQ(200, x);
    EXPECT_EQ(150, y);
    EXPECT_EQ(200, input.mouse->getMouseState().X.abs);
    EXPECT_EQ(150, input.mouse->getMouseState().Y.abs);

    // 120 px right and 70 px up.
    movePointer(320, 80);
    captureMove();
    ASSERT_GT(moves.moves, 0);
    EXPECT_EQ(120, moves.relativeX);
    EXPECT_EQ(-70, moves.relativeY);
    EXPECT_EQ(320, moves.absoluteX);
    EXPECT_EQ(80, moves.absoluteY);
}

TEST_F(WindowInputTest, PointerOutsideTheWindowStartsTheMouseWherePointerIs)
{
    movePointer(pointerWindowWidth + 100, pointerWindowHeight / 2);
    open();
    int x = 0;
    int y = 0;
    pointer(x, y);
    EXPECT_EQ(x, input.mouse->getMouseState().X.abs);
    EXPECT_EQ(y, input.mouse->getMouseState().Y.abs);

    movePointer(x + 30, y + 20);
    captureMove();
    ASSERT_GT(moves.moves, 0);
    EXPECT_EQ(30, moves.relativeX);
    EXPECT_EQ(20, moves.relativeY);
}

} // namespace
