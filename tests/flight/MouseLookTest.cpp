#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>

#include <cmath>
#include <utility>

#include "flight/ControllerFixture.h"
#include "flight/ShipControlBoxClicks.h"
#include "frontend/Options.h"

namespace {

using LookMode = ShipController::MouseLookMode;

const std::string maneuverBox = "HUD/ShipControls/imgFrame/chkCmdModeMouseManeuver";
constexpr float frame = 1.0f / 60.0f;

// The ship's turn demand is yaw, pitch and roll in degrees; positive yaw turns left.
class MouseLook : public Controller
{
protected:
    ShipCam& rig() const { return *controller->getCamera(); }
    float demandedYaw() const { return player->getLastTurnDemand().x; }
    float demandedPitch() const { return player->getLastTurnDemand().y; }
    // The chase view with the mouse maneuvering, its transition over.
    void chaseView()
    {
        press(OIS::KC_F3);
        settle();
        ASSERT_EQ(controller->getHud()->getMouseMode(), ShipHud::MouseMode::Maneuver);
    }

    // The system pointer moved to (absX, absY) in the 1280 x 800 window by (relX, relY); where the drawn cursor is
    // then.
    std::pair<float, float> move(int absX, int absY, int relX, int relY)
    {
        OIS::MouseState state;
        state.width = 1280;
        state.height = 800;
        state.X.abs = absX;
        state.Y.abs = absY;
        state.X.rel = relX;
        state.Y.rel = relY;
        game.mouseMoved(OIS::MouseEvent(nullptr, state));
        return std::make_pair(shell.cursorX(), shell.cursorY());
    }
};

TEST_F(MouseLook, TheKeyFlipsManeuveringControlInTheCommandViewAndSaysWhich)
{
    // In the flight view the key is the look-to-turn toggle instead.
    chaseView();
    press(OIS::KC_M);
    EXPECT_FALSE(controller->isManeuveringControl());
    EXPECT_EQ(controller->getMouseLookMode(), LookMode::LookToTurn);

    press(OIS::KC_F5);
    ASSERT_EQ(controller->getHud()->getHudMode(), ShipHud::HudMode::Command);
    press(OIS::KC_M);
    EXPECT_TRUE(controller->isManeuveringControl());
    EXPECT_EQ(guiLine(), "Maneuvering Control: [colour='FF00FF00']Enabled");
    EXPECT_TRUE(isCheckboxSelected(maneuverBox));
    EXPECT_EQ(controller->getMouseLookMode(), LookMode::LookToTurn) << "the command view leaves the look mode be";
    press(OIS::KC_M);
    EXPECT_FALSE(controller->isManeuveringControl());
    EXPECT_EQ(guiLine(), "Maneuvering Control: [colour='FFFF0000']Disabled");
    EXPECT_FALSE(isCheckboxSelected(maneuverBox));

    // A new controller starts with it off and the box unticked.
    controller->toggleManeuveringControl();
    ASSERT_TRUE(isCheckboxSelected(maneuverBox));
    game.deleteShipController();
    game.ensureShipController(true);
    controller = game.getShipController();
    EXPECT_FALSE(controller->isManeuveringControl());
    EXPECT_FALSE(isCheckboxSelected(maneuverBox));
    EXPECT_EQ(controller->getMouseLookMode(), LookMode::Cursor);
}

// The command view's camera circles the ship facing it; at a quarter turn plus 30 degrees round the circle it
// looks 30 degrees right of the ship's heading, so the point 1000 units ahead of it lies there.
TEST_F(MouseLook, ManeuveringControlTurnsTheShipTowardsTheCommandCamerasView)
{
    press(OIS::KC_F5);
    settle();
    ASSERT_EQ(rig().getMode(), CameraMode::AllTurrets);
    // The fixture's ships have no size: the camera's circle is given one.
    rig().setDistanceLimits(100.0f, 1000.0f);
    rig().setDistance(200.0f);
    // Three units of yaw input for a second turn the camera 30 degrees round the circle from its quarter turn.
    rig().setInput(3, 0, 0, 0.5f, 0.5f);
    rig().update(1.0f);

    controller->update(frame);
    EXPECT_EQ(player->getLastTurnDemand(), Ogre::Vector3::ZERO) << "maneuvering control is off";
    controller->toggleManeuveringControl();
    player->setAIActive(true);
    controller->update(frame);
    EXPECT_EQ(player->getLastTurnDemand(), Ogre::Vector3::ZERO) << "the crew flies the ship";
    player->setAIActive(false);
    controller->update(frame);
    EXPECT_NEAR(demandedYaw(), -30.0f, 0.01f);
    EXPECT_NEAR(demandedPitch(), 0.0f, 0.01f);
}

// The mouse turns the chase camera about the ship; the ship turns towards the point the camera looks at.
TEST_F(MouseLook, InTheLookModeTheShipTurnsWhereTheCameraLooks)
{
    chaseView();
    press(OIS::KC_M);
    ASSERT_EQ(controller->getMouseLookMode(), LookMode::LookToTurn);

    // The point lies ahead of the ship, whatever the camera's own place: a camera off to the side looking
    // straight ahead asks for no turn.
    struct Case
    {
        float yawDegrees;
        float pitchDegrees;
        Ogre::Vector3 cameraPlace;
    };
    const Case cases[] = {{20.0f, 0.0f, Ogre::Vector3::ZERO},
                          {-35.0f, 0.0f, Ogre::Vector3::ZERO},
                          {0.0f, 10.0f, Ogre::Vector3::ZERO},
                          {0.0f, -15.0f, Ogre::Vector3::ZERO},
                          {0.0f, 0.0f, Ogre::Vector3(300, 0, 0)}};
    for (const Case& c : cases) {
        rig().getYawNode()->setOrientation(Ogre::Quaternion(Ogre::Degree(c.yawDegrees), Ogre::Vector3::UNIT_Y));
        rig().getPitchNode()->setOrientation(Ogre::Quaternion(Ogre::Degree(c.pitchDegrees), Ogre::Vector3::UNIT_X));
        rig().getMainNode()->setPosition(c.cameraPlace);
        controller->update(frame);
        EXPECT_NEAR(demandedYaw(), c.yawDegrees, 0.05f) << c.yawDegrees << " " << c.pitchDegrees;
        EXPECT_NEAR(demandedPitch(), c.pitchDegrees, 0.05f) << c.yawDegrees << " " << c.pitchDegrees;
    }

    // A move of the mouse to the right turns the view, and with it the ship, to the right.
    rig().getYawNode()->setOrientation(Ogre::Quaternion::IDENTITY);
    rig().getPitchNode()->setOrientation(Ogre::Quaternion::IDENTITY);
    controller->onMouseMoved(700, 400, 60, 0, 0);
    controller->update(frame);
    const Ogre::Vector3 view = rig().orientation() * Ogre::Vector3::NEGATIVE_UNIT_Z;
    EXPECT_GT(view.x, 0.0f) << "looking right";
    EXPECT_NEAR(demandedYaw(), Ogre::Radian(std::atan2(-view.x, -view.z)).valueDegrees(), 0.05f);
    EXPECT_NEAR(demandedPitch(), 0.0f, 0.05f);
}

// Outside the look mode a cursor right of the centre steers the ship right and is drawn back; in it the cursor
// steers nothing and the screen's centre is the aiming point.
TEST_F(MouseLook, TheCursorNeitherSteersNorAimsInTheLookMode)
{
    chaseView();
    player->setFrameTime(frame);
    player->setYawRate(70);
    Ogre::SceneManager* scene = game.getWorld()->getShipSceneManager();
    Ogre::Entity* hull = scene->createEntity(Ogre::SceneManager::PT_CUBE);
    hull->getUserObjectBindings().setUserAny(Ogre::Any(static_cast<PhysicalObject*>(nearPirate)));
    nearPirate->getNode()->attachObject(hull);
    nearPirate->getNode()->_update(true, false);
    const auto cursorFarRight = [this] {
        shell.injectMousePosition(1200, 400);
        controller->onMouseMoved(1200, 400, 0, 0, 0);
        controller->update(frame);
    };

    cursorFarRight();
    EXPECT_LT(player->getRequestedAngularChange().y, 0.0f);
    EXPECT_LT(shell.cursorX(), 1200.0f);
    EXPECT_EQ(controller->getHud()->getMarkerTarget(), nullptr);

    controller->setMouseLookMode(LookMode::LookToTurn);
    cursorFarRight();
    EXPECT_FLOAT_EQ(shell.cursorX(), 1200.0f);
    EXPECT_EQ(controller->getHud()->getMarkerTarget(), nearPirate);
    rig().getYawNode()->yaw(Ogre::Degree(20.0f));
    cursorFarRight();
    EXPECT_NEAR(demandedYaw(), 20.0f, 0.05f) << "the camera steers, not the cursor";

    nearPirate->getNode()->detachObject(hull);
    scene->destroyEntity(hull);
}

TEST_F(MouseLook, TheToggleNeedsAMouseThatSteersAndOnlyStopsInTheCockpit)
{
    // The free (GUI) mouse of the orbit view refuses it.
    press(OIS::KC_F6);
    ASSERT_EQ(controller->getHud()->getMouseMode(), ShipHud::MouseMode::Gui);
    press(OIS::KC_M);
    EXPECT_EQ(controller->getMouseLookMode(), LookMode::Cursor);

    // The cockpit view only ever switches it off.
    press(OIS::KC_F1);
    settle();
    ASSERT_TRUE(rig().isCockpitView());
    ASSERT_EQ(controller->getHud()->getMouseMode(), ShipHud::MouseMode::Maneuver);
    press(OIS::KC_M);
    EXPECT_EQ(controller->getMouseLookMode(), LookMode::Cursor);
    controller->setMouseLookMode(LookMode::LookToTurn);
    press(OIS::KC_M);
    EXPECT_EQ(controller->getMouseLookMode(), LookMode::Cursor);

    // Each switch puts the cursor back at the centre and centres the maneuver cursor.
    chaseView();
    for (int toggle = 0; toggle < 2; ++toggle) {
        shell.injectMousePosition(900, 100);
        controller->getHud()->moveManeuverCursor(0.5f, -0.5f);
        controller->onKeyPressed(OIS::KC_M);
        EXPECT_FLOAT_EQ(shell.cursorX(), 640.0f);
        EXPECT_FLOAT_EQ(shell.cursorY(), 400.0f);
        EXPECT_EQ(controller->getHud()->getManeuverCursor().getNode()->getPosition(), Ogre::Vector3::ZERO);
    }
    EXPECT_EQ(controller->getMouseLookMode(), LookMode::Cursor);

    // Setting the mode it already has changes nothing, the cursor included.
    shell.injectMousePosition(900, 100);
    controller->setMouseLookMode(LookMode::Cursor);
    EXPECT_FLOAT_EQ(shell.cursorX(), 900.0f);
}

// Switched off by its toggle the camera looks straight ahead again with the options' field of view; switched
// off by the setting it keeps its view as it was.
TEST_F(MouseLook, OnlyTheToggleGivesTheCameraItsViewBack)
{
    chaseView();
    const Ogre::Radian optionsFov = rig().getCamera()->getFOVy();
    struct Case
    {
        bool byToggle;
        bool viewBack;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        controller->setMouseLookMode(LookMode::LookToTurn);
        rig().getYawNode()->yaw(Ogre::Degree(25.0f));
        rig().getCamera()->setFOVy(optionsFov * 1.5f);
        if (c.byToggle)
            press(OIS::KC_M);
        else
            controller->setMouseLookMode(LookMode::Cursor);
        EXPECT_EQ(controller->getMouseLookMode(), LookMode::Cursor);
        EXPECT_EQ(rig().getYawNode()->getOrientation() == Ogre::Quaternion::IDENTITY, c.viewBack);
        EXPECT_EQ(rig().getCamera()->getFOVy() == optionsFov, c.viewBack);
    }
}

TEST_F(MouseLook, TheSettingSwitchesTheMode)
{
    Options options;
    options.bMouseLookToManeuver = true;
    shell.settings = &options;
    game.applyOptions();
    EXPECT_EQ(controller->getMouseLookMode(), LookMode::LookToTurn);
    options.bMouseLookToManeuver = false;
    game.applyOptions();
    EXPECT_EQ(controller->getMouseLookMode(), LookMode::Cursor);
    shell.settings = nullptr;
}

// In a window the system pointer and the drawn cursor are one: wherever the cursor is a pointer (the free mouse of
// the orbit view, the map, the in-game menu) it stands where the system pointer is, whatever the mouse factor;
// only a mouse that steers moves its cursor by the motion times the factor.
TEST_F(MouseLook, TheDrawnCursorStaysUnderThePointerUnlessTheMouseSteers)
{
    Options options;
    options.mouseSpeedMultiplier = 1.5f;
    shell.settings = &options;
    game.applyOptions();
    chaseView();
    shell.injectMousePosition(640.0f, 400.0f);
    EXPECT_EQ(move(700, 420, 60, 20), std::make_pair(730.0f, 430.0f)) << "the steering stick takes the factor";

    press(OIS::KC_F6);
    ASSERT_EQ(controller->getHud()->getMouseMode(), ShipHud::MouseMode::Gui);
    EXPECT_EQ(move(900, 300, 200, -120), std::make_pair(900.0f, 300.0f));
    for (GameMode mode : {GameMode::Overworld, GameMode::InGameMenu, GameMode::Tactical}) {
        game.setGameMode(mode);
        EXPECT_EQ(move(150 + static_cast<int>(mode), 620, -750, 320),
                  std::make_pair(150.0f + static_cast<float>(mode), 620.0f))
            << "mode " << static_cast<int>(mode);
    }
    // A mode that hides the cursor to turn its camera (the tactical view's right drag) keeps the motion: the
    // cursor it centred does not jump back to the pointer.
    shell.injectMousePosition(640.0f, 400.0f);
    shell.cursorShown = false;
    EXPECT_EQ(move(1279, 400, 10, 0), std::make_pair(655.0f, 400.0f));
    shell.cursorShown = true;
    shell.settings = nullptr;
}

// A steering mouse in a window never runs into the window's edge, where no motion would come any more: near it the
// pointer is put back at the centre, and that jump, arriving as motion of its own or with the next move, steers
// nothing.
TEST_F(MouseLook, TheSteeringPointerIsRecentredAtTheWindowsEdgeWithoutSteeringTheJump)
{
    const auto recentred = [this] { return std::count(events.begin(), events.end(), "pointer moved to 640 400"); };
    chaseView();
    shell.injectMousePosition(640.0f, 400.0f);
    move(1100, 400, 20, 0);
    EXPECT_EQ(recentred(), 0) << "away from the edge the pointer stays where it is";
    const std::pair<float, float> atEdge = move(1262, 400, 30, 0);
    EXPECT_EQ(recentred(), 1);
    // The jump back (-622) and the player's next move (+10) in one report: only the move steers.
    EXPECT_EQ(move(650, 400, -612, 0), std::make_pair(atEdge.first + 10.0f, atEdge.second));
    move(660, 400, 10, 0);
    EXPECT_EQ(recentred(), 1);

    // A free cursor is the pointer itself: it may go to the edge.
    press(OIS::KC_F6);
    move(1275, 795, 100, 100);
    EXPECT_EQ(recentred(), 1);
}

} // namespace
