// Ships in a fight: fire requests that last one frame, weapons hold under the AI, turrets that choose and
// follow targets, the raiders' missile launchers in their primary volley, and a duel of two gunships fought
// through to the end.

#include "framework/Random.h"
#include "ships/ShipWeapons.h"
#include "support/CombatWorld.h"
#include "weapons/Hardpoint.h"
#include "weapons/Missile.h"
#include "weapons/Turret.h"

namespace {

// The hits a ship was given, kept beyond the ship's deletion.
struct Tally
{
    int hits = 0;
    float damage = 0;
    float startHealth = 0;
    float endHealth = 0;
};

// A ship that adds up the damage of every hit it is given.
class TalliedShip : public Ship
{
public:
    TalliedShip(Tally& tally, WorldFactory* world, const std::string& name, Ship_LibraryObject* definition,
                const Ogre::Vector3& position, const Ogre::Quaternion& orientation, std::uint32_t faction)
        : Ship(world, name, name, definition, false, orientation, position, faction), tally(tally)
    {
        tally.startHealth = tally.endHealth = getHealth();
    }
    ~TalliedShip() override { tally.endHealth = getHealth(); }
    void takeDamage(float amount, bool antiCapital, PhysicalObject* attacker, const Ogre::Vector3& position,
                    const Ogre::Quaternion& orientation, PhysicalObject* aimedAt, WeaponType type) override
    {
        if (!isDying()) {
            ++tally.hits;
            tally.damage += amount;
        }
        Ship::takeDamage(amount, antiCapital, attacker, position, orientation, aimedAt, type);
        tally.endHealth = getHealth();
    }

private:
    Tally& tally;
};

class ShipCombatTest : public CombatWorld
{
protected:
    ShipCombatTest() { seedRandom(11); }

    TalliedShip* tallied(Tally& tally, const std::string& id, const std::string& name, const std::string& faction,
                         const Ogre::Vector3& position, const Ogre::Quaternion& orientation)
    {
        return file(
            new TalliedShip(tally, world.get(), name, shipDefinition(id), position, orientation, hashString(faction)));
    }

    static void frame(WorldFactory& sector) { sector.update(1.0f / 60); }

    // Kept by the fixture: the world deletes the surviving ship after the test body.
    Tally hunterTally;
    Tally droneTally;
};

TEST_F(ShipCombatTest, AFireRequestLastsOneFrame)
{
    Ship* ship = addShip("hornet", "Gunner", "player");
    Hardpoint* gun = ship->weapons().getPrimaryHardpoints().front();
    ship->weapons().firePrimaryWeapons(true);
    EXPECT_TRUE(ship->weapons().getPrimaryTrigger());
    EXPECT_TRUE(gun->getTrigger());
    frame(*world);
    EXPECT_TRUE(gun->hasFiredThisFrame());
    EXPECT_FALSE(ship->weapons().getPrimaryTrigger());
    for (int i = 0; i < 60; ++i) {
        frame(*world);
        ASSERT_FALSE(gun->hasFiredThisFrame()) << "no new request, no new shot";
    }
}

// One press of the secondary fire launches one salvo, however long the launcher then waits.
TEST_F(ShipCombatTest, ASecondaryFireRequestLaunchesOneSalvo)
{
    Ship* ship = addShip("hornet", "Launcher", "player");
    Hardpoint* launcher = ship->weapons().getSecondaryHardpoints().front();
    ship->weapons().fireSecondaryWeapons(true);
    frame(*world);
    EXPECT_TRUE(launcher->hasFiredThisFrame());
    EXPECT_FALSE(launcher->getTrigger());
    // The missile shows its definition's name, not the pool's numbering.
    for (const auto& pool : world->getMunitionPools().missiles())
        for (const Missile* missile : pool.active)
            EXPECT_EQ(missile->getDisplayName(), "Dart");
    for (int i = 0; i < 60 * 10; ++i) {
        frame(*world);
        ASSERT_FALSE(launcher->hasFiredThisFrame()) << "a launch without a request, frame " << i;
    }
}

// Holding the secondary fire asks again every frame, and the launcher goes on launching a dart each time it is
// ready (every half second), so a two-second hold launches a dart after another.
TEST_F(ShipCombatTest, AHeldSecondaryFireKeepsLaunching)
{
    Ship* ship = addShip("hornet", "Holder", "player");
    Hardpoint* launcher = ship->weapons().getSecondaryHardpoints().front();
    int launches = 0;
    for (int i = 0; i < 60 * 2; ++i) {
        ship->weapons().fireSecondaryWeapons(true);
        frame(*world);
        launches += launcher->hasFiredThisFrame() ? 1 : 0;
    }
    EXPECT_GE(launches, 3);
}

TEST_F(ShipCombatTest, WeaponsHoldSilencesTheGunsOnlyUnderTheAI)
{
    Ship* ship = addShip("hornet", "Holder", "pirates");
    ship->weapons().setWeaponsHold(true);
    ship->setAIActive(true);
    ship->weapons().firePrimaryWeapons(true);
    frame(*world);
    EXPECT_FALSE(ship->weapons().getPrimaryHardpoints().front()->hasFiredThisFrame());
    ship->setAIActive(false);
    ship->weapons().firePrimaryWeapons(true);
    frame(*world);
    EXPECT_TRUE(ship->weapons().getPrimaryHardpoints().front()->hasFiredThisFrame());
}

TEST_F(ShipCombatTest, SecondaryTriggerFiresOnlyTheSecondaryGroup)
{
    Ship* ship = addShip("hornet", "Gunner", "player");
    ship->weapons().fireSecondaryWeapons(true);
    frame(*world);
    EXPECT_FALSE(ship->weapons().getPrimaryHardpoints().front()->hasFiredThisFrame());
}

TEST_F(ShipCombatTest, TheRaidersFireIonBoltsAndStormPodsWithTheirPrimaryWeapons)
{
    // The AI pulls only the primary trigger, so the launchers of the pirates' fighter and corvette sit in
    // that group: every attack fires them with the guns.
    const struct
    {
        const char* ship;
        const char* missile;
        int kind;
    } cases[] = {
        {"jackal01", "ionBolt01", Missile::EnergyMissileType},
        {"warden01", "stormPod01", Missile::AreaMissile},
    };
    Ship* prey = addShip("halberd01", "Prey", "player", Ogre::Vector3(0, 0, -600));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ship);
        Ship* raider = addShip(c.ship, std::string("Raider ") + c.ship, "pirates", Ogre::Vector3(0, 0, 0));
        raider->setTargetDirect(prey);
        for (int i = 0; i < 10; ++i) {
            raider->computeTargetDistance();
            raider->updateAimPoint();
            raider->weapons().firePrimaryWeapons(true);
            frame(*world);
        }
        int launched = 0;
        for (const auto& pool : world->getMunitionPools().missiles())
            for (const Missile* missile : pool.active) {
                EXPECT_EQ(pool.definitionKey, hashString(c.missile));
                EXPECT_EQ(missile->getMissileType(), c.kind);
                ++launched;
            }
        EXPECT_GT(launched, 0);
        world->removeShip(raider);
        for (int i = 0; i < 60 * 10; ++i)
            frame(*world);
    }
}

TEST_F(ShipCombatTest, PointDefenseTurretFindsAHostileShipAndTurnsToIt)
{
    // The carrier's pulse turret stands on top in the point-defense role; a raider comes in on its right.
    Ship* carrier = addShip("ark01", "Carrier", "player");
    Ship* raider = addShip("hornet", "Raider", "pirates", Ogre::Vector3(300, 0, 0));
    addShip("hornet", "Friend", "player", Ogre::Vector3(-100, 0, 0));
    Turret* turret = carrier->weapons().getAutoTurrets().front();
    ASSERT_EQ(turret->getRole(), Turret::PointDefenseRole);
    for (int i = 0; i < 150; ++i)
        frame(*world);
    EXPECT_EQ(turret->getTarget(), raider);
    // Turned to face the raider: its yaw node's forward axis points along +x.
    const Ogre::Vector3 facing = turret->getYawNode()->_getDerivedOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z;
    EXPECT_GT(facing.dotProduct(Ogre::Vector3::UNIT_X), 0.99f);
}

TEST_F(ShipCombatTest, TurretTurnsNoFasterThanItsTurnSpeedAndStopsAtItsYawLimit)
{
    Ship* carrier = addShip("ark01", "Carrier", "player");
    addShip("hornet", "Raider", "pirates", Ogre::Vector3(0, 0, 300)); // straight behind
    Turret* turret = carrier->weapons().getAutoTurrets().front();
    float previous = turret->getOwnYawDegrees();
    float largestStep = 0;
    for (int i = 0; i < 400; ++i) {
        frame(*world);
        largestStep = std::max(largestStep, std::abs(turret->getOwnYawDegrees() - previous));
        previous = turret->getOwnYawDegrees();
    }
    // pulseTurret01 turns 60 degrees a second and may turn 170 degrees either way.
    EXPECT_LE(largestStep, 60.0f / 60 + 1e-3f);
    EXPECT_LE(std::abs(turret->getOwnYawDegrees()), 170.0f);
    EXPECT_GT(std::abs(turret->getOwnYawDegrees()), 168.0f);
}

TEST_F(ShipCombatTest, TwoGunshipsDuelUntilOneIsDestroyedAndTheDamageIsTheSumOfTheHits)
{
    const Ogre::Quaternion turned(Ogre::Degree(180), Ogre::Vector3::UNIT_Y);
    Ship* hunter = tallied(hunterTally, "hornet", "Hunter", "player", Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
    Ship* drone = tallied(droneTally, "fighterDrone01", "Drone", "pirates", Ogre::Vector3(0, 0, -250), turned);
    hunter->setTargetDirect(drone);
    drone->setTargetDirect(hunter);
    int frames = 0;
    for (; frames < 60 * 60 && world->getShips().size() == 2; ++frames) {
        // What an attack order does each frame: aim at the target and pull the trigger.
        for (Ship* ship : world->getShips()) {
            ship->computeTargetDistance();
            ship->updateAimPoint();
            ship->weapons().firePrimaryWeapons(true);
        }
        frame(*world);
    }
    ASSERT_EQ(world->getShips().size(), 1u) << "after " << frames << " frames";
    // The hornet's two guns and 120 health outlast the drone's one gun and 25 health: five pulse rounds bring
    // it to 0, and the sixth, fired with the fifth from the other gun, lands in the same frame, before the
    // drone's own update finds its health gone.
    ASSERT_EQ(world->getShips().front(), hunter);
    EXPECT_EQ(droneTally.hits, 6);
    EXPECT_FLOAT_EQ(droneTally.startHealth - droneTally.endHealth, droneTally.damage);
    EXPECT_FLOAT_EQ(hunterTally.startHealth - hunterTally.endHealth, hunterTally.damage);
    EXPECT_FLOAT_EQ(hunterTally.damage, 5.0f * static_cast<float>(hunterTally.hits));
}

} // namespace
