#pragma once
// The application object, shared by the game, its test programs and the model tool: starts the program's framework
// through its start-up, logs "App initialized!", creates the app-state manager, has the start-up register its states
// and runs the main loop from the first of them. Releases the app-state manager first (which exits the states still
// on the stack while the framework exists) and the framework after it.
class AppStateManager;
class ProgramStartUp;

class GameApplication
{
public:
    // The start-up must outlive the application object.
    explicit GameApplication(ProgramStartUp& startUp) : startUp(startUp) {}
    ~GameApplication();

    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;

    // Returns when the main loop has ended or the start-up was cancelled (0), or after an error (1). The error is
    // reported (platform::reportError) before anything is released: an engine error's text may live in a plug-in
    // that goes with the engine, and the log goes with the framework.
    int run();

private:
    void start();

    ProgramStartUp& startUp;
    AppStateManager* appStateManager = nullptr;
};
