// Asteroids knock off babies under fire and break into two pieces; their ore value and life; debris life
// and turrets.

#include "data/Asteroid_LibraryObject.h"
#include "data/Debris_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/Random.h"
#include "objects/Asteroid.h"
#include "objects/Debris.h"
#include "platform/ParticleSystem.h"
#include "support/CombatWorld.h"
#include "support/ScopedDefinition.h"
#include "weapons/Turret.h"

namespace {

class AsteroidDebrisTest : public CombatWorld
{
protected:
    // The meshes must exist under these names before a test body makes an asteroid or a piece of
    // debris, so they are built here as plain boxes.
    AsteroidDebrisTest()
    {
        for (const char* mesh : {"asteroidSmall.mesh", "asteroidOre.mesh", "asteroidLarge.mesh", "debrisPlate.mesh",
                                 "debrisWreck.mesh", "debrisHull.mesh"})
            combat::boxMesh(mesh, Ogre::Vector3(4, 4, 4));
    }

    // The id is used both as the display name and, hashed, as the definition, so it must be one
    // the library knows.
    Asteroid* rock(const std::string& id, const Ogre::Vector3& position = Ogre::Vector3::ZERO)
    {
        return world->getFactories().addAsteroid(id + " test", id, hashString(id), Ogre::Quaternion::IDENTITY, position,
                                                 false);
    }
    // Finds asteroids by a part of their name, which is how the tests tell babies and death pieces
    // from the rock they came from. The result keeps the world's order, and an empty list means
    // none were made.
    std::vector<Asteroid*> named(const std::string& part) const
    {
        std::vector<Asteroid*> found;
        for (Asteroid* asteroid : world->getAsteroids())
            if (asteroid->getName().find(part) != std::string::npos)
                found.push_back(asteroid);
        return found;
    }
    // Fixes the hit point, the direction and the weapon type, so that the amount is the one thing
    // that differs between calls.
    static void hit(Asteroid& asteroid, float amount)
    {
        asteroid.takeDamage(amount, false, nullptr, Ogre::Vector3(0, 0, -2), Ogre::Quaternion::IDENTITY, nullptr,
                            WeaponType::Projectile);
    }
};

TEST_F(AsteroidDebrisTest, BabiesNeedEnoughDamageAndAPauseBetweenThem)
{
    Asteroid* boulder = rock("asteroidLarge01");
    // Set before the first hit, because the baby is later expected to have the bonus too.
    boulder->setOreBonus(true);
    hit(*boulder, 60);
    EXPECT_TRUE(named(" baby_roid ").empty()) << "no baby within 1.5 s of the start";
    boulder->update(1.6f);
    // Brings the damage to 60 + 30 = 90, now with 1.6 s gone. The earlier 60 was not lost, it only
    // came too soon.
    hit(*boulder, 30);
    ASSERT_EQ(named(" baby_roid ").size(), 1u) << "90 damage over 1.6 s";
    Asteroid* baby = named(" baby_roid ").front();
    EXPECT_EQ(baby->getDefinition()->objectIDHash, hashString("asteroidSmall01"));
    EXPECT_TRUE(baby->isLifeLimited());
    EXPECT_FLOAT_EQ(baby->getLifeTimer(), 20);
    EXPECT_TRUE(baby->hasOreBonus());

    // The pause starts anew with the first baby. This hit and the 5 after 1.0 s come too early,
    // but they are kept: after 0.6 s more, the next 5 makes 40 in all and the second baby appears.
    // The 30 right after that falls into a new pause.
    hit(*boulder, 30);
    boulder->update(1.0f);
    hit(*boulder, 5);
    EXPECT_EQ(named(" baby_roid ").size(), 1u);
    boulder->update(0.6f);
    hit(*boulder, 5);
    EXPECT_EQ(named(" baby_roid ").size(), 2u) << "damage taken in the pause counts toward the next";
    hit(*boulder, 30);
    EXPECT_EQ(named(" baby_roid ").size(), 2u);
}

TEST_F(AsteroidDebrisTest, DestroyedAsteroidBreaksIntoTwoPiecesDriftingApartAlongY)
{
    // The kinds of the two pieces checked below depend on random draws, so the seed must be set
    // before the asteroid is created and broken.
    seedRandom(11);
    Asteroid* boulder = rock("asteroidLarge01", Ogre::Vector3(100, 0, 0));
    hit(*boulder, 10000);
    EXPECT_TRUE(boulder->isFinished());
    const std::vector<Asteroid*> pieces = named(" death_roid ");
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0]->getDefinition()->objectIDHash, hashString("asteroidOre01"));
    EXPECT_EQ(pieces[1]->getDefinition()->objectIDHash, hashString("asteroidSmall01"));
    // The inverse orientation turns the velocity into the piece's own frame. There it runs along Y
    // alone, from 0 to 4 for the first piece and from -4 to 0 for the second.
    const Ogre::Vector3 first = pieces[0]->getOrientation().Inverse() * pieces[0]->getLinearVelocity();
    const Ogre::Vector3 second = pieces[1]->getOrientation().Inverse() * pieces[1]->getLinearVelocity();
    EXPECT_NEAR(first.x, 0, 1e-3f);
    EXPECT_NEAR(first.z, 0, 1e-3f);
    EXPECT_GE(first.y, 0);
    EXPECT_LE(first.y, 4);
    EXPECT_NEAR(second.x, 0, 1e-3f);
    EXPECT_NEAR(second.z, 0, 1e-3f);
    EXPECT_LE(second.y, 0);
    EXPECT_GE(second.y, -4);
    EXPECT_GT(pieces[0]->getPosition().distance(pieces[1]->getPosition()), 1) << "pushed apart";
    // Both a further hit and an update are tried, as either could set off the break again.
    hit(*boulder, 10);
    boulder->update(0.1f);
    EXPECT_EQ(named(" death_roid ").size(), 2u) << "a broken asteroid breaks only once";
}

TEST_F(AsteroidDebrisTest, OreValueNeedsAnOreAsteroidWithLifeLeft)
{
    Asteroid* ore = rock("asteroidOre01");
    // Read from the definition rather than written as a number, so a change to the game data does
    // not break the test.
    const int value = static_cast<Asteroid_LibraryObject*>(ore->getDefinition())->oreValue;
    EXPECT_EQ(ore->getOreValue(), value);
    EXPECT_EQ(rock("asteroidSmall01")->getOreValue(), 0);
    ore->setLifeTimer(5);
    // 5.5 s outlasts the 5 s of life, and from then on the same asteroid is worth nothing.
    ore->update(5.5f);
    EXPECT_EQ(ore->getOreValue(), 0);
}

TEST_F(AsteroidDebrisTest, LifeLimitAndCarriedRocks)
{
    Asteroid* capped = rock("asteroidSmall01");
    // The cap leaves the timer at 0 instead of setting it to 5, yet it marks the rock as
    // life-limited, so the next update ends it. An update returns true when the object is done.
    capped->capLifeTimer(5);
    EXPECT_TRUE(capped->isLifeLimited());
    EXPECT_FLOAT_EQ(capped->getLifeTimer(), 0);
    EXPECT_TRUE(capped->update(0.1f)) << "ends on its next update";

    Asteroid* scooped = rock("asteroidSmall01");
    // A negative timer means no limit, so the rock lives on.
    scooped->setLifeTimer(-0.1f);
    EXPECT_FALSE(scooped->isLifeLimited());
    EXPECT_FALSE(scooped->update(0.1f));

    Asteroid* carried = rock("asteroidSmall01");
    carried->setLifeTimer(2);
    PhysicalObject_LibraryObject carrierDefinition(ObjectType::Other);
    PhysicalObject carrier(world.get(), "carrier", "carrier", ObjectType::Other, &carrierDefinition,
                           Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
    // While something is attached, the life timer stands still: an update of 3 s leaves the 2 s
    // untouched. Once the carrier is removed, the same update ends the rock.
    carried->addAttachedObject(&carrier);
    EXPECT_FALSE(carried->update(3));
    EXPECT_FLOAT_EQ(carried->getLifeTimer(), 2);
    carried->removeAttachedObject(&carrier);
    EXPECT_TRUE(carried->update(3));
}

TEST_F(AsteroidDebrisTest, DebrisLifeEndsInAnExplosionUnlessItMustSurvive)
{
    Debris* plate = world->getFactories().addDebris("plate", hashString("debrisPlate01"), Ogre::Quaternion::IDENTITY,
                                                    Ogre::Vector3::ZERO, hashString("neutral"), false, false);
    ASSERT_NE(plate, nullptr);
    EXPECT_TRUE(plate->hasLifeLimit());
    // The life varies between 60 and 62 s, which is why the loop below runs 63 steps of one
    // second: enough for any value in that range.
    EXPECT_GE(plate->getLife(), 60);
    EXPECT_LT(plate->getLife(), 62);
    Debris* kept = world->getFactories().addDebris("kept", hashString("debrisPlate01"), Ogre::Quaternion::IDENTITY,
                                                   Ogre::Vector3(50, 0, 0), hashString("neutral"), false, false);
    // Both pieces share a definition and get the same updates, so this flag is what keeps the
    // second one from ending.
    kept->setMustSurvive(true);
    for (int i = 0; i < 63; ++i) {
        plate->update(1);
        kept->update(1);
    }
    EXPECT_TRUE(plate->isFinished());
    EXPECT_FALSE(kept->isFinished());

    Debris* wreck = world->getFactories().addDebris("wreck", hashString("debrisWreck01"), Ogre::Quaternion::IDENTITY,
                                                    Ogre::Vector3(-50, 0, 0), hashString("neutral"), false, false);
    EXPECT_FALSE(wreck->hasLifeLimit());
    // Having no life limit does not protect against damage: a large enough hit still finishes the
    // wreck.
    wreck->takeDamage(1000, false, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, nullptr,
                      WeaponType::Projectile);
    EXPECT_TRUE(wreck->isFinished());
}

TEST_F(AsteroidDebrisTest, DebrisSmokesFromEveryDamagePointAtFullHealth)
{
    ScopedDefinition<Debris_LibraryObject> plate(library().getDebris(hashString("debrisPlate01")));
    // The two health points lie far apart, at 0.9 and 0.1, and the piece is at 1, above both. Both
    // effects must run all the same, so for debris the threshold does not hold an effect back. The
    // points are put into the definition before the piece is made from it.
    DamagePointRecord high;
    high.damageEffectID = hashString("damage00");
    high.healthPoint = 0.9f;
    DamagePointRecord low = high;
    low.damageEffectID = hashString("damage01");
    low.healthPoint = 0.1f;
    plate->damagePoints = {high, low};

    Debris* piece = world->getFactories().addDebris("smoking", hashString("debrisPlate01"), Ogre::Quaternion::IDENTITY,
                                                    Ogre::Vector3(0, 0, -80), hashString("neutral"), false, false);

    ASSERT_NE(piece, nullptr);
    EXPECT_FLOAT_EQ(piece->getHealthFraction(), 1);
    const auto& effects = piece->getEffects().getDamageEffects();
    ASSERT_EQ(effects.size(), 2u);
    for (const auto& effect : effects)
        EXPECT_TRUE(effect.started && effect.system->isRunning());
}

TEST_F(AsteroidDebrisTest, DebrisTurretsAreNamedAfterTheWreck)
{
    Debris* hull = world->getFactories().addDebris("hull", hashString("debrisHull01"), Ogre::Quaternion::IDENTITY,
                                                   Ogre::Vector3::ZERO, hashString("pirates"), false, false);
    ASSERT_NE(hull, nullptr);
    // Turrets are asked for explicitly here, after the wreck has been made.
    hull->createTurrets();
    ASSERT_EQ(hull->getTurrets().size(), 1u);
    // The wreck's name "hull" is followed by "t0" for the first turret; whatever comes after that
    // is left open.
    EXPECT_EQ(hull->getTurrets()[0]->getName().rfind("hullt0", 0), 0u);
    EXPECT_FALSE(hull->update(0.1f));
}

} // namespace
