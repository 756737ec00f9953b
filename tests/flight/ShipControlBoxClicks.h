#pragma once
// The flight HUD's ship-control boxes as the tests click them.
#include <CEGUI/Window.h>

#include <string>

#include "framework/GuiHelpers.h"

inline const std::string crewBox = "HUD/ShipControls/imgFrame/chkCrewControl";
inline const std::string smartThrustBox = "HUD/AxisThrusters/chkSmartThrust";
inline const std::string loadBoxes[] = {"HUD/ShipControls/imgFrame/chkCargoPod", "HUD/ShipControls/imgFrame/chkOreRock",
                                        "HUD/ShipControls/imgFrame/chkShipDocked"};

// A mouse click on a box, which flips it before its handler runs.
inline void clickBox(const std::string& path)
{
    setCheckboxSelected(path, !isCheckboxSelected(path));
    CEGUI::MouseEventArgs args(getWindow(path));
    getWindow(path)->fireEvent(CEGUI::Window::EventMouseClick, args, CEGUI::Window::EventNamespace);
}
