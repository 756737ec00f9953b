// The selection panel's host in the game: what it reports of the selection for the panel's buttons, the live
// values of a single ship, and the panel's orders on the commanded ships.
#include "TacticalFixture.h"

#include "ai/AINode.h"
#include "data/AIPosture.h"
#include "data/Station_LibraryObject.h"
#include "framework/Hash.h"
#include "ships/Ship.h"
#include "ships/ShipWeapons.h"
#include "world/WorldFactory.h"

namespace {

// Changes the controller's selection, asks the panel host about it or sends an order through it,
// and checks the result on the ships, the cues and the message line. The panel host works on the
// fixture's own host, world and controller, so each selection change shows in its next answer. Two
// notions have to be kept apart: the single selected object, which may be foreign, and the
// commanded ships, which are the player's. Crew control follows neither but the focus ship. Orders
// for the AI need settle() before their effect can be read.
class TacticalSelectionHostTest : public TacticalFixture
{
protected:
    TacticalSelection& selection() { return tactical->selection(); }
    // Built from inherited members, which exist before this one and are destroyed after it, so
    // what it refers to outlives it.
    TacticalSelectionHost panelHost{*host, *world, *tactical};
};

TEST_F(TacticalSelectionHostTest, TheFactsFollowTheKindAndSideOfTheSelection)
{
    Ship* own = ship("own", "player", {0, 0, 0});
    Ship* hostile = ship("hostile", "pirates", {500, 0, 0});
    Ship* wing = ship("wing", "player", {-500, 0, 0});

    EXPECT_EQ(panelHost.selectionFacts().kind, SelectionKind::None);
    selection().select(proxyOf(own), false);
    // The facts are a snapshot and do not follow the selection, so they are fetched again after
    // each change.
    SelectionFacts facts = panelHost.selectionFacts();
    EXPECT_EQ(facts.kind, SelectionKind::Ship);
    EXPECT_TRUE(facts.playerSide);

    selection().select(proxyOf(hostile), false);
    facts = panelHost.selectionFacts();
    EXPECT_EQ(facts.kind, SelectionKind::Ship);
    EXPECT_FALSE(facts.playerSide);

    selection().clearSelection();
    // A group has no single selected object, so its kind is None just as with nothing selected.
    // Only hasSelectedShips tells the two apart.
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

    // A foreign ship has a status too; only the own flag sets it apart.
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
    // Compared with the ship's own text, so the test does not depend on the wording.
    EXPECT_EQ(status->orderStatus, own->getOrderStatusText());

    selection().clearSelection();
    // Two ships give no status at all, even though both can be commanded.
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
    // The AI takes the attack order up here; read earlier, the order type might still be the one
    // from before the attack.
    settle();
    // Kept so that the test can ask for a different type afterwards without naming which one
    // follows.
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
    // Turn asks for more input: it opens a screen of its own, so Escape is pressed before the next
    // button is tried.
    panelHost.giveOrder(SelectionOrder::Turn);
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::TurnOrder);
    tactical->escapePressed();
    panelHost.giveOrder(SelectionOrder::Drop);
    EXPECT_EQ(host->lastCue(), "confirm02");
    // Self-destruct comes last, as it leaves the only ship of this test dying.
    panelHost.giveOrder(SelectionOrder::SelfDestruct);
    EXPECT_TRUE(own->isDying());
}

TEST_F(TacticalSelectionHostTest, CrewControlHandsTheFocusShipToItsCrewAndBack)
{
    Ship* own = ship("own", "player", {0, 0, 0});
    Ship* hostile = ship("hostile", "pirates", {0, 0, -500});
    // Sets up a ship flown by the player: its AI is off and its target is set directly, without an
    // order that the crew could simply carry on.
    own->setAIActive(false);
    own->setTargetDirect(hostile);
    tactical->setFocusShip(own);
    // Returns a copy of the text, read anew at each call, so it shows the line as it is at that
    // moment.
    const auto guiLine = [this] { return world->getMessages().get(WorldFactory::GuiLine).text; };

    panelHost.setCrewControl(true);
    settle();
    EXPECT_TRUE(own->isAIActive());
    // Stops the test here when there is no order node, since the next line dereferences it.
    ASSERT_NE(own->getActiveOrderNode(), nullptr);
    EXPECT_EQ(own->getActiveOrderNode()->getTargetObject(), hostile) << "the crew takes up the player's target";
    EXPECT_EQ(guiLine(), "Crew control ON...");
    EXPECT_EQ(host->cues, std::vector<std::string>{"goToPoint00"});

    host->cues.clear();
    // The line is emptied because a repeated message would have the same text and could not be
    // told from the first one.
    world->getMessages().set(WorldFactory::GuiLine, "", 0);
    panelHost.setCrewControl(true);
    EXPECT_TRUE(host->cues.empty()) << "the box refreshed from the ship changes nothing";
    EXPECT_EQ(guiLine(), "");

    // Toggling flips the state the ship is in, whereas setCrewControl() names the wanted state and
    // does nothing when it already holds. Here it goes from on to off, and at the end back on.
    tactical->toggleCrewControl();
    EXPECT_FALSE(own->isAIActive());
    EXPECT_EQ(own->getCurrentOrderType(), 39);
    EXPECT_EQ(own->getTarget(), hostile);
    EXPECT_EQ(guiLine(), "Crew control OFF...");
    // No frame has passed since the message was set, so its full time is still left.
    EXPECT_FLOAT_EQ(world->getMessages().get(WorldFactory::GuiLine).secondsLeft, 5.0f);
    EXPECT_EQ(host->cues, std::vector<std::string>{"goToPoint00"});
    tactical->toggleCrewControl();
    EXPECT_TRUE(own->isAIActive());
    EXPECT_EQ(guiLine(), "Crew control ON...");
}

TEST_F(TacticalSelectionHostTest, CrewControlWithoutAFocusShipDoesNothing)
{
    Ship* own = ship("own", "player", {0, 0, 0});
    selection().select(proxyOf(own), false);
    // The ship's AI is on from the start, so either of these calls would switch it off if a
    // selected ship were taken for the focus ship.
    tactical->toggleCrewControl();
    panelHost.setCrewControl(false);
    EXPECT_TRUE(own->isAIActive()) << "a selected ship is not the focus ship";
    EXPECT_TRUE(host->cues.empty());
}

TEST_F(TacticalSelectionHostTest, UntickingAPostureEveryShipHasFallsBackOtherwiseTheBoxPostureIsSet)
{
    Ship* one = ship("one", "player", {0, 0, 0});
    Ship* two = ship("two", "player", {-500, 0, 0});
    // One click on a posture box: the postures of both ships before it, the box and its new tick,
    // and the postures expected after it.
    struct Case
    {
        const char* name;
        AIPosture oneBefore;
        AIPosture twoBefore;
        SelectionPosture box;
        bool ticked;
        AIPosture oneAfter;
        AIPosture twoAfter;
    };
    using P = AIPosture;
    using B = SelectionPosture;
    // Unticking falls back only when both ships have the box's posture: from Engage to Hold, from
    // any other posture listed here to Engage. With Engage and Hold mixed, unticking Engage sets
    // both to Engage, the same as ticking it would.
    const std::vector<Case> cases = {
        {"both engage, engage unticked", P::Engage, P::Engage, B::Engage, false, P::Hold, P::Hold},
        {"engage and hold, engage unticked", P::Engage, P::Hold, B::Engage, false, P::Engage, P::Engage},
        {"both hold, hold unticked", P::Hold, P::Hold, B::Hold, false, P::Engage, P::Engage},
        {"both search, search unticked", P::SearchAndDestroy, P::SearchAndDestroy, B::SearchAndDestroy, false,
         P::Engage, P::Engage},
        {"hold and patrol, search ticked", P::Hold, P::Patrol, B::SearchAndDestroy, true, P::SearchAndDestroy,
         P::SearchAndDestroy},
        {"both engage, engage ticked again", P::Engage, P::Engage, B::Engage, true, P::Engage, P::Engage},
    };
    // One selection serves all the cases, so a posture click must not use up the command list as
    // clearing the orders does.
    selection().applyBoxSelection({proxyOf(one), proxyOf(two)}, true, TacticalModifier::None);
    for (const Case& c : cases) {
        // Set directly on the ships, so that no case depends on the outcome of the one before.
        one->setAIPosture(c.oneBefore);
        two->setAIPosture(c.twoBefore);
        host->cues.clear();
        panelHost.postureBoxClicked(c.box, c.ticked);
        EXPECT_EQ(one->getAIPosture(), c.oneAfter) << c.name;
        EXPECT_EQ(two->getAIPosture(), c.twoAfter) << c.name;
        // One cue for each click, even in the last case, where no posture changes.
        EXPECT_EQ(host->cues, std::vector<std::string>{"goToPoint00"}) << c.name;
    }
}

TEST_F(TacticalSelectionHostTest, TheBoxesShowThePosturesAndWeaponsHoldOfTheCommandedShips)
{
    Ship* one = ship("one", "player", {0, 0, 0});
    Ship* two = ship("two", "player", {-500, 0, 0});
    Ship* hostile = ship("hostile", "pirates", {500, 0, 0});
    one->setAIPosture(AIPosture::Engage);
    two->setAIPosture(AIPosture::Engage);
    selection().applyBoxSelection({proxyOf(one), proxyOf(two)}, true, TacticalModifier::None);
    // Both ships engage, so unticking the box sends both to Hold.
    panelHost.postureBoxClicked(SelectionPosture::Engage, false);
    ShipToggles toggles = panelHost.commandedToggles();
    EXPECT_FALSE(toggles.engage);
    EXPECT_TRUE(toggles.hold) << "both went to hold";
    EXPECT_FALSE(toggles.searchAndDestroy);
    EXPECT_FALSE(toggles.weaponsHold);

    // A box is ticked as soon as one commanded ship calls for it: search and destroy comes from
    // the second ship alone, while the first patrols and has no box of its own.
    two->setAIPosture(AIPosture::SearchAndDestroy);
    one->setAIPosture(AIPosture::Patrol);
    two->weapons().setWeaponsHold(true);
    toggles = panelHost.commandedToggles();
    EXPECT_FALSE(toggles.hold) << "a patrolling ship ticks nothing";
    EXPECT_TRUE(toggles.searchAndDestroy);
    EXPECT_TRUE(toggles.weaponsHold) << "one of the two holds its fire";

    selection().clearSelection();
    // The foreign ship gets values that would tick two boxes, so the check fails if they are read
    // from the selected ship instead of the commanded ones.
    hostile->setAIPosture(AIPosture::Engage);
    hostile->weapons().setWeaponsHold(true);
    selection().select(proxyOf(hostile), false);
    toggles = panelHost.commandedToggles();
    EXPECT_FALSE(toggles.engage || toggles.hold || toggles.searchAndDestroy || toggles.weaponsHold)
        << "a foreign ship is not commanded";
    EXPECT_TRUE(selection().commandList().empty());
}

} // namespace
