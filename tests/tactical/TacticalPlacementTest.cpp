// Nav points, the patrol and turn placements, mission markers, the special selections and the camera's way in,
// driven by the tactical commands as the keys give them.
#include "TacticalFixture.h"

#include "ai/AINodeType.h"
#include "tactical/NavTacticalObject.h"
#include "view/CameraMode.h"

#include <OGRE/OgreSceneManager.h>

namespace {

// Steps n enumerators on from first, so it holds only while the commands of a run stand next to
// each other in the enum. SelectNav1 plus 1 is the second nav point and SelectPlayer plus 4 the
// combat ships; a command inserted between them would make these tests send a different one.
TacticalCommand nthCommand(TacticalCommand first, int n)
{
    return static_cast<TacticalCommand>(static_cast<int>(first) + n);
}

// Starts each test in the scene view with no ships of its own, so a test that needs a commanded
// ship has to make and select it first.
class TacticalPlacementTest : public TacticalFixture
{
protected:
    TacticalPlacementTest() { tactical->setViewMode(static_cast<int>(TacticalViewMode::TacticalScene)); }

    // The command takes its place from the cursor, so the pointer has to be moved before it is
    // given. The cursor is in fractions of the screen.
    void createNavAt(const Ogre::Vector2& cursor)
    {
        pointAt(cursor);
        tactical->executeCommand(TacticalCommand::CreateNav);
    }
    // A slot can be empty after a deletion, and -1 tells that apart from index 0. The slot itself
    // must exist, since at() throws beyond the end.
    int navIndex(std::size_t slot) const
    {
        const auto& nav = tactical->getNavPoints().at(slot);
        return nav ? static_cast<const NavTacticalObject&>(*nav).getIndex() : -1;
    }
    std::string navName(std::size_t slot) const
    {
        // Needs a filled slot, as the pointer is dereferenced without a check. getInfoText is
        // called for its effect and its result is dropped: it prepares the lines, the first of
        // which is the name.
        TacticalObject& nav = *tactical->getNavPoints().at(slot);
        nav.getInfoText();
        return nav.getPositions().front();
    }
};

TEST_F(TacticalPlacementTest, ARemovedNavPointsNumberGoesToTheNextNewOne)
{
    for (float x : {0.3f, 0.5f, 0.7f})
        createNavAt({x, 0.5f});
    ASSERT_EQ(tactical->getNavPoints().size(), 3u);
    EXPECT_EQ(world->getMessages().get(WorldFactory::GuiLine).text, "New nav point created...");

    tactical->executeCommand(nthCommand(TacticalCommand::SelectNav1, 1)); // the second nav point
    // The offset of 1 addresses slot 1, the middle one of the three, so the deletion leaves a gap
    // with a nav point on either side.
    EXPECT_EQ(tactical->selection().master(), tactical->getNavPoints()[1].get());
    tactical->executeCommand(TacticalCommand::Delete);
    // Deleting empties the slot but does not close the gap, so the third nav point keeps its
    // number. The selection lets go of the deleted object too and is left without a master.
    EXPECT_EQ(tactical->getNavPoints()[1], nullptr);
    EXPECT_EQ(tactical->selection().master(), nullptr);
    EXPECT_EQ(world->getMessages().get(WorldFactory::GuiLine).text, "Nav point removed...");

    createNavAt({0.4f, 0.4f});
    // The new nav point fills the gap, so the size is still 3 and not 4. Its index counts from 0
    // and its shown name from 1, so slot 1 reads as number 2.
    ASSERT_EQ(tactical->getNavPoints().size(), 3u);
    EXPECT_EQ(navIndex(1), 1);
    EXPECT_EQ(navName(1), "Nav Marker # 2");
}

TEST_F(TacticalPlacementTest, TheNavPointLiesUnderTheCursorAtTheCommandedShipsHeight)
{
    Ship* own = ship("own", "player", {0, 200, 0});
    tactical->selection().select(proxyOf(own), false);
    // The cursor is put where a point at height 200 appears on the screen. If the nav point were
    // laid on the plane y = 0 instead, the same ray would meet it elsewhere, so x and z test the
    // height as well.
    createNavAt(screenOf({500, 200, -300}));
    const Ogre::Vector3 at = tactical->getNavPoints().front()->getPosition();
    EXPECT_NEAR(at.x, 500.0f, 1.0f);
    EXPECT_NEAR(at.y, 200.0f, 0.01f);
    EXPECT_NEAR(at.z, -300.0f, 1.0f);
}

TEST_F(TacticalPlacementTest, SelectNav0AddressesTheTenthNavPointAndMissingOnesAreIgnored)
{
    // The cursor steps from 0.05 to 0.86, which keeps all ten on the screen and apart from each
    // other.
    for (int i = 0; i < 10; ++i)
        createNavAt({0.05f + 0.09f * static_cast<float>(i), 0.5f});
    // The 0 key stands for the tenth nav point, slot 9, and not for the first.
    tactical->executeCommand(TacticalCommand::SelectNav0);
    EXPECT_EQ(tactical->selection().master(), tactical->getNavPoints()[9].get());

    // With the list empty, both commands name slots that do not exist. The selection is cleared as
    // well, so a master found afterwards could only have come from them.
    tactical->clearNavPoints();
    tactical->selection().clearSelection();
    tactical->executeCommand(TacticalCommand::SelectNav0);
    tactical->executeCommand(TacticalCommand::SelectNav1);
    EXPECT_EQ(tactical->selection().master(), nullptr);
}

TEST_F(TacticalPlacementTest, ThePatrolCircleIsResizedWithinItsLimitsAndAClickOrdersThePatrol)
{
    // The ships stand evenly on both sides of the origin, so the middle of the group, where the
    // circle is centred, is zero.
    Ship* first = ship("first", "player", {-200, 0, 0});
    Ship* second = ship("second", "player", {200, 0, 0});
    tactical->selection().applyBoxSelection({proxyOf(first), proxyOf(second)}, true, TacticalModifier::None);
    tactical->executeCommand(TacticalCommand::Patrol);
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::PatrolCircle);
    EXPECT_EQ(tactical->getMouseMode(), TacticalMouseMode::PatrolRadius);
    EXPECT_FLOAT_EQ(tactical->getPatrolRadius(), 350.0f);
    ASSERT_TRUE(tactical->getPatrolCentre());
    EXPECT_TRUE(tactical->getPatrolCentre()->positionEquals(Ogre::Vector3::ZERO, 0.01f));

    // Both pointer movements are added to the radius: 350 - 40 - 30 gives 280, which is raised to
    // 300.
    tactical->mouseMoved({0.5f, 0.5f, -40.0f, -30.0f, 0.0f});
    EXPECT_FLOAT_EQ(tactical->getPatrolRadius(), 300.0f); // 280 stops at the floor
    // The next motion counts from the limited value: 300 + 2000 is cut to 2000, and 2000 - 500 -
    // 100 then gives 1400. Had the radius kept its value beyond the limits, the last step would
    // end elsewhere.
    tactical->mouseMoved({0.5f, 0.5f, 2000.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(tactical->getPatrolRadius(), 2000.0f);
    tactical->mouseMoved({0.5f, 0.5f, -500.0f, -100.0f, 0.0f});
    EXPECT_FLOAT_EQ(tactical->getPatrolRadius(), 1400.0f);

    tactical->executeCommand(TacticalCommand::MouseSelect);
    // The order type, radius and centre are read from the ships only after the AI has had time to
    // take up the order.
    settle();
    for (Ship* ship : {first, second}) {
        EXPECT_EQ(ship->getCurrentOrderType(), static_cast<int>(AINodeType::PatrolPosition));
        EXPECT_NEAR(ship->getPatrolRadius(), 1400.0f, 10.0f); // the AI widens it by a few metres
        EXPECT_TRUE(ship->getPatrolCentre().positionEquals(Ogre::Vector3::ZERO, 0.01f));
    }
    EXPECT_EQ(host->lastCue(), "confirm02");
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Main);
    EXPECT_EQ(tactical->getMouseMode(), TacticalMouseMode::Gui);
    EXPECT_FALSE(tactical->getPatrolCentre()); // the circle left the scene
}

TEST_F(TacticalPlacementTest, EscapeEndsThePatrolPlacementWithoutAnOrder)
{
    Ship* own = ship("own", "player", {0, 0, 0});
    tactical->selection().select(proxyOf(own), false);
    tactical->executeCommand(TacticalCommand::Patrol);
    EXPECT_TRUE(tactical->escapePressed());
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Main);
    EXPECT_FALSE(tactical->getPatrolCentre());
    // The wait matters for a negative check: an order given by mistake would only show after it.
    settle();
    EXPECT_NE(own->getCurrentOrderType(), static_cast<int>(AINodeType::PatrolPosition));
}

TEST_F(TacticalPlacementTest, PatrolWithNothingCommandedStaysOnTheMainScreen)
{
    // With no ship commanded the command is dropped, and neither the screen nor the mouse mode
    // changes.
    tactical->executeCommand(TacticalCommand::Patrol);
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Main);
    EXPECT_EQ(tactical->getMouseMode(), TacticalMouseMode::Gui);
}

// The arrow starts level along the first ship's heading (its pitch dropped), a pointer motion yaws it by
// 20 degrees per pixel and second of frame time the other way, and the ships turn toward 1000 ahead of it.
TEST_F(TacticalPlacementTest, TheTurnArrowFollowsTheFirstShipsHeadingAndTheClickTurnsTheShipsWhereItPoints)
{
    const Ogre::Quaternion heading(Ogre::Degree(90.0f), Ogre::Vector3::UNIT_Y); // nose toward -x
    // The pitch stands on the right of the product, so it acts in the ship's own frame before the
    // yaw. The nose then points toward minus x and 30 degrees up.
    const Ogre::Quaternion nosedUp = heading * Ogre::Quaternion(Ogre::Degree(30.0f), Ogre::Vector3::UNIT_X);
    Ship* first = ship("first", "player", {-200, 0, 0});
    Ship* second = ship("second", "player", {200, 0, 0});
    first->setOrientation(nosedUp);
    tactical->enter(nullptr, false);
    tactical->selection().applyBoxSelection({proxyOf(first), proxyOf(second)}, true, TacticalModifier::None);
    tactical->executeCommand(TacticalCommand::Turn);
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::TurnOrder);
    EXPECT_EQ(tactical->getMouseMode(), TacticalMouseMode::Turn);
    ASSERT_TRUE(tactical->getTurnTarget());
    // The ships' middle is the origin, so 1000 ahead along minus x is this point. With the pitch
    // kept, it would lie near (-866, 500, 0).
    EXPECT_TRUE(tactical->getTurnTarget()->positionEquals({-1000, 0, 0}, 0.5f)) << *tactical->getTurnTarget();

    // This frame supplies the time that scales the pointer motion: -9 pixels times 20 degrees
    // times 0.5 seconds is -90, applied the other way as +90. The heading goes from 90 to 180
    // degrees, so the arrow points along plus z.
    tactical->update(0.5f);
    tactical->mouseMoved({0.5f, 0.5f, -9.0f, 0.0f, 0.0f}); // 90 degrees to the left
    ASSERT_TRUE(tactical->getTurnTarget());
    EXPECT_TRUE(tactical->getTurnTarget()->positionEquals({0, 0, 1000}, 0.5f)) << *tactical->getTurnTarget();

    tactical->executeCommand(TacticalCommand::MouseSelect);
    settle();
    for (Ship* own : {first, second}) {
        EXPECT_EQ(own->getCurrentOrderType(), static_cast<int>(AINodeType::TurnPosition)) << own->getName();
        // Both ships get the same point, measured from the middle of the group and not from each
        // ship, so their final headings converge slightly.
        EXPECT_TRUE(own->getTurnTarget().positionEquals({0, 0, 1000}, 0.5f)) << own->getName();
    }
    EXPECT_EQ(host->lastCue(), "confirm02");
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Main);
    EXPECT_FALSE(tactical->getTurnTarget()) << "the arrow left the scene";
}

TEST_F(TacticalPlacementTest, TurnWithNothingCommandedDoesNothingAndEscapeEndsItWithoutAnOrder)
{
    // The result tells whether a placement was opened: false with nothing commanded, true once a
    // ship is selected below.
    EXPECT_FALSE(tactical->turnCommand());
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Main);

    Ship* own = ship("own", "player", {0, 0, 0});
    tactical->selection().select(proxyOf(own), false);
    EXPECT_TRUE(tactical->turnCommand());
    EXPECT_TRUE(tactical->escapePressed());
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Main);
    EXPECT_FALSE(tactical->getTurnTarget());
    settle();
    EXPECT_NE(own->getCurrentOrderType(), static_cast<int>(AINodeType::TurnPosition));
}

TEST_F(TacticalPlacementTest, MissionMarkersComeAndGoByTheirHandles)
{
    // The caller chooses the handle and later removes the marker by it; it is not a position in
    // the list.
    tactical->addMarker(7, {100, 0, 100});
    tactical->addMarker(9, {-100, 0, 100});
    ASSERT_EQ(tactical->objects().markers().size(), 2u);
    tactical->removeMarker(3); // unknown: nothing
    EXPECT_EQ(tactical->objects().markers().size(), 2u);
    tactical->removeMarker(7);
    ASSERT_EQ(tactical->objects().markers().size(), 1u);
    // The position shows that the marker with handle 9 is the one left, which the count alone
    // would not.
    EXPECT_TRUE(tactical->objects().markers().front()->getPosition().positionEquals({-100, 0, 100}, 0.01f));
    tactical->removeMarker(7); // already gone
    EXPECT_EQ(tactical->objects().markers().size(), 1u);
}

TEST_F(TacticalPlacementTest, SpecialSelectionsPickTheFlownShipOrTheOwnCombatShips)
{
    Ship* flown = ship("flown", "player", {0, 0, 0});
    ship("wing", "player", {300, 0, 0});
    // The raider belongs to another faction and must not be counted, so the combat ships below are
    // the flown one and its wing.
    ship("raider", "pirate", {900, 0, 0});
    // The flown ship is the map's focus ship, which has to be set before SelectPlayer can find it.
    tactical->setFocusShip(flown);
    tactical->executeCommand(TacticalCommand::SelectPlayer);
    EXPECT_EQ(tactical->selection().master(), proxyOf(flown));
    EXPECT_EQ(world->getMessages().get(WorldFactory::GuiLine).text, "Current ship selected...");

    tactical->executeCommand(nthCommand(TacticalCommand::SelectPlayer, 4)); // select_combat_ships
    EXPECT_EQ(tactical->selection().ships().size(), 2u);
    EXPECT_EQ(world->getMessages().get(WorldFactory::GuiLine).text, "Combat ships selected...");

    // No command ship, base or shipyard: the selection is cleared and nothing is said.
    world->getMessages().clear();
    // The two combat ships are still selected when the first of these commands runs, so the empty
    // selection has to be its doing.
    for (int n : {1, 2, 3}) {
        tactical->executeCommand(nthCommand(TacticalCommand::SelectPlayer, n));
        EXPECT_TRUE(tactical->selection().isEmpty()) << n;
    }
    // A single space is what the line reads after clear(), so none of the three commands wrote to
    // it.
    EXPECT_EQ(world->getMessages().get(WorldFactory::GuiLine).text, " ");
}

TEST_F(TacticalPlacementTest, EnteringFromTheShipViewFliesTheCameraOntoTheFlownShip)
{
    Ship* flown = ship("flown", "player", {400, 0, 0});
    tactical->setFocusShip(flown);
    // The scene manager owns the camera under a name that must be unique there, so the test
    // destroys it again below.
    Ogre::Camera* shipCamera = combat::engine().ogre->sceneManager()->createCamera("entry ship camera");
    tactical->enter(shipCamera, false);
    // The camera is still on its way right after the entry; the return mode is the one it takes
    // when the flight ends.
    EXPECT_EQ(tactical->currentCamera().getMode(), CameraMode::Transition);
    EXPECT_EQ(tactical->currentCamera().getReturnMode(), CameraMode::Orbit);
    EXPECT_EQ(tactical->selection().master(), proxyOf(flown));
    // The map was handed this camera, so it is left before the camera is destroyed.
    tactical->exit();
    combat::engine().ogre->sceneManager()->destroyCamera(shipCamera);

    // With neither a focus ship nor a ship camera there is nothing to fly from or to, so the entry
    // must not start a transition.
    tactical->setFocusShip(nullptr);
    tactical->enter(nullptr, false);
    EXPECT_NE(tactical->currentCamera().getMode(), CameraMode::Transition);
    EXPECT_EQ(world->getMessages().get(WorldFactory::GuiLine).text, "Now in TACTICAL mode...");
}

} // namespace
