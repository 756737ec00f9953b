/*
 * Lets a state find another state by name through its parent.
 */
#include "framework/AppState.h"

AppState* AppState::findState(const std::string& name)
{
    return parent->findState(name);
}
