/*
 * Shows the ships of one class at a time in a CEGUI list and turns clicks and picks into calls on
 * the host, chosen by ship or tactical mode. rebuild opens the panel and closePanel ends it; in
 * between, update polls the list for a new pick and refreshes the page on a timer. Clicks, the
 * timer and showShip all fill the rows through showClassPage, with currentClass telling it whether
 * the old rows still fit. Rows hold raw ship pointers as user data, so onObjectRemoved has to hear
 * of a ship before that pointer goes stale.
 */
#include "flight/ShipSwitch.h"

#include <CEGUI/CEGUI.h>

#include <algorithm>

#include "flight/ShipSwitchHost.h"
#include "framework/GuiHelpers.h"
#include "framework/MathHelpers.h"
#include "framework/NameTablesObjects.h"
#include "framework/WindowPath.h"
#include "framework/XmlWrite.h"
#include "ships/Ship.h"
#include "world/WorldFactory.h"

namespace {

const std::string sheet = "ShipSwitch";
const std::string page = "ShipSwitch/Ships";
const std::string container = "ShipSwitch/Ships/ShipsContainer";
const std::string classImage = "ShipSwitch/Ships/imgClass";
const std::string header = "ShipSwitch/Ships/txtHeader";
const std::string pageBar = "ShipSwitch/Ships/prgsUnitCap";
const std::string switchButton = "ShipSwitch/Ships/btnShipSwitch";
const std::string mouseOver = "ShipSwitch/txtMouseOver";

const struct
{
    const char* window;
    ManagementScreen screen;
} managementButtons[] = {
    {"ShipSwitch/btnBase", ManagementScreen::Base},
    {"ShipSwitch/btnBuild", ManagementScreen::Build},
    {"ShipSwitch/btnFormation", ManagementScreen::Formations},
    {"ShipSwitch/btnResearch", ManagementScreen::Research},
    {"ShipSwitch/btnCommandShip", ManagementScreen::CommandShip},
    {"ShipSwitch/btnShipyard", ManagementScreen::Shipyard},
};

} // namespace

// The number is the class passed to the world's queries and to the host. None may equal noClass,
// which stands for no page shown.
const ShipSwitch::ClassButton ShipSwitch::classButtons[13] = {
    {"ShipSwitch/ShipClassButtons/btnDrone", 1},      {"ShipSwitch/ShipClassButtons/btnFighter", 2},
    {"ShipSwitch/ShipClassButtons/btnGunShip", 3},    {"ShipSwitch/ShipClassButtons/btnCorvette", 4},
    {"ShipSwitch/ShipClassButtons/btnFrigate", 8},    {"ShipSwitch/ShipClassButtons/btnDestroyer", 12},
    {"ShipSwitch/ShipClassButtons/btnCruiser", 13},   {"ShipSwitch/ShipClassButtons/btnCarrier", 14},
    {"ShipSwitch/ShipClassButtons/btnMarine", 9},     {"ShipSwitch/ShipClassButtons/btnRepair", 5},
    {"ShipSwitch/ShipClassButtons/btnTransport", 10}, {"ShipSwitch/ShipClassButtons/btnMining", 6},
    {"ShipSwitch/ShipClassButtons/btnTug", 11},
};

bool ShipSwitch::available()
{
    return findLayoutRoot(sheet);
}

// The host is kept by reference and must outlive the panel.
ShipSwitch::ShipSwitch(ShipSwitchHost& host) : host(host), fleetList(container)
{
    hideWindow(page);
    wireGui();
}

// The handlers capture this. connections is the last member and so is destroyed first, which cuts
// the handlers while the rest of the panel still exists.
void ShipSwitch::wireGui()
{
    const CEGUI::String& clicked = CEGUI::PushButton::EventClicked;
    // The button of the mode already running toggles the panel; the button of the other mode
    // switches to it.
    connections.subscribe("ShipSwitch/btnShipMode", clicked, [this] {
        if (host.isShipMode())
            host.toggleShipSwitchFromPanel();
        else if (host.isTacticalMode())
            host.enterShipMode(true, true);
    });
    connections.subscribe("ShipSwitch/btnTactical", clicked, [this] {
        if (host.isShipMode())
            host.enterTactical(true);
        else if (host.isTacticalMode())
            host.toggleShipSwitchFromPanel();
    });
    for (const auto& button : managementButtons)
        connections.subscribe(button.window, clicked, [this, screen = button.screen] {
            // The management screens belong to the tactical mode, so that mode is entered before
            // the screen opens.
            if (host.isShipMode())
                host.enterTactical(true);
            host.openManagementScreen(screen);
        });
    for (const ClassButton& button : classButtons) {
        const int shipClass = button.shipClass;
        connections.subscribe(button.window, clicked, [this, shipClass] { onClassClicked(shipClass); });
        connections.subscribe(button.window, CEGUI::Window::EventMouseDoubleClick,
                              [this, shipClass] { onClassDoubleClicked(shipClass); });
    }
    connections.subscribe(switchButton, clicked, [this] { onSwitchClicked(); });
}

void ShipSwitch::rebuild()
{
    CEGUI::Window* root = findLayoutRoot(sheet);
    root->show();
    guiContext().setRootWindow(root);
    hideWindow(page);
    hideWindow(switchButton);
    selectedShip = nullptr;
    // With noClass set, the next showClassPage sees a change of class and drops any rows left from
    // before.
    currentClass = noClass;
    Ship* shown = nullptr;
    if (host.isShipMode()) {
        // Noted before the slowing may start here, so that closePanel can tell this panel's
        // slowing from one already running.
        dilationWasActive = host.isTimeDilationActive();
        if (autoPause && !dilationWasActive)
            host.startTimeDilation(2.0f, false);
        setWindowText(mouseOver, "");
        shown = controlledShip;
    } else if (host.isTacticalMode()) {
        shown = host.getSingleSelectedShip();
    }
    showDefaultMouseCursor();
    if (shown)
        showShip(*shown);
    refreshClassButtons();
    refreshTimer = refreshPeriod;
}

void ShipSwitch::closePanel()
{
    clearSelection();
    if (!dilationWasActive && host.isTimeDilationActive())
        host.changeTimeDilation(2.0f, false);
    hidePage();
}

void ShipSwitch::update(float seconds)
{
    auto* listed = static_cast<Ship*>(fleetList.selectedUserData());
    // Only a change of row counts as a pick, so a row that stays selected does not repeat the host
    // calls. A ship set by showShip without a selected row stays picked, as neither branch
    // applies.
    if (listed && listed != selectedShip)
        pickShip(listed);
    else if (!fleetList.hasSelection() && !selectedShip)
        pickShip(nullptr);
    refreshTimer -= seconds;
    // Done before the timer check, so the button follows the pick at once and not up to 0.25 s
    // later.
    refreshSwitchButton();
    if (refreshTimer > 0.0f)
        return;
    refreshTimer = refreshPeriod;
    refreshClassButtons();
    showClassPage(currentClass);
}

// In ship mode a pick takes control straight away; in tactical mode it only highlights the ship.
// Null means that nothing is picked and brings back the master selection in tactical mode.
void ShipSwitch::pickShip(Ship* ship)
{
    if (!ship) {
        if (host.isTacticalMode())
            host.showMasterSelection();
        return;
    }
    selectedShip = ship;
    if (host.isShipMode() && ship != controlledShip)
        host.takeControlOf(*ship);
    else if (host.isTacticalMode())
        host.highlightShip(*ship);
    currentClass = ship->getShipClass();
    refreshSwitchButton();
}

// With no controlled ship, any picked ship shows the button.
void ShipSwitch::refreshSwitchButton()
{
    if (selectedShip && selectedShip != controlledShip)
        showWindow(switchButton);
    else
        hideWindow(switchButton);
}

void ShipSwitch::showShip(Ship& ship)
{
    // Comes before currentClass is set: showClassPage compares the two classes, and setting it
    // first would keep the rows of the old class.
    showClassPage(ship.getShipClass());
    selectedShip = &ship;
    currentClass = ship.getShipClass();
}

void ShipSwitch::clearSelection()
{
    if (!selectedShip)
        return;
    selectedShip = nullptr;
    // The list has to lose its selection too, or the next update would pick the same row again.
    fleetList.clearSelection();
    hideWindow(switchButton);
}

// Health is rounded up to whole percents, so 0.734 reads 74 and a ship at 0.004 still reads 1
// rather than 0.
std::string ShipSwitch::rowLabel(const Ship& ship) const
{
    std::string label =
        ship.getDisplayName() + " " + formatReal(ceilHundredths(ship.getHealthFraction()) * 100.0f) + "%";
    if (&ship == controlledShip)
        label += "  - current ship";
    return label;
}

// Updates the rows in place. With ships A, B and C and rows for A and B, those two are relabelled
// and struck from the ships, and only C gets a new row. This keeps the list's selection through
// the timed refresh.
void ShipSwitch::showClassPage(int shipClass)
{
    if (shipClass == noClass || !world)
        return;
    showWindow(page);
    std::vector<PhysicalObject*> ships = world->getQueries().getPlayerShipsOfClass(shipClass);
    if (ships.empty()) {
        hidePage();
        return;
    }
    if (shipClass != currentClass)
        fleetList.clearRows();
    currentClass = shipClass;
    // Counted before the matched ships are erased below. It includes ships that get no row because
    // they cannot be commanded.
    const int shipCount = static_cast<int>(ships.size());
    // The order matters for new rows only; rows already listed keep their places.
    if (controlledShip)
        ships = WorldQueries::sortByDistanceFrom(ships, controlledShip->getPosition());
    for (std::size_t i = 0; i < fleetList.rowCount(); ++i) {
        CEGUI::Window* row = fleetList.rowAt(i);
        // Compares addresses as void pointers. The user data came from a Ship pointer, so a match
        // needs PhysicalObject to sit at the start of Ship.
        const auto known = std::find(ships.begin(), ships.end(), row->getUserData());
        if (known == ships.end())
            continue;
        const Ship& ship = static_cast<const Ship&>(**known);
        row->setText(rowLabel(ship));
        // The cast is unchecked: the list must build its rows as progress bars.
        static_cast<CEGUI::ProgressBar*>(row)->setProgress(ship.getHealthFraction());
        ships.erase(known);
    }
    for (PhysicalObject* object : ships) {
        auto* ship = static_cast<Ship*>(object);
        if (ship->isCommandable())
            fleetList.addRow(rowLabel(*ship))->setUserData(ship);
    }
    invalidateWindow(page);
    getWindow(classImage)->setProperty("Image", shipClassIconImage(shipClass));
    setWindowText(header, shipClassUpperText(shipClass) + " CLASS SHIPS");
    showCounts(shipClass, shipCount, pageBar + "/txtCounts", pageBar);
}

// With 3 ships, a fleet count of 4 and a cap of 10 the text is "3 - 4/10" and the bar 0.4. Without
// a cap it is "3" and an empty bar, which also avoids dividing by zero. The world must be set;
// both callers check it.
void ShipSwitch::showCounts(int shipClass, int ships, const std::string& textWindow, const std::string& barWindow)
{
    std::string text = std::to_string(ships);
    const int cap = world->getShipCapOfClass(shipClass);
    float fill = 0.0f;
    if (cap > 0) {
        const int count = world->getFleet().getShipCountOfClass(shipClass);
        text += " - " + std::to_string(count) + "/" + std::to_string(cap);
        fill = static_cast<float>(count) / static_cast<float>(cap);
    }
    setWindowText(textWindow, text);
    setProgressBar(barWindow, fill);
}

// Leaves selectedShip alone. With noClass set, the timed refresh does nothing until a class is
// shown again.
void ShipSwitch::hidePage()
{
    fleetList.clearRows();
    hideWindow(page);
    currentClass = noClass;
}

void ShipSwitch::refreshClassButtons()
{
    if (!world)
        return;
    for (const ClassButton& button : classButtons) {
        const std::string bar = std::string(button.window) + "/prgsCounts";
        const int ships = world->getQueries().countShipsOfClass(button.shipClass);
        if (ships == 0) {
            setWindowAlpha(button.window, 0.5f);
            setWindowText(bar + "/txtCounts", "");
            continue;
        }
        setWindowAlpha(button.window, 1.0f);
        showCounts(button.shipClass, ships, bar + "/txtCounts", bar);
    }
}

// A second click on the class already shown acts as a double click. An empty class never gets
// there, as hidePage has put currentClass back to noClass.
void ShipSwitch::onClassClicked(int shipClass)
{
    if (shipClass == currentClass) {
        onClassDoubleClicked(shipClass);
        return;
    }
    showClassPage(shipClass);
    host.playCue(InterfaceCue::Select);
}

void ShipSwitch::onClassDoubleClicked(int shipClass)
{
    if (!host.isTacticalMode()) {
        host.playCue(InterfaceCue::Deny00);
        return;
    }
    host.selectAllShipsOfClass(shipClass);
}

void ShipSwitch::onSwitchClicked()
{
    // Asked again here, because a listed ship may have stopped being commandable since its row was
    // added.
    if (!selectedShip || selectedShip == controlledShip || !selectedShip->isCommandable())
        return;
    if (host.isShipMode())
        host.takeControlOf(*selectedShip);
    else if (host.isTacticalMode())
        host.focusShip(*selectedShip);
}

// Compares the pointer without reading the object. The selection goes first, so no later update
// acts on the removed ship.
void ShipSwitch::onObjectRemoved(PhysicalObject* object)
{
    if (object == selectedShip)
        clearSelection();
    if (object == controlledShip)
        controlledShip = nullptr;
    if (currentClass == noClass)
        return;
    for (std::size_t i = 0; i < fleetList.rowCount(); ++i) {
        if (fleetList.rowAt(i)->getUserData() != object)
            continue;
        fleetList.removeRowAt(i);
        // A ship has at most one row, and the indices shift after the removal.
        break;
    }
    if (fleetList.rowCount() == 0)
        hidePage();
}
