// The death sequence of in-space objects: the death timer, the health check, kill, the final step to
// "finished", and the world's removal of a finished object.

#include "framework/Random.h"
#include "objects/AreaOfEffectObject.h"
#include "objects/Explosion.h"
#include "objects/ExplosionManager.h"
#include "objects/ObjectFixture.h"
#include "objects/OtherPhysicalObject.h"

#include "data/AreaOfEffect_LibraryObject.h"
#include "data/Other_LibraryObject.h"
#include "support/XmlRecord.h"

#include <OgreSceneNode.h>

namespace {

// Each test brings an object to its end by damage or by kill() and reads the state in between. The
// first tests fill in the fixture's shared definition and then call make(), in that order, because
// the new object takes its death timer from there. These objects are stepped by calling update()
// on them directly. The crate tests hand their object to the world instead, so world->update()
// runs the timer, makes the final explosion and reports the removal to gameState. Frame lengths
// are chosen around the moment the timer drops below zero.
class DeathTest : public ObjectFixture
{};

TEST_F(DeathTest, DeathTimerGetsItsRandomPartOnlyAboveATenthOfASecond)
{
    // The middle two rows are the border: 0.1 itself still gets no random part, 0.11 does.
    const struct
    {
        float timer;
        bool randomPart;
    } cases[] = {{0, false}, {0.1f, false}, {0.11f, true}, {3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timer);
        definition.deathTimer = c.timer;
        seedRandom(77);
        // Takes the number that make() will draw. Seeding again with the same value replays the
        // sequence, so this holds only while the timer's draw is the first one made during
        // creation.
        const int draw = randomInt(2500);
        seedRandom(77);
        auto object = make("doomed");
        // The draw counts milliseconds: a draw of 1200 on a timer of 0.11 gives 0.11 + 1.2 = 1.31
        // s.
        const float expected = c.randomPart ? c.timer + static_cast<float>(draw) * 0.001f : c.timer;
        EXPECT_FLOAT_EQ(object->getDeathTimer(), expected);
    }
}

TEST_F(DeathTest, ZeroHealthStartsTheTimerAndTheObjectFinishesWhenItRunsOut)
{
    // 0.1 is the longest timer without a random part, so the frame lengths below can be added up
    // exactly.
    definition.deathTimer = 0.1f;
    auto object = make("doomed");
    // An undamaged object must survive both an update and a health check; otherwise the dying
    // state below would prove nothing about the damage.
    object->update(0.02f);
    object->checkHealth();
    EXPECT_FALSE(object->isDying());

    // Dying starts inside takeDamage itself; no update or checkHealth call comes between the hit
    // and the expectations.
    object->takeDamage(150, false, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, nullptr, WeaponType::None);
    EXPECT_TRUE(object->isDying());
    EXPECT_TRUE(object->isKilledByDamage());
    // 0.1 less 0.06 leaves 0.04, the next frame leaves 0, and only the third goes below zero,
    // where update() answers true.
    EXPECT_FALSE(object->update(0.06f));
    EXPECT_FALSE(object->update(0.04f)); // exactly 0 left: not yet below
    EXPECT_TRUE(object->update(0.01f));
    EXPECT_TRUE(object->isFinished());
    EXPECT_FALSE(object->isDirectlyKilled());
}

TEST_F(DeathTest, KillExplodesAtOnceWithoutTimerAndRunsTheSequenceWithOne)
{
    // Without a timer there is no dying stage: kill() finishes the object before it returns, with
    // no update needed.
    definition.deathTimer = 0;
    auto instant = make("instant");
    instant->kill();
    EXPECT_TRUE(instant->isFinished());
    EXPECT_TRUE(instant->isDirectlyKilled());
    EXPECT_FALSE(instant->isKilledByDamage());

    // Short enough to get no random part, so the single frame of 0.1 s is sure to run past it.
    definition.deathTimer = 0.05f;
    auto timed = make("timed");
    timed->kill();
    EXPECT_TRUE(timed->isDying());
    EXPECT_FALSE(timed->isFinished());
    // kill() was called here too, but the flag stays false because the object goes through the
    // timed sequence.
    EXPECT_FALSE(timed->isDirectlyKilled());
    EXPECT_TRUE(timed->update(0.1f));
}

TEST_F(DeathTest, PlayerKillNeedsAQuarterOfTheHealthFromThePlayerSideOrAPlayerLastAttacker)
{
    // Puts the border at 250: the cases below use 251 and 250 to show that the share must be above
    // a quarter, not equal to it.
    definition.health = 1000;
    auto player = make("player ship", "player");
    auto pirate = make("raider", "pirates");

    auto untouched = make("untouched");
    EXPECT_FALSE(untouched->isPlayerKill());

    // 10 of 1000 is far below a quarter; it counts because the player is the last attacker.
    auto byPlayer = make("by player");
    byPlayer->recordAttacker(player.get(), 10);
    EXPECT_TRUE(byPlayer->isPlayerKill());

    // The pirate hits last, so only the damage share can decide: 251 is more than 250.
    auto mostlyPlayer = make("mostly player");
    mostlyPlayer->recordAttacker(player.get(), 251);
    mostlyPlayer->recordAttacker(pirate.get(), 10);
    EXPECT_TRUE(mostlyPlayer->isPlayerKill());

    auto littlePlayer = make("little player");
    littlePlayer->recordAttacker(player.get(), 250);
    littlePlayer->recordAttacker(pirate.get(), 10);
    EXPECT_FALSE(littlePlayer->isPlayerKill());
}

TEST_F(DeathTest, OtherObjectDiesAfterExactlyItsTimerAndTheWorldRemovesIt)
{
    // This kind of object gets no random part: 2 is well above 0.1, yet the timer is expected to
    // be exactly 2.
    auto crateDefinition = makeRecord<Other_LibraryObject>(
        R"(<objectID attr1="crate"/><health attr1="50"/><deathTimer attr1="2"/><deathSpin x="0" y="1" z="0"/>)");
    // The world takes over the raw pointer with insertObject. After the frame that removes the
    // crate, the test reads only the world and gameState, not the pointer.
    auto* crate = new OtherPhysicalObject(world.get(), "crate 7", "Crate 7", Ogre::Quaternion::IDENTITY,
                                          Ogre::Vector3::ZERO, crateDefinition.get(), hashString("neutral"));
    crate->createBody();
    world->insertObject(crate);
    EXPECT_FLOAT_EQ(crate->getDeathTimer(), 2);

    crate->takeDamage(60, false, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, nullptr, WeaponType::None);
    EXPECT_TRUE(crate->isDying());
    EXPECT_EQ(crate->getAngularVelocity(), Ogre::Vector3(0, 1, 0)); // the definition's spin, signs unchanged
    world->update(0.5f);
    // Together with the frame before, this makes four times 0.5, exactly 2 s. The timer then
    // stands at 0, not below, so nothing is removed until the extra 0.1 s.
    for (int frame = 0; frame < 3; ++frame)
        world->update(0.5f);
    EXPECT_TRUE(gameState.removed.empty());
    world->update(0.1f);
    EXPECT_EQ(gameState.removed, std::vector<std::string>{"crate 7"});
    EXPECT_TRUE(world->getOtherObjects().empty());
    EXPECT_EQ(world->getMessages().get(WorldFactory::CombatLine).text, "Crate 7 has been destroyed!");
    EXPECT_FLOAT_EQ(world->getMessages().get(WorldFactory::CombatLine).secondsLeft, 4.9f); // 5 s, less this frame
}

TEST_F(DeathTest, DyingMakesThePreExplosionAndTheEndTheFinalOneWhereTheObjectIsAndMovingWithIt)
{
    auto crateDefinition =
        makeRecord<Other_LibraryObject>(R"(<objectID attr1="crate"/><health attr1="50"/><deathTimer attr1="0.1"/>)"
                                        R"(<preExplosionID attr1="explode01"/><explosionID attr1="explode00"/>)");
    auto* crate = new OtherPhysicalObject(world.get(), "crate 8", "Crate 8", Ogre::Quaternion::IDENTITY,
                                          Ogre::Vector3(100, 0, 0), crateDefinition.get(), hashString("neutral"));
    crate->createBody();
    world->insertObject(crate);
    // Gives the crate a speed that the final explosion has to take over; the drift at the end is
    // measured against it.
    crate->setLinearVelocity(Ogre::Vector3(0, 0, -10));
    const ExplosionManager& explosions = *world->getExplosions();
    const std::uint32_t pre = hashString("explode01");
    const std::uint32_t final = hashString("explode00");

    crate->takeDamage(60, false, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, nullptr, WeaponType::None);
    // The pool of an explosion is looked up by the hash of its ID and is null until one has been
    // made, so the null check must come before the size check.
    ASSERT_NE(explosions.findPool(pre), nullptr);
    ASSERT_EQ(explosions.findPool(pre)->active.size(), 1u);
    EXPECT_EQ(explosions.findPool(pre)->active.front()->getNode()->getPosition(), Ogre::Vector3(100, 0, 0));
    EXPECT_EQ(explosions.findPool(final), nullptr) << "the final explosion waits for the death timer";

    // One frame longer than the whole timer: the crate dies, explodes and is removed within it.
    world->update(0.2f);
    ASSERT_NE(explosions.findPool(final), nullptr);
    ASSERT_EQ(explosions.findPool(final)->active.size(), 1u);
    const Explosion& last = *explosions.findPool(final)->active.front();
    // Kept as the starting point for the drift. Only x is compared with the crate's first place,
    // because the crate moves along z.
    const Ogre::Vector3 start = last.getNode()->getPosition();
    EXPECT_NEAR(start.x, 100, 1e-3);
    EXPECT_EQ(gameState.removed, std::vector<std::string>{"crate 8"});
    // Half a second at -10 along z is a drift of -5.
    world->update(0.5f);
    EXPECT_TRUE(last.getNode()->getPosition().positionEquals(start + Ogre::Vector3(0, 0, -5), 1e-3f))
        << "the explosion drifts with the velocity the crate had";
}

TEST_F(DeathTest, KillWithoutTimerMakesOnlyTheFinalExplosionAtOnce)
{
    definition.deathTimer = 0;
    definition.explosionID = hashString("explode00");
    definition.preExplosionID = hashString("explode01");
    // The definition does offer a pre-explosion, so its absence below comes from the skipped dying
    // stage and not from missing data.
    definition.hasPreExplosion = true;
    auto object = make("instant");
    object->kill();
    const ExplosionManager& explosions = *world->getExplosions();
    ASSERT_NE(explosions.findPool(hashString("explode00")), nullptr);
    EXPECT_EQ(explosions.findPool(hashString("explode00"))->active.size(), 1u);
    EXPECT_EQ(explosions.findPool(hashString("explode01")), nullptr) << "no dying, no pre-explosion";
}

TEST_F(DeathTest, ASelfDestructLeavesItsFieldWhereTheObjectDiedAndNoOtherDeathDoes)
{
    definition.deathTimer = 0;
    // The plain kill runs first as the counter-example; both objects share one world, so the
    // number of fields is read anew in each pass.
    for (const bool selfDestruct : {false, true}) {
        auto object = make(selfDestruct ? "blown" : "killed");
        // A place away from the origin, so that a field left at the default position would be
        // noticed.
        object->setPosition(Ogre::Vector3(40, 0, -70));
        object->setSelfDestruct(selfDestruct);
        const std::size_t fieldsBefore = world->getAreaEffects().size();
        object->kill();
        ASSERT_EQ(world->getAreaEffects().size(), fieldsBefore + (selfDestruct ? 1 : 0)) << selfDestruct;
        if (!selfDestruct)
            continue;
        // The count has just grown by one, so the last entry is the new field.
        const AreaOfEffectObject* field = world->getAreaEffects().back();
        EXPECT_EQ(field->getDefinition()->objectIDHash, hashString("frigateSD00"));
        EXPECT_TRUE(field->getPosition().positionEquals(Ogre::Vector3(40, 0, -70)));
        EXPECT_EQ(field->getOwner(), nullptr) << "the field outlives its maker";
    }
}

} // namespace
