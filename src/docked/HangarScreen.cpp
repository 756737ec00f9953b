/*
 * Runs the list of ships stored at the docked base and the panel that shows one of them. A row
 * carries its ship's definition pointer as item data; a click turns that back into the panel ship,
 * which the three actions and the sale hover text then work on. They get it through actionShip,
 * which compares the remembered pointer with the shop's current hangar list, so a panel left over
 * from a departed ship acts on nothing. Without a link the list stays empty and the actions are
 * refused. A switch also raises a flag that takeShipChanged hands over once.
 */
#include "docked/HangarScreen.h"

#include <CEGUI/widgets/PushButton.h>

#include <algorithm>

#include "data/Ship_LibraryObject.h"
#include "docked/DockedEvents.h"
#include "docked/DockedLists.h"
#include "docked/DockedMainScreen.h"
#include "docked/PreviewStand.h"
#include "docked/ShopPrices.h"
#include "framework/GuiHelpers.h"
#include "framework/NameTablesObjects.h"
#include "game/DockedMapLink.h"
#include "game/ModeHost.h"

HangarScreen::HangarScreen(ModeHost& host, DockedMainScreen& main, PreviewStand& stand,
                           std::function<void()> showMainScreen)
    : host(host), main(main), stand(stand), showMainScreen(std::move(showMainScreen))
{}

void HangarScreen::subscribeEvents(DockedEvents& events)
{
    events.subscribe(listPath, CEGUI::Window::EventMouseClick, [this] { onHangarShipClicked(); });
    events.subscribe(listPath, CEGUI::Window::EventMouseDoubleClick, [this] { switchToHangarShip(); });
    events.subscribe("DockedHangar/ShipInfo/btnSwitchTo", CEGUI::PushButton::EventClicked,
                     [this] { switchToHangarShip(); });
    events.subscribe("DockedHangar/ShipInfo/btnConvertToFleet", CEGUI::PushButton::EventClicked,
                     [this] { convertHangarShipToFleet(); });
    events.subscribe(sellPath, CEGUI::PushButton::EventClicked, [this] { sellHangarShip(); });
    events.subscribe(sellPath, CEGUI::Window::EventMouseEntersArea, [this] { showHangarSaleTerms(); });
    // Puts back the caption that showHangarSaleTerms replaced with the price.
    events.subscribe(sellPath, CEGUI::Window::EventMouseLeavesArea, [] { setWindowText(sellPath, "Sell"); });
}

void HangarScreen::open()
{
    fillHangarList();
    if (!link)
        return;
    const std::vector<const Ship_LibraryObject*> ships = link->shop().hangarShips();
    if (!ships.empty())
        showHangarShipInfo(*ships.front());
}

void HangarScreen::fillHangarList()
{
    resetListboxList(listPath);
    const std::vector<const Ship_LibraryObject*> ships =
        link ? link->shop().hangarShips() : std::vector<const Ship_LibraryObject*>();
    for (const Ship_LibraryObject* ship : ships)
        addListItem(listPath, ship->displayName, ship);
    // Only the window is hidden: shownShip keeps its pointer, and the lookup in actionShip is what
    // refuses it afterwards.
    if (ships.empty())
        hideWindow(infoPath);
}

void HangarScreen::showHangarShipInfo(const Ship_LibraryObject& ship)
{
    shownShip = &ship;
    showWindow(infoPath);
    getWindow("DockedHangar/ShipInfo/imgShipClass")->setProperty("Image", shipClassIconImage(ship.shipClass));
    setWindowText("DockedHangar/ShipInfo/txtShip", "Ship: " + ship.displayName);
    // Emptied first because the statistics are appended; otherwise they would pile up below those
    // of the ship shown before.
    setWindowText("DockedHangar/ShipInfo/editText", "");
    if (link)
        appendWindowText("DockedHangar/ShipInfo/editText", link->shop().shipStatsText(ship, true));
    stand.showHangarShip(ship);
}

void HangarScreen::onHangarShipClicked()
{
    const void* data = nullptr;
    if (!selectedListData(listPath, data) || !data) {
        host.playCue(InterfaceCue::Deny01);
        return;
    }
    showHangarShipInfo(*static_cast<const Ship_LibraryObject*>(data));
    host.playCue(InterfaceCue::ListBoxItemSelect);
}

const Ship_LibraryObject* HangarScreen::actionShip()
{
    if (shownShip && link) {
        const std::vector<const Ship_LibraryObject*> ships = link->shop().hangarShips();
        // Pointers are compared and shownShip is not dereferenced. Two stored ships of one
        // definition look the same here, so after one is sold the panel still works for the other.
        if (std::find(ships.begin(), ships.end(), shownShip) != ships.end())
            return shownShip;
    }
    host.playCue(InterfaceCue::Deny01);
    return nullptr;
}

// Adds the refund of each stored upgrade to the ship's own price: 7500 for the ship with refunds
// of 300 and 150 gives 7950. Without a link only the ship's price is returned, as the upgrades and
// the bonus come from the shop.
int HangarScreen::getHangarShipSaleValue(const Ship_LibraryObject& ship) const
{
    int value = ShopPrices::shipSellPrice(ship);
    if (!link)
        return value;
    const ShopPrices prices(link->shop().rewardBonus());
    for (const ShipUpgrade_LibraryObject* upgrade : link->shop().hangarShipUpgrades(ship))
        value += prices.upgradeRefund(*upgrade, ship);
    return value;
}

void HangarScreen::switchToHangarShip()
{
    const Ship_LibraryObject* ship = actionShip();
    if (!ship)
        return;
    host.playCue(InterfaceCue::ListBoxItemSelect);
    link->shop().switchToHangarShip(*ship);
    shipChanged = true;
    fillHangarList();
    host.playCue(InterfaceCue::BaseCaptured00);
}

void HangarScreen::convertHangarShipToFleet()
{
    const Ship_LibraryObject* ship = actionShip();
    if (!ship)
        return;
    host.playCue(InterfaceCue::ListBoxItemSelect);
    link->shop().convertHangarShipToFleet(*ship);
    fillHangarList();
    host.playCue(InterfaceCue::BaseCaptured00);
}

void HangarScreen::sellHangarShip()
{
    const Ship_LibraryObject* ship = actionShip();
    if (!ship)
        return;
    // The price is worked out before the removal, because it includes the upgrades the shop lists
    // for this stored ship.
    link->addCredits(getHangarShipSaleValue(*ship), false);
    link->shop().removeHangarShip(*ship);
    main.refreshLeftText();
    fillHangarList();
    if (link->shop().hangarShips().empty())
        showMainScreen();
}

void HangarScreen::showHangarSaleTerms()
{
    if (const Ship_LibraryObject* ship = actionShip())
        setWindowText(sellPath, "+" + std::to_string(getHangarShipSaleValue(*ship)));
}

// Reading clears the flag, so a switch is reported once, and several switches between two calls
// count as one.
bool HangarScreen::takeShipChanged()
{
    const bool changed = shipChanged;
    shipChanged = false;
    return changed;
}
