/*
 * Exercises the commerce screen of a docked base through its widgets: buying and selling cargo
 * pods, hiring and dismissing ships, and choosing a ship from the list. A test first arranges
 * credits, pods, ships and base traits in map, then opens the screen and clicks or hovers. The
 * results are read back from three places: the changed map, the cues recorded by host, and the
 * texts and enabled states of the widgets. The ship shown in the panel decides which buttons are
 * available, so a change made directly to a ship appears after showCommerceShip is called again.
 */
#include "docked/DockedFixture.h"

namespace {

const std::string buyFood = "DockedCommerce/MainFrame/btnBuyFood";
const std::string sellFood = "DockedCommerce/MainFrame/btnSellFood";
const std::string noRoom = "DockedCommerce/MainFrame/txtNoRoomForPod";
const std::string hire = "DockedCommerce/MainFrame/btnHire";
const std::string dismiss = "DockedCommerce/MainFrame/btnDismiss";

class CommerceScreenTest : public DockedFixture
{
protected:
    // Docking has to begin before the screen is shown, and one short frame is run before anything
    // is checked. State set in map beforehand is what the screen opens with.
    void openCommerce()
    {
        docked->beginDocking();
        docked->showCommerceScreen();
        docked->update(0.016f);
    }
};

TEST_F(CommerceScreenTest, TheButtonsCarryTheBasesTerms)
{
    openCommerce();
    EXPECT_EQ(rootName(), "DockedCommerce");
    // The label shows the change in the player's credits, so a purchase carries a minus sign.
    EXPECT_EQ(getWindowText(buyFood), "-209");
    EXPECT_TRUE(enabled(buyFood));
    EXPECT_EQ(getWindowText("DockedCommerce/MainFrame/btnBuyOre"), "-195");
    // A consumer sells nothing but buys; a base without the commodity does neither.
    EXPECT_EQ(getWindowText("DockedCommerce/MainFrame/btnBuyEnergy"), "Not sold here");
    EXPECT_FALSE(enabled("DockedCommerce/MainFrame/btnBuyEnergy"));
    EXPECT_EQ(getWindowText("DockedCommerce/MainFrame/btnSellEnergy"), "No cargo to sell");
    EXPECT_EQ(getWindowText("DockedCommerce/MainFrame/btnBuyNarcotics"), "Not sold here");
    EXPECT_EQ(getWindowText("DockedCommerce/MainFrame/btnSellNarcotics"), "Not bought here");
    // The base does trade in food, but the ship carries none to sell.
    EXPECT_FALSE(enabled(sellFood));
    EXPECT_EQ(getWindowText("DockedCommerce/MainFrame/txtTradingLevel"), "Trading Level: 0");
    EXPECT_EQ(getWindowText("DockedCommerce/UnifiedFrame/CreditsFrame/txtCredits"), "Credits: 1000");
}

TEST_F(CommerceScreenTest, BuyingAndSellingBackAFoodPodMovesCreditsAndCargo)
{
    openCommerce();
    click(buyFood);
    // 1000 - 209 = 791. The pod remembers the 209 paid, and later sales are measured against it.
    EXPECT_EQ(map.playerCredits, 791);
    ASSERT_EQ(map.playerShip.pods.size(), 1u);
    EXPECT_EQ(map.playerShip.pods[0].cargoAmount, 50);
    EXPECT_EQ(map.playerShip.pods[0].cargoCreditCost, 209);
    EXPECT_TRUE(host.played(InterfaceCue::WinOn));
    EXPECT_EQ(getWindowText("DockedCommerce/UnifiedFrame/CreditsFrame/txtCredits"), "Credits: 791");
    // The bracket holds the gain against the price paid: 188 - 209 = -21.
    EXPECT_EQ(getWindowText(sellFood), "+188 (-21)");
    EXPECT_TRUE(enabled(sellFood));

    map.level = 3; // no bonus on a sale at a loss
    click(sellFood);
    // 791 + 188 = 979, the plain price in spite of level 3. The whole 188 counts towards
    // creditsMade, while a loss leaves profit at 0 and does not lower it.
    EXPECT_EQ(map.playerCredits, 979);
    EXPECT_EQ(map.creditsMade, 188);
    EXPECT_EQ(map.profit, 0);
    EXPECT_TRUE(map.playerShip.pods.empty());
    EXPECT_TRUE(host.played(InterfaceCue::WinOff));
    EXPECT_FALSE(enabled(sellFood));
}

TEST_F(CommerceScreenTest, AProfitableSaleShowsItsGainAndRecordsTheProfit)
{
    map.level = 3;
    // The values are the commodity, the amount and the credits paid, followed by a last one that
    // is the same in all these tests.
    map.playerShip.pods = {{Commodity::Food, 50, 100, 1.0f}};
    openCommerce();
    // 188 less the 100 paid: a profit of 88, sold for 188 x 1.3.
    EXPECT_EQ(getWindowText(sellFood), "+244 (+144)");
    click(sellFood);
    EXPECT_EQ(map.profit, 88);
    EXPECT_EQ(map.playerCredits, 1244);
}

// The base consumes energy: it pays 0.9 of 5 credits x 1.75 a unit, or x 2.1 at a pirate base; for 30 units
// 0.9 x 5 x 1.75 x 30 = 236.25 and 0.9 x 5 x 2.1 x 30 = 283.5.
TEST_F(CommerceScreenTest, APirateBasePaysMoreForWhatItConsumes)
{
    const std::string sellEnergy = "DockedCommerce/MainFrame/btnSellEnergy";
    // A pod that cost nothing shows its price without a bracketed gain.
    map.playerShip.pods = {{Commodity::Energy, 30, 0, 1.0f}};
    openCommerce();
    EXPECT_EQ(getWindowText(sellEnergy), "+236");

    map.pirate = true;
    // The labels are worked out when the screen is shown, so it is shown again after the base
    // changes.
    docked->showCommerceScreen();
    // 283.5 becomes 283: the fraction is dropped and not rounded, and the credits below rise by
    // the same 283.
    EXPECT_EQ(getWindowText(sellEnergy), "+283");
    click(sellEnergy);
    EXPECT_EQ(map.playerCredits, 1283);
}

TEST_F(CommerceScreenTest, TooFewCreditsRefuseThePurchase)
{
    // One credit short of the 209 that a food pod costs.
    map.playerCredits = 208;
    openCommerce();
    click(buyFood);
    EXPECT_TRUE(host.played(InterfaceCue::Deny00));
    EXPECT_EQ(map.playerCredits, 208);
    EXPECT_TRUE(map.playerShip.pods.empty());
}

TEST_F(CommerceScreenTest, AShipWithoutAFreePodDockCannotBuy)
{
    // Two pods fill the player's ship, whatever they hold, so the purchase is blocked by space and
    // not by credits.
    map.playerShip.pods = {{Commodity::Ore, 50, 195, 1.0f}, {Commodity::Ore, 50, 195, 1.0f}};
    openCommerce();
    EXPECT_FALSE(enabled(buyFood));
    EXPECT_TRUE(visible(noRoom));
    click(sellFood); // carries no food: nothing happens
    EXPECT_EQ(map.playerShip.pods.size(), 2u);
    EXPECT_EQ(map.playerCredits, 1000);
}

TEST_F(CommerceScreenTest, AShipOfAnotherSideIsTradedIntoOnlyOnceHired)
{
    FakeTradingShip offer;
    offer.playerSide = false;
    map.list.push_back({&offer, TradeListGroup::ForHire});
    openCommerce();
    docked->commerce().showCommerceShip(&offer);
    EXPECT_FALSE(enabled(buyFood));
    // The message about room stays hidden because buying is barred by the ship's side and not by
    // its space.
    EXPECT_FALSE(visible(noRoom));
    // Set on the ship behind the screen's back, so the panel has to be given the ship again before
    // its buttons change.
    offer.hired = true;
    docked->commerce().showCommerceShip(&offer);
    EXPECT_TRUE(enabled(buyFood));
}

TEST_F(CommerceScreenTest, AnOfferIsHiredForItsPriceAndThenTradedInto)
{
    FakeTradingShip offer;
    offer.name = "Mule";
    offer.playerSide = false;
    map.list.push_back({&offer, TradeListGroup::ForHire});
    openCommerce();
    EXPECT_FALSE(enabled(hire)) << "the player's own ship is not for hire";
    docked->commerce().showCommerceShip(&offer);
    ASSERT_TRUE(enabled(hire));
    // Hovering swaps the label for the price, and leaving puts the word back. The price of 1000 is
    // exactly what the player starts with.
    fire(hire, CEGUI::Window::EventMouseEntersArea);
    EXPECT_EQ(getWindowText(hire), "-1000");
    fire(hire, CEGUI::Window::EventMouseLeavesArea);
    EXPECT_EQ(getWindowText(hire), "HIRE");

    click(hire);
    EXPECT_EQ(map.hiredShips, std::vector<TradingShip*>{&offer});
    EXPECT_EQ(map.playerCredits, 0) << "exactly the price is enough";
    EXPECT_TRUE(host.played(InterfaceCue::WinOn));
    EXPECT_EQ(getWindowText("DockedCommerce/UnifiedFrame/CreditsFrame/txtCredits"), "Credits: 0");
    EXPECT_FALSE(enabled(hire)) << "a hired ship is not hired twice";
    EXPECT_TRUE(enabled(buyFood)) << "a hired ship is traded into";
    // Hiring keeps the same ship in the panel, so trading can go on without selecting it again.
    EXPECT_EQ(docked->commerce().panelShip(), &offer);
}

TEST_F(CommerceScreenTest, HiringIsRefusedWithoutTheCreditsOrPastTheFactionsLimit)
{
    FakeTradingShip offer;
    offer.playerSide = false;
    map.list.push_back({&offer, TradeListGroup::ForHire});
    openCommerce();
    docked->commerce().showCommerceShip(&offer);

    // One credit below the price. The refusal must leave the list of hired ships empty.
    map.playerCredits = 999;
    click(hire);
    EXPECT_TRUE(host.played(InterfaceCue::Deny00));
    EXPECT_TRUE(map.hiredShips.empty());

    // Forgets the first refusal, so that the next Deny00 has to come from the second click.
    host.cues.clear();
    // Far more than the price, which leaves the faction's limit as the reason for the refusal.
    map.playerCredits = 5000;
    map.hireLimitReached = true;
    fire(hire, CEGUI::Window::EventMouseEntersArea);
    EXPECT_EQ(getWindowText(hire), "MAX HIRED");
    click(hire);
    EXPECT_TRUE(host.played(InterfaceCue::Deny00));
    EXPECT_TRUE(map.hiredShips.empty());
    EXPECT_EQ(map.playerCredits, 5000);

    // Hovering a disabled button leaves its text.
    fire(hire, CEGUI::Window::EventMouseLeavesArea);
    // The player's own ship cannot be hired, so showing it disables the button that is hovered
    // next.
    docked->commerce().showCommerceShip(&map.playerShip);
    fire(hire, CEGUI::Window::EventMouseEntersArea);
    EXPECT_EQ(getWindowText(hire), "HIRE");
}

// Three ships cover the cases: the player's own, one on offer and one already hired. For the two
// ships of the other side, hire and dismiss are enabled in opposite ways.
TEST_F(CommerceScreenTest, OnlyAHiredShipOfAnotherSideCanBeDismissed)
{
    FakeTradingShip offer;
    offer.playerSide = false;
    FakeTradingShip wing;
    wing.playerSide = false;
    wing.hired = true;
    map.list.push_back({&offer, TradeListGroup::ForHire});
    map.list.push_back({&wing, TradeListGroup::Hired});
    openCommerce();
    EXPECT_FALSE(enabled(dismiss)) << "the player's own ship";
    docked->commerce().showCommerceShip(&offer);
    EXPECT_FALSE(enabled(dismiss)) << "a ship not hired";
    EXPECT_TRUE(enabled(hire));
    docked->commerce().showCommerceShip(&wing);
    EXPECT_TRUE(enabled(dismiss));
    EXPECT_FALSE(enabled(hire));
}

TEST_F(CommerceScreenTest, DismissingLetsTheShipGoAndRefreshesThePanel)
{
    FakeTradingShip wing;
    wing.name = "Mule";
    wing.playerSide = false;
    wing.hired = true;
    map.list.push_back({&wing, TradeListGroup::Hired});
    openCommerce();
    docked->commerce().showCommerceShip(&wing);
    // Planted text, so that the empty summary expected at the end proves it was cleared and not
    // merely never filled.
    setWindowText("DockedMain/txtLeft", "stale summary");

    // A hired ship that is not one of the base's trading ships shows no terms.
    fire(dismiss, CEGUI::Window::EventMouseEntersArea);
    EXPECT_EQ(getWindowText(dismiss), "DISMISS");
    // The hover looks the ship up among the base's trading ships each time, so adding it changes
    // the label without showing the panel again.
    map.baseTradingShips.push_back(&wing);
    fire(dismiss, CEGUI::Window::EventMouseEntersArea);
    EXPECT_EQ(getWindowText(dismiss), "+1000") << "a trading ship of the base shows its refund";
    fire(dismiss, CEGUI::Window::EventMouseLeavesArea);
    EXPECT_EQ(getWindowText(dismiss), "DISMISS");

    click(dismiss);
    EXPECT_EQ(map.dismissedShips, std::vector<TradingShip*>{&wing});
    EXPECT_TRUE(host.played(InterfaceCue::WinOff));
    // The dismissed ship stays in the panel and counts as an offer again: it can be hired but not
    // traded into.
    EXPECT_EQ(docked->commerce().panelShip(), &wing);
    EXPECT_FALSE(enabled(dismiss)) << "the panel shows the ship as no longer hired";
    EXPECT_TRUE(enabled(hire));
    EXPECT_FALSE(enabled(buyFood));
    EXPECT_EQ(getWindowText("DockedMain/txtLeft"), "") << "the main screen's summary starts again";
}

TEST_F(CommerceScreenTest, AShipWithCargoOrNoShipIsNotDismissed)
{
    FakeTradingShip wing;
    wing.playerSide = false;
    wing.hired = true;
    wing.pods = {{Commodity::Ore, 50, 195, 1.0f}};
    // The ship is one of the base's trading ships, so without its cargo the hover would show the
    // refund.
    map.baseTradingShips.push_back(&wing);
    map.list.push_back({&wing, TradeListGroup::Hired});
    openCommerce();
    docked->commerce().showCommerceShip(&wing);
    fire(dismiss, CEGUI::Window::EventMouseEntersArea);
    EXPECT_EQ(getWindowText(dismiss), "HAS CARGO");
    click(dismiss);
    // Refused dismissals play Deny01, whereas refused hires and purchases play Deny00.
    EXPECT_TRUE(host.played(InterfaceCue::Deny01));
    EXPECT_TRUE(map.dismissedShips.empty());
    EXPECT_TRUE(wing.hired);

    host.cues.clear();
    // A null ship empties the panel. Both methods are then called directly and must answer with
    // the denial cue instead of using the missing ship, and the cues are cleared in between so
    // that each call has to play its own.
    docked->commerce().showCommerceShip(nullptr);
    docked->commerce().dismissSelectedShip();
    EXPECT_TRUE(host.played(InterfaceCue::Deny01));
    host.cues.clear();
    docked->commerce().showDismissTerms();
    EXPECT_TRUE(host.played(InterfaceCue::Deny01));
    EXPECT_TRUE(map.dismissedShips.empty());
}

TEST_F(CommerceScreenTest, TheShipListNamesEachShipsPlace)
{
    FakeTradingShip offer;
    offer.name = "Mule";
    map.list.push_back({&offer, TradeListGroup::ForHire});
    openCommerce();
    auto* list = static_cast<CEGUI::Listbox*>(getWindow("DockedCommerce/ShipList/lstShips"));
    // The player's ship is in the list already, so adding one offer makes two. Its entry is the
    // bare name, while the offer's adds a colour tag, its place and its type.
    ASSERT_EQ(list->getItemCount(), 2u);
    EXPECT_EQ(std::string(list->getListboxItemFromIndex(0)->getText().c_str()), "Courser");
    EXPECT_EQ(std::string(list->getListboxItemFromIndex(1)->getText().c_str()),
              "Mule[colour='FFFFFF00'] - FOR HIRE - TRANSPORT");

    // The cast picks the overload that takes an index; the other takes an item pointer. The click
    // handler reads the selection from the list, so the item is selected before the event is
    // fired.
    list->setItemSelectState(static_cast<size_t>(1), true);
    fire("DockedCommerce/ShipList/lstShips", CEGUI::Window::EventMouseClick);
    EXPECT_EQ(docked->commerce().panelShip(), &offer);
    EXPECT_TRUE(host.played(InterfaceCue::ListBoxItemSelect));
    // A click with nothing selected is refused and leaves the earlier ship in the panel.
    list->clearAllSelections();
    fire("DockedCommerce/ShipList/lstShips", CEGUI::Window::EventMouseClick);
    EXPECT_TRUE(host.played(InterfaceCue::Deny01));
    EXPECT_EQ(docked->commerce().panelShip(), &offer);
}

TEST_F(CommerceScreenTest, HoveringShowsTheRoleAndItsFactor)
{
    map.pirate = true;
    openCommerce();
    fire(buyFood, CEGUI::Window::EventMouseEntersArea);
    EXPECT_EQ(getWindowText("DockedCommerce/MainFrame/txtPurchase"), "Purchase: Retailer (1.05)");
    fire("DockedCommerce/MainFrame/btnBuyEnergy", CEGUI::Window::EventMouseEntersArea);
    // A consumer sells nothing to the player, so its role is shown without a factor.
    EXPECT_EQ(getWindowText("DockedCommerce/MainFrame/txtPurchase"), "Purchase: Consumer");
    fire("DockedCommerce/MainFrame/btnBuyEnergy", CEGUI::Window::EventMouseLeavesArea);
    EXPECT_EQ(getWindowText("DockedCommerce/MainFrame/txtPurchase"), "Purchase:");
    fire("DockedCommerce/MainFrame/btnSellEnergy", CEGUI::Window::EventMouseEntersArea);
    // This is the pirate rate for a consumer: 0.9 x 2.1 = 1.89.
    EXPECT_EQ(getWindowText("DockedCommerce/MainFrame/txtSell"), "Sell: Consumer (1.89)");
    // No leave event comes first: entering another button replaces the text directly.
    fire("DockedCommerce/MainFrame/btnSellOre", CEGUI::Window::EventMouseEntersArea);
    EXPECT_EQ(getWindowText("DockedCommerce/MainFrame/txtSell"), "Sell: Producer (0.59)");
    // Narcotics are not traded here: the text stays.
    fire("DockedCommerce/MainFrame/btnSellNarcotics", CEGUI::Window::EventMouseEntersArea);
    EXPECT_EQ(getWindowText("DockedCommerce/MainFrame/txtSell"), "Sell: Producer (0.59)");
}

} // namespace
