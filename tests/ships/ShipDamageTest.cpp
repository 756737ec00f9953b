// A ship's damage: scaling by size class and pilot, the hit and repair timers, instant kills by class, hit
// sides of the player's ship, hard impacts, and destruction through to the world's removal.

#include "ai/ShipAIManager.h"
#include "support/CombatWorld.h"

namespace {

class ShipDamageTest : public CombatWorld
{
protected:
    // Health lost to one hit of 100 at the ship's position.
    static float healthLostTo(Ship* ship, bool antiCapital)
    {
        const float before = ship->getHealth();
        ship->takeDamage(100, antiCapital, nullptr, ship->getPosition() + Ogre::Vector3(0, 0, -5),
                         Ogre::Quaternion::IDENTITY, nullptr, WeaponType::None);
        return before - ship->getHealth();
    }
};

TEST_F(ShipDamageTest, HitsScaleBySizeClassAndPilot)
{
    const struct
    {
        const char* id;
        bool playerFlown;
        bool antiCapital;
        float lost;
    } cases[] = {
        {"lancer01", true, true, 85},     // a player-flown gunship never takes double damage
        {"lancer01", true, false, 85},    // and takes 0.85 of every hit
        {"lancer01", false, true, 100},   // the same gunship under the AI
        {"bastion01", true, true, 200},   // a frigate takes double from anti-capital hits
        {"bastion01", false, false, 100}, // and plain hits in full
    };
    int index = 0;
    for (const auto& c : cases) {
        Ship* ship = addShip(c.id, "target " + std::to_string(index++), "pirates");
        ship->setPlayerControlled(c.playerFlown);
        EXPECT_FLOAT_EQ(healthLostTo(ship, c.antiCapital), c.lost) << c.id << " " << c.playerFlown;
    }
}

TEST_F(ShipDamageTest, EveryHitStartsTheHitTimerAndHoldsAutoRepair)
{
    Ship* ship = addShip("bastion01", "Target", "pirates");
    healthLostTo(ship, false);
    EXPECT_FLOAT_EQ(ship->getHitTimer(), 1.5f);
    EXPECT_FLOAT_EQ(ship->getAutoRepairDelay(), 20);
}

TEST_F(ShipDamageTest, DyingAndAttachedShipsIgnoreHits)
{
    Ship* carried = addShip("fighterDrone01", "Carried", "pirates");
    Ship* carrier = addShip("ark01", "Carrier", "pirates", Ogre::Vector3(0, 0, -100));
    ASSERT_FALSE(carried->attachTo(carrier, true));
    EXPECT_FLOAT_EQ(healthLostTo(carried, false), 0);
    EXPECT_FLOAT_EQ(carried->getHitTimer(), 0);
}

TEST_F(ShipDamageTest, HitsAreRecordedForTheAIWhichDoesNothingAtOnce)
{
    Ship* ship = addShip("bastion01", "Target", "pirates");
    Ship* attacker = addShip("warden01", "Attacker", "player", Ogre::Vector3(0, 0, 50));
    ship->setAIActive(true);
    ship->takeDamage(5, false, attacker, ship->getPosition(), Ogre::Quaternion::IDENTITY, ship, WeaponType::None);
    ship->takeDamage(5, false, attacker, ship->getPosition(), Ogre::Quaternion::IDENTITY, ship, WeaponType::None);
    EXPECT_FLOAT_EQ(ship->getAIManager()->getAttackerDamage(attacker), 10);
    EXPECT_TRUE(ship->getAIManager()->getEnemyTargets().empty());
    EXPECT_FALSE(ship->getAIManager()->hasOrders());
}

TEST_F(ShipDamageTest, InstantKillReachesClassesUpToTheGivenOne)
{
    const struct
    {
        const char* id;
        int killClass;
        bool mustSurvive;
        bool killed;
    } cases[] = {
        {"warden01", 4, false, true}, {"lancer01", 4, false, true},         {"bastion01", 4, false, false},
        {"warden01", 4, true, false}, {"fighterDrone01", 19, false, false},
    };
    int index = 0;
    for (const auto& c : cases) {
        Ship* ship = addShip(c.id, "kill " + std::to_string(index++), "pirates");
        ship->setMustSurvive(c.mustSurvive);
        ship->destroyIfClassAtMost(c.killClass);
        EXPECT_EQ(ship->getHealth() <= 0, c.killed) << c.id << " " << c.killClass;
    }
}

TEST_F(ShipDamageTest, PlayerShipRecordsTheSideOfEachHit)
{
    Ship* ship = addShip("bastion01", "Player", "player");
    ship->setPlayerControlled(true);
    const auto hitFrom = [&](const Ogre::Vector3& offset) {
        ship->takeDamage(10, false, nullptr, ship->getPosition() + offset, Ogre::Quaternion::IDENTITY, nullptr,
                         WeaponType::None);
    };
    hitFrom(Ogre::Vector3(0, 0, 20)); // from straight behind (+z): the bottom side, and the right
    EXPECT_TRUE(ship->wasHitBottom());
    EXPECT_FALSE(ship->wasHitTop());
    EXPECT_TRUE(ship->wasHitRight());
    hitFrom(Ogre::Vector3(-20, 0, -20)); // from the front left
    EXPECT_TRUE(ship->wasHitTop());
    EXPECT_TRUE(ship->wasHitLeft());
    EXPECT_FLOAT_EQ(ship->takeHitBottom(), 10);
    EXPECT_FLOAT_EQ(ship->takeHitBottom(), 0);
    EXPECT_FALSE(ship->wasHitBottom());
    EXPECT_FLOAT_EQ(ship->takeHitTop(), 10);

    Ship* aiShip = addShip("bastion01", "Other", "pirates");
    aiShip->takeDamage(10, false, nullptr, Ogre::Vector3(0, 0, 20), Ogre::Quaternion::IDENTITY, nullptr,
                       WeaponType::None);
    EXPECT_FALSE(aiShip->wasHitBottom() || aiShip->wasHitTop()) << "only the player's ship records sides";
}

TEST_F(ShipDamageTest, HeavyHitNeedsFivePercentWithinTwoSeconds)
{
    // Bastion: 3000 health, so 3 % is 90.
    for (const float gap : {1.0f, 2.5f}) {
        Ship* ship = addShip("bastion01", "Heavy " + std::to_string(gap), "player");
        ship->setPlayerControlled(true);
        bool heavy = false;
        ship->takeDamage(90, false, nullptr, ship->getPosition(), Ogre::Quaternion::IDENTITY, nullptr,
                         WeaponType::None);
        heavy = heavy || ship->isHeavyHit();
        for (float t = 0; t < gap; t += 0.25f)
            ship->update(0.25f);
        ship->takeDamage(90, false, nullptr, ship->getPosition(), Ogre::Quaternion::IDENTITY, nullptr,
                         WeaponType::None);
        heavy = heavy || ship->isHeavyHit();
        EXPECT_EQ(heavy, gap < 2) << gap;
    }
}

TEST_F(ShipDamageTest, MissileHitsAreFlaggedApart)
{
    Ship* ship = addShip("bastion01", "Player", "player");
    ship->setPlayerControlled(true);
    ship->takeDamage(10, false, nullptr, ship->getPosition(), Ogre::Quaternion::IDENTITY, nullptr, WeaponType::Missile);
    EXPECT_TRUE(ship->wasHitByMissile());
    EXPECT_TRUE(ship->wasHitThisFrame());
}

TEST_F(ShipDamageTest, HardHitFromAnImpactOf250)
{
    Ship* ship = addShip("bastion01", "Rammed", "pirates");
    ship->onImpact(249.9f);
    EXPECT_FALSE(ship->isHardHit());
    ship->onImpact(250);
    EXPECT_TRUE(ship->isHardHit());
}

TEST_F(ShipDamageTest, ShipWithoutHealthDiesInItsUpdateAndLeavesTheWorld)
{
    Ship* ship = addShip("lancer01", "Doomed", "pirates");
    ship->setAIActive(true);
    ship->takeDamage(1000, false, nullptr, ship->getPosition(), Ogre::Quaternion::IDENTITY, nullptr, WeaponType::None);
    for (int frame = 0; frame < 600 && world->getShips().size() == 1; ++frame)
        world->update(1.0f / 60);
    EXPECT_TRUE(world->getShips().empty());
    EXPECT_EQ(gameState.removed, std::vector<std::string>{"Doomed"});
}

} // namespace
