/*
 * Runs the sale list, the info panel and the buttons for buying or trying a ship. List rows carry
 * a pointer to their ship definition, which a click turns back into the ship shown in the panel
 * and on the preview stand. The action buttons get their ship from actionShip, check it with
 * canAffordShip and then call the shop or start the simulator. Both purchases end in
 * afterPurchase, which redraws the list and panel from the new credits. The map link may be null:
 * prices then carry no bonus, and nothing counts as affordable.
 */
#include "docked/ShipPurchaseScreen.h"

#include <CEGUI/widgets/ListboxTextItem.h>
#include <CEGUI/widgets/PushButton.h>

#include <algorithm>
#include <functional>

#include "data/ShipClass.h"
#include "data/Ship_LibraryObject.h"
#include "data/UnlockManager.h"
#include "docked/DockedEvents.h"
#include "docked/DockedLists.h"
#include "docked/DockedLog.h"
#include "docked/DockedMainScreen.h"
#include "docked/PreviewStand.h"
#include "docked/ShopPrices.h"
#include "docked/SimulatorScreen.h"
#include "docked/UnifiedFrame.h"
#include "framework/GuiHelpers.h"
#include "framework/NameTablesObjects.h"
#include "game/DockedHost.h"
#include "game/DockedMapLink.h"

namespace {

const char* const purchaseFactsPath = "DockedShipPurchase/ShipInfo/editText";
const char* const purchaseStatsPath = "DockedShipPurchase/ShipInfo/txtShipStats";
const char* const purchaseText = "PURCHASE";
const char* const fleetText = "ADD TO FLEET";
const float purchaseCrimeSeconds = 300.0f;
// Bonuses up to 0.001 are left out of the cost line, though shipPrice still receives them.
const float purchaseDiscountShown = 0.001f;

} // namespace

ShipPurchaseScreen::ShipPurchaseScreen(DockedHost& host, DockedMainScreen& main, const DockedLog& log,
                                       PreviewStand& stand, UnlockManager* unlocks)
    : host(host), log(log), main(main), stand(stand), unlocks(unlocks)
{}

void ShipPurchaseScreen::subscribeEvents(DockedEvents& events)
{
    const auto clicked = [&events](const char* path, std::function<void()> handler) {
        events.subscribe(path, CEGUI::PushButton::EventClicked, std::move(handler));
    };
    // The list reacts to mouse clicks, so refilling it from code does not call the handler.
    events.subscribe(listPath, CEGUI::Window::EventMouseClick, [this] { onShipForSaleClicked(); });
    clicked("DockedShipPurchase/ShipInfo/btnInfoToggle", [this] { toggleShipDescription(); });
    clicked(purchasePath, [this] { purchaseSelectedShip(); });
    // While the pointer is over a buying button its caption shows the cost; the leave handler puts
    // the fixed caption back.
    events.subscribe(purchasePath, CEGUI::Window::EventMouseEntersArea, [this] { showCostHint(purchasePath); });
    events.subscribe(purchasePath, CEGUI::Window::EventMouseLeavesArea,
                     [] { setWindowText(purchasePath, purchaseText); });
    clicked(fleetPath, [this] { addSelectedShipToFleet(); });
    events.subscribe(fleetPath, CEGUI::Window::EventMouseEntersArea, [this] { showCostHint(fleetPath); });
    events.subscribe(fleetPath, CEGUI::Window::EventMouseLeavesArea, [] { setWindowText(fleetPath, fleetText); });
    clicked(testPath, [this] { testSelectedShip(); });
}

void ShipPurchaseScreen::open()
{
    hideWindow(infoPath);
    refreshShipsForSale();
    if (!link)
        return;
    // This is the shop's own order, not the sorted one, so the ship shown first need not be the
    // top row of the list.
    const std::vector<const Ship_LibraryObject*> ships = link->shop().shipsForSale();
    if (!ships.empty())
        showShipForSale(*ships.front());
}

std::vector<const Ship_LibraryObject*> ShipPurchaseScreen::listOrder(std::vector<const Ship_LibraryObject*> ships)
{
    // Size class decides first and cost breaks ties: a class 1 ship at 500, a class 1 at 300 and a
    // class 2 at 100 come out as 300, 500, 100. The stable sort keeps the incoming order for equal
    // costs.
    std::stable_sort(ships.begin(), ships.end(), [](const Ship_LibraryObject* a, const Ship_LibraryObject* b) {
        if (a->sizeShipClass != b->sizeShipClass)
            return a->sizeShipClass < b->sizeShipClass;
        return a->creditCost < b->creditCost;
    });
    ships.erase(std::remove_if(ships.begin(), ships.end(),
                               [](const Ship_LibraryObject* ship) {
                                   // Size class codes below Fighter are dropped from the list.
                                   return ship->sizeShipClass < shipClassCode(ShipClass::Fighter);
                               }),
                ships.end());
    return ships;
}

void ShipPurchaseScreen::refreshShipsForSale()
{
    // The old rows go even without a link, which leaves the list empty.
    resetListboxList(listPath);
    if (!link)
        return;
    for (const Ship_LibraryObject* ship : listOrder(link->shop().shipsForSale())) {
        const int price = shipPrice(*ship);
        // The row keeps the definition's address, not a copy, so the definition must live as long
        // as the row.
        CEGUI::ListboxTextItem* item =
            addListItem(listPath, ship->displayName + " Credits: " + std::to_string(price), ship);
        if (!canAffordShip(*ship))
            item->setTextColours(CEGUI::Colour(0.5f, 0.5f, 0.5f, 1.0f));
    }
}

int ShipPurchaseScreen::shipPrice(const Ship_LibraryObject& ship) const
{
    // List, panel, cost hint and purchases all take the price from here, so the amount shown is
    // the amount handed to the shop.
    return ShopPrices(link ? link->shop().rewardBonus() : 0.0f).shipPrice(ship);
}

bool ShipPurchaseScreen::canAffordShip(const Ship_LibraryObject& ship) const
{
    // Credits equal to the price are enough.
    if (!link || link->credits() < shipPrice(ship))
        return false;
    // A required rank of zero or less means that no rank is needed.
    return ship.missionRankRequired <= 0 || link->shop().missionRank() >= ship.missionRankRequired;
}

void ShipPurchaseScreen::showShipForSale(const Ship_LibraryObject& ship)
{
    // Set before anything else, since getSelectedShipForSale falls back on this ship when no row
    // is selected.
    shownShip = &ship;
    showWindow(infoPath);
    getWindow("DockedShipPurchase/ShipInfo/imgShipClass")->setProperty("Image", shipClassIconImage(ship.shipClass));
    setWindowText("DockedShipPurchase/ShipInfo/txtShip", "Ship: " + ship.displayName);
    const std::string price = std::to_string(shipPrice(ship));
    std::string facts = "Class: " + shipClassUpperText(ship.shipClass) + "\n";
    facts += "Class Size: " + weightClassUpperText(ship.shipClassSize) + "\n";
    facts += "Cost: " + price;
    if (link && link->shop().rewardBonus() > purchaseDiscountShown)
        facts += " (" + link->shop().rewardBonusText() + " discount)";
    facts += "\nAdd to Fleet Cost: " + price + "\n";
    if (ship.missionRankRequired > 0)
        facts += "Mission Rank Required: " + std::to_string(ship.missionRankRequired) +
                 " Current: " + std::to_string(link ? link->shop().missionRank() : 0) + "\n";
    if (link && link->isPirateBase())
        facts += "Crime to purchase? [colour='FFFF0000']Yes[colour='FFFFFFFF'] \n";
    setWindowText(purchaseFactsPath, facts + "\n");
    showShipForSaleText(ship);
    const bool affordable = canAffordShip(ship);
    setEnabled(testPath, affordable);
    setEnabled(fleetPath, affordable);
    // Compared by address: the flown ship counts as the same only if it uses this very definition.
    const bool flown = link && link->flownShipDefinition() == &ship;
    setEnabled(purchasePath, affordable && !flown);
    stand.showHangarShip(ship);
    // The entity is null when the ship's mesh could not be made, and then nothing is logged.
    if (stand.previewEntity())
        log.line("the stand shows " + ship.displayName);
}

void ShipPurchaseScreen::showShipForSaleText(const Ship_LibraryObject& ship)
{
    // The box is emptied first because both branches below append to it.
    setWindowText(purchaseStatsPath, "");
    if (!showDescription) {
        if (link)
            appendWindowText(purchaseStatsPath, link->shop().shipStatsText(ship, true));
        return;
    }
    for (const std::string& line : ship.descriptionText)
        appendWindowText(purchaseStatsPath, line + "\n");
}

const Ship_LibraryObject* ShipPurchaseScreen::getSelectedShipForSale() const
{
    const void* data = nullptr;
    // A selected row wins over the panel's ship, which is used only when the list reports no
    // selection.
    if (selectedListData(listPath, data))
        return static_cast<const Ship_LibraryObject*>(data);
    return shownShip;
}

void ShipPurchaseScreen::onShipForSaleClicked()
{
    const void* data = nullptr;
    // Unlike the action buttons, a click that hits no row does not fall back on the panel's ship;
    // the panel stays as it was.
    if (!selectedListData(listPath, data) || !data) {
        host.playCue(InterfaceCue::Deny01);
        return;
    }
    showShipForSale(*static_cast<const Ship_LibraryObject*>(data));
    host.playCue(InterfaceCue::ListBoxItemSelect);
}

void ShipPurchaseScreen::toggleShipDescription()
{
    if (!shownShip)
        return;
    host.playCue(InterfaceCue::Select);
    showDescription = !showDescription;
    showShipForSaleText(*shownShip);
}

const Ship_LibraryObject* ShipPurchaseScreen::actionShip()
{
    // A ship without a link is refused as well, so callers may use link freely once they get a
    // ship back.
    const Ship_LibraryObject* ship = getSelectedShipForSale();
    if (ship && link)
        return ship;
    host.playCue(InterfaceCue::Deny01);
    hideWindow(infoPath);
    return nullptr;
}

void ShipPurchaseScreen::purchaseSelectedShip()
{
    const Ship_LibraryObject* ship = actionShip();
    if (!ship)
        return;
    // Checked again at the moment of buying, whatever state the button has. A capture ship is
    // refused here even when affordable; the fleet purchase has no such test.
    if (ship->shipClass == shipClassCode(ShipClass::Capture) || !canAffordShip(*ship)) {
        host.playCue(InterfaceCue::Deny01);
        return;
    }
    link->shop().buyShip(*ship, shipPrice(*ship));
    main.refreshLeftText();
    // Only this purchase raises the flag, since adding to the fleet leaves the flown ship alone.
    shipChanged = true;
    afterPurchase(*ship);
}

void ShipPurchaseScreen::addSelectedShipToFleet()
{
    const Ship_LibraryObject* ship = actionShip();
    if (!ship)
        return;
    if (!canAffordShip(*ship)) {
        host.playCue(InterfaceCue::Deny01);
        return;
    }
    // The simulator's map makes no fleet ship: the purchase is refused aloud rather than ignored.
    if (!link->shop().addFleetShip(*ship, shipPrice(*ship))) {
        host.playCue(InterfaceCue::Deny01);
        return;
    }
    afterPurchase(*ship);
}

void ShipPurchaseScreen::afterPurchase(const Ship_LibraryObject& ship)
{
    // Shared ending of both purchases. It needs a link, which actionShip has already checked, and
    // runs after the shop call so that the credits it logs and redraws from are the new ones.
    if (unlocks)
        unlocks->unlockShip(ship.objectIDHash, true);
    if (link->isPirateBase())
        link->shop().addWantedTime(purchaseCrimeSeconds, purchaseCrimeSeconds);
    host.playCue(InterfaceCue::PlatformBuilt);
    log.line("bought " + ship.displayName + ", credits " + std::to_string(link->credits()));
    refreshShipsForSale();
    // Shows the ship again to renew the button states, because the remaining credits may no longer
    // cover a second one. The stand already shows it and rebuilds nothing.
    showShipForSale(ship);
    refreshUnifiedFrame("DockedShipPurchase", link);
}

void ShipPurchaseScreen::testSelectedShip()
{
    const Ship_LibraryObject* ship = actionShip();
    if (!ship)
        return;
    // A trial takes no credits here, yet it has the same credit and rank conditions as a purchase.
    if (!canAffordShip(*ship)) {
        host.playCue(InterfaceCue::Deny01);
        return;
    }
    log.line("trying " + ship->displayName + " in the simulator");
    SimulatorScreen::startBattle(host, link, ScenarioSource::Data, testScenario);
    // The battle is started on the test scenario first, and the host is then told to put the
    // player into the tried ship.
    host.replacePlayerShip(*ship);
}

void ShipPurchaseScreen::showCostHint(const char* buttonPath)
{
    if (const Ship_LibraryObject* ship = actionShip())
        setWindowText(buttonPath, "-" + std::to_string(shipPrice(*ship)));
}

bool ShipPurchaseScreen::takeShipChanged()
{
    // Reading the flag also clears it, so each change is reported once; several purchases between
    // two calls count as one.
    const bool changed = shipChanged;
    shipChanged = false;
    return changed;
}
