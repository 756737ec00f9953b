// Instant weapons: what one hit-scan shot does to each kind of object it meets (damage, mining, push, the hit
// explosion and the shot's length), the charge gun's shot that follows its charge, its held charge and its
// effects and sounds, the fire sound fading while the trigger waits, and the chain laser's own aim assist.

#include "data/Asteroid_LibraryObject.h"
#include "data/InstantWeapon_LibraryObject.h"
#include "framework/Random.h"
#include "framework/XmlDocument.h"
#include "objects/Asteroid.h"
#include "objects/ExplosionManager.h"
#include "platform/ParticleSystem.h"
#include "support/CombatWorld.h"
#include "support/ScopedDefinition.h"
#include "support/StruckObject.h"
#include "weapons/ChainInstantWeapon.h"
#include "weapons/WeaponSoundLink.h"
#include "world/physics/SpacePhysics.h"

#include <OgreSceneNode.h>

#include <sstream>

namespace {

constexpr float instantFrame = 0.25f; // a binary fraction, so that charge times add up exactly

// The weapon's sound calls, as "play name", "fade name seconds" and "release name" lines.
class SoundLines : public WeaponSoundLink
{
public:
    // The first argument and the scene node are left out of the recorded line, so the expected
    // lists compare just the order of the calls and the sound names.
    void playWeaponSound(std::uint32_t, const std::string& name, Ogre::SceneNode*) override
    {
        lines.push_back("play " + name);
    }
    void fadeWeaponSound(const std::string& name, float seconds) override
    {
        // A stream prints the seconds as "0.5", which is what the expected lines hold;
        // std::to_string would print "0.500000".
        std::ostringstream line;
        line << "fade " << name << " " << seconds;
        lines.push_back(line.str());
    }
    void releaseWeaponSound(const std::string& name) override { lines.push_back("release " + name); }

    // Grows with each call and is not cleared, so a test reads the whole sequence since it set the
    // link, including the releases that come when its weapons are destroyed.
    std::vector<std::string> lines;
};

// Builds a definition from a base of range 200, damage 10 and the hit explosion "impactSpark00",
// with the test's own keys appended. The expected damages and the full shot length of 200 in the
// tests come from this base. The parsed document ends with the function, while the definition
// lives on.
std::unique_ptr<InstantWeapon_LibraryObject> instantDefinition(const std::string& keys)
{
    XmlDocument document;
    document.parse("<weaponType attr1=\"instant\"/><weaponID attr1=\"testLance\"/><range attr1=\"200\"/>"
                   "<damage attr1=\"10\"/><explosionID attr1=\"impactSpark00\"/>" +
                       keys,
                   "test instant weapon");
    return std::make_unique<InstantWeapon_LibraryObject>(&document.document());
}

// Counts the hit explosions now playing. There may be no pool for them yet, which counts as 0.
// Explosions of earlier shots can still be in the pool, so callers compare the counts before and
// after a shot.
size_t hitExplosions(const WorldFactory& sector)
{
    const ExplosionManager::Pool* pool = sector.getExplosions()->findPool(hashString("impactSpark00"));
    return pool ? pool->active.size() : 0;
}

// Keeps the shooter, the definitions, the weapons and the struck objects of one test. The helpers
// hand out plain pointers to what these members own, so a pointer is good until its object is
// popped or the test ends.
class InstantWeaponTest : public CombatWorld
{
protected:
    InstantWeaponTest() { seedRandom(5); }
    // Left to themselves, members are destroyed in reverse order of declaration, which would take
    // the struck objects before the weapons. Clearing by hand ends the weapons first, while their
    // definitions, the shooter and the objects they aimed at still exist.
    ~InstantWeaponTest() override
    {
        weapons.clear();
        objects.clear();
    }

    // Makes a gun of the given class with a single barrel at the mount's origin. Guns are named by
    // their place in the list, the first one "lance0", and the sound and particle names expected
    // below start with that. The definition sits behind its own pointer, so it stays put when the
    // list grows.
    template <class Kind = InstantWeapon>
    Kind* lance(const std::string& keys, bool onTurret = false)
    {
        definitions.push_back(instantDefinition(keys));
        weapons.push_back(std::make_unique<Kind>(world.get(), "lance" + std::to_string(weapons.size()), owner.get(),
                                                 mount, std::vector<Ogre::Vector3>{Ogre::Vector3::ZERO},
                                                 definitions.back().get(), onTurret));
        return static_cast<Kind*>(weapons.back().get());
    }

    // Puts an object in the line of fire, by default 50 units ahead of the muzzle, and gives it
    // its body at once. The object lasts until the test pops it from the list.
    StruckObject* place(ObjectType kind, const Ogre::Vector3& position = Ogre::Vector3(0, 0, -50))
    {
        objects.push_back(
            std::make_unique<StruckObject>(world.get(), "struck" + std::to_string(objects.size()), kind, position));
        objects.back()->createBody();
        return objects.back().get();
    }

    // Runs one frame of 0.25 s aimed at a point 100 units straight ahead. The fire argument is
    // separate from the weapon's own trigger flag, which the charge gun tests set through
    // setTrigger.
    static void step(Hardpoint& weapon, bool fire, PhysicalObject* target = nullptr)
    {
        weapon.update(instantFrame, Ogre::Vector3::ZERO, Ogre::Vector3(0, 0, -100), target, fire);
    }

    // The shooter stands 500 units behind the muzzle, out of the way of shots that leave the
    // origin along -Z.
    std::unique_ptr<StruckObject> owner =
        std::make_unique<StruckObject>(world.get(), "shooter", ObjectType::Ship, Ogre::Vector3(0, 0, 500));
    // Hangs on the scene root and not on the shooter, so shots start at the world's origin
    // although the owner is elsewhere.
    Ogre::SceneNode* mount = combat::engine().ogre->sceneManager()->getRootSceneNode()->createChildSceneNode();
    std::vector<std::unique_ptr<InstantWeapon_LibraryObject>> definitions;
    std::vector<std::unique_ptr<Hardpoint>> weapons;
    std::vector<std::unique_ptr<StruckObject>> objects;
};

struct ShotCase
{
    ObjectType kind;
    bool damaged;
    // Also picks the expected shot length: 46.2 for a counted hit, the full range of 200
    // otherwise.
    bool explosion;
};

// Suns and planets stop the ray but count as no hit; mines and the other carried kinds take nothing.
const ShotCase shotCases[] = {
    {ObjectType::Ship, true, true},   {ObjectType::Station, true, true},       {ObjectType::Missile, true, true},
    {ObjectType::Debris, true, true}, {ObjectType::Sun, false, false},         {ObjectType::Planet, false, false},
    {ObjectType::Mine, false, true},  {ObjectType::AsteroidBase, false, true},
};

// Fires a fresh weapon at one object of each listed kind, so no reload from an earlier case can
// hold the shot back. Afterwards it checks a push of 1 and a shot into empty space.
TEST_F(InstantWeaponTest, WhatAShotDoesToEachKindOfObjectItMeets)
{
    for (const ShotCase& c : shotCases) {
        SCOPED_TRACE(objectTypeCode(c.kind));
        InstantWeapon* weapon = lance("<weaponPush attr1=\"3\"/>");
        StruckObject* met = place(c.kind);
        const size_t before = hitExplosions(*world);
        step(*weapon, true);
        // Without this check a gun that never fired would also satisfy the expectations of zero
        // damage and no explosion.
        ASSERT_TRUE(weapon->hasFiredThisFrame());
        EXPECT_FLOAT_EQ(met->damage, c.damaged ? 10 : 0);
        EXPECT_FLOAT_EQ(met->push, 3) << "whatever the ray meets is pushed";
        EXPECT_EQ(hitExplosions(*world) - before, c.explosion ? 1u : 0u);
        // The box's near face is 45 units away: a counted hit ends the shot there plus 1.2.
        EXPECT_NEAR(weapon->getLastShotLength(), c.explosion ? 46.2f : 200.0f, 0.01f);
        // Clears the line of fire, because the next case places its object at the same spot.
        objects.pop_back();
    }
    InstantWeapon* weapon = lance("<weaponPush attr1=\"1\"/>");
    StruckObject* ship = place(ObjectType::Ship);
    step(*weapon, true);
    EXPECT_FLOAT_EQ(ship->push, 0) << "a push of 1 pushes nothing";
    objects.pop_back();

    const size_t before = hitExplosions(*world);
    step(*lance(""), true);
    // The gun made inside the call above is the last in the list, which is how its shot length can
    // still be read.
    EXPECT_FLOAT_EQ(static_cast<InstantWeapon*>(weapons.back().get())->getLastShotLength(), 200);
    EXPECT_EQ(hitExplosions(*world), before) << "a shot that meets nothing shows nothing";
}

TEST_F(InstantWeaponTest, AnAsteroidTakesMiningDamageWithItsArmourCountedPerSecond)
{
    ScopedDefinition<Asteroid_LibraryObject> rock(library().getAsteroid(hashString("asteroidSmall01")));
    // Set before the asteroid is added, so the armour is in place when the shot lands.
    rock->armor = 4;
    Asteroid* asteroid = world->getFactories().addAsteroid("rock test", "rock", hashString("asteroidSmall01"),
                                                           Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, -50), false);
    ASSERT_NE(asteroid, nullptr);
    world->getPhysics()->step(instantFrame);
    // Read after the physics step, so the difference below covers the shot alone.
    const float health = asteroid->getHealth();
    step(*lance(""), true);
    // Mining damage takes the armour times the rock's frame time, none yet: a plain hit would lose 4 of 10.
    EXPECT_FLOAT_EQ(health - asteroid->getHealth(), 10);
    EXPECT_EQ(asteroid->getAttackers().all().size(), 0u) << "mining names no attacker";
}

// Charging draws 1 from the magazine per second. Four frames take 4 x 0.25 = 1 of the capacity of
// 2, a charge of one half: damage 10 x 0.5 = 5, push 7 x 0.5 = 3.5 cut to 3, and laser width 0.4 x
// 0.5 = 0.2.
TEST_F(InstantWeaponTest, AChargedShotFollowsItsChargeAndAFullChargeDealsAFifthMore)
{
    const std::string keys = "<bChargeGun attr1=\"1\"/><capacity attr1=\"2\"/><reloadTime attr1=\"4\"/>"
                             "<weaponPush attr1=\"7\"/><baseScale attr1=\"0.4\"/>";
    StruckObject* ship = place(ObjectType::Ship);
    // Half the capacity: half the damage, the push halved and truncated, a laser half as wide.
    auto* half = lance<ChainInstantWeapon>(keys);
    half->setTrigger(true);
    for (int frame = 0; frame < 4; ++frame)
        step(*half, true);
    EXPECT_TRUE(half->isCharging());
    EXPECT_FLOAT_EQ(half->getAmmunition(), 1);
    EXPECT_FLOAT_EQ(ship->damage, 0) << "nothing is fired while it charges";
    step(*half, false);
    EXPECT_FLOAT_EQ(ship->damage, 0) << "letting go clears the trigger; the shot comes a frame later";
    EXPECT_FALSE(half->getTrigger());
    step(*half, false);
    EXPECT_FLOAT_EQ(ship->damage, 5);
    EXPECT_FLOAT_EQ(ship->push, 3);
    EXPECT_FLOAT_EQ(half->getLaserNode(0)->getScale().x, 0.2f);
    // The magazine held 1 when the shot went, and 1 - 0.25 x 1 leaves 0.75.
    EXPECT_FLOAT_EQ(half->getAmmunition(), 0.75f) << "a quarter of what was left is lost, the shot costs no more";
    EXPECT_FALSE(half->isCharging());
    EXPECT_TRUE(half->isReloading());

    // The whole capacity and more: the magazine stays empty while the trigger is held, then 1.1 times the damage.
    ship->damage = ship->push = 0;
    auto* full = lance<ChainInstantWeapon>(keys);
    // Twelve frames are 3 s. The capacity of 2 is used up after eight, so the last four show that
    // a set trigger holds a full charge back.
    for (int frame = 0; frame < 12; ++frame) {
        full->setTrigger(true); // the ship sets it before each frame the button is held
        step(*full, true);
    }
    EXPECT_TRUE(full->isCharging()) << "a held trigger keeps the charge";
    EXPECT_FLOAT_EQ(ship->damage, 0);
    step(*full, false);
    step(*full, false);
    EXPECT_FLOAT_EQ(ship->damage, 11);
    EXPECT_FLOAT_EQ(ship->push, 7);
    EXPECT_FLOAT_EQ(full->getLaserNode(0)->getScale().x, 0.4f);

    // The values go back to the definition's for the next shot.
    ship->damage = 0;
    // Waits for the gun to reload. The limit of 40 frames, 10 s against a reloadTime of 4, keeps
    // the loop finite if reloading never ends.
    for (int frame = 0; frame < 40 && full->isReloading(); ++frame)
        step(*full, false);
    // No setTrigger here. Eight frames use up 8 x 0.25 = 2, the whole magazine, and the shot goes
    // without a release. Damage of 11 again shows that the factor was applied to 10; applied to
    // the previous 11 it would give 12.1.
    for (int frame = 0; frame < 8; ++frame)
        step(*full, true);
    EXPECT_FLOAT_EQ(ship->damage, 11) << "an emptied charge without the trigger goes off at once";
}

TEST_F(InstantWeaponTest, AChargingGunSavesThatItChargesAndComesBackCharging)
{
    const std::string keys = "<bChargeGun attr1=\"1\"/><capacity attr1=\"2\"/>";
    InstantWeapon* weapon = lance(keys);
    const auto saved = [](const Hardpoint& gun) {
        std::ostringstream stream;
        gun.save(stream);
        return stream.str();
    };
    EXPECT_EQ(saved(*weapon).find("bCharging"), std::string::npos) << "an idle gun has nothing to add";
    weapon->setTrigger(true);
    step(*weapon, true);
    const std::string charging = saved(*weapon);
    // Inside the "hardpoint" element, at level 3.
    EXPECT_NE(charging.find("\n" + std::string(15, ' ') + "<bCharging attr1=\"1\"/>"), std::string::npos) << charging;

    XmlDocument document;
    // The saved text is a fragment without a root of its own, so it is wrapped in an element, and
    // load is given that outer element.
    document.parse("<owner>" + charging + "</owner>", "saved charge gun");
    // A new gun starts with a full magazine of 2, so the 1.75 checked below, 2 less one frame of
    // 0.25, can only come from the saved text.
    InstantWeapon* restored = lance(keys);
    restored->load(document.document().first_node("owner"));
    EXPECT_TRUE(restored->isCharging());
    EXPECT_FLOAT_EQ(restored->getAmmunition(), 1.75f);
}

TEST_F(InstantWeaponTest, AChargeRunsItsParticlesAndSoundsUntilTheShotGoes)
{
    SoundLines sounds;
    // The world keeps a pointer to a local object and outlives the test body, so the link has to
    // be taken back before the function ends.
    world->setWeaponSoundLink(&sounds);
    InstantWeapon* weapon =
        lance("<bChargeGun attr1=\"1\"/><capacity attr1=\"1\"/><muzzleFlashEffectID attr1=\"muzzleFlash00\"/>"
              "<chargeParticleName attr1=\"muzzleFlash\"/><chargeSoundID attr1=\"hum\"/>"
              "<chargedSoundID attr1=\"ready\"/>");
    ASSERT_EQ(weapon->getChargeEffects().size(), 1u) << "one per muzzle flash";
    platform::ParticleSystem* charge = weapon->getChargeEffects()[0];
    EXPECT_EQ(charge->getName(), "lance0muzzleFlash0charge");
    EXPECT_FLOAT_EQ(charge->getOgreSystem()->getRenderingDistance(), 400);
    EXPECT_FALSE(charge->isRunning());

    weapon->setTrigger(true);
    step(*weapon, true);
    EXPECT_TRUE(charge->isRunning());
    // With the first frame, these use up the capacity of 1 in four steps of 0.25. The two frames
    // after them let go and then fire.
    step(*weapon, true);
    step(*weapon, true);
    step(*weapon, true);
    step(*weapon, false);
    step(*weapon, false);
    EXPECT_FALSE(charge->getOgreSystem()->getEmitting()) << "the charge particles stop with a fade";
    const std::vector<std::string> expected = {
        "play lance0chargeSound",      "play lance0chargeSound",  "play lance0chargeSound",
        "fade lance0chargeSound 0.5",  "play lance0chargedSound", "fade lance0chargeSound 0.5",
        "fade lance0chargedSound 0.5",
    };
    EXPECT_EQ(sounds.lines, expected);
    // The link is still set here, so the release calls made while the gun is destroyed are
    // recorded too.
    weapons.clear();
    EXPECT_EQ(sounds.lines.back(), "release lance0chargedSound");
    world->setWeaponSoundLink(nullptr);
}

TEST_F(InstantWeaponTest, TheFireSoundFadesWhileTheTriggerWaitsForTheNextShot)
{
    SoundLines sounds;
    world->setWeaponSoundLink(&sounds);
    InstantWeapon* weapon = lance("<fireSoundID attr1=\"zap\"/><reFireRate attr1=\"1\"/><capacity attr1=\"5\"/>");
    weapon->setPlayerControlled(true);
    step(*weapon, true);
    // Comes 0.25 s after the first shot while reFireRate is 1, so the trigger is held but no shot
    // is due, and the sound fades.
    step(*weapon, true);
    const std::vector<std::string> expected = {"play lance0fireSound", "fade lance0fireSound 0.5"};
    // Compared before the weapons are cleared, because destroying them adds release lines.
    EXPECT_EQ(sounds.lines, expected);
    weapons.clear();
    world->setWeaponSoundLink(nullptr);
}

TEST_F(InstantWeaponTest, AChainLaserAimsAtATargetInsideItsAssistConeEvenWithoutAimAssist)
{
    // 6 units aside at 100 ahead is about 3.4 degrees: inside the chain laser's default cone of 3.5, and a shot
    // straight ahead would pass the 10-unit box.
    StruckObject* aside = place(ObjectType::Ship, Ogre::Vector3(6, 0, -100));
    auto* chain = lance<ChainInstantWeapon>("<bNoAimAssist attr1=\"1\"/>");
    // The aim point passed by step stays straight ahead, so a hit can only come from the gun
    // turning toward the target it was given.
    step(*chain, true, aside);
    EXPECT_FLOAT_EQ(aside->damage, 10);
    // The laser runs along its node's -Z, so turning that axis by the node's world orientation
    // gives the direction in which the beam is drawn.
    const Ogre::Vector3 laserAxis = chain->getLaserNode(0)->_getDerivedOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z;
    EXPECT_TRUE(laserAxis.directionEquals(Ogre::Vector3(6, 0, -100), Ogre::Radian(1e-3f)));

    // Outside the cone the shot goes straight ahead and misses.
    objects.pop_back();
    // 40 aside at 100 ahead is about 21.8 degrees, far beyond the cone of 3.5.
    StruckObject* wide = place(ObjectType::Ship, Ogre::Vector3(40, 0, -100));
    auto* second = lance<ChainInstantWeapon>("");
    step(*second, true, wide);
    EXPECT_FLOAT_EQ(wide->damage, 0);
    EXPECT_FLOAT_EQ(second->getLastShotLength(), 200);
}

} // namespace
