#pragma once
// Registry of the named app states, the stack of active ones and the main loop.
// Owns neither the states (they live for the whole process) nor the loop services. Only the top of the stack receives
// input and updates. Promises: a refused pause leaves the stack and the input binding untouched; popping the last state
// requests shutdown; the loop never updates an empty stack; the first update receives 1 ms.
#include <string>
#include <vector>

#include "framework/AppStateListener.h"
#include "framework/MainLoopServices.h"

class AppState;

class AppStateManager : public AppStateListener
{
public:
    // Runs the loop over the given services (not owned).
    explicit AppStateManager(MainLoopServices& services);
    ~AppStateManager() override;

    AppStateManager(const AppStateManager&) = delete;
    AppStateManager& operator=(const AppStateManager&) = delete;

    void registerState(std::string name, AppState* state) override;
    AppState* findState(const std::string& name) override;
    void changeState(AppState* state) override;
    bool pushState(AppState* state) override;
    void popState() override;
    void shutdown() override;

    void bindInput(AppState* state);
    // The main loop: changes to the first state and returns once shutdown was requested.
    void run(AppState* firstState);

    AppState* topState() const { return activeStack.empty() ? nullptr : activeStack.back(); }
    bool isShutdownRequested() const { return shutdownRequested; }

private:
    struct Entry
    {
        std::string name;
        AppState* state;
    };

    void runPass(std::uint64_t& elapsed);

    MainLoopServices* services;
    std::vector<AppState*> activeStack;
    std::vector<Entry> registry;
    bool shutdownRequested = false;
};
