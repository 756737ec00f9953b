// The formation manager and its custom formation position marker: selecting an own ship on that screen shows
// the marker on the ship's custom slot (or hides it), selecting anything else leaves the screen, and the marker
// itself is picked up and dragged, moving the ship's slot, the drag ending on the main screen.
#include "TacticalFixture.h"

#include "ships/ShipFormations.h"
#include "tactical/CustomFormationPositionTacticalObject.h"

#include <OGRE/OgreSceneNode.h>

namespace {

class FormationMarkerTest : public TacticalFixture
{
protected:
    FormationMarkerTest()
    {
        tactical->enter(nullptr, false);
        lead = ship("Lead", "player", {0, 0, 0});
        wing = ship("Wing", "player", {200, 0, 0});
        loner = ship("Loner", "player", {-400, 0, 0});
        // The leader's formation has to exist before the wing can join it. The third ship stays
        // outside, which gives the tests an own ship without a custom slot.
        world->getShipServices().createFormation(lead, FormationType::Custom);
        lead->formations().addToFormation(wing);
    }

    // Enough frames for a periodic refresh of the open screen.
    void refresh()
    {
        for (int frame = 0; frame < 3; ++frame)
            tactical->update(1.0f / 20.0f);
    }
    void selectOnFormationScreen(TacticalObject* proxy)
    {
        // The screen is opened before the selection is made, since the behaviour under test is how
        // the open screen reacts to a new selection.
        tactical->openFormationManager();
        tactical->selection().select(proxy, true);
        refresh();
    }
    CustomFormationPositionTacticalObject& marker() { return tactical->getFormationMarker(); }
    // The marker counts as shown while its scene node hangs below a parent. The node itself may
    // still be null, so it is checked first.
    bool markerShown() { return marker().getNode() && marker().getNode()->getParent(); }

    Ship* lead = nullptr;
    Ship* wing = nullptr;
    Ship* loner = nullptr;
};

TEST_F(FormationMarkerTest, AMemberOfACustomFormationShowsTheMarkerOnItsSlot)
{
    selectOnFormationScreen(proxyOf(wing));
    ASSERT_EQ(tactical->getScreen(), TacticalScreen::Formations);
    ASSERT_TRUE(markerShown());
    EXPECT_EQ(marker().getShip(), wing);
    EXPECT_TRUE(marker().getPosition().positionEquals(wing->formations().getFormationSlotWorldPosition(), 0.01f));

    tactical->selection().select(proxyOf(loner), true);
    refresh();
    EXPECT_FALSE(markerShown()) << "a ship in no custom formation hides it";
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Formations);

    tactical->selection().select(proxyOf(wing), true);
    refresh();
    ASSERT_TRUE(markerShown());
    tactical->cancelOrderMode(true, false);
    EXPECT_FALSE(markerShown()) << "leaving the screen takes the marker away";
}

TEST_F(FormationMarkerTest, AnythingButAnOwnShipLeavesTheScreen)
{
    Ship* raider = ship("Raider", "pirates", {600, 0, 0});
    // A nav point is created at the pointer, so the pointer is first put in the middle of the
    // view.
    pointAt({0.5f, 0.5f});
    tactical->createNavPoint();
    TacticalObject* nav = tactical->getNavPoints().front().get();
    const struct
    {
        const char* name;
        TacticalObject* proxy;
        TacticalScreen after;
    } cases[] = {
        {"an own ship", proxyOf(loner), TacticalScreen::Formations},
        {"a foreign ship", proxyOf(raider), TacticalScreen::Main},
        {"a nav point", nav, TacticalScreen::Main},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A case may end on the formation screen or on the main one. Leaving the mode and clearing
        // the selection gives the next case the same start.
        tactical->cancelOrderMode(false, false);
        tactical->selection().clearSelection();
        selectOnFormationScreen(c.proxy);
        EXPECT_EQ(tactical->getScreen(), c.after);
    }
}

TEST_F(FormationMarkerTest, TheMarkerIsDraggedAndTheDragMovesTheShipsSlot)
{
    selectOnFormationScreen(proxyOf(wing));
    ASSERT_TRUE(markerShown());
    // Selecting the marker is what picks it up: the mouse goes into move mode at once, without a
    // separate command.
    tactical->selection().select(&marker(), true);
    refresh();
    EXPECT_EQ(tactical->getMouseMode(), TacticalMouseMode::Move);
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Main) << "the move ends on the main screen";

    // The slot is read before the drag, because afterwards it moves together with the marker and
    // could no longer show that the marker has left its place.
    const Ogre::Vector3 before = wing->formations().getFormationSlotWorldPosition();
    PointerMotion drag;
    drag.x = drag.y = 0.5f;
    drag.relativeX = 40.0f;
    tactical->mouseMoved(drag);
    EXPECT_TRUE(marker().wasMoved());
    EXPECT_FALSE(marker().getPosition().positionEquals(before, 0.01f));
    EXPECT_TRUE(wing->formations().getFormationSlotWorldPosition().positionEquals(marker().getPosition(), 0.01f));
    // A refresh normally places the marker on the ship's slot. Marker and slot must agree by now,
    // or this step would pull the marker back.
    refresh();
    EXPECT_TRUE(markerShown()) << "the moved marker stays where it was put";
    EXPECT_TRUE(wing->formations().getFormationSlotWorldPosition().positionEquals(marker().getPosition(), 0.01f));
}

TEST_F(FormationMarkerTest, AShipLeavingTheSectorTakesTheMarkerAlong)
{
    selectOnFormationScreen(proxyOf(wing));
    ASSERT_TRUE(markerShown());
    // The marker must drop its ship as well as its display, since a kept pointer would refer to a
    // ship that is no longer part of the view.
    tactical->removeObject(wing);
    EXPECT_FALSE(markerShown());
    EXPECT_EQ(marker().getShip(), nullptr);
}

} // namespace
