/*
 * Works the docked hangar screen through its buttons and its list: showing the stored ships,
 * selling one, switching to one and handing one to the fleet. The tests fire CEGUI events, then
 * read the window texts, the cues the host played and the fake map behind the screen, whose
 * hangar, fitted upgrades, fleet and credits take the results. SetUp() fills that map before
 * docking begins, and openHangar() has to come before a test uses the DockedHangar windows.
 */
#include "data/ShipUpgrade_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "docked/DockedFixture.h"
#include "support/XmlRecord.h"

namespace {

const std::string sell = "DockedHangar/ShipInfo/btnSellShip";

// Name and cost are what the tests tell ships apart by: the panel's title shows one, and the sale
// price is worked out from the other.
std::unique_ptr<Ship_LibraryObject> ship(const std::string& name, int cost)
{
    return makeRecord<Ship_LibraryObject>("<displayName attr1=\"" + name + "\"/>\n<creditCost attr1=\"" +
                                          std::to_string(cost) + "\"/>\n<shipClass attr1=\"gunship\"/>");
}

class HangarScreenTest : public DockedFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, since map and docked are used right after it.
        DockedFixture::SetUp();
        map.flownShip = flown.get();
        // The order fixes the rows: Kite with two upgrades is row 0 and shown first, Mule with
        // none is row 1. The map holds bare pointers; the members below own the records.
        map.shopFake.hangar = {{kite.get(), {booster.get(), booster2.get()}}, {mule.get(), {}}};
        docked->beginDocking();
    }
    // Runs one frame after the click, and the tests read the root window after that frame.
    void openHangar()
    {
        click("DockedMain/btnHangar");
        docked->update(0.016f);
    }
    std::size_t listed() const
    {
        return static_cast<CEGUI::Listbox*>(getWindow("DockedHangar/MainFrame/lstShips"))->getItemCount();
    }

    std::unique_ptr<Ship_LibraryObject> flown = ship("Courser", 4000);
    std::unique_ptr<Ship_LibraryObject> kite = ship("Kite", 10000);
    std::unique_ptr<Ship_LibraryObject> mule = ship("Mule", 2000);
    std::unique_ptr<ShipUpgrade_LibraryObject> booster =
        makeRecord<ShipUpgrade_LibraryObject>("<cost attr1=\"1000\"/>");
    std::unique_ptr<ShipUpgrade_LibraryObject> booster2 =
        makeRecord<ShipUpgrade_LibraryObject>("<cost attr1=\"1000\"/>");
};

TEST_F(HangarScreenTest, TheScreenListsTheStoredShipsAndShowsTheFirst)
{
    openHangar();
    EXPECT_EQ(rootName(), "DockedHangar");
    EXPECT_EQ(listed(), 2u);
    EXPECT_TRUE(visible("DockedHangar/ShipInfo"));
    EXPECT_EQ(getWindowText("DockedHangar/ShipInfo/txtShip"), "Ship: Kite");
    EXPECT_EQ(getWindowText("DockedHangar/ShipInfo/editText"), "stats with slots");
    EXPECT_EQ(docked->hangarShips().panelShip(), kite.get());
}

TEST_F(HangarScreenTest, AnEmptyHangarRefusesTheScreen)
{
    // The hangar was full when docking began, so the refusal has to come from its state at the
    // click.
    map.shopFake.hangar.clear();
    openHangar();
    EXPECT_EQ(rootName(), "DockedMain");
    EXPECT_TRUE(host.played(InterfaceCue::Deny01));
}

TEST_F(HangarScreenTest, AStoredShipSellsWithItsUpgradesAndASecondPressIsRefused)
{
    openHangar();
    fire(sell, CEGUI::Window::EventMouseEntersArea);
    // Three quarters of the ship and its upgrades: (10000 + 1000 + 1000) x 0.75 = 9000.
    EXPECT_EQ(getWindowText(sell), "+9000");
    fire(sell, CEGUI::Window::EventMouseLeavesArea);
    EXPECT_EQ(getWindowText(sell), "Sell");

    click(sell);
    // The 9000 brings the balance to 10000, so the player began with 1000. A sale leaves
    // creditsMade alone.
    EXPECT_EQ(map.playerCredits, 10000);
    EXPECT_EQ(map.creditsMade, 0);
    EXPECT_EQ(listed(), 1u);
    // Mule is still stored, so the screen stays open after the next frame.
    docked->update(0.016f);
    EXPECT_EQ(rootName(), "DockedHangar");

    // Cleared so that the Deny01 below must come from the second press, which must not sell Mule
    // in Kite's place.
    host.cues.clear();
    click(sell);
    EXPECT_TRUE(host.played(InterfaceCue::Deny01));
    EXPECT_EQ(map.playerCredits, 10000);
    EXPECT_EQ(listed(), 1u);
}

TEST_F(HangarScreenTest, SellingTheLastShipGoesBackToTheMainScreen)
{
    // Drops Mule, which leaves Kite as the one ship to sell.
    map.shopFake.hangar.pop_back();
    openHangar();
    click(sell);
    docked->update(0.016f);
    EXPECT_EQ(rootName(), "DockedMain");
    EXPECT_EQ(map.playerCredits, 10000);
}

TEST_F(HangarScreenTest, SwitchingFliesTheStoredShipAndStoresTheOldOne)
{
    const ShipUpgrade_LibraryObject* fitted = booster.get();
    // One upgrade on the flown ship against two on Kite makes it visible that the sets change
    // places with the ships.
    map.shopFake.fitted = {fitted};
    openHangar();
    click("DockedHangar/ShipInfo/btnSwitchTo");
    EXPECT_EQ(map.flownShip, kite.get());
    EXPECT_EQ(map.shopFake.fitted.size(), 2u);
    ASSERT_EQ(map.shopFake.hangar.size(), 2u);
    // Kite leaves the front, Mule moves up to index 0 and Courser is added at the end, with the
    // upgrade it was wearing.
    EXPECT_EQ(map.shopFake.hangar[1].first, flown.get());
    EXPECT_EQ(map.shopFake.hangar[1].second, DockedShopLink::Upgrades{fitted});
    EXPECT_TRUE(host.played(InterfaceCue::BaseCaptured00));
    host.cues.clear();
    // A second press must not go on to Mule, although it is still stored.
    click("DockedHangar/ShipInfo/btnSwitchTo");
    EXPECT_TRUE(host.played(InterfaceCue::Deny01));
    EXPECT_EQ(map.flownShip, kite.get());
}

TEST_F(HangarScreenTest, ConvertingToTheFleetCostsNothing)
{
    // Far below Kite's cost of 10000, and any charge would show as a change from 5.
    map.playerCredits = 5;
    openHangar();
    click("DockedHangar/ShipInfo/btnConvertToFleet");
    EXPECT_EQ(map.playerCredits, 5);
    ASSERT_EQ(map.shopFake.fleet.size(), 1u);
    EXPECT_EQ(map.shopFake.fleet[0], kite.get());
    EXPECT_EQ(listed(), 1u);
}

TEST_F(HangarScreenTest, AListClickShowsTheShipAndAClickOnNothingIsRefused)
{
    openHangar();
    auto* list = static_cast<CEGUI::Listbox*>(getWindow("DockedHangar/MainFrame/lstShips"));
    // Selecting a row from code is not a mouse click, so the event is fired separately.
    list->setItemSelectState(static_cast<size_t>(1), true);
    fire("DockedHangar/MainFrame/lstShips", CEGUI::Window::EventMouseClick);
    EXPECT_EQ(docked->hangarShips().panelShip(), mule.get());
    EXPECT_TRUE(host.played(InterfaceCue::ListBoxItemSelect));
    // A double click shows it through the click and switches to it.
    fire("DockedHangar/MainFrame/lstShips", CEGUI::Window::EventMouseDoubleClick);
    EXPECT_EQ(map.flownShip, mule.get());
    host.cues.clear();
    // The switch has left no row selected, so this click falls on nothing.
    fire("DockedHangar/MainFrame/lstShips", CEGUI::Window::EventMouseClick);
    EXPECT_TRUE(host.played(InterfaceCue::Deny01));
}

} // namespace
