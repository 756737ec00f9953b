// The selection panel's host in the game: what it reports of the selection for the panel's buttons, the live
// values of a single ship, and the panel's orders on the commanded ships.
#include "TacticalFixture.h"

#include "data/Station_LibraryObject.h"
#include "framework/Hash.h"
#include "ships/Ship.h"
#include "ships/ShipWeapons.h"

namespace {

class TacticalSelectionHostTest : public TacticalFixture
{
protected:
    TacticalSelection& selection() { return tactical->selection(); }
    TacticalSelectionHost panelHost{*host, *world, *tactical};
};

TEST_F(TacticalSelectionHostTest, TheFactsFollowTheKindAndSideOfTheSelection)
{
    Ship* own = ship("own", "player", {0, 0, 0});
    Ship* hostile = ship("hostile", "pirates", {500, 0, 0});
    Ship* wing = ship("wing", "player", {-500, 0, 0});

    EXPECT_EQ(panelHost.selectionFacts().kind, SelectionKind::None);
    selection().select(proxyOf(own), false);
    SelectionFacts facts = panelHost.selectionFacts();
    EXPECT_EQ(facts.kind, SelectionKind::Ship);
    EXPECT_TRUE(facts.playerSide);

    selection().select(proxyOf(hostile), false);
    facts = panelHost.selectionFacts();
    EXPECT_EQ(facts.kind, SelectionKind::Ship);
    EXPECT_FALSE(facts.playerSide);

    selection().clearSelection();
    selection().applyBoxSelection({proxyOf(own), proxyOf(wing)}, true, TacticalModifier::None);
    facts = panelHost.selectionFacts();
    EXPECT_EQ(facts.kind, SelectionKind::None);
    EXPECT_TRUE(facts.hasSelectedShips);

    tactical->placeholder().setUp(*library().getStation(hashString("defenseStation01")), *own);
    selection().select(&tactical->placeholder(), false);
    EXPECT_EQ(panelHost.selectionFacts().kind, SelectionKind::Placeholder);
}

TEST_F(TacticalSelectionHostTest, ShipStatusIsForASingleShipOnly)
{
    Ship* own = ship("own", "player", {0, 0, 0});
    Ship* wing = ship("wing", "player", {-500, 0, 0});
    Ship* hostile = ship("hostile", "pirates", {500, 0, 0});
    EXPECT_FALSE(panelHost.shipStatus().has_value());

    selection().select(proxyOf(hostile), false);
    std::optional<ShipStatus> status = panelHost.shipStatus();
    ASSERT_TRUE(status.has_value());
    EXPECT_FALSE(status->own);
    EXPECT_FLOAT_EQ(status->health, 1.0f);
    EXPECT_FALSE(panelHost.objectStatus().has_value()) << "a ship is no other object";

    selection().select(proxyOf(own), false);
    status = panelHost.shipStatus();
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(status->own);
    EXPECT_EQ(status->orderStatus, own->getOrderStatusText());

    selection().clearSelection();
    selection().applyBoxSelection({proxyOf(own), proxyOf(wing)}, true, TacticalModifier::None);
    EXPECT_FALSE(panelHost.shipStatus().has_value());
}

TEST_F(TacticalSelectionHostTest, ClearingOrdersNeedsACommandedShip)
{
    Ship* own = ship("own", "player", {0, 0, 0});
    Ship* hostile = ship("hostile", "pirates", {500, 0, 0});
    selection().select(proxyOf(hostile), false);
    EXPECT_FALSE(panelHost.clearCommandOrders()) << "a foreign ship takes no orders";

    own->orderAttackTarget(hostile, false);
    settle();
    const int attacking = own->getCurrentOrderType();
    selection().select(proxyOf(own), false);
    host->cues.clear();
    EXPECT_TRUE(panelHost.clearCommandOrders());
    EXPECT_NE(own->getCurrentOrderType(), attacking);
    EXPECT_EQ(host->cues, std::vector<std::string>{"confirm02"});
    EXPECT_TRUE(selection().commandList().empty()) << "the order used the command list up";
}

TEST_F(TacticalSelectionHostTest, ThePanelsShipButtonsReachTheSelectedShip)
{
    Ship* own = ship("own", "player", {0, 0, 0});
    selection().select(proxyOf(own), false);

    panelHost.giveOrder(SelectionOrder::PermitGravityDrive);
    EXPECT_TRUE(own->canUseGravityDriveAsPlayer());
    panelHost.weaponsHoldClicked(true);
    EXPECT_TRUE(own->weapons().isWeaponsHold());
    panelHost.giveOrder(SelectionOrder::Turn);
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::TurnOrder);
    tactical->escapePressed();
    panelHost.giveOrder(SelectionOrder::Drop);
    EXPECT_EQ(host->lastCue(), "confirm02");
    panelHost.giveOrder(SelectionOrder::SelfDestruct);
    EXPECT_TRUE(own->isDying());
}

} // namespace
