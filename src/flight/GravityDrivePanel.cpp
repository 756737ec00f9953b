/*
 * Mirrors the ship's gravity drive in HUD windows and lets a click on the box start or stop it.
 * The click handler leaves the windows alone, so its effect shows at the next update.
 */
#include "flight/GravityDrivePanel.h"

#include <CEGUI/Window.h>

#include <utility>

#include "framework/GuiHelpers.h"
#include "frontend/InterfaceCue.h"
#include "ships/Ship.h"

namespace {

const char* const framePath = "HUD/ShipControls/gDriveFrame";
const char* const boxPath = "HUD/ShipControls/imgFrame/chkGravityDrive";

} // namespace

GravityDrivePanel::GravityDrivePanel(InterfaceCuePlayer* cues, std::function<PhysicalObject*()> viewTarget)
    : cues(cues), viewTarget(std::move(viewTarget))
{
    connections.subscribe(boxPath, CEGUI::Window::EventMouseClick, [this] { onClicked(); });
}

void GravityDrivePanel::update(const PhysicalObject* hudTarget)
{
    // Without a ship the windows keep their last state.
    if (!ship)
        return;
    if (!ship->hasGravityDrive()) {
        hideWindow(framePath);
        return;
    }
    showWindow(framePath);
    setProgressBar("HUD/ShipControls/gDriveFrame/gDriveProgress", ship->getGravityDriveProgress());
    // Returning here leaves the tick as it was before the drive started running.
    if (ship->isGravityDriveActive()) {
        disableWindow(boxPath);
        return;
    }
    enableWindow(boxPath);
    setCheckboxSelected(boxPath, hudTarget && hudTarget->isGravityHop());
}

void GravityDrivePanel::onClicked()
{
    if (!ship || !ship->hasGravityDrive()) {
        play(false);
        return;
    }
    // The view target is asked for at the moment of the start, so it may differ from the HUD
    // target behind the tick.
    if (ship->isGravityDriveActive())
        ship->toggleGravityDrive();
    else
        ship->startGravityDrive(viewTarget());
    play(true);
}

void GravityDrivePanel::play(bool confirmed)
{
    if (cues)
        cues->play(confirmed ? InterfaceCue::Confirm01 : InterfaceCue::Deny00);
}
