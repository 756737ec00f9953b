// The markers that exist only on the tactical map: the objective marker, nav points, the custom
// formation position marker and the shipyard rally point marker, which never keep an object that left
// the world.
#include "ProxyMapFixture.h"
#include "ai/AINodeType.h"
#include "framework/Hash.h"
#include "ships/ShipFormations.h"
#include "stations/Shipyard.h"
#include "stations/Station.h"
#include "tactical/CustomFormationPositionTacticalObject.h"
#include "tactical/MarkerTacticalObject.h"
#include "tactical/NavTacticalObject.h"
#include "tactical/ShipTacticalObject.h"
#include "tactical/ShipyardRallyPointTacticalObject.h"
#include "tactical/TacticalProxyFactory.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreSubEntity.h>

namespace {

// Holds the readings that these tests share. A missing entity, node, line or text row comes out of
// them as an odd value or as false, so the test fails with a readable comparison instead of
// crashing on a null pointer.
class MapMarkerTest : public ProxyMapTest
{
protected:
    static std::string materialOf(const TacticalObject& proxy)
    {
        return proxy.getEntity() ? proxy.getEntity()->getSubEntity(0)->getMaterialName() : "no entity";
    }
    // With any other number of rows than one the result is the count, for example "lines: 0". That
    // can't equal an expected label, and it still shows in the failure what came back.
    static std::string lineOf(TacticalObject& proxy)
    {
        const std::vector<std::string> lines = proxy.getPositions();
        return lines.size() == 1 ? lines.front() : "lines: " + std::to_string(lines.size());
    }
    Ship* playerShip(const std::string& name, const Ogre::Vector3& position)
    {
        return world->getFactories().createShip(name, name, hashString("hornet"), false, Ogre::Quaternion::IDENTITY,
                                                position, hashString("player"));
    }
    // The rally point tests need a station whose getShipyard is not null, so the definition named
    // here has to be one that brings a shipyard with it.
    Station* shipyardStation(const Ogre::Vector3& position)
    {
        return world->getFactories().createStation(nullptr, "yard", "yard", true, hashString("shipyardStation01"),
                                                   Ogre::Quaternion::IDENTITY, position, hashString("player"));
    }
    // A node without a parent counts as out of the scene, so a marker may either drop its node or
    // merely detach it to pass as gone.
    static bool inScene(const TacticalObject& marker)
    {
        return marker.getNode() && marker.getNode()->getParent() != nullptr;
    }
    // An Ogre manual object that is attached to no node isn't drawn, so having the line object is
    // not enough.
    static bool lineShown(const ShipyardRallyPointTacticalObject& marker)
    {
        return marker.getRallyLine() && marker.getRallyLine()->isAttached();
    }
};

TEST_F(MapMarkerTest, AnObjectiveMarkerNamesItsPositionWithoutTrailingZeros)
{
    // 1 and 3 must lose their decimals and 2.5 must keep its one digit. 2.5 is exact as a float,
    // so the text can be compared literally.
    MarkerTacticalObject marker(map, Ogre::Vector3(1, 2.5f, 3));
    EXPECT_EQ(lineOf(marker), "Objective: go to position X: 1 Y: 2.5 Z: 3");
    EXPECT_EQ(marker.getKind(), TacticalObjectKind::Objective);
    EXPECT_TRUE(marker.getPosition().positionEquals(Ogre::Vector3(1, 2.5f, 3)));
    ASSERT_NE(marker.getEntity(), nullptr);
    EXPECT_EQ(marker.getEntity()->getQueryFlags(), 1u) << "the player can point at it";
    marker.select();
    EXPECT_EQ(materialOf(marker), "Objective/mSelected");
    marker.unselect();
    EXPECT_EQ(materialOf(marker), "Objective/mUnselected");
    EXPECT_FALSE(marker.isSelected());
}

TEST_F(MapMarkerTest, ANavPointCountsFromOneAndKeepsItsFirstMaterialUntilSelected)
{
    NavTacticalObject nav(map, Ogre::Vector3(50, 0, 50), 0);
    EXPECT_EQ(lineOf(nav), "Nav Marker # 1");
    EXPECT_EQ(nav.getKind(), TacticalObjectKind::Nav);
    // Until the first selection the material is the objective marker's. After select and unselect
    // it is the nav point's own unselected material, so a fresh nav point and an unselected one
    // differ.
    EXPECT_EQ(materialOf(nav), "Objective/mUnselected");
    nav.select();
    EXPECT_EQ(materialOf(nav), "Tactical/navObjSelected");
    // Takes the pickable state away first. Otherwise the query flags checked below could simply be
    // left over from construction and would prove nothing about unselect.
    nav.makeUnpickable();
    nav.unselect();
    EXPECT_EQ(materialOf(nav), "Tactical/navObjUnselected");
    EXPECT_EQ(nav.getEntity()->getQueryFlags(), 1u) << "unselect makes it pickable again";
}

TEST_F(MapMarkerTest, DraggingANavPointSendsTheShipsHeadingForItToItsNewPlace)
{
    Ship* ship =
        world->getFactories().createShip("runner", "Runner", hashString("hornet"), false, Ogre::Quaternion::IDENTITY,
                                         Ogre::Vector3::ZERO, hashString("player"));
    ship->setAIActive(true);
    ship->orderGoToPosition(Ogre::Vector3(500, 0, 0), true, false, false);
    auto proxy = tactical::makeWorldProxy(map, *ship);
    // The recording map doesn't search by position but hands this list back as it is, so the
    // ship's proxy is entered by hand. The list holds a plain pointer, and the proxy must
    // therefore live until the drag is done.
    map.heading = {static_cast<ShipTacticalObject*>(proxy.get())};
    NavTacticalObject nav(map, Ogre::Vector3(500, 0, 0), 0);
    // The 0.5 given here is the last factor in the drag's distance, so the frame has to come
    // before the drag.
    nav.update(0.5f, viewProjection());
    nav.moveBy(20, 0, Ogre::Quaternion::IDENTITY, false); // 20 x 10 x 0.5 = 100 along x
    EXPECT_TRUE(nav.getNavPosition().positionEquals(Ogre::Vector3(600, 0, 0), 0.01f));
    // One entry means that the new place took over from the old one instead of being added behind
    // it. It is asserted because front() below needs an element.
    ASSERT_EQ(ship->getRoutePositions().size(), 1u);
    EXPECT_TRUE(ship->getRoutePositions().front().positionEquals(Ogre::Vector3(600, 0, 0), 0.01f));
}

TEST_F(MapMarkerTest, TheCustomFormationMarkerFollowsTheSlotUntilMovedAndLetsGoOfARemovedShip)
{
    Ship* ship =
        world->getFactories().createShip("wing", "Wing", hashString("hornet"), false, Ogre::Quaternion::IDENTITY,
                                         Ogre::Vector3(300, 0, 0), hashString("player"));
    CustomFormationPositionTacticalObject marker(map);
    marker.showFor(*ship);
    EXPECT_EQ(lineOf(marker), "Custom formation position marker");
    // An unmoved marker goes to the ship's formation slot on a frame, so the expected place is
    // read from the ship's formations and not written as a number.
    marker.update(0.1f, viewProjection());
    EXPECT_TRUE(marker.getPosition().positionEquals(ship->formations().getFormationSlotPosition(), 0.01f));

    // A drag by the second amount alone, with the first at zero, must already count as moved.
    marker.moveBy(0, 10, Ogre::Quaternion::IDENTITY, false);
    EXPECT_TRUE(marker.wasMoved());

    // Another object leaving changes nothing; the ship leaving empties the marker.
    Ship* bystander =
        world->getFactories().createShip("bystander", "Bystander", hashString("hornet"), false,
                                         Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, hashString("player"));
    marker.onObjectRemoved(bystander);
    EXPECT_EQ(marker.getShip(), ship);
    // The test gives the notice itself and doesn't destroy the ship, so what follows shows the
    // marker's own reaction to the call.
    marker.onObjectRemoved(ship);
    EXPECT_EQ(marker.getShip(), nullptr);
    EXPECT_FALSE(marker.isShown());
    // A drag or a frame after the removal touches no ship.
    marker.update(0.1f, viewProjection());
    marker.onMoved();
    // The next ship must get a marker that follows its slot, whatever the drag and the removal
    // above left behind.
    marker.showFor(*bystander);
    EXPECT_EQ(marker.getShip(), bystander);
    EXPECT_FALSE(marker.wasMoved()) << "showFor makes it follow again";
}

TEST_F(MapMarkerTest, TheRallyPointMarkerShowsWhereTheShipyardsShipsGatherWithALineFromItsOwner)
{
    Station* station = shipyardStation(Ogre::Vector3(0, 0, 0));
    Shipyard* yard = station->getShipyard();
    ASSERT_NE(yard, nullptr);
    ShipyardRallyPointTacticalObject marker(map);
    EXPECT_EQ(marker.getKind(), TacticalObjectKind::RallyPoint);
    marker.setShipyard(yard);
    EXPECT_FALSE(marker.isShown()) << "a shipyard with neither rally point nor rally ship shows nothing";
    // Hidden doesn't mean unbound: the marker already holds the shipyard, so it can name the
    // station that owns it.
    EXPECT_EQ(marker.getOwner(), station);

    // The marker writes through to the shipyard. The point is stored there, and the marker appears
    // in the same call, without another setShipyard.
    marker.setRallyPoint(Ogre::Vector3(500, 0, 0));
    EXPECT_TRUE(yard->hasRallyPoint());
    EXPECT_EQ(yard->getRallyPoint(), Ogre::Vector3(500, 0, 0));
    ASSERT_TRUE(inScene(marker));
    EXPECT_EQ(lineOf(marker), "Rally point");
    EXPECT_EQ(materialOf(marker), "Line/Green");
    EXPECT_EQ(marker.getEntity()->getVisibilityFlags(), 3u);
    EXPECT_EQ(marker.getEntity()->getQueryFlags(), 1u) << "the player can pick it up on the tactical scene";
    EXPECT_EQ(marker.getNode()->getScale(), Ogre::Vector3(25, 25, 25));
    ASSERT_TRUE(lineShown(marker));
    EXPECT_EQ(marker.getRallyLine()->getName(), "rallyPointManualLine");

    marker.update(0.1f, viewProjection());
    EXPECT_EQ(marker.getPosition(), Ogre::Vector3(500, 0, 0));
    // A manual object gains a section with each begin and end, so a redraw has to clear the old
    // line first or the count would grow beyond one.
    ASSERT_EQ(marker.getRallyLine()->getSections().size(), 1u) << "one line from the owner to the rally point";
    EXPECT_EQ(marker.getRallyLine()->getSections().front()->getMaterialName(), "Line/Green");

    // A rally ship takes the rally point's place: the marker's node goes, the line stays.
    Ship* leader = playerShip("leader", Ogre::Vector3(-400, 0, 0));
    // The rally ship is set on the shipyard directly, without the marker taking part. Calling
    // setShipyard again with the same shipyard makes the marker take up the new state.
    yard->setRallyShip(leader);
    marker.setShipyard(yard);
    // isShown covers the line as well as the node, so it stays true while inScene is already
    // false.
    EXPECT_TRUE(marker.isShown());
    EXPECT_FALSE(inScene(marker));
    EXPECT_TRUE(lineShown(marker));
}

TEST_F(MapMarkerTest, DraggingTheRallyPointMarkerMovesTheRallyPointAndDropsTheRallyShip)
{
    Shipyard* yard = shipyardStation(Ogre::Vector3(0, 0, 0))->getShipyard();
    ShipyardRallyPointTacticalObject marker(map);
    marker.setShipyard(yard);
    marker.setRallyPoint(Ogre::Vector3(500, 0, 0));
    marker.update(0.5f, viewProjection());
    marker.moveBy(20, 0, Ogre::Quaternion::IDENTITY, false); // 20 x 10 x 0.5 = 100 along x
    // Reads the shipyard and not the marker: the drag must have stored 500 + 100 = 600 there
    // without waiting for another frame.
    EXPECT_TRUE(yard->getRallyPoint().positionEquals(Ogre::Vector3(600, 0, 0), 0.01f));

    yard->setRallyShip(playerShip("leader", Ogre::Vector3(-400, 0, 0)));
    // No drag comes before this call, so the marker still stands at 600. The shipyard must end
    // with that point and without the rally ship, since the player's placing of the marker wins
    // over a ship.
    marker.onMoved();
    EXPECT_FALSE(yard->hasRallyShip());
    EXPECT_TRUE(yard->hasRallyPoint());
    EXPECT_TRUE(yard->getRallyPoint().positionEquals(Ogre::Vector3(600, 0, 0), 0.01f));
}

TEST_F(MapMarkerTest, TheRallyPointMarkerLetsGoOfItsShipyardWhenItsOwnerOrRallyShipLeaves)
{
    Station* station = shipyardStation(Ogre::Vector3(0, 0, 0));
    Shipyard* yard = station->getShipyard();
    Ship* bystander = playerShip("bystander", Ogre::Vector3(0, 0, 900));
    Ship* leader = playerShip("leader", Ogre::Vector3(-400, 0, 0));
    ShipyardRallyPointTacticalObject marker(map);

    struct Case
    {
        PhysicalObject* removed;
        // True where the marker must give up its shipyard and, with it, the line; false where
        // nothing may change.
        bool hides;
        const char* why;
    };
    // The last row has to be one that hides the marker, because the checks after the loop start
    // from the marker without a shipyard that this row leaves behind.
    const std::vector<Case> cases = {
        {bystander, false, "another object leaving changes nothing"},
        {leader, true, "the rally ship leaving"},
        {station, true, "the shipyard's owner leaving"},
    };
    for (const Case& c : cases) {
        // Sets the rally ship and binds the marker again for each row, since a row that hides
        // leaves the marker empty. No row depends on the one before it.
        yard->setRallyShip(leader);
        marker.setShipyard(yard);
        ASSERT_TRUE(marker.isShown()) << c.why;
        marker.onObjectRemoved(c.removed);
        EXPECT_EQ(marker.isShown(), !c.hides) << c.why;
        EXPECT_EQ(marker.getShipyard(), c.hides ? nullptr : yard) << c.why;
        EXPECT_EQ(lineShown(marker), !c.hides) << c.why;
    }
    // Without a shipyard a frame, a drag, a clear or another removal touches nothing.
    marker.update(0.1f, viewProjection());
    marker.onMoved();
    marker.clearRallyPoint();
    marker.onObjectRemoved(station);
    EXPECT_EQ(marker.getOwner(), nullptr);
    // The last pass of the loop set the leader as rally ship. A drag that still reached the
    // shipyard would have dropped it, so its presence shows that the calls above changed nothing
    // there.
    EXPECT_TRUE(yard->hasRallyShip());
}

TEST_F(MapMarkerTest, ClearingTheRallyPointHidesTheMarkerAndTheShipScenesMarkerIsNotPicked)
{
    Shipyard* yard = shipyardStation(Ogre::Vector3(0, 0, 0))->getShipyard();
    ShipyardRallyPointTacticalObject marker(map);
    marker.setShipyard(yard);
    marker.setRallyPoint(Ogre::Vector3(500, 0, 0));
    // Clearing works on both sides: the shipyard loses its rally point and the marker lets go of
    // the shipyard.
    marker.clearRallyPoint();
    EXPECT_FALSE(yard->hasRallyPoint());
    EXPECT_FALSE(marker.isShown());
    EXPECT_FALSE(inScene(marker));
    EXPECT_EQ(marker.getShipyard(), nullptr);

    // The mode changes before the second marker exists, so its entity is made for the ship scene
    // and gets query flags 2 instead of 1. currentScene stays null, so the map still names the
    // tactical scene as the current one.
    map.viewMode = TacticalViewMode::ShipScene;
    ShipyardRallyPointTacticalObject overShips(map);
    overShips.setShipyard(yard);
    overShips.setRallyPoint(Ogre::Vector3(-500, 0, 0));
    ASSERT_NE(overShips.getEntity(), nullptr);
    EXPECT_EQ(overShips.getEntity()->getQueryFlags(), 2u) << "over the ship scene it is only shown";
}

} // namespace
