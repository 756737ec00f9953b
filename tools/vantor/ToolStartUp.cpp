/*
 * Creates the framework, the loop services and the state in that order; startFramework must return
 * true before registerStates, which dereferences the framework.
 */
#include "ToolStartUp.h"

#include "GameState.h"
#include "LoopServices.h"
#include "OgreFramework.h"
#include "framework/AppStateListener.h"

namespace vantor {

namespace {
const char* const stateName = "GameState";
}

ToolStartUp::ToolStartUp() = default;

ToolStartUp::~ToolStartUp()
{
    stopFramework();
}

bool ToolStartUp::startFramework()
{
    framework = std::make_unique<OgreFramework>();
    if (!framework->startUp("Vantor")) {
        // After a cancelled dialog nothing is kept, so loopServices still returns null.
        framework.reset();
        return false;
    }
    services = std::make_unique<LoopServices>(*framework);
    return true;
}

MainLoopServices* ToolStartUp::loopServices()
{
    return services.get();
}

std::string ToolStartUp::registerStates(AppStateListener& manager)
{
    state = std::make_unique<GameState>(*framework, manager);
    manager.registerState(stateName, state.get());
    return stateName;
}

// Resetting an empty pointer does nothing, so the destructor may repeat an earlier call.
void ToolStartUp::stopFramework()
{
    state.reset();
    services.reset();
    framework.reset();
}

} // namespace vantor
