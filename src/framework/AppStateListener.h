#pragma once
// The switching interface between app states. AppStateManager implements it; a state reaches
// its manager only through this interface (the state's `parent`), so states never depend on the
// manager's loop or its stack.
#include <string>

class AppState;

class AppStateListener
{
public:
    virtual ~AppStateListener() = default;
    virtual void registerState(std::string name, AppState* state) = 0;
    virtual AppState* findState(const std::string& name) = 0;
    virtual void changeState(AppState* state) = 0;
    virtual bool pushState(AppState* state) = 0;
    virtual void popState() = 0;
    virtual void shutdown() = 0;
};
