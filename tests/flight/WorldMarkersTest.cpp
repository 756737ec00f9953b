#include <gtest/gtest.h>

#include <OGRE/OgreBillboard.h>
#include <OGRE/OgreBillboardSet.h>
#include <OGRE/OgreCamera.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include "flight/ControllerFixture.h"
#include "flight/ObjectiveMarkers.h"
#include "flight/ShipHud.h"
#include "flight/WorldMarkers.h"
#include "support/HeadlessOgre.h"

namespace {

// A camera at the origin looking down -Z, 60 degrees high on a 1.6 screen, with the marks of a HUD.
class Marks : public ::testing::Test
{
protected:
    Marks()
    {
        camera = engine.sceneManager()->createCamera("ShipCamera");
        engine.sceneManager()->getRootSceneNode()->createChildSceneNode()->attachObject(camera);
        camera->setAspectRatio(1.6f);
        camera->setFOVy(Ogre::Degree(60));
        camera->setNearClipDistance(1);
    }

    Ogre::BillboardSet* set(const char* name) { return engine.sceneManager()->getBillboardSet(name); }

    HeadlessOgre engine;
    Ogre::Camera* camera;
    ObjectiveMarkers objectives{engine.sceneManager(), 1.6f};
    WorldMarkers markers{engine.sceneManager(), 1.6f, objectives};
};

// The strip's sets by the map object's kind and the map mission's type, each with its own material.
TEST_F(Marks, StripSetsFollowTheKindAndTheMissionType)
{
    using Strip = WorldMarkers::StripSet;
    const std::pair<int, Strip> objects[] = {
        {5, Strip::Base}, {6, Strip::Platform}, {0, Strip::OtherObject}, {7, Strip::OtherObject}};
    for (const auto& [kind, expected] : objects)
        EXPECT_EQ(WorldMarkers::stripSetOfMapObject(kind), expected) << "kind " << kind;
    const std::pair<int, Strip> missions[] = {
        {0, Strip::StandardMission},  {1, Strip::StandardMission},  {3, Strip::StandardMission},
        {9, Strip::StandardMission},  {12, Strip::StandardMission}, {14, Strip::StandardMission},
        {17, Strip::StandardMission}, {21, Strip::StandardMission}, {4, Strip::BountyMission},
        {8, Strip::BountyMission},    {13, Strip::BountyMission},   {18, Strip::BountyMission},
        {19, Strip::BountyMission},   {20, Strip::BountyMission},   {5, Strip::CourierMission},
        {6, Strip::CourierMission},   {7, Strip::CourierMission},
    };
    for (const auto& [type, expected] : missions)
        EXPECT_EQ(WorldMarkers::stripSetOfMission(type), expected) << "mission type " << type;

    const std::pair<Strip, const char*> names[] = {
        {Strip::Base, "Overworld Base Marker BBSet"},
        {Strip::Platform, "Overworld Platform Marker BBSet"},
        {Strip::OtherObject, "Overworld Other Marker BBSet"},
        {Strip::StandardMission, "Overworld Standard Mission Marker BBSet"},
        {Strip::BountyMission, "Overworld Bounty Mission Marker BBSet"},
        {Strip::CourierMission, "Overworld Courier Mission Marker BBSet"},
    };
    for (const auto& [which, name] : names) {
        Ogre::BillboardSet* made = markers.stripSet(which);
        EXPECT_EQ(made->getName(), name);
        EXPECT_FLOAT_EQ(made->getDefaultWidth(), 0.07f) << name;
        EXPECT_FLOAT_EQ(made->getDefaultHeight(), 0.07f * 1.6f) << name;
        EXPECT_EQ(made->getRenderQueueGroup(), 95) << name;
        EXPECT_EQ(made->getBillboardType(), Ogre::BBT_PERPENDICULAR_COMMON) << name;
    }
}

// A strip mark rides the top of the screen at its point's screen x while the point lies within 100 degrees
// of the view, and is parked off the screen beyond that.
TEST_F(Marks, StripMarksRideTheTopOrAreParked)
{
    EXPECT_EQ(WorldMarkers::stripPosition(0.3f, 20.0f), Ogre::Vector3(0.3f, 0.9f, 0.0f));
    EXPECT_EQ(WorldMarkers::stripPosition(-2.5f, -100.0f), Ogre::Vector3(-2.5f, 0.9f, 0.0f));
    EXPECT_EQ(WorldMarkers::stripPosition(0.1f, 100.5f), Ogre::Vector3(10.0f, 10.0f, 0.0f));
    EXPECT_EQ(WorldMarkers::stripPosition(0.1f, -150.0f), Ogre::Vector3(10.0f, 10.0f, 0.0f));

    // Ahead and a little right; a base behind the camera; a courier mission's target to the left.
    markers.rebuildStrip({{Ogre::Vector3(100, 0, -1000), 5}, {Ogre::Vector3(0, 0, 2000), 6}},
                         {{Ogre::Vector3(-1000, 0, -1000), 5}});
    markers.placeStrip(*camera);
    const std::vector<Ogre::Billboard*>& strip = markers.getStripBillboards();
    ASSERT_EQ(strip.size(), 3u);
    EXPECT_GT(strip[0]->getPosition().x, 0.0f);
    EXPECT_LT(strip[0]->getPosition().x, 0.2f);
    EXPECT_FLOAT_EQ(strip[0]->getPosition().y, 0.9f);
    EXPECT_EQ(strip[1]->getPosition(), Ogre::Vector3(10.0f, 10.0f, 0.0f)) << "behind the camera";
    EXPECT_LT(strip[2]->getPosition().x, -0.9f) << "45 degrees left, outside the view but on the strip";
    EXPECT_EQ(set("Overworld Base Marker BBSet")->getNumBillboards(), 1u);
    EXPECT_EQ(set("Overworld Courier Mission Marker BBSet")->getNumBillboards(), 1u);

    markers.rebuildStrip({}, {{Ogre::Vector3(0, 0, -500), 4}});
    EXPECT_EQ(markers.getStripBillboards().size(), 1u);
    EXPECT_EQ(set("Overworld Base Marker BBSet")->getNumBillboards(), 0u) << "a rebuild gives the old marks back";
    EXPECT_EQ(set("Overworld Bounty Mission Marker BBSet")->getNumBillboards(), 1u);
}

// A point marker is a green circle in space and a mark of the go-to set: just above the point when it is in
// view, on the screen's edge toward it otherwise. It moves with its handle and goes with it.
TEST_F(Marks, PointMarkersFollowTheirPointAndGoWithTheirHandle)
{
    Ogre::Billboard* ahead = markers.placePointMarker(Ogre::Vector3(0, 0, -500));
    Ogre::Billboard* left = markers.placePointMarker(Ogre::Vector3(-800, 0, 0));
    ASSERT_NE(ahead, nullptr);
    Ogre::BillboardSet* goTo = set("Objective Marker BBSet Yellow");
    EXPECT_EQ(goTo->getNumBillboards(), 2u);
    Ogre::SceneNode* node = markers.getPointMarkerNode(ahead);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getPosition(), Ogre::Vector3(0, 0, -500));
    EXPECT_EQ(node->getScale(), Ogre::Vector3(10, 10, 10));

    markers.stepPointMarkers(*camera);
    EXPECT_NEAR(ahead->getPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(ahead->getPosition().y, 0.15f, 1e-4f);
    EXPECT_NEAR(left->getPosition().x, -0.95f, 1e-5f);
    EXPECT_NEAR(left->getPosition().y, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(left->getRotation().valueDegrees(), -90.0f);

    markers.movePointMarker(left, Ogre::Vector3(0, 0, -300));
    EXPECT_EQ(markers.getPointMarkerNode(left)->getPosition(), Ogre::Vector3(0, 0, -300));
    markers.stepPointMarkers(*camera);
    EXPECT_NEAR(left->getPosition().y, 0.15f, 1e-4f) << "in view after the move";
    EXPECT_FLOAT_EQ(left->getRotation().valueDegrees(), 0.0f);

    markers.removePointMarkersOf(ahead);
    EXPECT_EQ(markers.getPointMarkerCount(), 1u);
    EXPECT_EQ(markers.getPointMarkerNode(ahead), nullptr);
    EXPECT_EQ(goTo->getNumBillboards(), 1u);
    markers.removePointMarkersOf(ahead);
    EXPECT_EQ(markers.getPointMarkerCount(), 1u) << "an unknown handle removes nothing";
}

using RelationMarks = Controller;

// Which set holds the ship's relation mark, or none.
std::string markSetOf(Ogre::SceneManager* scene, const Ship* ship)
{
    const Ogre::Billboard* mark = ship->getEffects().getMarkerBillboard();
    if (!mark)
        return "none";
    for (const char* name :
         {"Friendly Marker BBSet", "Enemy Marker BBSet", "Enemy Attack Marker BBSet", "Neutral Marker BBSet"}) {
        if (!scene->hasBillboardSet(name))
            continue;
        Ogre::BillboardSet* set = scene->getBillboardSet(name);
        for (int i = 0; i < set->getNumBillboards(); ++i)
            if (set->getBillboard(i) == mark)
                return name;
    }
    return "another set";
}

// Every other ship in view wears the mark of how it stands to the flown ship; the flown ship, the HUD
// target and ships out of view wear none, and a hidden HUD takes every mark off.
TEST_F(RelationMarks, FollowTheShipsStandingTowardTheFlownShip)
{
    Ogre::SceneManager* scene = game.getWorld()->getShipSceneManager();
    Ship* escort = addShip("escort", "Escort", false, Ogre::Vector3(40, 0, -400), &own);
    Ship* trader = addShip("trader", "Trader", false, Ogre::Vector3(-40, 0, -400), nullptr);
    Ship* behind = addShip("lurker", "Lurker", false, Ogre::Vector3(0, 0, 600), &pirates);
    farPirate->setTargetDirect(player);
    settle();
    ShipHud* hud = controller->getHud();
    ASSERT_TRUE(hud->isShown());
    EXPECT_EQ(markSetOf(scene, nearPirate), "Enemy Marker BBSet");
    EXPECT_EQ(markSetOf(scene, farPirate), "Enemy Attack Marker BBSet");
    EXPECT_EQ(markSetOf(scene, escort), "Friendly Marker BBSet");
    EXPECT_EQ(markSetOf(scene, trader), "Neutral Marker BBSet");
    EXPECT_EQ(markSetOf(scene, player), "none") << "the flown ship";
    EXPECT_EQ(markSetOf(scene, behind), "none") << "out of view";
    EXPECT_FLOAT_EQ(scene->getBillboardSet("Enemy Marker BBSet")->getDefaultWidth(), 0.04f);

    player->setTargetDirect(nearPirate);
    controller->update(1.0f / 60.0f);
    EXPECT_EQ(markSetOf(scene, nearPirate), "none") << "the HUD target";
    hud->hide();
    EXPECT_EQ(markSetOf(scene, farPirate), "none") << "a hidden HUD";
    EXPECT_EQ(markSetOf(scene, escort), "none") << "a hidden HUD";
}

} // namespace
