// The damage pipeline of every in-space object: the order of its steps, shields and armour, the must-survive
// floor, what a dying or removed object ignores, attacker records, damage over time, shield recharge and repair.

#include "objects/ObjectFixture.h"

#include <cmath>

namespace {

// Follows damage and repair through an object step by step. Tests set the shared definition, make
// an object from it, strike it with hit() and then drive the timed parts by hand. update() only
// sets the length of the frame, and the separate update calls for shield, attackers, burns and
// repair then apply it, each call counting the same frame again until the next update(). The
// expected values therefore depend on the order and number of these calls.
class DamageTest : public ObjectFixture
{};

TEST_F(DamageTest, HitGoesThroughScalingArmourAndFloorInOrder)
{
    const struct Case
    {
        const char* what;
        float armour;
        float multiplier; // 0: none set
        bool difficulty;
        bool mustSurvive;
        bool doubled;
        WeaponType type;
        // Matters only in the beam row, where armour counts per second: 10 x 0.02 = 0.2 is taken
        // from a hit of 1, so 0.8 is lost and 99.2 remains.
        float frameTime;
        float damage;
        // What is left of 100. With doubling, difficulty and multiplier together, 50 becomes 100,
        // then 99, then 49.5, leaving 50.5. The must-survive row stops at the default share of
        // 0.125, which is 12.5.
        float health;
    } cases[] = {
        {"plain hit", 0, 0, false, false, false, WeaponType::None, 0.02f, 30, 70},
        {"doubled hit", 0, 0, false, false, true, WeaponType::None, 0.02f, 30, 40},
        {"multiplier", 0, 2, false, false, false, WeaponType::None, 0.02f, 10, 80},
        {"difficulty factor 0.99", 0, 0, true, false, false, WeaponType::None, 0.02f, 100, 1},
        {"difficulty before multiplier", 0, 0.5f, true, false, true, WeaponType::None, 0.02f, 50, 50.5f},
        {"armour stops a small hit", 10, 0, false, false, false, WeaponType::None, 0.02f, 8, 100},
        {"armour subtracted", 10, 0, false, false, false, WeaponType::None, 0.02f, 30, 80},
        {"armour per second for damage over time", 10, 0, false, false, false, WeaponType::Beam, 0.02f, 1, 99.2f},
        {"armour per hit for missiles", 10, 0, false, false, false, WeaponType::Missile, 0.02f, 30, 80},
        {"must-survive floor", 0, 0, false, true, false, WeaponType::None, 0.02f, 500, 12.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before make(), since the object takes its armour from the definition.
        definition.armor = c.armour;
        auto object = make("target");
        // Gives the object its frame time before the hit, as armour against a beam is scaled by
        // it.
        object->update(c.frameTime);
        if (c.multiplier > 0)
            object->setDamageMultiplier(c.multiplier);
        object->setDifficultyDamage(c.difficulty);
        object->setMustSurvive(c.mustSurvive);
        hit(*object, c.damage, nullptr, c.type, c.doubled);
        EXPECT_NEAR(object->getHealth(), c.health, 1e-3f);
        // Holds also in the row where armour stops the whole hit: a hit of 8 against armour 10
        // costs nothing but still marks the object and stores the point.
        EXPECT_TRUE(object->wasDamagedRecently());
        EXPECT_EQ(object->getLastHitPoint(), Ogre::Vector3(1, 2, 3));
        EXPECT_FALSE(object->isDying());
    }
}

TEST_F(DamageTest, ShieldAbsorbsAHitThenTheNextGoesToHealth)
{
    definition.shieldHealth = 20;
    definition.shieldHealthRechargeCountDownTime = 0;
    definition.shieldHealthRechargePercentPerSecond = 0.25f;
    definition.armor = 10;
    auto object = make("shielded");
    // The shield starts empty and the recharge countdown at 5 s.
    object->update(5.5f);
    // The countdown runs from 5 to 5 - 5.5 = -0.5. The call that ends the countdown does not
    // recharge yet, so the shield is still empty here.
    object->updateShieldRecharge();
    EXPECT_FLOAT_EQ(object->getShieldRechargeCountdown(), -0.5f);
    object->update(1);
    object->updateShieldRecharge();
    // One second at 0.25 of a maximum of 20 gives 5.
    EXPECT_FLOAT_EQ(object->getShield(), 5);

    // A shield above zero swallows the whole hit, however large: 5 - 100 = -95. Armour does not
    // reduce it, and nothing spills over to health.
    hit(*object, 100);
    EXPECT_FLOAT_EQ(object->getShield(), -95);
    EXPECT_FLOAT_EQ(object->getHealth(), 100);
    EXPECT_TRUE(object->wasShieldHit());

    // With the shield below zero the hit passes it by and meets the armour: 30 - 10 = 20 is lost.
    hit(*object, 30);
    EXPECT_FLOAT_EQ(object->getShield(), -95);
    EXPECT_FLOAT_EQ(object->getHealth(), 80);
}

TEST_F(DamageTest, ShieldRechargeWaitsForTheDelayAfterTheLastHitAndStopsAtTheMaximum)
{
    definition.shieldHealth = 40;
    definition.shieldHealthRechargeCountDownTime = 2;
    definition.shieldHealthRechargePercentPerSecond = 0.5f;
    auto object = make("shielded");
    hit(*object, 1);
    object->update(0.5f);
    object->updateShieldRecharge(); // damaged recently: the countdown restarts at the delay
    EXPECT_FLOAT_EQ(object->getShieldRechargeCountdown(), 2);
    EXPECT_FALSE(object->wasShieldHit());

    object->update(1);
    // Must run before the recharge calls, because while the object counts as damaged recently each
    // of them would set the countdown back to 2.
    object->updateDamageEffects(); // the once-a-second tick ends "damaged recently"
    EXPECT_FALSE(object->wasDamagedRecently());
    object->updateShieldRecharge();
    // Both calls use the same frame of 1 s, so the countdown goes 2, 1, 0 and the shield is still
    // empty.
    object->updateShieldRecharge();
    EXPECT_FLOAT_EQ(object->getShieldRechargeCountdown(), 0);
    EXPECT_FLOAT_EQ(object->getShield(), 0);
    // The first call that finds the countdown finished adds 0.5 x 40 = 20.
    object->updateShieldRecharge();
    EXPECT_FLOAT_EQ(object->getShield(), 20);
    // Five more steps of 20 would make 120; the shield must stop at 40.
    for (int i = 0; i < 5; ++i)
        object->updateShieldRecharge();
    EXPECT_FLOAT_EQ(object->getShield(), 40);
    EXPECT_FLOAT_EQ(object->getShieldFraction(), 1);
}

TEST_F(DamageTest, DyingObjectIgnoresHitsAndHealingButNotDamageOverTimeAndARemovedOneTakesNothing)
{
    auto pirate = make("pirate", "pirates");
    const struct
    {
        const char* state;
        bool removed;
        float health; // 60 after the first hit; a dying one loses 10 to the burn and 10 raw
        bool burning;
    } cases[] = {{"dying", false, 40, true}, {"removed", true, 60, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        auto object = make("target");
        hit(*object, 40);
        if (c.removed)
            object->markRemoved();
        else
            object->die();
        // The frame for the burn: 100 a second x 0.1 s = 10.
        object->update(0.1f);
        // For the dying object neither this hit nor the healing counts, so health stays at 60;
        // burn and raw damage then bring it to 50 and 40. The removed object stays at 60
        // throughout.
        hit(*object, 30, pirate.get(), WeaponType::None, true);
        object->heal(10);
        object->addDamageOverTime(7, 100, 100, 5, 5);
        object->updateDamageOverTime();
        object->applyDamageRaw(10, Ogre::Vector3::ZERO, WeaponType::None);
        object->recordAttacker(pirate.get(), 500);
        EXPECT_FLOAT_EQ(object->getHealth(), c.health);
        EXPECT_TRUE(object->getAttackers().all().empty());
        // The dying object accepts the burn entry, the removed one refuses it.
        EXPECT_EQ(object->getDamageOverTime().all().empty(), !c.burning);
        EXPECT_EQ(object->getLastAttackerFaction(), nullptr);
    }
}

TEST_F(DamageTest, AttackersAreRecordedOnlyAcrossHostileLinesAndBecomeHostileWhenHeavy)
{
    // Large enough that 301 damage stays under 5 % of the health, which is 500, so only the fixed
    // limit of 300 can make the player hostile.
    definition.health = 10000;
    auto station = make("station", "neutral");
    auto raider = make("raider", "pirates");
    auto friendLike = make("neutral twin", "neutral");
    auto player = make("player ship", "player");

    hit(*station, 10, nullptr);
    hit(*station, 10, friendLike.get()); // same faction: no record
    hit(*station, 100, raider.get());    // pirates are hostile to a neutral faction: no attacker record
    hit(*station, 301, player.get());    // the player's standing 50 is neutral: recorded
    // All four hits cost health, 10 + 10 + 100 + 301 = 421, whether or not the attacker is
    // recorded.
    EXPECT_FLOAT_EQ(station->getHealth(), 10000 - 421);
    EXPECT_FLOAT_EQ(station->getPlayerDamage(), 301);
    EXPECT_EQ(station->getLastAttackerFaction(), player->getFaction());
    ASSERT_EQ(station->getAttackers().all().size(), 1u);
    EXPECT_EQ(station->getAttackers().all()[0].object, player.get());

    // 301 is above 300, though below 5 % of 10000: hostile at the next one-second tick.
    station->update(0.5f);
    station->updateAttackers();
    EXPECT_TRUE(station->getHostileList().empty() == false);
    EXPECT_TRUE(station->isHostileToPlayer());
    // The record is dropped once it has made its attacker hostile.
    EXPECT_TRUE(station->getAttackers().all().empty());

    // An object already hostile to the player keeps no more records of the player's side.
    hit(*station, 50, player.get());
    EXPECT_TRUE(station->getAttackers().all().empty());
}

TEST_F(DamageTest, AttackerRecordsAgeAndDecayAndFollowTheRemovalOfTheAttacker)
{
    definition.health = 10000;
    auto station = make("station", "neutral");
    auto player = make("player ship", "player");
    hit(*station, 100, player.get());
    // A second hit by the same attacker adds to the existing record, 100 + 100 = 200, instead of
    // opening another. The total stays below the limit of 300.
    hit(*station, 100, player.get());
    ASSERT_EQ(station->getAttackers().all().size(), 1u);
    EXPECT_FLOAT_EQ(station->getAttackers().all()[0].damage, 200);
    EXPECT_FLOAT_EQ(station->getAttackers().all()[0].secondsLeft, 3);

    for (int tick = 0; tick < 4; ++tick) {
        station->update(1);
        station->updateAttackers();
    }
    // 3 s of life, then one tick past it: a quarter of the damage remains.
    EXPECT_FLOAT_EQ(station->getAttackers().all()[0].damage, 50);
    EXPECT_TRUE(station->getHostileList().empty());

    // The record holds a pointer to the attacker, so it has to go when that object leaves the
    // world.
    station->onObjectRemoved(player.get());
    EXPECT_TRUE(station->getAttackers().all().empty());
    player->markRemoved();
    // A removed attacker gets no new record, even for a hit far above the limit.
    hit(*station, 1000, player.get());
    EXPECT_TRUE(station->getAttackers().all().empty());
}

TEST_F(DamageTest, PaidRansomEndsBeforeThePlayerBecomesAnEnemy)
{
    definition.health = 10000;
    auto station = make("station", "neutral");
    auto player = make("player ship", "player");
    station->getFaction()->payRansom();
    // Above the limit of 300, so without the ransom the next attacker update would make the player
    // hostile.
    hit(*station, 400, player.get());
    station->update(0.1f);
    station->updateAttackers();
    // The first update spends the ransom instead and keeps the record, so the second update, one
    // second later, can still act on it.
    EXPECT_FALSE(station->getFaction()->isRansomPaid());
    EXPECT_FALSE(station->isHostileToPlayer());
    EXPECT_EQ(station->getAttackers().all().size(), 1u);
    station->update(1);
    station->updateAttackers();
    EXPECT_TRUE(station->isHostileToPlayer());
}

TEST_F(DamageTest, DamageOverTimeAddsUpToItsMaximaPerWeaponAndEndsWithItsSource)
{
    auto object = make("target");
    auto beamShip = make("beam ship", "pirates");
    object->addDamageOverTime(1, 10, 15, 2, 3, beamShip.get());
    // Entries of one weapon are merged and capped: 10 + 10 is held at 15 a second, and 2 + 2 at 3
    // seconds. Another weapon gets an entry of its own.
    object->addDamageOverTime(1, 10, 15, 2, 3, beamShip.get());
    object->addDamageOverTime(2, 4, 100, 1, 100);
    // A reference to the object's own list, so the later checks see entries vanish without
    // fetching it again.
    const auto& entries = object->getDamageOverTime().all();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_FLOAT_EQ(entries[0].damagePerSecond, 15);
    EXPECT_FLOAT_EQ(entries[0].secondsLeft, 3);

    object->update(0.5f);
    object->updateDamageOverTime();
    // Half a second costs 15 x 0.5 = 7.5 for the first weapon and 4 x 0.5 = 2 for the second.
    EXPECT_FLOAT_EQ(object->getHealth(), 100 - 7.5f - 2);
    // Burning leaves no attacker record, although the first entry knows its source.
    EXPECT_TRUE(object->getAttackers().all().empty());

    object->update(0.6f);
    // Weapon 2 had 0.5 s left, less than the frame of 0.6 s, and is dropped without a last partial
    // share. Weapon 1 costs 15 x 0.6 = 9.
    object->updateDamageOverTime(); // weapon 2 ran out; only weapon 1 hits
    EXPECT_EQ(entries.size(), 1u);
    EXPECT_FLOAT_EQ(object->getHealth(), 90.5f - 9);

    object->onObjectRemoved(beamShip.get());
    EXPECT_TRUE(entries.empty());
}

TEST_F(DamageTest, AutoRepairWaitsForItsCountdownAndNeverDividesByZero)
{
    definition.bAutoRepair = true;
    definition.autoRepairTime = 50;
    auto object = make("repairing");
    EXPECT_FLOAT_EQ(object->getRepairRate(), 0.2f); // 100 / 50 x 0.1 health per second
    hit(*object, 50);
    // Set after the hit, so the wait starts from a known value: 1 s, of which the first frame uses
    // half.
    object->setRepairCountdown(1);
    object->update(0.5f);
    object->updateAutoRepair();
    EXPECT_FLOAT_EQ(object->getHealth(), 50);
    EXPECT_FALSE(object->isRepairing());
    object->update(1);
    object->updateAutoRepair();
    // The countdown ends inside this frame, yet the whole second is repaired: 0.2 x 1. A shield
    // would only start recharging at the next call.
    EXPECT_FLOAT_EQ(object->getHealth(), 50.2f);
    EXPECT_TRUE(object->isRepairing());

    // A repair time of zero would mean dividing the health by zero. The object is instead made
    // whole in one update, does not count as repairing, and reports a finite rate.
    definition.autoRepairTime = 0;
    auto instant = make("no repair time");
    hit(*instant, 60);
    instant->update(0.02f);
    instant->updateAutoRepair();
    EXPECT_FLOAT_EQ(instant->getHealth(), 100);
    EXPECT_FALSE(instant->isRepairing());
    EXPECT_TRUE(std::isfinite(instant->getRepairRate()));
}

TEST_F(DamageTest, HealingAndHealthChanges)
{
    auto object = make("target");
    object->heal(30);
    EXPECT_FLOAT_EQ(object->getHealth(), 100);
    hit(*object, 50);
    // The share is taken of the maximum, not of the present health: 0.2 x 100 = 20 on top of 50.
    object->healFraction(0.2f);
    EXPECT_FLOAT_EQ(object->getHealth(), 70);
    // Setting a share directly is not capped, unlike healing, so health can stand above the
    // maximum.
    object->setHealthFraction(1.5f);
    EXPECT_FLOAT_EQ(object->getHealth(), 150);
    // Takes 40 % off the maximum, and health above the new limit of 60 is cut down to it.
    object->applyMaxHealthPenalty(0.4f);
    EXPECT_FLOAT_EQ(object->getMaxHealth(), 60);
    EXPECT_FLOAT_EQ(object->getHealth(), 60);

    // Switching must-survive on keeps at least the present share.
    object->setHealthFraction(0.05f);
    // The present share of 0.05 is below the default of 0.125, so the floor moves down to it and
    // switching the flag on does not raise the health.
    object->setMustSurvive(true);
    EXPECT_FLOAT_EQ(object->getMustSurviveHealth(), 0.05f);
    object->setHealth(-3);
    object->setMustSurvive(true);
    // Health below zero is lifted to a small positive value, so a must-survive object is never
    // left without any.
    EXPECT_FLOAT_EQ(object->getHealth(), 0.01f);
}

TEST_F(DamageTest, HealthTextColoursByPercentage)
{
    const struct
    {
        float fraction;
        // The colour codes pile up as health falls: each lower band adds its code behind those
        // before it, and the last one in front of the number decides its colour. The first two
        // rows fix the upper limit at exactly 75 %.
        const char* text;
    } cases[] = {
        {0.75f, "[colour='FF00FF00']75%[colour='FFFFFFFF']"},
        {0.74f, "[colour='FF00FF00'][colour='FFFFFF00']74%[colour='FFFFFFFF']"},
        {0.44f, "[colour='FF00FF00'][colour='FFFFFF00'][colour='FFFF0000']44%[colour='FFFFFFFF']"},
        {-0.5f, "[colour='FF00FF00'][colour='FFFFFF00'][colour='FFFF0000']0%[colour='FFFFFFFF']"},
    };
    auto object = make("target");
    for (const auto& c : cases) {
        object->setHealthFraction(c.fraction);
        EXPECT_EQ(object->getHealthText(), c.text) << c.fraction;
    }
    // The last row set -0.5, but the share is reported as 0, as in the text.
    EXPECT_FLOAT_EQ(object->getHealthFraction(), 0);
}

} // namespace
