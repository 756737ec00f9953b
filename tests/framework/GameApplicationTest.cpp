#include <gtest/gtest.h>

#include <OGRE/OgreLogManager.h>

#include <string>
#include <vector>

#include "framework/AppState.h"
#include "framework/GameApplication.h"
#include "framework/MainLoopServices.h"
#include "framework/ProgramStartUp.h"

namespace {

using Events = std::vector<std::string>;

// A window that is closed from the start: the loop still runs its closing pass once.
class OnePassServices : public MainLoopServices
{
public:
    bool isWindowClosed() override { return true; }
    bool isWindowActive() override { return true; }
    void pumpMessages() override { ++passes; }
    std::uint64_t milliseconds() override { return 0; }
    void captureInput() override {}
    void renderOneFrame() override {}
    void sleepMilliseconds(unsigned) override {}
    void bindInput(AppState*) override {}
    void logLine(const std::string&) override {}

    int passes = 0;
};

class RecordingAppState : public AppState
{
public:
    RecordingAppState(std::string name, Events& events) : name(std::move(name)), events(events) {}
    void enter() override { events.push_back("enter " + name); }
    void exit() override { events.push_back("exit " + name); }
    void update(double) override { events.push_back("update " + name); }

    std::string name;
    Events& events;
};

class RecordingStartUp : public ProgramStartUp
{
public:
    explicit RecordingStartUp(bool cancelled) : cancelled(cancelled) {}

    bool startFramework() override
    {
        events.push_back("start framework");
        return !cancelled;
    }
    MainLoopServices* loopServices() override { return &services; }
    std::string registerStates(AppStateListener& manager) override
    {
        events.push_back("register");
        manager.registerState("Other", &other);
        manager.registerState("First", &first);
        return "First";
    }
    void stopFramework() override { events.push_back("stop framework"); }

    bool cancelled;
    Events events;
    OnePassServices services;
    RecordingAppState other{"Other", events};
    RecordingAppState first{"First", events};
};

class GameApplicationTest : public ::testing::Test
{
protected:
    GameApplicationTest() { logs.createLog("application.log", true, false, true); }
    Ogre::LogManager logs;
};

TEST_F(GameApplicationTest, RunsTheStartUpsFirstStateAndStopsTheFrameworkAfterTheStatesExit)
{
    RecordingStartUp startUp(false);
    {
        GameApplication application(startUp);
        application.start();
    }
    const Events expected = {"start framework", "register",   "enter First",
                             "update First",    "exit First", "stop framework"};
    EXPECT_EQ(startUp.events, expected);
}

TEST_F(GameApplicationTest, CancelledStartRegistersNoStateAndRunsNoLoop)
{
    RecordingStartUp startUp(true);
    {
        GameApplication application(startUp);
        application.start();
    }
    const Events expected = {"start framework", "stop framework"};
    EXPECT_EQ(startUp.events, expected);
    EXPECT_EQ(startUp.services.passes, 0);
}

} // namespace
