/*
 * Drives a ShipHud against a headless engine and a test GUI, then reads back what it leaves in the
 * windows, cursors, billboard sets, message lines and cue list. The usual path is to change the
 * ship, the world or a HUD mode, call update() with a chosen frame time, and look the result up by
 * window path. Timing matters: a hidden HUD refreshes nothing, so tests of per-frame output call
 * show() first, while removals and mouse mode changes take effect without a frame. The GUI system
 * is started once per suite, whereas the engine, world and ships are built anew for each test. A
 * second fixture adds a live target picture on top of the same scene.
 */
#include <gtest/gtest.h>

#include <CEGUI/GUIContext.h>
#include <CEGUI/MouseCursor.h>
#include <CEGUI/widgets/ProgressBar.h>
#include <CEGUI/widgets/ToggleButton.h>
#include <OGRE/OgreBillboard.h>
#include <OGRE/OgreBillboardSet.h>
#include <OGRE/OgreCamera.h>
#include <OGRE/OgreSceneManager.h>

#include "data/DataLibrary.h"
#include "data/Ship_LibraryObject.h"
#include "flight/ShipControlBoxClicks.h"
#include "flight/ShipHud.h"
#include "framework/GuiHelpers.h"
#include "framework/OgreFramework.h"
#include "objects/Planet.h"
#include "platform/ParticleSystemManager.h"
#include "ships/Ship.h"
#include "support/GuiTestSystem.h"
#include "support/HeadlessOgre.h"
#include "support/RecordingCues.h"
#include "support/XmlRecord.h"
#include "view/EffectDoubles.h"
#include "view/FixedCameraEnvironment.h"
#include "view/OmniCam.h"
#include "view/RttTarget.h"
#include "view/RttTrackImageHandler.h"
#include "world/WorldFactory.h"

namespace {

// The picture's texture is not needed to see what the picture follows.
class SilentRttTarget : public RttTarget
{
public:
    void create(const std::string&, Ogre::Camera*, const std::vector<std::string>&) override {}
    // A reference has to be returned, so the double owns a recording chain instead of doing
    // nothing like its other methods.
    CompositorHost& compositors() override { return chain; }
    void render() override {}
    void release() override {}

private:
    RecordingCompositors chain;
};

// The camera sits at the origin and looks down -Z, Ogre's default. That puts "ahead" at z = -300
// in the middle of the view and "behind" at z = 400 at the camera's back, which is what the
// bracket and off-screen tests rely on.
class Hud : public ::testing::Test
{
protected:
    // HudPicture inherits this pair, and as a fixture of its own it forms another suite, so the
    // GUI is started and stopped again for its tests.
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }

    Hud()
    {
        camera = engine.sceneManager()->createCamera("ShipCamera");
        engine.sceneManager()->getRootSceneNode()->createChildSceneNode()->attachObject(camera);
        // With a vertical field of 60 degrees and an aspect of 1.6, the half width of the view is
        // tan(30°) * 1.6 = 0.92 per unit of depth, about 43 degrees to either side. Objects placed
        // by the tests count as on or off the screen by these numbers.
        camera->setAspectRatio(1.6f);
        camera->setFOVy(Ogre::Degree(60));
    }

    // CEGUI's isVisible() reads the window's own flag and not its parents', so a child can be
    // reported visible while the "HUD" window above it is hidden.
    bool visible(const std::string& path) const { return getWindow(path)->isVisible(); }

    // The declaration order is the build order: the world takes the engine's scene manager and the
    // ships take the world's address. Destruction runs the other way, so ships go before the world
    // and the world before the engine.
    HeadlessOgre engine;
    WorldFactory world{engine.sceneManager(), engine.sceneManager(), platform::ParticleSystemManager::getSingleton(),
                       nullptr, nullptr};
    Ogre::Camera* camera;
    Ship ship{&world, "player", "Kestrel", nullptr, true, Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, 0u};
    Ship ahead{&world, "raider", "Raider One", nullptr, false, Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, -300),
               0u};
    Ship behind{&world, "lurker", "Lurker", nullptr, false, Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, 400), 0u};
};

TEST_F(Hud, MessageLinesAndTheShipPanelFollowTheWorld)
{
    ShipHud hud(world, &ship, camera);
    world.getMessages().set(WorldFactory::GuiLine, "Now in SHIP mode...", 5);
    world.getMessages().set(WorldFactory::CombatLine, "Hull breach", 5);
    hud.update(0.016f);
    EXPECT_NE(getWindowText("HUD/txtGui"), "Now in SHIP mode...") << "a hidden HUD refreshes nothing";
    hud.show();
    // The panel clock starts at 0 and refreshes once it has run below 0.
    hud.update(0.02f);
    // The clock is tested before the frame's time is taken off, so the first shown frame brings it
    // below 0 and this second one does the refresh.
    hud.update(0.02f);
    EXPECT_EQ(getWindowText("HUD/txtGui"), "Now in SHIP mode...");
    EXPECT_EQ(getWindowText("HUD/txtCombat"), "Hull breach");
    // A line with no message is written as a single space, not left with the layout's text.
    EXPECT_EQ(getWindowText("HUD/txtEconomy"), " ");
    EXPECT_EQ(getWindowText("HUD/Ship/Info/txtName"), "Kestrel");
    EXPECT_EQ(getWindowText("HUD/Thrusters/txtFR"), "0 m/s");

    // The refresh above set the clock to 1/30 s. Two frames of 0.02 s bring it to 0.0133 and then
    // -0.0067, so the third frame is the first to find it below 0 and show the new text.
    world.getMessages().set(WorldFactory::GuiLine, "Shields down", 5);
    hud.update(0.02f);
    hud.update(0.02f);
    EXPECT_EQ(getWindowText("HUD/txtGui"), "Now in SHIP mode...") << "the lines refresh on a 1/30 s cadence";
    hud.update(0.02f);
    EXPECT_EQ(getWindowText("HUD/txtGui"), "Shields down");
}

TEST_F(Hud, TheShipControlBoxesShowTheShipStandingOutWhileOn)
{
    ShipHud hud(world, &ship, camera);
    hud.show();
    // The load boxes start ticked so that finding them unticked later proves the refresh wrote to
    // them.
    for (const std::string& box : loadBoxes)
        setCheckboxSelected(box, true);
    ship.setAIActive(true);
    ship.setBraking(false);
    hud.update(0.02f);
    hud.update(0.02f);
    // A ticked box stands out at alpha 0.9 and an unticked one fades to 0.3. The crew box mirrors
    // the ship's AI flag and the smart thrust box its braking flag.
    const struct
    {
        std::string box;
        bool ticked;
        float alpha;
    } shown[] = {{crewBox, true, 0.9f},
                 {smartThrustBox, false, 0.3f},
                 {loadBoxes[0], false, 0.3f},
                 {loadBoxes[1], false, 0.3f},
                 {loadBoxes[2], false, 0.3f}};
    for (const auto& c : shown) {
        EXPECT_EQ(isCheckboxSelected(c.box), c.ticked) << c.box;
        EXPECT_FLOAT_EQ(getWindow(c.box)->getAlpha(), c.alpha) << c.box;
    }

    // Both flags are swapped so each box has to change in the opposite direction, and the crew box
    // must still show the old state for two frames of 0.02 s.
    ship.setAIActive(false);
    ship.setBraking(true);
    hud.update(0.02f);
    hud.update(0.02f);
    EXPECT_TRUE(isCheckboxSelected(crewBox)) << "the boxes refresh on the panel's 1/30 s cadence";
    hud.update(0.02f);
    EXPECT_FALSE(isCheckboxSelected(crewBox));
    EXPECT_FLOAT_EQ(getWindow(crewBox)->getAlpha(), 0.3f);
    EXPECT_TRUE(isCheckboxSelected(smartThrustBox));
    EXPECT_FLOAT_EQ(getWindow(smartThrustBox)->getAlpha(), 0.9f);
}

TEST_F(Hud, SmartThrustFollowsItsBoxWithTheConfirmCueAndLoadBoxesWithoutALoadDeny)
{
    // Declared before the HUD because the services carry a plain pointer to it; the recorder then
    // outlives the HUD that plays on it.
    RecordingCues cues;
    HudServices services;
    services.cues = &cues;
    ShipHud hud(world, &ship, camera, std::move(services));
    // The ship and the box start in agreement, both off, so the click turns both on.
    ship.setBraking(false);
    setCheckboxSelected(smartThrustBox, false);
    clickBox(smartThrustBox);
    EXPECT_TRUE(ship.isBraking());
    // The direct toggle takes the same route as a click without touching the box from outside:
    // braking goes back off and a second confirm cue is played.
    hud.getControlBoxes().toggleSmartThrust();
    EXPECT_FALSE(ship.isBraking());
    EXPECT_EQ(cues.played, (std::vector<InterfaceCue>{InterfaceCue::Confirm01, InterfaceCue::Confirm01}));

    // Emptied so that the count below covers the load boxes alone.
    cues.played.clear();
    for (const std::string& box : loadBoxes)
        clickBox(box);
    // The parentheses make a vector of three Deny00 entries, one refusal for each of the three
    // clicks.
    EXPECT_EQ(cues.played, std::vector<InterfaceCue>(3, InterfaceCue::Deny00));
}

TEST_F(Hud, TheShipsTargetFillsThePanelAndTheBracketOnScreen)
{
    ShipHud hud(world, &ship, camera);
    hud.show();
    // A shown frame without a target is what hides the info block and disables the target panel.
    hud.update(0.016f);
    EXPECT_FALSE(visible("HUD/Target/Info"));
    EXPECT_TRUE(getWindow("HUD/Target")->isDisabled());

    ship.setTargetDirect(&ahead);
    hud.update(0.016f);
    // The HUD picks its target up from the ship during update(); setTargetDirect() alone does not
    // tell it.
    EXPECT_EQ(hud.getShownTarget(), &ahead);
    EXPECT_EQ(getWindowText("HUD/Target/Info/txtName"), "Raider One");
    // The name carries its colour tags: green, then white again (red only for a side hostile to the player).
    EXPECT_EQ(world.getMessages().get(WorldFactory::GuiLine).text,
              "Target is now: [colour='FF00FF00']Raider One[colour='FFFFFFFF']");
    EXPECT_TRUE(visible("HUD/TargetLocked"));
    EXPECT_FALSE(visible("HUD/TargetLockedOffscreen"));
    EXPECT_EQ(getWindowText("HUD/TargetLocked/txtDistance"), "300m");
    // Straight ahead: the bracket is centred on the screen.
    const CEGUI::UVector2 at = getWindow("HUD/TargetLocked")->getPosition();
    const CEGUI::USize size = getWindow("HUD/TargetLocked")->getSize();
    // A CEGUI position is the window's top left corner, so half the size is added to get the
    // centre. The scale parts are fractions of the parent, which makes 0.5 the middle.
    EXPECT_NEAR(at.d_x.d_scale + size.d_width.d_scale / 2, 0.5f, 1e-4);
    EXPECT_NEAR(at.d_y.d_scale + size.d_height.d_scale / 2, 0.5f, 1e-4);

    // At z = 400 the target is behind the camera, so the bracket gives way to the off-screen arrow
    // with its own distance text.
    ship.setTargetDirect(&behind);
    // The ship measures its target distance in its own frame, before the HUD's.
    ship.computeTargetDistance();
    hud.update(0.016f);
    EXPECT_FALSE(visible("HUD/TargetLocked"));
    EXPECT_TRUE(visible("HUD/TargetLockedOffscreen"));
    EXPECT_EQ(getWindowText("HUD/winArrowTxt/txtDistance"), "400m");

    // No frame follows, so the HUD must let go of the object inside this call, even though the
    // ship still holds it as its target.
    hud.onObjectRemoved(&behind);
    EXPECT_EQ(hud.getShownTarget(), nullptr);
    EXPECT_FALSE(visible("HUD/TargetLockedOffscreen"));
    // The other ships are declared after this one and are destroyed before it, so the target is
    // dropped while it still exists.
    ship.clearTarget();
}

TEST_F(Hud, ANewTargetPlaysTheSelectCueOnTheHandedCues)
{
    RecordingCues cues;
    HudServices services;
    services.cues = &cues;
    ShipHud hud(world, &ship, camera, std::move(services));
    hud.show();
    // A frame without a target must stay silent; otherwise the single cue expected below could
    // have come from here.
    hud.update(0.016f);
    EXPECT_TRUE(cues.played.empty());
    ship.setTargetDirect(&ahead);
    hud.update(0.016f);
    // The second frame sees the same target and must not play the cue again.
    hud.update(0.016f);
    EXPECT_EQ(cues.played, std::vector<InterfaceCue>{InterfaceCue::Select}) << "once per new target";
    ship.clearTarget();
}

TEST_F(Hud, MissionTextAndTheMouseOverLabel)
{
    ShipHud hud(world, &ship, camera);
    hud.show();
    // An empty list still writes a single space, which is also the prefix of any text set later.
    hud.setMissionHudText({});
    EXPECT_EQ(getWindowText("HUD/txtMissionHUDText"), " ");
    // The pieces are joined with nothing between them after that leading space, so a piece that
    // needs a gap brings its own, as " the convoy" does, and colour tags pass through unchanged.
    hud.setMissionHudText({"[colour='FFFF0000']Escort", " the convoy"});
    EXPECT_EQ(getWindowText("HUD/txtMissionHUDText"), " [colour='FFFF0000']Escort the convoy");

    hud.setMarkerTarget(&ahead);
    hud.update(0.016f);
    EXPECT_TRUE(visible("HUD/txtMouseOver"));
    EXPECT_EQ(getWindowText("HUD/txtMouseOver"), "Raider One");
    // Rotating hides the label but keeps the marker target, which is why it returns below without
    // setMarkerTarget() being called again.
    hud.setMouseModeRotate();
    hud.update(0.016f);
    EXPECT_FALSE(visible("HUD/txtMouseOver"));
    hud.setMouseModeGui();
    hud.update(0.016f);
    EXPECT_TRUE(visible("HUD/txtMouseOver")) << "the label comes back when the mouse mode does";
    // The marker and the ship's target are now the same object, and the bracket already names it.
    ship.setTargetDirect(&ahead);
    hud.update(0.016f);
    EXPECT_FALSE(visible("HUD/txtMouseOver")) << "the target itself gets no label";
    ship.clearTarget();
}

// Scenery shows how far away it is, rounded up to a whole number, but no health or speed.
TEST_F(Hud, APlanetTargetShowsOnlyItsDistance)
{
    Planet planet{&world, "terra", "Terra", nullptr, Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, -499.5f), 0u};
    ShipHud hud(world, &ship, camera);
    hud.show();
    ship.setTargetDirect(&planet);
    ship.computeTargetDistance();
    hud.update(0.016f);
    ASSERT_TRUE(visible("HUD/TargetLocked"));
    EXPECT_EQ(getWindowText("HUD/TargetLocked/txtHealth"), "");
    EXPECT_EQ(getWindowText("HUD/TargetLocked/txtSpeed"), "");
    EXPECT_EQ(getWindowText("HUD/TargetLocked/txtDistance"), "500m");

    // The record is kept in a local declared before the ship, which receives a plain pointer to it
    // and must not outlive it.
    const auto hull = makeRecord<Ship_LibraryObject>("<health attr1=\"100\"/>\n");
    Ship healthy{&world, "healthy", "Healthy", hull.get(), false, Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, -300),
                 0u};
    // Moving from scenery to a ship has to bring back the texts left blank for the planet. The
    // hull is undamaged and the ship has not moved, hence 100% in green and 0m/s.
    ship.setTargetDirect(&healthy);
    ship.computeTargetDistance();
    hud.update(0.016f);
    EXPECT_EQ(getWindowText("HUD/TargetLocked/txtHealth"), "[colour='FF00FF00']100%");
    EXPECT_EQ(getWindowText("HUD/TargetLocked/txtSpeed"), "0m/s");
    // The planet and this ship are locals that end with the test, before the fixture's ship does,
    // so its target is cleared here.
    ship.clearTarget();
}

TEST_F(Hud, TheTargetsShieldShowsOnlyWhenItHasOne)
{
    const auto shielded = makeRecord<Ship_LibraryObject>("<health attr1=\"100\"/>\n<shieldHealth attr1=\"200\"/>\n");
    Ship guarded{&world, "guard", "Guard", shielded.get(), false, Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, -200),
                 0u};
    ShipHud hud(world, &ship, camera);
    hud.show();

    ship.setTargetDirect(&guarded);
    hud.update(0.016f);
    EXPECT_TRUE(visible("HUD/FrameLeft/TargetShieldHealth"));
    // Taken from the ship rather than written as a number, so the bar and the percentage are both
    // held to the same source.
    const float shield = guarded.getShieldFraction();
    EXPECT_NEAR(static_cast<CEGUI::ProgressBar*>(getWindow("HUD/FrameLeft/TargetShieldHealth"))->getProgress(), shield,
                1e-4);
    EXPECT_EQ(getWindowText("HUD/Target/Info/txtShieldStatus"), ShipHud::formatPercent(shield));

    // This ship was built without a library record and has no shield, so both the bar and its text
    // must disappear rather than keep the last target's values.
    ship.setTargetDirect(&ahead);
    hud.update(0.016f);
    EXPECT_FALSE(visible("HUD/FrameLeft/TargetShieldHealth"));
    EXPECT_FALSE(visible("HUD/Target/Info/txtShieldStatus"));
    ship.clearTarget();
}

TEST_F(Hud, AShipWithoutGunsShowsNoAimLeadAndNoInRangeLights)
{
    ShipHud hud(world, &ship, camera);
    hud.show();
    ship.setTargetDirect(&ahead);
    hud.update(0.016f);
    // Shows that the target is locked and on the screen, so the missing lead mark and unlit
    // chevrons below come from the lack of guns and not from the lack of a target.
    EXPECT_TRUE(visible("HUD/TargetLocked"));
    EXPECT_FALSE(visible("HUD/AimLead"));
    EXPECT_FALSE(static_cast<CEGUI::ToggleButton*>(getWindow("HUD/TargetLocked/chevGreen"))->isSelected());
    EXPECT_FALSE(static_cast<CEGUI::ToggleButton*>(getWindow("HUD/TargetLocked/chevYellow"))->isSelected());
    ship.clearTarget();
}

// Reads CEGUI's free cursor, which is separate from the HUD's ManeuverCursor; the tests check both
// because a mode shows at most one of them.
bool mouseCursorShown()
{
    return guiContext().getMouseCursor().isVisible();
}

// The GUI mode keeps a free cursor that a move shows for 5 s; the modes that steer or aim hide it and show
// the maneuver cursor, which a move off the centre shows for 3 s.
TEST_F(Hud, TheMouseModesSwapTheFreeCursorForTheManeuverCursor)
{
    ShipHud hud(world, &ship, camera);
    const ManeuverCursor& maneuver = hud.getManeuverCursor();
    hud.show();
    EXPECT_FALSE(mouseCursorShown()) << "the GUI mode waits for the mouse to move";
    hud.showMouseCursorBriefly();
    EXPECT_TRUE(mouseCursorShown());
    // Four frames of 1.2 s make 4.8 s, just inside the 5 s limit; the 0.25 s frame after them
    // makes 5.05 s and ends it.
    for (int frame = 0; frame < 4; ++frame)
        hud.update(1.2f);
    EXPECT_TRUE(mouseCursorShown());
    hud.update(0.25f);
    EXPECT_FALSE(mouseCursorShown()) << "5 s after the move";
    hud.showMouseCursorBriefly();
    // Asking for the mode already in force must not run its entry steps, which would hide the
    // cursor that was just shown.
    hud.setMouseModeGui();
    EXPECT_TRUE(mouseCursorShown()) << "the GUI mode asked for again changes nothing";
    EXPECT_FALSE(maneuver.isAttached());

    hud.setMouseModeManeuver();
    EXPECT_FALSE(mouseCursorShown());
    hud.showMouseCursorBriefly();
    EXPECT_FALSE(mouseCursorShown()) << "the free cursor stays hidden while the mouse steers";
    EXPECT_TRUE(maneuver.isShown());
    // Entering the mode puts the maneuver cursor in the centre and shows it before any move.
    EXPECT_EQ(maneuver.getNode()->getPosition(), Ogre::Vector3::ZERO);
    // The vertical move is negated on its way to the node: 0.25 becomes -0.25, and further down
    // -0.005 becomes 0.005.
    hud.moveManeuverCursor(0.5f, 0.25f);
    EXPECT_EQ(maneuver.getNode()->getPosition(), Ogre::Vector3(0.5f, -0.25f, 0.0f)) << "screen y is up";
    // 2.9 s is still inside the 3 s limit, and the next 0.2 s takes the total to 3.1 s.
    hud.update(2.9f);
    EXPECT_TRUE(maneuver.isShown());
    hud.update(0.2f);
    EXPECT_FALSE(maneuver.isShown()) << "3 s after the move";
    hud.moveManeuverCursor(0.01f, -0.005f);
    EXPECT_EQ(maneuver.getNode()->getPosition(), Ogre::Vector3(0.01f, 0.005f, 0.0f));
    EXPECT_FALSE(maneuver.isShown()) << "a move within 0.01 of the centre only places it";

    hud.setMouseModeRotate();
    EXPECT_FALSE(maneuver.isAttached());
    // Turret mode starts from the centre again, not from the place the last move left, and shows
    // the cursor although it had timed out before.
    hud.setMouseModeTurret();
    EXPECT_TRUE(maneuver.isShown());
    EXPECT_EQ(maneuver.getNode()->getPosition(), Ogre::Vector3::ZERO);
    hud.hide();
    EXPECT_FALSE(maneuver.isShown());
    EXPECT_FALSE(mouseCursorShown());
    hud.showMouseCursorBriefly();
    EXPECT_FALSE(mouseCursorShown()) << "a hidden HUD shows no cursor";
    hud.show();
    EXPECT_TRUE(maneuver.isShown()) << "showing the HUD applies its mouse mode again";
}

// Hiding every part takes the HUD window, both cursors and the objective marks off the screen, whatever the
// view; the HUD still counts as shown.
TEST_F(Hud, HidingAllPartsLeavesNothingOnTheScreen)
{
    // An objective of type 10 is labelled in the green billboard set, which is the one examined
    // below.
    ahead.setObjectiveType(10);
    ShipHud hud(world, &ship, camera);
    hud.show();
    hud.addMarkedObject(&ahead);
    hud.setMouseModeManeuver();
    hud.setHudMode(ShipHud::HudMode::Command);
    hud.update(0.016f);
    Ogre::BillboardSet* capture = engine.sceneManager()->getBillboardSet("Objective Marker BBSet Green");
    // These two checks establish that the mark and the cursor were really there; without them the
    // later "not shown" results would prove nothing.
    ASSERT_TRUE(capture->isAttached());
    ASSERT_TRUE(hud.getManeuverCursor().isShown());

    hud.hideAllParts();
    EXPECT_FALSE(visible("HUD"));
    EXPECT_FALSE(hud.getManeuverCursor().isShown());
    EXPECT_FALSE(mouseCursorShown());
    EXPECT_FALSE(capture->isAttached());
    EXPECT_TRUE(hud.isShown());
}

// Showing enters the view the HUD was left in, with the "HUD" sheet as the GUI sheet; a view entered while
// the HUD is hidden leaves its windows hidden until then.
TEST_F(Hud, ShowingEntersTheViewAgainAndAHiddenHudStaysHidden)
{
    ShipHud hud(world, &ship, camera);
    hud.enterFlightView();
    EXPECT_FALSE(visible("HUD"));
    // The mode is stored while hidden, and show() below has to apply it.
    hud.setHudMode(ShipHud::HudMode::Command);
    EXPECT_FALSE(visible("HUD"));

    hud.show();
    EXPECT_EQ(hud.getHudMode(), ShipHud::HudMode::Command);
    EXPECT_TRUE(visible("HUD"));
    EXPECT_TRUE(visible("HUD/CommandWeapons"));
    EXPECT_EQ(guiContext().getRootWindow(), getWindow("HUD"));
    hud.hide();
    EXPECT_FALSE(visible("HUD"));

    // Changed while hidden again, this time back to flight, so that show() must also take away the
    // command view's windows.
    hud.setHudMode(ShipHud::HudMode::Flight);
    hud.show();
    EXPECT_TRUE(visible("HUD"));
    EXPECT_FALSE(visible("HUD/CommandWeapons"));
}

// A view change forgets the stored target but leaves the panel to the next frame, which takes the view's
// target afresh and announces it again; with no target that frame hides the panel.
TEST_F(Hud, AViewChangeTakesTheTargetAfreshAndNoTargetHidesThePanel)
{
    ShipHud hud(world, &ship, camera);
    hud.show();
    ship.setTargetDirect(&ahead);
    hud.update(0.016f);
    // Overwrites the earlier announcement, so finding the target text again below can only mean it
    // was announced anew.
    world.getMessages().set(WorldFactory::GuiLine, "Camera mode set to COCKPIT...", 5);

    hud.showCockpitParts();
    EXPECT_EQ(hud.getShownTarget(), nullptr);
    // The panel still shows the old target here although the HUD has already forgotten it; the
    // next update() settles the two.
    EXPECT_TRUE(visible("HUD/Target/Info"));
    hud.update(0.016f);
    EXPECT_EQ(hud.getShownTarget(), &ahead);
    EXPECT_EQ(world.getMessages().get(WorldFactory::GuiLine).text,
              "Target is now: [colour='FF00FF00']Raider One[colour='FFFFFFFF']");

    ship.clearTarget();
    hud.enterFlightView();
    hud.update(0.016f);
    EXPECT_FALSE(visible("HUD/Target/Info"));
    EXPECT_FALSE(visible("HUD/TargetLocked"));
    EXPECT_TRUE(getWindow("HUD/Target")->isDisabled());
}

// A ship brings its name, its pilot and its afterburner gauge, clears the damage images and dims the ability
// bar; show now shows the flight view, and no ship hides the HUD.
TEST_F(Hud, AShipBringsItsNamesAndGaugesAndNoShipHidesTheHud)
{
    const auto burnerHull = makeRecord<Ship_LibraryObject>(
        "<health attr1=\"100\"/>\n<afterburner>\n<capacity attr1=\"5\"/>\n</afterburner>\n");
    Ship burner{&world, "burner", "Swift", burnerHull.get(), false, Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO,
                0u};
    burner.setPilotSurname("Vance");
    // These windows are put into the wrong state before the HUD exists, so the checks after
    // construction show that the constructor resets them.
    for (const char* path : {"HUD/Hangar", "HUD/txtMouseOver", "HUD/Thrusters/Afterburner"})
        showWindow(path);
    setWindowAlpha("HUD/DamageTop", 1.0f);

    ShipHud hud(world, &ship, camera);
    EXPECT_FALSE(visible("HUD/Hangar"));
    EXPECT_FALSE(visible("HUD/txtMouseOver"));
    EXPECT_FALSE(visible("HUD/Thrusters/Afterburner"));
    EXPECT_EQ(getWindowText("HUD/Ship/Info/txtName"), "Kestrel");
    EXPECT_FLOAT_EQ(getWindow("HUD/DamageTop")->getAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(getWindow("HUD/Abilities")->getAlpha(), 0.25f);

    setWindowAlpha("HUD/DamageLeft", 1.0f);
    // Without the second argument the ship's name, pilot and gauges are set up but the HUD stays
    // hidden.
    hud.setShip(&burner);
    EXPECT_EQ(getWindowText("HUD/Ship/Info/txtName"), "Swift");
    EXPECT_EQ(getWindowText("HUD/Ship/Info/txtPilotName"), burner.getPilotName());
    EXPECT_NE(getWindowText("HUD/Ship/Info/txtPilotName").find("Vance"), std::string::npos);
    EXPECT_TRUE(visible("HUD/Thrusters/Afterburner"));
    EXPECT_FLOAT_EQ(getWindow("HUD/DamageLeft")->getAlpha(), 0.0f);
    EXPECT_FALSE(hud.isShown());

    // Passing true also shows the HUD. This ship has no library record and so no afterburner, and
    // the gauge left by the previous ship must go.
    hud.setShip(&ship, true);
    EXPECT_TRUE(hud.isShown());
    EXPECT_TRUE(visible("HUD"));
    EXPECT_FALSE(visible("HUD/Thrusters/Afterburner"));
    hud.clearShip();
    EXPECT_FALSE(hud.isShown());
    EXPECT_FALSE(visible("HUD"));
}

TEST_F(Hud, TheManeuverCursorLightsUpOverANamedObject)
{
    ShipHud hud(world, &ship, camera);
    const ManeuverCursor& maneuver = hud.getManeuverCursor();
    hud.show();
    hud.setMouseModeManeuver();
    hud.setMarkerTarget(&ahead);
    hud.update(0.016f);
    EXPECT_TRUE(maneuver.isHovering());
    hud.setMarkerTarget(nullptr);
    hud.update(0.016f);
    EXPECT_FALSE(maneuver.isHovering());
    // Hovering is worked out in update(), so the marker set here does not light the cursor until
    // the frame after the mode change.
    hud.setMarkerTarget(&ahead);
    hud.setMouseModeTurret();
    EXPECT_FALSE(maneuver.isHovering()) << "a new mouse mode starts with the plain look";
    hud.update(0.016f);
    EXPECT_TRUE(maneuver.isHovering());
}

TEST_F(Hud, TheShakeSwaysTheHudByPixelsAndPutsItBack)
{
    ShipHud hud(world, &ship, camera);
    CEGUI::Window* window = getWindow("HUD");
    const CEGUI::UVector2 start = window->getPosition();
    // Two equal calls together move the window by +1 and -2 pixels, a quarter of 4 and of -8. The
    // movement goes into the pixel offset; the relative part of the position stays as it was.
    hud.swayHud(4.0f, -8.0f, 0.5f);
    hud.swayHud(4.0f, -8.0f, 0.5f);
    EXPECT_FLOAT_EQ(window->getPosition().d_x.d_offset, start.d_x.d_offset + 1.0f);
    EXPECT_FLOAT_EQ(window->getPosition().d_y.d_offset, start.d_y.d_offset - 2.0f);
    EXPECT_EQ(window->getPosition().d_x.d_scale, start.d_x.d_scale);
    // The reset sets the pixel offsets to 0 rather than to remembered values, and leaves the
    // relative position alone.
    hud.resetHudOffset();
    EXPECT_EQ(window->getPosition(),
              CEGUI::UVector2(CEGUI::UDim(start.d_x.d_scale, 0.0f), CEGUI::UDim(start.d_y.d_scale, 0.0f)));
}

// An objective in view wears a label in its type's set; one out of view an edge mark pointing its way; an
// object whose objective is gone, or that leaves the world, loses its marks.
TEST_F(Hud, ObjectiveMarksFollowTheObjectsOnAndOffTheScreen)
{
    // Directly to the left, at 90 degrees from the line of sight and so far outside the view's 43.
    Ship beacon{&world, "beacon", "Beacon", nullptr, false, Ogre::Quaternion::IDENTITY, Ogre::Vector3(-400, 0, 0), 0u};
    ahead.setObjectiveType(10);
    beacon.setObjectiveType(0);
    ShipHud hud(world, &ship, camera);
    hud.show();
    hud.addMarkedObject(&ahead);
    hud.addMarkedObject(&beacon);
    // Adding an object a second time must leave one entry, and the list keeps the order of the
    // first additions.
    hud.addMarkedObject(&ahead);
    EXPECT_EQ(hud.getMarkedObjects(), (std::vector<PhysicalObject*>{&ahead, &beacon}));
    hud.update(0.016f);
    Ogre::SceneManager* scene = engine.sceneManager();
    Ogre::BillboardSet* capture = scene->getBillboardSet("Objective Marker BBSet Green");
    Ogre::BillboardSet* destroy = scene->getBillboardSet("Objective Marker BBSet Red");
    EXPECT_EQ(capture->getNumBillboards(), 1u) << "the capture target's label";
    EXPECT_EQ(destroy->getNumBillboards(), 1u) << "the edge mark of the target to the left";
    Ogre::Billboard* edge = hud.getObjectiveMarkers().getEdgeBillboard(&beacon);
    ASSERT_NE(edge, nullptr);
    // The mark sits a little inside the left border, at -0.95 where the border is -1, and at
    // height 0 because the beacon is level with the camera.
    EXPECT_NEAR(edge->getPosition().x, -0.95f, 1e-5f);
    EXPECT_NEAR(edge->getPosition().y, 0.0f, 1e-5f);
    EXPECT_EQ(hud.getObjectiveMarkers().getEdgeBillboard(&ahead), nullptr);

    // Type 28 counts as no objective, so the next frame takes the ship off the list and removes
    // its label.
    ahead.setObjectiveType(28);
    hud.update(0.016f);
    EXPECT_EQ(hud.getMarkedObjects(), (std::vector<PhysicalObject*>{&beacon}));
    EXPECT_EQ(capture->getNumBillboards(), 0u);
    // Hiding detaches the billboard set but keeps its contents, so show() can bring the same mark
    // back without a frame in between.
    hud.hide();
    EXPECT_FALSE(destroy->isAttached()) << "a hidden HUD shows no objective mark";
    hud.show();
    EXPECT_TRUE(destroy->isAttached());
    // Removal from the world clears the list entry and the mark at once, before any further
    // update() could touch the object.
    hud.onObjectRemoved(&beacon);
    EXPECT_TRUE(hud.getMarkedObjects().empty());
    EXPECT_EQ(destroy->getNumBillboards(), 0u);
}

// The live picture follows the HUD target: it is rebuilt for each new target, moves with it, and lets go
// when the target is cleared or leaves the world.
class HudPicture : public Hud
{
protected:
    HudPicture()
    {
        // The camera is created first because OmniCam is given just its name and the scene
        // manager.
        engine.sceneManager()->createCamera("PictureSource");
        source = std::make_unique<OmniCam>(engine.sceneManager(), "PictureSource", environment);
        HudServices services;
        services.targetImage = std::make_unique<RttTrackImageHandler>(source.get(), "HUD_TRACK",
                                                                      std::vector<std::string>{"HUD/Target/rttImage"},
                                                                      rtt, std::make_unique<SilentRttTarget>());
        // The plain pointer is taken before the services are moved into the HUD. Moving a
        // unique_ptr hands over ownership but leaves the object where it is, so the pointer stays
        // good as long as the HUD keeps the handler.
        picture = services.targetImage.get();
        hud = std::make_unique<ShipHud>(world, &ship, camera, std::move(services));
        hud->show();
    }

    std::unique_ptr<Ship_LibraryObject> hull = makeRecord<Ship_LibraryObject>("<health attr1=\"100\"/>\n");
    OgreFramework framework;
    DataLibrary library;
    FixedCameraEnvironment environment;
    RttServices rtt{engine.root(), library, framework, environment, false};
    std::unique_ptr<OmniCam> source;
    RttTrackImageHandler* picture = nullptr;
    // Declared last so that it is destroyed first, together with the picture handler, which was
    // given the camera source and the rtt services above.
    std::unique_ptr<ShipHud> hud;
};

TEST_F(HudPicture, FollowsTheTargetUntilItIsClearedOrLeaves)
{
    // Set before the ships are built from this record, since the picture needs a model to copy.
    hull->meshName = "Prefab_Cube";
    Ship first{&world, "first", "First", hull.get(), false, Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, -300), 0u};
    // Placed away from the first ship so that the model's position tells which of the two is being
    // followed.
    Ship second{&world, "second", "Second", hull.get(), false, Ogre::Quaternion::IDENTITY, Ogre::Vector3(50, 0, -200),
                0u};
    EXPECT_EQ(picture->getTrackedNode(), nullptr);

    ship.setTargetDirect(&first);
    hud->update(0.016f);
    EXPECT_EQ(picture->getTrackedNode(), first.getNode());
    ASSERT_NE(picture->getModelNode(), nullptr);
    EXPECT_EQ(picture->getModelNode()->getPosition(), Ogre::Vector3(0, 0, -300));

    ship.setTargetDirect(&second);
    hud->update(0.016f);
    EXPECT_EQ(picture->getTrackedNode(), second.getNode());
    EXPECT_EQ(picture->getModelNode()->getPosition(), Ogre::Vector3(50, 0, -200));

    ship.clearTarget();
    hud->update(0.016f);
    EXPECT_EQ(picture->getTrackedNode(), nullptr);
    EXPECT_EQ(picture->getModelNode(), nullptr);

    // The picture is brought back first, so the removal that follows has something to let go of,
    // and no frame is run before it is checked.
    ship.setTargetDirect(&first);
    hud->update(0.016f);
    hud->onObjectRemoved(&first);
    EXPECT_EQ(picture->getTrackedNode(), nullptr);
    EXPECT_EQ(picture->getModelNode(), nullptr);
    ship.clearTarget();
}

} // namespace
