/*
 * Passes the held movement commands to the map camera as axis input, one poll per frame. It keeps
 * no state of its own: what is held is read anew from the command set in each poll.
 */
#include "overworld/screens/MapHeldKeys.h"

#include "frontend/CommandBinding.h"
#include "frontend/TacticalCommand.h"
#include "frontend/TacticalModeCommands.h"
#include "view/MapCam.h"

void MapHeldKeys::poll()
{
    if (!commands)
        return;
    // List order matters: with Foreward and then Backward held, inputPlusZ is called last.
    for (const CommandBinding* held : commands->getHeldCommands()) {
        switch (static_cast<TacticalCommand>(held->commandID)) {
        case TacticalCommand::Foreward:
            camera.inputMinusZ();
            break;
        case TacticalCommand::Backward:
            camera.inputPlusZ();
            break;
        case TacticalCommand::Up:
            camera.inputPlusY();
            break;
        case TacticalCommand::Down:
            camera.inputMinusY();
            break;
        case TacticalCommand::Right:
            camera.inputPlusX();
            break;
        case TacticalCommand::Left:
            camera.inputMinusX();
            break;
        default:
            // The other held commands belong to tactical mode.
            break;
        }
    }
}
