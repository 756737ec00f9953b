#include <gtest/gtest.h>

#include <OgreManualObject.h>
#include <OgreMaterialManager.h>

#include <tuple>

#include "overworld/MapShipFixture.h"
#include "overworld/commands/OverworldCommandType.h"
#include "overworld/scene/MapScene.h"
#include "overworld/screens/MapPointer.h"
#include "overworld/screens/MapSelection.h"
#include "support/GuiTestSystem.h"
#include "view/FixedCameraEnvironment.h"

namespace {

using Ogre::Vector3;

class MapPointerTest : public MapShipFixture
{
protected:
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }
    MapPointerTest()
    {
        player = addPlayer(Vector3(0, 0, 0));
        scene.followPlayerWithCamera(nullptr, Vector3(0, 0, 0));
        scene.frameMapCamera();
    }
    MapPointer::Gui gui()
    {
        MapPointer::Gui calls;
        calls.cursor = [this] { return cursor; };
        calls.overGui = [this] { return overGui; };
        calls.showCursor = [](bool) {};
        calls.centreCursor = [] {};
        calls.playGoToPoint = [] {};
        calls.playConfirm = [this] { ++confirms; };
        calls.routeStarted = [this] { ++routeHints; };
        return calls;
    }

    FixedCameraEnvironment environment;
    MapScene scene{ogre.sceneManager(), environment, 1.6f, {}};
    MapSelection selection{map->lists(), map->factions(), nullptr, nullptr};
    PlayerOverworldObject* player = nullptr;
    Ogre::Vector2 cursor{0.7f, 0.7f};
    bool overGui = false;
    int confirms = 0;
    int routeHints = 0;
    MapPointer pointer{ogre.sceneManager(), map->frame(), scene, selection, map->lists(), gui()};
};

TEST_F(MapPointerTest, AnOrderClickOnEmptyMapPlacesAGoToPointThatASelectClickSendsTheShipTo)
{
    pointer.onOrderPressed();
    EXPECT_EQ(map->frame().getMouseMode(), MapMouseMode::Orbit);
    pointer.onOrderReleased();
    EXPECT_EQ(map->frame().getMouseMode(), MapMouseMode::RoutePlanning);
    ASSERT_EQ(scene.getGoToPoints().size(), 1u);
    const Vector3 point = scene.getGoToPoints().front();
    EXPECT_NEAR(point.y, 0.0f, 1e-3f);
    EXPECT_GT(point.x, 0.0f); // right of the ship, as the cursor is
    EXPECT_GT(point.z, 0.0f); // below the middle: toward the camera
    EXPECT_EQ(routeHints, 1) << "the map says how a route goes on";
    cursor = {0.8f, 0.6f};
    pointer.onSelectReleased(true);
    EXPECT_EQ(scene.getGoToPoints().size(), 2u) << "a Shift click adds a way-point";
    EXPECT_EQ(routeHints, 1) << "only the route's start is explained";
    const Vector3 end = scene.getGoToPoints().back();
    pointer.onSelectReleased(false);
    EXPECT_EQ(player->getCommandKind(), OverworldCommandType::GoToPositions);
    EXPECT_FALSE(scene.hasGoToMarkers());
    EXPECT_EQ(map->frame().getMouseMode(), MapMouseMode::Plain);
    EXPECT_EQ(map->frame().getSubState(), MapSubState::Plain);
    const float start = player->getPosition().distance(end);
    stepMap(0.5f, 200);
    EXPECT_LT(player->getPosition().distance(end), std::min(10.0f, start / 10.0f));
}

// A base's kind marker is drawn below the base's place: the pointer on the drawn marker names the base and
// an order click there sends the ship onto it; beside the marker there is nothing.
TEST_F(MapPointerTest, TheDrawnKindMarkerPicksItsObjectForHoverAndOrder)
{
    map->setMarkerView(&scene.markers());
    BaseOverworldObject* base = addLandmark(map->lists().bases, MapObjectKind::Base, "Fort", Vector3(60, 0, 0), 5);
    base->setDiscovered(true);
    // Headless models have no mesh: a small shape gives the base's node the bounds that put it in view.
    Ogre::ManualObject* shape = ogre.sceneManager()->createManualObject();
    shape->begin("BaseWhite", Ogre::RenderOperation::OT_LINE_LIST);
    shape->position(-1, -1, -1);
    shape->position(1, 1, 1);
    shape->end();
    base->getNode()->attachObject(shape);
    ogre.sceneManager()->getRootSceneNode()->_update(true, false);
    const Ogre::Camera* camera = scene.camera().getCamera();
    base->update(0.1f, 0.1f, camera->getProjectionMatrix() * camera->getViewMatrix());
    const Vector3 clip = camera->getProjectionMatrix() * camera->getViewMatrix() * base->getPosition();
    const Ogre::Vector2 place((clip.x + 1.0f) / 2.0f, (1.0f - clip.y) / 2.0f);
    // 0.07 screen units lower is 0.035 of the window; the marker is 0.04 wide and 0.04 x 1.6 high.
    const std::vector<std::tuple<Ogre::Vector2, bool>> cases = {
        {place + Ogre::Vector2(0.0f, 0.035f), true},    {place + Ogre::Vector2(0.009f, 0.05f), true},
        {place + Ogre::Vector2(-0.009f, 0.021f), true}, {place + Ogre::Vector2(0.015f, 0.035f), false},
        {place + Ogre::Vector2(0.0f, 0.06f), false},
    };
    for (const auto& [at, onMarker] : cases) {
        cursor = at;
        EXPECT_EQ(pointer.pickObjectAtPointer(), onMarker ? base : nullptr) << at.x << " " << at.y;
    }
    cursor = place + Ogre::Vector2(0.0f, 0.035f);
    pointer.onOrderPressed();
    EXPECT_EQ(pointer.onOrderReleased(), base);
    EXPECT_EQ(routeHints, 0) << "an order on the marker starts no route";
    EXPECT_NE(player->getCommandKind(), OverworldCommandType::None) << "the ship took the order";
    base->hide(); // the marker leaves its set before the scene's sets go
    map->setMarkerView(nullptr);
}

TEST_F(MapPointerTest, NoOrderWhileAScreenIsOpenOnlyTheCameraIsCaptured)
{
    map->frame().setSubState(MapSubState::Screen3);
    pointer.onOrderPressed();
    EXPECT_EQ(map->frame().getMouseMode(), MapMouseMode::Orbit);
    pointer.onOrderReleased();
    EXPECT_FALSE(scene.hasGoToMarkers());
    EXPECT_EQ(map->frame().getMouseMode(), MapMouseMode::Plain);
}

TEST_F(MapPointerTest, ADragWithTheOrderButtonTurnsTheCameraAndGivesNoOrder)
{
    map->frame().setActive(true);
    pointer.onOrderPressed();
    const float yaw = scene.camera().getYawDegrees();
    map->frame().update(0.05f, 0.05f); // within the first 0.1 s movement does not count
    pointer.moveMapMouse({40.0f, 0.0f, 0.0f, 0.5f, 0.5f});
    scene.camera().update(0.05f);
    EXPECT_FLOAT_EQ(scene.camera().getYawDegrees(), yaw);
    map->frame().update(0.1f, 0.1f);
    pointer.moveMapMouse({40.0f, 0.0f, 0.0f, 0.5f, 0.5f});
    scene.camera().update(0.05f);
    EXPECT_NE(scene.camera().getYawDegrees(), yaw);
    pointer.onOrderReleased();
    EXPECT_FALSE(scene.hasGoToMarkers());
    EXPECT_EQ(map->frame().getMouseMode(), MapMouseMode::Plain);
}

// The modifier poll reports one modifier: Ctrl draws the rectangle red, Alt green, none (or Shift) white.
TEST_F(MapPointerTest, TheSelectionRectangleTakesTheColourOfTheHeldModifier)
{
    const std::vector<std::tuple<bool, bool, std::string>> cases = {
        {true, false, "Tactical/Red"}, {false, true, "Tactical/Green"}, {false, false, "Tactical/White"}};
    for (const auto& [red, green, material] : cases) {
        // Headless, the materials exist only when made here (a missing one draws in the engine's white).
        if (!Ogre::MaterialManager::getSingleton().resourceExists(material, Ogre::RGN_DEFAULT))
            Ogre::MaterialManager::getSingleton().create(material, Ogre::RGN_DEFAULT);
        pointer.setRectangleColour(red, green);
        pointer.onSelectPressed();
        pointer.moveMapMouse({0.0f, 0.0f, 0.0f, 0.9f, 0.9f});
        const Ogre::ManualObject* rectangle = scene.getSelectionRectangle();
        ASSERT_EQ(rectangle->getSections().size(), 1u);
        EXPECT_EQ(rectangle->getSections()[0]->getMaterialName(), material);
        pointer.onSelectReleased(false);
    }
}

TEST_F(MapPointerTest, ClicksOverTheGuiNeverReachTheMap)
{
    overGui = true;
    pointer.onSelectPressed();
    EXPECT_EQ(map->frame().getMouseMode(), MapMouseMode::Plain);
}

TEST_F(MapPointerTest, TheOrderedShipIsASelectedOwnShipUnlessItIsTheTarget)
{
    ShipOverworldObject* wing = addShip("Wing", Vector3(10, 0, 0), "player");
    ShipOverworldObject* trader = addShip("Trader", Vector3(50, 0, 0));
    EXPECT_EQ(pointer.getOrderedShipFor(trader), player);
    selection.setSelected(*wing, false);
    EXPECT_EQ(pointer.getOrderedShipFor(trader), wing);
    EXPECT_EQ(pointer.getOrderedShipFor(wing), player);
    selection.setSelected(*trader, false); // another faction's ship, not hired
    EXPECT_EQ(pointer.getOrderedShipFor(wing), player);
}

TEST_F(MapPointerTest, ThePlayersShipIsNeverOrderedOntoItself)
{
    pointer.orderFollowObject(*player);
    EXPECT_EQ(confirms, 0);
    EXPECT_EQ(player->getCommandKind(), OverworldCommandType::None);
}

TEST_F(MapPointerTest, ARectangleKeepsThePlayersShipsElseTheSmallestOther)
{
    ShipOverworldObject* wingA = addShip("WingA", Vector3(10, 0, 0), "player");
    ShipOverworldObject* wingB = addShip("WingB", Vector3(20, 0, 0), "player");
    ShipOverworldObject* raider = addShip("Raider", Vector3(30, 0, 0), "pirates");
    ShipOverworldObject* hauler = addShip("Hauler", Vector3(40, 0, 0), "pirates", transport);
    // Two of the player's ships: both, which leaves the selection as it was.
    EXPECT_EQ(pointer.filterSelection({player, wingA, raider, wingB}),
              (std::vector<MapOverworldObject*>{wingA, wingB}));
    // Others only: the smallest, the first found winning a tie (models without meshes all measure 1).
    EXPECT_EQ(pointer.filterSelection({hauler, raider}), std::vector<MapOverworldObject*>{hauler});
    EXPECT_TRUE(pointer.filterSelection({player}).empty());
}

} // namespace
