#include <gtest/gtest.h>

#include <OGRE/OgreBillboard.h>
#include <OGRE/OgreBillboardSet.h>
#include <OGRE/OgreCamera.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneManager.h>
#include <OIS/OISKeyboard.h>
#include <OIS/OISMouse.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "data/DataLibrary.h"
#include "data/Hud_LibraryObject.h"
#include "flight/ControllerFixture.h"
#include "framework/GuiHelpers.h"
#include "frontend/Options.h"
#include "ships/ShipWeapons.h"
#include "support/XmlRecord.h"

namespace {

TEST_F(Controller, TheViewKeysMoveTheCameraAndSayWhichViewIsOn)
{
    struct Case
    {
        OIS::KeyCode key;
        const char* message;
        CameraMode view;
        bool nearView;
    };
    const Case cases[] = {
        {OIS::KC_F3, "Camera mode set to CHASE...", CameraMode::Chase, false},
        {OIS::KC_F2, "Camera mode set to COCKPIT...", CameraMode::Chase, true},
        {OIS::KC_F1, "Camera mode set to COCKPIT ACTUAL...", CameraMode::Cockpit, false},
        {OIS::KC_F6, "Camera mode set to ORBITAL...", CameraMode::Orbit, false},
        {OIS::KC_F3, "Camera mode set to CHASE...", CameraMode::Chase, false},
    };
    for (const Case& c : cases) {
        game.getWorld()->getMessages().set(WorldFactory::GuiLine, "", 5);
        press(c.key);
        EXPECT_EQ(guiLine(), c.message);
        settle();
        ShipCam& camera = *controller->getCamera();
        EXPECT_EQ(camera.getMode(), c.view) << c.message;
        if (c.view == CameraMode::Chase) {
            EXPECT_EQ(camera.isNearView(), c.nearView) << c.message;
        }
    }
    // The chase key in the chase view does nothing and says nothing.
    game.getWorld()->getMessages().set(WorldFactory::GuiLine, "quiet", 5);
    press(OIS::KC_F3);
    EXPECT_EQ(guiLine(), "quiet");
}

// A cutscene started in flight takes the HUD and its cursors off the screen, though the cutscene's camera
// command shows the flight parts again on its way; its end brings the HUD back.
TEST_F(Controller, ACutsceneTakesTheHudOffAndItsEndBringsItBack)
{
    press(OIS::KC_F3);
    settle();
    game.setGameMode(GameMode::Ship);
    ASSERT_TRUE(getWindow("HUD")->isVisible());
    game.enterCutsceneMode();
    EXPECT_FALSE(getWindow("HUD")->isVisible());
    EXPECT_FALSE(controller->getHud()->getManeuverCursor().isShown());
    EXPECT_FALSE(controller->getHud()->getCrosshair().isVisible());
    game.leaveCutsceneMode();
    EXPECT_EQ(game.getGameMode(), GameMode::Ship);
    EXPECT_TRUE(getWindow("HUD")->isVisible());
    EXPECT_TRUE(controller->isHudShown());
}

// Coming back from another camera (the tactical one), the chase views start where that camera was and fly
// back to the ship; without a transition the view just stays.
TEST_F(Controller, ReturningFromAnotherCameraFliesBackFromIt)
{
    ShipCam& rig = *controller->getCamera();
    for (const OIS::KeyCode key : {OIS::KC_F3, OIS::KC_F2}) {
        press(key);
        settle();
        const bool nearView = rig.isNearView();
        const Ogre::Vector3 onShip = rig.position();
        Ogre::SceneManager* scene = game.getShipCamera()->getSceneManager();
        Ogre::Camera* other = scene->createCamera("OtherCamera");
        Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0, 800, 600));
        node->attachObject(other);

        controller->leaveShipMode();
        controller->enterShipMode(false, other, false);
        EXPECT_EQ(rig.getMode(), CameraMode::Chase);
        EXPECT_TRUE(rig.position().positionEquals(onShip, 1e-3f));

        controller->leaveShipMode();
        controller->enterShipMode(false, other, true);
        EXPECT_EQ(rig.getMode(), CameraMode::Transition);
        EXPECT_TRUE(rig.position().positionEquals(Ogre::Vector3(0, 800, 600), 1e-2f));
        settle();
        EXPECT_EQ(rig.getMode(), CameraMode::Chase);
        EXPECT_EQ(rig.isNearView(), nearView);
        EXPECT_TRUE(rig.position().positionEquals(onShip, 1.0f)) << rig.position();

        node->detachAllObjects();
        scene->destroySceneNode(node);
        scene->destroyCamera(other);
    }
}

// A ship taken while ship mode is away (the tactical view's pick) is flown to when ship mode returns: the camera
// starts its ship-switch move from where it is and ends in the chase view on the new ship. Coming back to the same
// ship moves nothing.
TEST_F(Controller, AShipTakenWhileShipModeIsAwayIsFlownToWhenItReturns)
{
    ShipCam& rig = *controller->getCamera();
    press(OIS::KC_F3);
    settle();
    controller->leaveShipMode();
    controller->setControlledShip(wingman, false);
    const Ogre::Vector3 here = rig.position();
    controller->enterShipMode(false, nullptr, false);
    EXPECT_EQ(rig.getMode(), CameraMode::Transition);
    EXPECT_EQ(rig.getReturnMode(), CameraMode::ShipSwitch);
    EXPECT_TRUE(rig.position().positionEquals(here, 1e-2f)) << "the move starts where the camera is";
    settle();
    settle();
    EXPECT_TRUE(rig.isChaseView());
    EXPECT_EQ(rig.parentNode(), wingman->getNode());

    controller->leaveShipMode();
    controller->enterShipMode(false, nullptr, false);
    EXPECT_TRUE(rig.isChaseView()) << "the same ship again";
}

TEST_F(Controller, TheMouseFollowsTheView)
{
    press(OIS::KC_F3);
    settle();
    EXPECT_EQ(controller->getHud()->getMouseMode(), ShipHud::MouseMode::Maneuver);
    press(OIS::KC_F6);
    EXPECT_EQ(controller->getHud()->getMouseMode(), ShipHud::MouseMode::Gui);
    EXPECT_EQ(guiLine(), "Camera mode set to ORBITAL...");
    settle();
    // A left click in the GUI mouse mode selects nothing.
    controller->onMouseButtonPressed(OIS::MB_Left);
    EXPECT_EQ(player->getTarget(), nullptr);
    // The orbit button rotates the view while it is held.
    controller->onMouseButtonPressed(OIS::MB_Right);
    EXPECT_EQ(controller->getHud()->getMouseMode(), ShipHud::MouseMode::Rotate);
    controller->onMouseButtonReleased(OIS::MB_Right);
    EXPECT_EQ(controller->getHud()->getMouseMode(), ShipHud::MouseMode::Gui);
    // Back in the chase view: the GUI mouse key frees the cursor, and announces it only once.
    press(OIS::KC_F3);
    EXPECT_EQ(controller->getHud()->getMouseMode(), ShipHud::MouseMode::Maneuver);
    settle();
    Ogre::SceneNode* yaw = controller->getCamera()->getYawNode();
    yaw->yaw(Ogre::Degree(30));
    press(OIS::KC_CAPITAL);
    EXPECT_EQ(controller->getHud()->getMouseMode(), ShipHud::MouseMode::Gui);
    EXPECT_EQ(guiLine(), "Mouse mode set to GUI...");
    EXPECT_EQ(yaw->getOrientation(), Ogre::Quaternion::IDENTITY) << "the freed mouse leaves the view straight ahead";
    game.getWorld()->getMessages().set(WorldFactory::GuiLine, "quiet", 5);
    controller->setMouseModeGui();
    EXPECT_EQ(guiLine(), "quiet");
}

// The cursor that the free mouse left in a corner must not steer once the mouse flies the ship again.
TEST_F(Controller, TheMouseSteersFromTheCentreAfterTheCursorWasFree)
{
    player->setFrameTime(1.0f / 60.0f);
    player->setYawRate(70);
    player->setPitchRate(70);
    press(OIS::KC_F3);
    settle();
    press(OIS::KC_CAPITAL);
    ASSERT_EQ(controller->getHud()->getMouseMode(), ShipHud::MouseMode::Gui);
    shell.injectMousePosition(0, 0);
    controller->onMouseMoved(0, 0, -640, -400, 0);
    controller->onKeyReleased(OIS::KC_CAPITAL);
    ASSERT_EQ(controller->getHud()->getMouseMode(), ShipHud::MouseMode::Maneuver);
    for (int frame = 0; frame < 5; ++frame)
        controller->update(1.0f / 60.0f);
    EXPECT_EQ(player->getRequestedAngularChange(), Ogre::Vector3::ZERO);
    EXPECT_FLOAT_EQ(shell.cursorX(), 640.0f);
    EXPECT_FLOAT_EQ(shell.cursorY(), 400.0f);
    // Moved right of the centre now, the cursor yaws the ship right (about -Y) and is drawn back.
    shell.injectMouseMove(320, 0);
    controller->onMouseMoved(960, 400, 320, 0, 0);
    controller->update(1.0f / 60.0f);
    EXPECT_LT(player->getRequestedAngularChange().y, 0.0f);
    EXPECT_LT(shell.cursorX(), 960.0f);
    const ManeuverCursor& cursor = controller->getHud()->getManeuverCursor();
    EXPECT_TRUE(cursor.isShown()) << "the maneuver cursor shows where the mouse steers";
    // The controller keeps the cursor in whole pixels.
    EXPECT_NEAR(cursor.getNode()->getPosition().x, (std::floor(shell.cursorX()) - 640.0f) / 640.0f, 1e-5f);
    EXPECT_EQ(cursor.getNode()->getPosition().y, 0.0f);
}

// A frame slow enough to draw the cursor back by more than its offset stops it at the centre: it never
// flips to the other side, which would steer the ship the other way.
TEST_F(Controller, ASlowFrameDrawsTheCursorBackNoFurtherThanTheCentre)
{
    press(OIS::KC_F3);
    settle();
    ASSERT_EQ(controller->getHud()->getMouseMode(), ShipHud::MouseMode::Maneuver);
    shell.injectMousePosition(960, 400);
    controller->onMouseMoved(960, 400, 320, 0, 0);
    controller->update(3.0f);
    EXPECT_GE(shell.cursorX(), 640.0f);
    EXPECT_LT(shell.cursorX(), 960.0f);
}

TEST_F(Controller, TheEnemyKeyCyclesThroughHostilesNearestFirst)
{
    press(OIS::KC_T);
    EXPECT_EQ(player->getTarget(), nearPirate);
    EXPECT_EQ(guiLine(), "Target is now: Raider One");
    press(OIS::KC_T);
    EXPECT_EQ(player->getTarget(), farPirate);
    // The list ran out: it is filled again and starts from the nearest.
    press(OIS::KC_T);
    EXPECT_EQ(player->getTarget(), nearPirate);
    // After more than two seconds without a press the cycle starts again at the nearest.
    press(OIS::KC_T);
    EXPECT_EQ(player->getTarget(), farPirate);
    for (int i = 0; i < 130; ++i)
        controller->update(1.0f / 60.0f);
    press(OIS::KC_T);
    EXPECT_EQ(player->getTarget(), nearPirate);
    // A fresh cycle skips the enemy already targeted.
    for (int i = 0; i < 130; ++i)
        controller->update(1.0f / 60.0f);
    press(OIS::KC_T);
    EXPECT_EQ(player->getTarget(), farPirate);
}

TEST_F(Controller, NextAndPreviousTargetWalkTheWorldsListsWithoutTheOwnShip)
{
    // Without a target both keys take the first candidate.
    const OIS::KeyCode next = OIS::KC_COMMA;
    const OIS::KeyCode previous = OIS::KC_PERIOD;
    press(next);
    EXPECT_EQ(player->getTarget(), nearPirate);
    player->setTargetDirect(nullptr);
    press(previous);
    EXPECT_EQ(player->getTarget(), nearPirate);
    // Backwards from the first wraps to the last; forwards from the last wraps to the first.
    press(previous);
    EXPECT_EQ(player->getTarget(), wingman);
    press(next);
    EXPECT_EQ(player->getTarget(), nearPirate);
    press(next);
    EXPECT_EQ(player->getTarget(), farPirate);
}

TEST_F(Controller, FireCommandsPullTheTriggersOnlyWhileThePilotFlies)
{
    controller->runHeldFlightCommands({ShipCommand::FirePrimary, ShipCommand::FireSecondary});
    EXPECT_TRUE(player->weapons().getPrimaryTrigger());
    EXPECT_TRUE(player->weapons().getSecondaryTrigger());
    player->weapons().setPrimaryTrigger(false);
    player->weapons().setSecondaryTrigger(false);
    // With the crew flying and no override, the pilot's triggers are refused.
    player->setAIActive(true);
    controller->runHeldFlightCommands({ShipCommand::FirePrimary, ShipCommand::FireSecondary});
    EXPECT_FALSE(player->weapons().getPrimaryTrigger());
    EXPECT_FALSE(player->weapons().getSecondaryTrigger());
    controller->setCrewControlOverride(true);
    controller->runHeldFlightCommands({ShipCommand::FirePrimary});
    EXPECT_TRUE(player->weapons().getPrimaryTrigger());
}

// The command view leaves the ship's guns to its primary check box, clear here: the pilot's
// held fire pulls no trigger there, and pulls it again once a flight view is back.
TEST_F(Controller, HeldFireWaitsForAFlightViewAfterTheCommandView)
{
    press(OIS::KC_F5);
    controller->runHeldFlightCommands({ShipCommand::FirePrimary});
    EXPECT_FALSE(player->weapons().getPrimaryTrigger());
    press(OIS::KC_F3);
    controller->runHeldFlightCommands({ShipCommand::FirePrimary});
    EXPECT_TRUE(player->weapons().getPrimaryTrigger());
}

// A mover's turn axes: positive about X raises the nose, about Y turns it left, about Z rolls it left.
TEST_F(Controller, EachTurnKeyTurnsTheWayItsNameSays)
{
    struct Case
    {
        ShipCommand command;
        Ogre::Vector3 direction;
    };
    const Case cases[] = {
        {ShipCommand::RollRight, {0, 0, -1}}, {ShipCommand::RollLeft, {0, 0, 1}},  {ShipCommand::PitchUp, {1, 0, 0}},
        {ShipCommand::PitchDown, {-1, 0, 0}}, {ShipCommand::YawRight, {0, -1, 0}}, {ShipCommand::YawLeft, {0, 1, 0}},
    };
    player->setFrameTime(1.0f / 60.0f);
    player->setYawRate(70);
    player->setPitchRate(70);
    player->setRollRate(90);
    for (const Case& c : cases) {
        controller->runHeldFlightCommands({c.command});
        const Ogre::Vector3 turn = player->getRequestedAngularChange();
        EXPECT_GT(turn.dotProduct(c.direction), 0.0f) << static_cast<int>(c.command);
        EXPECT_FLOAT_EQ(turn.crossProduct(c.direction).length(), 0.0f) << static_cast<int>(c.command);
        player->updateAngularMotion();
    }
    // The ship knows it was turned for the frame of the key only.
    controller->runHeldFlightCommands({ShipCommand::PitchUp});
    EXPECT_TRUE(player->hasTurnedThisFrame());
    controller->update(1.0f / 60.0f);
    EXPECT_FALSE(player->hasTurnedThisFrame());
    player->updateAngularMotion();
    // With the crew flying the pilot's turns are refused, whatever the override says.
    controller->setCrewControlOverride(true);
    player->setAIActive(true);
    controller->runHeldFlightCommands({ShipCommand::RollRight});
    EXPECT_EQ(player->getRequestedAngularChange(), Ogre::Vector3::ZERO);
}

TEST_F(Controller, ThrustKeysPushTheWayTheirNamesSay)
{
    struct Case
    {
        ShipCommand command;
        bool (Mover::*input)() const;
    };
    const Case cases[] = {
        {ShipCommand::ThrustForward, &Mover::isForwardInput}, {ShipCommand::ThrustBack, &Mover::isBackwardInput},
        {ShipCommand::ThrustRight, &Mover::isRightInput},     {ShipCommand::ThrustLeft, &Mover::isLeftInput},
        {ShipCommand::ThrustUp, &Mover::isUpInput},           {ShipCommand::ThrustDown, &Mover::isDownInput},
    };
    for (const Case& c : cases) {
        controller->runHeldFlightCommands({c.command});
        EXPECT_TRUE((player->*c.input)()) << static_cast<int>(c.command);
        player->updateLinearMotion();
        EXPECT_FALSE((player->*c.input)()) << "requests last one frame";
    }
}

TEST_F(Controller, TheCommandViewWithoutTurretsControlsNone)
{
    press(OIS::KC_F5);
    EXPECT_EQ(controller->getHud()->getHudMode(), ShipHud::HudMode::Command);
    EXPECT_TRUE(controller->getSelectedTurrets().empty());
    press(OIS::KC_F4);
    EXPECT_EQ(guiLine(), "No turrets...");
    press(OIS::KC_F3);
    EXPECT_EQ(controller->getHud()->getHudMode(), ShipHud::HudMode::Flight);
    EXPECT_EQ(controller->getTurretGroup(), 4);
}

// The flown ship can leave the world without being lost (a trigger removes it): control stays on with no ship,
// and the commands that act on the ship do nothing.
TEST_F(Controller, CommandsWithoutAFlownShipDoNothing)
{
    controller->onObjectRemoved(player);
    ASSERT_EQ(controller->getShip(), nullptr);
    ASSERT_TRUE(controller->isControlEnabled());
    const std::string before = guiLine();
    for (ShipCommand command : {ShipCommand::AllTurretsAuto, ShipCommand::TargetTargetsTarget, ShipCommand::CruiseSpeed,
                                ShipCommand::NextHop, ShipCommand::EngageGravityDrive})
        controller->executeCommand(static_cast<int>(command));
    controller->runHeldFlightCommands({ShipCommand::FirePrimary, ShipCommand::PitchUp, ShipCommand::IncreaseSpeed});
    EXPECT_EQ(guiLine(), before);
}

TEST_F(Controller, NothingRunsAfterDefeat)
{
    controller->declareDefeat(player);
    EXPECT_TRUE(controller->isDefeated());
    EXPECT_FALSE(controller->isHudShown());
    press(OIS::KC_T);
    EXPECT_EQ(player->getTarget(), nullptr);
    EXPECT_TRUE(player->isAIActive()) << "the crew takes the ship back";
}

TEST_F(Controller, ANearbyExplosionShakesTheCameraForItsTimeUnlessShakingIsOff)
{
    press(OIS::KC_F3);
    settle();
    const CameraShake& shake = controller->getShake();
    controller->onNearbyExplosion();
    ASSERT_TRUE(shake.isActive());
    EXPECT_FLOAT_EQ(shake.getTimeLeft(), 0.4f);
    controller->update(0.1f);
    controller->onNearbyExplosion();
    EXPECT_NEAR(shake.getTimeLeft(), 0.3f, 1e-5f) << "a running shake is not restarted";
    for (int frame = 0; frame < 2; ++frame)
        controller->update(0.1f);
    EXPECT_TRUE(shake.isActive());
    for (int frame = 0; frame < 3; ++frame)
        controller->update(0.1f);
    EXPECT_FALSE(shake.isActive()) << "the frame after the time ran out puts the views back";

    controller->setShakeDisabled(true);
    controller->onNearbyExplosion();
    settle();
    EXPECT_TRUE(shake.isActive());
    EXPECT_FLOAT_EQ(shake.getTimeLeft(), 0.4f) << "a disabled shake is never played";
}

TEST_F(Controller, AHitOnTheFlownShipStartsOneShakeAndTakesAnExplosionsPlace)
{
    press(OIS::KC_F3);
    settle();
    player->setMaxHealth(1000);
    player->setHealth(1000);
    const CameraShake& shake = controller->getShake();
    controller->update(0.1f);
    EXPECT_FALSE(shake.isActive()) << "no trigger, no shake";

    player->takeDamage(1, false, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, nullptr,
                       WeaponType::Missile);
    ASSERT_TRUE(player->wasHitByMissile());
    controller->update(0.1f);
    ASSERT_TRUE(shake.isActive());
    EXPECT_NEAR(shake.getTimeLeft(), 0.2f, 1e-5f) << "0.3 s, less the frame";
    EXPECT_FALSE(player->wasHitByMissile()) << "the shake took the hit";
    controller->update(0.1f);
    EXPECT_NEAR(shake.getTimeLeft(), 0.1f, 1e-5f) << "one hit, one shake: it is not restarted every frame";
    controller->onNearbyExplosion();
    EXPECT_NEAR(shake.getTimeLeft(), 0.1f, 1e-5f) << "no trigger: the running shake goes on";

    player->takeDamage(100, false, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, nullptr,
                       WeaponType::Projectile);
    ASSERT_TRUE(player->isHeavyHit());
    controller->onNearbyExplosion();
    EXPECT_NEAR(shake.getTimeLeft(), 0.3f, 1e-5f) << "the heavy hit's shake, not the explosion's";
    EXPECT_FALSE(player->isHeavyHit());
}

// The colours of every billboard of every scene: the radar draws its blips in a scene of its own.
std::vector<Ogre::ColourValue> blipColours()
{
    std::vector<Ogre::ColourValue> colours;
    for (const auto& [name, scene] : Ogre::Root::getSingleton().getSceneManagers())
        for (const auto& entry : scene->getMovableObjects("BillboardSet")) {
            auto* set = static_cast<Ogre::BillboardSet*>(entry.second);
            for (int i = 0; i < set->getNumBillboards(); ++i)
                colours.push_back(set->getBillboard(i)->getColour());
        }
    return colours;
}

bool shows(const std::vector<Ogre::ColourValue>& colours, const Ogre::ColourValue& colour)
{
    return std::find(colours.begin(), colours.end(), colour) != colours.end();
}

// Options applied with the colour-blind choice give a HUD made before them its colour-blind look: the radar shows
// the wingman in that look's colour of the player's side. Applied without the choice, they leave the look alone.
TEST_F(Controller, AppliedOptionsWithTheColourBlindChoiceGiveTheHudItsOtherLook)
{
    const Ogre::ColourValue green(0, 1, 0, 1);
    const Ogre::ColourValue blue(0, 0.6f, 1, 1);
    DataLibrary library;
    library.huds.push_back(makeRecord<Hud_LibraryObject>(
        R"(<hudID attr1="defaultHUD"/><radarInfo><friendlyBlipColor r="0" g="1" b="0" a="1"/></radarInfo>)"));
    library.huds.push_back(makeRecord<Hud_LibraryObject>(
        R"(<hudID attr1="cbaHUD"/><radarInfo><friendlyBlipColor r="0" g="0.6" b="1" a="1"/></radarInfo>)"));
    Options options;
    shell.library = &library;
    shell.settings = &options;
    game.deleteShipController();
    game.ensureShipController(true);
    controller = game.getShipController();
    controller->enterShipMode(false, nullptr, false);
    settle();
    ASSERT_TRUE(shows(blipColours(), green)) << "made with the default look";

    game.applyOptions();
    settle();
    EXPECT_TRUE(shows(blipColours(), green));
    EXPECT_FALSE(shows(blipColours(), blue));

    options.bColorBlindAssist = true;
    game.applyOptions();
    settle();
    EXPECT_TRUE(shows(blipColours(), blue));
    EXPECT_FALSE(shows(blipColours(), green));
    game.deleteShipController();
    shell.library = nullptr;
    shell.settings = nullptr;
}

} // namespace
