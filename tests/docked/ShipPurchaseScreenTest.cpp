/*
 * Runs the ship purchase screen through its windows and checks what reaches the map and the host.
 * The fixture stocks the fake map's shop and docks; a test adjusts the map where it needs to,
 * opens the screen from the main one, then clicks buttons or list rows. Results are read from
 * three places: window texts, the map's credits, ships and wanted time, and the host's recorded
 * cues and simulator starts. The ships are raw pointers to records owned by the tests, so those
 * records must outlive the screen's use of them.
 */
#include "data/Ship_LibraryObject.h"
#include "data/UnlockManager.h"
#include "docked/DockedFixture.h"
#include "framework/Hash.h"
#include "support/ScopedBaseFolder.h"
#include "support/TempFolder.h"
#include "support/XmlRecord.h"

namespace {

const std::string purchase = "DockedShipPurchase/ShipInfo/btnPurchase";
const std::string fleet = "DockedShipPurchase/ShipInfo/btnPurchaseFleet";
const std::string test = "DockedShipPurchase/ShipInfo/btnTest";
const std::string facts = "DockedShipPurchase/ShipInfo/editText";

// Builds a ship record from XML, as the game's data would be read. The description is the same for
// each ship, so "A ship." in the stats window shows that the description is on display; extra
// takes further elements such as a rank.
std::unique_ptr<Ship_LibraryObject> ship(const std::string& name, int cost, const std::string& shipClass,
                                         const std::string& extra = "")
{
    return makeRecord<Ship_LibraryObject>("<displayName attr1=\"" + name + "\"/>\n<creditCost attr1=\"" +
                                          std::to_string(cost) + "\"/>\n<shipClass attr1=\"" + shipClass + "\"/>\n" +
                                          "<descriptionText attr1=\"A ship.\"/>\n" + extra);
}

class ShipPurchaseScreenTest : public DockedFixture
{
protected:
    void SetUp() override
    {
        DockedFixture::SetUp();
        map.playerCredits = 10000;
        map.flownShip = flown.get();
        map.shipsForSale = true;
        // The order matters: Lancer comes first, so the panel's opening ship differs from the
        // first row of the sorted list, Courser. Five ships go in but four rows come out, since
        // the drone is not listed.
        map.shopFake.forSale = {lancer.get(), kite.get(), drone.get(), brute.get(), flown.get()};
        docked->beginDocking();
    }
    void openPurchase()
    {
        // One update runs after the click, before a test reads the screen.
        click("DockedMain/btnPurchaseShip");
        docked->update(0.016f);
    }
    static CEGUI::Listbox* list() { return static_cast<CEGUI::Listbox*>(getWindow(ShipPurchaseScreen::listPath)); }
    // CEGUI throws for an index past the end, so check the item count before reading rows.
    static std::string row(std::size_t index) { return list()->getListboxItemFromIndex(index)->getText().c_str(); }

    std::unique_ptr<Ship_LibraryObject> flown = ship("Courser", 900, "fighter");
    std::unique_ptr<Ship_LibraryObject> lancer = ship("Lancer", 5000, "fighter");
    std::unique_ptr<Ship_LibraryObject> kite = ship("Kite", 3000, "fighter");
    std::unique_ptr<Ship_LibraryObject> drone = ship("Drone", 100, "fighter_drone");
    std::unique_ptr<Ship_LibraryObject> brute = ship("Brute", 2000, "gunship");
};

TEST_F(ShipPurchaseScreenTest, TheListRunsBySizeClassThenCostAndOpensOnTheBasesFirstShip)
{
    openPurchase();
    EXPECT_EQ(rootName(), "DockedShipPurchase");
    ASSERT_EQ(list()->getItemCount(), 4u);
    EXPECT_EQ(row(0), "Courser Credits: 900");
    EXPECT_EQ(row(1), "Kite Credits: 3000");
    EXPECT_EQ(row(2), "Lancer Credits: 5000");
    // Brute costs less than Kite and Lancer yet comes last, because the size class is compared
    // before the cost.
    EXPECT_EQ(row(3), "Brute Credits: 2000");
    EXPECT_EQ(list()->getSelectedCount(), 0u);
    // The panel shows a ship although no row is selected; it follows the shop's own order, not the
    // list's.
    EXPECT_EQ(docked->shipPurchase().panelShip(), lancer.get());
    EXPECT_EQ(getWindowText("DockedShipPurchase/ShipInfo/txtShip"), "Ship: Lancer");
    EXPECT_EQ(getWindowText(facts), "Class: FIGHTER\nClass Size: MEDIUM\nCost: 5000\nAdd to Fleet Cost: 5000\n\n");
    EXPECT_EQ(getWindowText("DockedShipPurchase/ShipInfo/txtShipStats"), "A ship.\n");
}

TEST_F(ShipPurchaseScreenTest, ABaseWithoutShipsRefusesTheScreen)
{
    // The stock still holds five ships, so it is this flag, not an empty list, that keeps the main
    // screen up.
    map.shipsForSale = false;
    openPurchase();
    EXPECT_EQ(rootName(), "DockedMain");
    EXPECT_TRUE(host.played(InterfaceCue::Deny01));
}

TEST_F(ShipPurchaseScreenTest, BuyingThePanelShipTradesTheFlownShipIn)
{
    openPurchase();
    click(purchase);
    // 10000 less Lancer's 5000. The old ship goes to the hangar and its 900 is not credited.
    EXPECT_EQ(map.playerCredits, 5000);
    EXPECT_EQ(map.flownShip, lancer.get());
    ASSERT_EQ(map.shopFake.hangar.size(), 1u);
    EXPECT_EQ(map.shopFake.hangar[0].first, flown.get());
    EXPECT_TRUE(host.played(InterfaceCue::PlatformBuilt));
    EXPECT_EQ(map.shopFake.wanted, 0.0f);
    // Now the flown ship: it cannot be bought again as the flown ship, only for the fleet.
    EXPECT_FALSE(enabled(purchase));
    EXPECT_TRUE(enabled(fleet));
    EXPECT_EQ(getWindowText("DockedShipPurchase/UnifiedFrame/CreditsFrame/txtCredits"), "Credits: 5000");
}

// Both purchases make the ship playable in the progress file; trying it unlocks nothing.
TEST_F(ShipPurchaseScreenTest, EitherPurchaseUnlocksTheShipAsPlayable)
{
    // The base folder has to point at the temporary folder before the unlock manager is made, so
    // that the progress file is read and written there.
    TempFolder folder;
    ScopedBaseFolder base(folder.path());
    auto unlocks = std::make_unique<UnlockManager>();
    // Docked takes its services when it is constructed, so it is built anew with the unlock
    // manager, then linked to the map and docked.
    docked.reset();
    docked = std::make_unique<Docked>(
        host, Docked::Services{Ogre::Root::getSingleton(), nullptr, environment, nullptr, unlocks.get()});
    docked->setMapLink(&map);
    docked->beginDocking();
    // Unlocks are looked up by this hash, so the two ships need different ones to be told apart.
    lancer->objectIDHash = hashString("lancer");
    kite->objectIDHash = hashString("kite");
    openPurchase();
    click(test);
    EXPECT_FALSE(unlocks->isPlayable(lancer->objectIDHash, ObjectType::Ship));
    click(purchase);
    // Row 1 is Kite in the sorted list. After Lancer, 5000 credits remain, enough for Kite's 3000.
    list()->setItemSelectState(static_cast<size_t>(1), true);
    fire(ShipPurchaseScreen::listPath, CEGUI::Window::EventMouseClick);
    ASSERT_EQ(docked->shipPurchase().panelShip(), kite.get());
    click(fleet);
    // Dropping the manager and reading the file with a fresh one shows that the unlocks were
    // saved, not merely held in memory.
    unlocks.reset();
    UnlockManager reloaded;
    EXPECT_TRUE(reloaded.isPlayable(lancer->objectIDHash, ObjectType::Ship));
    EXPECT_TRUE(reloaded.isPlayable(kite->objectIDHash, ObjectType::Ship));
    docked.reset();
}

TEST_F(ShipPurchaseScreenTest, AFleetPurchaseAtAPirateBaseIsACrime)
{
    map.pirate = true;
    openPurchase();
    EXPECT_NE(getWindowText(facts).find("Crime to purchase? [colour='FFFF0000']Yes[colour='FFFFFFFF'] \n"),
              std::string::npos);
    click(fleet);
    EXPECT_EQ(map.playerCredits, 5000);
    // A fleet purchase leaves the player in the same ship, unlike a plain purchase.
    EXPECT_EQ(map.flownShip, flown.get());
    EXPECT_EQ(map.shopFake.fleet.size(), 1u);
    EXPECT_EQ(map.shopFake.wanted, 300.0f);
}

TEST_F(ShipPurchaseScreenTest, AFleetPurchaseTheMapCannotMakeIsRefusedAloud)
{
    map.shopFake.refuseFleetShips = true;
    openPurchase();
    click(fleet);
    EXPECT_TRUE(host.played(InterfaceCue::Deny01));
    EXPECT_FALSE(host.played(InterfaceCue::PlatformBuilt));
    EXPECT_EQ(map.shopFake.fleet.size(), 0u);
}

TEST_F(ShipPurchaseScreenTest, ACaptureShipIsSoldOnlyForTheFleet)
{
    const auto marine = ship("Marine", 1000, "capture");
    map.shopFake.forSale = {marine.get()};
    openPurchase();
    // The button stays enabled for a capture ship; the refusal comes on the click, with a cue and
    // with ship and credits untouched.
    EXPECT_TRUE(enabled(purchase));
    click(purchase);
    EXPECT_TRUE(host.played(InterfaceCue::Deny01));
    EXPECT_EQ(map.flownShip, flown.get());
    EXPECT_EQ(map.playerCredits, 10000);
    click(fleet);
    EXPECT_EQ(map.playerCredits, 9000);
}

TEST_F(ShipPurchaseScreenTest, AMissingRankGreysTheShipAndDisablesItsButtonsButTheHintShowsThePrice)
{
    // Rank 3 is asked for and the player has 2. Credits are ample, so the disabled buttons can be
    // put down to the rank.
    const auto elite = ship("Elite", 1000, "fighter", "<missionRankRequired attr1=\"3\"/>");
    map.shopFake.forSale = {elite.get()};
    map.shopFake.rank = 2;
    openPurchase();
    EXPECT_EQ(list()->getItemCount(), 1u);
    EXPECT_FALSE(enabled(purchase));
    EXPECT_FALSE(enabled(fleet));
    EXPECT_FALSE(enabled(test));
    EXPECT_NE(getWindowText(facts).find("Mission Rank Required: 3 Current: 2\n"), std::string::npos);
    // The hover text is the cost as a negative number and replaces the caption until the mouse
    // leaves, even while the button is disabled.
    fire(purchase, CEGUI::Window::EventMouseEntersArea);
    EXPECT_EQ(getWindowText(purchase), "-1000");
    fire(purchase, CEGUI::Window::EventMouseLeavesArea);
    EXPECT_EQ(getWindowText(purchase), "PURCHASE");
    click(fleet);
    EXPECT_EQ(map.playerCredits, 10000);
}

TEST_F(ShipPurchaseScreenTest, TheDiscountIsNamedOnlyAboveATenthOfAPercent)
{
    map.shopFake.bonus = 0.05f;
    map.shopFake.bonusText = "5%";
    openPurchase();
    EXPECT_NE(getWindowText(facts).find("Cost: 4750 (5% discount)\n"), std::string::npos);
    // Exactly a tenth of a percent is not above the limit: the price still falls, 5000 * 0.999 =
    // 4995, but the discount goes unnamed.
    map.shopFake.bonus = 0.001f;
    // The facts text is built when a ship is shown, so the ship is shown again to pick up the new
    // bonus.
    docked->shipPurchase().showShipForSale(*lancer);
    EXPECT_NE(getWindowText(facts).find("Cost: 4995\n"), std::string::npos);
}

TEST_F(ShipPurchaseScreenTest, TheDescriptionChoiceStaysForTheNextShip)
{
    openPurchase();
    click("DockedShipPurchase/ShipInfo/btnInfoToggle");
    EXPECT_EQ(getWindowText("DockedShipPurchase/ShipInfo/txtShipStats"), "stats with slots");
    // Showing another ship must not switch the panel back to descriptions.
    docked->shipPurchase().showShipForSale(*kite);
    EXPECT_EQ(getWindowText("DockedShipPurchase/ShipInfo/txtShipStats"), "stats with slots");
    EXPECT_FALSE(docked->shipPurchase().showsDescription());
}

TEST_F(ShipPurchaseScreenTest, TryingAShipStartsTheTestScenario)
{
    openPurchase();
    list()->setItemSelectState(static_cast<size_t>(1), true);
    fire(ShipPurchaseScreen::listPath, CEGUI::Window::EventMouseClick);
    EXPECT_EQ(docked->shipPurchase().panelShip(), kite.get());
    click(test);
    EXPECT_EQ(map.shopFake.simulatorEntries, 1);
    ASSERT_EQ(host.simulatorStarts.size(), 1u);
    EXPECT_EQ(host.simulatorStarts[0], "0 z00-testInSimulator");
    // The host is handed the ship on the panel, Kite, not the one the panel opened with.
    EXPECT_EQ(host.replacedBy, kite.get());
}

} // namespace
