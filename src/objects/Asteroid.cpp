/*
 * Turns damage into babies and break-up. Hits and mining lower the health through the base class,
 * then checkHealth may break the rock, then spawnBaby adds the damage to a running sum. update
 * drives the two clocks, the limited life and the time since the last baby, and reports when the
 * rock is finished. Both no health and a spent life lead to onDestroyed, which makes the pieces
 * before it removes the rock.
 */
#include "objects/Asteroid.h"

#include "data/Asteroid_LibraryObject.h"
#include "data/DataLibrary.h"
#include "framework/Random.h"
#include "world/WorldFactory.h"

namespace {
constexpr int oreAsteroid = 1;
constexpr int giantAsteroid = 7;
constexpr int titanicAsteroid = 8;
// Timers up to this many seconds do not switch the life limit on.
constexpr float longLife = 1;
constexpr float breakUpSpin = 0.025f;
} // namespace

Asteroid::Asteroid(WorldFactory* world, const std::string& name, const std::string& displayName,
                   const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
                   Asteroid_LibraryObject* definition)
    : PhysicalObject(world, name, displayName, ObjectType::Asteroid, definition, position, orientation)
{
    setupSceneLook();
    if (!definition)
        return;
    babySpawnDamage = definition->babySpawnDamage;
    setGravityHop(definition->asteroidSize == giantAsteroid || definition->asteroidSize == titanicAsteroid);
}

const Asteroid_LibraryObject* Asteroid::asteroidDefinition() const
{
    // The constructor takes only an asteroid definition, so the downcast fits; a null definition
    // stays null and callers must test for it.
    return static_cast<const Asteroid_LibraryObject*>(definition);
}

bool Asteroid::update(float seconds)
{
    setFrameTime(seconds);
    // A carried rock keeps its life until it is let go.
    if (lifeLimited && !hasAttachedObjects()) {
        lifeTimer -= seconds;
        // A rock with exactly 0 s left still lives; it breaks on the next uncarried update that
        // takes the timer below zero.
        if (lifeTimer < 0)
            onDestroyed();
    }
    updateDamageOverTime();
    checkHealth();
    // Starts at 0 for a new rock, so it sheds no baby in its first 1.5 s.
    timeSinceBaby += seconds;
    return isFinished();
}

void Asteroid::takeDamage(float amount, bool, PhysicalObject* attacker, const Ogre::Vector3& position,
                          const Ogre::Quaternion& orientation, PhysicalObject*, WeaponType weaponType)
{
    if (isRemoved())
        return;
    recordAttacker(attacker, amount);
    applyDamage(amount, position, orientation, weaponType);
    checkHealth();
    // Comes after the health check, so even the hit that breaks the rock can shed a baby. The
    // amount counted is the one handed in, not the health it cost.
    spawnBaby(amount, position, orientation);
}

void Asteroid::takeMiningDamage(float amount, const Ogre::Vector3& position, const Ogre::Quaternion& orientation)
{
    // No attacker is recorded for mining.
    applyDamageRaw(amount, position, WeaponType::Beam); // code 4: armour counts per second
    checkHealth();
    spawnBaby(amount, position, orientation);
}

void Asteroid::checkHealth()
{
    if (health <= 0 && !isFinished())
        onDestroyed();
}

void Asteroid::spawnBaby(float amount, const Ogre::Vector3& position, const Ogre::Quaternion& orientation)
{
    const Asteroid_LibraryObject* rock = asteroidDefinition();
    if (!rock || rock->babies.empty())
        return;
    // Damage adds up during the pause too. With a threshold of 40, hits of 25 at 0.5 s and 25 at 1
    // s make 50 but no baby; a hit of 5 at 1.6 s then releases one.
    damageSinceBaby += amount;
    if (timeSinceBaby < babyPauseSeconds || damageSinceBaby < babySpawnDamage)
        return;
    // Both start again from zero: damage above the threshold is not carried over, and a baby that
    // could not be created still costs a full wait.
    damageSinceBaby = 0;
    timeSinceBaby = 0;
    // The index needs randomInt(n) to stay within 0 to n - 1; the empty list was turned away
    // above.
    const BabyAsteroidRecord& entry =
        rock->babies[static_cast<size_t>(randomInt(static_cast<int>(rock->babies.size())))];
    Asteroid* baby = world->getFactories().createBabyAsteroid(position, orientation, entry.asteroidID,
                                                              entry.linearVelocity, rock->babyExplosionID);
    if (!baby)
        return;
    // An entry of 1 s or less leaves the baby without a life limit.
    baby->setLifeTimer(entry.lifeTimer);
    if (oreBonus)
        baby->setOreBonus(true);
}

Ogre::Vector3 Asteroid::randomDeathVelocity() const
{
    // Needs a definition. onDestroyed calls this only when there are pieces, and those come from a
    // definition.
    const Ogre::Vector3& spread = asteroidDefinition()->deathLinearVelocity;
    // The cast drops the fraction, so a spread of 12.7 draws as 12. The draws are separate
    // statements because C++ leaves the order of constructor arguments open, which could swap the
    // axes for the same random sequence.
    const float x = static_cast<float>(randomInt(static_cast<int>(spread.x)));
    const float y = static_cast<float>(randomInt(static_cast<int>(spread.y)));
    const float z = static_cast<float>(randomInt(static_cast<int>(spread.z)));
    return Ogre::Vector3(x, y, z);
}

void Asteroid::onDestroyed()
{
    const Asteroid_LibraryObject* rock = asteroidDefinition();
    DataLibrary* library = world ? world->getLibrary() : nullptr;
    std::vector<Asteroid*> pieces;
    if (rock && library)
        for (std::uint32_t id : rock->deathSpawnIDs) {
            // Unknown ids are skipped, so the first piece below is the first one really created,
            // not always the first id listed.
            const Asteroid_LibraryObject* pieceDefinition = library->getAsteroid(id);
            if (!pieceDefinition)
                continue;
            const std::string pieceName =
                pieceDefinition->name + " death_roid " + std::to_string(world->getFactories().nextAsteroidNumber());
            // Pieces start at the rock's own place and orientation, under its display name. Only
            // the first two are moved apart below.
            if (Asteroid* piece = world->getFactories().addAsteroid(pieceName, rock->displayName, id, getOrientation(),
                                                                    getPosition(), false))
                pieces.push_back(piece);
        }
    if (!pieces.empty()) {
        Asteroid* first = pieces[0];
        first->setOrientation(Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y));
        // A turn about Y leaves the Y axis alone, so this piece moves along the world's Y by its
        // own extent. For an unrotated rock at the origin and extents of 50, the first goes to y =
        // 50 and the second to y = -50.
        first->setPosition(first->getPosition() + first->getOrientation() * Ogre::Vector3(0, first->getMaxExtent(), 0));
        first->setLinearVelocity(first->getOrientation() * randomDeathVelocity());
        const float wx = static_cast<float>(randomInt(10));
        const float wy = static_cast<float>(randomInt(10));
        const float wz = static_cast<float>(randomInt(10));
        // A draw of 4 becomes 0.1. Both pieces get this same spin.
        const Ogre::Vector3 spin = Ogre::Vector3(wx, wy, wz) * breakUpSpin;
        first->setAngularVelocity(spin);
        if (pieces.size() > 1) {
            Asteroid* second = pieces[1];
            second->setOrientation(Ogre::Quaternion(Ogre::Degree(-90), Ogre::Vector3::UNIT_Y) * getOrientation());
            second->setPosition(second->getPosition() +
                                second->getOrientation() * Ogre::Vector3(0, -second->getMaxExtent(), 0));
            // A fresh draw, negated: the piece leaves the other way, but not at the same speed as
            // the first.
            second->setLinearVelocity(second->getOrientation() * -randomDeathVelocity());
            second->setAngularVelocity(spin);
        }
    }
    // Comes last because the pieces read their position and orientation from this rock.
    explodeAndRemove();
}

int Asteroid::getAsteroidType() const
{
    return definition ? asteroidDefinition()->asteroidType : 0;
}

int Asteroid::getOreValue() const
{
    // Exactly 0 s left still counts as life; only a timer below zero makes the ore worthless.
    if (!definition || isFinished() || (lifeLimited && lifeTimer < 0) || getAsteroidType() != oreAsteroid)
        return 0;
    return asteroidDefinition()->oreValue;
}

float Asteroid::getOreMultiplier() const
{
    return oreBonus && world ? world->getOverworldRelays().getPlayerEncounterFactor() : 1;
}

void Asteroid::setLifeTimer(float seconds)
{
    lifeTimer = seconds;
    // A value of 1 s or less is stored but does not count down on a rock without a limit. On a
    // rock already limited it does.
    if (seconds > longLife)
        lifeLimited = true;
}

void Asteroid::capLifeTimer(float seconds)
{
    // With 20 s left, a cap of 5 gives 5 and a cap of 30 leaves 20.
    if (seconds <= lifeTimer)
        lifeTimer = seconds;
    if (seconds > longLife)
        lifeLimited = true;
}
