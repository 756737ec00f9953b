/*
 * Drives the program as a stack of states plus a registry that maps names to them. Each pass of
 * the loop captures input for the bound state, updates the top one and draws a frame. State
 * changes happen at once, inside the callback that asks for them, while a shutdown only sets a
 * flag that the loop tests between passes.
 */
#include "framework/AppStateManager.h"

#include <OgreException.h>

#include "framework/AppState.h"

namespace {
constexpr unsigned inactiveSleepMilliseconds = 1000;
}

AppStateManager::AppStateManager(MainLoopServices& loopServices) : services(&loopServices) {}

// Leaves the remaining states from the top down, so a covering state exits before the one it
// covers.
AppStateManager::~AppStateManager()
{
    while (!activeStack.empty()) {
        activeStack.back()->exit();
        activeStack.pop_back();
    }
    registry.clear();
}

// If the entry cannot be stored, the state is deleted before the throw, so the caller must not use
// its pointer afterwards.
void AppStateManager::registerState(std::string name, AppState* state)
{
    try {
        registry.push_back(Entry{std::move(name), state});
    } catch (const std::exception& e) {
        delete state;
        OGRE_EXCEPT(Ogre::Exception::ERR_INTERNAL_ERROR,
                    std::string("Error while trying to manage a new AppState\n") + e.what(), "AppStateManager (39)");
    }
}

// With duplicate names the first one registered wins; an unknown name gives null.
AppState* AppStateManager::findState(const std::string& name)
{
    for (const Entry& entry : registry)
        if (entry.name == name)
            return entry.state;
    return nullptr;
}

void AppStateManager::bindInput(AppState* state)
{
    services->bindInput(state);
}

// Replaces only the top state; states below it stay on the stack and are not resumed.
void AppStateManager::changeState(AppState* state)
{
    if (!activeStack.empty()) {
        activeStack.back()->exit();
        activeStack.pop_back();
    }
    activeStack.push_back(state);
    bindInput(state);
    // Entering comes last, so the state is already on top and bound to input if enter() switches
    // states itself.
    state->enter();
}

bool AppStateManager::pushState(AppState* state)
{
    if (!activeStack.empty() && !activeStack.back()->pause())
        return false;
    activeStack.push_back(state);
    bindInput(state);
    state->enter();
    return true;
}

void AppStateManager::popState()
{
    if (!activeStack.empty()) {
        activeStack.back()->exit();
        activeStack.pop_back();
    }
    if (activeStack.empty()) {
        // No listener may keep pointing at the state that just left.
        bindInput(nullptr);
        shutdown();
        return;
    }
    bindInput(activeStack.back());
    activeStack.back()->resume();
}

void AppStateManager::shutdown()
{
    shutdownRequested = true;
}

void AppStateManager::run(AppState* firstState)
{
    changeState(firstState);
    std::uint64_t elapsed = 1;
    while (!shutdownRequested)
        runPass(elapsed);
    services->logLine("Main loop quit");
    services->logLine("Shutdown OGRE...");
}

// The time handed to the next update covers input, update and drawing, but not the message pump.
void AppStateManager::runPass(std::uint64_t& elapsed)
{
    if (services->isWindowClosed())
        shutdownRequested = true;
    services->pumpMessages();
    if (!services->isWindowActive()) {
        // Returning here leaves elapsed as it was: after a 16 ms pass and any number of one-second
        // sleeps, the next update still receives 16.
        services->sleepMilliseconds(inactiveSleepMilliseconds);
        return;
    }
    const std::uint64_t start = services->milliseconds();
    services->captureInput();
    // An input callback may have popped the last state.
    if (AppState* top = topState())
        top->update(static_cast<double>(elapsed));
    services->renderOneFrame();
    elapsed = services->milliseconds() - start;
}
