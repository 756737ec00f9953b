// The rally point of the selection shipyard on the tactical map (the GUI without a window): placed by a right
// click on empty space while an own shipyard station is selected, picked up and set down with the select
// button, cleared by a right click on its marker, given a rally ship by a right click on an own ship, and
// never kept once the shipyard's station has left.
#include "TacticalFixture.h"

#include "framework/GuiHelpers.h"
#include "framework/Hash.h"
#include "framework/WindowPath.h"
#include "stations/Shipyard.h"
#include "stations/Station.h"
#include "support/GuiTestSystem.h"
#include "tactical/ShipyardRallyPointTacticalObject.h"

#include <CEGUI/CEGUI.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSceneNode.h>

namespace rallyPoint {
namespace {

// Each test starts with one player station in an open map and follows two states that have to
// agree: the rally point kept by the shipyard and the marker object held by the controller. The
// usual path is to select the station, let a few frames pass so the periodic refresh has run,
// click or drag, and then compare both sides. Selection matters throughout, because the marker is
// shown for the shipyard of the selected station and becomes the selection itself while it is
// moved. The GUI system serves the whole suite; station and marker are made anew for each test.
class TacticalRallyPointTest : public TacticalFixture
{
protected:
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }

    void SetUp() override
    {
        combat::boxMesh("unitNavCircle.mesh", Ogre::Vector3(2, 0.2f, 2));
        tactical->enter(nullptr, false);
        // The marker is picked on the tactical scene; over the ship scene it is only shown.
        tactical->setViewMode(0);
        lookDown();
        // At z = 800 the station is 1000 units from (-600, 0, 0), where the tests click, so those
        // clicks land on empty space.
        station = world->getFactories().createStation(nullptr, "yard", "yard", true, hashString("shipyardStation01"),
                                                      Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, 800),
                                                      hashString("player"));
        // The tests select the station through proxyOf(), so the map has to know it first.
        tactical->addObject(station);
        yard = station->getShipyard();
    }
    // A derived destructor runs before the base fixture's members go, so the controller is
    // destroyed ahead of the rest of them and before the suite stops the GUI.
    ~TacticalRallyPointTest() override { tactical.reset(); }

    // Enough frames for at least one periodic refresh of the open screen.
    void refresh()
    {
        for (int frame = 0; frame < 3; ++frame)
            tactical->update(1.0f / 20.0f);
    }
    // Selects directly, without a click, and runs the refresh, so getSelectionShipyard() is up to
    // date when the caller goes on.
    void selectYard()
    {
        tactical->selection().select(proxyOf(station), false);
        refresh();
    }
    // Dereferences without a check, so it may be called only while the map is open:
    // getRallyPoint() is null after exit(). Fetch the marker anew after a change of view instead
    // of keeping the reference.
    ShipyardRallyPointTacticalObject& marker() const { return *tactical->getRallyPoint(); }
    // Sends the press alone. Setting the marker down is a separate step, releaseRallyPoint().
    void pressSelectAt(const Ogre::Vector3& point)
    {
        pointAt(screenOf(point));
        tactical->executeCommand(TacticalCommand::MouseSelect);
    }

    Station* station = nullptr;
    Shipyard* yard = nullptr;
};

TEST_F(TacticalRallyPointTest, ARightClickOnEmptySpacePlacesTheSelectedShipyardsRallyPointAtTheShipyardsHeight)
{
    ASSERT_NE(tactical->getRallyPoint(), nullptr);
    ASSERT_NE(yard, nullptr);
    selectYard();
    ASSERT_EQ(tactical->getSelectionShipyard(), yard);
    EXPECT_FALSE(marker().isShown()) << "no rally point yet";

    rightClickOn({-600, 0, 0});
    ASSERT_TRUE(yard->hasRallyPoint());
    EXPECT_TRUE(marker().isShown());
    EXPECT_EQ(marker().getShipyard(), yard);
    // Placing is done with the one click; only picking the marker up switches the mouse to Move.
    EXPECT_EQ(tactical->getMouseMode(), TacticalMouseMode::Gui);
    refresh();
    EXPECT_TRUE(marker().getPosition().positionEquals(yard->getRallyPoint()));

    // Another selection hides it; the shipyard's station selected again shows it again.
    Ship* wing = ship("wing", "player", {600, 0, 0});
    // No second right click is made before the marker shows again, so the point has to be kept by
    // the shipyard while another object is selected.
    tactical->selection().select(proxyOf(wing), false);
    refresh();
    EXPECT_FALSE(marker().isShown());
    EXPECT_EQ(tactical->getSelectionShipyard(), nullptr);
    selectYard();
    EXPECT_TRUE(marker().isShown());
    EXPECT_EQ(marker().getShipyard(), yard);
}

TEST_F(TacticalRallyPointTest, TheMarkerIsPickedUpMovedAndSetDownWithTheShipyardSelectedAgain)
{
    selectYard();
    rightClickOn({-600, 0, 0});
    refresh();
    pressSelectAt(marker().getPosition());
    // The marker itself takes the station's place as the selection, which is why the release below
    // has to select the station again.
    ASSERT_EQ(tactical->selection().master(), &marker());
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::MoveObject);
    EXPECT_EQ(tactical->getMouseMode(), TacticalMouseMode::Move);
    // Scene queries match flags bit by bit: 2 and 1 share no bit, so a query with mask 1 passes
    // over the moving marker. After the release the flags are 1 again.
    EXPECT_EQ(marker().getEntity()->getQueryFlags(), 2u) << "not picked while it moves";
    EXPECT_TRUE(getWindow("MoveObject/txtInfoRotate")->isVisible());
    for (const char* hidden : {"MoveObject/txtDistanceMsg", "MoveObject/txtPhysicsMsg", "MoveObject/Selection"})
        EXPECT_FALSE(getWindow(hidden)->isVisible()) << hidden;

    const Ogre::Vector3 before = yard->getRallyPoint();
    tactical->update(0.1f);
    PointerMotion motion;
    // The motion is relative, so the test checks only the direction of the shift, not a distance.
    motion.relativeX = 50.0f;
    tactical->mouseMoved(motion);
    tactical->releaseRallyPoint();
    EXPECT_GT(yard->getRallyPoint().x - before.x, 0.0f) << "to the right of a camera looking down";
    EXPECT_EQ(yard->getRallyPoint(), marker().getPosition());
    EXPECT_EQ(tactical->selection().master(), proxyOf(station));
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Main);
    EXPECT_EQ(tactical->getMouseMode(), TacticalMouseMode::Gui);
    EXPECT_EQ(marker().getEntity()->getQueryFlags(), 1u);
}

TEST_F(TacticalRallyPointTest, RightClicksClearTheRallyPointOrMakeAnOwnShipTheRallyShip)
{
    // Leader and raider stand 600 units apart, so a click on one cannot pick the other.
    Ship* leader = ship("leader", "player", {600, 0, 0});
    ship("raider", "pirates", {600, 0, -600});
    selectYard();
    rightClickOn({-600, 0, 0});
    refresh();
    rightClickOn(marker().getPosition());
    EXPECT_FALSE(yard->hasRallyPoint()) << "a right click on the marker clears the rally point";
    EXPECT_FALSE(marker().isShown());
    EXPECT_EQ(tactical->selection().master(), proxyOf(station)) << "the marker was not the selection";

    // Emptied so that the confirm02 expected below cannot come from the clicks made above.
    host->cues.clear();
    rightClickOn({600, 0, -600});
    EXPECT_FALSE(yard->hasRallyShip()) << "a foreign ship is no rally ship";
    rightClickOn(leader->getPosition());
    EXPECT_EQ(yard->getRallyShip(), leader);
    EXPECT_EQ(host->lastCue(), "confirm02");
    EXPECT_EQ(marker().getShipyard(), yard);
}

TEST_F(TacticalRallyPointTest, TheShipyardsStationLeavingWhileTheMarkerMovesLeavesNothingBehind)
{
    selectYard();
    rightClickOn({-600, 0, 0});
    refresh();
    pressSelectAt(marker().getPosition());
    ASSERT_EQ(tactical->getScreen(), TacticalScreen::MoveObject);

    // The selection is the marker at this moment, not the station, so a check of whether the
    // removed object is selected would find nothing. The tie from marker to shipyard to station
    // has to be followed.
    tactical->removeObject(station);
    EXPECT_EQ(tactical->selection().master(), nullptr);
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Main);
    EXPECT_EQ(tactical->getSelectionShipyard(), nullptr);
    EXPECT_EQ(marker().getShipyard(), nullptr);
    EXPECT_FALSE(marker().isShown());
    refresh();
    // A late release and a right click, with no shipyard selected any more, must do nothing.
    tactical->releaseRallyPoint();
    rightClickOn({-600, 0, 0});
    EXPECT_EQ(tactical->getSelectionShipyard(), nullptr);
}

TEST_F(TacticalRallyPointTest, TheMarkerIsMadeAgainForEachViewAndGoesWithTheMode)
{
    selectYard();
    rightClickOn({-600, 0, 0});
    // SetUp() chose view 0, so this toggle leads to the ship scene and the next one back to the
    // tactical scene.
    tactical->toggleViewMode();
    ASSERT_NE(tactical->getRallyPoint(), nullptr);
    EXPECT_EQ(tactical->selection().master(), proxyOf(station));
    EXPECT_EQ(marker().getShipyard(), yard);
    ASSERT_NE(marker().getEntity(), nullptr);
    EXPECT_EQ(marker().getEntity()->getQueryFlags(), 2u) << "over the ship scene it is only shown";

    // A marker picked up on the tactical scene is not selected again in the other view.
    tactical->toggleViewMode();
    // The click positions are worked out through the camera, so it is pointed down again after the
    // view has changed.
    lookDown();
    refresh();
    pressSelectAt(marker().getPosition());
    ASSERT_EQ(tactical->selection().master(), &marker());
    tactical->toggleViewMode();
    // The station is selected again across a toggle, the marker is not: its object is replaced,
    // and a kept pointer would name the old one.
    EXPECT_EQ(tactical->selection().master(), nullptr);

    tactical->exit();
    EXPECT_EQ(tactical->getRallyPoint(), nullptr);
    EXPECT_TRUE(yard->hasRallyPoint()) << "the rally point itself stays with the shipyard";
}

} // namespace
} // namespace rallyPoint
