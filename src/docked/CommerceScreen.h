#pragma once
// The commerce screen's trade panel: the list of ships that can trade at the docked base, and for the
// panel ship one buy and one sell button per traded commodity with the base's terms on them. Buying fills
// one cargo pod on the panel ship and takes its price from the player's credits; selling empties the
// ship's first pod of the commodity for its sale value (CommercePrices). A ship of another side is hired
// from the panel for its hire price and then escorts the player; a hired one is dismissed from it.
//
// Edge cases: every refusal is a cue and no change ("deny00" when the player cannot pay, "deny01" with
// no ship selected or when dismissing a ship with cargo; "deny00" too when the hire limit of the base's faction
// is reached); buy buttons are disabled without a free pod dock, for a ship of another side that is not hired and
// at a base that does not sell the commodity; sell buttons are disabled unless the ship carries the commodity at a
// base that buys it; crew is not traded here.
#include <array>
#include <string>

#include "docked/DockedLog.h"
#include "game/DockedMapLink.h"
#include "stations/CommercePrices.h"

class DockedEvents;
class DockedMainScreen;
class ModeHost;
class PreviewStand;

class CommerceScreen
{
public:
    static constexpr std::array<Commodity, 5> tradedCommodities{Commodity::Energy, Commodity::Food, Commodity::Ore,
                                                                Commodity::Weapons, Commodity::Narcotics};

    // A hire changes the main screen's summary of the ships in range, so it is refreshed.
    CommerceScreen(ModeHost& host, const DockedLog& log, DockedMainScreen& main, PreviewStand& stand);

    void setLink(DockedMapLink* mapLink) { link = mapLink; }
    void subscribeEvents(DockedEvents& events);

    // Fills the list and shows the first ship that can trade.
    void open();
    void fillCommerceShipList();
    void showCommerceShip(TradingShip* ship);
    TradingShip* panelShip() const { return shownShip; }

    void buyCommodity(Commodity commodity);
    void sellCommodity(Commodity commodity);
    void showBuyTerms(Commodity commodity);
    void showSellTerms(Commodity commodity);
    void hireSelectedShip();
    void showHireTerms();
    // A hired ship without cargo is let go; a trading ship of the base is refunded its hire price.
    void dismissSelectedShip();
    void showDismissTerms();
    void onCommerceShipClicked();

    static std::string buyButtonPath(Commodity commodity);
    static std::string sellButtonPath(Commodity commodity);

private:
    CommercePrices pricesOf(Commodity commodity) const;
    bool mayTradeInto(const TradingShip& ship) const;
    void refreshBuyButton(const TradingShip& ship, Commodity commodity);
    void resetSellButton(Commodity commodity);
    void refreshSellButton(const TradingShip& ship, const CargoPodTerms& pod);

    ModeHost& host;
    const DockedLog& log;
    DockedMainScreen& main;
    PreviewStand& stand;
    DockedMapLink* link = nullptr;
    TradingShip* shownShip = nullptr;
};
