#pragma once
// What tells a program apart on the shared application object and program entry: how its engine
// and framework start, how the main loop reaches the window, timer and input, which app states
// exist and which one runs first. The game's is GameStartUp; the model tool brings its own.
#include <string>

class AppStateListener;
class MainLoopServices;

class ProgramStartUp
{
public:
    virtual ~ProgramStartUp() = default;

    // Starts the engine and the framework; false only when the user cancelled the start, in which
    // case nothing of the framework is left.
    virtual bool startFramework() = 0;
    // The main loop's services (never null), kept by the start-up.
    virtual MainLoopServices* loopServices() = 0;
    // Creates and registers the app states with the manager; returns the name of the first.
    virtual std::string registerStates(AppStateListener& manager) = 0;
    // Deletes the framework (when it exists); called after the app-state manager is gone.
    virtual void stopFramework() = 0;
};
