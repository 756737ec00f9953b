// Missiles in flight: coasting before activation, homing on a target or on a point ahead of the launcher,
// the strict life, a lost target or launcher, hits meant for a missile or glancing a torpedo, missiles meeting
// torpedoes, the pool that takes spent missiles back, and the launcher that fires them.

#include "weapons/Missile.h"
#include "data/MissileWeapon_LibraryObject.h"
#include "data/Missile_LibraryObject.h"
#include "framework/Random.h"
#include "framework/SceneHelpers.h"
#include "framework/XmlDocument.h"
#include "objects/DamageCollisionObject.h"
#include "support/CombatWorld.h"
#include "weapons/MissileWeapon.h"

#include <OgreEntity.h>
#include <OgreParticleSystem.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace {

constexpr float frame = 1.0f / 60;

std::unique_ptr<Missile_LibraryObject> missileDefinition(const std::string& keys)
{
    XmlDocument document;
    document.parse("<objectType attr1=\"missile\"/><objectID attr1=\"testMissile\"/><health attr1=\"4\"/>"
                   "<cruiseSpeed attr1=\"200\"/><timeTillCruise attr1=\"0.5\"/><yaw attr1=\"90\"/>"
                   "<pitch attr1=\"90\"/><roll attr1=\"90\"/><initialVelocity attr1=\"100\"/>"
                   "<initialLife attr1=\"5\"/><damage attr1=\"12\"/>" +
                       keys,
                   "test missile");
    return std::make_unique<Missile_LibraryObject>(&document.document());
}

Ogre::Vector3 heading(const PhysicalObject& object)
{
    return object.getOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z;
}

class MissileTest : public CombatWorld
{
protected:
    MissileTest() { seedRandom(5); }

    Missile* launchShipped(const std::string& id, PhysicalObject* owner, PhysicalObject* target)
    {
        return world->launchMissile(hashString(id), owner, target, Ogre::Vector3::ZERO, owner->getOrientation(),
                                    owner->getNode(), Ogre::Vector3(0, 0, -10));
    }
    static void fly(Missile& missile, int frames)
    {
        for (int i = 0; i < frames; ++i)
            missile.update(frame);
    }
};

TEST_F(MissileTest, WithoutATargetItChasesAPointRunningAheadOfItsLauncher)
{
    Ship* launcher = addShip("hornet", "Launcher", "player");
    auto definition = missileDefinition("");
    Missile missile(world.get(), "free", definition.get());
    missile.launch(launcher, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, launcher->getNode(),
                   Ogre::Vector3::ZERO);
    EXPECT_EQ(missile.getNoTargetAimPoint(), Ogre::Vector3(0, 0, -20));

    // The launcher turns to face +X: the point now runs that way and the missile follows it round.
    launcher->setOrientation(Ogre::Quaternion(Ogre::Degree(-90), Ogre::Vector3::UNIT_Y));
    fly(missile, 90);
    EXPECT_GT(heading(missile).x, 0.9f);
    EXPECT_GT(missile.getNoTargetAimPoint().x, 200.0f) << "the point ran ahead along the launcher's new facing";
}

TEST_F(MissileTest, BeforeActivationItNeitherSteersNorLosesLife)
{
    Ship* launcher = addShip("hornet", "Launcher", "player");
    Ship* target = addShip("hornet", "Target", "pirates", Ogre::Vector3(300, 0, 0));
    auto definition = missileDefinition("<timeTillActive attr1=\"0.5\"/>");
    Missile missile(world.get(), "coaster", definition.get());
    missile.launch(launcher, target, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, launcher->getNode(),
                   Ogre::Vector3::ZERO);
    const float life = missile.getLife();
    EXPECT_GE(life, 5.0f);
    EXPECT_LE(life, 5 * 1.099f + 1.49f * 1.099f + 1e-4f);

    fly(missile, 24); // 0.4 s
    EXPECT_FALSE(missile.isMissileActive());
    EXPECT_EQ(missile.getLife(), life);
    EXPECT_LT(heading(missile).angleBetween(Ogre::Vector3::NEGATIVE_UNIT_Z).valueDegrees(), 0.01f);
    EXPECT_NEAR(missile.getPosition().z, -missile.getLaunchSpeed() * 0.4f, 0.5f) << "it keeps its launch speed";

    fly(missile, 10);
    EXPECT_TRUE(missile.isMissileActive());
    EXPECT_LT(missile.getLife(), life);
    EXPECT_GT(heading(missile).x, 0.05f) << "once active it turns toward its target";
}

TEST_F(MissileTest, LifeIsComparedStrictly)
{
    Ship* launcher = addShip("hornet", "Launcher", "player");
    auto definition = missileDefinition("");
    Missile missile(world.get(), "timed", definition.get());
    missile.launch(launcher, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, launcher->getNode(),
                   Ogre::Vector3::ZERO);
    EXPECT_FALSE(missile.update(frame)) << "the first frame activates it";
    EXPECT_FALSE(missile.update(missile.getLife())) << "a life of exactly 0 is still alive";
    EXPECT_EQ(missile.getLife(), 0.0f);
    EXPECT_TRUE(missile.update(frame));
}

TEST_F(MissileTest, ALostTargetLeavesItFlyingStraightOnUnlessItMayPickANewOne)
{
    for (const bool reacquire : {false, true}) {
        world->clearAll();
        Ship* launcher = addShip("hornet", "Launcher", "player");
        Ship* first = addShip("hornet", "First", "pirates", Ogre::Vector3(250, 0, -250));
        Ship* second = addShip("hornet", "Second", "pirates", Ogre::Vector3(-600, 0, -600));
        auto definition = missileDefinition(reacquire ? "<bReAcquireTarget attr1=\"1\"/>" : "");
        Missile missile(world.get(), "homing", definition.get());
        missile.launch(launcher, first, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, launcher->getNode(),
                       Ogre::Vector3::ZERO);
        fly(missile, 40);
        const Ogre::Vector3 before = heading(missile);
        ASSERT_GT(before.x, 0.3f) << "it turned toward its first target";

        missile.onObjectRemoved(first);
        if (reacquire) {
            EXPECT_EQ(missile.getTarget(), second) << "it takes a new target at once";
            continue;
        }
        EXPECT_EQ(missile.getTarget(), nullptr);
        // The launcher turns away: a missile without a target of its own no longer follows its facing.
        launcher->setOrientation(Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y));
        for (int i = 0; i < 60; ++i) {
            missile.update(frame);
            // The point left behind at launch lies behind it now; it must not turn back for it.
            EXPECT_GT(heading(missile).dotProduct(before), 0.999f) << i;
        }
    }
}

TEST_F(MissileTest, ALauncherLeavingTheWorldIsForgotten)
{
    Ship* launcher = addShip("hornet", "Launcher", "player");
    Missile* missile = launchShipped("dart01", launcher, nullptr);
    ASSERT_NE(missile, nullptr);
    world->removeObject(launcher, true, true);
    EXPECT_EQ(missile->getParent(), nullptr);
    EXPECT_EQ(missile->getParentName(), "NONE");
    for (int i = 0; i < 30; ++i)
        world->update(frame);
    EXPECT_LT(missile->getPosition().z, -40.0f) << "it flies on without its launcher";
}

TEST_F(MissileTest, HitsCountOnlyWhenMeantForTheMissileAndTorpedoesTakeAQuarterOfOthers)
{
    Ship* attacker = addShip("hornet", "Attacker", "pirates", Ogre::Vector3(0, 0, -100));
    Ship* launcher = addShip("hornet", "Launcher", "player");
    const struct
    {
        const char* id;
        bool meantForIt;
        bool withAttacker;
        float healthLost;
    } cases[] = {
        {"dart01", true, true, 1},      // 2 health: the whole hit of 1
        {"dart01", false, true, 0},     // a hit aimed elsewhere passes a missile by
        {"dart01", true, false, 1},     // no attacker: taken at the missile itself
        {"torpedo01", true, true, 4},   // 8 health
        {"torpedo01", false, true, 1},  // a quarter
        {"torpedo01", false, false, 1}, // a quarter, no attacker
    };
    for (const auto& c : cases) {
        Missile* missile = launchShipped(c.id, launcher, nullptr);
        ASSERT_NE(missile, nullptr);
        const float health = missile->getHealth();
        const float damage = std::string(c.id) == "dart01" ? 1 : 4;
        missile->takeHit(damage, false, c.withAttacker ? attacker : nullptr,
                         c.meantForIt ? static_cast<PhysicalObject*>(missile) : attacker);
        EXPECT_FLOAT_EQ(health - missile->getHealth(), c.healthLost) << c.id << c.meantForIt << c.withAttacker;
    }
}

TEST_F(MissileTest, APlainMissileMeetingATorpedoIsSpentAndCostsItAQuarter)
{
    Ship* launcher = addShip("hornet", "Launcher", "player");
    for (const bool dartFirst : {true, false}) {
        Missile* dart = launchShipped("dart01", launcher, nullptr);
        Missile* torpedo = launchShipped("torpedo01", launcher, nullptr);
        if (dartFirst)
            dart->onMissileContact(torpedo);
        else
            torpedo->onMissileContact(dart);
        EXPECT_TRUE(dart->isFinished()) << dartFirst;
        EXPECT_FALSE(torpedo->isFinished()) << dartFirst;
        EXPECT_FLOAT_EQ(torpedo->getHealth(), 8 - 18 * 0.25f) << dartFirst;
    }
    Missile* one = launchShipped("dart01", launcher, nullptr);
    Missile* other = launchShipped("dart01", launcher, nullptr);
    one->onMissileContact(other);
    EXPECT_FALSE(one->isFinished());
    EXPECT_FALSE(other->isFinished());
}

TEST_F(MissileTest, AMissileHomesOnItsTargetStrikesItAndGoesBackToItsPool)
{
    Ship* launcher = addShip("hornet", "Launcher", "player");
    Ship* target = addShip("hornet", "Target", "pirates", Ogre::Vector3(120, 0, -400));
    const float health = target->getHealth() + target->getShield();
    Missile* missile = launchShipped("dart01", launcher, target);
    ASSERT_NE(missile, nullptr);
    bool returned = false;
    for (int i = 0; i < 300 && !returned; ++i) {
        world->update(frame);
        returned = world->getMissilePools()[0].active.empty();
    }
    ASSERT_TRUE(returned);
    EXPECT_NEAR(health - target->getHealth() - target->getShield(), 18, 18 * 0.5f) << "the dart's damage";
    EXPECT_EQ(world->getMissilePools()[0].idle, (std::vector<Missile*>{missile}));
    EXPECT_EQ(missile->getNode()->getParentSceneNode(), nullptr) << "a spent missile leaves the scene";

    EXPECT_EQ(launchShipped("dart01", launcher, nullptr), missile) << "and is launched again from the pool";
    EXPECT_NE(missile->getNode()->getParentSceneNode(), nullptr);
    EXPECT_FALSE(missile->isFinished());
    EXPECT_FALSE(missile->isMissileActive());
    EXPECT_EQ(missile->getHealth(), missile->getMaxHealth());
}

TEST_F(MissileTest, EveryShippedKindIsBuiltAsItsOwnClassFliesAndGoesBackToItsPool)
{
    Ship* launcher = addShip("hornet", "Launcher", "player");
    const struct
    {
        const char* id;
        const char* prefix;
        int kind;
        const char* glow; // the particle system that shows a meshless kind, which has no entity
    } cases[] = {
        {"dart01", "Missile ", Missile::BasicMissile, ""},
        {"torpedo01", "Torpedo ", Missile::TorpedoMissile, ""},
        {"ionBolt01", "Energy Missile ", Missile::EnergyMissileType, "missile particle sys"},
        {"stormPod01", "Area Missile ", Missile::AreaMissile, "swarm missile particle sys"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Missile* missile = launchShipped(c.id, launcher, nullptr);
        ASSERT_NE(missile, nullptr);
        EXPECT_EQ(missile->getName().rfind(c.prefix, 0), 0u) << missile->getName();
        EXPECT_EQ(missile->getMissileType(), c.kind);
        EXPECT_EQ(dynamic_cast<Torpedo*>(missile) != nullptr, c.kind == Missile::TorpedoMissile);
        EXPECT_EQ(dynamic_cast<EnergyMissile*>(missile) != nullptr, c.kind == Missile::EnergyMissileType);
        EXPECT_EQ(dynamic_cast<AreaOfEffectMissile*>(missile) != nullptr, c.kind == Missile::AreaMissile);
        EXPECT_NE(missile->getBody(), nullptr);
        Ogre::SceneManager* scene = missile->getNode()->getCreator();
        const std::string glowName = missile->getName() + c.glow;
        EXPECT_EQ(*c.glow != 0 && scene->hasParticleSystem(glowName), *c.glow != 0);
        if (*c.glow) {
            EXPECT_EQ(scene->getParticleSystem(glowName)->getParentSceneNode(), missile->getNode());
            EXPECT_EQ(missile->getEntity(), nullptr) << "a glow has no mesh";
        }
    }
    for (int i = 0; i < 1200; ++i)
        world->update(frame);
    for (const auto& pool : world->getMissilePools())
        EXPECT_TRUE(pool.active.empty()) << "every kind expires and leaves the scene";
}

TEST_F(MissileTest, MeshedKindsTakeTheBareBonesLookAndTheirPickingWhenLaunched)
{
    Ship* launcher = addShip("hornet", "Launcher", "player");
    auto plain = missileDefinition("");
    auto torpedo = missileDefinition("<missileType attr1=\"torpedo\"/>");
    const struct
    {
        bool isTorpedo;
        bool bareBones;
        Ogre::uint32 lightMask;
        Ogre::uint32 queryFlags;
    } cases[] = {
        {false, false, 1, queryFlagIgnored},
        {false, true, 2, queryFlagIgnored},
        {true, false, 1, queryFlagSelectable},
        {true, true, 2, queryFlagSelectable},
    };
    for (const auto& c : cases) {
        world->setBareBones(c.bareBones);
        std::unique_ptr<Missile> missile;
        if (c.isTorpedo)
            missile = std::make_unique<Torpedo>(world.get(), "looked torpedo", torpedo.get());
        else
            missile = std::make_unique<Missile>(world.get(), "looked missile", plain.get());
        ASSERT_NE(missile->getEntity(), nullptr);
        missile->launch(launcher, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, launcher->getNode(),
                        Ogre::Vector3::ZERO);
        EXPECT_EQ(missile->getEntity()->getLightMask(), c.lightMask) << c.isTorpedo << c.bareBones;
        EXPECT_EQ(missile->getEntity()->getQueryFlags(), c.queryFlags) << c.isTorpedo << c.bareBones;
    }
}

TEST_F(MissileTest, AnAreaMissilesVolumeStaysWhereItWasLaunchedWhileItCoastsThenFollowsIt)
{
    Ship* launcher = addShip("hornet", "Launcher", "player");
    auto* pod = dynamic_cast<AreaOfEffectMissile*>(launchShipped("stormPod01", launcher, nullptr));
    ASSERT_NE(pod, nullptr);
    DamageCollisionObject* volume = pod->getDamageVolume();
    ASSERT_NE(volume, nullptr);
    EXPECT_FLOAT_EQ(volume->getDamagePerSecond(), 25) << "the definition's damage, each second";
    EXPECT_EQ(volume->getPosition(), Ogre::Vector3(0, 0, -10));

    fly(*pod, 24); // 0.4 s of the 0.5 s it coasts
    EXPECT_FALSE(pod->isMissileActive());
    EXPECT_LT(pod->getPosition().z, -25.0f);
    EXPECT_EQ(volume->getPosition(), Ogre::Vector3(0, 0, -10)) << "a coasting pod leaves its volume behind";

    fly(*pod, 10);
    ASSERT_TRUE(pod->isMissileActive());
    // Placed after the turn, before the frame's move: one frame behind the pod.
    const float step = pod->getLocalVelocity().length() * frame;
    EXPECT_LE(volume->getPosition().distance(pod->getPosition()), step + 1e-3f) << "an active pod carries it";
    EXPECT_LT(volume->getPosition().z, -25.0f);

    pod->onImpactStep();
    EXPECT_FALSE(pod->isFinished()) << "striking something does not end a pod";
    pod->onDestroyed();
    EXPECT_TRUE(pod->update(frame));
    EXPECT_EQ(pod->getDamageVolume(), nullptr) << "finish deletes the volume";
}

TEST_F(MissileTest, AnAreaMissilesVolumeDamagesWhatItTouchesButNotThePod)
{
    Ship* launcher = addShip("hornet", "Launcher", "player", Ogre::Vector3(0, 0, 200));
    Ship* victim = addShip("hornet", "Victim", "pirates", Ogre::Vector3(0, 0, 140));
    const float before = victim->getHealth() + victim->getShield();
    // Launched 10 ahead of the launcher, 50 behind the victim: the coasting volume sits over the victim.
    Missile* pod = launchShipped("stormPod01", launcher, nullptr);
    ASSERT_NE(pod, nullptr);
    const float podHealth = pod->getHealth();
    for (int i = 0; i < 24; ++i)
        world->update(frame);
    EXPECT_NEAR(before - victim->getHealth() - victim->getShield(), 25 * 0.4f, 25 * 0.4f * 0.25f);
    EXPECT_EQ(pod->getHealth(), podHealth);
}

TEST_F(MissileTest, LauncherFiresOneMissilePerBarrelAtItsTargetWithItsAddedSpeed)
{
    Ship* launcher = addShip("hornet", "Launcher", "player");
    Ship* target = addShip("hornet", "Target", "pirates", Ogre::Vector3(0, 0, -800));
    std::unique_ptr<Hardpoint> rack(world->createHardpoint(
        WeaponType::Missile, "Launcher rack", launcher, launcher->getNode(),
        {Ogre::Vector3(-2, 0, 0), Ogre::Vector3(2, 0, 0)}, hashString("dartRack01"), false, Ogre::Vector3::ZERO));
    ASSERT_NE(rack, nullptr);
    EXPECT_TRUE(rack->isLauncher());
    EXPECT_EQ(rack->getAimTolerance(), 30);
    EXPECT_FLOAT_EQ(rack->getRange(), (4 - 0.4f) * 260 + 260) << "the dart's own flight";

    rack->update(frame, Ogre::Vector3::ZERO, target->getPosition(), target, true);
    ASSERT_EQ(world->getMissilePools().size(), 1u);
    const std::vector<Missile*> fired = world->getMissilePools()[0].active;
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(rack->getAmmunition(), 2);
    EXPECT_TRUE(rack->hasFiredThisFrame());
    EXPECT_GE(rack->getRefireTimer(), 0.5f);
    EXPECT_LE(rack->getRefireTimer(), 0.5f + 0.045f + 1e-5f);
    for (Missile* missile : fired) {
        EXPECT_EQ(missile->getTarget(), target);
        EXPECT_EQ(missile->getParent(), launcher);
        EXPECT_FLOAT_EQ(missile->getLocalVelocity().z, -(missile->getLaunchSpeed() + 20));
    }
    EXPECT_EQ(fired[0]->getPosition(), Ogre::Vector3(-2, 0, 0));
    EXPECT_EQ(fired[1]->getPosition(), Ogre::Vector3(2, 0, 0));

    std::unique_ptr<Hardpoint> tube(world->createHardpoint(WeaponType::Missile, "Launcher tube", launcher,
                                                           launcher->getNode(), {}, hashString("torpedoTube01"), false,
                                                           Ogre::Vector3::ZERO));
    ASSERT_NE(tube, nullptr);
    EXPECT_FLOAT_EQ(tube->getRange(), (4 - 0.4f) * 260) << "a splitting torpedo reaches as far as its darts fly";
}

TEST_F(MissileTest, ALauncherBehindAMovingPartHoldsItsFireUntilThePartIsOut)
{
    // The launcher has no mover for the named hatch: the hatch never opens, so nothing leaves the rack.
    Ship* launcher = addShip("hornet", "Launcher", "player");
    XmlDocument document;
    document.parse("<weaponType attr1=\"missile\"/><weaponID attr1=\"hatchRack\"/><ammunitionID attr1=\"dart01\"/>"
                   "<capacity attr1=\"4\"/><linkedMovingElement attr1=\"hatch\"/>",
                   "test hatch rack");
    MissileWeapon_LibraryObject definition(&document.document());
    MissileWeapon rack(world.get(), "Hatch rack", launcher, launcher->getNode(), {Ogre::Vector3::ZERO}, &definition,
                       false);
    for (int i = 0; i < 10; ++i)
        rack.update(frame, Ogre::Vector3::ZERO, Ogre::Vector3(0, 0, -100), nullptr, true);
    EXPECT_FALSE(rack.hasFiredThisFrame());
    EXPECT_EQ(rack.getAmmunition(), 4);
    EXPECT_TRUE(world->getMissilePools().empty() || world->getMissilePools()[0].active.empty());
}

} // namespace
