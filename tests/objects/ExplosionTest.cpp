// Pooled explosions and the fields they and the world leave: the pool limit and take-over, unique names,
// the sound limit, particles only near the camera, the shake, reuse of finished explosions, impact
// explosions with their short volume, and area-of-effect fields with their life, fade, kinds and owner.

#include "objects/Explosion.h"
#include "data/AreaOfEffect_LibraryObject.h"
#include "data/Explosion_LibraryObject.h"
#include "objects/AreaOfEffectObject.h"
#include "objects/DamageCollisionObject.h"
#include "objects/ExplosionLink.h"
#include "objects/ExplosionManager.h"
#include "objects/ImpactCollisionObject.h"
#include "objects/ImpactExplosion.h"
#include "objects/ObjectsTestWorld.h"
#include "platform/ParticleSystem.h"

#include <set>

namespace {

using objectstest::Solid;

// Checks pooled explosions and area fields by stepping time by hand and reading back their state.
// A test registers a definition from a few XML keys, gets its hash, requests explosions by that
// hash and then looks at the pool's active and free lists. Sounds and camera shakes leave the
// manager through the link, so this recording link turns them into a list and a counter to
// compare. The field tests at the end need no manager: they build a field directly and call its
// update, whose true result means that the field has ended.
class RecordingLink : public ExplosionLink
{
public:
    void playExplosionSound(std::uint32_t, const std::string& name, Ogre::SceneNode*) override
    {
        sounds.push_back(name);
    }
    void shakeCamera() override { ++shakes; }

    std::vector<std::string> sounds;
    int shakes = 0;
};

class ExplosionTest : public CombatWorld
{
protected:
    // The manager keeps a pointer to the link, so link is declared before it: members are built in
    // that order and destroyed in reverse.
    ExplosionTest() : manager(world.get(), combat::engine().ogre->sceneManager(), false, &link) {}

    // Registers a definition with a sound and the given extra keys, and returns the hash that
    // createExplosion looks it up by. Each test uses an id of its own, so one test's keys can't
    // show up in another.
    static std::uint32_t explosion(const std::string& id, const std::string& keys)
    {
        objectstest::defineOnce(library().explosions, id,
                                "<objectID attr1=\"" + id + "\"/><explosionSoundID attr1=\"boom\"/>" + keys);
        return hashString(id);
    }
    static std::uint32_t field(const std::string& id, const std::string& keys)
    {
        objectstest::defineOnce(library().areaOfEffects, id, "<objectID attr1=\"" + id + "\"/>" + keys);
        return hashString(id);
    }
    void play(std::uint32_t hash, const Ogre::Vector3& at = Ogre::Vector3(10, 0, 0), bool withSound = true)
    {
        manager.createExplosion(at, hash, Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, withSound);
    }
    // Dereferences the search result, so call it only after a request has made the pool for this
    // hash.
    const ExplosionManager::Pool& pool(std::uint32_t hash) const { return *manager.findPool(hash); }

    RecordingLink link;
    ExplosionManager manager;
};

TEST_F(ExplosionTest, APoolGrowsToTheLimitPlusOneThenTakesOverTheOldest)
{
    const std::uint32_t hash = explosion("testBurst", "<maxSounds attr1=\"0\"/>");
    // A limit of 3 lets the pool hold 4.
    manager.setPoolLimit(3);
    std::vector<const Explosion*> made;
    for (int i = 0; i < 10; ++i) {
        play(hash);
        // Whether it is new or taken over, the explosion just requested is at the back of the
        // active list.
        made.push_back(pool(hash).active.back().get());
    }
    EXPECT_EQ(pool(hash).active.size(), 4u);
    // Requests 5 to 10 took over the oldest playing one in turn.
    for (int i = 4; i < 10; ++i)
        EXPECT_EQ(made[i], made[i % 4]) << "request " << i + 1;
    // A set drops duplicates, so four entries mean that the four playing explosions have four
    // different names.
    std::set<std::string> names;
    for (const auto& playing : pool(hash).active)
        names.insert(playing->getName());
    EXPECT_EQ(names.size(), 4u);
    // An explosion that is taken over sounds again: ten requests give ten sounds from four
    // explosions.
    EXPECT_EQ(link.sounds.size(), 10u) << "maxSounds 0 means no limit";
}

TEST_F(ExplosionTest, OnlyMaxSoundsExplosionsOfABurstHaveSound)
{
    // Without a maxSounds key the definition's default applies.
    const std::uint32_t hash = explosion("testLoud", "");
    play(hash);
    play(hash);
    play(hash);
    // This request asks for no sound, so it would stay silent whatever the count.
    play(hash, Ogre::Vector3::ZERO, false);
    // The count is taken before the new one is added: the first two have sound.
    ASSERT_EQ(link.sounds.size(), 2u);
    EXPECT_NE(link.sounds[0], link.sounds[1]);
}

TEST_F(ExplosionTest, ParticlesStartOnlyNearTheCameraButTheLifeRunsAnyway)
{
    const std::uint32_t areaHash = field("testBlastField", "<lifeTimer attr1=\"0\"/>");
    const std::uint32_t hash = explosion("testFar", "<life attr1=\"0.5\"/><areaOfEffectID attr1=\"testBlastField\"/>"
                                                    "<bCausesShake attr1=\"1\"/><shakeDistance attr1=\"300\"/>");
    // At 3000 units the explosion is outside both the particle range and the shake distance of
    // 300, yet its sound and its area field are still made.
    play(hash, Ogre::Vector3(3000, 0, 0));
    const Explosion& far = *pool(hash).active.back();
    EXPECT_FALSE(far.isEffectRunning());
    EXPECT_EQ(link.sounds.size(), 1u);
    EXPECT_EQ(link.shakes, 0);
    ASSERT_EQ(world->getAreaEffects().size(), 1u);
    EXPECT_EQ(world->getAreaEffects().front()->getPosition(), Ogre::Vector3(3000, 0, 0));
    EXPECT_EQ(world->getAreaEffects().front()->getSize(), Ogre::Vector3(30, 30, 30)) << "the field's own size";
    EXPECT_EQ(world->getAreaEffects().front()->getDefinition()->objectIDHash, areaHash);

    // At 100 units it is inside the shake distance, so this is the first shake.
    play(hash, Ogre::Vector3(100, 0, 0));
    EXPECT_TRUE(pool(hash).active.back()->isEffectRunning());
    EXPECT_EQ(link.shakes, 1);

    // 0.4 s is short of the life of 0.5 s. The next step brings it to 0.6 s and ends both
    // explosions, including the one whose particles never started.
    manager.update(0.4f);
    EXPECT_EQ(pool(hash).active.size(), 2u);
    manager.update(0.2f);
    EXPECT_TRUE(pool(hash).active.empty());
    EXPECT_EQ(pool(hash).free.size(), 2u);
    EXPECT_EQ(pool(hash).free.front()->getNode()->getParent(), nullptr) << "a finished explosion leaves the scene";
}

// The distance that counts is the ship controller's camera's, wherever the game's own camera is.
TEST_F(ExplosionTest, TheDistanceIsTheShipCamerasDistance)
{
    const std::uint32_t hash =
        explosion("testAway", "<life attr1=\"0.5\"/><bCausesShake attr1=\"1\"/><shakeDistance attr1=\"300\"/>");
    // The first explosion is 100 units from this camera and the second about 2900, the reverse of
    // their distances from the origin.
    gameState.camera = Ogre::Vector3(3000, 0, 100);
    play(hash, Ogre::Vector3(3000, 0, 0));
    EXPECT_TRUE(pool(hash).active.back()->isEffectRunning());
    EXPECT_EQ(link.shakes, 1);
    play(hash, Ogre::Vector3(100, 0, 0));
    EXPECT_FALSE(pool(hash).active.back()->isEffectRunning()) << "near the origin, far from the ship camera";
    EXPECT_EQ(link.shakes, 1);
}

TEST_F(ExplosionTest, FinishedExplosionsAreReusedAndDrift)
{
    const std::uint32_t hash = explosion("testFlash", "<life attr1=\"0\"/>");
    manager.createExplosion(Ogre::Vector3::ZERO, hash, Ogre::Quaternion::IDENTITY, Ogre::Vector3(10, 0, 0), false);
    // The pointer stays usable after the explosion ends, because a finished explosion moves to the
    // free list instead of being deleted.
    const Explosion* first = pool(hash).active.front().get();
    manager.update(0.1f);
    EXPECT_TRUE(pool(hash).active.empty()) << "a life of 0 ends at the first update";
    // The drift is applied even in the update that ends the explosion: 10 units per second for 0.1
    // s is 1 unit along x.
    EXPECT_TRUE(first->getNode()->getPosition().positionEquals(Ogre::Vector3(1, 0, 0), 1e-5));
    play(hash, Ogre::Vector3(5, 5, 5));
    EXPECT_EQ(pool(hash).active.front().get(), first);
    // Reuse sets the position afresh, so nothing of the earlier drift is left, and the node is
    // attached to the scene again.
    EXPECT_EQ(first->getNode()->getPosition(), Ogre::Vector3(5, 5, 5));
    EXPECT_NE(first->getNode()->getParent(), nullptr);
}

TEST_F(ExplosionTest, UnknownDefinitionsPlayNothing)
{
    // A hash of 0 is turned away before a pool is made, while an unknown but non-zero hash gets as
    // far as the pool.
    play(0);
    EXPECT_TRUE(manager.getPools().empty());
    play(hashString("noSuchExplosion"));
    ASSERT_EQ(manager.getPools().size(), 1u) << "the first request still adds an empty pool";
    EXPECT_TRUE(manager.getPools().front().active.empty());
}

TEST_F(ExplosionTest, ImpactExplosionHitsWhatIsNearOnceAndDropsItsVolume)
{
    const std::uint32_t hash =
        explosion("testImpact", "<explosionType attr1=\"explosion_impact\"/><impactSize x=\"40\" y=\"40\" z=\"40\"/>"
                                "<damage attr1=\"25\"/><pushForce attr1=\"50\"/>");
    PhysicalObject_LibraryObject plain(ObjectType::Other);
    Solid near(world.get(), ObjectType::Ship, &plain, "near", Ogre::Vector3(5, 0, 0));
    play(hash, Ogre::Vector3::ZERO);
    // The cast holds because the explosion_impact type in the definition makes the manager build
    // an ImpactExplosion.
    auto* impact = static_cast<ImpactExplosion*>(pool(hash).active.front().get());
    ASSERT_NE(impact->getImpactVolume(), nullptr);
    EXPECT_EQ(impact->getImpactVolume()->getPosition(), Ogre::Vector3::ZERO);
    for (int frame = 0; frame < 3; ++frame) {
        // The world steps first, so the physics can find the contact while the volume still
        // exists; the manager's updates then drop it.
        world->update(1.0f / 60);
        manager.update(1.0f / 60);
    }
    EXPECT_EQ(impact->getImpactVolume(), nullptr);
    // One hit of 25 takes the health from 100 to 75; a second one would leave 50.
    EXPECT_FLOAT_EQ(near.getHealth(), 75) << "hit once over both steps";
    // The solid stands at +5 on x from the centre, so a push away from the explosion gives it a
    // positive x velocity.
    EXPECT_GT(near.getLinearVelocity().x, 0);

    // The third argument makes this a manager for the tactical scene. It has pools of its own, so
    // the same hash starts from nothing here.
    ExplosionManager tactical(world.get(), combat::engine().ogre->sceneManager(), true);
    tactical.createExplosion(Ogre::Vector3::ZERO, hash, Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, false);
    const auto* mapped = static_cast<ImpactExplosion*>(tactical.findPool(hash)->active.front().get());
    EXPECT_EQ(mapped->getImpactVolume(), nullptr) << "no impact volume in the tactical scene";
    EXPECT_EQ(mapped->getName().back(), 't');
    EXPECT_FALSE(mapped->causesShake());
}

TEST_F(ExplosionTest, TheWorldsExplosionsTakeTheSettingsLimitAndMoveWithItsRecentring)
{
    const std::uint32_t hash = explosion("testWorldBurst", "<maxSounds attr1=\"0\"/><life attr1=\"5\"/>");
    // The world has its own manager, separate from the fixture's, so it must be given the link
    // before it can report sounds.
    world->getExplosions()->setLink(&link);
    world->setExplosionVolume(0.02f);
    for (int i = 0; i < 5; ++i)
        world->getExplosions()->createExplosion(Ogre::Vector3(1, 2, 3), hash, Ogre::Quaternion::IDENTITY,
                                                Ogre::Vector3::ZERO, true);
    const ExplosionManager::Pool& burst = *world->getExplosions()->findPool(hash);
    EXPECT_EQ(burst.active.size(), 3u) << "a particle count of 0.02 allows two, and one more is made";
    EXPECT_EQ(link.sounds.size(), 5u) << "the world's explosions sound through the link";

    // The offset is added to every playing explosion: 1 - 1000 gives -999 on x, and y and z stay.
    world->recentre(Ogre::Vector3(-1000, 0, 0));
    for (const auto& playing : burst.active)
        EXPECT_EQ(playing->getNode()->getPosition(), Ogre::Vector3(-999, 2, 3));
}

class AreaOfEffectTest : public CombatWorld
{
protected:
    AreaOfEffect_LibraryObject* definition(const std::string& id, const std::string& keys)
    {
        return objectstest::defineOnce(library().areaOfEffects, id, "<objectID attr1=\"" + id + "\"/>" + keys);
    }
    // Steps the field until it ends (at most ten seconds); the seconds it lasted.
    static float lifetime(AreaOfEffectObject& field)
    {
        // The step is counted before the update, so a field that ends in its first update reports
        // 0.1 s and not 0.
        float seconds = 0;
        while (seconds < 10) {
            seconds += 0.1f;
            if (field.update(0.1f))
                return seconds;
        }
        // A field that never ends comes out at about 10, the number the cases below use for
        // lasting for ever.
        return seconds;
    }

    // As a fixture member it outlives the solids that point to it, which are locals of the test
    // bodies.
    PhysicalObject_LibraryObject plain{ObjectType::Other};
};

TEST_F(AreaOfEffectTest, TheLifeDecidesWhenAFieldEnds)
{
    struct Case
    {
        const char* name;
        const char* keys;
        float seconds;
    };
    // 1 is a special value and not a second of life: it lasts for ever just as 0 does, while 1.5
    // is counted down.
    const Case cases[] = {
        {"a life of 1 lasts for ever", "<lifeTimer attr1=\"1\"/>", 10},
        {"a life of 0 lasts for ever", "<lifeTimer attr1=\"0\"/>", 10},
        {"1.5 s without an effect ends after its life", "<lifeTimer attr1=\"1.5\"/>", 1.5f},
    };
    int index = 0;
    for (const Case& c : cases) {
        AreaOfEffectObject field(world.get(), definition("testLife" + std::to_string(index++), c.keys),
                                 Ogre::Vector3::ZERO, Ogre::Vector3(10, 10, 10));
        // Time moves in steps of 0.1 s, so the end may be seen one step late; the tolerance is
        // that step and a little for rounding.
        EXPECT_NEAR(lifetime(field), c.seconds, 0.11f) << c.name;
    }
}

TEST_F(AreaOfEffectTest, AFieldWithAnEffectFadesOutBeforeItEnds)
{
    AreaOfEffectObject field(world.get(),
                             definition("testGlow", "<lifeTimer attr1=\"1.55\"/><particleSystemName attr1=\"glow\"/>"),
                             Ogre::Vector3::ZERO, Ogre::Vector3(10, 10, 10));
    ASSERT_NE(field.getEffect(), nullptr);
    EXPECT_TRUE(field.getEffect()->isRunning());
    // Fifteen steps make 1.5 s and the sixteenth makes 1.6 s, past the life of 1.55 s. That step
    // starts the fade but still returns false. The life lies between two steps, so rounding can't
    // move the end.
    for (int i = 0; i < 16; ++i)
        EXPECT_FALSE(field.update(0.1f));
    EXPECT_TRUE(field.getEffect()->isFading() || !field.getEffect()->isRunning());
    // The effect has no particles left to fade: the next update ends the field.
    EXPECT_NEAR(lifetime(field), 0.1f, 0.01f);
}

TEST_F(AreaOfEffectTest, TheFieldDamagesItsKindsEachSecondTheyStay)
{
    AreaOfEffectObject field(world.get(),
                             definition("testShipsOnly", "<damage attr1=\"6\"/><affectedObjects attr1=\"ship\"/>"),
                             Ogre::Vector3::ZERO, Ogre::Vector3(30, 30, 30));
    Solid ship(world.get(), ObjectType::Ship, &plain, "ship", Ogre::Vector3(5, 0, 0));
    Solid rock(world.get(), ObjectType::Debris, &plain, "rock", Ogre::Vector3(-5, 0, 0));
    for (int frame = 0; frame < 30; ++frame) {
        field.update(1.0f / 60);
        world->getPhysics()->step(1.0f / 60);
    }
    // 30 steps of 1/60 s are half a second, and 6 damage per second over that time is 3, so 100
    // becomes 97.
    EXPECT_NEAR(ship.getHealth(), 97, 0.01f);
    EXPECT_FLOAT_EQ(rock.getHealth(), 100);
}

TEST_F(AreaOfEffectTest, ARemovedOwnerLeavesTheFieldOwnerlessInPlace)
{
    Solid owner(world.get(), ObjectType::Station, &plain, "generator", Ogre::Vector3(50, 0, 0));
    AreaOfEffectObject field(world.get(), definition("testOwned", ""), Ogre::Vector3(50, 0, 0),
                             Ogre::Vector3(10, 10, 10));
    field.setOwner(&owner);
    owner.setPosition(Ogre::Vector3(60, 0, 0));
    field.update(0.1f);
    EXPECT_EQ(field.getPosition(), Ogre::Vector3(60, 0, 0)) << "an owned field follows its owner";
    // The owner object itself is still alive here; the call only tells the field to let go of it.
    field.onObjectRemoved(&owner);
    EXPECT_EQ(field.getOwner(), nullptr);
    field.update(0.1f);
    // The field stays where the owner last took it and doesn't return to its starting point at 50.
    EXPECT_EQ(field.getPosition(), Ogre::Vector3(60, 0, 0));
}

} // namespace
