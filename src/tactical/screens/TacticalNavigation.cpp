/*
 * Wires the navigation bar from two constant tables: one gives each button name its target and
 * tooltip, the other lists the nine buttons of each screen root. The constructor goes through the
 * screens and subscribes the rows of the loaded roots. From then on mouse events show and hide the
 * tooltip, and clicks go to the host's navigate. Window paths are made of root, slash and name, so
 * the names in both tables must match the loaded layouts.
 */
#include "tactical/screens/TacticalNavigation.h"

#include <CEGUI/CEGUI.h>

#include "framework/GuiHelpers.h"
#include "framework/WindowPath.h"

namespace {

// Must equal the ship-switch root in the screens table, since subscribe compares the two texts to
// decide whether clicks are left to the fleet panel.
constexpr const char* fleetScreenRoot = "ShipSwitch";

// The name is a std::string, so the comparison below is by characters and not by pointer. An
// unknown name gives null.
const TacticalNavigation::Button* findNavButton(const std::string& name)
{
    for (const TacticalNavigation::Button& button : TacticalNavigation::buttons) {
        if (name == button.name)
            return &button;
    }
    return nullptr;
}

std::string navTooltipWindow(const char* root)
{
    return std::string(root) + "/txtNavTooltip";
}

} // namespace

// btnReturn and btnTactical share one target and one text. The ship-switch row uses the second
// name where other rows have btnReturn.
const std::array<TacticalNavigation::Button, 11> TacticalNavigation::buttons{{
    {"btnBase", NavTarget::Base, "BASE MANAGEMENT"},
    {"btnShipyard", NavTarget::Shipyard, "SHIPYARD - BUILD SHIPS"},
    {"btnBuild", NavTarget::Build, "BUILD PLATFORMS"},
    {"btnCommandShip", NavTarget::CommandShip, "COMMAND SHIP"},
    {"btnResearch", NavTarget::Research, "RESEARCH"},
    {"btnFormation", NavTarget::Formations, "FORMATIONS MANAGEMENT"},
    {"btnShipSwitch", NavTarget::ShipSwitch, "FLEET"},
    {"btnShipMode", NavTarget::ShipMode, "SHIP MODE"},
    {"btnReturn", NavTarget::Main, "TACTICAL MODE MAIN"},
    {"btnTactical", NavTarget::Main, "TACTICAL MODE MAIN"},
    {"btnHelp", NavTarget::Help, "GUIDE"},
}};

// The order of the roots is the order in which the tooltip windows are shown and hidden.
const std::array<TacticalNavigation::Screen, 8> TacticalNavigation::screens{{
    {"Tactical",
     {"btnBase", "btnBuild", "btnShipyard", "btnCommandShip", "btnResearch", "btnFormation", "btnShipSwitch",
      "btnShipMode", "btnHelp"}},
    {"Shipyard",
     {"btnBase", "btnBuild", "btnCommandShip", "btnResearch", "btnFormation", "btnShipSwitch", "btnShipMode",
      "btnReturn", "btnHelp"}},
    {"Research",
     {"btnBase", "btnBuild", "btnShipyard", "btnCommandShip", "btnFormation", "btnShipSwitch", "btnShipMode",
      "btnReturn", "btnHelp"}},
    {"Build",
     {"btnBase", "btnShipyard", "btnCommandShip", "btnResearch", "btnFormation", "btnShipSwitch", "btnShipMode",
      "btnReturn", "btnHelp"}},
    {"Base",
     {"btnBuild", "btnShipyard", "btnCommandShip", "btnResearch", "btnFormation", "btnShipSwitch", "btnShipMode",
      "btnReturn", "btnHelp"}},
    {"CommandShip",
     {"btnBase", "btnBuild", "btnShipyard", "btnResearch", "btnFormation", "btnShipSwitch", "btnShipMode", "btnReturn",
      "btnHelp"}},
    {"ShipSwitch",
     {"btnBase", "btnBuild", "btnShipyard", "btnCommandShip", "btnResearch", "btnFormation", "btnShipMode",
      "btnTactical", "btnHelp"}},
    {"FormationManager",
     {"btnBase", "btnBuild", "btnShipyard", "btnCommandShip", "btnResearch", "btnShipSwitch", "btnShipMode",
      "btnReturn", "btnHelp"}},
}};

bool TacticalNavigation::available()
{
    return findLayoutRoot("Tactical");
}

TacticalNavigation::TacticalNavigation(TacticalNavigationHost& host) : host(host)
{
    for (const Screen& screen : screens) {
        if (findLayoutRoot(screen.root))
            subscribe(screen);
    }
}

void TacticalNavigation::subscribe(const Screen& screen)
{
    const bool panelHandlesClicks = std::string(screen.root) == fleetScreenRoot;
    for (const char* name : screen.buttons) {
        // The result is used unchecked, so a name added to a row in screens needs an entry in
        // buttons as well.
        const Button& button = *findNavButton(name);
        const std::string path = std::string(screen.root) + "/" + name;
        // The closure copies the tooltip pointer, which refers to a string literal and therefore
        // stays valid whenever the event comes.
        connections.subscribe(path, CEGUI::Window::EventMouseEntersArea,
                              [this, text = button.tooltip] { showNavTooltip(text); });
        connections.subscribe(path, CEGUI::Window::EventMouseLeavesArea, [this] { hideNavTooltips(); });
        // This skip has to stay below the two tooltip subscriptions, because the skipped buttons
        // still need their tooltips.
        if (panelHandlesClicks || button.target == NavTarget::Help)
            continue;
        connections.subscribe(path, CEGUI::PushButton::EventClicked,
                              [this, target = button.target] { this->host.navigate(target); });
    }
}

void TacticalNavigation::showNavTooltip(const std::string& text)
{
    for (const Screen& screen : screens) {
        // Roots that are not loaded are passed over, as in the constructor, so no tooltip window
        // is looked up below them.
        if (!findLayoutRoot(screen.root))
            continue;
        showWindow(navTooltipWindow(screen.root));
        setWindowText(navTooltipWindow(screen.root), text);
    }
}

void TacticalNavigation::hideNavTooltips()
{
    for (const Screen& screen : screens) {
        if (findLayoutRoot(screen.root))
            hideWindow(navTooltipWindow(screen.root));
    }
}
