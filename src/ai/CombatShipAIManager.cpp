/*
 * Decides whom a fighting ship attacks. An idle ship goes through lookForWork, which tries
 * targets, then class work, then an idle station; a busy one goes through recheckTargets, which
 * weighs the damage recorded for each attacker. Both run on their own countdowns fed by dt. The
 * two ranges fixed in the constructor bound the enemy searches.
 */
#include "ai/CombatShipAIManager.h"

#include "data/Ship_LibraryObject.h"
#include "framework/Random.h"
#include "ships/Ship.h"
#include "ships/ShipWeapons.h"

#include <algorithm>

namespace {
constexpr float aggressiveWeaponRanges = 1.5f;
constexpr float workScanPeriod = 1;
constexpr float attackerShareOfHealth = 0.1f;
constexpr int ripostePickAbove = 80;
constexpr int untargetablePassOver = 80;
constexpr int smallShipSizeLimit = 8;
} // namespace

CombatShipAIManager::CombatShipAIManager(WorldFactory* world, Ship* ship) : ShipAIManager(world, ship)
{
    setPosture(defaultPosture);
    const Ship_LibraryObject* definition = ship->getShipDefinition();
    aggressiveRange = definition ? definition->aggressiveRange : 0;
    // A range below 1 counts as not given. With a weapon range of 1000 the fallback is 1500, which
    // the minimum then raises to 2000.
    if (aggressiveRange < 1)
        aggressiveRange = aggressiveWeaponRanges * ship->weapons().getWeaponRange();
    aggressiveRange = std::max(aggressiveRange, minimumAggressiveRange);
    defensiveRange = definition ? definition->defensiveRange : 0;
    if (defensiveRange < 1)
        defensiveRange = ship->weapons().getWeaponRange();
    defensiveRange = std::max(defensiveRange, minimumDefensiveRange);
}

void CombatShipAIManager::lookForWork()
{
    // The scan countdown stands still during the drive as well.
    if (isInGravityDrive())
        return;
    if (workScanTimer > 0) {
        workScanTimer -= dt;
        return;
    }
    workScanTimer = workScanPeriod;
    // The order is a priority: class work is tried only when no target was acquired, and the idle
    // station only when both fail.
    if (acquireTarget() || lookForClassWork())
        return;
    takeIdleStation();
}

PhysicalObject* CombatShipAIManager::findAggressiveTarget()
{
    return findEnemyWithin(aggressiveRange, false);
}

PhysicalObject* CombatShipAIManager::findDefensiveTarget()
{
    return findEnemyWithin(defensiveRange, false);
}

bool CombatShipAIManager::recheckTargets()
{
    recheckTimer -= dt;
    if (recheckTimer > 0)
        return false;
    recheckTimer = recheckPeriod;
    if (attackers.empty())
        return false;
    // With a maximum health of 5000, attackers below 500 damage are ignored.
    const float threshold = attackerShareOfHealth * ship->getMaxHealth();
    const PhysicalObject* current = ship->getTarget();
    float currentDamage = 0;
    PhysicalObject* best = nullptr;
    float bestDamage = 0;
    for (const AttackerRecord& record : attackers) {
        if (record.damage < threshold || !ship->isHostileTo(record.attacker))
            continue;
        // The current target is only measured, never chosen as best, so a result always means a
        // change of target. If it is below the threshold or not hostile, its damage stays 0.
        if (record.attacker == current)
            currentDamage = record.damage;
        else if (record.damage > bestDamage) {
            best = record.attacker;
            bestDamage = record.damage;
        }
    }
    if (!best)
        return false;
    // An attacker that cannot be targeted is mostly left alone.
    if (best->isUntargetable() && randomInt(100) < untargetablePassOver)
        return false;
    const Ogre::Vector3 here = ship->getPosition();
    const bool smallShip = ship->getSizeClass() < smallShipSizeLimit;
    // Example: the current target did 900 and the best other attacker 700, so distance decides.
    // With 700 against 900, or a tie, the ship turns on the other attacker wherever it is.
    if (currentDamage > bestDamage) {
        // The current target did more: turn only when the other attacker is no farther away.
        if (!current || best->getPosition().squaredDistance(here) > current->getPosition().squaredDistance(here))
            return false;
        if (smallShip)
            orderRiposte(best, false);
        else
            attackNow(best);
        return true;
    }
    // A small ship ripostes here only when the attacker is inside its minimum weapon range and the
    // roll is above 80; otherwise it attacks outright.
    if (smallShip && ship->weapons().getMinWeaponRange() > best->getPosition().distance(here) &&
        randomInt(100) > ripostePickAbove)
        orderRiposte(best, false);
    else
        attackNow(best);
    return true;
}
