// Missiles in flight: coasting before activation, homing on a target or on a point ahead of the launcher,
// the strict life, a lost target or launcher, hits meant for a missile or glancing a torpedo, missiles meeting
// torpedoes, the pool that takes spent missiles back, and the launcher that fires them; the trail that comes
// and goes with each flight, the mesh's rendering distance and a flying missile saved and restored.

#include "weapons/Missile.h"
#include "data/MissileWeapon_LibraryObject.h"
#include "data/Missile_LibraryObject.h"
#include "framework/Random.h"
#include "framework/SceneHelpers.h"
#include "framework/XmlDocument.h"
#include "framework/XmlRead.h"
#include "objects/DamageCollisionObject.h"
#include "stations/Station.h"
#include "support/CombatWorld.h"
#include "weapons/MissileWeapon.h"

#include <OgreEntity.h>
#include <OgreManualObject.h>
#include <OgreMeshManager.h>
#include <OgreParticleSystem.h>
#include <OgreRibbonTrail.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <sstream>

namespace {

// Sixty frames make one second; the frame counts below are chosen by that.
constexpr float frame = 1.0f / 60;

// Builds a missile definition with health 4, damage 12 and a starting life of 5, followed by the
// test's own keys. It sets no activation delay, so a missile made from it without further keys
// becomes active in its first frame.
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

// Forward is local -Z, so the orientation applied to that axis gives the direction in which an
// object points.
Ogre::Vector3 heading(const PhysicalObject& object)
{
    return object.getOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z;
}

// A missile mesh whose box is off-centre along Z: from z = -2 (the nose) to z = 5 (the tail).
const char* const offsetMissileMesh = "offsetMissileTest.mesh";

// Ogre's mesh manager keeps the mesh from one test to the next, and a second mesh of the same name
// would be refused, so it is made just the first time. One triangle is enough: its corners give a
// box from -0.5 to 0.5 across and from -2 to 5 along Z.
void makeOffsetMissileMesh()
{
    if (Ogre::MeshManager::getSingleton().resourceExists(offsetMissileMesh))
        return;
    Ogre::ManualObject shape("offset missile builder");
    shape.begin("BaseWhiteNoLighting", Ogre::RenderOperation::OT_TRIANGLE_LIST);
    shape.position(-0.5f, -0.5f, -2);
    shape.position(0.5f, -0.5f, 5);
    shape.position(0, 0.5f, 5);
    shape.triangle(0, 1, 2);
    shape.end();
    shape.convertToMesh(offsetMissileMesh);
}

// Tells whether the ribbon tracks exactly this node, by comparing addresses. Ogre's trail offers
// its nodes through an iterator, so they are searched in turn.
bool follows(const Ogre::RibbonTrail& trail, const Ogre::Node* node)
{
    for (auto nodes = trail.getNodeIterator(); nodes.hasMoreElements();)
        if (nodes.getNext() == node)
            return true;
    return false;
}

// The missile ribbon's trails and the chains they lend (the launchers' engine trails are left out).
struct MissileRibbons
{
    size_t trails = 0;
    int chainsInUse = 0;
};

// Goes through the world's ribbon records and keeps those made for "missileTrail00". A trail is
// shared, so the number of trails and the number of chains lent out are kept apart.
MissileRibbons missileRibbons(const WorldFactory& world)
{
    MissileRibbons ribbons;
    for (const RibbonTrailRecord& record : world.getSceneResources().getRibbonTrails()) {
        if (record.definitionKey != hashString("missileTrail00"))
            continue;
        ++ribbons.trails;
        ribbons.chainsInUse += record.nodesInUse;
    }
    return ribbons;
}

int chainsInUse(const WorldFactory& world)
{
    return missileRibbons(world).chainsInUse;
}

// Counts the particle systems whose name ends in "PU trail", such as "trailedPU trail". The suffix
// has 8 characters; the length test comes first, so the subtraction cannot run below zero for a
// shorter name.
size_t trailParticleSystems(Ogre::SceneManager* scene)
{
    size_t count = 0;
    for (const auto& entry : scene->getMovableObjects("ParticleSystem"))
        count += entry.first.size() > 8 && entry.first.compare(entry.first.size() - 8, 8, "PU trail") == 0;
    return count;
}

// Missiles come in two ways here: built by the test, which then updates them itself, or launched
// by the world from its pools, which also takes them back when they are spent.
class MissileTest : public CombatWorld
{
protected:
    MissileTest() { seedRandom(5); }

    // Launches a missile of the library through the world, from 10 units ahead of the owner and
    // facing the way the owner faces. The missile belongs to the world's pool, and callers check
    // the result for null before using it.
    Missile* launchShipped(const std::string& id, PhysicalObject* owner, PhysicalObject* target)
    {
        return world->getFiring().launchMissile(hashString(id), owner, target, Ogre::Vector3::ZERO,
                                                owner->getOrientation(), owner->getNode(), Ogre::Vector3(0, 0, -10));
    }
    // Updates this missile alone: the physics and the other objects stand still. The result of
    // update is ignored, so it is meant for flights that do not end within the given frames.
    static void fly(Missile& missile, int frames)
    {
        for (int i = 0; i < frames; ++i)
            missile.update(frame);
    }
};

// The missile is built and updated by the test while the launcher stays at the origin, so a change
// of heading can only come from the launcher's new facing.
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
    // A delay of 0.5 s, so the first flight of 24 frames ends before activation and the second
    // passes it.
    auto definition = missileDefinition("<timeTillActive attr1=\"0.5\"/>");
    Missile missile(world.get(), "coaster", definition.get());
    missile.launch(launcher, target, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, launcher->getNode(),
                   Ogre::Vector3::ZERO);
    const float life = missile.getLife();
    EXPECT_GE(life, 5.0f);
    // The life is drawn at random: at least the 5 of the definition, at most 5 x 1.099 plus an
    // extra 1.49 x 1.099, about 7.13. The last term leaves room for rounding.
    EXPECT_LE(life, 5 * 1.099f + 1.49f * 1.099f + 1e-4f);

    fly(missile, 24); // 0.4 s
    EXPECT_FALSE(missile.isMissileActive());
    // Compared exactly, since nothing may have been taken off the life while it coasts.
    EXPECT_EQ(missile.getLife(), life);
    EXPECT_LT(heading(missile).angleBetween(Ogre::Vector3::NEGATIVE_UNIT_Z).valueDegrees(), 0.01f);
    // The launch was along -Z from the origin, so after 0.4 s the missile should be at 0.4 times
    // its launch speed.
    EXPECT_NEAR(missile.getPosition().z, -missile.getLaunchSpeed() * 0.4f, 0.5f) << "it keeps its launch speed";

    // Brings the flight to 34 frames, about 0.57 s, past the delay of 0.5.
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
    // One frame as long as the remaining life brings it to exactly 0. Only a life below 0 ends the
    // missile, which the next ordinary frame shows.
    EXPECT_FALSE(missile.update(missile.getLife())) << "a life of exactly 0 is still alive";
    EXPECT_EQ(missile.getLife(), 0.0f);
    EXPECT_TRUE(missile.update(frame));
}

TEST_F(MissileTest, ALostTargetLeavesItFlyingStraightOnUnlessItMayPickANewOne)
{
    for (const bool reacquire : {false, true}) {
        // Both passes use the same ship names and positions, so the second has to start from an
        // empty world.
        world->clearAll();
        Ship* launcher = addShip("hornet", "Launcher", "player");
        Ship* first = addShip("hornet", "First", "pirates", Ogre::Vector3(250, 0, -250));
        // Stands off to the other side of the launcher, so that it is clearly a different choice
        // from the first target.
        Ship* second = addShip("hornet", "Second", "pirates", Ogre::Vector3(-600, 0, -600));
        auto definition = missileDefinition(reacquire ? "<bReAcquireTarget attr1=\"1\"/>" : "");
        Missile missile(world.get(), "homing", definition.get());
        missile.launch(launcher, first, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, launcher->getNode(),
                       Ogre::Vector3::ZERO);
        // Forty frames, about 0.67 s, give the missile time to turn visibly toward +X before the
        // target is lost.
        fly(missile, 40);
        const Ogre::Vector3 before = heading(missile);
        ASSERT_GT(before.x, 0.3f) << "it turned toward its first target";

        // Only the missile is told; the ship itself stays in the world. The missile must still
        // pass it over and take the second one.
        missile.onObjectRemoved(first);
        if (reacquire) {
            EXPECT_EQ(missile.getTarget(), second) << "it takes a new target at once";
            // The checks of straight flight below apply just to a missile that is left without a
            // target.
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

TEST_F(MissileTest, AMissileThatLosesItsTargetWithNoShipNearTurnsOnAHostileStation)
{
    Ship* launcher = addShip("hornet", "Launcher", "player");
    Ship* first = addShip("hornet", "First", "pirates", Ogre::Vector3(250, 0, -250));
    // The station belongs to the pirates, as the first target does, so it is hostile to a missile
    // launched for the player.
    Station* depot = world->getFactories().createStation(nullptr, "Depot", "Depot", true,
                                                         hashString("transferPlatform01"), Ogre::Quaternion::IDENTITY,
                                                         Ogre::Vector3(-400, 0, -400), hashString("pirates"));
    ASSERT_NE(depot, nullptr);
    auto definition = missileDefinition("<bReAcquireTarget attr1=\"1\"/>");
    Missile missile(world.get(), "homing", definition.get());
    missile.launch(launcher, first, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, launcher->getNode(),
                   Ogre::Vector3::ZERO);
    fly(missile, 10);
    // The ship is really taken out of the world here, so that no hostile ship is left to choose.
    // The missile was built by the test and not by the world's pool, so it is told separately
    // below.
    world->removeObject(first, true, true);
    missile.onObjectRemoved(first);
    EXPECT_EQ(missile.getTarget(), depot);
}

// This missile belongs to the world, so removing the launcher has to reach it without a call from
// the test.
TEST_F(MissileTest, ALauncherLeavingTheWorldIsForgotten)
{
    Ship* launcher = addShip("hornet", "Launcher", "player");
    Missile* missile = launchShipped("dart01", launcher, nullptr);
    ASSERT_NE(missile, nullptr);
    world->removeObject(launcher, true, true);
    EXPECT_EQ(missile->getParent(), nullptr);
    EXPECT_EQ(missile->getParentName(), "NONE");
    // Thirty frames are 0.5 s. The missile started at z = -10 and must have passed -40 by then.
    for (int i = 0; i < 30; ++i)
        world->update(frame);
    EXPECT_LT(missile->getPosition().z, -40.0f) << "it flies on without its launcher";
}

// Launches a fresh missile for each case, so each starts with its full health, and measures what
// one hit takes from it.
TEST_F(MissileTest, HitsCountOnlyWhenMeantForTheMissileAndTorpedoesTakeAQuarterOfOthers)
{
    Ship* attacker = addShip("hornet", "Attacker", "pirates", Ogre::Vector3(0, 0, -100));
    Ship* launcher = addShip("hornet", "Launcher", "player");
    const struct
    {
        const char* id;
        // Chooses the object named as the hit's aim: the missile itself, or the attacker's ship as
        // something else.
        bool meantForIt;
        bool withAttacker;
        // For a torpedo hit by a shot meant for something else this is 4 x 0.25 = 1.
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
        // Small enough that no single hit destroys its missile: 1 of the dart's 2 health, 4 of the
        // torpedo's 8.
        const float damage = std::string(c.id) == "dart01" ? 1 : 4;
        // The cast gives both branches of the choice one type; a Missile pointer and a Ship
        // pointer have none in common without it.
        missile->takeHit(damage, false, c.withAttacker ? attacker : nullptr,
                         c.meantForIt ? static_cast<PhysicalObject*>(missile) : attacker);
        EXPECT_FLOAT_EQ(health - missile->getHealth(), c.healthLost) << c.id << c.meantForIt << c.withAttacker;
    }
}

TEST_F(MissileTest, APlainMissileMeetingATorpedoIsSpentAndCostsItAQuarter)
{
    Ship* launcher = addShip("hornet", "Launcher", "player");
    // The contact may be reported to either of the two, and the outcome has to be the same.
    for (const bool dartFirst : {true, false}) {
        Missile* dart = launchShipped("dart01", launcher, nullptr);
        Missile* torpedo = launchShipped("torpedo01", launcher, nullptr);
        if (dartFirst)
            dart->onMissileContact(torpedo);
        else
            torpedo->onMissileContact(dart);
        EXPECT_TRUE(dart->isFinished()) << dartFirst;
        EXPECT_FALSE(torpedo->isFinished()) << dartFirst;
        // The dart's damage is 18 and a quarter of it is 4.5, which leaves the torpedo 3.5 of its
        // 8.
        EXPECT_FLOAT_EQ(torpedo->getHealth(), 8 - 18 * 0.25f) << dartFirst;
    }
    Missile* one = launchShipped("dart01", launcher, nullptr);
    Missile* other = launchShipped("dart01", launcher, nullptr);
    // Two plain missiles pass each other by: neither is spent.
    one->onMissileContact(other);
    EXPECT_FALSE(one->isFinished());
    EXPECT_FALSE(other->isFinished());
}

TEST_F(MissileTest, AMissileHomesOnItsTargetStrikesItAndGoesBackToItsPool)
{
    Ship* launcher = addShip("hornet", "Launcher", "player");
    Ship* target = addShip("hornet", "Target", "pirates", Ogre::Vector3(120, 0, -400));
    // Health and shield are added together, because the shield may take part of the hit.
    const float health = target->getHealth() + target->getShield();
    Missile* missile = launchShipped("dart01", launcher, target);
    ASSERT_NE(missile, nullptr);
    bool returned = false;
    // Updates the world until the missile is out of the active list, for at most 300 frames, 5 s.
    // It is the one kind launched here, so its pool is the first.
    for (int i = 0; i < 300 && !returned; ++i) {
        world->update(frame);
        returned = world->getMunitionPools().missiles()[0].active.empty();
    }
    ASSERT_TRUE(returned);
    // The damage may vary by half, so a loss from 9 to 27 is accepted.
    EXPECT_NEAR(health - target->getHealth() - target->getShield(), 18, 18 * 0.5f) << "the dart's damage";
    EXPECT_EQ(world->getMunitionPools().missiles()[0].idle, (std::vector<Missile*>{missile}));
    EXPECT_EQ(missile->getNode()->getParentSceneNode(), nullptr) << "a spent missile leaves the scene";

    // The pool has one idle dart, so the next launch must hand out the same object. The checks
    // below show that the new flight starts afresh: not finished, not yet active and at full
    // health.
    EXPECT_EQ(launchShipped("dart01", launcher, nullptr), missile) << "and is launched again from the pool";
    EXPECT_NE(missile->getNode()->getParentSceneNode(), nullptr);
    EXPECT_FALSE(missile->isFinished());
    EXPECT_FALSE(missile->isMissileActive());
    EXPECT_EQ(missile->getHealth(), missile->getMaxHealth());
}

// Launches one missile of each kind in the table and checks its class, name and looks. Then the
// world runs until all have expired.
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
        // A search that may match only at position 0 tests how the name begins. This matters
        // because "Missile " also occurs inside "Energy Missile " and "Area Missile ".
        EXPECT_EQ(missile->getName().rfind(c.prefix, 0), 0u) << missile->getName();
        EXPECT_EQ(missile->getMissileType(), c.kind);
        EXPECT_EQ(dynamic_cast<Torpedo*>(missile) != nullptr, c.kind == Missile::TorpedoMissile);
        EXPECT_EQ(dynamic_cast<EnergyMissile*>(missile) != nullptr, c.kind == Missile::EnergyMissileType);
        EXPECT_EQ(dynamic_cast<AreaOfEffectMissile*>(missile) != nullptr, c.kind == Missile::AreaMissile);
        EXPECT_NE(missile->getBody(), nullptr);
        Ogre::SceneManager* scene = missile->getNode()->getCreator();
        const std::string glowName = missile->getName() + c.glow;
        // The scene is asked for a glow just when the case names one, so the two meshed kinds
        // compare false with false.
        EXPECT_EQ(*c.glow != 0 && scene->hasParticleSystem(glowName), *c.glow != 0);
        if (*c.glow) {
            EXPECT_EQ(scene->getParticleSystem(glowName)->getParentSceneNode(), missile->getNode());
            EXPECT_EQ(missile->getEntity(), nullptr) << "a glow has no mesh";
        }
    }
    // 1200 frames are 20 s, enough for these missiles to run out of life.
    for (int i = 0; i < 1200; ++i)
        world->update(frame);
    for (const auto& pool : world->getMunitionPools().missiles())
        EXPECT_TRUE(pool.active.empty()) << "every kind expires and leaves the scene";
}

TEST_F(MissileTest, MeshedKindsTakeTheBareBonesLookAndTheirPickingWhenLaunched)
{
    Ship* launcher = addShip("hornet", "Launcher", "player");
    // Neither definition names a mesh, yet both kinds are expected to have an entity.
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
        // Set before the missile is built and launched. Here too the light mask is 1 for the
        // normal look and 2 for bare bones, while picking depends on the kind alone: a torpedo can
        // be selected, a plain missile cannot.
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

// Follows the pod's damage volume through its three stages: left at the launch point while the pod
// coasts, carried along once it is active, and deleted when it finishes.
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

    // 34 frames in all, about 0.57 s, which is past the 0.5 s of coasting.
    fly(*pod, 10);
    ASSERT_TRUE(pod->isMissileActive());
    // Placed after the turn, before the frame's move: one frame behind the pod.
    const float step = pod->getLocalVelocity().length() * frame;
    EXPECT_LE(volume->getPosition().distance(pod->getPosition()), step + 1e-3f) << "an active pod carries it";
    EXPECT_LT(volume->getPosition().z, -25.0f);

    pod->onImpactStep();
    EXPECT_FALSE(pod->isFinished()) << "striking something does not end a pod";
    // Marks the pod as destroyed; the update that follows carries out the finish and reports it.
    // The volume pointer taken above must not be used after that.
    pod->onDestroyed();
    EXPECT_TRUE(pod->update(frame));
    EXPECT_EQ(pod->getDamageVolume(), nullptr) << "finish deletes the volume";
}

TEST_F(MissileTest, AnAreaMissilesVolumeDamagesWhatItTouchesButNotThePod)
{
    Ship* launcher = addShip("hornet", "Launcher", "player", Ogre::Vector3(0, 0, 200));
    // The launcher at z = 200 puts the pod at 190, which leaves it 50 units from this ship.
    Ship* victim = addShip("hornet", "Victim", "pirates", Ogre::Vector3(0, 0, 140));
    const float before = victim->getHealth() + victim->getShield();
    // Launched 10 ahead of the launcher, 50 behind the victim: the coasting volume sits over the victim.
    Missile* pod = launchShipped("stormPod01", launcher, nullptr);
    ASSERT_NE(pod, nullptr);
    const float podHealth = pod->getHealth();
    // Runs the whole world, because fly() would only move the pod and the volume's contacts would
    // not be worked out.
    for (int i = 0; i < 24; ++i)
        world->update(frame);
    // 0.4 s at 25 a second is 10, and a quarter of that, 2.5, is allowed either way for where the
    // contact starts and ends.
    EXPECT_NEAR(before - victim->getHealth() - victim->getShield(), 25 * 0.4f, 25 * 0.4f * 0.25f);
    EXPECT_EQ(pod->getHealth(), podHealth);
}

TEST_F(MissileTest, LauncherFiresOneMissilePerBarrelAtItsTargetWithItsAddedSpeed)
{
    Ship* launcher = addShip("hornet", "Launcher", "player");
    Ship* target = addShip("hornet", "Target", "pirates", Ogre::Vector3(0, 0, -800));
    // Built by the world's factory from the library's rack, with two barrels 2 units to either
    // side. The test owns the launcher and the world owns the missiles it fires.
    std::unique_ptr<Hardpoint> rack(world->getWeaponFactory().createHardpoint(
        WeaponType::Missile, "Launcher rack", launcher, launcher->getNode(),
        {Ogre::Vector3(-2, 0, 0), Ogre::Vector3(2, 0, 0)}, hashString("dartRack01"), false, Ogre::Vector3::ZERO));
    ASSERT_NE(rack, nullptr);
    EXPECT_TRUE(rack->isLauncher());
    EXPECT_EQ(rack->getAimTolerance(), 30);
    // 3.6 x 260 + 260 = 1196. The torpedo tube below gets the first part alone, 936.
    EXPECT_FLOAT_EQ(rack->getRange(), (4 - 0.4f) * 260 + 260) << "the dart's own flight";

    rack->update(frame, Ogre::Vector3::ZERO, target->getPosition(), target, true);
    ASSERT_EQ(world->getMunitionPools().missiles().size(), 1u);
    // A copy of the active list, in the order of firing: the left barrel's missile first, then the
    // right one's.
    const std::vector<Missile*> fired = world->getMunitionPools().missiles()[0].active;
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(rack->getAmmunition(), 2);
    EXPECT_TRUE(rack->hasFiredThisFrame());
    // The wait for the next shot is the base of 0.5 s plus a random part of at most 0.045.
    EXPECT_GE(rack->getRefireTimer(), 0.5f);
    EXPECT_LE(rack->getRefireTimer(), 0.5f + 0.045f + 1e-5f);
    for (Missile* missile : fired) {
        EXPECT_EQ(missile->getTarget(), target);
        EXPECT_EQ(missile->getParent(), launcher);
        // The rack adds 20 to the speed the missile draws for itself. Forward is -Z, hence the
        // minus sign.
        EXPECT_FLOAT_EQ(missile->getLocalVelocity().z, -(missile->getLaunchSpeed() + 20));
    }
    // The launcher is at the origin and not turned, so the barrel offsets are also the world
    // positions.
    EXPECT_EQ(fired[0]->getPosition(), Ogre::Vector3(-2, 0, 0));
    EXPECT_EQ(fired[1]->getPosition(), Ogre::Vector3(2, 0, 0));

    std::unique_ptr<Hardpoint> tube(
        world->getWeaponFactory().createHardpoint(WeaponType::Missile, "Launcher tube", launcher, launcher->getNode(),
                                                  {}, hashString("torpedoTube01"), false, Ogre::Vector3::ZERO));
    ASSERT_NE(tube, nullptr);
    EXPECT_FLOAT_EQ(tube->getRange(), (4 - 0.4f) * 260) << "a splitting torpedo reaches as far as its darts fly";
}

// The aim point is straight ahead in all cases and there is no target, so the heading can only
// come from the angles of the mount.
TEST_F(MissileTest, ALauncherTurnedOnItsMountLaunchesItsMissilesThatWay)
{
    Ship* launcher = addShip("hornet", "Launcher", "player");
    const struct
    {
        Ogre::Vector3 angles; // pitch, yaw, roll
        Ogre::Vector3 heading;
    } cases[] = {
        {Ogre::Vector3::ZERO, Ogre::Vector3::NEGATIVE_UNIT_Z},
        {Ogre::Vector3(0, 90, 0), Ogre::Vector3::NEGATIVE_UNIT_X}, // yawed left
        {Ogre::Vector3(90, 0, 0), Ogre::Vector3::UNIT_Y},          // pitched up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angles);
        Ogre::SceneNode* mountNode = launcher->getNode();
        // Counted before the launcher exists, so that the node it adds, and later removes, shows
        // in the difference.
        const size_t children = mountNode->numChildren();
        {
            std::unique_ptr<Hardpoint> rack(world->getWeaponFactory().createHardpoint(
                WeaponType::Missile, "Turned rack", launcher, mountNode, {Ogre::Vector3::ZERO},
                hashString("dartRack01"), false, c.angles));
            ASSERT_NE(rack, nullptr);
            EXPECT_EQ(mountNode->numChildren(), children + 1) << "the launch node hangs on the mount";
            rack->update(frame, Ogre::Vector3::ZERO, Ogre::Vector3(0, 0, -100), nullptr, true);
            ASSERT_TRUE(rack->hasFiredThisFrame());
            // Missiles from the earlier cases are still in flight, so the one just fired is the
            // last in the list.
            const Missile* missile = world->getMunitionPools().missiles()[0].active.back();
            EXPECT_LT(heading(*missile).distance(c.heading), 1e-4f);
        }
        EXPECT_EQ(mountNode->numChildren(), children) << "and goes with the launcher";
    }
}

TEST_F(MissileTest, ALauncherBehindAMovingPartHoldsItsFireUntilThePartIsOut)
{
    // The launcher has no mover for the named hatch: the hatch never opens, so nothing leaves the rack.
    Ship* launcher = addShip("hornet", "Launcher", "player");
    XmlDocument document;
    document.parse("<weaponType attr1=\"missile\"/><weaponID attr1=\"hatchRack\"/><ammunitionID attr1=\"dart01\"/>"
                   "<capacity attr1=\"4\"/><linkedMovingElement attr1=\"hatch\"/>",
                   "test hatch rack");
    // Declared before the rack that refers to it, so it is destroyed after the rack.
    MissileWeapon_LibraryObject definition(&document.document());
    MissileWeapon rack(world.get(), "Hatch rack", launcher, launcher->getNode(), {Ogre::Vector3::ZERO}, &definition,
                       false, Ogre::Vector3::ZERO);
    // Ten frames with the trigger held, so the result does not rest on the first frame alone.
    for (int i = 0; i < 10; ++i)
        rack.update(frame, Ogre::Vector3::ZERO, Ogre::Vector3(0, 0, -100), nullptr, true);
    EXPECT_FALSE(rack.hasFiredThisFrame());
    EXPECT_EQ(rack.getAmmunition(), 4);
    // No missile was launched, so the pool may not have been made at all; both states are
    // accepted, and the order of the test avoids reading a pool that is not there.
    EXPECT_TRUE(world->getMunitionPools().missiles().empty() || world->getMunitionPools().missiles()[0].active.empty());
}

// Flies the same missile three times and counts trails, chains and particle systems after each
// flight, so anything made anew per flight would show. A fourth flight is cut short by deleting
// the missile.
TEST_F(MissileTest, ATrailIsMadeOnceAndItsRibbonChainIsTakenAtActivationAndGivenBackAtFinish)
{
    makeOffsetMissileMesh();
    Ship* launcher = addShip("hornet", "Launcher", "player");
    auto definition = missileDefinition(std::string("<meshName attr1=\"") + offsetMissileMesh +
                                        "\"/><ribbonID attr1=\"missileTrail00\"/>"
                                        "<trailParticleName attr1=\"missileExhaust\"/><timeTillActive attr1=\"0.1\"/>");
    Ogre::SceneManager* scene = launcher->getNode()->getCreator();
    {
        Missile missile(world.get(), "trailed", definition.get());
        Ogre::SceneNode* trailNode = missile.getTrailNode();
        ASSERT_NE(trailNode, nullptr);
        EXPECT_EQ(trailNode->getParentSceneNode(), missile.getNode());
        // The mesh reaches from z = -2 to z = 5 and flies toward -Z, so its rear end is at 5.
        EXPECT_EQ(trailNode->getPosition(), Ogre::Vector3(0, 0, 5)) << "at the tail of the mesh";
        ASSERT_TRUE(scene->hasParticleSystem("trailedPU trail"));
        Ogre::ParticleSystem* particles = scene->getParticleSystem("trailedPU trail");
        EXPECT_EQ(particles->getParentSceneNode(), trailNode);
        EXPECT_EQ(particles->getRenderingDistance(), 1000);

        for (int flight = 0; flight < 3; ++flight) {
            SCOPED_TRACE(flight);
            missile.launch(launcher, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, launcher->getNode(),
                           Ogre::Vector3::ZERO);
            EXPECT_EQ(trailNode->getParentSceneNode(), missile.getNode()) << "the trail flies again";
            // Three frames are 0.05 s, half of the delay of 0.1. The five below bring it to 8
            // frames, about 0.13 s, so the ribbon and particles must have started.
            fly(missile, 3);
            EXPECT_EQ(missile.getRibbonTrail(), nullptr) << "no ribbon while coasting";
            EXPECT_FALSE(missile.getTrailParticles()->isRunning());
            fly(missile, 5);
            ASSERT_TRUE(missile.isMissileActive());
            ASSERT_NE(missile.getRibbonTrail(), nullptr);
            EXPECT_TRUE(follows(*missile.getRibbonTrail(), trailNode));
            EXPECT_TRUE(missile.getTrailParticles()->isRunning());
            EXPECT_EQ(chainsInUse(*world), 1);

            // Ends the flight early: the next update sees the missile as destroyed, finishes it
            // and returns true.
            missile.onDestroyed();
            EXPECT_TRUE(missile.update(frame));
            EXPECT_EQ(missile.getRibbonTrail(), nullptr);
            EXPECT_EQ(chainsInUse(*world), 0) << "the chain is free for the next flight";
            EXPECT_EQ(trailNode->getParentSceneNode(), nullptr) << "the trail node is taken off the missile";
            // The particles may still be fading out, so a running system is accepted as long as
            // its fade has begun.
            EXPECT_TRUE(!missile.getTrailParticles()->isRunning() || missile.getTrailParticles()->isFading());
            EXPECT_EQ(missileRibbons(*world).trails, 1u) << "one shared trail serves every flight";
            EXPECT_EQ(trailParticleSystems(scene), 1u);
        }
        // Destroyed in flight, holding a chain.
        missile.launch(launcher, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, launcher->getNode(),
                       Ogre::Vector3::ZERO);
        // Long enough to become active, so the missile holds a chain when the block ends and
        // destroys it.
        fly(missile, 8);
        ASSERT_EQ(chainsInUse(*world), 1);
    }
    EXPECT_EQ(chainsInUse(*world), 0) << "a deleted missile gives its chain back";
    EXPECT_EQ(trailParticleSystems(scene), 0u) << "and its trail particles go with it";
}

TEST_F(MissileTest, ThePoolReusesMissilesWithoutGrowingTheirTrails)
{
    Ship* launcher = addShip("hornet", "Launcher", "player");
    Ogre::SceneManager* scene = launcher->getNode()->getCreator();
    // Fires two darts, checks that both hold a chain after 10 frames, and then runs the world
    // until the pool has them back, for at most 600 frames, 10 s. A failed ASSERT leaves just this
    // lambda, and the test goes on after the call.
    auto salvo = [&] {
        for (int i = 0; i < 2; ++i)
            ASSERT_NE(launchShipped("dart01", launcher, nullptr), nullptr);
        for (int i = 0; i < 10; ++i)
            world->update(frame);
        EXPECT_EQ(chainsInUse(*world), 2) << "each active dart holds a chain";
        for (int i = 0; i < 600 && !world->getMunitionPools().missiles()[0].active.empty(); ++i)
            world->update(frame);
        ASSERT_TRUE(world->getMunitionPools().missiles()[0].active.empty());
        EXPECT_EQ(chainsInUse(*world), 0);
    };
    salvo();
    EXPECT_EQ(missileRibbons(*world).trails, 1u) << "one trail of 20 chains serves both darts";
    EXPECT_EQ(trailParticleSystems(scene), 2u) << "a trail particle system per dart";
    // Three more rounds must leave the counts where the first one put them: the same two darts fly
    // again with the trails they already have.
    for (int round = 0; round < 3; ++round)
        salvo();
    EXPECT_EQ(world->getMunitionPools().missiles()[0].idle.size(), 2u);
    EXPECT_EQ(missileRibbons(*world).trails, 1u);
    EXPECT_EQ(trailParticleSystems(scene), 2u);
    world->clearAll();
    EXPECT_EQ(trailParticleSystems(scene), 0u) << "the pool's missiles take their trails along";
}

TEST_F(MissileTest, OnlyMeshedKindsKeepAMeshSeenTwoThousandUnitsBeyondTheDefinitionsDistance)
{
    makeOffsetMissileMesh();
    const std::string mesh = std::string("<meshName attr1=\"") + offsetMissileMesh + "\"/>";
    // The mesh is seen 2000 units beyond the definition's distance: 1500 gives 3500 and 800 gives
    // 2800. Without the key the default of 1000 gives 3000, so the least distance applies to the
    // default and not to a given value.
    const struct
    {
        const char* keys;
        bool meshed;
        float distance;
    } cases[] = {
        {"<renderingDistance attr1=\"1500\"/>", true, 3500},
        {"", true, 3000}, // 100 x 5 x 2 is below the least default distance of 1000
        {"<missileType attr1=\"torpedo\"/><renderingDistance attr1=\"800\"/>", true, 2800},
        {"<missileType attr1=\"particle_missile\"/>", false, 0},
        {"<missileType attr1=\"area_missile\"/>", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // The mesh is named for the particle kinds as well, to show that they do not build an
        // entity from it.
        auto definition = missileDefinition(mesh + c.keys);
        Missile missile(world.get(), "distant", definition.get());
        ASSERT_EQ(missile.getEntity() != nullptr, c.meshed);
        // There is no entity to ask for its distance.
        if (!c.meshed)
            continue;
        EXPECT_FLOAT_EQ(missile.getEntity()->getRenderingDistance(), c.distance);
        EXPECT_FALSE(missile.getEntity()->getCastShadows());
    }
}

// Adds a way to write a missile out and to read the text back into a new missile, so that both can
// be compared side by side.
class MissileSaveTest : public MissileTest
{
protected:
    // Brings a saved element back into a fresh missile of its definition, as a saved game re-creates it:
    // load reads its own keys, restore places it with the saved transform and motion.
    // The test factions carry only their hash and save no identifier text, so the faction comes as given.
    std::unique_ptr<Missile> restoreFrom(const std::string& text, const std::string& factionId,
                                         Missile_LibraryObject* definition)
    {
        // Kept in the fixture, since the element handed to load and restore points into it. The
        // next restore replaces it.
        document = std::make_unique<XmlDocument>();
        document->parse(text, "saved missile");
        const XmlNode* element = document->document().first_node("missile");
        // Returns null when the text holds no missile or one of another definition; the callers
        // assert on that and print the text.
        if (!element || readChildXmlString(element, "missileID") != definition->objectID)
            return nullptr;
        std::unique_ptr<Missile> restored;
        // Area missiles need their own class because it carries the damage volume; the other
        // definitions used with this helper are plain missiles.
        if (definition->missileType == Missile::AreaMissile)
            restored = std::make_unique<AreaOfEffectMissile>(world.get(), "pooled", definition);
        else
            restored = std::make_unique<Missile>(world.get(), "pooled", definition);
        // Load comes first and takes in the missile's own keys; restore then puts it into flight
        // with the transform, motion and life read from the same element.
        restored->load(element);
        restored->restore(factionId, readChildXmlReal(element, "life"), readChildXmlVector3(element, "momentumVector"),
                          readChildXmlQuaternion(element, "orientation"), readChildXmlVector3(element, "position"));
        return restored;
    }
    static std::string saved(const Missile& missile)
    {
        std::ostringstream stream;
        missile.save(stream);
        return stream.str();
    }

    std::unique_ptr<XmlDocument> document;
};

TEST_F(MissileSaveTest, AFlyingMissileIsSavedAndRestoredToFlyOnAsBefore)
{
    makeOffsetMissileMesh();
    Ship* launcher = addShip("hornet", "Launcher", "player");
    Ship* target = addShip("hornet", "Target", "pirates", Ogre::Vector3(300, 0, -900));
    auto definition = missileDefinition(std::string("<meshName attr1=\"") + offsetMissileMesh +
                                        "\"/><ribbonID attr1=\"missileTrail00\"/>"
                                        "<trailParticleName attr1=\"missileExhaust\"/>");
    auto missile = std::make_unique<Missile>(world.get(), "Missile saved", definition.get());
    missile->launch(launcher, target, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, launcher->getNode(),
                    Ogre::Vector3(0, 0, -10));
    fly(*missile, 20);
    // Takes 1 of the 4 health, so the restored 3 must come from the saved text and not from the
    // definition.
    missile->takeHit(1, false, nullptr, missile.get());
    ASSERT_TRUE(missile->isMissileActive());

    const std::string text = saved(*missile);
    std::unique_ptr<Missile> restored = restoreFrom(text, "pirates", definition.get());
    ASSERT_NE(restored, nullptr) << text;
    for (const char* key : {"<missileID attr1=\"testMissile\"/>", "<parentName attr1=\"Launcher\"/>",
                            "<targetName attr1=\"Target\"/>", "<momentumVector", "<noTargetOverridePosition"})
        EXPECT_NE(text.find(key), std::string::npos) << key << "\n" << text;
    // The definition sets no delay and 20 frames have been flown, so there is no activation time
    // left to save.
    EXPECT_EQ(text.find("timerTillActive"), std::string::npos) << "an active missile has no timer";
    const char* order[] = {
        "<missile>",    "<name ",       "<position ",       "<missileID ", "<life ", "<noTargetOverridePosition ",
        "<parentName ", "<targetName ", "<momentumVector ", "</missile>"};
    // Compares the places of neighbouring elements. A search that finds nothing gives the largest
    // value there is, so a missing element fails as soon as it stands on the left.
    for (size_t i = 1; i < std::size(order); ++i)
        EXPECT_LT(text.find(order[i - 1]), text.find(order[i])) << order[i - 1] << " before " << order[i];

    EXPECT_EQ(restored->getName(), missile->getName());
    EXPECT_FLOAT_EQ(restored->getHealth(), 3);
    // The restore was given "pirates", the target's side, while the launcher belongs to the
    // player; so this shows that the faction does not follow the launcher.
    EXPECT_EQ(restored->getFaction(), target->getFaction()) << "the faction named to the restore";
    EXPECT_EQ(restored->getParent(), launcher);
    EXPECT_EQ(restored->getTarget(), target);
    EXPECT_TRUE(restored->isMissileActive()) << "saved without a timer: active at once";
    // Numbers go through text and back, so small tolerances are used instead of equality.
    EXPECT_NEAR(restored->getLife(), missile->getLife(), 1e-4f);
    EXPECT_LT(restored->getPosition().distance(missile->getPosition()), 1e-3f);
    EXPECT_TRUE(restored->getOrientation().equals(missile->getOrientation(), Ogre::Degree(0.01f)));
    EXPECT_LT(restored->getLocalVelocity().distance(missile->getLocalVelocity()), 1e-3f);
    ASSERT_NE(restored->getBody(), nullptr);
    // The qualified call asks PhysicalObject's own version, which reports how the body moves, and
    // compares it with the saved missile's velocity.
    EXPECT_LT(restored->PhysicalObject::getLinearVelocity().distance(missile->getLinearVelocity()), 1e-2f)
        << "the body moves at orientation x local velocity";
    EXPECT_NE(restored->getNode()->getParentSceneNode(), nullptr);
    EXPECT_FALSE(restored->isFinished());
    EXPECT_EQ(restored->getEntity()->getQueryFlags(), queryFlagIgnored);
    ASSERT_NE(restored->getRibbonTrail(), nullptr) << "an active missile shows its trail";
    EXPECT_TRUE(restored->getTrailParticles()->isRunning());
    // Made where the missile waited before its restore, the ribbon starts from the restored place.
    Ogre::RibbonTrail* ribbon = restored->getRibbonTrail();
    const size_t chain = ribbon->getChainIndexForNode(restored->getTrailNode());
    // Without this the loop below could pass by having nothing to look at.
    ASSERT_GT(ribbon->getNumChainElements(chain), 0u);
    // Were the ribbon still holding points from where the missile waited, some of them would lie
    // far from its restored place.
    for (size_t i = 0; i < ribbon->getNumChainElements(chain); ++i)
        EXPECT_LT(ribbon->getChainElement(chain, i).position.distance(restored->getPosition()), 10.0f) << i;

    // Both fly on the same way.
    for (int i = 0; i < 30; ++i) {
        missile->update(frame);
        restored->update(frame);
    }
    // Its own top speed and aim point inside the target are drawn afresh, so the paths differ a little.
    EXPECT_LT(restored->getPosition().distance(missile->getPosition()), 5.0f);
    EXPECT_LT(restored->getPosition().distance(target->getPosition()),
              missile->getPosition().distance(target->getPosition()) + 1.0f);
}

TEST_F(MissileSaveTest, SavedLinksAndTimersFollowWhatTheMissileHeld)
{
    Ship* launcher = addShip("hornet", "Launcher", "player");
    Ship* ship = addShip("hornet", "Target", "pirates", Ogre::Vector3(0, 0, -900));
    // Serves as a target in the second case and stays in the world for the whole test, so its link
    // is dropped because it is a missile and not because it is gone.
    Missile* torpedo = launchShipped("torpedo01", launcher, nullptr);
    ASSERT_NE(torpedo, nullptr);
    const struct
    {
        const char* id;
        PhysicalObject* target;
        int frames;           // flown before the save
        bool launcherRemoved; // the launcher left the world before the load
        bool keepsTarget;
        // The pods have flown 12 frames, 0.2 s, and still have 0.3 s to wait. The darts are active
        // after 3 frames and save no timer.
        bool coasting;
    } cases[] = {
        {"dart01", ship, 3, false, true, false},
        {"dart01", torpedo, 3, false, false, false}, // a missile target is not saved
        {"stormPod01", nullptr, 12, false, false, true},
        {"stormPod01", ship, 12, false, true, true}, // 0.2 of its 0.5 s
        {"stormPod01", ship, 12, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " frames " + std::to_string(c.frames) + " removed " +
                     std::to_string(c.launcherRemoved) + (c.target ? " target " + c.target->getName() : ""));
        Missile* missile = launchShipped(c.id, launcher, c.target);
        ASSERT_NE(missile, nullptr);
        fly(*missile, c.frames);
        const std::string text = saved(*missile);
        EXPECT_EQ(text.find("targetName") != std::string::npos, c.keepsTarget) << text;
        EXPECT_EQ(text.find("timerTillActive") != std::string::npos, c.coasting) << text;

        XmlDocument document;
        document.parse(text, "saved missile");
        const XmlNode* element = document.document().first_node("missile");
        ASSERT_NE(element, nullptr);
        // A plain missile is enough even for the pods: the test looks at what load reads, and this
        // one is neither launched nor restored.
        std::unique_ptr<Missile> restored =
            std::make_unique<Missile>(world.get(), "pooled", missile->getMissileDefinition());
        // Stands for a launcher that is gone: the ship stays in the world, but the saved name is
        // changed to one that no object has, so load finds no parent. The new name is a literal,
        // which lasts as long as the program.
        if (c.launcherRemoved) {
            XmlNode* parentName = findChild(element, "parentName");
            ASSERT_NE(parentName, nullptr);
            parentName->first_attribute()->value("Nobody");
        }
        restored->load(element);
        // The target is found again by its name. A target that was not written, or that was never
        // there, leaves null.
        EXPECT_EQ(restored->getTarget(), c.keepsTarget ? c.target : nullptr);
        EXPECT_EQ(restored->getParent(), c.launcherRemoved ? nullptr : launcher);
        EXPECT_EQ(restored->isMissileActive(), !c.coasting);
        if (c.coasting) {
            EXPECT_NEAR(restored->getTimerTillActive(), missile->getTimerTillActive(), 1e-4f);
        }
        // The aim point comes back exactly, whether or not the launcher and target were found.
        EXPECT_EQ(restored->getNoTargetAimPoint(), missile->getNoTargetAimPoint());
    }
}

TEST_F(MissileSaveTest, ARestoredAreaMissileCarriesItsVolumeWithoutHarmingItself)
{
    Ship* launcher = addShip("hornet", "Launcher", "player", Ogre::Vector3(0, 0, 600));
    // Declared outside the block, so the saved text outlives the pod it came from.
    std::string text;
    {
        // Saved and gone before the restore, so that its own volume touches nothing.
        AreaOfEffectMissile pod(world.get(), "Area Missile saved", library().getMissile(hashString("stormPod01")));
        pod.launch(launcher, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, launcher->getNode(),
                   Ogre::Vector3(0, 0, -10));
        // Forty frames, about 0.67 s, are past the 0.5 s of coasting, so the pod is saved while
        // active.
        fly(pod, 40);
        ASSERT_TRUE(pod.isMissileActive());
        text = saved(pod);
    }
    std::unique_ptr<Missile> restored = restoreFrom(text, "player", library().getMissile(hashString("stormPod01")));
    ASSERT_NE(restored, nullptr) << text;
    auto* area = dynamic_cast<AreaOfEffectMissile*>(restored.get());
    ASSERT_NE(area, nullptr);
    ASSERT_NE(area->getDamageVolume(), nullptr);
    EXPECT_NE(restored->getBody(), nullptr);
    Ogre::SceneManager* scene = restored->getNode()->getCreator();
    EXPECT_EQ(scene->getParticleSystem(restored->getName() + "swarm missile particle sys")->getParentSceneNode(),
              restored->getNode());
    // Taken before the flight, so any harm from its own volume in the next 30 frames would show.
    const float health = restored->getHealth();
    // The restored pod belongs to the test and not to a pool, so it is updated by hand. The world
    // is updated as well, so that the volume's contacts count.
    for (int i = 0; i < 30; ++i) {
        restored->update(frame);
        world->update(frame);
    }
    EXPECT_EQ(restored->getHealth(), health) << "its own volume does not wear it down";
    ASSERT_NE(area->getDamageVolume(), nullptr) << "it flies on";
    // The volume runs about one frame behind the pod, so it is expected close by and not at the
    // same point.
    EXPECT_LT(area->getDamageVolume()->getPosition().distance(restored->getPosition()), 5.0f);
}

} // namespace
