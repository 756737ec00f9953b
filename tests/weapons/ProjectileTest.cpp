// Projectiles in flight: the closest-hit ray from the last position to the new one, the owner passed
// through, what a hit deals (weapon type 11, push only above 1, mining rounds against asteroids), the owner
// leaving the world mid-flight, and the pool that takes spent projectiles back.

#include "weapons/Projectile.h"
#include "data/Projectile_LibraryObject.h"
#include "framework/Random.h"
#include "framework/XmlDocument.h"
#include "objects/ExplosionManager.h"
#include "platform/ParticleSystem.h"
#include "support/CombatWorld.h"
#include "weapons/Projectile_Billboard.h"
#include "weapons/Projectile_Entity.h"
#include "weapons/Projectile_ParticleUniverse.h"
#include "world/physics/SpacePhysics.h"

#include <OgreBillboardSet.h>
#include <OgreSceneNode.h>
#include <btBulletDynamicsCommon.h>

#include <tuple>

namespace {

// A ship that notes every hit it is given.
class HitLog
{
public:
    // One recorded strike. The attacker is null when the round has no owner or the owner has left
    // the world, so tests compare that pointer and do not follow it.
    struct Hit
    {
        std::string victim;
        float amount;
        PhysicalObject* attacker;
        WeaponType type;
    };
    // Strikes in order of arrival. The size counts how often ships were struck, and a test that
    // loops over cases has to clear the list between them.
    std::vector<Hit> hits;
};

class LoggedShip : public Ship
{
public:
    // The ship keeps a reference to the caller's log, so several ships in one test write to the
    // same list and are told apart by name.
    LoggedShip(HitLog& log, WorldFactory* world, const std::string& name, Ship_LibraryObject* definition,
               const Ogre::Vector3& position, std::uint32_t faction)
        : Ship(world, name, name, definition, false, Ogre::Quaternion::IDENTITY, position, faction), log(log)
    {}
    void takeDamage(float amount, bool antiCapital, PhysicalObject* attacker, const Ogre::Vector3& position,
                    const Ogre::Quaternion& orientation, PhysicalObject* aimedAt, WeaponType type) override
    {
        // Noted before the base class acts, so the entry holds the amount as the projectile passed
        // it, whatever the ship then makes of it. The call is still forwarded, so the ship is
        // affected as usual.
        log.hits.push_back({getName(), amount, attacker, type});
        Ship::takeDamage(amount, antiCapital, attacker, position, orientation, aimedAt, type);
    }

private:
    HitLog& log;
};

// Builds a minimal round and appends the caller's keys to it. The projectile gets a raw pointer to
// the result, so each test declares the definition before the projectile, which makes it the later
// of the two to be destroyed.
std::unique_ptr<Projectile_LibraryObject> roundDefinition(const std::string& keys)
{
    XmlDocument document;
    // At 600 a second a round covers 10 units in a frame of 1/60 s, so a victim 60 away is met
    // around the sixth frame, well inside the life of at least one second.
    document.parse("<objectType attr1=\"projectile\"/><projectileID attr1=\"testRound\"/>"
                   "<projectileVelocity attr1=\"600\"/><initialLife attr1=\"1\"/><damage attr1=\"7\"/>" +
                       keys,
                   "test round");
    return std::make_unique<Projectile_LibraryObject>(&document.document());
}

// Active explosions of the definition in the world's pools.
size_t activeExplosions(const WorldFactory& sector, const std::string& id)
{
    // A definition can have no pool at all, which counts as no active explosions.
    const ExplosionManager::Pool* pool = sector.getExplosions()->findPool(hashString(id));
    return pool ? pool->active.size() : 0;
}

class ProjectileTest : public CombatWorld
{
protected:
    // A fixed seed gives each test the same sequence of random draws on every run, such as those
    // for a projectile's life.
    ProjectileTest() { seedRandom(3); }

    // Takes the faction as text and hashes it, since the ship stores factions as hashes. All
    // logged ships are of the hornet definition.
    LoggedShip* loggedShip(const std::string& name, const Ogre::Vector3& position, const std::string& faction)
    {
        return file(new LoggedShip(log, world.get(), name, shipDefinition("hornet"), position, hashString(faction)));
    }

    // A projectile of the definition launched from `from` along -Z by `owner`, stepped until it ends.
    int flyUntilDone(Projectile& projectile, PhysicalObject* owner, const Ogre::Vector3& from)
    {
        // The identity orientations make the round fly along -Z, which is why the victims in these
        // tests stand at negative z.
        projectile.launch(owner, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, Ogre::Quaternion::IDENTITY, from,
                          Ogre::Vector3::ZERO, nullptr);
        // Physics is stepped once, before the flight. After that just the projectile is updated,
        // so ships stay where they were placed, even one that has been given a velocity by the
        // hit.
        world->getPhysics()->step(1.0f / 60);
        // 120 frames are 2 s, longer than the longest life of about 1.15 s for these definitions.
        // Frames count from 1, so a result of 0 can mean that the round did not end.
        for (int frame = 1; frame <= 120; ++frame)
            if (projectile.update(1.0f / 60))
                return frame;
        return 0;
    }

    HitLog log;
};

TEST_F(ProjectileTest, PassesThroughItsOwnerAndHitsTheNextShipWithTypeNone)
{
    // The owner stands at the origin and the round starts 20 behind it, so the flight to the
    // victim at z -60 leads straight through the owner's body.
    LoggedShip* owner = loggedShip("Owner", Ogre::Vector3::ZERO, "player");
    loggedShip("Victim", Ogre::Vector3(0, 0, -60), "pirates");
    auto definition = roundDefinition("");
    Projectile round(world.get(), "round", definition.get());
    EXPECT_GT(flyUntilDone(round, owner, Ogre::Vector3(0, 0, 20)), 0);
    // The owner is a logged ship too, so a single entry also shows that the owner took no hit on
    // the way.
    ASSERT_EQ(log.hits.size(), 1u);
    EXPECT_EQ(log.hits[0].victim, "Victim");
    EXPECT_FLOAT_EQ(log.hits[0].amount, 7);
    EXPECT_EQ(log.hits[0].attacker, owner);
    EXPECT_EQ(log.hits[0].type, WeaponType::None);
    EXPECT_TRUE(round.hasStruck());
}

TEST_F(ProjectileTest, TheHitRaySeesGroupsAndMasksOf124Only)
{
    // The victim's body is filed again under a chosen group and mask: the ray, of group and mask 124
    // (volumes, objects, large statics, attachments and turret bodies), meets it only when each side's mask
    // takes in the other's group.
    const struct
    {
        // Bits 4, 8, 16, 32 and 64 add up to 124. Group 128 shares no bit with that, so it is
        // missed even with mask -1, which has all bits set. Mask 3 (1 + 2) shares none either,
        // while mask 66 (64 + 2) meets the ray through its 64.
        int group;
        int mask;
        bool hit;
    } cases[] = {
        {4, -1, true},  {8, -1, true},    {16, -1, true},   {32, -1, true}, {64, -1, true}, {1, -1, false},
        {2, -1, false}, {128, -1, false}, {512, -1, false}, {8, 4, true},   {8, 64, true},  {8, 1, false},
        {8, 2, false},  {8, 128, false},  {8, 3, false},    {64, 66, true},
    };
    auto definition = roundDefinition("");
    for (const auto& c : cases) {
        // The name is different for each case, so a failure message tells which pair of group and
        // mask went wrong.
        const std::string name = "Filtered " + std::to_string(c.group) + "/" + std::to_string(c.mask);
        LoggedShip* victim = loggedShip(name, Ogre::Vector3(0, 0, -60), "pirates");
        btRigidBody* body = victim->getBody();
        ASSERT_NE(body, nullptr);
        btDiscreteDynamicsWorld* dynamics = world->getPhysics()->getDynamicsWorld();
        // Bullet takes the group and mask when a body is added to the world, so the body has to be
        // taken out and added again to change them.
        dynamics->removeRigidBody(body);
        dynamics->addRigidBody(body, c.group, c.mask);
        // The log is shared by all cases; an entry left from the previous victim would make a miss
        // look like a hit.
        log.hits.clear();
        Projectile round(world.get(), "round " + name, definition.get());
        // The frame count is ignored: a round that misses its victim flies on until its life ends,
        // which is an accepted outcome here.
        flyUntilDone(round, nullptr, Ogre::Vector3::ZERO);
        EXPECT_EQ(!log.hits.empty(), c.hit) << name;
        // The next victim is placed at the same spot, so this one has to go first or it would
        // stand in the way of the next round.
        world->removeObject(victim, true, true);
    }
}

TEST_F(ProjectileTest, PushesOnlyWhenWeaponPushIsAboveOne)
{
    const struct
    {
        // The values 1 and 2 lie on both sides of the limit: a push of exactly 1 still leaves the
        // victim at rest.
        const char* push;
        bool pushes;
    } cases[] = {{"0", false}, {"1", false}, {"2", true}, {"40", true}};
    for (const auto& c : cases) {
        LoggedShip* victim = loggedShip(std::string("Pushed ") + c.push, Ogre::Vector3(0, 0, -60), "pirates");
        auto definition = roundDefinition(std::string("<weaponPush attr1=\"") + c.push + "\"/>");
        Projectile round(world.get(), std::string("round ") + c.push, definition.get());
        flyUntilDone(round, nullptr, Ogre::Vector3(0, 0, 0));
        // The victim starts at rest and nothing else acts on it, so any speed at all comes from
        // the push of the hit.
        EXPECT_EQ(victim->getLinearVelocity().squaredLength() > 0, c.pushes) << c.push;
        world->removeObject(victim, true, true);
    }
}

TEST_F(ProjectileTest, LifeEndsBetweenTheDefinitionsLifeAndFifteenPercentMore)
{
    auto definition = roundDefinition("");
    Projectile round(world.get(), "round", definition.get());
    // The same projectile is launched again and again without being updated, so the timer read
    // after each launch is the freshly drawn life. Twenty draws test the range rather than one
    // lucky value.
    for (int shot = 0; shot < 20; ++shot) {
        round.launch(nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, Ogre::Quaternion::IDENTITY,
                     Ogre::Vector3(0, 5000, 0), Ogre::Vector3::ZERO, nullptr);
        EXPECT_GE(round.getLifeTimer(), 1.0f);
        // With a life of 1 the draw may reach 1.149; the small extra allows for float rounding.
        EXPECT_LE(round.getLifeTimer(), 1.149f + 1e-5f);
    }
}

TEST_F(ProjectileTest, OwnerRemovedInFlightLeavesTheHitWithoutAnAttacker)
{
    LoggedShip* owner = loggedShip("Owner", Ogre::Vector3(0, 0, 40), "player");
    loggedShip("Victim", Ogre::Vector3(0, 0, -60), "pirates");
    const std::uint32_t pulse = hashString("pulseRound01");
    // Fired through the world rather than built here, so that the round sits in the world's pools,
    // is driven by its update and learns that its owner has been removed. It starts 10 in front of
    // the owner, with 90 still to fly.
    ASSERT_NE(world->getFiring().fireProjectile(pulse, owner, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY,
                                                Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, 30),
                                                Ogre::Vector3::ZERO, nullptr),
              nullptr);
    world->removeObject(owner, true, true);
    // Stops at the first hit. The bound of 30 frames keeps a round that misses from looping
    // without end.
    for (int frame = 0; frame < 30 && log.hits.empty(); ++frame)
        world->update(1.0f / 60);
    ASSERT_EQ(log.hits.size(), 1u);
    EXPECT_EQ(log.hits[0].victim, "Victim");
    EXPECT_EQ(log.hits[0].attacker, nullptr);
}

TEST_F(ProjectileTest, SpentProjectilesGoBackToTheirPoolAndAreReused)
{
    const std::uint32_t pulse = hashString("pulseRound01");
    // A round without an owner, fired high above everything else so that it ends by age and not by
    // a hit.
    const auto fire = [&] {
        return world->getFiring().fireProjectile(pulse, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY,
                                                 Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 9000, 0),
                                                 Ogre::Vector3::ZERO, nullptr);
    };
    Projectile* first = fire();
    Projectile* second = fire();
    ASSERT_NE(first, second);
    // The number at the end of the name counts from 0, so these names hold for the first two
    // rounds made in a fresh world.
    EXPECT_EQ(first->getName(), "Projectile " + std::to_string(pulse) + " - 0");
    EXPECT_EQ(second->getName(), "Projectile " + std::to_string(pulse) + " - 1");
    // Two seconds of world time, enough for both rounds to run out and be moved from the active to
    // the idle list.
    for (int frame = 0; frame < 120; ++frame)
        world->update(1.0f / 60);
    const ProjectilePool& pool = world->getMunitionPools().projectiles().front();
    EXPECT_TRUE(pool.active.empty());
    ASSERT_EQ(pool.idle.size(), 2u);
    EXPECT_EQ(fire(), pool.active.front());
    EXPECT_EQ(pool.active.front(), first) << "the oldest idle projectile is reused first";
}

TEST_F(ProjectileTest, PersistingRoundRidesAlongAndStrikesOnce)
{
    loggedShip("Victim", Ogre::Vector3(0, 0, -60), "pirates");
    auto definition = roundDefinition("<bPersistsOnHit attr1=\"1\"/>");
    Projectile round(world.get(), "round", definition.get());
    // The victim is met around frame 6, where an ordinary round would end. More than 30 frames
    // shows that this one lives on after the strike until its own life runs out.
    EXPECT_GT(flyUntilDone(round, nullptr, Ogre::Vector3::ZERO), 30);
    // The round is updated for many frames after it has stuck, and none of them may deal the
    // damage again.
    EXPECT_EQ(log.hits.size(), 1u);
    EXPECT_TRUE(round.isStuck());
}

TEST_F(ProjectileTest, TheWorldMakesTheClassOfEachLook)
{
    // A projectile taken this way is not launched, and the test owns it: each is put in a
    // unique_ptr that deletes it at the end.
    const auto taken = [&](const char* id) { return world->getFiring().takeProjectile(hashString(id)); };
    std::unique_ptr<Projectile> tracer(taken("scatterPellet01"));
    std::unique_ptr<Projectile> billboard(taken("pulseRound01"));
    std::unique_ptr<Projectile> mesh(taken("slug01"));
    // The tracer is neither of the two derived classes, since it needs no billboards and no mesh.
    EXPECT_EQ(dynamic_cast<Projectile_Billboard*>(tracer.get()), nullptr);
    EXPECT_EQ(dynamic_cast<Projectile_Entity*>(tracer.get()), nullptr);
    EXPECT_NE(dynamic_cast<Projectile_Billboard*>(billboard.get()), nullptr);
    EXPECT_NE(dynamic_cast<Projectile_Entity*>(mesh.get()), nullptr);
    // The tracer is drawn by its trail particles alone, hung on a trail node of its own.
    ASSERT_NE(tracer->getTrailParticles(), nullptr);
    EXPECT_EQ(tracer->getTrailNode()->getParentSceneNode(), tracer->getNode());
    // The node and the trail particles carry the projectile's name.
    EXPECT_EQ(tracer->getNode()->getName(), tracer->getName());
    EXPECT_EQ(tracer->getTrailParticles()->getName(), tracer->getName() + "PU trail");
}

TEST_F(ProjectileTest, BillboardRoundShowsOnceItHasFlownOneTailLengthAndHidesAtItsEnd)
{
    // Tail 9 long at 700 a second: the billboards appear in the second frame of 1/60 s.
    auto* round = static_cast<Projectile_Billboard*>(world->getFiring().fireProjectile(
        hashString("pulseRound01"), nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY,
        Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 9000, 0), Ogre::Vector3::ZERO, nullptr));
    ASSERT_NE(round, nullptr);
    // The delay is tail length over speed, about 0.0129 s. That is less than one frame of 0.0167
    // s, yet the first update still leaves the billboards hidden and the second shows them.
    EXPECT_FLOAT_EQ(round->getAppearanceDelay(), 9.0f / 700);
    // The billboard sets belong to the definition, not to the round, so the counts below cover all
    // its rounds. They can be read as 0 and 1 because a single round is in flight.
    Ogre::BillboardSet* heads = world->getMunitionPools().getProjectileHeadBillboards(round->getDefinition());
    Ogre::BillboardSet* tails = world->getMunitionPools().getProjectileTailBillboards(round->getDefinition());
    world->update(1.0f / 60);
    EXPECT_FALSE(round->isShowingBillboards());
    EXPECT_EQ(heads->getNumBillboards(), 0u);
    world->update(1.0f / 60);
    EXPECT_TRUE(round->isShowingBillboards());
    EXPECT_EQ(heads->getNumBillboards(), 1u);
    // Asserted rather than expected, because the next line reads the billboard at index 0.
    ASSERT_EQ(tails->getNumBillboards(), 1u);
    EXPECT_TRUE(tails->getBillboard(0)->mDirection.positionEquals(Ogre::Vector3::NEGATIVE_UNIT_Z));
    for (int frame = 0; frame < 120; ++frame)
        world->update(1.0f / 60);
    EXPECT_EQ(heads->getNumBillboards(), 0u) << "a spent round takes its billboards with it";
    EXPECT_EQ(tails->getNumBillboards(), 0u);
}

TEST_F(ProjectileTest, AStrikeShowsOneExplosionWithTheShipAndOneAtRestAndAPersistingRoundOnlyTheFirst)
{
    for (const bool persists : {false, true}) {
        world->clearAll();
        // Explosions already active are subtracted below, so that each pass counts just those its
        // own round adds.
        const size_t before = activeExplosions(*world, "impactSpark00");
        loggedShip("Victim", Ogre::Vector3(0, 0, -60), "pirates");
        auto definition = roundDefinition(std::string("<explosionID attr1=\"impactSpark00\"/>") +
                                          (persists ? "<bPersistsOnHit attr1=\"1\"/>" : ""));
        Projectile round(world.get(), "round", definition.get());
        round.launch(nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, Ogre::Quaternion::IDENTITY,
                     Ogre::Vector3::ZERO, Ogre::Vector3::ZERO, nullptr);
        world->getPhysics()->step(1.0f / 60);
        // Ends at the strike instead of flying the round to the end of its life, because a
        // persisting round would otherwise stay for a second or more. It sets the stuck state, an
        // ordinary round the struck one; either ends the loop.
        for (int frame = 0; frame < 20 && !round.hasStruck() && !round.isStuck(); ++frame)
            round.update(1.0f / 60);
        EXPECT_EQ(activeExplosions(*world, "impactSpark00") - before, persists ? 1u : 2u) << persists;
    }
}

TEST_F(ProjectileTest, ExpiryExplosionOnlyForAFlightThatStruckNothing)
{
    auto definition = roundDefinition("");
    Projectile round(world.get(), "round", definition.get());
    EXPECT_GT(flyUntilDone(round, nullptr, Ogre::Vector3(0, 5000, 0)), 0);
    // The definition names no explosion of its own, yet this one appears when the life runs out.
    EXPECT_EQ(activeExplosions(*world, "dPExpire"), 1u);

    loggedShip("Victim", Ogre::Vector3(0, 0, -60), "pirates");
    Projectile striking(world.get(), "striking", definition.get());
    flyUntilDone(striking, nullptr, Ogre::Vector3::ZERO);
    EXPECT_TRUE(striking.hasStruck());
    // The count of 1 is the explosion of the first round. It is still active because the world is
    // not updated between the two flights.
    EXPECT_EQ(activeExplosions(*world, "dPExpire"), 1u) << "no expiry explosion after a strike";
}

TEST_F(ProjectileTest, AHitHeatsTheVictimAndStartsItsDamageOverTime)
{
    LoggedShip* victim = loggedShip("Victim", Ogre::Vector3(0, 0, -60), "pirates");
    auto definition = roundDefinition("<heatTimer attr1=\"2\"/><bDamageOverTime attr1=\"1\"/>"
                                      "<damageOverTime attr1=\"3\"/><duration attr1=\"4\"/>");
    Projectile round(world.get(), "round", definition.get());
    flyUntilDone(round, nullptr, Ogre::Vector3::ZERO);
    EXPECT_TRUE(victim->isHot());
    // The duration of 4 and the heat of 2 cannot run down before these checks, since flying the
    // round updates neither the world nor the victim.
    EXPECT_EQ(victim->getDamageOverTime().all().size(), 1u);
}

TEST_F(ProjectileTest, CanisterBurstsIntoItsSubProjectilesForwardAndBack)
{
    const struct
    {
        // Blow-back pellets come on top of the forward ones: 4 + 3 gives 7. Both 0 and -1 add
        // none, so a negative count must not reduce the 4.
        const char* blowBack;
        size_t pellets;
    } cases[] = {{"-1", 4}, {"0", 4}, {"3", 7}};
    for (const auto& c : cases) {
        // Clears the pellets of the previous case, which would otherwise be counted again.
        world->clearAll();
        auto definition = roundDefinition(std::string("<canister><canisterCount attr1=\"4\"/>"
                                                      "<projectileID attr1=\"scatterPellet01\"/>"
                                                      "<blowBackCanisterCount attr1=\"") +
                                          c.blowBack + "\"/></canister>");
        Projectile shell(world.get(), std::string("shell ") + c.blowBack, definition.get());
        ASSERT_TRUE(shell.isCanister());
        // Nothing is in the way at this height, so the shell bursts when its life ends and not on
        // a hit.
        EXPECT_GT(flyUntilDone(shell, nullptr, Ogre::Vector3(0, 5000, 0)), 0);
        // Stays 0 if no pool for the pellets exists, so a shell that releases nothing fails the
        // check instead of being passed over.
        size_t pellets = 0;
        for (const ProjectilePool& pool : world->getMunitionPools().projectiles())
            if (pool.definitionKey == hashString("scatterPellet01"))
                pellets = pool.active.size();
        EXPECT_EQ(pellets, c.pellets) << c.blowBack;
    }
}

} // namespace
