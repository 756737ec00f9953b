/*
 * Links three HUD checkboxes with the flight controls in both directions. The constructor
 * subscribes to their clicks, and each handler passes the setting on before playing the confirm
 * cue; the setters let the controller change a box from its side.
 */
#include "flight/CommandViewBoxes.h"

#include <CEGUI/Window.h>

#include <utility>

#include "flight/TurretViewControl.h"
#include "framework/GuiHelpers.h"
#include "frontend/InterfaceCue.h"

namespace {

const char* const maneuverBoxPath = "HUD/ShipControls/imgFrame/chkCmdModeMouseManeuver";
const char* const sprogBoxPath = "HUD/ShipControls/imgFrame/chkCmdSprogFire";
const char* const trackingBoxPath = "HUD/ShipControls/imgFrame/chkTrackTarget";

} // namespace

CommandViewBoxes::CommandViewBoxes(TurretViewControl* control, InterfaceCuePlayer* cues,
                                   std::function<void()> applyTracking)
    : control(control), cues(cues), applyTracking(std::move(applyTracking))
{
    connections.subscribe(maneuverBoxPath, CEGUI::Window::EventMouseClick, [this] { onManeuverClicked(); });
    connections.subscribe(sprogBoxPath, CEGUI::Window::EventMouseClick, [this] { onSprogClicked(); });
    connections.subscribe(trackingBoxPath, CEGUI::Window::EventMouseClick, [this] {
        // The this-> picks the member, since the constructor parameter of the same name has been
        // moved from. It must hold a callable: an empty std::function throws on the click.
        this->applyTracking();
        confirm();
    });
}

void CommandViewBoxes::setMouseManeuverBox(bool on)
{
    // The handlers listen for mouse clicks, not for state changes, so setting a box does not call
    // back into control.
    setCheckboxSelected(maneuverBoxPath, on);
}

void CommandViewBoxes::setSprogFireBox(bool on)
{
    setCheckboxSelected(sprogBoxPath, on);
}

void CommandViewBoxes::onManeuverClicked()
{
    if (control)
        control->setManeuveringControl(isCheckboxSelected(maneuverBoxPath));
    confirm();
}

void CommandViewBoxes::onSprogClicked()
{
    if (control)
        control->setSprogMode(isCheckboxSelected(sprogBoxPath));
    confirm();
}

void CommandViewBoxes::confirm()
{
    if (cues)
        cues->play(InterfaceCue::Confirm01);
}
