/*
 * Runs the shipyard sheet: it fills the windows from the selection shipyard and its base, and
 * turns clicks into calls on that shipyard. Opening picks a shipyard, fills both lists and makes
 * the sheet the GUI root; after that the owner calls the refresh with its frame time. The status
 * lines and the queue are rewritten on each refresh of a shipyard with a base, while the build
 * list waits for a timer because a refill replaces its rows. List rows carry raw pointers as user
 * data, which the click handlers cast back to definitions or shipyards. The handlers share the
 * selection shipyard with the refresh, so most of them check it for null first.
 */
#include "tactical/screens/ShipyardScreen.h"

#include <CEGUI/CEGUI.h>

#include "data/DefinitionLabels.h"
#include "data/ShipClass.h"
#include "data/Ship_LibraryObject.h"
#include "framework/GuiHelpers.h"
#include "framework/NameTablesObjects.h"
#include "framework/WindowPath.h"
#include "framework/XmlWrite.h"
#include "stations/Base.h"
#include "stations/Shipyard.h"
#include "tactical/screens/ShipyardScreenHost.h"

namespace {

const std::string shipyardSheet = "Shipyard";
const std::string shipyardName = "Shipyard/Main/txtShipyardName";
const std::string population = "Shipyard/Main/txtPopulation";
const std::string energyLine = "Shipyard/Main/txtEnergy";
const std::string oreLine = "Shipyard/Main/txtOre";
const std::string buildQueue = "Shipyard/Main/listBuildQueue";
const std::string buildList = "Shipyard/Main/listForBuild";
const std::string buildButton = "Shipyard/Main/btnBuild";
const std::string repeatButton = "Shipyard/Main/btnRepeat";
const std::string cancelButton = "Shipyard/Main/btnCancel";
const std::string cancelAllButton = "Shipyard/Main/btnCancelAll";
const std::string shipyardsFrame = "Shipyard/Shipyards";
const std::string shipyardList = "Shipyard/Shipyards/lstShipyards";
const std::string buildInfo = "Shipyard/ShipBuildInfo";
const std::string infoPrefix = "Shipyard/ShipBuildInfo/";

const CEGUI::Colour affordable(0.0f, 1.0f, 0.0f, 1.0f);
const CEGUI::Colour tooDear(0.7f, 0.7f, 0.7f, 0.7f);

CEGUI::Listbox* listbox(const std::string& path)
{
    return static_cast<CEGUI::Listbox*>(getWindow(path));
}

// The position of the chosen row, or -1.
int chosenIndex(const std::string& path)
{
    // A position, unlike a row pointer, still means something after the list is emptied, so the
    // refills take it before they reset the list and hand it to selectIndex afterwards.
    CEGUI::Listbox* list = listbox(path);
    CEGUI::ListboxItem* row = list->getFirstSelectedItem();
    return row ? static_cast<int>(list->getItemIndex(row)) : -1;
}

void selectIndex(const std::string& path, int index)
{
    CEGUI::Listbox* list = listbox(path);
    // The refilled list may be shorter than before, and -1 stands for no choice; both leave the
    // list without a selection. The sign is tested first because -1 cast to size_t would become a
    // huge index.
    if (index >= 0 && static_cast<std::size_t>(index) < list->getItemCount())
        list->setItemSelectState(static_cast<std::size_t>(index), true);
}

CEGUI::ListboxTextItem* addRow(const std::string& path, const std::string& text, void* userData)
{
    // The listbox takes ownership of the row and deletes it when it is removed or the list is
    // reset, so the returned pointer must not be kept past the next reset. The user data is not
    // owned: the object behind it has to outlive the row.
    auto* row = new CEGUI::ListboxTextItem(text);
    styleListboxItem(row);
    row->setUserData(userData);
    listbox(path)->addItem(row);
    return row;
}

// The value, followed by its demand when there is one.
std::string withDemand(const std::string& value, int demand)
{
    // With value "120" and demand 40 this gives "120 Demand: 40"; with demand 0 it stays "120".
    return demand > 0 ? value + " Demand: " + std::to_string(demand) : value;
}

} // namespace

// Each entry ties a text window and its label to the class code that is passed to the host for the
// count and the cap. The label need not match the class name: the "Marine" line counts
// ShipClass::Capture.
const ShipyardScreen::ClassLine ShipyardScreen::classLines[11] = {
    {"Shipyard/Main/txtFighters", "Fighters: ", shipClassCode(ShipClass::Fighter)},
    {"Shipyard/Main/txtGunShips", "Gun Ships: ", shipClassCode(ShipClass::Gunship)},
    {"Shipyard/Main/txtCorvettes", "Corvettes: ", shipClassCode(ShipClass::Corvette)},
    {"Shipyard/Main/txtFrigates", "Frigates: ", shipClassCode(ShipClass::Frigate)},
    {"Shipyard/Main/txtDestroyers", "Destroyers: ", shipClassCode(ShipClass::Destroyer)},
    {"Shipyard/Main/txtCruisers", "Cruisers: ", shipClassCode(ShipClass::Cruiser)},
    {"Shipyard/Main/txtTransports", "Transports: ", shipClassCode(ShipClass::Transport)},
    {"Shipyard/Main/txtMarine", "Marine: ", shipClassCode(ShipClass::Capture)},
    {"Shipyard/Main/txtRepair", "Repair: ", shipClassCode(ShipClass::Repair)},
    {"Shipyard/Main/txtMining", "Mining: ", shipClassCode(ShipClass::Mining)},
    {"Shipyard/Main/txtTug", "Tug: ", shipClassCode(ShipClass::Tug)},
};

bool ShipyardScreen::available()
{
    // The pointer is turned into a bool. openShipyardScreen repeats this lookup and uses the
    // result unchecked, so it relies on this having been true.
    return findLayoutRoot(shipyardSheet);
}

ShipyardScreen::ShipyardScreen(ShipyardScreenHost& host) : host(host)
{
    subscribe();
}

void ShipyardScreen::subscribe()
{
    const CEGUI::String& clicked = CEGUI::PushButton::EventClicked;
    const CEGUI::String& doubleClick = CEGUI::Window::EventMouseDoubleClick;
    connections.subscribe(buildButton, clicked, [this] { queueSelectedShip(); });
    connections.subscribe(buildList, doubleClick, [this] { queueSelectedShip(); });
    connections.subscribe(repeatButton, clicked, [this] { repeatSelectedShip(); });
    connections.subscribe(cancelButton, clicked, [this] { cancelLastBuild(); });
    connections.subscribe(cancelAllButton, clicked, [this] { cancelAllBuilds(); });
    // Selecting a row from code raises this event as well, so the reselection in refreshBuildList
    // also brings the details up to date.
    connections.subscribe(buildList, CEGUI::Listbox::EventSelectionChanged, [this] { showShipBuildInfo(); });
    // A mouse click is used here instead of the selection event, so that choosing a row from code,
    // as the refills do, does not run onShipyardChosen.
    connections.subscribe(shipyardList, CEGUI::Window::EventMouseClick, [this] { onShipyardChosen(); });
    connections.subscribe(shipyardList, doubleClick, [this] {
        if (selectionShipyard)
            host.followShipyard(*selectionShipyard);
    });
}

bool ShipyardScreen::openShipyardScreen()
{
    // An earlier selection is kept; the camera decides only when there is none. The follow flag
    // makes the host select the matching base too.
    if (!selectionShipyard)
        selectShipyard(host.findShipyardNearCamera(), true);
    if (!selectionShipyard) {
        host.playCue(InterfaceCue::Deny00);
        host.showMessage("[colour='FFFF0000']No shipyard to build ships at...");
        return false;
    }
    host.playCue(InterfaceCue::TacticalMenuEnter);
    // Emptying the list first makes refreshBuildList find no chosen row, so a choice from the last
    // visit is not restored.
    resetListboxList(buildList);
    refreshBuildList();
    resetListboxList(shipyardList);
    refreshShipyardList();
    // The row is found by its shipyard pointer, because the list was just emptied and no position
    // was remembered. It has to come after the refill, which creates the rows.
    selectListboxItemByUserData(shipyardList, selectionShipyard);
    CEGUI::Window* root = findLayoutRoot(shipyardSheet);
    root->show();
    guiContext().setRootWindow(root);
    hideWindow(buildInfo);
    // The build list was filled a moment ago, so the countdown starts with a full period.
    refillTimer = refillPeriod;
    return true;
}

void ShipyardScreen::selectShipyard(Shipyard* shipyard, bool follow)
{
    // Choosing the shown shipyard again does nothing, so the host is not asked to select its base
    // a second time. This method is the one place that changes the selection after construction;
    // null clears it without a call to the host.
    if (shipyard == selectionShipyard)
        return;
    selectionShipyard = shipyard;
    if (follow && shipyard)
        host.selectBaseOfShipyard(*shipyard);
}

bool ShipyardScreen::refreshShipyardScreen(float frameSeconds)
{
    if (!selectionShipyard)
        return false;
    setWindowText(shipyardName, "Shipyard: " + selectionShipyard->getName());
    // Without a base there are no stocks to read, and refreshResources dereferences the base
    // unchecked, so this return must stay ahead of it. The queue, the class counts and the refill
    // timer are left alone as well, and the result is still true: the screen stays open.
    if (!selectionShipyard->getBase()) {
        for (const std::string* line : {&population, &energyLine, &oreLine})
            setWindowText(*line, "N/A");
        return true;
    }
    refreshResources();
    refreshBuildQueue();
    for (const ClassLine& line : classLines)
        showShipClassCount(line.window, line.label, line.shipClass);
    // With refreshes of 0.5 s the timer goes from 2.5 to 0 on the fifth call, which refills the
    // list. The timer then restarts at the full period, so any overshoot is dropped.
    refillTimer -= frameSeconds;
    if (refillTimer <= 0.0f) {
        refreshBuildList();
        refillTimer = refillPeriod;
    }
    return true;
}

void ShipyardScreen::refreshResources()
{
    // The caller must have checked that the shipyard has a base. The three sums start at zero and
    // are filled in by reference; each one is then appended as the demand behind its stock. Crew
    // 12 of 50 with 5 demanded reads "12/50 Demand: 5".
    const Base& base = *selectionShipyard->getBase();
    int energy = 0;
    int ore = 0;
    int crew = 0;
    selectionShipyard->sumQueueCosts(energy, ore, crew);
    setWindowText(population,
                  withDemand(std::to_string(base.getTotalCrew()) + "/" + std::to_string(base.getCrewCapacity()), crew));
    setWindowText(energyLine, withDemand(std::to_string(base.getResource(Base::Energy)), energy));
    setWindowText(oreLine, withDemand(std::to_string(base.getResource(Base::Ore)), ore));
}

// Ships being built, then the queue with runs of one definition on one row, then the repeat list.
void ShipyardScreen::refreshBuildQueue()
{
    resetListboxList(buildQueue);
    for (const std::string& line : selectionShipyard->getJobLines())
        addRow(buildQueue, line, nullptr);
    const Ship_LibraryObject* previous = nullptr;
    CEGUI::ListboxTextItem* runRow = nullptr;
    int runLength = 0;
    for (const Ship_LibraryObject* queued : selectionShipyard->getQueue()) {
        const std::string text = queued->name + " - " + shipClassDisplayName(queued->shipClass);
        // Definitions are compared by their ID hash, and just neighbours are merged, so the build
        // order stays readable: A, A, B, A gives "A - class - 2", "B - class", "A - class". The
        // first pass has no previous definition and therefore always creates a row, which
        // guarantees that runRow is set before it is used here.
        if (previous && previous->objectIDHash == queued->objectIDHash) {
            runRow->setText(text + " - " + std::to_string(++runLength));
            continue;
        }
        runRow = addRow(buildQueue, text, nullptr);
        runLength = 1;
        previous = queued;
    }
    for (const Ship_LibraryObject* repeated : selectionShipyard->getRepeatQueue())
        addRow(buildQueue, repeated->name + " - Repeat", nullptr);
}

void ShipyardScreen::showShipClassCount(const std::string& window, const std::string& label, int shipClass)
{
    const int count = host.shipCountOfClass(shipClass);
    const int cap = host.shipCapOfClass(shipClass);
    // A class with no ships or no cap gets no line, even if the other number is positive. A count
    // of 3 with a cap of 10 reads "Fighters: 3/10".
    if (count < 1 || cap < 1) {
        hideWindow(window);
        return;
    }
    setWindowText(window, label + std::to_string(count) + "/" + std::to_string(cap));
}

void ShipyardScreen::refreshBuildList()
{
    // Read before the reset, which destroys the selected row. What is restored is the position and
    // not the ship, so if the buildable ships have changed, another ship may end up chosen.
    const int remembered = chosenIndex(buildList);
    resetListboxList(buildList);
    if (!selectionShipyard)
        return;
    for (const Ship_LibraryObject* definition : selectionShipyard->getBuildableShips()) {
        // CEGUI stores user data as a plain void pointer, hence the const_cast; chosenDefinition
        // restores the const when it reads the row back.
        CEGUI::ListboxTextItem* row = addRow(buildList, definition->name, const_cast<Ship_LibraryObject*>(definition));
        // The colour is worked out at refill time, so it can lag behind the stocks until the next
        // refill.
        row->setTextColours(selectionShipyard->canAfford(definition) ? affordable : tooDear);
    }
    selectIndex(buildList, remembered);
}

void ShipyardScreen::refreshShipyardList()
{
    const int remembered = chosenIndex(shipyardList);
    resetListboxList(shipyardList);
    const std::vector<Shipyard*> shipyards = host.playerShipyards();
    // A single shipyard leaves nothing to choose, so the frame is hidden and the list stays empty.
    if (shipyards.size() < 2) {
        hideWindow(shipyardsFrame);
        return;
    }
    showWindow(shipyardsFrame);
    for (Shipyard* shipyard : shipyards)
        addRow(shipyardList, shipyard->getName(), shipyard);
    selectIndex(shipyardList, remembered);
}

const Ship_LibraryObject* ShipyardScreen::chosenDefinition() const
{
    CEGUI::ListboxItem* row = listbox(buildList)->getFirstSelectedItem();
    return row ? static_cast<const Ship_LibraryObject*>(row->getUserData()) : nullptr;
}

void ShipyardScreen::showShipBuildInfo()
{
    if (!listbox(buildList)->getFirstSelectedItem()) {
        hideWindow(buildInfo);
        return;
    }
    showWindow(buildInfo);
    const Ship_LibraryObject* ship = chosenDefinition();
    if (!ship)
        return;
    host.showShipModel(*ship);
    getWindow(infoPrefix + "imgShipClass")->setProperty("Image", shipClassIconImage(ship->shipClass));
    setWindowText(infoPrefix + "txtShip", "Ship: " + ship->displayName);
    setWindowText(infoPrefix + "txtType", "Class: " + shipClassDisplayName(ship->shipClass));
    setWindowText(infoPrefix + "txtCrew", std::to_string(ship->buildCost.crew));
    setWindowText(infoPrefix + "txtEnergy", std::to_string(ship->buildCost.energy));
    setWindowText(infoPrefix + "txtOre", std::to_string(ship->buildCost.ore));
    setWindowText(infoPrefix + "txtTime", formatReal(ship->buildCost.buildTime));
    setWindowText(infoPrefix + "txtHealth", std::to_string(ship->health));
    setWindowText(infoPrefix + "txtSpeed", formatReal(ship->cruiseSpeed));
    // Set at once: an emptied edit box still holds a line break, which appending would keep as a blank line.
    std::string description;
    for (const std::string& line : ship->descriptionText)
        description += line + "\n";
    setWindowText(infoPrefix + "editText", description);
    host.playCue(InterfaceCue::GoToPoint);
}

void ShipyardScreen::queueSelectedShip()
{
    const Ship_LibraryObject* ship = chosenDefinition();
    // Without a chosen ship or a shipyard the click is ignored and no cue plays, unlike the cancel
    // buttons, which sound in any case.
    if (!ship || !selectionShipyard)
        return;
    selectionShipyard->addToQueue(ship, false);
    host.playCue(InterfaceCue::GoToPoint);
}

void ShipyardScreen::repeatSelectedShip()
{
    const Ship_LibraryObject* ship = chosenDefinition();
    if (!ship || !selectionShipyard)
        return;
    selectionShipyard->addToRepeatQueue(ship);
    host.playCue(InterfaceCue::GoToPoint);
}

void ShipyardScreen::cancelLastBuild()
{
    if (selectionShipyard)
        selectionShipyard->removeLast();
    host.playCue(InterfaceCue::GoToPoint);
}

void ShipyardScreen::cancelAllBuilds()
{
    if (selectionShipyard)
        selectionShipyard->clearQueues();
    host.playCue(InterfaceCue::GoToPoint);
}

void ShipyardScreen::onShipyardChosen()
{
    CEGUI::ListboxItem* row = listbox(shipyardList)->getFirstSelectedItem();
    // A click that leaves no row selected does not clear the shipyard; the highlight is put back
    // on the one still shown.
    if (!row) {
        if (selectionShipyard)
            selectListboxItemByUserData(shipyardList, selectionShipyard);
        return;
    }
    selectShipyard(static_cast<Shipyard*>(row->getUserData()), true);
    // A timer already below zero makes the refresh below refill the build list at once for a
    // shipyard with a base, even though it is passed a frame time of 0. Otherwise the previous
    // shipyard's ships could stay listed for up to 2.5 s.
    refillTimer = -1.0f;
    refreshShipyardScreen(0.0f);
    host.playCue(InterfaceCue::GoToPoint);
}
