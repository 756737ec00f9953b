// The flight HUD's gauges of the flown ship: thruster gauges and the afterburner, the ship panel's speeds, strafe
// and shield, the damage-direction images, the ammunition gauges and the hangar and gravity-drive panels.
#include <gtest/gtest.h>

#include <CEGUI/Window.h>
#include <CEGUI/widgets/ProgressBar.h>
#include <CEGUI/widgets/PushButton.h>
#include <OGRE/OgreCamera.h>
#include <OGRE/OgreSceneManager.h>

#include <memory>
#include <string>

#include "data/DataLibrary.h"
#include "data/Hangar_LibraryObject.h"
#include "data/ProjectileWeapon_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/WeaponMounts.h"
#include "flight/AmmoGauges.h"
#include "flight/HudGauge.h"
#include "flight/ShipHud.h"
#include "framework/GuiHelpers.h"
#include "framework/Hash.h"
#include "framework/XmlDocument.h"
#include "platform/ParticleSystemManager.h"
#include "ships/Afterburner.h"
#include "ships/Ship.h"
#include "ships/ShipHangars.h"
#include "ships/ShipWeapons.h"
#include "stations/Hangar.h"
#include "support/GuiTestSystem.h"
#include "support/HeadlessOgre.h"
#include "support/RecordingCues.h"
#include "support/XmlRecord.h"
#include "weapons/Hardpoint.h"
#include "world/WorldFactory.h"
#include "world/physics/SpacePhysics.h"

namespace {

// A ship with a small box body, so that its velocity can be set.
class BodiedShip : public Ship
{
public:
    // Every BodiedShip sits at the origin unrotated, so world directions and the ship's own
    // directions agree in the velocity and thrust checks.
    BodiedShip(WorldFactory* world, Ship_LibraryObject* definition)
        : Ship(world, "flown", "Kestrel", definition, true, Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, 0u)
    {
        // The mover is built around `this`, so it is added here, once the Ship base is complete.
        // It is a 2 x 2 x 2 box.
        body = world->getPhysics()->addBoxMover(this, 2, 2, 2, false);
    }
};

// The cast is unchecked: the path must name a progress bar, as any other kind of window would be
// read as something it is not. The result is a share from 0 to 1.
float progressOf(const std::string& path)
{
    return static_cast<CEGUI::ProgressBar*>(getWindow(path))->getProgress();
}

// Reads the window's own visibility flag. A window whose parent is hidden still counts as visible
// here.
bool visible(const std::string& path)
{
    return getWindow(path)->isVisible();
}

// Fires the event straight at the window's subscribers, with no mouse input simulated. A click
// therefore arrives whether or not the window could be reached with a pointer.
void sendEvent(const std::string& path, const CEGUI::String& event)
{
    CEGUI::WindowEventArgs args(getWindow(path));
    getWindow(path)->fireEvent(event, args, CEGUI::Window::EventNamespace);
}

// The GUI system runs once for the whole suite while the engine, world and cues are new for each
// test, so window state can carry over from one test to the next. Derived fixtures inherit the
// static start and stop, which then run for their own suites.
class ShipGauges : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }

    // The scene manager owns the camera, which is why the fixture keeps a plain pointer and does
    // not delete it.
    ShipGauges()
    {
        camera = engine.sceneManager()->createCamera("GaugeCamera");
        engine.sceneManager()->getRootSceneNode()->createChildSceneNode()->attachObject(camera);
        camera->setAspectRatio(1.6f);
    }

    // A shown HUD over the ship, with the cues recorded.
    std::unique_ptr<ShipHud> makeHud(Ship& flown)
    {
        HudServices services;
        // The HUD is handed the address of the fixture's recorder, so a test reads in `cues`
        // whatever the HUD it built has played.
        services.cues = &cues;
        auto hud = std::make_unique<ShipHud>(world, &flown, camera, std::move(services));
        hud->show();
        return hud;
    }
    // Enough frames for the panel's 1/30 s cadence to come round.
    static void refreshPanel(ShipHud& hud)
    {
        // One step of 0.04 s is already longer than 1/30 s (about 0.033 s); the two together cover
        // 0.08 s. Tests that read panel texts or the shield bar call this instead of a single
        // short update.
        hud.update(0.04f);
        hud.update(0.04f);
    }

    // Order matters here: the world is built from the engine's scene manager, so the engine must
    // be constructed before it and destroyed after it.
    HeadlessOgre engine;
    WorldFactory world{engine.sceneManager(), engine.sceneManager(), platform::ParticleSystemManager::getSingleton(),
                       nullptr, nullptr};
    Ogre::Camera* camera;
    RecordingCues cues;
    // Ships receive this record as a raw pointer. Kept in the fixture, it outlives the ships that
    // tests create locally and those that derived fixtures declare.
    std::unique_ptr<Ship_LibraryObject> hull = makeRecord<Ship_LibraryObject>("<health attr1=\"100\"/>\n");
};

// This test stands outside the fixture, so it starts and stops the GUI itself. Keep to EXPECT
// checks: a failing ASSERT would return early and skip the stop at the end.
TEST(HudGaugeFlashing, ALitGaugeCyclesEveryHalfSecondAndDrainsAtFivePerSecondOnceOff)
{
    GuiTestSystem::start();
    HudGauge gauge("HUD/Thrusters/MainThrustUp", ThrusterCode::Accelerate);
    gauge.step(false, 0.125f);
    EXPECT_FALSE(gauge.isFlashing()) << "an unlit gauge never starts";
    // A lit gauge fills at 2 per second, so each 0.125 s step adds 0.25. The step after a full 1.0
    // starts again at 0.0 and does not carry on past it.
    for (float expected : {0.25f, 0.5f, 0.75f, 1.0f, 0.0f, 0.25f, 0.5f}) {
        gauge.step(true, 0.125f);
        EXPECT_FLOAT_EQ(gauge.getProgress(), expected);
    }
    // The gauge's own value and the window's bar must agree, so the window is read as well.
    EXPECT_FLOAT_EQ(progressOf("HUD/Thrusters/MainThrustUp"), 0.5f);
    // Draining at 5 per second for 0.05 s takes off 0.25, from 0.5 to 0.25. The gauge still counts
    // as flashing while something is left to drain.
    gauge.step(false, 0.05f);
    EXPECT_FLOAT_EQ(gauge.getProgress(), 0.25f);
    EXPECT_TRUE(gauge.isFlashing());
    // This step would take off 0.5 from the remaining 0.25. The value stops at 0 and the flashing
    // ends, so the further step below changes nothing.
    gauge.step(false, 0.1f);
    EXPECT_FLOAT_EQ(gauge.getProgress(), 0.0f);
    EXPECT_FALSE(gauge.isFlashing()) << "drained below empty: it rests";
    gauge.step(false, 0.1f);
    EXPECT_FLOAT_EQ(gauge.getProgress(), 0.0f);
    GuiTestSystem::stop();
}

TEST_F(ShipGauges, EachThrustLightsTheGaugeOfItsNozzleOnly)
{
    // Each row pairs a request with the gauge on the opposite side: thrusting down lights AxisUp,
    // strafing left lights AxisRight. The main pair follows the same pattern, forward lighting
    // MainThrustDown.
    const struct
    {
        const char* thrust;
        void (Mover::*request)(bool);
        const char* lit;
    } cases[] = {
        {"down", &Mover::thrustDown, "HUD/AxisThrusters/AxisUp"},
        {"up", &Mover::thrustUp, "HUD/AxisThrusters/AxisDown"},
        {"left", &Mover::strafeLeft, "HUD/AxisThrusters/AxisRight"},
        {"right", &Mover::strafeRight, "HUD/AxisThrusters/AxisLeft"},
        {"backward", &Mover::thrustBackward, "HUD/Thrusters/MainThrustUp"},
        {"forward", &Mover::thrustForward, "HUD/Thrusters/MainThrustDown"},
    };
    const char* const gauges[] = {"HUD/AxisThrusters/AxisUp",    "HUD/AxisThrusters/AxisDown",
                                  "HUD/AxisThrusters/AxisRight", "HUD/AxisThrusters/AxisLeft",
                                  "HUD/Thrusters/MainThrustUp",  "HUD/Thrusters/MainThrustDown"};
    for (const auto& c : cases) {
        // A new ship and HUD for every row keep one row's request out of the next. The HUD is
        // declared after the ship and so is destroyed before it.
        BodiedShip ship(&world, hull.get());
        auto hud = makeHud(ship);
        (ship.*c.request)(true);
        // The ship must update before the HUD, because the gauges show what the ship did with the
        // request in this frame. At 2 per second, 0.1 s fills the lit gauge to 0.2.
        ship.update(0.1f);
        hud->update(0.1f);
        for (const char* gauge : gauges)
            EXPECT_FLOAT_EQ(progressOf(gauge), gauge == std::string(c.lit) ? 0.2f : 0.0f) << c.thrust << ": " << gauge;
        // The request is not repeated, so this frame has no thrust. Draining takes off up to 5 x
        // 0.1 = 0.5, more than the 0.2 there was, and the gauge ends at 0.
        ship.update(0.1f);
        hud->update(0.1f);
        EXPECT_FLOAT_EQ(progressOf(c.lit), 0.0f) << c.thrust << ": drains at 5 per second once the thrust stops";
    }
}

TEST_F(ShipGauges, WhileTheAfterburnerBurnsTheForwardGaugeIsGreyedButFlashesAndTheBarShowsTheCharge)
{
    // The capacity of 5 is the full charge that the bar's value is divided by further down.
    const auto burnerHull = makeRecord<Ship_LibraryObject>(
        "<health attr1=\"100\"/>\n<afterburner>\n<capacity attr1=\"5\"/>\n</afterburner>\n");
    BodiedShip ship(&world, burnerHull.get());
    auto hud = makeHud(ship);
    // Engaging comes before the ship's update, and the assertion after it makes sure the burn is
    // really running before any gauge is judged.
    ship.engageAfterburner();
    ship.update(0.1f);
    ASSERT_TRUE(ship.isAfterburnerActive());
    hud->update(0.1f);
    EXPECT_TRUE(isWindowDisabled("HUD/Thrusters/MainThrustDown"));
    EXPECT_FLOAT_EQ(progressOf("HUD/Thrusters/MainThrustDown"), 0.2f) << "the burn lights the forward gauge";
    const Afterburner& afterburner = *ship.getAfterburner();
    // Some fuel must be gone first; otherwise the next check could not tell a bar that follows the
    // fuel from one that simply stays full.
    EXPECT_LT(afterburner.getFuel(), 5.0f);
    EXPECT_FLOAT_EQ(progressOf("HUD/Thrusters/Afterburner"), afterburner.getFuel() / 5.0f);

    // Stopping the burn reaches the gauge through the next pair of updates, ship first and then
    // HUD, which enables the window again.
    ship.getAfterburner()->stop();
    ship.update(0.1f);
    hud->update(0.1f);
    EXPECT_FALSE(isWindowDisabled("HUD/Thrusters/MainThrustDown"));
}

// Shown again for the next flight, the HUD reads the ship it flies from the moment it shows, never what it showed
// of the flight before (a launch showed the last flight's speed, far over the new ship's top speed).
TEST_F(ShipGauges, TheShipPanelShowsTheFlownShipFromTheMomentTheHudShowsAgain)
{
    BodiedShip ship(&world, hull.get());
    auto hud = makeHud(ship);
    ship.setLinearVelocity(Ogre::Vector3(0, 0, -18.5f));
    refreshPanel(*hud);
    // An assertion, because the rest of the test means something only if the panel really held the
    // old speed before it was hidden.
    ASSERT_EQ(getWindowText("HUD/Thrusters/txtFR"), "18.5 m/s");
    hud->hide();

    ship.setLinearVelocity(Ogre::Vector3(0, 0, -2.5f));
    // No update runs between showing and reading, so show() itself has to refresh the text from
    // the ship's current velocity.
    hud->show();
    EXPECT_EQ(getWindowText("HUD/Thrusters/txtFR"), "2.5 m/s");
}

TEST_F(ShipGauges, TheShipPanelShowsTargetSpeedAndTheStrafeSideTheShipDriftsTo)
{
    BodiedShip ship(&world, hull.get());
    auto hud = makeHud(ship);
    // The target speed is negative because forward is -z. Shown as forward speed it is 42.34,
    // which rounds up to 42.4.
    ship.forceTargetSpeed(-42.34f);
    // A null `shown` means that all four strafe texts must be hidden. The numbers follow the
    // signed speed rounded up to tenths and shown without its sign: 2.34 gives 2.4 and 3.01 gives
    // 3.1, while -1.26 becomes -1.2 and reads 1.2. Drifts of 0.005 either way count as none.
    const struct
    {
        Ogre::Vector3 velocity;
        const char* shown;
        const char* text;
        const char* hidden;
    } cases[] = {
        {{0.005f, 0, 0}, nullptr, "", "HUD/AxisThrusters/txtRight"},
        {{-1.26f, 0, 0}, "HUD/AxisThrusters/txtLeft", "1.2", "HUD/AxisThrusters/txtRight"},
        {{2.34f, 0, 0}, "HUD/AxisThrusters/txtRight", "2.4", "HUD/AxisThrusters/txtLeft"},
        {{0, 3.01f, 0}, "HUD/AxisThrusters/txtTop", "3.1", "HUD/AxisThrusters/txtBottom"},
        {{0, -0.5f, 0}, "HUD/AxisThrusters/txtBottom", "0.5", "HUD/AxisThrusters/txtTop"},
        {{0, -0.005f, 0}, nullptr, "", "HUD/AxisThrusters/txtBottom"},
    };
    // The rows share one HUD, so their order is part of the test: right follows left, bottom
    // follows top, and the last row follows a shown txtBottom. A text shown by one row has to be
    // hidden again by the next.
    for (const auto& c : cases) {
        ship.setLinearVelocity(c.velocity);
        refreshPanel(*hud);
        EXPECT_FALSE(visible(c.hidden)) << c.velocity;
        if (!c.shown) {
            for (const char* path : {"HUD/AxisThrusters/txtTop", "HUD/AxisThrusters/txtBottom",
                                     "HUD/AxisThrusters/txtLeft", "HUD/AxisThrusters/txtRight"})
                EXPECT_FALSE(visible(path)) << c.velocity << ": " << path;
            continue;
        }
        EXPECT_TRUE(visible(c.shown)) << c.velocity;
        EXPECT_EQ(getWindowText(c.shown), c.text) << c.velocity;
    }
    EXPECT_EQ(getWindowText("HUD/Thrusters/txtSet"), "42.4 m/s") << "forward is -z, rounded up to tenths";
}

TEST_F(ShipGauges, TheShieldShowsItsShareAndCountdownAndGoesWithoutAShield)
{
    const auto shielded = makeRecord<Ship_LibraryObject>("<health attr1=\"100\"/>\n<shieldHealth attr1=\"200\"/>\n");
    Ship guarded{&world, "guard", "Guard", shielded.get(), true, Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, 0u};
    // 50 of a full shield of 200 gives the 0.25 expected of the bar and of the percentage text.
    guarded.setShield(50);
    auto hud = makeHud(guarded);
    refreshPanel(*hud);
    EXPECT_TRUE(visible("HUD/FrameRight/PlayerShieldHealth"));
    EXPECT_FLOAT_EQ(progressOf("HUD/FrameRight/PlayerShieldHealth"), 0.25f);
    EXPECT_TRUE(visible("HUD/Ship/Info/txtShieldStatus"));
    EXPECT_EQ(getWindowText("HUD/Ship/Info/txtShieldStatus"), ShipHud::formatPercent(0.25f));
    const struct
    {
        float countdown;
        const char* text;
    } timers[] = {{2.47f, "2.5"}, {0.0f, " "}};
    for (const auto& t : timers) {
        // The frame is made exactly as long as the gap between the present countdown and the
        // wanted one, so the recharge update lands on the wanted value. Going from 2.47 to 0, for
        // example, takes a frame of 2.47 s.
        guarded.setFrameTime(guarded.getShieldRechargeCountdown() - t.countdown);
        guarded.updateShieldRecharge();
        // Guards the set-up: if the countdown were not where it should be, the timer text would be
        // checked against the wrong number. The text itself is 2.5 for 2.47 and a single space,
        // not an empty string, for 0.
        ASSERT_NEAR(guarded.getShieldRechargeCountdown(), t.countdown, 1e-4f);
        refreshPanel(*hud);
        EXPECT_EQ(getWindowText("HUD/Ship/Info/txtShieldStatus/Timer"), t.text) << t.countdown;
    }

    Ship bare{&world, "bare", "Bare", hull.get(), true, Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, 0u};
    hud->setShip(&bare, true);
    refreshPanel(*hud);
    EXPECT_FALSE(visible("HUD/FrameRight/PlayerShieldHealth"));
    EXPECT_FALSE(visible("HUD/Ship/Info/txtShieldStatus"));
    // `bare` is declared after the HUD and so is destroyed before it. The HUD has to let go of the
    // ship while it still exists.
    hud->clearShip();
}

TEST_F(ShipGauges, HitsRaiseTheirSidesImageHoldItAndFadeItOut)
{
    Ship ship{&world, "flown", "Kestrel", hull.get(), true, Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, 0u};
    auto hud = makeHud(ship);
    // The hit point comes from a real hit; the sides then hold exactly the amount recorded.
    const auto hitFrom = [&](const Ogre::Vector3& offset, float amount) {
        // The ship stands unrotated at the origin, so the offset is also the hit's place on the
        // ship: negative x is left, negative z is top. This call sets which sides were hit; the
        // two after it replace its amount with the given one.
        ship.takeDamage(1, false, nullptr, offset, Ogre::Quaternion::IDENTITY, nullptr, WeaponType::None);
        ship.clearHitSides();
        ship.recordHitSide(amount);
    };
    const auto alpha = [](const char* path) { return getWindow(path)->getAlpha(); };
    // A hit on the ship's left and top sides lights the left and top windows only, each with its own image.
    hitFrom(Ogre::Vector3(-20, 0, -20), 1);
    // A second record without a new hit goes to the same sides. Each now holds 2, and 2 / 100 x 20
    // = 0.4.
    ship.recordHitSide(1);
    hud->update(0.0625f);
    EXPECT_FLOAT_EQ(alpha("HUD/DamageLeft"), 0.4f) << "two hits of 1 in 100 health add up, times 20";
    EXPECT_FLOAT_EQ(alpha("HUD/DamageTop"), 0.4f);
    EXPECT_FLOAT_EQ(alpha("HUD/DamageRight"), 0.0f);
    EXPECT_FLOAT_EQ(alpha("HUD/DamageBottom"), 0.0f);
    EXPECT_EQ(getWindow("HUD/DamageLeft")->getProperty("Image"), "damage_left/damage_left");
    EXPECT_EQ(getWindow("HUD/DamageTop")->getProperty("Image"), "damage_top/damage_top");
    // The update consumes the recorded amount, so the same hit does not raise the image again in
    // the following frames.
    EXPECT_FALSE(ship.wasHitLeft()) << "the amount was taken";

    // These two frames last 0.125 s, longer than the hold of 0.1 s, yet the frame in which the
    // hold runs out does not fade the image. The next one takes off 1 x 0.0625, from 0.4 to
    // 0.3375.
    hud->update(0.0625f);
    hud->update(0.0625f);
    EXPECT_FLOAT_EQ(alpha("HUD/DamageLeft"), 0.4f) << "held for 0.1 s";
    hud->update(0.0625f);
    EXPECT_FLOAT_EQ(alpha("HUD/DamageLeft"), 0.3375f) << "then fading 1 per second";

    // The right and bottom sides; a quarter of the health shows the image fully.
    hitFrom(Ogre::Vector3(20, 0, 20), 25);
    // 25 / 100 x 20 would be 5; the alpha is capped at 1.
    hud->update(0.0625f);
    EXPECT_FLOAT_EQ(alpha("HUD/DamageBottom"), 1.0f);
    EXPECT_FLOAT_EQ(alpha("HUD/DamageRight"), 1.0f);
    EXPECT_EQ(getWindow("HUD/DamageRight")->getProperty("Image"), "damage_right/damage_right");
    EXPECT_EQ(getWindow("HUD/DamageBottom")->getProperty("Image"), "damage_down/damage_down");
    // 40 frames of 0.0625 s make 2.5 s, well over the 0.1 s hold and the 1 s that a full image
    // needs to fade.
    for (int frame = 0; frame < 40; ++frame)
        hud->update(0.0625f);
    EXPECT_FLOAT_EQ(alpha("HUD/DamageBottom"), 0.0f) << "faded out, not below 0";

    // Leaves the right and top images raised, so that the check below shows setShip clearing them
    // even when it is given the same ship again.
    hitFrom(Ogre::Vector3(20, 0, -20), 1);
    hud->update(0.0625f);
    hud->setShip(&ship);
    for (const char* path : {"HUD/DamageRight", "HUD/DamageLeft", "HUD/DamageTop", "HUD/DamageBottom"})
        EXPECT_FLOAT_EQ(alpha(path), 0.0f) << path << ": a ship starts clear";
}

TEST_F(ShipGauges, AShieldedShipsHitsShowTheShieldImages)
{
    const auto shielded = makeRecord<Ship_LibraryObject>("<health attr1=\"100\"/>\n<shieldHealth attr1=\"200\"/>\n");
    Ship ship{&world, "flown", "Kestrel", shielded.get(), true, Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, 0u};
    // The shield must be up before the hit, since it decides which set of images is used.
    ship.setShield(200);
    auto hud = makeHud(ship);
    // The right and bottom hit sides.
    ship.takeDamage(5, false, nullptr, Ogre::Vector3(20, 0, 20), Ogre::Quaternion::IDENTITY, nullptr, WeaponType::None);
    // With the shield at 200 a hit of 5 cannot use it up. The assertion confirms that some is
    // left, the condition for the shield images.
    ASSERT_GT(ship.getShield(), 0.0f);
    hud->update(0.0625f);
    const struct
    {
        const char* window;
        const char* image;
    } shown[] = {{"HUD/DamageRight", "shield_damage_right/shield_damage_right"},
                 {"HUD/DamageBottom", "shield_damage_down/shield_damage_down"}};
    for (const auto& s : shown)
        EXPECT_EQ(getWindow(s.window)->getProperty("Image"), s.image) << s.window;
}

// A magazine of 8 rounds that reaches as far as it is told.
class RangedWeapon : public Hardpoint
{
public:
    RangedWeapon(WorldFactory* world, PhysicalObject* owner, Hardpoint_LibraryObject* definition, float reach)
        : Hardpoint(world, "gun", owner, nullptr, {Ogre::Vector3::ZERO}, definition, false)
    {
        // Set after the Hardpoint constructor has run, so this reach is the one that holds,
        // whatever the base class put there.
        range = reach;
    }
};

class AmmoGaugesTest : public ShipGauges
{
protected:
    // The weapon refers to the fixture's ship and magazine record. Tests hold it in a local
    // variable, so it is gone before either of them.
    std::unique_ptr<Hardpoint> weapon(float range)
    {
        return std::make_unique<RangedWeapon>(&world, &ship, magazine.get(), range);
    }
    // Sets the rounds by loading a small saved weapon, the way a stored game would. That also
    // allows values such as -1. The document has to stay alive until load() returns, because the
    // node passed in belongs to it.
    static void loadRounds(Hardpoint& gun, float rounds)
    {
        XmlDocument document;
        document.parse("<weapon><hardpoint><capacity attr1=\"" + std::to_string(rounds) + "\"/></hardpoint></weapon>",
                       "saved weapon");
        gun.load(document.document().first_node("weapon"));
    }

    std::unique_ptr<ProjectileWeapon_LibraryObject> magazine =
        makeRecord<ProjectileWeapon_LibraryObject>("<capacity attr1=\"8\"/>\n");
    Ship ship{&world, "flown", "Kestrel", hull.get(), true, Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, 0u};
    // 300 away from the ship, between the two reaches of 200 and 500 that the test gives its
    // weapons.
    Ship raider{&world, "raider", "Raider", hull.get(), false, Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, -300),
                0u};
};

TEST_F(AmmoGaugesTest, TheGaugesShowTheMagazinesOfTheChosenWeaponsAndWhetherTheyReachTheTarget)
{
    const auto gun = weapon(500);
    const auto launcher = weapon(200);
    AmmoGauges gauges;
    gauges.choose(nullptr, launcher.get());
    EXPECT_FALSE(visible("HUD/AmmoPrimary")) << "no primary weapon: its gauge stays hidden";
    EXPECT_TRUE(visible("HUD/AmmoSecondary"));
    gauges.choose(gun.get(), launcher.get());
    EXPECT_TRUE(visible("HUD/AmmoPrimary"));

    // 2 of 8 rounds give 0.25. The -1 loaded next would give a negative share, which the gauge
    // must show as 0.
    loadRounds(*gun, 2);
    loadRounds(*launcher, -1);
    AmmoGauges::InRange inRange = gauges.update(ship);
    EXPECT_FLOAT_EQ(progressOf("HUD/AmmoPrimary"), 0.25f);
    EXPECT_FLOAT_EQ(progressOf("HUD/AmmoSecondary"), 0.0f) << "an overdrawn magazine shows empty";
    EXPECT_FALSE(inRange.primary) << "no target: nothing in range";
    EXPECT_FALSE(inRange.secondary);

    ship.setTargetDirect(&raider);
    inRange = gauges.update(ship);
    EXPECT_TRUE(inRange.primary) << "500 reaches 300";
    EXPECT_FALSE(inRange.secondary) << "200 does not";
    // The raider is declared after the ship and so is destroyed first; the ship lets go of its
    // target before that happens.
    ship.clearTarget();
    gauges.choose(nullptr, nullptr);
    EXPECT_FALSE(visible("HUD/AmmoSecondary"));
}

// A ship with a primary and a secondary gun from a library that knows the gun, flown under a shown HUD.
class AmmoChoice : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }

    AmmoChoice()
    {
        camera = engine.sceneManager()->createCamera("AmmoCamera");
        engine.sceneManager()->getRootSceneNode()->createChildSceneNode()->attachObject(camera);
        // The gun has to be in the library before the loop below creates hardpoints that name it.
        // The world was given the library's address, so an entry added after the world was built
        // still counts.
        library.projectileWeapons.push_back(
            makeRecord<ProjectileWeapon_LibraryObject>(R"(<weaponID attr1="gun"/><capacity attr1="8"/>)"));
        // One gun definition serves both mounts. Only the fire value differs, and it decides
        // whether the hardpoint becomes the primary or the secondary one.
        for (int fire : {primaryFire, secondaryFire}) {
            WeaponMount mount;
            // The hash of the same text as the weaponID in the record above; the two must match
            // for the mount to find its weapon.
            mount.hardpointID = hashString("gun");
            mount.weaponPosition = {Ogre::Vector3::ZERO};
            mount.weaponFire = fire;
            ship.weapons().createHardpoint(mount, true);
        }
    }

    static constexpr int primaryFire = 1;
    static constexpr int secondaryFire = 2;
    HeadlessOgre engine;
    // Declared before the world, which keeps a pointer to it, so that it is destroyed after the
    // world.
    DataLibrary library;
    WorldFactory world{engine.sceneManager(),
                       engine.sceneManager(),
                       platform::ParticleSystemManager::getSingleton(),
                       nullptr,
                       nullptr,
                       &library};
    Ogre::Camera* camera;
    std::unique_ptr<Ship_LibraryObject> hull = makeRecord<Ship_LibraryObject>("<health attr1=\"100\"/>\n");
    Ship ship{&world, "flown", "Kestrel", hull.get(), true, Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, 0u};
};

TEST_F(AmmoChoice, TheCommandViewShowsThePrimaryGaugeOnlyWhileThePrimaryWeaponsAreFiredByHand)
{
    // Both gauges need a chosen weapon to appear. Without these hardpoints the hidden gauge below
    // would prove nothing about the checkbox.
    ASSERT_NE(ship.weapons().getPrimaryHardpoint(), nullptr);
    ASSERT_NE(ship.weapons().getSecondaryHardpoint(), nullptr);
    ShipHud hud(world, &ship, camera);
    hud.show();
    EXPECT_TRUE(visible("HUD/AmmoPrimary"));
    EXPECT_TRUE(visible("HUD/AmmoSecondary"));

    // The box is changed first and the view entered afterwards, and again for the ticked case, so
    // what is tested is the state of the box on entering the view.
    setCheckboxSelected("HUD/CommandWeapons/chkPrimary", false);
    hud.enterCommandView({}, false);
    EXPECT_FALSE(visible("HUD/AmmoPrimary"));
    EXPECT_TRUE(visible("HUD/AmmoSecondary"));
    setCheckboxSelected("HUD/CommandWeapons/chkPrimary", true);
    hud.enterCommandView({}, false);
    EXPECT_TRUE(visible("HUD/AmmoPrimary"));

    hud.enterTurretView(nullptr);
    EXPECT_FALSE(visible("HUD/AmmoPrimary")) << "no turret looked through: no primary weapon";
    // Back in the flight view the primary gauge returns, so the turret view must not have lost the
    // ship's own choice of weapon.
    hud.showFlightParts();
    EXPECT_TRUE(visible("HUD/AmmoPrimary"));
    // The ship is cleared before the box is unticked, so the change meets a HUD without a ship.
    // The box itself outlasts this test, as the GUI runs for the whole suite.
    hud.clearShip();
    setCheckboxSelected("HUD/CommandWeapons/chkPrimary", false);
}

class HangarPanel : public ShipGauges
{
protected:
    // Members are built before this body runs, with `bay` ahead of `carrier`, so the definition
    // and the ship both exist when the hangar is created.
    HangarPanel() { carrier.getHangars().createHangar(bay.get()); }

    std::unique_ptr<Hangar_LibraryObject> bay = makeRecord<Hangar_LibraryObject>(
        R"(<fighterShipID attr1="fighter"/><maxFighters attr1="4"/><fighterBuildTime attr1="10"/>)");
    Ship carrier{&world, "carrier", "Carrier", hull.get(), true, Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, 0u};
};

TEST_F(HangarPanel, AShipWithAHangarShowsItsCountsAndAutoLaunchAndOthersHideIt)
{
    Hangar& hangar = *carrier.getHangar();
    XmlDocument saved;
    // 3 docked fighters of at most 4 give the 0.75 expected of the docked bar. Loading a saved
    // state sets the count directly, without building fighters over time.
    saved.parse(R"(<ship><hangar><fighterDockedCount attr1="3"/></hangar></ship>)", "saved hangar");
    hangar.load(saved.document().first_node("ship"));
    hangar.setAutoLaunch(false);
    // Left ticked by an earlier ship: the refresh unticks it.
    setCheckboxSelected("HUD/Hangar/chkAutoLaunch", true);
    auto hud = makeHud(carrier);
    hud->update(0.02f);
    EXPECT_TRUE(visible("HUD/Hangar"));
    EXPECT_FLOAT_EQ(progressOf("HUD/Hangar/prgsDocked"), 0.75f);
    EXPECT_EQ(getWindowText("HUD/Hangar/prgsDocked/txtDocked"), "DOCKED 3");
    EXPECT_FLOAT_EQ(progressOf("HUD/Hangar/prgsLaunched"), 0.0f);
    EXPECT_EQ(getWindowText("HUD/Hangar/prgsLaunched/txtLaunched"), "LAUNCHED 0");
    // The build bar shows full when nothing is being built, so the expected value depends on what
    // the hangar is doing at this moment.
    EXPECT_FLOAT_EQ(progressOf("HUD/Hangar/prgsBuild"), hangar.isBuilding() ? hangar.getBuildProgress() : 1.0f);
    EXPECT_FALSE(isCheckboxSelected("HUD/Hangar/chkAutoLaunch"));
    EXPECT_TRUE(cues.played.empty()) << "keeping the box in step plays nothing";

    // The same helper now stands for the player's tick: with the HUD up and the hangar's ship
    // flown, the change goes through to the hangar and plays the confirm cue.
    setCheckboxSelected("HUD/Hangar/chkAutoLaunch", true);
    EXPECT_TRUE(hangar.isAutoLaunch()) << "the player's tick reaches the hangar";
    EXPECT_EQ(cues.count(InterfaceCue::Confirm01), 1);

    Ship plain{&world, "plain", "Plain", hull.get(), true, Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, 0u};
    hud->setShip(&plain, true);
    hud->update(0.02f);
    EXPECT_FALSE(visible("HUD/Hangar"));
    // The hangar is still set to launch by itself. If the box acted on the earlier ship, unticking
    // it here would turn that off.
    setCheckboxSelected("HUD/Hangar/chkAutoLaunch", false);
    EXPECT_TRUE(hangar.isAutoLaunch()) << "the box acts only on the flown ship's hangar";
    // `plain` is destroyed before the HUD, being declared later, so the HUD releases it first.
    hud->clearShip();
}

TEST_F(HangarPanel, TheLaunchButtonsAskTheHangar)
{
    auto hud = makeHud(carrier);
    sendEvent("HUD/Hangar/btnLaunchAll", CEGUI::PushButton::EventClicked);
    // The recorder's counts run on through the whole test. The checks after this one expect 1
    // again, meaning that no further cue was played.
    EXPECT_EQ(cues.count(InterfaceCue::Confirm01), 1);
    sendEvent("HUD/Hangar/btnLaunch", CEGUI::PushButton::EventClicked);
    EXPECT_EQ(cues.count(InterfaceCue::Confirm01), 1) << "a single launch plays no cue";
    hud->clearShip();
    sendEvent("HUD/Hangar/btnLaunchAll", CEGUI::PushButton::EventClicked);
    EXPECT_EQ(cues.count(InterfaceCue::Confirm01), 1) << "no ship: nothing";
}

TEST_F(ShipGauges, TheGravityDrivePanelShowsOnlyForADriveAndTicksForAHopTarget)
{
    const auto driveHull = makeRecord<Ship_LibraryObject>("<health attr1=\"100\"/>\n<bGravityDrive attr1=\"1\"/>\n");
    Ship ship{&world, "flown", "Kestrel", driveHull.get(), true, Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, 0u};
    // An ordinary ship at first. It serves as a hop target only once its gravity hop is switched
    // on below, so the box starts unticked.
    Ship gate{&world, "gate", "Gate", hull.get(), false, Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, -5000), 0u};
    ASSERT_TRUE(ship.hasGravityDrive());
    auto hud = makeHud(ship);
    hud->update(0.02f);
    EXPECT_TRUE(visible("HUD/ShipControls/gDriveFrame"));
    EXPECT_FLOAT_EQ(progressOf("HUD/ShipControls/gDriveFrame/gDriveProgress"), ship.getGravityDriveProgress());
    EXPECT_FALSE(isWindowDisabled("HUD/ShipControls/imgFrame/chkGravityDrive"));
    EXPECT_FALSE(isCheckboxSelected("HUD/ShipControls/imgFrame/chkGravityDrive"));

    // Both steps are needed for the tick: the other ship must offer a hop, and the flown ship must
    // have it as its target.
    gate.setGravityHop(true);
    ship.setTargetDirect(&gate);
    hud->update(0.02f);
    EXPECT_TRUE(isCheckboxSelected("HUD/ShipControls/imgFrame/chkGravityDrive"));

    const auto noDriveHull = makeRecord<Ship_LibraryObject>("<health attr1=\"100\"/>\n<bGravityDrive attr1=\"0\"/>\n");
    Ship plain{&world, "plain", "Plain", noDriveHull.get(), true, Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, 0u};
    hud->setShip(&plain, true);
    hud->update(0.02f);
    EXPECT_FALSE(visible("HUD/ShipControls/gDriveFrame"));
    // The click is fired directly at the box, so it arrives even though this ship has no drive.
    // The HUD answers with the deny cue.
    sendEvent("HUD/ShipControls/imgFrame/chkGravityDrive", CEGUI::Window::EventMouseClick);
    EXPECT_EQ(cues.count(InterfaceCue::Deny00), 1) << "no drive to start";
    // The gate is destroyed before the ship that targets it, and `plain` before the HUD that shows
    // it, so both links are cut here.
    ship.clearTarget();
    hud->clearShip();
}

} // namespace
