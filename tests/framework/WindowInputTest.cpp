// The mouse of a window opened by openWindowInput, on the test's X display (scripts/test.sh starts one):
// the pointer stays where it was, the mouse's absolute position starts there and the first move is
// measured from there. Built outside the unity batches, since it includes Xlib.
#include <gtest/gtest.h>

#include <OIS/OISInputManager.h>
#include <OIS/OISKeyboard.h>
#include <OIS/OISMouse.h>

#include <chrono>
#include <thread>
#include <vector>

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

class WindowInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        display = XOpenDisplay(nullptr);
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
