#include "flight/ShipControlBoxes.h"

#include <CEGUI/Window.h>

#include "framework/GuiHelpers.h"
#include "ships/Ship.h"

#include <string>
#include <utility>

namespace {

const char* const crewControlPath = "HUD/ShipControls/imgFrame/chkCrewControl";

// A box whose state holds stands out; the others fade back.
void showBoxState(const std::string& path, bool state)
{
    setCheckboxSelected(path, state);
    getWindow(path)->setProperty("Alpha", state ? "0.9" : "0.3");
}

} // namespace

ShipControlBoxes::ShipControlBoxes(std::function<void()> crewChanged) : crewChanged(std::move(crewChanged))
{
    connections.subscribe(crewControlPath, CEGUI::Window::EventMouseClick, [this] { applyCrewControl(); });
}

void ShipControlBoxes::refresh()
{
    if (!ship)
        return;
    showBoxState(crewControlPath, ship->isAIActive());
}

void ShipControlBoxes::toggleCrewControl()
{
    if (!ship)
        return;
    setCheckboxSelected(crewControlPath, !ship->isAIActive());
    applyCrewControl();
}

void ShipControlBoxes::applyCrewControl()
{
    const bool crew = isCheckboxSelected(crewControlPath);
    if (!ship || crew == ship->isAIActive())
        return;
    ship->setAIFromPlayer(crew);
    crewChanged();
}
