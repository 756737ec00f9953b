// The markers that exist only on the tactical map: the objective marker, nav points and the custom
// formation position marker, which never keeps a ship that left the world.
#include "ProxyMapFixture.h"
#include "ai/AINodeType.h"
#include "framework/Hash.h"
#include "ships/ShipFormations.h"
#include "tactical/CustomFormationPositionTacticalObject.h"
#include "tactical/MarkerTacticalObject.h"
#include "tactical/NavTacticalObject.h"
#include "tactical/ShipTacticalObject.h"
#include "tactical/TacticalProxyFactory.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSubEntity.h>

namespace {

class MapMarkerTest : public ProxyMapTest
{
protected:
    static std::string materialOf(const TacticalObject& proxy)
    {
        return proxy.getEntity() ? proxy.getEntity()->getSubEntity(0)->getMaterialName() : "no entity";
    }
    static std::string lineOf(TacticalObject& proxy)
    {
        const std::vector<std::string> lines = proxy.getPositions();
        return lines.size() == 1 ? lines.front() : "lines: " + std::to_string(lines.size());
    }
};

TEST_F(MapMarkerTest, AnObjectiveMarkerNamesItsPositionWithoutTrailingZeros)
{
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
    EXPECT_EQ(materialOf(nav), "Objective/mUnselected");
    nav.select();
    EXPECT_EQ(materialOf(nav), "Tactical/navObjSelected");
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
    map.heading = {static_cast<ShipTacticalObject*>(proxy.get())};
    NavTacticalObject nav(map, Ogre::Vector3(500, 0, 0), 0);
    nav.update(0.5f, viewProjection());
    nav.moveBy(20, 0, Ogre::Quaternion::IDENTITY, false); // 20 x 10 x 0.5 = 100 along x
    EXPECT_TRUE(nav.getNavPosition().positionEquals(Ogre::Vector3(600, 0, 0), 0.01f));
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
    marker.update(0.1f, viewProjection());
    EXPECT_TRUE(marker.getPosition().positionEquals(ship->formations().getFormationSlotPosition(), 0.01f));

    marker.moveBy(0, 10, Ogre::Quaternion::IDENTITY, false);
    EXPECT_TRUE(marker.wasMoved());

    // Another object leaving changes nothing; the ship leaving empties the marker.
    Ship* bystander =
        world->getFactories().createShip("bystander", "Bystander", hashString("hornet"), false,
                                         Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, hashString("player"));
    marker.onObjectRemoved(bystander);
    EXPECT_EQ(marker.getShip(), ship);
    marker.onObjectRemoved(ship);
    EXPECT_EQ(marker.getShip(), nullptr);
    EXPECT_FALSE(marker.isShown());
    // A drag or a frame after the removal touches no ship.
    marker.update(0.1f, viewProjection());
    marker.onMoved();
    marker.showFor(*bystander);
    EXPECT_EQ(marker.getShip(), bystander);
    EXPECT_FALSE(marker.wasMoved()) << "showFor makes it follow again";
}

} // namespace
