// Picking on the tactical map: the ray and the small boxes around the cursor, the smallest of several,
// the bodies only a ray may pick, far turrets, the hover text and where it goes.
#include "TacticalFixture.h"

#include "data/DataLibrary.h"
#include "data/PhysicalObject_LibraryObject.h"
#include "framework/Hash.h"
#include "stations/Station.h"
#include "tactical/TacticalPicker.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreRay.h>
#include <OGRE/OgreSphere.h>

#include <algorithm>

namespace {

class TacticalPickingTest : public TacticalFixture
{
protected:
    // A player's platform of the shipped library; the headless engine has no station models, so this platform,
    // which no other test makes, gets a box of 40 by 20 by 60.
    Station* platform(const std::string& name, const Ogre::Vector3& at)
    {
        const std::uint32_t id = hashString("commsPlatform01");
        const PhysicalObject_LibraryObject* definition =
            world->getLibrary()->getPhysicalDefinition(id, ObjectType::Station);
        if (!definition)
            return nullptr;
        if (!Ogre::MeshManager::getSingleton().resourceExists(definition->meshName))
            combat::boxMesh(definition->meshName, Ogre::Vector3(40, 20, 60));
        return world->getFactories().createStation(nullptr, name, name, true, id, Ogre::Quaternion::IDENTITY, at,
                                                   hashString("player"));
    }
};

TEST_F(TacticalPickingTest, TheCursorOnAShipPicksItAndEmptySpacePicksNothing)
{
    Ship* own = ship("own", "player", {300, 0, 0});
    const Ogre::Camera& camera = *tactical->getCurrentCamera();
    EXPECT_EQ(tactical->picker().pick(camera, screenOf(own->getPosition())), proxyOf(own));
    EXPECT_EQ(tactical->picker().pick(camera, screenOf({-600, 0, -600})), nullptr);
}

// A station's map object stays out of sight until the station is reported built; an object not yet on the
// map gets one then.
TEST_F(TacticalPickingTest, ABuiltStationShowsOnTheMapOnceItIsReportedBuilt)
{
    Station* dock = platform("Dock", {400, 0, 0});
    ASSERT_NE(dock, nullptr);
    tactical->addObject(dock);
    const Ogre::Camera& camera = *tactical->getCurrentCamera();
    ASSERT_NE(proxyOf(dock), nullptr);
    EXPECT_EQ(tactical->picker().pick(camera, screenOf(dock->getPosition())), nullptr) << "hidden while building";

    tactical->showObject(dock);
    EXPECT_TRUE(proxyOf(dock)->getEntity()->getVisible());
    EXPECT_EQ(tactical->picker().pick(camera, screenOf(dock->getPosition())), proxyOf(dock));

    Station* late = platform("Late", {-400, 0, 0});
    tactical->showObject(late);
    ASSERT_NE(proxyOf(late), nullptr);
    EXPECT_EQ(tactical->picker().pick(camera, screenOf(late->getPosition())), proxyOf(late));
}

// A station's bounds reach well beyond its hull seen from above: the ray takes it only where the physics ray
// meets its hull, and takes what that ray meets instead (a station below the empty corner), or nothing.
TEST_F(TacticalPickingTest, ALargeBodyIsPickedOnlyWhereItsHullIs)
{
    const auto station = [this](const std::string& name, const Ogre::Vector3& at) {
        Station* made = platform(name, at);
        if (made)
            tactical->showObject(made);
        return made;
    };
    Station* dock = station("Dock", {400, 0, 0});
    ASSERT_NE(dock, nullptr);
    // Close above the station, so that the boxes around the cursor, which catch small proxies, stay clear of its
    // middle and only the ray can take it.
    tactical->currentCamera().placeAt(Ogre::Quaternion(Ogre::Degree(-90.0f), Ogre::Vector3::UNIT_X),
                                      dock->getPosition() + Ogre::Vector3(0, 1000, 0));
    const Ogre::Camera& camera = *tactical->getCurrentCamera();
    const Ogre::AxisAlignedBox hull = proxyOf(dock)->getEntity()->getWorldBoundingBox(true);
    const Ogre::Vector3 corner = dock->getPosition() + Ogre::Vector3(hull.getHalfSize().x + 5.0f, 0.0f, 25.0f);
    ASSERT_LT(corner.distance(dock->getPosition()), hull.getHalfSize().length()) << "the corner should be in bounds";

    EXPECT_EQ(tactical->picker().pick(camera, screenOf(dock->getPosition())), proxyOf(dock));
    EXPECT_EQ(tactical->picker().pick(camera, screenOf(corner)), nullptr);

    Station* below = station("Below", corner - Ogre::Vector3(0, 100, 0));
    EXPECT_EQ(tactical->picker().pick(camera, screenOf(corner)), proxyOf(below));
}

TEST_F(TacticalPickingTest, ABoxBesideASmallShipStillCatchesIt)
{
    Ship* own = ship("own", "player", {0, 0, 0});
    const Ogre::Camera& camera = *tactical->getCurrentCamera();
    const Ogre::Vector2 beside = screenOf(own->getPosition()) + Ogre::Vector2(0.01f, 0.0f);
    const Ogre::Ray ray = camera.getCameraToViewportRay(beside.x, beside.y);
    const float bounds = proxyOf(own)->getEntity()->getWorldBoundingBox(true).getHalfSize().length();
    ASSERT_FALSE(ray.intersects(Ogre::Sphere(own->getPosition(), std::max(10.0f, bounds))).first)
        << "the ray alone should miss";
    EXPECT_EQ(tactical->picker().pick(camera, beside), proxyOf(own));
}

TEST_F(TacticalPickingTest, OfOverlappingProxiesTheSmallestWinsAndTheFirstOnEqualSize)
{
    Ship* large = ship("large", "pirates", {0, 0, 0});
    Ship* small = ship("small", "pirates", {0, 0, 0});
    Ship* twin = ship("twin", "pirates", {0, 0, 0});
    proxyOf(large)->getNode()->setScale(3, 3, 3);
    EXPECT_EQ(TacticalSelection::pickSmallest({proxyOf(large), proxyOf(small), proxyOf(twin)}), proxyOf(small));
    EXPECT_EQ(tactical->picker().pick(*tactical->getCurrentCamera(), screenOf({0, 0, 0})), proxyOf(small));
    EXPECT_EQ(TacticalSelection::pickSmallest({proxyOf(twin), proxyOf(small)}), proxyOf(twin));
    EXPECT_EQ(TacticalSelection::pickSmallest({}), nullptr);
}

// The ray takes a proxy by its world bounds, which a scaled and turned node makes larger than the mesh's own
// box: just inside their half diagonal it hits, just outside it misses.
TEST_F(TacticalPickingTest, TheRayReachesAScaledTurnedProxyToTheEdgeOfItsWorldBounds)
{
    Ship* own = ship("own", "player", {0, 0, 0});
    TacticalObject* proxy = proxyOf(own);
    proxy->getNode()->setScale(30, 10, 20);
    proxy->getNode()->setOrientation(Ogre::Quaternion(Ogre::Degree(45.0f), Ogre::Vector3::UNIT_Y));
    const float reach = proxy->getEntity()->getWorldBoundingBox(true).getHalfSize().length();
    ASSERT_GT(reach, 30 * proxy->getEntity()->getBoundingBox().getHalfSize().length()) << "the turn should widen it";
    const Ogre::Camera& camera = *tactical->getCurrentCamera();
    for (const Ogre::Vector3& side : {Ogre::Vector3::UNIT_X, Ogre::Vector3::UNIT_Z}) {
        EXPECT_EQ(tactical->picker().pick(camera, screenOf(side * reach * 0.97f)), proxy) << side;
        EXPECT_EQ(tactical->picker().pick(camera, screenOf(side * reach * 1.03f)), nullptr) << side;
    }
}

TEST(TacticalPicker, ARectangleThinnerOrLowerThanOneHundredthIsAClick)
{
    struct Case
    {
        Ogre::Vector2 a, b;
        bool click;
    };
    const std::vector<Case> cases = {
        {{0.1f, 0.1f}, {0.3f, 0.105f}, true}, // 0.2 wide, 0.005 high
        {{0.1f, 0.1f}, {0.105f, 0.5f}, true},
        {{0.1f, 0.1f}, {0.2f, 0.2f}, false},
        {{0.5f, 0.5f}, {0.5f, 0.5f}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TacticalPicker::isClickRectangle(c.a, c.b), c.click) << c.a << " " << c.b;
}

TEST(TacticalPicker, TheHoverTextSitsBesideTheCursorOrFlipsNearTheEdges)
{
    EXPECT_TRUE(TacticalPicker::hoverPosition({0.5f, 0.5f}).positionEquals({0.52f, 0.52f}, 1e-5f));
    EXPECT_TRUE(TacticalPicker::hoverPosition({0.9f, 0.3f}).positionEquals({0.7f, 0.32f}, 1e-5f));
    EXPECT_TRUE(TacticalPicker::hoverPosition({0.2f, 0.95f}).positionEquals({0.22f, 0.75f}, 1e-5f));
}

TEST_F(TacticalPickingTest, TheHoverTestShowsTheLinesOfTheProxyUnderTheCursor)
{
    Ship* own = ship("own", "player", {0, 0, 0});
    pointAt(screenOf(own->getPosition()));
    ASSERT_TRUE(tactical->updateHover());
    EXPECT_EQ(tactical->getHovered(), proxyOf(own));
    EXPECT_FALSE(tactical->getHoverLines().empty());

    pointAt(screenOf({-800, 0, 800}));
    EXPECT_FALSE(tactical->updateHover());
    EXPECT_EQ(tactical->getHovered(), nullptr);
    EXPECT_TRUE(tactical->getHoverLines().empty());
}

TEST_F(TacticalPickingTest, AHoveredProxyThatGoesIsForgotten)
{
    Ship* own = ship("own", "player", {0, 0, 0});
    pointAt(screenOf(own->getPosition()));
    ASSERT_TRUE(tactical->updateHover());
    tactical->removeObject(own);
    EXPECT_EQ(tactical->getHovered(), nullptr);
}

} // namespace
