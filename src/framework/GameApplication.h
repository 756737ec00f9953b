#pragma once
// The application object: creates the framework and runs its start-up, registers the four app
// states, and runs the main loop from "MenuState". Releases the app-state manager first (which
// exits the states still on the stack while the framework exists) and the framework after it.
class AppStateManager;

class GameApplication
{
public:
    GameApplication() = default;
    ~GameApplication();

    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;

    // Returns when the main loop has ended or the start-up was cancelled.
    void start();

private:
    AppStateManager* appStateManager = nullptr;
};
