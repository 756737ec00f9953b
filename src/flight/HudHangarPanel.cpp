/*
 * Polls the ship's hangar into HUD windows on each update and turns three controls into ship or
 * hangar calls. Data flows out through update and back through the handlers, with the auto-launch
 * box used both ways. The ship pointer is not owned, so setShip must replace it before the ship
 * goes.
 */
#include "flight/HudHangarPanel.h"

#include <CEGUI/widgets/PushButton.h>
#include <CEGUI/widgets/ToggleButton.h>

#include <string>

#include "framework/GuiHelpers.h"
#include "frontend/InterfaceCue.h"
#include "ships/Ship.h"
#include "stations/Hangar.h"

namespace {

const char* const panelPath = "HUD/Hangar";
const char* const autoLaunchPath = "HUD/Hangar/chkAutoLaunch";

} // namespace

HudHangarPanel::HudHangarPanel(InterfaceCuePlayer* cues) : cues(cues)
{
    connections.subscribe("HUD/Hangar/btnLaunch", CEGUI::PushButton::EventClicked, [this] { launchOne(); });
    connections.subscribe("HUD/Hangar/btnLaunchAll", CEGUI::PushButton::EventClicked, [this] { launchAll(); });
    connections.subscribe(autoLaunchPath, CEGUI::ToggleButton::EventSelectStateChanged, [this] { applyAutoLaunch(); });
}

void HudHangarPanel::update()
{
    if (!ship)
        return;
    const Hangar* hangar = ship->getHangar();
    if (!hangar) {
        hideWindow(panelPath);
        return;
    }
    showWindow(panelPath);
    setProgressBar("HUD/Hangar/prgsLaunched", hangar->getLaunchedRatio());
    setWindowText("HUD/Hangar/prgsLaunched/txtLaunched", "LAUNCHED " + std::to_string(hangar->getLaunchedCount()));
    setProgressBar("HUD/Hangar/prgsDocked", hangar->getDockedRatio());
    setWindowText("HUD/Hangar/prgsDocked/txtDocked", "DOCKED " + std::to_string(hangar->getDockedCount()));
    // The bar stands full while nothing is being built.
    setProgressBar("HUD/Hangar/prgsBuild", hangar->isBuilding() ? hangar->getBuildProgress() : 1.0f);
    setCheckboxSelected(autoLaunchPath, hangar->isAutoLaunch());
}

void HudHangarPanel::launchOne()
{
    // A single launch plays no cue from here, unlike the other two controls.
    if (ship)
        ship->launchFighter(true);
}

void HudHangarPanel::launchAll()
{
    if (!ship)
        return;
    // The cue answers the request itself, whatever number of fighters leaves.
    ship->launchAllFighters(true);
    confirm();
}

void HudHangarPanel::applyAutoLaunch()
{
    Hangar* hangar = ship ? ship->getHangar() : nullptr;
    // The event arrives after the box has changed, so this reads the new state.
    const bool autoLaunch = isCheckboxSelected(autoLaunchPath);
    if (!hangar || autoLaunch == hangar->isAutoLaunch())
        return;
    hangar->setAutoLaunch(autoLaunch);
    confirm();
}

void HudHangarPanel::confirm()
{
    if (cues)
        cues->play(InterfaceCue::Confirm01);
}
