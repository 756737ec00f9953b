// The player's ship on the map: always discovered with its own detection range, the discovery scan, the route
// line and destination circle, the dashed movement trace, the light that travels with it, and the end of the
// wanted period.
#include "overworld/MapShipFixture.h"

#include "overworld/objects/ships/ShipMovementTrace.h"
#include "overworld/objects/ships/ShipRouteLine.h"
#include "overworld/scene/MapMarkerView.h"

#include <OgreBillboard.h>
#include <OgreBillboardSet.h>
#include <OgreLight.h>
#include <OgreManualObject.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>

namespace {

// Tests update one ship at a time through step(), so other ships stay where they were put and
// distances hold for the whole test.
class PlayerShipTest : public MapShipFixture
{
protected:
    void step(ShipOverworldObject& ship, float seconds) { ship.update(seconds, seconds, Ogre::Matrix4::IDENTITY); }
};

// A map view whose sets are plain billboard sets of the test's scene, and whose frustum holds every node or none.
class OneSetView : public MapMarkerView
{
public:
    // Ordinary markers share one set and the player's marker has its own, so a test can count the
    // player's billboards apart from the rest. The scene manager owns both sets.
    explicit OneSetView(Ogre::SceneManager& scene)
        : kinds(scene.createBillboardSet()), player(scene.createBillboardSet())
    {}
    Ogre::BillboardSet* getObjectiveMarkerSet(int) override { return kinds; }
    Ogre::BillboardSet* getSelectionMarkerSet() override { return kinds; }
    Ogre::BillboardSet* getKindMarkerSet(MapObjectKind) override { return kinds; }
    Ogre::BillboardSet* getShipClassMarkerSet(int) override { return kinds; }
    Ogre::BillboardSet* createPlayerMarker() override { return player; }
    // The node is ignored: the whole scene is in view or out of it, as the test sets inView.
    bool isNodeVisible(const Ogre::SceneNode*) const override { return inView; }
    Ogre::Vector3 getYawPitchRollToward(const Ogre::Vector3&) const override { return Ogre::Vector3::ZERO; }
    float getVerticalFieldOfViewDegrees() const override { return 45.0f; }
    float getHorizontalFieldOfViewDegrees() const override { return 60.0f; }

    Ogre::BillboardSet* kinds;
    Ogre::BillboardSet* player;
    bool inView = true;
};

TEST_F(PlayerShipTest, ThePlayerIsDiscoveredAndSeesFiveHundredUnitsFurther)
{
    PlayerOverworldObject& player = *addPlayer({0, 0, 0});
    EXPECT_TRUE(player.isDiscovered());
    EXPECT_EQ(player.getDetectionRange(), 500.0f);
    EXPECT_TRUE(player.isPlayer());
}

TEST_F(PlayerShipTest, TheScanFindsShipsInReachAndLosesOtherSidesShipsBeyondIt)
{
    fighter->discoveryRange = 50.0f; // reach: 50 + 500
    PlayerOverworldObject& player = *addPlayer({0, 0, 0});
    ShipOverworldObject& nearby = *addShip("nearby", {0, 0, 540});
    // At 600 units this ship is beyond the reach of 550, while the first one at 540 is inside it.
    // The wingman at 900 is further out than both, so only its side can keep it discovered.
    ShipOverworldObject& leaving = *addShip("leaving", {600, 0, 0}, "pirates");
    ShipOverworldObject& wingman = *addShip("wingman", {0, 0, -900}, "player");
    // Both distant ships start out discovered, as the test is about which of them loses that
    // state.
    leaving.setDiscovered(true);
    wingman.setDiscovered(true);

    // Half a second is too short for the first scan; the second half completes the one-second
    // period.
    step(player, 0.5f);
    EXPECT_FALSE(nearby.isDiscovered()) << "the scan runs once a second";
    step(player, 0.5f);
    EXPECT_TRUE(nearby.isDiscovered());
    EXPECT_FALSE(leaving.isDiscovered());
    EXPECT_TRUE(wingman.isDiscovered()) << "ships of the player's side stay discovered";
}

TEST_F(PlayerShipTest, AGoToOrderDrawsAGreenLineAndACircleAtItsEnd)
{
    ShipRouteLine route(ogre.sceneManager());
    // Two points, to show that the circle goes to the last one and not to the next one on the way.
    const std::vector<Ogre::Vector3> points{{10, 0, 0}, {10, 0, 30}};
    route.draw({0, 0, 0}, Ogre::Quaternion::IDENTITY, points, OverworldCommandType::GoToPositions);
    ASSERT_NE(route.getLine(), nullptr);
    EXPECT_EQ(route.getMaterial(), "Line/Green");
    ASSERT_NE(route.getCircleNode(), nullptr);
    EXPECT_EQ(route.getCircleNode()->getPosition(), Ogre::Vector3(10, 0, 30));

    route.draw({0, 0, 0}, Ogre::Quaternion::IDENTITY, {{5, 0, 5}}, OverworldCommandType::GoToObject);
    EXPECT_EQ(route.getCircleNode()->getPosition(), Ogre::Vector3(5, 0, 5)) << "the circle follows the newest order";

    // An order without points removes the line and circle left by the earlier calls, so the attack
    // route below starts from nothing.
    route.draw({0, 0, 0}, Ogre::Quaternion::IDENTITY, {}, OverworldCommandType::GoToPosition);
    EXPECT_EQ(route.getLine(), nullptr);
    EXPECT_EQ(route.getCircleNode(), nullptr);

    route.draw({0, 0, 0}, Ogre::Quaternion::IDENTITY, points, OverworldCommandType::PirateAttackShip);
    EXPECT_EQ(route.getMaterial(), "Line/Red");
    EXPECT_EQ(route.getCircleNode(), nullptr) << "an attack draws no circle";
}

TEST_F(PlayerShipTest, ASelectedShipShowsItsRouteAndLosesItWhenDeselected)
{
    PlayerOverworldObject& player = *addPlayer({0, 0, 0});
    ShipOverworldObject& ship = *addShip("ship", {100, 0, 0});
    ship.orderGoToPosition({100, 0, -500}, true);
    player.orderGoToPosition({0, 0, -500}, true);
    // Routes are drawn during a ship's update, so both ships need a step after their orders before
    // there is a line to look for.
    step(ship, 0.1f);
    step(player, 0.1f);
    EXPECT_EQ(ship.routeLine().getLine(), nullptr);
    EXPECT_NE(player.routeLine().getLine(), nullptr) << "the player's route is always drawn";

    ship.select();
    step(ship, 0.1f);
    EXPECT_NE(ship.routeLine().getLine(), nullptr);
    // No step follows: deselecting takes the line away at once and does not wait for the next
    // update.
    ship.deselect();
    EXPECT_EQ(ship.routeLine().getLine(), nullptr);
    player.deselect();
    EXPECT_NE(player.routeLine().getLine(), nullptr);
}

TEST_F(PlayerShipTest, TheTraceIsADashedLineOfAtMostElevenSegments)
{
    ShipMovementTrace trace(ogre.sceneManager());
    trace.update(false, 50.0f, 1.0f, {0, 0, 0});
    EXPECT_EQ(trace.getLine(), nullptr) << "a ship standing still leaves no trace";

    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    // Moves one unit per call, so the number of units travelled is also the number of updates, and
    // the dash lengths can be checked exactly.
    auto travel = [&](int units) {
        for (int unit = 0; unit < units; ++unit) {
            position.z -= 1.0f;
            trace.update(true, 1.0f, 1.0f, position);
        }
    };
    // 150 units are one dash of 100 and half of the gap after it.
    travel(150);
    EXPECT_EQ(trace.getSegmentCount(), 1u) << "the first 100 units draw, the next 100 leave a gap";
    // The total is now 2200 units, eleven rounds of dash and gap at 200 units each, hence eleven
    // segments.
    travel(2050);
    EXPECT_EQ(trace.getSegmentCount(), 11u) << "after 2200 units";
    // At 3200 units an unlimited trace would have 16 segments. The count stays at eleven because
    // new dashes reuse the oldest ones.
    travel(1000);
    EXPECT_EQ(trace.getSegmentCount(), 11u) << "older segments are rewritten";
    // Stopping keeps the trace already drawn; it does not wipe it.
    trace.update(false, 1.0f, 1.0f, position);
    EXPECT_EQ(trace.getSegmentCount(), 11u);
}

TEST_F(PlayerShipTest, ThePlayersTraceGrowsOnlyWhileItFlies)
{
    PlayerOverworldObject& player = *addPlayer({0, 0, 0});
    step(player, 1.0f);
    EXPECT_EQ(player.movementTrace().getLine(), nullptr);
    player.orderGoToPosition({0, 0, -1000}, true);
    for (int frame = 0; frame < 20; ++frame)
        step(player, 1.0f);
    EXPECT_GE(player.movementTrace().getSegmentCount(), 1u);
}

TEST_F(PlayerShipTest, TheLightTravelsWithThePlayersShip)
{
    PlayerOverworldObject& player = *addPlayer({0, 0, 0});
    ASSERT_NE(player.getLight(), nullptr);
    EXPECT_EQ(player.getLight()->getName(), "player ship overworld ship light");
    const Ogre::Vector3 before = player.getLight()->getParentSceneNode()->_getDerivedPosition();
    player.setPosition({40, 0, -70});
    // Brings the derived positions of the whole scene graph up to date, as a rendered frame would,
    // before the light's place is read again.
    ogre.sceneManager()->getRootSceneNode()->_update(true, false);
    const Ogre::Vector3 after = player.getLight()->getParentSceneNode()->_getDerivedPosition();
    // Compares the distance moved, not the place itself, so the light's own offset from the ship
    // does not enter into it.
    EXPECT_TRUE((after - before).positionEquals({40, 0, -70}, 1e-3f)) << after - before;
    EXPECT_GT(after.y, player.getPosition().y) << "the light hangs above the ship";
}

TEST_F(PlayerShipTest, DockedThePlayerNeitherScansNorCountsDownItsWantedTime)
{
    fighter->discoveryRange = 50.0f;
    PlayerOverworldObject& player = *addPlayer({0, 0, 0});
    // At 100 units the ship is well inside the reach of 50 + 500, so being docked is the one thing
    // that keeps it hidden.
    ShipOverworldObject& nearby = *addShip("nearby", {0, 0, 100});
    player.account().addWantedTime(30.0f, 0.0f);
    player.setDockedPlatform(&nearby);
    // Two seconds are enough for a scan and would cost two seconds of wanted time. While docked
    // neither happens: the timer still reads 29.99.
    step(player, 2.0f);
    EXPECT_FALSE(nearby.isDiscovered());
    EXPECT_NEAR(player.account().getWantedTimer(), 29.99f, 1e-3f);
    player.clearDockedPlatform();
    // The same step after undocking does both: the ship is found and the timer falls from 29.99 to
    // 27.99.
    step(player, 2.0f);
    EXPECT_TRUE(nearby.isDiscovered());
    EXPECT_NEAR(player.account().getWantedTimer(), 27.99f, 1e-3f);
}

TEST_F(PlayerShipTest, ThePlayersGreenMarkerStandsJustAboveTheShipWhileItIsInView)
{
    OneSetView view(*ogre.sceneManager());
    map->setMarkerView(&view);
    PlayerOverworldObject* player = addPlayer({3, 0, 2});
    step(*player, 0.1f);
    // Stops the test if there is no billboard, since the next line takes the first one.
    ASSERT_EQ(view.player->getNumBillboards(), 1u);
    const Ogre::Billboard& marker = *view.player->getBillboard(0);
    EXPECT_TRUE(marker.getPosition().positionEquals(Ogre::Vector3(3, 0.07f, 0))) << "the screen position, raised";
    EXPECT_EQ(marker.getColour(), Ogre::ColourValue(0.1f, 0.9f, 0.1f, 1.0f));
    step(*player, 0.1f);
    EXPECT_EQ(view.player->getNumBillboards(), 1u) << "one marker, moved";

    view.inView = false;
    step(*player, 0.1f);
    EXPECT_EQ(view.player->getNumBillboards(), 0u) << "none out of view";
    // The player has no entry among the ordinary markers, so leaving the view empties both sets.
    EXPECT_EQ(view.kinds->getNumBillboards(), 0u);
    view.inView = true;
    step(*player, 0.1f);
    EXPECT_EQ(view.player->getNumBillboards(), 1u);

    auto* platform = addLandmark(map->lists().miscObjects, MapObjectKind::Misc, "platform", {3, 0, 2}, 20);
    player->setDockedPlatform(platform);
    step(*player, 0.1f);
    EXPECT_EQ(view.player->getNumBillboards(), 0u) << "none while docked";
    player->setDockedPlatform(nullptr);
    step(*player, 0.1f);
    EXPECT_EQ(view.player->getNumBillboards(), 1u);
    // The map must let go of the ship before it is deleted by hand, or its list and its player
    // pointer would still refer to freed memory.
    map->lists().ships.erase(std::find(map->lists().ships.begin(), map->lists().ships.end(), player));
    map->lists().playerShip = nullptr;
    // The view is still attached here, because the ship's destructor has to remove the marker from
    // it.
    delete player;
    EXPECT_EQ(view.player->getNumBillboards(), 0u) << "the ship takes its marker with it";
    // The view is a local that ends with this test body, while the map belongs to the fixture and
    // lives longer, so the map must drop its pointer first.
    map->setMarkerView(nullptr);
}

} // namespace
