/*
 * Shows one hangar's craft counts, build progress and auto-launch flag, and passes the player's
 * clicks on to that hangar. setHangar chooses the hangar and brings the check box in line,
 * refreshHangarPanel copies its state into the windows, and the event handlers write back to it.
 * All of them share selectionHangar, where null means a hidden panel and handlers that do nothing.
 */
#include "tactical/screens/HangarPanel.h"

#include <CEGUI/CEGUI.h>

#include "framework/GuiHelpers.h"
#include "framework/WindowPath.h"
#include "stations/Hangar.h"

namespace {

const std::string hangarFrame = "Tactical/Hangar";
const std::string hangarLaunchedBar = "Tactical/Hangar/prgsLaunched";
const std::string hangarLaunchedText = "Tactical/Hangar/prgsLaunched/txtLaunched";
const std::string hangarDockedBar = "Tactical/Hangar/prgsDocked";
const std::string hangarDockedText = "Tactical/Hangar/prgsDocked/txtDocked";
const std::string hangarBuildBar = "Tactical/Hangar/prgsBuild";
const std::string hangarAutoLaunch = "Tactical/Hangar/chkAutoLaunch";

} // namespace

bool HangarPanel::available()
{
    return findLayoutRoot("Tactical") && findWindowByPath(hangarFrame);
}

// The panel starts hidden, as no hangar is set yet.
HangarPanel::HangarPanel(CuePlayer playCue) : playCue(std::move(playCue))
{
    hideWindow(hangarFrame);
    connections.subscribe(hangarAutoLaunch, CEGUI::ToggleButton::EventSelectStateChanged,
                          [this] { onAutoLaunchChanged(); });
    connections.subscribe("Tactical/Hangar/btnLaunch", CEGUI::PushButton::EventClicked, [this] { hangarLaunchOne(); });
    connections.subscribe("Tactical/Hangar/btnLaunchAll", CEGUI::PushButton::EventClicked,
                          [this] { hangarLaunchAll(); });
}

void HangarPanel::setHangar(Hangar* hangar)
{
    // The pointer has to change before the check box does. If the old hangar launches by itself
    // and the new one does not, unticking the box raises the change event, which must write "off"
    // to the new hangar and not to the old one.
    selectionHangar = hangar;
    syncHangarPanel();
}

void HangarPanel::syncHangarPanel()
{
    if (!selectionHangar) {
        hideWindow(hangarFrame);
        return;
    }
    setCheckboxSelected(hangarAutoLaunch, selectionHangar->isAutoLaunch());
}

void HangarPanel::refreshHangarPanel()
{
    if (!selectionHangar) {
        hideWindow(hangarFrame);
        return;
    }
    showWindow(hangarFrame);
    setProgressBar(hangarLaunchedBar, selectionHangar->getLaunchedRatio());
    setWindowText(hangarLaunchedText, "LAUNCHED " + std::to_string(selectionHangar->getLaunchedCount()));
    setProgressBar(hangarDockedBar, selectionHangar->getDockedRatio());
    setWindowText(hangarDockedText, "DOCKED " + std::to_string(selectionHangar->getDockedCount()));
    // Nothing being built reads as a full bar, not an empty one.
    setProgressBar(hangarBuildBar, selectionHangar->isBuilding() ? selectionHangar->getBuildProgress() : 1.0f);
    // Read again at each refresh, so a flag changed elsewhere also reaches the box.
    setCheckboxSelected(hangarAutoLaunch, selectionHangar->isAutoLaunch());
}

void HangarPanel::onAutoLaunchChanged()
{
    if (!selectionHangar)
        return;
    // Takes the state from the box instead of flipping the flag, so an event raised by code writes
    // back the value just set.
    selectionHangar->setAutoLaunch(isCheckboxSelected(hangarAutoLaunch));
    playCue(InterfaceCue::GoToPoint);
}

void HangarPanel::hangarLaunchOne()
{
    if (!selectionHangar)
        return;
    selectionHangar->requestLaunch(true);
    playCue(InterfaceCue::GoToPoint);
}

void HangarPanel::hangarLaunchAll()
{
    if (!selectionHangar)
        return;
    selectionHangar->requestLaunchAll(true);
    playCue(InterfaceCue::GoToPoint);
}
