/*
 * Connects the trade panel's widgets to the docked map link. The list stores ship pointers, a
 * click makes one of them the panel ship, and showCommerceShip redraws the panel from that ship's
 * cargo, its side and the base's roles. A trade, hire or dismissal changes the link or the ship
 * first and then calls showCommerceShip again, so labels and enabled states are recomputed instead
 * of patched. The link has to be set before open, and the handlers that trade, hire or show terms
 * do nothing useful without it.
 */
#include "docked/CommerceScreen.h"

#include <CEGUI/widgets/Listbox.h>
#include <CEGUI/widgets/ListboxTextItem.h>
#include <CEGUI/widgets/PushButton.h>

#include "docked/DockedEvents.h"
#include "docked/DockedLog.h"
#include "docked/DockedMainScreen.h"
#include "docked/PreviewStand.h"
#include "docked/UnifiedFrame.h"
#include "framework/GuiHelpers.h"
#include "framework/MathHelpers.h"
#include "framework/XmlWrite.h"
#include "game/ModeHost.h"

namespace {

const char* const listPath = "DockedCommerce/ShipList/lstShips";
const char* const purchasePath = "DockedCommerce/MainFrame/txtPurchase";
const char* const sellPath = "DockedCommerce/MainFrame/txtSell";
const char* const noRoomPath = "DockedCommerce/MainFrame/txtNoRoomForPod";
const char* const hirePath = "DockedCommerce/MainFrame/btnHire";
const char* const dismissPath = "DockedCommerce/MainFrame/btnDismiss";

// These words are also the endings of the buy and sell button paths, so changing one here without
// the layout breaks the lookup of its buttons.
const char* commodityWord(Commodity commodity)
{
    switch (commodity) {
    case Commodity::Energy:
        return "Energy";
    case Commodity::Food:
        return "Food";
    case Commodity::Ore:
        return "Ore";
    case Commodity::Weapons:
        return "Weapons";
    case Commodity::Narcotics:
        return "Narcotics";
    case Commodity::Crew:
        break;
    }
    return "Crew";
}

// An empty label has a meaning for listText: the entry then shows the ship's name alone, without
// its class.
std::string listLabel(const TradeListEntry& entry)
{
    switch (entry.group) {
    case TradeListGroup::PlayerShip:
        return "";
    case TradeListGroup::FleetShip:
        return "[colour='FF00FF00'] - FLEET SHIP - ";
    case TradeListGroup::ForHire:
        return "[colour='FFFFFF00'] - FOR HIRE - ";
    case TradeListGroup::Hired:
        return "[colour='FF00FF00'] - HIRED - ";
    case TradeListGroup::PreviouslyHired:
        return "[colour='FF00FF00'] - PREVIOUSLY HIRED - ";
    }
    return "";
}

std::string listText(const TradeListEntry& entry)
{
    const std::string label = listLabel(entry);
    if (label.empty())
        return entry.ship->displayName();
    return entry.ship->displayName() + label + entry.ship->classText();
}

bool hasFreeCargoSpace(const TradingShip& ship)
{
    // A count equal to the docks is full: 3 pods on 4 docks leave room, 4 do not. The cast keeps
    // the comparison signed.
    return static_cast<int>(ship.cargo().size()) < ship.cargoPodDocks();
}

// The result points into the vector passed in, so the caller has to keep that vector alive and
// unchanged while it uses the pod. It is null when no pod matches.
const CargoPodTerms* firstPodOf(const std::vector<CargoPodTerms>& cargo, Commodity commodity)
{
    for (const CargoPodTerms& pod : cargo)
        if (pod.commodity == commodity)
            return &pod;
    return nullptr;
}

std::string roleTerms(TradeRole role, float factor)
{
    const std::string shown = "(" + formatReal(ceilHundredths(factor)) + ")";
    switch (role) {
    case TradeRole::Producer:
        return "Producer " + shown;
    case TradeRole::Retailer:
        return "Retailer " + shown;
    // NotTraded would read as a consumer here, so the callers turn that role away before they ask
    // for terms.
    case TradeRole::Consumer:
    case TradeRole::NotTraded:
        break;
    }
    return "Consumer " + shown;
}

} // namespace

CommerceScreen::CommerceScreen(ModeHost& host, const DockedLog& log, DockedMainScreen& main, PreviewStand& stand)
    : host(host), log(log), main(main), stand(stand)
{}

std::string CommerceScreen::buyButtonPath(Commodity commodity)
{
    return "DockedCommerce/MainFrame/btnBuy" + std::string(commodityWord(commodity));
}

std::string CommerceScreen::sellButtonPath(Commodity commodity)
{
    return "DockedCommerce/MainFrame/btnSell" + std::string(commodityWord(commodity));
}

void CommerceScreen::subscribeEvents(DockedEvents& events)
{
    // The handlers capture the commodity by value because they run long after the loop variable is
    // gone. They also hold this screen's pointer, so the screen has to outlive its subscriptions.
    for (Commodity commodity : tradedCommodities) {
        events.subscribe(buyButtonPath(commodity), CEGUI::PushButton::EventClicked,
                         [this, commodity] { buyCommodity(commodity); });
        events.subscribe(buyButtonPath(commodity), CEGUI::Window::EventMouseEntersArea,
                         [this, commodity] { showBuyTerms(commodity); });
        events.subscribe(buyButtonPath(commodity), CEGUI::Window::EventMouseLeavesArea,
                         [] { setWindowText(purchasePath, "Purchase:"); });
        events.subscribe(sellButtonPath(commodity), CEGUI::PushButton::EventClicked,
                         [this, commodity] { sellCommodity(commodity); });
        events.subscribe(sellButtonPath(commodity), CEGUI::Window::EventMouseEntersArea,
                         [this, commodity] { showSellTerms(commodity); });
        events.subscribe(sellButtonPath(commodity), CEGUI::Window::EventMouseLeavesArea,
                         [] { setWindowText(sellPath, "Sell:"); });
    }
    events.subscribe(hirePath, CEGUI::PushButton::EventClicked, [this] { hireSelectedShip(); });
    events.subscribe(hirePath, CEGUI::Window::EventMouseEntersArea, [this] { showHireTerms(); });
    events.subscribe(hirePath, CEGUI::Window::EventMouseLeavesArea, [] { setWindowText(hirePath, "HIRE"); });
    events.subscribe(dismissPath, CEGUI::PushButton::EventClicked, [this] { dismissSelectedShip(); });
    events.subscribe(dismissPath, CEGUI::Window::EventMouseEntersArea, [this] { showDismissTerms(); });
    events.subscribe(dismissPath, CEGUI::Window::EventMouseLeavesArea, [] { setWindowText(dismissPath, "DISMISS"); });
    events.subscribe(listPath, CEGUI::Window::EventMouseClick, [this] { onCommerceShipClicked(); });
}

// The role differs from one commodity to the next, so the prices are built anew for each question.
// The link is used unchecked: callers make sure that it is set.
CommercePrices CommerceScreen::pricesOf(Commodity commodity) const
{
    return CommercePrices(link->tradeRole(commodity), link->isPirateBase(), MoneyReckoning::SinglePrecision);
}

// The panel can show ships that the player may only look at. Both the buy and the sell buttons use
// this test to stay disabled for them.
bool CommerceScreen::mayTradeInto(const TradingShip& ship) const
{
    return ship.isPlayerSide() || ship.isHiredByPlayer();
}

void CommerceScreen::open()
{
    if (!link)
        return;
    fillCommerceShipList();
    showCommerceShip(link->firstTradingShip());
}

void CommerceScreen::fillCommerceShipList()
{
    resetListboxList(listPath);
    auto* list = static_cast<CEGUI::Listbox*>(getWindow(listPath));
    for (const TradeListEntry& entry : link->tradeList()) {
        auto* item = new CEGUI::ListboxTextItem(listText(entry));
        // onCommerceShipClicked casts this pointer back to a TradingShip, so nothing else may be
        // stored here and the ship has to live as long as its entry. The listbox deletes its items
        // by default, which is why nothing here frees them.
        item->setUserData(entry.ship);
        styleListboxItem(item);
        list->addItem(item);
    }
}

void CommerceScreen::showCommerceShip(TradingShip* ship)
{
    // Null is kept too: the panel's widgets then stay as they were, and the trade and hire
    // handlers refuse until a ship is shown.
    shownShip = ship;
    if (!ship)
        return;
    // The ship stands on the preview stand with the pods it carries now, after every trade too.
    if (const Ship_LibraryObject* definition = ship->definition()) {
        stand.showHangarShip(*definition);
        stand.showCargoPods(*definition, ship->cargo());
    }
    for (Commodity commodity : tradedCommodities)
        refreshBuyButton(*ship, commodity);
    // All sell buttons go back to their empty state before the cargo is walked. Otherwise a
    // commodity whose last pod was just sold would keep its old price and stay enabled.
    for (Commodity commodity : tradedCommodities)
        resetSellButton(commodity);
    // Two pods of one commodity set the same button twice with the same result, because
    // refreshSellButton prices the first pod of the kind and not the one it is given.
    for (const CargoPodTerms& pod : ship->cargo())
        refreshSellButton(*ship, pod);
    // Both start disabled and at most one comes back, so a ship of the player's side offers
    // neither hiring nor dismissal.
    disableWindow(hirePath);
    disableWindow(dismissPath);
    if (!ship->isPlayerSide())
        setWindowEnabled(ship->isHiredByPlayer() ? dismissPath : hirePath);
    setWindowText("DockedCommerce/MainFrame/txtTradingLevel", "Trading Level: " + std::to_string(link->tradingLevel()));
    refreshUnifiedFrame("DockedCommerce", link);
}

void CommerceScreen::refreshBuyButton(const TradingShip& ship, Commodity commodity)
{
    const std::string button = buyButtonPath(commodity);
    // The no-room notice is shared by all the buy buttons. It depends on the ship alone, so each
    // pass of the loop in showCommerceShip sets it the same way.
    if (hasFreeCargoSpace(ship)) {
        setWindowEnabled(button);
        hideWindow(noRoomPath);
        if (!mayTradeInto(ship))
            disableWindow(button);
    } else {
        disableWindow(button);
        showWindow(noRoomPath);
    }
    const TradeRole role = link->tradeRole(commodity);
    // The role has the last word: a base that only consumes the commodity disables the button even
    // when the ship has room and may trade.
    if (role == TradeRole::Consumer || role == TradeRole::NotTraded) {
        disableWindow(button);
        setWindowText(button, "Not sold here");
        return;
    }
    setWindowText(button,
                  "-" + std::to_string(pricesOf(commodity).purchaseTotal(commodity, link->podUnits(commodity))));
}

void CommerceScreen::resetSellButton(Commodity commodity)
{
    const std::string button = sellButtonPath(commodity);
    disableWindow(button);
    setWindowText(button, link->tradeRole(commodity) == TradeRole::NotTraded ? "Not bought here" : "No cargo to sell");
}

void CommerceScreen::refreshSellButton(const TradingShip& ship, const CargoPodTerms& carried)
{
    // Crew has no button to look up, and a commodity the base does not trade keeps the text that
    // resetSellButton gave it.
    if (carried.commodity == Commodity::Crew || link->tradeRole(carried.commodity) == TradeRole::NotTraded)
        return;
    const std::string button = sellButtonPath(carried.commodity);
    setWindowEnabled(button);
    if (!mayTradeInto(ship))
        disableWindow(button);
    const std::vector<CargoPodTerms> cargo = ship.cargo();
    // The pointer is used without a null check because the carried pod comes from this same ship's
    // cargo, so at least one pod matches. Pass only pods of that ship.
    const CargoPodTerms& pod = *firstPodOf(cargo, carried.commodity);
    const int value = pricesOf(pod.commodity).saleOf(pod, link->tradingLevel()).value;
    std::string text = "+" + std::to_string(value);
    if (pod.cargoCreditCost > 0) {
        // This compares what the player is really paid, bonus included, so it can be larger than
        // Sale::profit. A pod bought for 209 that sells for 188 reads "+188 (-21)"; the minus
        // comes from the number itself.
        const int difference = value - pod.cargoCreditCost;
        text += " (" + std::string(difference > 0 ? "+" : "") + std::to_string(difference) + ")";
    }
    setWindowText(button, text);
}

void CommerceScreen::buyCommodity(Commodity commodity)
{
    if (!link || !shownShip)
        return;
    const int units = link->podUnits(commodity);
    const int total = pricesOf(commodity).purchaseTotal(commodity, units);
    // Credits equal to the total are enough. Room, side and role are not asked again here;
    // refreshBuyButton expresses them through the button's state.
    if (link->credits() < total) {
        host.playCue(InterfaceCue::Deny00);
        return;
    }
    link->subtractCredits(total);
    // The price paid is stored with the pod, because a later sale subtracts it to find the profit.
    shownShip->addCargoPod(CargoPodTerms{commodity, units, total, 1.0f});
    showCommerceShip(shownShip);
    host.playCue(InterfaceCue::WinOn);
    log.line(std::string("bought ") + commodityWord(commodity) + " for " + std::to_string(total) + ", credits " +
             std::to_string(link->credits()));
}

void CommerceScreen::sellCommodity(Commodity commodity)
{
    if (!link || !shownShip)
        return;
    // The local vector keeps the pod that firstPodOf points to valid until the sale is worked out,
    // which has to happen before the pod leaves the ship.
    const std::vector<CargoPodTerms> cargo = shownShip->cargo();
    const CargoPodTerms* pod = firstPodOf(cargo, commodity);
    if (!pod)
        return;
    const CommercePrices::Sale sale = pricesOf(commodity).saleOf(*pod, link->tradingLevel());
    // Profit and payment are booked separately: the profit leaves out the trading bonus and is
    // negative for a sale at a loss, while the credits include the bonus.
    link->addProfit(sale.profit);
    link->addCredits(sale.value, true);
    shownShip->removeCargoPod(commodity);
    showCommerceShip(shownShip);
    host.playCue(InterfaceCue::WinOff);
    log.line(std::string("sold ") + commodityWord(commodity) + " for " + std::to_string(sale.value) + ", credits " +
             std::to_string(link->credits()));
}

void CommerceScreen::showBuyTerms(Commodity commodity)
{
    if (!link)
        return;
    const TradeRole role = link->tradeRole(commodity);
    if (role == TradeRole::NotTraded)
        return;
    // A consumer sells nothing, so its buying terms carry no factor; showSellTerms does show one
    // for it.
    const std::string terms =
        role == TradeRole::Consumer ? "Consumer" : roleTerms(role, pricesOf(commodity).priceFactor());
    setWindowText(purchasePath, "Purchase: " + terms);
}

void CommerceScreen::showSellTerms(Commodity commodity)
{
    if (!link)
        return;
    const TradeRole role = link->tradeRole(commodity);
    if (role == TradeRole::NotTraded)
        return;
    setWindowText(sellPath, "Sell: " + roleTerms(role, pricesOf(commodity).sellPriceFactor()));
}

void CommerceScreen::hireSelectedShip()
{
    if (!link || !shownShip) {
        host.playCue(InterfaceCue::Deny01);
        return;
    }
    const int price = shownShip->hirePrice();
    // hireShip comes last because it performs the hire: the short circuit keeps it from running
    // when the credits or the limit already refuse.
    if (link->credits() < price || link->isHireLimitReached() || !link->hireShip(*shownShip)) {
        host.playCue(InterfaceCue::Deny00);
        return;
    }
    // The ship's group, and with it the label in the list, can change with the hire, so the list
    // is rebuilt before the panel.
    fillCommerceShipList();
    showCommerceShip(shownShip);
    host.playCue(InterfaceCue::WinOn);
    main.refreshLeftText();
    log.line("hired " + shownShip->displayName() + " for " + std::to_string(price) + ", credits " +
             std::to_string(link->credits()));
}

void CommerceScreen::showHireTerms()
{
    if (!link || !shownShip) {
        host.playCue(InterfaceCue::Deny01);
        return;
    }
    // A disabled button keeps its plain caption, since its price would offer something that cannot
    // be done.
    if (isWindowDisabled(hirePath))
        return;
    setWindowText(hirePath, link->isHireLimitReached() ? "MAX HIRED" : "-" + std::to_string(shownShip->hirePrice()));
}

void CommerceScreen::dismissSelectedShip()
{
    // The cargo test stands before dismissShip, so a ship that still carries pods is never let go.
    if (!link || !shownShip || !shownShip->cargo().empty() || !link->dismissShip(*shownShip)) {
        host.playCue(InterfaceCue::Deny01);
        return;
    }
    fillCommerceShipList();
    showCommerceShip(shownShip);
    host.playCue(InterfaceCue::WinOff);
    main.refreshLeftText();
    log.line("dismissed " + shownShip->displayName() + ", credits " + std::to_string(link->credits()));
}

void CommerceScreen::showDismissTerms()
{
    if (!link || !shownShip) {
        host.playCue(InterfaceCue::Deny01);
        return;
    }
    if (isWindowDisabled(dismissPath))
        return;
    // Cargo is reported before any refund because it blocks the dismissal. A hired ship that is
    // not one of the base's traders keeps the caption it has.
    if (!shownShip->cargo().empty())
        setWindowText(dismissPath, "HAS CARGO");
    else if (link->isBaseTradingShip(*shownShip))
        setWindowText(dismissPath, "+" + std::to_string(shownShip->hirePrice()));
}

void CommerceScreen::onCommerceShipClicked()
{
    auto* list = static_cast<CEGUI::Listbox*>(getWindow(listPath));
    const CEGUI::ListboxItem* item = list->getFirstSelectedItem();
    if (!item || !item->getUserData()) {
        host.playCue(InterfaceCue::Deny01);
        return;
    }
    showCommerceShip(static_cast<TradingShip*>(item->getUserData()));
    host.playCue(InterfaceCue::ListBoxItemSelect);
}
