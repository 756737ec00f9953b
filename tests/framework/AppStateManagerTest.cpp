/*
 * Checks the stack of application states and the main loop that drives it. The fake services and
 * the recording states write into one shared event list, so a test can compare the order of calls
 * across both. Scripts for the clock, the window's activity and its closing decide how each pass
 * goes, and callbacks let a test switch states in the middle of a pass. Input binding is not put
 * in the list but kept as the last state bound.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "framework/AppState.h"
#include "framework/AppStateManager.h"

namespace {

using Events = std::vector<std::string>;

// The loop's window, clock, input and renderer, scripted and recorded.
class FakeLoopServices : public MainLoopServices
{
public:
    explicit FakeLoopServices(Events& events) : events(events) {}

    // A negative limit means the window never closes. With a limit of 2 the answer turns true once
    // messages have been pumped twice.
    bool isWindowClosed() override { return closedAfterPasses >= 0 && passes >= closedAfterPasses; }
    bool isWindowActive() override
    {
        // An empty script means active, so tests that don't care about focus need not set one.
        if (activeScript.empty())
            return true;
        const bool active = activeScript.front();
        activeScript.pop_front();
        return active;
    }
    void pumpMessages() override { ++passes; }
    std::uint64_t milliseconds() override
    {
        // When the steps run out the clock stands still, and later passes measure 0 ms.
        clock += clockSteps.empty() ? 0 : clockSteps.front();
        if (!clockSteps.empty())
            clockSteps.pop_front();
        return clock;
    }
    void captureInput() override
    {
        events.push_back("capture");
        // Runs after the event is recorded, so whatever the callback causes is listed behind
        // "capture".
        if (onCapture)
            onCapture();
    }
    void renderOneFrame() override { events.push_back("render"); }
    void sleepMilliseconds(unsigned ms) override { events.push_back("sleep " + std::to_string(ms)); }
    void bindInput(AppState* state) override { bound = state; }
    void logLine(const std::string& line) override { events.push_back("log " + line); }

    Events& events;
    AppState* bound = nullptr;
    std::deque<bool> activeScript;
    // Each call of milliseconds() advances the clock by the next step.
    std::deque<std::uint64_t> clockSteps;
    std::uint64_t clock = 0;
    int passes = 0;
    int closedAfterPasses = -1;
    std::function<void()> onCapture;
};

class RecordingState : public AppState
{
public:
    // Pausing is declined by default, so a state that is to have another pushed over it must ask
    // for true.
    RecordingState(std::string name, Events& events, bool acceptsPause = false)
        : name(std::move(name)), events(events), acceptsPause(acceptsPause)
    {}

    void enter() override { events.push_back("enter " + name); }
    void exit() override { events.push_back("exit " + name); }
    bool pause() override
    {
        events.push_back("pause " + name);
        return acceptsPause;
    }
    void resume() override { events.push_back("resume " + name); }
    void update(double ms) override
    {
        // Stored before the callback runs, so a callback that tests for a size of 3 acts during
        // the third update.
        updates.push_back(ms);
        if (onUpdate)
            onUpdate();
    }

    std::string name;
    Events& events;
    bool acceptsPause;
    std::vector<double> updates;
    std::function<void()> onUpdate;
};

class AppStateManagerTest : public ::testing::Test
{
protected:
    // Declared first because the services and the states hold references to it and the states
    // still write to it when the manager exits them at the end of a test.
    Events events;
    FakeLoopServices services{events};
    // The states outlive the manager, which exits the stacked ones when it goes, as in the program.
    RecordingState menu{"menu", events, true};
    RecordingState game{"game", events};
    RecordingState guide{"guide", events};
    AppStateManager manager{services};
};

TEST_F(AppStateManagerTest, ChangeExitsTheTopAndEntersTheNewState)
{
    manager.changeState(&menu);
    manager.changeState(&game);
    EXPECT_EQ(events, (Events{"enter menu", "exit menu", "enter game"}));
    EXPECT_EQ(manager.topState(), &game);
}

TEST_F(AppStateManagerTest, PushIsRefusedWhenTheTopDeclinesToPause)
{
    manager.changeState(&game);
    events.clear();
    EXPECT_FALSE(manager.pushState(&guide));
    // The refusal leaves everything as it was: guide is never entered, and game is neither exited
    // nor resumed.
    EXPECT_EQ(events, (Events{"pause game"}));
    EXPECT_EQ(manager.topState(), &game);
    EXPECT_EQ(services.bound, &game);
}

TEST_F(AppStateManagerTest, PopResumesTheStateBelow)
{
    manager.changeState(&menu);
    ASSERT_TRUE(manager.pushState(&game));
    events.clear();
    manager.popState();
    EXPECT_EQ(events, (Events{"exit game", "resume menu"}));
    EXPECT_EQ(manager.topState(), &menu);
    EXPECT_FALSE(manager.isShutdownRequested());
}

TEST_F(AppStateManagerTest, PoppingTheLastStateShutsDownAndUnbindsInput)
{
    manager.changeState(&menu);
    manager.popState();
    EXPECT_EQ(events, (Events{"enter menu", "exit menu"}));
    EXPECT_EQ(manager.topState(), nullptr);
    EXPECT_EQ(services.bound, nullptr);
    EXPECT_TRUE(manager.isShutdownRequested());
}

TEST_F(AppStateManagerTest, InputGoesToTheNewTopAfterEverySwitch)
{
    // Accepts the pause, so guide can go on top of it. It dies before the fixture's manager, which
    // is fine only because the later change to game has taken it off the stack by then.
    RecordingState options{"options", events, true};
    const std::vector<std::function<void()>> switches = {
        [&] { manager.changeState(&menu); }, [&] { manager.pushState(&options); }, [&] { manager.pushState(&guide); },
        [&] { manager.popState(); },         [&] { manager.changeState(&game); },  [&] { manager.popState(); },
    };
    // The stack grows to menu, options, guide; the pop removes guide, the change replaces options
    // with game, and the last pop leaves menu.
    for (std::size_t i = 0; i < switches.size(); ++i) {
        switches[i]();
        EXPECT_EQ(services.bound, manager.topState()) << "after switch " << i;
    }
    EXPECT_EQ(manager.topState(), &menu);
}

TEST_F(AppStateManagerTest, FindStateReturnsTheFirstRegistration)
{
    manager.registerState("MenuState", &menu);
    manager.registerState("GameState", &game);
    // A second registration under a taken name does not replace the first, and the lookup below
    // shows that names are case-sensitive.
    manager.registerState("MenuState", &guide);
    EXPECT_EQ(manager.findState("MenuState"), &menu);
    EXPECT_EQ(manager.findState("GameState"), &game);
    EXPECT_EQ(manager.findState("menustate"), nullptr);
}

TEST_F(AppStateManagerTest, RunGivesTheFirstUpdateOneMillisecondThenThePreviousPassTime)
{
    // Clock reads per pass: start, end. Passes take 16, 40 and 7 ms.
    services.clockSteps = {100, 16, 0, 40, 0, 7};
    // The clock reads 100, 116, 116, 156, 156 and 163. The third update pops the only state, so
    // the 7 ms of its own pass are never handed to an update.
    menu.onUpdate = [&] {
        if (menu.updates.size() == 3)
            manager.popState();
    };
    manager.run(&menu);
    EXPECT_EQ(menu.updates, (std::vector<double>{1.0, 16.0, 40.0}));
    // The pass that popped the last state still renders, then the loop ends.
    const Events tail(events.end() - 5, events.end());
    EXPECT_EQ(tail, (Events{"capture", "exit menu", "render", "log Main loop quit", "log Shutdown OGRE..."}));
}

TEST_F(AppStateManagerTest, AnInputCallbackThatPopsTheLastStateEndsTheLoopWithoutAnUpdate)
{
    // Input is captured before the update, so the stack is already empty when the update would be
    // due; the frame is still rendered.
    services.onCapture = [&] { manager.popState(); };
    manager.run(&menu);
    EXPECT_TRUE(menu.updates.empty());
    EXPECT_EQ(events,
              (Events{"enter menu", "capture", "exit menu", "render", "log Main loop quit", "log Shutdown OGRE..."}));
}

TEST_F(AppStateManagerTest, AnInactiveWindowSleepsAndKeepsTheLastActivePassTime)
{
    services.activeScript = {true, false, false, true, true};
    // Only active passes read the clock. The first reads 0 and 25, the two inactive ones read
    // nothing, and the 5000 falls on the start of the next active pass, which then measures 3 ms.
    services.clockSteps = {0, 25, 5000, 3};
    menu.onUpdate = [&] {
        if (menu.updates.size() == 3)
            manager.shutdown();
    };
    manager.run(&menu);
    // The 5 s spent inactive are not counted: the pass after them gets the last active pass's 25 ms.
    EXPECT_EQ(menu.updates, (std::vector<double>{1.0, 25.0, 3.0}));
    EXPECT_EQ(std::count(events.begin(), events.end(), "sleep 1000"), 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "render"), 3);
}

TEST_F(AppStateManagerTest, AClosedWindowEndsTheLoopAfterItsPass)
{
    services.closedAfterPasses = 2;
    manager.run(&menu);
    // The third pass sees the closed window and still updates and renders.
    EXPECT_EQ(menu.updates.size(), 3u);
    EXPECT_TRUE(manager.isShutdownRequested());
}

TEST_F(AppStateManagerTest, TheManagerExitsStackedStatesTopFirstWhenDeleted)
{
    Events own;
    FakeLoopServices ownServices{own};
    RecordingState base{"base", own, true};
    RecordingState top{"top", own};
    {
        AppStateManager scoped{ownServices};
        scoped.changeState(&base);
        scoped.pushState(&top);
        // Drops the events of entering and pausing, so that only what the manager's destructor
        // causes at the end of this block is compared.
        own.clear();
    }
    EXPECT_EQ(own, (Events{"exit top", "exit base"}));
}

} // namespace
