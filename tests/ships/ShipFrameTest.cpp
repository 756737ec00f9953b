// The ship's frame step: nozzle effects lit by thrust and lingering after it, trails that glow while the ship
// thrusts forward, the engine sounds of a player-flown ship, and the order in which one update runs its pieces.

#include "data/RibbonTrail_LibraryObject.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "framework/XmlDocument.h"
#include "platform/ParticleSystem.h"
#include "ships/ShipActiveUpgrade.h"
#include "ships/ShipPropulsion.h"
#include "ships/ShipWeapons.h"
#include "support/CombatWorld.h"
#include "weapons/Hardpoint.h"
#include "weapons/WeaponSoundLink.h"
#include "world/ObjectSoundLink.h"
#include "world/ScriptedObjects.h"

#include <OgreRibbonTrail.h>

#include <sstream>

namespace {

// Runs whole ships through update() and reads the outcome from nozzle flags, trail colours and a
// shared event log. The sound recorders and the logging subclasses append to that one log, so the
// order of its lines is the order in which things ran. A thrust request counts for one update, so
// held thrust is asked for again before each frame, and a frame without a request lets the linger
// times run down. Ships report to the log and the sound link even while they are deleted, so the
// world has to go before either of them.
constexpr float frameSeconds = 0.1f;

// Turns each object sound call into one line of text, so that a test can compare a whole sequence
// at once. The sound ids are kept apart by name, the latest one winning, and stay out of the log
// lines.
class RecordedObjectSounds : public ObjectSoundLink
{
public:
    explicit RecordedObjectSounds(EventLog& log) : log(log) {}
    void playObjectSound(std::uint32_t soundId, const std::string& name, Ogre::SceneNode*) override
    {
        log.push_back("play " + name);
        ids[name] = soundId;
    }
    void fadeObjectSound(const std::string& name, float seconds) override
    {
        // A stream prints 0.2f as "0.2", the form the expected lines use; std::to_string would
        // give "0.200000".
        std::ostringstream line;
        line << "fade " << name << " " << seconds;
        log.push_back(line.str());
    }
    void switchObjectSoundVariant(const std::string& name) override { log.push_back("switch " + name); }
    void releaseObjectSound(const std::string& name) override { log.push_back("release " + name); }

    EventLog& log;
    std::map<std::string, std::uint32_t> ids;
};

// Logs the same word for any weapon sound played and ignores fades and releases, so the order test
// gets a plain mark for the moment of firing.
class RecordedWeaponSounds : public WeaponSoundLink
{
public:
    explicit RecordedWeaponSounds(EventLog& log) : log(log) {}
    void playWeaponSound(std::uint32_t, const std::string&, Ogre::SceneNode*) override { log.push_back("weapons"); }
    void fadeWeaponSound(const std::string&, float) override {}
    void releaseWeaponSound(const std::string&) override {}

    EventLog& log;
};

// A ship that writes its control, hangar, shield, dock, linear motion, health check, repair and dying steps to the
// log.
class LoggedShip : public Ship
{
public:
    // Flown by the player, so that its engine sound is heard and logged. The log reference is
    // bound only after the Ship base is built; until then virtual calls go to Ship's own versions,
    // so no override can touch it too early.
    LoggedShip(EventLog& log, WorldFactory* world, Ship_LibraryObject* definition)
        : Ship(world, "Logged", "Logged", definition, true, Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO,
               hashString("player")),
          log(log)
    {}
    // Like the overrides below, it writes its line before calling the base step. Whatever the base
    // step logs itself therefore comes after the line that announces it.
    void updateControl() override
    {
        log.push_back("control");
        Ship::updateControl();
    }
    void updateHangars() override
    {
        log.push_back("hangars");
        Ship::updateHangars();
    }
    void updateShields() override
    {
        log.push_back("shields");
        Ship::updateShields();
    }
    void updateDocks() override
    {
        log.push_back("docks");
        Ship::updateDocks();
    }
    void updateLinearMotion() override
    {
        log.push_back("linear motion");
        Ship::updateLinearMotion();
    }
    void checkHealth() override
    {
        log.push_back("health check");
        Ship::checkHealth();
    }
    void updateAutoRepair() override
    {
        log.push_back("auto repair");
        Ship::updateAutoRepair();
    }
    void updateDying() override
    {
        log.push_back("dying");
        Ship::updateDying();
    }

    EventLog& log;
};

// Marks the point in the ship's update where its stored active upgrades get their turn, which no
// override in LoggedShip shows.
class LoggedUpgrade : public ShipActiveUpgrade
{
public:
    LoggedUpgrade(EventLog& log, Ship& ship, ShipUpgrade_LibraryObject* definition)
        : ShipActiveUpgrade(ship, nullptr, 0, definition), log(log)
    {}
    void update(float seconds) override
    {
        log.push_back("active upgrades");
        ShipActiveUpgrade::update(seconds);
    }

    EventLog& log;
};

// The records share one effect and differ only in direction and the player-only flag, so a
// difference in what lights up can come from those two alone.
PropulsionEffectRecord nozzle(int direction, bool playerShipOnly = false)
{
    PropulsionEffectRecord record;
    record.propulsionEffectID = hashString("engineGlow00");
    record.direction = direction;
    record.bPlayerShipOnly = playerShipOnly;
    return record;
}

class ShipFrameTest : public CombatWorld
{
protected:
    // A hornet with nozzles aft (10), fore (9), port (11), up (4), and a second aft one for the player only.
    ShipFrameTest() : definition(*shipDefinition("hornet"))
    {
        // The order is part of the tests: the expected flag lists name the nozzles by position, as
        // aft, fore, port, up and the player's aft. The definition is the fixture's own copy, so
        // these edits do not reach other users of the hornet.
        definition.propulsionEffects = {nozzle(10), nozzle(9), nozzle(11), nozzle(4), nozzle(10, true)};
        definition.propulsionRibbonID = hashString("engineTrail00");
        definition.hasAfterburner = false;
        definition.bGravityDrive = false;
        world->setObjectSoundLink(&sounds);
    }
    // The ships release their sounds as the world deletes them, while the link still stands.
    ~ShipFrameTest() override { world.reset(); }

    // Speed control off, so that only the test's own requests thrust.
    Ship* makeShip(bool playerFlown, const std::string& name = "Heron")
    {
        Ship* ship = file(new Ship(world.get(), name, name, &definition, playerFlown, Ogre::Quaternion::IDENTITY,
                                   Ogre::Vector3::ZERO, hashString("player")));
        ship->setBraking(false);
        return ship;
    }

    // Gives the flags in the order of the definition's nozzle records, for comparison with a
    // literal list.
    static std::vector<bool> started(const Ship& ship)
    {
        std::vector<bool> flags;
        for (const PropulsionEffect& effect : ship.getPropulsion().getEffects())
            flags.push_back(effect.started);
        return flags;
    }

    // The log is declared before the recorder, which keeps a reference to it. The ships are given
    // a pointer to the definition, so all three members must stay until the destructor body has
    // deleted the world.
    EventLog log;
    RecordedObjectSounds sounds{log};
    Ship_LibraryObject definition;
};

TEST_F(ShipFrameTest, EachNozzleLightsOnTheThrustThatPushesAgainstItAndLingersAQuarterSecond)
{
    Ship* ship = makeShip(true);
    // Forward thrust lights both aft nozzles, at places 0 and 4. Strafing right lights none,
    // because the definition has no nozzle on that side.
    const struct
    {
        void (Mover::*thrust)(bool);
        std::vector<bool> lit;
    } cases[] = {
        {&Mover::thrustForward, {true, false, false, false, true}},
        {&Mover::thrustBackward, {false, true, false, false, false}},
        {&Mover::strafeLeft, {false, false, true, false, false}},
        {&Mover::thrustDown, {false, false, false, true, false}},
        {&Mover::strafeRight, {false, false, false, false, false}},
    };
    // All cases use the same ship, so each must end with every nozzle out or its glow would spill
    // into the next. The time left after the thrust goes 0.25, 0.15, 0.05 and then below zero on
    // the third quiet frame.
    for (const auto& c : cases) {
        (ship->*c.thrust)(true);
        ship->update(frameSeconds);
        EXPECT_EQ(started(*ship), c.lit);
        // 0.25 s of linger: still lit after two quiet frames, out after the third.
        ship->update(frameSeconds);
        ship->update(frameSeconds);
        EXPECT_EQ(started(*ship), c.lit);
        ship->update(frameSeconds);
        EXPECT_EQ(started(*ship), std::vector<bool>(5, false));
    }
    // The flag is only the ship's record, so this asks the particle system itself whether it has
    // stopped.
    EXPECT_FALSE(ship->getPropulsion().getEffects().front().system->isRunning());
}

// Thrust is requested in all three cases, so a dark nozzle is due to the switch being tested and
// not to missing thrust. The AI ship has the same five nozzles, but the player-only one at the end
// stays out.
TEST_F(ShipFrameTest, NoNozzleLightsWithTheEnginesDisabledOrHiddenAndThePlayersOwnOnlyForThePlayer)
{
    Ship* aiShip = makeShip(false);
    aiShip->thrustForward(true);
    aiShip->update(frameSeconds);
    EXPECT_EQ(started(*aiShip), (std::vector<bool>{true, false, false, false, false}));

    Ship* disabled = makeShip(true, "Disabled");
    disabled->setEnginesDisabled(true);
    disabled->thrustForward(true);
    disabled->update(frameSeconds);
    EXPECT_EQ(started(*disabled), std::vector<bool>(5, false));

    Ship* cockpit = makeShip(true, "Cockpit");
    cockpit->setEngineEffectsVisible(false);
    cockpit->thrustForward(true);
    cockpit->update(frameSeconds);
    EXPECT_EQ(started(*cockpit), std::vector<bool>(5, false));
}

TEST_F(ShipFrameTest, TheAftTrailGlowsWhileTheShipThrustsForwardAndFadesOneAndAHalfSecondsAfter)
{
    Ship* ship = makeShip(true);
    PropulsionEffect& aft = ship->getPropulsion().getEffects().front();
    ASSERT_NE(aft.ribbonTrail, nullptr);
    // One ribbon trail can hold several chains, so the colour is read for the chain that belongs
    // to this nozzle.
    const auto colour = [&] { return aft.ribbonTrail->getInitialColour(static_cast<size_t>(aft.chainIndex)); };
    // Forward is along negative Z. The trail needs movement that way as well as the thrust, as the
    // last part of the test shows by reversing the velocity.
    ship->setLinearVelocity(Ogre::Vector3(0, 0, -50));
    ship->thrustForward(true);
    ship->update(frameSeconds);
    EXPECT_EQ(colour(), aft.trailDefinition->initialColor);
    EXPECT_FLOAT_EQ(aft.ribbonTrail->getInitialWidth(static_cast<size_t>(aft.chainIndex)),
                    aft.trailDefinition->initialWidth);
    for (int i = 0; i < 14; ++i)
        ship->update(frameSeconds);
    EXPECT_EQ(colour(), aft.trailDefinition->initialColor) << "1.4 s after the thrust";
    // Two frames go from 1.4 s to 1.6 s and step over the 1.5 s limit. A check at the limit itself
    // would depend on how the sums of 0.1f happen to round.
    ship->update(frameSeconds);
    ship->update(frameSeconds);
    EXPECT_EQ(colour(), Ogre::ColourValue(0, 0, 0, 0));

    // Forward thrust while moving backwards lights no trail.
    ship->setLinearVelocity(Ogre::Vector3(0, 0, 50));
    ship->thrustForward(true);
    ship->update(frameSeconds);
    EXPECT_EQ(colour(), Ogre::ColourValue(0, 0, 0, 0));
}

TEST_F(ShipFrameTest, EngineSoundsPlayForThePlayerLingerAndFade)
{
    // Frames of an eighth of a second add up exactly.
    const float step = 0.125f;
    Ship* ship = makeShip(true);
    ship->thrustForward(true);
    ship->strafeLeft(true);
    ship->update(step);
    // The names are the ship's name with the sound's own name added, which keeps the sounds of
    // different ships apart.
    EXPECT_EQ(log, (EventLog{"play HeronengineSound", "play HeronengineLateralSound"}));
    EXPECT_EQ(sounds.ids["HeronengineSound"], definition.engineSoundID);
    EXPECT_EQ(sounds.ids["HeronengineLateralSound"], hashString("engLat-00"));
    EXPECT_TRUE(ship->isHot());

    // Held thrust plays nothing new; the main sound fades 0.5 s after its thrust, the lateral 0.55 s after.
    ship->thrustForward(true);
    ship->strafeLeft(true);
    ship->update(step);
    log.clear();
    // Three quiet frames make 0.375 s, still silent in the log. The fourth reaches 0.5 s and fades
    // the main sound; the fifth reaches 0.625 s, past the lateral sound's 0.55 s.
    for (int i = 0; i < 3; ++i)
        ship->update(step);
    EXPECT_TRUE(log.empty());
    ship->update(step);
    EXPECT_EQ(log, EventLog{"fade HeronengineSound 0.2"});
    EXPECT_TRUE(ship->getLateralEngineSound().isPlaying());
    ship->update(step);
    EXPECT_EQ(log, (EventLog{"fade HeronengineSound 0.2", "fade HeronengineLateralSound 0.2"}));
    EXPECT_FALSE(ship->getMainEngineSound().isPlaying());
}

TEST_F(ShipFrameTest, ReversedThrustSwitchesTheSoundToAnotherVariant)
{
    Ship* ship = makeShip(true);
    // The lateral sound serves vertical thrust too, so both strafing and up-and-down reversals are
    // expected under its name.
    const struct
    {
        void (Mover::*first)(bool);
        void (Mover::*second)(bool);
        const char* sound;
    } cases[] = {
        {&Mover::thrustForward, &Mover::thrustBackward, "HeronengineSound"},
        {&Mover::thrustBackward, &Mover::thrustForward, "HeronengineSound"},
        {&Mover::strafeLeft, &Mover::strafeRight, "HeronengineLateralSound"},
        {&Mover::thrustUp, &Mover::thrustDown, "HeronengineLateralSound"},
    };
    for (const auto& c : cases) {
        (ship->*c.first)(true);
        ship->update(frameSeconds);
        // Drops the lines of the first thrust, so the count covers the reversal alone. It must be
        // exactly 1, as a second switch in the same frame would also be wrong.
        log.clear();
        (ship->*c.second)(true);
        ship->update(frameSeconds);
        EXPECT_EQ(std::count(log.begin(), log.end(), std::string("switch ") + c.sound), 1) << c.sound;
        // Ten quiet frames are 1 s, longer than either sound lingers, so the next pair starts with
        // the engines silent.
        for (int i = 0; i < 10; ++i)
            ship->update(frameSeconds);
    }
    // The same thrust held switches nothing.
    log.clear();
    ship->thrustForward(true);
    ship->update(frameSeconds);
    ship->thrustForward(true);
    ship->update(frameSeconds);
    EXPECT_EQ(std::count(log.begin(), log.end(), "switch HeronengineSound"), 0);
}

TEST_F(ShipFrameTest, AnAIShipMakesNoEngineSoundAndHandingTheShipToTheAIFadesThemAtOnce)
{
    Ship* aiShip = makeShip(false, "Drone");
    aiShip->thrustForward(true);
    aiShip->strafeLeft(true);
    aiShip->update(frameSeconds);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(aiShip->isHot());

    Ship* ship = makeShip(true);
    ship->thrustForward(true);
    ship->update(frameSeconds);
    log.clear();
    // The fade is logged by this call itself, with no update in between, so the sound does not
    // wait out its linger time.
    ship->setPlayerControlled(false);
    EXPECT_EQ(log, EventLog{"fade HeronengineSound 0.2"});
    EXPECT_FALSE(ship->getMainEngineSound().isPlaying());

    log.clear();
    // Deletes both ships. The faded sound is still released, because release depends on its having
    // been made and not on its still playing; the drone and the unused lateral sound add no line.
    // The fixture's destructor resets the world again, which does nothing when it is already
    // empty.
    world.reset();
    EXPECT_EQ(log, EventLog{"release HeronengineSound"}) << "only a made sound is released";
}

TEST_F(ShipFrameTest, OneUpdateRunsItsPiecesInTheirFixedOrder)
{
    RecordedWeaponSounds weaponSounds{log};
    world->setWeaponSoundLink(&weaponSounds);
    XmlDocument document;
    document.parse("<objectID attr1=\"logged\"/><upgradeType attr1=\"active\"/>"
                   "<shipActiveUpgradeType attr1=\"armor_boost\"/>",
                   "logged upgrade");
    ShipUpgrade_LibraryObject upgrade(&document.document());
    LoggedShip* ship = file(new LoggedShip(log, world.get(), &definition));
    std::vector<std::unique_ptr<ShipActiveUpgrade>> logged;
    logged.push_back(std::make_unique<LoggedUpgrade>(log, *ship, &upgrade));
    ship->storeActiveUpgrades(std::move(logged));
    ship->weapons().getPrimaryHardpoints().front()->setPlayerControlled(true);

    // Thrust and fire supply the engine and weapon lines, marking two pieces of the update that
    // LoggedShip does not override.
    ship->thrustForward(true);
    ship->weapons().firePrimaryWeapons(true);
    // Removes whatever the setup logged, so the list below is that of a single update.
    log.clear();
    ship->update(frameSeconds);
    // The whole log is compared, so an extra, missing or swapped step fails. The dying step is
    // listed although the ship is healthy, because its line is written on entry, before the base
    // step decides anything.
    EXPECT_EQ(log, (EventLog{"control", "play LoggedengineSound", "weapons", "hangars", "shields", "docks",
                             "linear motion", "health check", "auto repair", "dying", "active upgrades"}));
    // The weapon sound recorder and the upgrade definition are locals of this test and end with
    // it, before the fixture's destructor runs. The world that refers to them must therefore be
    // deleted here.
    world.reset();
}

} // namespace
