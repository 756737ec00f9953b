// The firing cycle of a hardpoint, seen through a standard projectile gun: readiness, the magazine and its
// reload, the refire and barrel-delay timers, the full-magazine latch, the post-fire push and heat, the aim
// assist cone and the saved element.

#include "data/ProjectileWeapon_LibraryObject.h"
#include "framework/Random.h"
#include "framework/XmlDocument.h"
#include "platform/ParticleSystem.h"
#include "support/CombatWorld.h"
#include "weapons/Projectile.h"
#include "weapons/ProjectileWeapon.h"
#include "weapons/ScatterProjectileWeapon.h"
#include "weapons/WeaponSoundLink.h"

#include <sstream>

namespace {

// A gun of pulse rounds (700 units/s, life 1.3 s) with the given extra keys.
std::unique_ptr<ProjectileWeapon_LibraryObject> gunDefinition(const std::string& keys)
{
    XmlDocument document;
    // The extra keys go after the fixed ones, so a test gives just the keys it is about and leaves
    // the others at their defaults.
    document.parse("<weaponType attr1=\"projectile\"/><weaponID attr1=\"testGun\"/>"
                   "<ammunitionID attr1=\"pulseRound01\"/>" +
                       keys,
                   "test gun");
    return std::make_unique<ProjectileWeapon_LibraryObject>(&document.document());
}

// The fire sound calls, as "play name", "fade name seconds" and "release name" lines.
class RecordedSounds : public WeaponSoundLink
{
public:
    // The sound id and node are kept apart from the call text, so the order of calls can be
    // compared as plain strings and the last id and node checked separately.
    void playWeaponSound(std::uint32_t soundId, const std::string& name, Ogre::SceneNode* node) override
    {
        calls.push_back("play " + name);
        lastSound = soundId;
        lastNode = node;
    }
    void fadeWeaponSound(const std::string& name, float seconds) override
    {
        // A stream writes 0.5 as "0.5", where std::to_string would give "0.500000"; the fire sound
        // test compares the exact text.
        std::ostringstream line;
        line << "fade " << name << " " << seconds;
        calls.push_back(line.str());
    }
    void releaseWeaponSound(const std::string& name) override { calls.push_back("release " + name); }

    std::vector<std::string> calls;
    std::uint32_t lastSound = 0;
    Ogre::SceneNode* lastNode = nullptr;
};

// Owns the gun definitions and the mount node that the tests' weapons point to. The weapons are
// locals of the test bodies, so they are destroyed before the definitions they were given as raw
// pointers.
class HardpointTest : public CombatWorld
{
protected:
    // A fixed seed makes the random part of the refire time the same on each run.
    HardpointTest() { seedRandom(7); }

    // Builds a weapon of the wanted kind over a definition kept in the fixture. Growing the vector
    // moves the owning pointers but not the definitions, so a gun built earlier in the same test
    // keeps a valid one. Each weapon made here is named "gun", the prefix of the scene node and
    // sound names checked further down.
    template <class Kind = ProjectileWeapon>
    std::unique_ptr<Kind> gun(const std::string& keys, std::vector<Ogre::Vector3> barrels = {Ogre::Vector3::ZERO},
                              PhysicalObject* owner = nullptr)
    {
        definitions.push_back(gunDefinition(keys));
        return std::make_unique<Kind>(world.get(), "gun", owner, mount, barrels, definitions.back().get(), false);
    }

    // Steps the gun one frame with the fire flag and answers whether it fired.
    static bool step(Hardpoint& weapon, bool fire, float seconds = 0.1f)
    {
        // The aim point is fixed 100 units straight ahead and there is no target, so timers,
        // magazine and trigger decide whether the gun fires.
        weapon.update(seconds, Ogre::Vector3::ZERO, Ogre::Vector3(0, 0, -100), nullptr, fire);
        return weapon.hasFiredThisFrame();
    }

    // Sums over every pool, so a test need not know which one its rounds came from.
    size_t projectilesInFlight() const
    {
        size_t count = 0;
        for (const ProjectilePool& pool : world->getMunitionPools().projectiles())
            count += pool.active.size();
        return count;
    }

    // Created under the scene root by the member initializer, after the CombatWorld base is built.
    // It starts unrotated, so guns fire along negative Z unless a test turns it.
    Ogre::SceneNode* mount = combat::engine().ogre->sceneManager()->getRootSceneNode()->createChildSceneNode();
    std::vector<std::unique_ptr<ProjectileWeapon_LibraryObject>> definitions;
};

TEST_F(HardpointTest, RangeAndSpeedComeFromTheProjectile)
{
    auto weapon = gun("<capacity attr1=\"4\"/><reloadTime attr1=\"2\"/>");
    EXPECT_FLOAT_EQ(weapon->getMunitionSpeed(), 700);
    // Range is how far a round flies in its lifetime: 700 units/s for 1.3 s gives 910 units.
    EXPECT_FLOAT_EQ(weapon->getRange(), 700 * 1.3f);
    EXPECT_FLOAT_EQ(weapon->getAmmunition(), 4);
}

TEST_F(HardpointTest, TwoBarrelsWithOneShotLeftFireBothThenReloadFromEmpty)
{
    auto weapon = gun("<capacity attr1=\"3\"/><reloadTime attr1=\"3\"/><bAddRandom attr1=\"0\"/>",
                      {Ogre::Vector3(1, 0, 0), Ogre::Vector3(-1, 0, 0)});
    ASSERT_TRUE(step(*weapon, true));
    EXPECT_FLOAT_EQ(weapon->getAmmunition(), 1);
    EXPECT_EQ(projectilesInFlight(), 2u);
    // One shot left is enough for a full volley. Both barrels fire and each takes a shot, so the
    // count goes from 1 to -1.
    ASSERT_TRUE(step(*weapon, true));
    EXPECT_FLOAT_EQ(weapon->getAmmunition(), -1);
    EXPECT_FALSE(step(*weapon, true));
    EXPECT_TRUE(weapon->isReloading());
    // The reload starts from 0, not from -1, so the overdrawn shot is not owed and three refilled
    // shots make a full magazine.
    EXPECT_FLOAT_EQ(weapon->getAmmunition(), 0);
    // One shot per second of reload: three seconds of frames refill the magazine.
    for (int frame = 0; frame < 31; ++frame)
        step(*weapon, false);
    EXPECT_FALSE(weapon->isReloading());
    EXPECT_FLOAT_EQ(weapon->getAmmunition(), 3);
}

TEST_F(HardpointTest, RefireTimeCountsFromTheFrameAfterTheVolley)
{
    auto weapon = gun("<reFireRate attr1=\"0.5\"/><capacity attr1=\"10\"/><bAddRandom attr1=\"0\"/>");
    // Frames of 0.25 s are exact in binary, so the timer lands on exactly 0 after two of them, and
    // 0 is already low enough to fire.
    ASSERT_TRUE(step(*weapon, true, 0.25f));
    EXPECT_FLOAT_EQ(weapon->getRefireTimer(), 0.5f);
    EXPECT_FALSE(step(*weapon, true, 0.25f)); // 0.5 left, then 0.25
    EXPECT_FALSE(step(*weapon, true, 0.25f)); // 0.25 left, then 0
    EXPECT_TRUE(step(*weapon, true, 0.25f));
}

TEST_F(HardpointTest, RandomRefireAddsUpToFortyFiveMilliseconds)
{
    // Without the bAddRandom key the random extra is on, which is why tests that need exact timing
    // switch it off.
    auto weapon = gun("<reFireRate attr1=\"0.3\"/><capacity attr1=\"100\"/>");
    for (int volley = 0; volley < 20; ++volley) {
        // The last volley left at least 0.3 s on the refire timer, more than one 0.1 s frame. The
        // reset clears that wait, so each pass fires at once and measures a fresh random value.
        weapon->resetMagazine();
        ASSERT_TRUE(step(*weapon, true));
        EXPECT_GE(weapon->getRefireTimer(), 0.3f);
        // The extra 0.0001 above 45 ms leaves room for float rounding.
        EXPECT_LE(weapon->getRefireTimer(), 0.3f + 0.0451f);
    }
}

TEST_F(HardpointTest, IdleWeaponTopsUpOnlyAfterTwiceItsRefireTime)
{
    // A 0.4 s reload over 4 shots returns one shot every 0.1 s, a single frame, so the missing
    // shot comes back almost as soon as the top-up may start.
    auto weapon = gun("<reFireRate attr1=\"0.5\"/><capacity attr1=\"4\"/><reloadTime attr1=\"0.4\"/>"
                      "<bAddRandom attr1=\"0\"/>");
    ASSERT_TRUE(step(*weapon, true));
    EXPECT_FLOAT_EQ(weapon->getAmmunition(), 3);
    // The refire timer falls from 0.5 to -1.0 (minus twice the refire time) in 15 frames; no top-up before.
    for (int frame = 0; frame < 14; ++frame)
        step(*weapon, false);
    EXPECT_FLOAT_EQ(weapon->getAmmunition(), 3);
    // These three frames take the timer from about -0.9 past the -1.0 threshold and leave time for
    // the one shot to return.
    for (int frame = 0; frame < 3; ++frame)
        step(*weapon, false);
    EXPECT_FLOAT_EQ(weapon->getAmmunition(), 4);
    EXPECT_FALSE(weapon->isReloading());
}

TEST_F(HardpointTest, PerBarrelFiringWaitsOneBarrelDelayBetweenBarrels)
{
    auto weapon = gun("<reFireRate attr1=\"1\"/><capacity attr1=\"10\"/><bAddRandom attr1=\"0\"/>",
                      {Ogre::Vector3(1, 0, 0), Ogre::Vector3(-1, 0, 0)});
    weapon->setBarrelDelay(0.25f);
    ASSERT_TRUE(weapon->isPerBarrelFiring());
    weapon->resetMagazine(); // barrel delay timer -0.1: the first barrel fires at once
    std::vector<int> firedFrames;
    // After barrel 0 fires, frames 1, 2 and 3 find the delay at 0.25, 0.125 and 0, and 0 is not
    // yet below 0, so barrel 1 waits for frame 4. The refire second then takes the eight frames 5
    // to 12, and frame 13 finds it at 0 and fires.
    for (int frame = 0; frame < 20; ++frame)
        if (step(*weapon, true, 0.125f))
            firedFrames.push_back(frame);
    // Barrel 1 fires in the first frame that finds the 0.25 s delay below 0 (frame 4); then the refire
    // second runs from the frame after, and barrel 0 and 1 fire again with the same spacing.
    EXPECT_EQ(firedFrames, (std::vector<int>{0, 4, 13, 17}));
    // Each of the four firings used one barrel and so one shot: 10 - 4 = 6. Without a barrel
    // delay, a single firing of this mount would take two.
    EXPECT_FLOAT_EQ(weapon->getAmmunition(), 6);

    auto unbarrelled = gun("", {});
    unbarrelled->setBarrelDelay(0.25f);
    EXPECT_FALSE(unbarrelled->isPerBarrelFiring()) << "a mount given no barrels fires all at once";
}

TEST_F(HardpointTest, FullMagazineWeaponEmptiesItsMagazineAfterOneTrigger)
{
    // One barrel and three shots make three firing frames, and only the first has the trigger
    // held. With no reFireRate key here, the shots follow on successive frames.
    auto weapon = gun("<capacity attr1=\"3\"/><bFireFullAmmo attr1=\"1\"/><reloadTime attr1=\"5\"/>"
                      "<bAddRandom attr1=\"0\"/>");
    ASSERT_TRUE(step(*weapon, true));
    EXPECT_TRUE(step(*weapon, false));
    EXPECT_TRUE(step(*weapon, false));
    // The fourth frame finds the magazine empty and starts the reload instead of firing.
    EXPECT_FALSE(step(*weapon, false));
    EXPECT_TRUE(weapon->isReloading());
    EXPECT_FALSE(step(*weapon, false)); // the reload ended the latch
}

TEST_F(HardpointTest, FiringPushesTheOwnerBackAndHeatsIt)
{
    Ship* owner = addShip("hornet", "Shooter", "player");
    auto weapon = gun("<parentPush attr1=\"3\"/><heatTimer attr1=\"0.7\"/>", {Ogre::Vector3::ZERO}, owner);
    ASSERT_TRUE(step(*weapon, true));
    // The shot leaves along negative Z, so the push of 3 shows as a velocity of +3 along Z on an
    // owner that was at rest.
    EXPECT_TRUE(owner->getLinearVelocity().positionEquals(Ogre::Vector3(0, 0, 3), 1e-4f));
    EXPECT_FLOAT_EQ(owner->getHeatTimer(), 0.7f);
}

TEST_F(HardpointTest, ScatterGunFiresRoundsPerShotFromEveryBarrelForOneShotEach)
{
    auto weapon = gun<ScatterProjectileWeapon>("<roundsPerShot attr1=\"5\"/><capacity attr1=\"10\"/>",
                                               {Ogre::Vector3(1, 0, 0), Ogre::Vector3(-1, 0, 0)});
    ASSERT_TRUE(step(*weapon, true));
    // Two barrels with five rounds each put ten projectiles in flight, while the magazine is
    // charged per barrel, not per round: 10 - 2 = 8.
    EXPECT_EQ(projectilesInFlight(), 10u);
    EXPECT_FLOAT_EQ(weapon->getAmmunition(), 8);
}

TEST_F(HardpointTest, StandardGunWithoutScatterFiresExactlyAlongTheMount)
{
    // A turned mount tells a shot that follows the mount from one that merely flies along the
    // world's negative Z.
    mount->setOrientation(Ogre::Quaternion(Ogre::Degree(30), Ogre::Vector3::UNIT_Y));
    auto weapon = gun("");
    ASSERT_TRUE(step(*weapon, true));
    // Exactly one shot has been fired in this test, so the first active projectile is that shot.
    const Projectile* shot = world->getMunitionPools().projectiles().front().active.front();
    EXPECT_TRUE(shot->getOrientation().equals(mount->getOrientation(), Ogre::Degree(0.001f)));
    EXPECT_TRUE(shot->getVelocity().directionEquals(mount->getOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z,
                                                    Ogre::Degree(0.01f)));
}

TEST_F(HardpointTest, AimAssistConeIsOpenAtItsEdge)
{
    Ship* owner = addShip("hornet", "Aimer", "player");
    Ship* other = addShip("hornet", "Aimed", "pirates", Ogre::Vector3(0, 0, -100));
    auto weapon = gun("<assistDegree attr1=\"5\"/>", {Ogre::Vector3::ZERO}, owner);
    // The angles are tried on both sides of the mount's axis. 4.9 degrees is inside the 5 degree
    // cone, and 5.0 itself is already outside.
    const struct
    {
        float yawDegrees;
        bool aims;
    } cases[] = {{0, true}, {4.9f, true}, {-4.9f, true}, {5.0f, false}, {-5.0f, false}, {20, false}};
    for (const auto& c : cases) {
        const Ogre::Vector3 aim =
            Ogre::Quaternion(Ogre::Degree(c.yawDegrees), Ogre::Vector3::UNIT_Y) * Ogre::Vector3(0, 0, -100);
        // A frame of zero seconds moves no timer, so the cases do not affect each other. The
        // target ship stays where it is and only the aim point swings round at a constant 100
        // units, which makes the angle the one thing that varies.
        weapon->update(0, Ogre::Vector3::ZERO, aim, other, false);
        EXPECT_EQ(weapon->canAim(), c.aims) << c.yawDegrees;
    }
    // The aim is dead ahead, the best case of the table above, so the missing target alone turns
    // the assist off.
    weapon->update(0, Ogre::Vector3::ZERO, Ogre::Vector3(0, 0, -100), nullptr, false);
    EXPECT_FALSE(weapon->canAim()) << "no target, no assist";
}

TEST_F(HardpointTest, SavedElementHoldsOnlyWhatDiffersFromAFreshWeapon)
{
    auto weapon = gun("<capacity attr1=\"6\"/><reFireRate attr1=\"0.5\"/><bAddRandom attr1=\"0\"/>",
                      {Ogre::Vector3(1, 0, 0), Ogre::Vector3(-1, 0, 0)});
    std::ostringstream fresh;
    weapon->save(fresh);
    // The comparison is exact, including the indentation: a fresh weapon still writes its element,
    // but with nothing in it.
    EXPECT_EQ(fresh.str(), "          <hardpoint>\n          </hardpoint>\n");

    weapon->setBarrelDelay(0.2f);
    // The reset makes the first barrel ready at once after the delay was set. The step then fires
    // barrel 0 alone, leaving 5 of 6 shots, the 0.2 s delay running and barrel 1 next.
    weapon->resetMagazine();
    ASSERT_TRUE(step(*weapon, true));
    std::ostringstream used;
    weapon->save(used);
    const std::string text = used.str();
    EXPECT_NE(text.find("<capacity attr1=\"5\"/>"), std::string::npos) << text;
    EXPECT_NE(text.find("<delayTimer attr1=\"0.2\"/>"), std::string::npos) << text;
    EXPECT_NE(text.find("<barrelPosition attr1=\"1\"/>"), std::string::npos) << text;
    // The refire time starts only after the last barrel has fired. Here barrel 1 is still to come,
    // so there is no timer to save.
    EXPECT_EQ(text.find("reFireTimer"), std::string::npos) << text;

    // This gun is never given a barrel delay, so the timer and next barrel checked below can only
    // come from the saved text.
    auto restored = gun("<capacity attr1=\"6\"/>", {Ogre::Vector3(1, 0, 0), Ogre::Vector3(-1, 0, 0)});
    XmlDocument document;
    // load takes the node that contains the hardpoint element, hence the wrapping element.
    document.parse("<owner>" + text + "</owner>", "saved weapon");
    restored->load(document.document().first_node("owner"));
    EXPECT_FLOAT_EQ(restored->getAmmunition(), 5);
    EXPECT_FLOAT_EQ(restored->getBarrelDelayTimer(), 0.2f);
    EXPECT_EQ(restored->getNextBarrel(), 1u);
}

TEST_F(HardpointTest, WeaponSavedDuringItsReloadLoadsStillReloading)
{
    // Three shots, one second of reload per shot: a second and a half into the reload the magazine holds one.
    const std::string keys = "<capacity attr1=\"3\"/><reloadTime attr1=\"3\"/><bAddRandom attr1=\"0\"/>";
    // Three barrels empty the three-shot magazine in one volley, so the very next step starts the
    // reload.
    auto weapon = gun(keys, {Ogre::Vector3(1, 0, 0), Ogre::Vector3(-1, 0, 0), Ogre::Vector3(0, 1, 0)});
    ASSERT_TRUE(step(*weapon, true));
    EXPECT_FALSE(step(*weapon, true)) << "the empty magazine starts its reload";
    for (int frame = 0; frame < 15; ++frame)
        step(*weapon, false);
    ASSERT_TRUE(weapon->isReloading());
    // Shots come back whole: 1.5 s at one second each gives 1, not 1.5.
    ASSERT_FLOAT_EQ(weapon->getAmmunition(), 1);
    std::ostringstream saved;
    weapon->save(saved);

    auto restored = gun(keys);
    XmlDocument document;
    document.parse("<owner>" + saved.str() + "</owner>", "saved weapon");
    restored->load(document.document().first_node("owner"));
    EXPECT_TRUE(restored->isReloading()) << saved.str();
    // One shot would be enough to fire, so this fails if load restores the count but not the
    // reloading state.
    EXPECT_FALSE(step(*restored, true)) << "the part-filled magazine is not fired during the reload";
    // Together with the step above this makes 2.1 s, enough for the two missing shots even if the
    // half second already spent on the next one were not counted.
    for (int frame = 0; frame < 20; ++frame)
        step(*restored, false);
    EXPECT_FALSE(restored->isReloading());
    EXPECT_TRUE(step(*restored, true)) << "the refilled weapon fires";

    // A full magazine whose reload timer still runs from its last refill has nothing to reload.
    XmlDocument full;
    // The element names no capacity, so the magazine stays at its full 3 shots. A running timer
    // alone must not mark the weapon as reloading, or it would refuse to fire.
    full.parse("<owner><hardpoint><reloadTimer attr1=\"0.4\"/></hardpoint></owner>", "full weapon");
    auto topped = gun(keys);
    topped->load(full.document().first_node("owner"));
    EXPECT_FALSE(topped->isReloading());
    EXPECT_TRUE(step(*topped, true));
}

TEST_F(HardpointTest, EachBarrelFlashesAtItsMuzzleUnlessEffectsAreHidden)
{
    const std::vector<Ogre::Vector3> barrels{Ogre::Vector3(2, 0, -1), Ogre::Vector3(-2, 0, -1)};
    Ogre::SceneManager* scene = mount->getCreator();
    {
        auto weapon = gun("<muzzleFlashEffectID attr1=\"muzzleFlash00\"/><bAddRandom attr1=\"0\"/>", barrels);
        // This refers to the weapon's own list, so it is used only inside this block, which ends
        // with the weapon's destruction.
        const std::vector<MuzzleEffect>& effects = weapon->getMuzzleEffects();
        ASSERT_EQ(effects.size(), 2u);
        for (size_t i = 0; i < effects.size(); ++i) {
            // The node name is made from the weapon's name and the barrel index, so two barrels of
            // one weapon do not clash in the scene manager.
            const std::string name = "gunmuzzleFlash" + std::to_string(i);
            ASSERT_TRUE(scene->hasSceneNode(name)) << name;
            EXPECT_EQ(effects[i].node, scene->getSceneNode(name));
            EXPECT_EQ(effects[i].node->getParentSceneNode(), mount);
            EXPECT_TRUE(effects[i].node->getPosition().positionEquals(barrels[i]));
            EXPECT_EQ(effects[i].system->getTemplateName(), "muzzleFlash");
            EXPECT_FLOAT_EQ(effects[i].system->getOgreSystem()->getRenderingDistance(), 1500);
            EXPECT_NE(effects[i].system->getState(), platform::ParticleSystem::State::Started);
        }
        weapon->setEffectsHidden(true);
        // Hiding the effects suppresses only the flash; the gun must still fire.
        ASSERT_TRUE(step(*weapon, true));
        EXPECT_NE(effects[0].system->getState(), platform::ParticleSystem::State::Started) << "hidden: no flash";
        weapon->setEffectsHidden(false);
        // Refills the magazine and clears the waits left by the hidden shot, so the next step is
        // sure to fire.
        weapon->resetMagazine();
        ASSERT_TRUE(step(*weapon, true));
        EXPECT_EQ(effects[0].system->getState(), platform::ParticleSystem::State::Started);
        EXPECT_EQ(effects[1].system->getState(), platform::ParticleSystem::State::Started);
    }
    EXPECT_FALSE(scene->hasSceneNode("gunmuzzleFlash0")) << "the flashes go with the weapon";

    // A turret's weapon and a weapon of an unknown effect make none, and both still fire.
    auto onTurret = std::make_unique<ProjectileWeapon>(
        world.get(), "turret gun", nullptr, mount, barrels,
        gunDefinition("<muzzleFlashEffectID attr1=\"muzzleFlash00\"/>").release(), true);
    // The definition was released from its owner to build the weapon, so the fixture takes it over
    // here and frees it after the weapon. The cast restores the type gunDefinition made.
    definitions.emplace_back(static_cast<ProjectileWeapon_LibraryObject*>(onTurret->getDefinition()));
    EXPECT_TRUE(onTurret->getMuzzleEffects().empty());
    auto unknown = gun("<muzzleFlashEffectID attr1=\"noSuchFlash\"/>", barrels);
    EXPECT_TRUE(unknown->getMuzzleEffects().empty());
    EXPECT_TRUE(step(*unknown, true));
}

TEST_F(HardpointTest, PreloadingReadiesTheMuzzleFlashOnce)
{
    // Pulse rounds have no hit explosion: the muzzle flash is the one system to ready.
    auto weapon = gun("<muzzleFlashEffectID attr1=\"muzzleFlash00\"/>");
    // The list is measured against its earlier size, so anything the world had already preloaded
    // does not disturb the count.
    const size_t before = world->getPreloads().getParticleSystems().size();
    weapon->preloadEffects();
    const auto& preloaded = world->getPreloads().getParticleSystems();
    ASSERT_EQ(preloaded.size(), before + 1);
    EXPECT_EQ(preloaded[before]->getTemplateName(), "muzzleFlash");
    // A gun with no flash key adds nothing. The temporary weapon ends with this statement, while
    // its definition stays in the fixture.
    gun("")->preloadEffects();
    EXPECT_EQ(preloaded.size(), before + 1) << "no flash, nothing to ready";
}

TEST_F(HardpointTest, FireSoundPlaysPerShotForThePlayerFadesOnReleaseAndGoesWithTheWeapon)
{
    RecordedSounds sounds;
    world->setWeaponSoundLink(&sounds);
    // The random extra is left on, yet the fourth frame still fires. The timer starts between 0.15
    // and 0.195, and two frames of 0.1 s bring it below 0 either way.
    const std::string keys = "<fireSoundID attr1=\"pulseFire00\"/><reFireRate attr1=\"0.15\"/><capacity attr1=\"10\"/>";
    {
        auto weapon = gun(keys);
        weapon->setPlayerControlled(true);
        EXPECT_TRUE(step(*weapon, true));
        step(*weapon, true);
        step(*weapon, true);
        EXPECT_TRUE(step(*weapon, true));
        // Letting go of the trigger starts the fade. The two silent frames before it, with fire
        // held but the refire running, must not.
        EXPECT_FALSE(step(*weapon, false));
        EXPECT_EQ(sounds.lastSound, hashString("pulseFire00"));
        EXPECT_EQ(sounds.lastNode, mount);
    }
    // The release line comes from the weapon's destruction at the end of the block, so this check
    // has to stand after it.
    EXPECT_EQ(sounds.calls, (std::vector<std::string>{"play gunfireSound", "play gunfireSound", "fade gunfireSound 0.5",
                                                      "release gunfireSound"}));

    // An AI weapon is silent unless its definition asks for the sound anyway.
    for (const bool always : {false, true}) {
        // Also drops the release line left by the weapon of the pass before.
        sounds.calls.clear();
        auto weapon = gun(keys + (always ? "<bAlwaysPlayFireSound attr1=\"1\"/>" : ""));
        step(*weapon, true);
        // Counted while the weapon is still alive, so its own release does not add to the number.
        // The weapon was never set as player controlled.
        EXPECT_EQ(sounds.calls.size(), always ? 1u : 0u) << always;
    }
    // The recorder is a local of this test and the world belongs to the fixture, so the link is
    // cleared before the recorder goes out of scope.
    world->setWeaponSoundLink(nullptr);
}

} // namespace
