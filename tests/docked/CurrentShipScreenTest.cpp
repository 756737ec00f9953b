/*
 * Drives the current ship screen through its windows and checks what it shows, what it charges and
 * what it fits to the ship. The fixture gives a fake map a ship definition, four upgrades and 5000
 * credits, then docks; each test opens the screen by clicking from the main one. Actions go in as
 * window events. Results are read from the window texts, from the fake map with its shop, and from
 * the cues and simulator starts the host records. Fitted upgrades or a discount go on the shop
 * before the screen is opened.
 */
#include "data/ShipUpgrade_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "docked/DockedFixture.h"
#include "support/XmlRecord.h"

namespace {

const std::string add = "DockedCurrentShip/ShipUpgrade/btnAddUpgrade";
const std::string listPath = "DockedCurrentShip/UpgradeList/ListBox";

// The extra elements are pasted in as they stand, so an upgrade carries just the effects its test
// looks at. Name and type are not escaped and must hold no XML markup.
std::unique_ptr<ShipUpgrade_LibraryObject> upgrade(const std::string& name, const std::string& type, int cost,
                                                   const std::string& extra = "")
{
    return makeRecord<ShipUpgrade_LibraryObject>("<displayName attr1=\"" + name + "\"/>\n<upgradeType attr1=\"" + type +
                                                 "\"/>\n<cost attr1=\"" + std::to_string(cost) + "\"/>\n" + extra);
}

class CurrentShipScreenTest : public DockedFixture
{
protected:
    void SetUp() override
    {
        // The base set-up builds the docked mode, and the map is stocked before docking begins.
        // The map gets plain pointers to this fixture's records, which outlive the docked mode
        // because the base TearDown destroys it first.
        DockedFixture::SetUp();
        map.playerCredits = 5000;
        map.flownShip = flown.get();
        // Index 0 is the list behind the weapons button and index 2 the one behind propulsion.
        // Rows keep the order given here, so pick(0), pick(1) and pick(2) mean cannon, laser and
        // cloak.
        map.shopFake.offered[0] = {cannon.get(), laser.get(), cloak.get()};
        map.shopFake.offered[2] = {engine.get()};
        docked->beginDocking();
    }
    void openCurrentShip()
    {
        click("DockedMain/btnCurrentShip");
        // The click leaves a screen change pending, and this frame finishes it before a test reads
        // the windows.
        docked->update(0.016f);
    }
    static CEGUI::Listbox* list() { return static_cast<CEGUI::Listbox*>(getWindow(listPath)); }
    static std::string row(std::size_t index) { return list()->getListboxItemFromIndex(index)->getText().c_str(); }
    void pick(std::size_t index)
    {
        // Clearing first keeps a single row selected. Setting the state is not a mouse click, so
        // the event is fired by hand for the screen to take up the new row.
        list()->clearAllSelections();
        list()->setItemSelectState(index, true);
        fire(listPath, CEGUI::Window::EventMouseClick);
    }
    std::string hint()
    {
        // Hovering replaces the button's caption with the price or the reason for a refusal. The
        // mouse is left on the button, so a test that wants the caption back must fire the leaving
        // event itself.
        fire(add, CEGUI::Window::EventMouseEntersArea);
        return getWindowText(add);
    }

    // The cost of 20000 is the base for upgrades priced as a share of the ship. With one primary
    // slot, a fitted laser is enough to leave the cannon no room.
    std::unique_ptr<Ship_LibraryObject> flown = makeRecord<Ship_LibraryObject>(
        "<creditCost attr1=\"20000\"/>\n<primaryUpgradeCapacity attr1=\"1\"/>\n<activeUpgradeCapacity attr1=\"1\"/>\n"
        "<secondaryUpgradeCapacity attr1=\"2\"/>");
    // Costs 1000 plus a tenth of the ship's 20000, so 3000 before any discount.
    std::unique_ptr<ShipUpgrade_LibraryObject> cannon =
        upgrade("Cannon", "primary", 1000, "<addCostAsPercentOfShip attr1=\"0.1\"/>");
    std::unique_ptr<ShipUpgrade_LibraryObject> laser = upgrade("Laser", "primary", 500);
    std::unique_ptr<ShipUpgrade_LibraryObject> cloak =
        upgrade("Cloak", "active", 9000, "<durationTime attr1=\"5\"/>\n<rechargeTime attr1=\"30\"/>");
    // The multiplier is exactly a tenth, the border case: it stays out of the facts, while the
    // speed change of 0.25 is listed as 25%.
    std::unique_ptr<ShipUpgrade_LibraryObject> engine =
        upgrade("Engine", "other", 100, "<speedChangePercent attr1=\"0.25\"/>\n<maneuveringMultiplier attr1=\"0.1\"/>");
};

TEST_F(CurrentShipScreenTest, OpeningShowsTheWeaponUpgradesAndTheSlots)
{
    map.shopFake.fitted = {laser.get()};
    openCurrentShip();
    EXPECT_EQ(rootName(), "DockedCurrentShip");
    EXPECT_EQ(getWindowText("DockedCurrentShip/UpgradeList/txtHeader"), "UPGRADES: WEAPONS");
    EXPECT_FALSE(enabled("DockedCurrentShip/UpgradeList/btnWeapons"));
    EXPECT_TRUE(enabled("DockedCurrentShip/UpgradeList/btnOther"));
    // Stops the test on a wrong count, since row() dereferences whatever item it finds.
    ASSERT_EQ(list()->getItemCount(), 3u);
    EXPECT_EQ(row(0), "Cannon");
    EXPECT_EQ(row(1), "Laser[colour='FF00FF00'] - INSTALLED");
    EXPECT_EQ(row(2), "ACTIVE - Cloak");
    EXPECT_FALSE(visible(CurrentShipScreen::panelPath));
    EXPECT_EQ(getWindowText("DockedCurrentShip/UpgradeList/txtPrimaryUpgrades"), "PRIMARY UPGRADES: 1/1");
    EXPECT_EQ(getWindowText("DockedCurrentShip/UpgradeList/txtActiveUpgrades"), "ACTIVE UPGRADES: 0/1");
    EXPECT_EQ(getWindowText("DockedCurrentShip/UpgradeList/txtSecondaryUpgrades"), "SECONDARY UPGRADES: 0/2");

    // Cues pile up during a test. Clearing them ties the denial to the click on the button of the
    // group already shown.
    host.cues.clear();
    click("DockedCurrentShip/UpgradeList/btnWeapons");
    EXPECT_TRUE(host.played(InterfaceCue::Deny01));
    click("DockedCurrentShip/UpgradeList/btnPropulsion");
    EXPECT_EQ(getWindowText("DockedCurrentShip/UpgradeList/txtHeader"), "UPGRADES: PROPULSION");
    EXPECT_EQ(list()->getItemCount(), 1u);
}

TEST_F(CurrentShipScreenTest, AnUpgradeIsBoughtAtThisBasesPriceAndRemovedForThreeQuarters)
{
    map.shopFake.bonus = 0.05f;
    map.shopFake.bonusText = "5%";
    openCurrentShip();
    pick(0);
    EXPECT_EQ(getWindowText("DockedCurrentShip/ShipUpgrade/txtShipUpgrade"), "Upgrade: Cannon");
    // The price is 3000 less 5%, so 2850.
    EXPECT_EQ(getWindowText("DockedCurrentShip/ShipUpgrade/editText"),
              "Cost: 2850 (5% discount)\nUpgrade Slot: Primary Upgrade\n\n\n");
    EXPECT_EQ(getWindowText("DockedCurrentShip/ShipUpgrade/txtShipStats"), "stats");
    EXPECT_EQ(hint(), "-2850");
    click(add);
    EXPECT_EQ(map.playerCredits, 2150);
    EXPECT_EQ(map.shopFake.fitted, DockedShopLink::Upgrades{cannon.get()});
    EXPECT_TRUE(host.played(InterfaceCue::UpgradeCompleted));
    EXPECT_EQ(getWindowText(add), "REMOVE UPGRADE");
    EXPECT_EQ(row(0), "Cannon[colour='FF00FF00'] - INSTALLED");
    EXPECT_EQ(getWindowText("DockedCurrentShip/UnifiedFrame/CreditsFrame/txtCredits"), "Credits: 2150");

    // Three quarters of 2850 is 2137.5, cut down to 2137, which takes the credits from 2150 to
    // 4287.
    EXPECT_EQ(hint(), "+2137");
    click(add);
    EXPECT_EQ(map.playerCredits, 4287);
    // A refund raises the credits but does not count as credits made.
    EXPECT_EQ(map.creditsMade, 0);
    EXPECT_TRUE(map.shopFake.fitted.empty());
    EXPECT_EQ(getWindowText(add), "INSTALL UPGRADE");
}

TEST_F(CurrentShipScreenTest, NoRoomAndTooFewCreditsAreExplainedAndRefused)
{
    map.shopFake.fitted = {laser.get()};
    openCurrentShip();
    pick(0);
    // The cannon's 3000 is within the 5000 credits, so the refusal can only come from the filled
    // primary slot.
    EXPECT_EQ(hint(), "NO ROOM");
    click(add);
    EXPECT_TRUE(host.played(InterfaceCue::Deny00));
    EXPECT_EQ(map.shopFake.fitted.size(), 1u);

    // The active slot is free, so here it is the cost of 9000 that refuses the cloak.
    pick(2);
    EXPECT_EQ(hint(), "INSUFFICIENT FUNDS");
    // Without this, the Deny00 of the first refusal would satisfy the check below.
    host.cues.clear();
    click(add);
    EXPECT_TRUE(host.played(InterfaceCue::Deny00));
    EXPECT_EQ(map.playerCredits, 5000);
    fire(add, CEGUI::Window::EventMouseLeavesArea);
    EXPECT_EQ(getWindowText(add), "INSTALL UPGRADE");
}

TEST_F(CurrentShipScreenTest, TheFactsListOnlyChangesAboveATenth)
{
    openCurrentShip();
    click("DockedCurrentShip/UpgradeList/btnPropulsion");
    pick(0);
    EXPECT_EQ(getWindowText("DockedCurrentShip/ShipUpgrade/editText"),
              "Cost: 100\nUpgrade Slot: Other Upgrade\n\n\nSpeed Change Percent: 25%\n");
    click("DockedCurrentShip/UpgradeList/btnWeapons");
    pick(2);
    EXPECT_EQ(getWindowText("DockedCurrentShip/ShipUpgrade/editText"),
              "Cost: 9000\nUpgrade Slot: Active Upgrade\n\n\nDuration: 5\nRecharge Time: 30\n");
}

// The battle's ship is the flown one with its fitted upgrades and the tried one, which is not added twice.
TEST_F(CurrentShipScreenTest, TryingAnUpgradeStartsTheTestScenarioWithoutCharge)
{
    map.shopFake.fitted = {laser.get()};
    openCurrentShip();
    // No row is picked yet, so there is nothing to try and no battle starts.
    click("DockedCurrentShip/ShipUpgrade/btnTest");
    EXPECT_TRUE(host.simulatorStarts.empty());
    pick(2);
    click("DockedCurrentShip/ShipUpgrade/btnTest");
    ASSERT_EQ(host.simulatorStarts.size(), 1u);
    EXPECT_EQ(host.simulatorStarts[0], "0 z00-testInSimulator");
    EXPECT_EQ(map.shopFake.simulatorEntries, 1);
    EXPECT_EQ(map.playerCredits, 5000);
    EXPECT_EQ(host.replacedBy, flown.get());
    EXPECT_EQ(host.fittedUpgrades, (DockedShopLink::Upgrades{laser.get(), cloak.get()}));
    EXPECT_EQ(map.shopFake.fitted, DockedShopLink::Upgrades{laser.get()});

    pick(1);
    click("DockedCurrentShip/ShipUpgrade/btnTest");
    EXPECT_EQ(host.fittedUpgrades, DockedShopLink::Upgrades{laser.get()});
}

TEST_F(CurrentShipScreenTest, HideGoesBackToTheMainScreen)
{
    openCurrentShip();
    click("DockedCurrentShip/UpgradeList/btnHideAssets");
    docked->update(0.016f);
    EXPECT_EQ(rootName(), "DockedMain");
}

TEST_F(CurrentShipScreenTest, RepairMendsAPointACreditAsFarAsTheCreditsGoAndItsHoverShowsAllThatIsMissing)
{
    const std::string repair = CurrentShipScreen::repairPath;
    map.playerCredits = 30;
    map.shopFake.missing = 100;
    openCurrentShip();
    fire(repair, CEGUI::Window::EventMouseEntersArea);
    EXPECT_EQ(getWindowText(repair), "-100") << "the whole missing health, not what the credits cover";
    fire(repair, CEGUI::Window::EventMouseLeavesArea);
    EXPECT_EQ(getWindowText(repair), "REPAIR");

    host.cues.clear();
    // With 30 credits against 100 missing points, the repair spends all 30 and leaves 70 missing.
    click(repair);
    EXPECT_EQ(map.playerCredits, 0);
    EXPECT_EQ(map.shopFake.missing, 70);
    EXPECT_TRUE(host.played(InterfaceCue::BaseCaptured00));
    EXPECT_EQ(getWindowText("DockedCurrentShip/UnifiedFrame/CreditsFrame/txtCredits"), "Credits: 0");

    host.cues.clear();
    click(repair);
    EXPECT_TRUE(host.played(InterfaceCue::Deny00)) << "no credits left";
    map.playerCredits = 500;
    map.shopFake.missing = 0;
    fire(repair, CEGUI::Window::EventMouseEntersArea);
    EXPECT_EQ(getWindowText(repair), "REPAIR") << "a whole ship leaves the text as it is";
    host.cues.clear();
    click(repair);
    EXPECT_TRUE(host.played(InterfaceCue::Deny00)) << "nothing to mend";
    EXPECT_EQ(map.playerCredits, 500);
}

} // namespace
