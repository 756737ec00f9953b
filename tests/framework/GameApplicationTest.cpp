/*
 * Checks the order in which the application starts the framework, runs the first state, reports
 * errors and stops the framework. The fake start-up supplies the loop services and two states, and
 * can cancel or fail on request. Start-up, states and log listener write to the same event list,
 * so one comparison covers the order between them. The exit status is checked alongside.
 */
#include <gtest/gtest.h>

#include <OGRE/OgreLogManager.h>

#include <stdexcept>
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
    // The count shows whether the loop ran at all, which the cancelled start relies on.
    void pumpMessages() override { ++passes; }
    std::uint64_t milliseconds() override { return 0; }
    void captureInput() override {}
    void renderOneFrame() override {}
    void sleepMilliseconds(unsigned) override {}
    void bindInput(AppState*) override {}
    void logLine(const std::string&) override {}

    int passes = 0;
};

// Where a run goes wrong: nowhere, in the framework's start, or in the first state's update.
enum class Failure { None, Start, Update };

class RecordingAppState : public AppState
{
public:
    RecordingAppState(std::string name, Events& events, Failure failure = Failure::None)
        : name(std::move(name)), events(events), failure(failure)
    {}
    void enter() override { events.push_back("enter " + name); }
    void exit() override { events.push_back("exit " + name); }
    void update(double) override
    {
        // Recorded before the throw, so a failing update still appears in the list ahead of its
        // report.
        events.push_back("update " + name);
        if (failure == Failure::Update)
            throw std::runtime_error("update failed");
    }

    std::string name;
    Events& events;
    Failure failure;
};

class RecordingStartUp : public ProgramStartUp
{
public:
    explicit RecordingStartUp(bool cancelled, Failure failure = Failure::None) : cancelled(cancelled), failure(failure)
    {}

    bool startFramework() override
    {
        events.push_back("start framework");
        if (failure == Failure::Start)
            throw std::runtime_error("start failed");
        // False stands for a cancelled start, which is not an error: the run still returns 0.
        return !cancelled;
    }
    // Points into this object, so the start-up has to outlive the application that uses it.
    MainLoopServices* loopServices() override { return &services; }
    std::string registerStates(AppStateListener& manager) override
    {
        events.push_back("register");
        // Registered ahead of the state that is to run, so a run that enters First shows that the
        // returned name decides and not the order of registration.
        manager.registerState("Other", &other);
        manager.registerState("First", &first);
        return "First";
    }
    void stopFramework() override { events.push_back("stop framework"); }

    bool cancelled;
    // Must stay above the member first, whose initialiser reads it: members are initialised in the
    // order of their declaration.
    Failure failure;
    Events events;
    OnePassServices services;
    RecordingAppState other{"Other", events};
    RecordingAppState first{"First", events, failure};
};

// Puts the log's critical lines (the error reports) among the start-up's events.
class ReportRecorder : public Ogre::LogListener
{
public:
    explicit ReportRecorder(Events& events) : events(events) {}
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel level, bool, const Ogre::String&,
                       bool&) override
    {
        // Lines of lower levels are passed over, so ordinary log output cannot disturb the exact
        // comparison of events.
        if (level == Ogre::LML_CRITICAL)
            events.push_back("report " + message);
    }

private:
    Events& events;
};

class GameApplicationTest : public ::testing::Test
{
protected:
    // Errors are reported through the default log, so one has to exist before an application runs.
    // It is kept in memory, without a file.
    GameApplicationTest() { logs.createLog("application.log", true, false, true); }
    Ogre::LogManager logs;
};

int runApplication(RecordingStartUp& startUp)
{
    // The application lives only inside this function, so its destructor has also run by the time
    // a test compares the events.
    GameApplication application(startUp);
    return application.run();
}

TEST_F(GameApplicationTest, RunsTheStartUpsFirstStateAndStopsTheFrameworkAfterTheStatesExit)
{
    RecordingStartUp startUp(false);
    EXPECT_EQ(runApplication(startUp), 0);
    const Events expected = {"start framework", "register",   "enter First",
                             "update First",    "exit First", "stop framework"};
    EXPECT_EQ(startUp.events, expected);
}

TEST_F(GameApplicationTest, CancelledStartRegistersNoStateAndRunsNoLoop)
{
    RecordingStartUp startUp(true);
    EXPECT_EQ(runApplication(startUp), 0);
    const Events expected = {"start framework", "stop framework"};
    EXPECT_EQ(startUp.events, expected);
    // Zero passes proves that the loop was not entered; the framework is stopped all the same.
    EXPECT_EQ(startUp.services.passes, 0);
}

// An error's text may live in an engine plug-in that goes with the framework, and the log may go with it too:
// the report comes while the framework still exists, and the run ends with status 1.
TEST_F(GameApplicationTest, AnErrorIsReportedBeforeTheFrameworkStopsAndFailsTheRun)
{
    struct Case
    {
        Failure failure;
        Events expected;
    };
    // A failed start has no state to exit. After a failed update, First is exited between the
    // report and the stop, while the framework is still there.
    const Case cases[] = {
        {Failure::Start, {"start framework", "report start failed", "stop framework"}},
        {Failure::Update,
         {"start framework", "register", "enter First", "update First", "report update failed", "exit First",
          "stop framework"}},
    };
    for (const Case& c : cases) {
        RecordingStartUp startUp(false, c.failure);
        ReportRecorder recorder(startUp.events);
        logs.getDefaultLog()->addListener(&recorder);
        EXPECT_EQ(runApplication(startUp), 1);
        // The recorder is destroyed at the end of each round but the log lives on, so it must be
        // taken off or the log would keep a dangling pointer.
        logs.getDefaultLog()->removeListener(&recorder);
        EXPECT_EQ(startUp.events, c.expected);
    }
}

} // namespace
