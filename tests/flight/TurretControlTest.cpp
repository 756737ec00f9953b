#include <gtest/gtest.h>

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSubEntity.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "ai/AINode.h"
#include "ai/AINodeType.h"
#include "ai/Formation.h"
#include "ai/GoTowardPositionNode.h"
#include "ai/ShipAIManager.h"
#include "data/DataLibrary.h"
#include "data/FormationType.h"
#include "data/Ship_LibraryObject.h"
#include "flight/ShipCommand.h"
#include "flight/ShipController.h"
#include "flight/TurretBoxes.h"
#include "framework/GuiHelpers.h"
#include "framework/Hash.h"
#include "frontend/ShipModeCommands.h"
#include "game/GameFixture.h"
#include "ships/Ship.h"
#include "ships/ShipFormations.h"
#include "ships/ShipWeapons.h"
#include "support/CombatLinks.h"
#include "support/GuiTestSystem.h"
#include "support/ScopedBaseFolder.h"
#include "view/ShipCam.h"
#include "weapons/Hardpoint.h"
#include "weapons/Turret.h"
#include "world/WorldFactory.h"

namespace {

DataLibrary& shippedLibrary()
{
    static std::unique_ptr<DataLibrary> library = [] {
        ScopedBaseFolder folder(KESTRAVA_SOURCE_DIR "/content");
        return std::make_unique<DataLibrary>();
    }();
    return *library;
}

// The player flies a shipped frigate. Its beam turret is not made (the world makes no beam turrets yet), so
// its armed turrets are, in creation order, a missile turret of the defensive group and a pulse turret of
// the point-defense group. The controller and its HUD run on the GUI without a window.
class TurretControl : public GameFixture
{
protected:
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }

    TurretControl()
    {
        shell.gui = true;
        shell.shipModeCommands = &keyMap;
        shell.library = &shippedLibrary();
        combat::boxShippedMeshes(shippedLibrary());
        enterSpace();
        WorldFactory* world = game.getWorld();
        ship = new Ship(world, "player", "Bastion", shippedLibrary().getShip(hashString("bastion01")), true,
                        Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, hashString("player"));
        ship->createBody();
        world->insertObject(ship);
        game.deleteShipController();
        game.ensureShipController(true);
        controller = game.getShipController();
        controller->enterShipMode(false, nullptr, false);
        const std::vector<Turret*> turrets = ship->weapons().getTurrets();
        beam = turrets.at(0);
        missile = turrets.at(1);
        pulse = turrets.at(2);
        setCheckboxSelected("HUD/CommandWeapons/chkPrimary", false);
    }
    ~TurretControl() override { game.exit(); }

    std::string guiLine() const { return game.getWorld()->getMessages().get(WorldFactory::GuiLine).text; }
    ShipHud& hud() const { return *controller->getHud(); }
    static bool ticked(int box) { return isCheckboxSelected(TurretBoxes::path(box)); }
    static bool boxShown(int box) { return getWindow(TurretBoxes::path(box))->isVisible(); }

    ShipModeCommands keyMap{InputDevices{}};
    Ship* ship = nullptr;
    ShipController* controller = nullptr;
    Turret* beam = nullptr;
    Turret* missile = nullptr;
    Turret* pulse = nullptr;
};

TEST_F(TurretControl, TheShippedFrigateHasItsTurretsInTheirGroups)
{
    ASSERT_EQ(ship->weapons().getTurrets().size(), 3u);
    EXPECT_EQ(beam->getTargetingRole(), Turret::ParentsTargetRole);
    EXPECT_EQ(missile->getTargetingRole(), Turret::DefenseRole);
    EXPECT_EQ(pulse->getTargetingRole(), Turret::PointDefenseRole);
    EXPECT_EQ(ShipController::dropPrimaryTurrets(ship->weapons().getTurrets()),
              (std::vector<Turret*>{beam, missile, pulse}))
        << "the beam takes the ship's target but fires on its own, so the player may command it";
}

// Each press of the turret view looks through the next armed turret, wrapping to the first; the one looked
// through is aimed by the player, the one left goes to point defense; the boxes show the turrets and tick
// the one looked through. Leaving gives the crew's flying back and every turret its
// remembered role.
TEST_F(TurretControl, TheTurretViewStepsThroughTheArmedTurretsAndWraps)
{
    struct Step
    {
        Turret* current;
        Turret* released;
    };
    const Step steps[] = {
        {beam, nullptr},
        {missile, beam},
        {pulse, missile},
        {beam, pulse},
    };
    for (const Step& step : steps) {
        controller->setCameraTurret();
        EXPECT_EQ(controller->getCurrentTurret(), step.current);
        EXPECT_EQ(hud().getSelectedTurret(), step.current);
        EXPECT_EQ(hud().getHudMode(), ShipHud::HudMode::Turret);
        EXPECT_EQ(step.current->getRole(), Turret::DefenseRole);
        if (step.released) {
            EXPECT_EQ(step.released->getRole(), Turret::PointDefenseRole);
        }
        EXPECT_EQ(ticked(0), step.current == beam);
        EXPECT_EQ(ticked(1), step.current == missile);
        EXPECT_EQ(ticked(2), step.current == pulse);
        EXPECT_EQ(guiLine(), "Camera mode set to TURRET...");
    }
    EXPECT_TRUE(boxShown(0));
    EXPECT_TRUE(boxShown(2));
    EXPECT_FALSE(boxShown(3));
    EXPECT_TRUE(ship->isAIActive()) << "the crew flies while the player aims a turret";
    EXPECT_FALSE(getWindow("HUD/CommandWeapons")->isVisible()) << "the boxes' panel belongs to the command view";

    controller->setCameraChase();
    EXPECT_FALSE(ship->isAIActive());
    EXPECT_EQ(controller->getCurrentTurret(), nullptr);
    EXPECT_EQ(hud().getSelectedTurret(), nullptr);
    EXPECT_EQ(hud().getHudMode(), ShipHud::HudMode::Flight);
}

// The stick steers a looked-through turret only in the point-defense role and while the mouse does not
// steer; then the turret camera follows the barrel, until the mouse takes the turret back.
TEST_F(TurretControl, TheStickSteeredTurretIsFollowedByTheCamera)
{
    shell.joysticks = true;
    controller->setJoystickEnabled(true);
    controller->setJoystickSteering(0.1f, false, false);
    controller->setCameraTurret();
    ShipCam* camera = controller->getCamera();
    controller->onJoystickAxisMoved(0, 30000, 0);
    controller->update(1.0f / 60.0f);
    EXPECT_FALSE(camera->isTurretSight()) << "the looked-through turret defends; the stick leaves it";

    beam->setRolePointDefense();
    controller->update(1.0f / 60.0f);
    EXPECT_TRUE(camera->isTurretSight());
    controller->setMouseModeTurret();
    EXPECT_FALSE(camera->isTurretSight());
}

// The command view cycles All, Ship's Target, Defensive, Point Defense and No Turrets over the turrets that
// are not primary (the empty Offensive group is passed over), ticking the selected ones.
TEST_F(TurretControl, TheCommandViewCyclesTheShipsTurretGroups)
{
    struct Step
    {
        std::vector<Turret*> selected;
        const char* announced;
    };
    const Step steps[] = {
        {{beam, missile, pulse}, "Now controlling: [colour='FF00FF00']All Turrets"},
        {{beam}, "Now controlling: [colour='FF00FF00']Ship's Target Turrets"},
        {{missile}, "Now controlling: [colour='FF00FF00']Defensive Turrets"},
        {{pulse}, "Now controlling: [colour='FF00FF00']Point Defense Turrets"},
        {{}, "Now controlling: [colour='FFFF0000']No Turrets"},
        {{beam, missile, pulse}, "Now controlling: [colour='FF00FF00']All Turrets"},
    };
    bool first = true;
    for (const Step& step : steps) {
        controller->setCameraCommand();
        EXPECT_EQ(controller->getSelectedTurrets(), step.selected);
        EXPECT_EQ(hud().getSelectedTurrets(), step.selected);
        EXPECT_EQ(hud().getHudMode(), ShipHud::HudMode::Command);
        EXPECT_EQ(guiLine(), first ? "Camera mode set to COMMAND..." : step.announced);
        const auto has = [&](Turret* t) { return std::count(step.selected.begin(), step.selected.end(), t) > 0; };
        EXPECT_EQ(ticked(0), has(beam));
        EXPECT_EQ(ticked(1), has(missile));
        EXPECT_EQ(ticked(2), has(pulse));
        for (Turret* turret : step.selected)
            EXPECT_EQ(turret->getRole(), Turret::DefenseRole);
        first = false;
    }
    EXPECT_TRUE(getWindow("HUD/CommandWeapons")->isVisible());
    controller->setCameraChase();
    EXPECT_FALSE(getWindow("HUD/CommandWeapons")->isVisible());
}

// A box the player unticks takes its own turret out of the command view; the last one empties the
// selection. Each box stands for the turret it shows, not for the turret at its place in the full list.
TEST_F(TurretControl, UntickingBoxesInTheCommandViewDropsTheirTurrets)
{
    controller->setCameraCommand();
    ASSERT_EQ(controller->getSelectedTurrets(), (std::vector<Turret*>{beam, missile, pulse}));
    setCheckboxSelected(TurretBoxes::path(2), false);
    EXPECT_EQ(controller->getSelectedTurrets(), (std::vector<Turret*>{beam, missile}));
    EXPECT_EQ(pulse->getRole(), Turret::PointDefenseRole);
    setCheckboxSelected(TurretBoxes::path(0), false);
    EXPECT_EQ(controller->getSelectedTurrets(), std::vector<Turret*>{missile});
    setCheckboxSelected(TurretBoxes::path(1), false);
    EXPECT_TRUE(controller->getSelectedTurrets().empty());
    EXPECT_TRUE(hud().getSelectedTurrets().empty());
}

// In the turret view, ticking a second box changes nothing; unticking the box of the turret looked through
// leaves the view.
TEST_F(TurretControl, TheTurretViewsBoxes)
{
    controller->setCameraTurret();
    ASSERT_EQ(controller->getCurrentTurret(), beam);
    setCheckboxSelected(TurretBoxes::path(1), true);
    EXPECT_EQ(controller->getCurrentTurret(), beam);
    EXPECT_EQ(hud().getHudMode(), ShipHud::HudMode::Turret);
    controller->setCameraChase();
    controller->setCameraTurret();
    ASSERT_EQ(controller->getCurrentTurret(), beam);
    setCheckboxSelected(TurretBoxes::path(0), false);
    EXPECT_EQ(controller->getCurrentTurret(), nullptr);
    EXPECT_EQ(hud().getHudMode(), ShipHud::HudMode::Flight);
}

// The target display measures against the turret looked through, or the first turret commanded: its
// distance to its target, its range for the green light and its weapon's kind for the aim lead (a missile
// turret has none). Back in the flight view the flown ship's own target distance counts again.
TEST_F(TurretControl, TheTargetDisplayMeasuresAgainstTheControlledTurret)
{
    WorldFactory* world = game.getWorld();
    auto* raider = new Ship(world, "raider", "Raider", shippedLibrary().getShip(hashString("hornet")), false,
                            Ogre::Quaternion::IDENTITY, Ogre::Vector3(300, 0, 0), hashString("pirate"));
    raider->createBody();
    world->insertObject(raider);
    ship->setTargetDirect(raider);
    const auto shownDistance = [] {
        const std::string panel = getWindow("HUD/TargetLocked")->isVisible() ? "HUD/TargetLocked" : "HUD/winArrowTxt";
        return getWindowText(panel + "/txtDistance");
    };
    const auto greenLight = [] {
        const std::string panel =
            getWindow("HUD/TargetLocked")->isVisible() ? "HUD/TargetLocked" : "HUD/TargetLockedOffscreen";
        return isCheckboxSelected(panel + "/chevGreen");
    };
    const auto roundedUp = [](float distance) { return std::to_string(static_cast<int>(std::ceil(distance))) + "m"; };

    for (int press = 0; press < 3; ++press)
        controller->setCameraTurret();
    ASSERT_EQ(hud().getSelectedTurret(), pulse);
    pulse->setTarget(raider, true);
    pulse->update(0.016f, Ogre::Vector3::ZERO);
    const float pulseDistance = pulse->getWorldPosition().distance(raider->getPosition());
    ASSERT_GT(std::abs(pulseDistance - 300.0f), 1.0f) << "the turret sits off the ship's centre";
    hud().update(0.016f);
    EXPECT_EQ(hud().getShownTarget(), raider);
    EXPECT_EQ(shownDistance(), roundedUp(pulseDistance));
    EXPECT_EQ(greenLight(), pulse->getRange() > 300.0f);

    controller->setCameraChase();
    for (int press = 0; press < 3; ++press)
        controller->setCameraCommand(); // All, Ship's Target, then the Defensive group: the missile turret
    ASSERT_EQ(hud().getSelectedTurrets().front(), missile);
    hud().setTarget(raider);
    missile->update(0.016f, Ogre::Vector3::ZERO);
    hud().update(0.016f);
    EXPECT_EQ(shownDistance(), roundedUp(ship->getPosition().distance(raider->getPosition())))
        << "no turret is looked through: the ship's distance";
    EXPECT_FALSE(getWindow("HUD/AimLead")->isVisible()) << "the first turret commanded fires missiles";

    controller->setCameraChase();
    EXPECT_TRUE(hud().getSelectedTurrets().empty());
    hud().update(0.016f);
    EXPECT_EQ(hud().getShownTarget(), raider) << "the flight view shows the ship's own target";
    EXPECT_EQ(shownDistance(), "300m");
    ship->clearTarget();
}

// A missile turret never turns, so it keeps no measure of its own: the turret view still reads the real
// distance from the turret to its target.
TEST_F(TurretControl, TheTurretViewMeasuresAMissileTurretsTarget)
{
    WorldFactory* world = game.getWorld();
    auto* raider = new Ship(world, "raider", "Raider", shippedLibrary().getShip(hashString("hornet")), false,
                            Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, -450), hashString("pirate"));
    raider->createBody();
    world->insertObject(raider);
    controller->setCameraTurret();
    controller->setCameraTurret();
    ASSERT_EQ(hud().getSelectedTurret(), missile);
    hud().selectObject(raider);
    ASSERT_EQ(missile->getTarget(), raider);
    missile->update(0.016f, Ogre::Vector3::ZERO);
    hud().update(0.016f);
    const std::string panel = getWindow("HUD/TargetLocked")->isVisible() ? "HUD/TargetLocked" : "HUD/winArrowTxt";
    const float distance = missile->getWorldPosition().distance(raider->getPosition());
    EXPECT_EQ(getWindowText(panel + "/txtDistance"), std::to_string(static_cast<int>(std::ceil(distance))) + "m");
}

// In the command view a first press of go_to, thrust or turn arms the command marker on the ship, and a
// second press (or target_select) orders the ship to it and takes the marker away.
TEST_F(TurretControl, ClickOrdersArmTheMarkerThenOrderTheShip)
{
    struct Case
    {
        ShipCommand arm;
        ShipCommand order;
        ShipHud::CommandClick armed;
        AINodeType orderType;
    };
    const Case cases[] = {
        {ShipCommand::GoTo, ShipCommand::GoTo, ShipHud::CommandClick::GoTo, AINodeType::GoToPositions},
        {ShipCommand::Thrust, ShipCommand::Thrust, ShipHud::CommandClick::Thrust, AINodeType::ThrustToPosition},
        {ShipCommand::Turn, ShipCommand::Turn, ShipHud::CommandClick::Turn, AINodeType::TurnPosition},
        {ShipCommand::GoTo, ShipCommand::TargetSelect, ShipHud::CommandClick::GoTo, AINodeType::GoToPositions},
    };
    controller->setCameraCommand();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.arm));
        ship->cancelOrders();
        controller->executeCommand(static_cast<int>(c.arm));
        EXPECT_EQ(hud().getCommandClick(), c.armed);
        EXPECT_TRUE(hud().isCommandClickArmed());
        ASSERT_NE(hud().getCommandMarker().getNode(), nullptr);
        EXPECT_EQ(hud().getCommandMarker().getNode()->getParentSceneNode(), ship->getNode());
        EXPECT_EQ(hud().getMouseMode(), ShipHud::MouseMode::Turret);
        controller->executeCommand(static_cast<int>(c.order));
        EXPECT_EQ(hud().getCommandClick(), ShipHud::CommandClick::None);
        EXPECT_EQ(hud().getCommandMarker().getNode(), nullptr);
        const AINode* order = ship->getAIManager()->findNodeOfType(c.orderType);
        ASSERT_NE(order, nullptr);
        if (c.orderType == AINodeType::TurnPosition) {
            EXPECT_TRUE(order->getTargetPosition().positionEquals(Ogre::Vector3(0, 0, -1000), 1e-3))
                << "a turn aims 1000 units along the marker's forward axis, not at the marker";
        }
        EXPECT_EQ(hud().getHudMode(), ShipHud::HudMode::Command) << "the view stays after an order";
    }
    ship->cancelOrders();
    controller->executeCommand(static_cast<int>(ShipCommand::TargetSelect));
    EXPECT_EQ(ship->getAIManager()->findNodeOfType(AINodeType::GoToPositions), nullptr)
        << "target_select with nothing armed orders nothing";
    controller->executeCommand(static_cast<int>(ShipCommand::Turn));
    EXPECT_TRUE(controller->handleEscape()) << "escape disarms an armed click";
    EXPECT_EQ(hud().getCommandClick(), ShipHud::CommandClick::None);
    EXPECT_FALSE(controller->handleEscape()) << "with nothing armed escape goes on to the menu";
    controller->executeCommand(static_cast<int>(ShipCommand::Thrust));
    controller->setCameraChase();
    EXPECT_EQ(hud().getCommandClick(), ShipHud::CommandClick::None) << "leaving the view disarms";
    EXPECT_EQ(hud().getCommandMarker().getNode(), nullptr);
}

// An armed go-to marker starts 1.25 ship lengths ahead; forward thrust takes it 100 units a second farther
// and up thrust raises it, which the camera's heading keeps; the keys it uses leave the held list and the
// frame posts its distance. Side thrust is the thrust marker's, not the go-to marker's.
TEST_F(TurretControl, TheMovementKeysPlaceAnArmedGoToMarker)
{
    controller->setCameraCommand();
    controller->executeCommand(static_cast<int>(ShipCommand::GoTo));
    const Ogre::Vector3 size = ship->getEntity()->getBoundingBox().getSize();
    const float start = -1.25f * std::max({size.x, size.y, size.z});
    EXPECT_FLOAT_EQ(hud().getCommandMarker().getGoToDistance(), start);

    hud().update(0.5f);
    std::vector<ShipCommand> held{ShipCommand::ThrustForward, ShipCommand::ThrustUp, ShipCommand::ThrustLeft};
    hud().filterCommandViewHeldCommands(held);
    EXPECT_EQ(held, std::vector<ShipCommand>{ShipCommand::ThrustLeft});
    EXPECT_FLOAT_EQ(hud().getCommandMarker().getGoToDistance(), start - 50.0f);
    hud().update(0.5f);
    const Ogre::Vector3 at = hud().getCommandMarker().worldPosition();
    EXPECT_NEAR(at.y, 50.0f, 1e-3);
    EXPECT_NEAR(at.z, start - 50.0f, 1e-3);
    const float distance = std::sqrt(50.0f * 50.0f + (start - 50.0f) * (start - 50.0f));
    std::ostringstream expected;
    expected << "Distance: " << std::ceil(distance * 100.0f) / 100.0f << "...";
    EXPECT_EQ(guiLine(), expected.str());

    controller->executeCommand(static_cast<int>(ShipCommand::Thrust));
    held = {ShipCommand::ThrustLeft, ShipCommand::Afterburner};
    hud().filterCommandViewHeldCommands(held);
    EXPECT_EQ(held, std::vector<ShipCommand>{ShipCommand::Afterburner});
    EXPECT_NEAR(hud().getCommandMarker().getNode()->getPosition().x, -50.0f, 1e-3);
}

// The command view's toggles, each with its message on the GUI line.
// In the command view the pilot's held fire reaches the ship's own guns only with the primary box ticked.
TEST_F(TurretControl, CommandViewFireUsesTheShipsGunsOnlyWithThePrimaryBoxTicked)
{
    controller->setCameraCommand();
    controller->runHeldFlightCommands({ShipCommand::FirePrimary});
    EXPECT_FALSE(ship->weapons().getPrimaryTrigger());
    controller->update(1.0f / 60.0f);
    shell.ticked.insert("HUD/CommandWeapons/chkPrimary");
    controller->runHeldFlightCommands({ShipCommand::FirePrimary});
    EXPECT_TRUE(ship->weapons().getPrimaryTrigger());
}

// The pilot's held fire pulls the trigger of the turrets the pilot aims, in the turret view the one looked
// through and in the command view the selected ones.
TEST_F(TurretControl, HeldFireInTheTurretAndCommandViewsFiresTheAimedTurrets)
{
    struct View
    {
        const char* name;
        void (ShipController::*enter)();
        int presses;
    };
    const View views[] = {
        {"turret view", &ShipController::setCameraTurret, 3},
        {"command view", &ShipController::setCameraCommand, 1},
    };
    for (const View& view : views) {
        pulse->getWeapon()->resetMagazine();
        for (int press = 0; press < view.presses; ++press)
            (controller->*view.enter)();
        std::vector<Turret*> aimed = controller->getSelectedTurrets();
        aimed.push_back(controller->getCurrentTurret());
        ASSERT_NE(std::find(aimed.begin(), aimed.end(), pulse), aimed.end()) << view.name;
        const float full = pulse->getWeapon()->getAmmunition();
        for (int frame = 0; frame < 60; ++frame) {
            controller->runHeldFlightCommands({ShipCommand::FirePrimary});
            game.getWorld()->update(1.0f / 60.0f);
            controller->update(1.0f / 60.0f);
        }
        EXPECT_LT(pulse->getWeapon()->getAmmunition(), full) << view.name << ": the held trigger fired no shot";
        controller->setCameraChase();
    }
}

// SPROG mode reaches the formation the ship leads: the toggle sets its option, held fire in the command view
// raises its flag, and leaving the view switches the option off again.
TEST_F(TurretControl, SprogModeReachesTheFormationAndEndsWithTheCommandView)
{
    ship->formations().createFormation(FormationType::File);
    const Formation* formation = ship->formations().getFormation();
    ASSERT_NE(formation, nullptr);
    controller->setCameraCommand();
    controller->executeCommand(static_cast<int>(ShipCommand::ToggleSprogMode));
    EXPECT_TRUE(controller->isSprogMode());
    EXPECT_TRUE(formation->getOption());
    EXPECT_FALSE(formation->getFlag());
    controller->runHeldFlightCommands({ShipCommand::FirePrimary});
    EXPECT_TRUE(formation->getFlag());
    controller->setCameraChase();
    EXPECT_FALSE(controller->isSprogMode());
    EXPECT_FALSE(formation->getOption());
}

// Leaving ship mode with a click armed in the command view drops the click: it is not waiting on return.
TEST_F(TurretControl, SuspendingShipModeDisarmsTheCommandClick)
{
    controller->setCameraCommand();
    controller->executeCommand(static_cast<int>(ShipCommand::GoTo));
    ASSERT_TRUE(hud().isCommandClickArmed());
    controller->suspendShipMode();
    EXPECT_EQ(hud().getCommandClick(), ShipHud::CommandClick::None);
    EXPECT_EQ(hud().getCommandMarker().getNode(), nullptr);
}

TEST_F(TurretControl, TheCommandViewsTogglesSayWhatTheyDid)
{
    controller->setCameraCommand();
    ASSERT_FALSE(hud().getSelectedTurrets().empty());
    const bool tracking = isCheckboxSelected("HUD/ShipControls/imgFrame/chkTrackTarget");
    struct Step
    {
        ShipCommand command;
        const char* message;
    };
    const Step steps[] = {
        {ShipCommand::TurretTargetOnly, "Targeting For Turrets Enabled"},
        {ShipCommand::TurretTargetOnly, "Ship and Turret(s) Targeting"},
        {ShipCommand::ToggleCommandModePrimaryFire, "Primary Weapons: [colour='FF00FF00'] Manual Fire"},
        {ShipCommand::ToggleCommandModePrimaryFire, "Primary Weapons: [colour='FFFF0000']Auto Fire"},
        {ShipCommand::AllTurretsAuto, "All Weapons Targeting and Fire: [colour='FFFF0000']Auto"},
    };
    for (const Step& step : steps) {
        controller->executeCommand(static_cast<int>(step.command));
        EXPECT_EQ(guiLine(), step.message);
    }
    controller->executeCommand(static_cast<int>(ShipCommand::TurretTrack));
    EXPECT_NE(isCheckboxSelected("HUD/ShipControls/imgFrame/chkTrackTarget"), tracking);
    EXPECT_EQ(guiLine(), tracking ? "Controlled Turrets Track: [colour='FFFF0000']Manual Aim"
                                  : "Controlled Turrets Track: [colour='FF00FF00']Auto");

    // All weapons with no turret selected: everything in the player's hands, the primary turrets included.
    controller->executeCommand(static_cast<int>(ShipCommand::AllTurretsAuto));
    while (!hud().getSelectedTurrets().empty())
        controller->setCameraCommand();
    controller->executeCommand(static_cast<int>(ShipCommand::AllTurretsAuto));
    EXPECT_EQ(guiLine(), "All Weapons Targeting and Fire: [colour='FF00FF00']Manual");
    EXPECT_TRUE(isCheckboxSelected("HUD/CommandWeapons/chkPrimary"));
}

// A picked object goes to the commanded turrets; with turret-only targeting the ship's order stays.
TEST_F(TurretControl, TurretOnlyTargetingLeavesTheShipsOrderAlone)
{
    WorldFactory* world = game.getWorld();
    auto* raider = new Ship(world, "raider", "Raider", shippedLibrary().getShip(hashString("hornet")), false,
                            Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, -400), hashString("pirate"));
    raider->createBody();
    world->insertObject(raider);
    controller->setCameraCommand();
    controller->executeCommand(static_cast<int>(ShipCommand::TurretTargetOnly));
    const int orderBefore = ship->getCurrentOrderType();
    hud().selectObject(raider);
    EXPECT_EQ(guiLine(), "Target set for turret(s) only");
    EXPECT_EQ(ship->getCurrentOrderType(), orderBefore);
    EXPECT_EQ(hud().getShownTarget(), raider);
    for (Turret* turret : hud().getSelectedTurrets())
        EXPECT_EQ(turret->getTarget(), raider);
}

// With nothing armed the command view marks the order the ship's AI carries out: a go-to order at its
// route's first position. A ship that its pilot flies shows no order marker.
TEST_F(TurretControl, TheCommandViewMarksTheOrderTheCrewCarriesOut)
{
    controller->setCameraCommand();
    ship->setAIActive(true);
    ship->orderGoToPositions({Ogre::Vector3(0, 0, -500), Ogre::Vector3(300, 0, -500)}, true, true, false);
    hud().update(0.016f);
    ASSERT_NE(hud().getCommandMarker().getNode(), nullptr);
    EXPECT_TRUE(hud().getCommandMarker().worldPosition().positionEquals(Ogre::Vector3(0, 0, -500), 1e-3));
    EXPECT_EQ(hud().getCommandClick(), ShipHud::CommandClick::None);

    ship->setAIActive(false);
    hud().update(0.016f);
    EXPECT_EQ(hud().getCommandMarker().getNode(), nullptr);
}

// A single go-to marks where the ship really heads: its goal moved by the order's offset. A return to neutral
// shows the ship's own model in green wireframe at the ship, on its heading but level, while the ship itself
// still banks and climbs.
TEST_F(TurretControl, TheCommandViewMarksASingleGoToAtItsOffsetGoalAndAReturnToNeutralAsALevelGhost)
{
    if (!Ogre::MaterialManager::getSingleton().resourceExists("Line/WireframeGreen"))
        Ogre::MaterialManager::getSingleton().create("Line/WireframeGreen", Ogre::RGN_DEFAULT);
    controller->setCameraCommand();
    ship->setAIActive(true);
    ship->orderGoToPosition(Ogre::Vector3(0, 0, -500), true, true, false);
    auto* goTo = dynamic_cast<GoTowardPositionNode*>(ship->getAIManager()->findNodeOfType(AINodeType::GoToPosition));
    ASSERT_NE(goTo, nullptr);
    goTo->setAppendPosition(Ogre::Vector3(120, 40, 0));
    hud().update(0.016f);
    ASSERT_NE(hud().getCommandMarker().getNode(), nullptr);
    EXPECT_TRUE(hud().getCommandMarker().worldPosition().positionEquals(Ogre::Vector3(120, 40, -500), 1e-3))
        << hud().getCommandMarker().worldPosition();

    const Ogre::Quaternion heading(Ogre::Degree(30), Ogre::Vector3::UNIT_Y);
    const Ogre::Quaternion banked = heading * Ogre::Quaternion(Ogre::Degree(25), Ogre::Vector3::UNIT_X) *
                                    Ogre::Quaternion(Ogre::Degree(-40), Ogre::Vector3::UNIT_Z);
    ship->getNode()->setPosition(Ogre::Vector3(10, 20, 30));
    ship->getNode()->setOrientation(banked);
    ship->orderReturnToNeutral(true, true, false);
    ship->getAIManager()->update(0.016f); // the go-to gives way to it
    ASSERT_EQ(ship->getCurrentOrderType(), static_cast<int>(AINodeType::ReturnToNeutral));
    for (const Ogre::Vector3& at : {Ogre::Vector3(10, 20, 30), Ogre::Vector3(60, 20, 30)}) {
        ship->getNode()->setPosition(at);
        ship->getNode()->setOrientation(banked);
        hud().update(0.016f);
        const CommandMarker& ghost = hud().getCommandMarker();
        ASSERT_NE(ghost.getNode(), nullptr);
        EXPECT_EQ(ghost.getNode()->getParentSceneNode(), ship->getNode()->getCreator()->getRootSceneNode());
        ASSERT_NE(ghost.getEntity(), nullptr);
        EXPECT_EQ(ghost.getEntity()->getMesh(), ship->getEntity()->getMesh());
        EXPECT_EQ(ghost.getEntity()->getSubEntity(0)->getMaterialName(), "Line/WireframeGreen");
        EXPECT_TRUE(ghost.worldPosition().positionEquals(at, 1e-3)) << ghost.worldPosition();
        EXPECT_TRUE(ghost.worldOrientation().equals(heading, Ogre::Degree(0.5))) << ghost.worldOrientation();
    }
}

// Every turret the player aims wears a crosshair: the one looked through, or each one commanded; leaving the
// views or hiding the HUD takes them off.
TEST_F(TurretControl, AimedTurretsWearCrosshairs)
{
    const auto sorted = [](std::vector<Turret*> list) {
        std::sort(list.begin(), list.end());
        return list;
    };
    const auto wearers = [this, &sorted] {
        std::vector<Turret*> list;
        for (const auto& entry : hud().getTurretCrosshairs().getBillboards())
            list.push_back(entry.first);
        return sorted(list);
    };
    controller->setCameraTurret();
    Turret* first = hud().getSelectedTurret();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(wearers(), std::vector<Turret*>{first});
    hud().update(0.016f);
    controller->setCameraTurret();
    ASSERT_NE(hud().getSelectedTurret(), first);
    EXPECT_EQ(wearers(), std::vector<Turret*>{hud().getSelectedTurret()}) << "the turret left gives its crosshair back";
    controller->setCameraCommand();
    ASSERT_GT(hud().getSelectedTurrets().size(), 1u);
    EXPECT_EQ(wearers(), sorted(hud().getSelectedTurrets()));
    hud().hide();
    EXPECT_TRUE(wearers().empty());
    hud().show();
    controller->setCameraCommand();
    EXPECT_EQ(wearers(), sorted(hud().getSelectedTurrets()));
    controller->setCameraChase();
    EXPECT_TRUE(wearers().empty());
}

// The flown ship hides and shows with its turrets; the toggle flips from the hull's visibility.
TEST_F(TurretControl, TheShipsVisibilityIncludesItsTurrets)
{
    controller->setShipVisible(false);
    EXPECT_FALSE(ship->getEntity()->getVisible());
    EXPECT_FALSE(pulse->getEntity()->getVisible());
    controller->toggleShipVisible();
    EXPECT_TRUE(ship->getEntity()->getVisible());
    EXPECT_TRUE(pulse->getEntity()->getVisible());
    controller->toggleShipVisible();
    EXPECT_FALSE(ship->getEntity()->getVisible());
}

// The cockpit view shows only the turrets whose records ask for it, with their muzzle effects.
TEST_F(TurretControl, TheCockpitShowsTheTurretsItsRecordsName)
{
    Ship_LibraryObject* definition = shippedLibrary().getShip(hashString("bastion01"));
    definition->turretMounts.at(0).bShowInCockpit = true;
    definition->turretMounts.at(1).bShowInCockpit = true;
    ship->setTurretsVisible(false);
    for (Turret* turret : ship->weapons().getTurrets())
        turret->setEffectsHidden(true);
    controller->updateCockpitWeapons();
    definition->turretMounts.at(0).bShowInCockpit = false;
    definition->turretMounts.at(1).bShowInCockpit = false;
    EXPECT_TRUE(beam->getEntity()->getVisible());
    EXPECT_TRUE(missile->getEntity()->getVisible());
    EXPECT_FALSE(pulse->getEntity()->getVisible());
    EXPECT_FALSE(missile->getWeapon()->areEffectsHidden());
    EXPECT_TRUE(pulse->getWeapon()->areEffectsHidden());
}

} // namespace
