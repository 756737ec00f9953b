/*
 * Route settings pass between a ship's transport manager and the panel's list boxes. Each row
 * carries an index as user data, into `ends` for the two end lists and into routeCargoNames for
 * the two cargo lists, so the end lists must be refilled whenever `ends` changes. setTransport
 * stores the ship and its ends, fills the lists, then selects the rows that match the present
 * routes. onSet goes the other way: readChoice turns the selected rows into a
 * TransportRouteChoice, and applyRoutes checks it before writing. What the player picks stays in
 * the lists until then.
 */
#include "tactical/screens/TransportPanel.h"

#include <CEGUI/CEGUI.h>

#include <algorithm>
#include <array>

#include "ai/TransportShipAIManager.h"
#include "framework/GuiHelpers.h"
#include "framework/WindowPath.h"
#include "ships/Ship.h"
#include "stations/AsteroidBase.h"
#include "stations/Station.h"
#include "stations/TransferPlatform.h"
#include "world/WorldFactory.h"

namespace {

const std::string transportFrame = "Tactical/Transport";
const std::string transportFromList = "Tactical/Transport/lstFrom";
const std::string transportToList = "Tactical/Transport/lstTo";
const std::string transportOutwardList = "Tactical/Transport/lstOutward";
const std::string transportReturnList = "Tactical/Transport/lstReturn";
const std::string transportRepeatBox = "Tactical/Transport/chkRepeat";

// The cargo a route can haul, in the order of their codes.
const std::array<const char*, 6> routeCargoNames{"Energy", "Food", "Ore", "Crew", "Weapons", "Narcotics"};

CEGUI::Listbox* routeListbox(const std::string& path)
{
    return static_cast<CEGUI::Listbox*>(getWindow(path));
}

// The index itself is stored in the pointer-sized user data, so it needs no freeing and must not
// be dereferenced. The list box owns the new item and deletes it when the list is reset.
void addRouteRow(const std::string& path, const std::string& text, std::size_t index)
{
    auto* item = new CEGUI::ListboxTextItem(text);
    item->setUserData(reinterpret_cast<void*>(index));
    styleListboxItem(item);
    routeListbox(path)->addItem(item);
}

// Selects by row position, which works only where position and index agree, as in the cargo lists
// that fillCargo fills without gaps.
void selectRouteRow(const std::string& path, std::size_t index)
{
    routeListbox(path)->setItemSelectState(index, true);
}

// The row of an end: the end lists leave some ends out, so their rows are found by the end's index.
void selectEndRow(const std::string& path, std::size_t index)
{
    selectListboxItemByUserData(path, reinterpret_cast<void*>(index));
}

// The user data (row index into the panel's lists) of every selected row.
std::vector<std::size_t> selectedRouteRows(const std::string& path)
{
    std::vector<std::size_t> rows;
    const CEGUI::Listbox* list = routeListbox(path);
    for (const CEGUI::ListboxItem* item = list->getFirstSelectedItem(); item; item = list->getNextSelected(item))
        rows.push_back(reinterpret_cast<std::size_t>(item->getUserData()));
    return rows;
}

std::vector<int> selectedRouteCargo(const std::string& path)
{
    std::vector<int> cargo;
    for (std::size_t row : selectedRouteRows(path))
        cargo.push_back(static_cast<int>(row));
    return cargo;
}

void selectRouteCargo(const std::string& path, const std::vector<int>& cargo)
{
    // Codes without a row are skipped: {2, 7} selects only Ore, since 7 is not below 6. A later
    // Set stores just the selected rows, so a skipped code is then dropped from the route.
    for (int code : cargo)
        if (code >= 0 && static_cast<std::size_t>(code) < routeCargoNames.size())
            selectRouteRow(path, static_cast<std::size_t>(code));
}

bool isRouteEndSide(const PhysicalObject& object)
{
    return object.getFactionIdHash() == WorldFactory::getPlayerFactionIdHash();
}

// Only a transfer platform launches pods on request; the ship itself supplies what it already carries.
bool canSupply(const PhysicalObject* end, const Ship& ship)
{
    return end == &ship || dynamic_cast<const TransferPlatform*>(end);
}

} // namespace

// The root is tested first, so the path is looked up only once the sheet is loaded.
bool TransportPanel::available()
{
    return findLayoutRoot("Tactical") && findWindowByPath(transportFrame);
}

TransportPanel::TransportPanel(CuePlayer playCue) : playCue(std::move(playCue))
{
    hideWindow(transportFrame);
    // Several cargoes may be picked per route, whereas readChoice takes only the first selected
    // row of an end list.
    routeListbox(transportOutwardList)->setMultiselectEnabled(true);
    routeListbox(transportReturnList)->setMultiselectEnabled(true);
    // The handlers capture `this`, so the panel must stay at its address while subscribed.
    // `connections` is the last member declared and so the first destroyed, which cuts the
    // handlers before the data they use goes.
    connections.subscribe("Tactical/Transport/btnSet", CEGUI::PushButton::EventClicked, [this] { onSet(); });
    connections.subscribe("Tactical/Transport/btnClear", CEGUI::PushButton::EventClicked, [this] { onClear(); });
}

std::vector<PhysicalObject*> TransportPanel::routeEnds(Ship& ship, const WorldFactory& world)
{
    std::vector<PhysicalObject*> found{&ship};
    for (Station* station : world.getStations())
        if (station->isBuilt() && isRouteEndSide(*station))
            found.push_back(station);
    for (AsteroidBase* base : world.getAsteroidBases())
        if (isRouteEndSide(*base))
            found.push_back(base);
    return found;
}

bool TransportPanel::applyRoutes(Ship& ship, const TransportRouteChoice& choice)
{
    TransportShipAIManager* manager = ship.getTransportAIManager();
    if (!manager || !choice.from || !choice.to || choice.from == choice.to || choice.to == &ship)
        return false;
    // The return route fetches at the second end and delivers at the first: it needs a platform there and a
    // consumer other than the ship.
    const bool returnWorks = canSupply(choice.to, ship) && choice.from != &ship;
    // With the ship as first end and a platform as second, outward cargo {2} alone passes; adding
    // return cargo {1} fails, because returnWorks is false when the first end is the ship. Every
    // check comes before the first write, so a refusal leaves no half-set route.
    if (!canSupply(choice.from, ship) || (!choice.returnCargo.empty() && !returnWorks))
        return false;
    // The flag marks which end is set: true for the first, false for the second.
    ship.setTransportRouteEnd(choice.from, true);
    ship.setTransportRouteEnd(choice.to, false);
    manager->getRouteA().wantedCargo = choice.outwardCargo;
    manager->getRouteB().wantedCargo = choice.returnCargo;
    // One checkbox drives both routes, so they are kept equal; showRoutes relies on this and reads
    // only route A's value.
    manager->getRouteA().repeat = choice.repeat ? 1 : 0;
    manager->getRouteB().repeat = choice.repeat ? 1 : 0;
    return true;
}

void TransportPanel::clearRoutes(Ship& ship)
{
    TransportShipAIManager* manager = ship.getTransportAIManager();
    if (!manager)
        return;
    ship.setTransportRouteEnd(nullptr, true);
    ship.setTransportRouteEnd(nullptr, false);
    for (TransportRoute* route : {&manager->getRouteA(), &manager->getRouteB()}) {
        route->wantedCargo.clear();
        route->repeat = 0;
    }
}

void TransportPanel::setTransport(Ship* ship, std::vector<PhysicalObject*> routeEnds)
{
    transport = ship;
    ends = std::move(routeEnds);
    if (!transport) {
        hideWindow(transportFrame);
        return;
    }
    // The rows must exist before showRoutes can select them, and fillEnds reads both `transport`
    // and `ends`, so this order matters.
    fillEnds();
    fillCargo(transportOutwardList);
    fillCargo(transportReturnList);
    showRoutes();
    showWindow(transportFrame);
}

void TransportPanel::forgetObject(PhysicalObject* object)
{
    if (!transport)
        return;
    if (object == transport) {
        setTransport(nullptr, {});
        return;
    }
    const auto end = std::find(ends.begin(), ends.end(), object);
    if (end == ends.end())
        return;
    // Erasing shifts the later indexes: in {ship, A, B}, removing A moves B from 2 to 1, so the
    // old rows would point at the wrong end. The refill also reads the names of the remaining
    // ends, so the object has to be out first. Picks not yet set are lost, as showRoutes selects
    // from the ship's routes again.
    ends.erase(end);
    fillEnds();
    showRoutes();
}

void TransportPanel::onSet()
{
    if (!transport || !applyRoutes(*transport, readChoice())) {
        playCue(InterfaceCue::Deny00);
        return;
    }
    playCue(InterfaceCue::Confirm00);
}

void TransportPanel::onClear()
{
    if (!transport) {
        playCue(InterfaceCue::Deny00);
        return;
    }
    clearRoutes(*transport);
    showRoutes();
    playCue(InterfaceCue::Confirm00);
}

// FROM offers the ends that can supply cargo, TO every end but the ship.
void TransportPanel::fillEnds()
{
    resetListboxList(transportFromList);
    resetListboxList(transportToList);
    // For ends {ship, platform, base}, FROM gets rows with indexes 0 and 1, TO gets 1 and 2. Row
    // position and index differ in TO, which is why the index travels with the row.
    for (std::size_t index = 0; index < ends.size(); ++index) {
        const bool own = ends[index] == transport;
        if (canSupply(ends[index], *transport))
            addRouteRow(transportFromList, own ? "Own cargo" : ends[index]->getName(), index);
        if (!own)
            addRouteRow(transportToList, ends[index]->getName(), index);
    }
}

void TransportPanel::fillCargo(const std::string& path)
{
    resetListboxList(path);
    for (std::size_t code = 0; code < routeCargoNames.size(); ++code)
        addRouteRow(path, routeCargoNames[code], code);
}

// The lists show the ship's routes as they stand: the outward route's ends and both cargo lists.
void TransportPanel::showRoutes()
{
    TransportShipAIManager* routes = transport ? transport->getTransportAIManager() : nullptr;
    if (!routes)
        return;
    const TransportRoute& outward = routes->getRouteA();
    for (const auto& [path, end] :
         {std::pair{transportFromList, outward.supplier}, std::pair{transportToList, outward.consumer}}) {
        routeListbox(path)->clearAllSelections();
        // The route's end is only compared by address, so one that has left `ends` is not
        // dereferenced and simply selects no row.
        const auto found = std::find(ends.begin(), ends.end(), end);
        if (end && found != ends.end())
            selectEndRow(path, static_cast<std::size_t>(found - ends.begin()));
    }
    routeListbox(transportOutwardList)->clearAllSelections();
    routeListbox(transportReturnList)->clearAllSelections();
    selectRouteCargo(transportOutwardList, outward.wantedCargo);
    selectRouteCargo(transportReturnList, routes->getRouteB().wantedCargo);
    setCheckboxSelected(transportRepeatBox, outward.repeat != 0);
}

TransportRouteChoice TransportPanel::readChoice() const
{
    TransportRouteChoice choice;
    const std::vector<std::size_t> from = selectedRouteRows(transportFromList);
    const std::vector<std::size_t> to = selectedRouteRows(transportToList);
    // With no row selected the end stays null, which applyRoutes refuses. The index is used
    // unchecked because the lists are refilled with every change of `ends`.
    if (!from.empty())
        choice.from = ends[from.front()];
    if (!to.empty())
        choice.to = ends[to.front()];
    choice.outwardCargo = selectedRouteCargo(transportOutwardList);
    choice.returnCargo = selectedRouteCargo(transportReturnList);
    choice.repeat = isCheckboxSelected(transportRepeatBox);
    return choice;
}
