// The ship's damage, hit sides, hit reactions and destruction.

#include "ships/Ship.h"

#include "ai/ShipAIManager.h"
#include "data/DialogType.h"
#include "data/ShipClass.h"
#include "framework/Random.h"
#include "world/WorldFactory.h"

#include <algorithm>

namespace {

constexpr float hitShowTime = 1.5f;
constexpr float autoRepairHold = 20;
// Small craft flown by the player take 85 percent of a hit.
constexpr float smallCraftPlayerFactor = 0.85f;
constexpr float antiCapitalFactor = 2;
constexpr float instantKillFactor = 10;
constexpr float hardHitImpulse = 250;
// Seconds for which hits are added up towards a heavy hit; onHit restarts the time with each hit
// that is not a missile.
constexpr float hitWindow = 2;
// Share of the maximum health that the added-up damage must exceed to count as heavy.
constexpr float heavyHitShare = 0.05f;
constexpr float destroyedMessageSeconds = 5;
constexpr float chatterPause = 0.5f;
constexpr float chatterHealthShare = 0.75f;
// A random value out of 100 above these speaks: 4, 15, 10 and 20 lines in 100.
constexpr int friendlyDamagedAbove = 95;
constexpr int hostileDamagedAbove = 84;
constexpr int friendlyDyingAbove = 89;
constexpr int hostileDyingAbove = 79;
// The player's ship draws no collision remark once it is this close to death.
constexpr float collisionRemarkHealthShare = 0.05f;

// Reads and resets in one step, so a hit amount is handed out once and the next call gets 0 until
// a new hit comes in.
float takeAmount(float& amount, bool& flag)
{
    const float taken = amount;
    amount = 0;
    flag = false;
    return taken;
}

} // namespace

// Entry point for weapon hits. The amount is scaled first, and the scaled value then goes to the
// attacker record, the health, the AI and the hit reactions, so they all agree. A dying ship or
// one attached to something ignores the hit completely.
void Ship::takeDamage(float amount, bool antiCapital, PhysicalObject* attacker, const Ogre::Vector3& position,
                      const Ogre::Quaternion& orientation, PhysicalObject* attackerTarget, WeaponType damageType)
{
    if (isDying() || attached)
        return;
    setHitTimer(hitShowTime);
    const ShipClass size = shipClassOf(sizeClass);
    // Relies on OreDrone to Gunship being one unbroken range of the ShipClass values.
    const bool smallCraft = size >= ShipClass::OreDrone && size <= ShipClass::Gunship;
    // The two factors exclude each other. A hit of 100 becomes 85 on a player's fighter, 200 on a
    // larger ship if the weapon is antiCapital, and stays 100 on other small craft.
    if (smallCraft && playerControlled)
        amount *= smallCraftPlayerFactor;
    if (!smallCraft && antiCapital)
        amount *= antiCapitalFactor;
    // No health check here: the ship's update runs it once a frame.
    recordAttacker(attacker, amount);
    applyDamage(amount, position, orientation, damageType);
    // Each hit restarts the hold, so automatic repair waits until the ship has been left alone for
    // a while.
    setRepairCountdown(autoRepairHold);
    aiManager->onDamaged(attacker, attackerTarget, amount);
    onHit(damageType, amount);
    damageChatter();
}

bool Ship::isPlayersSide() const
{
    return getFactionType() == FactionType::Player;
}

bool Ship::isPlayersTarget() const
{
    const Ship* player = world ? world->getQueries().getPlayerShip() : nullptr;
    return player && player->getTarget() == this;
}

void Ship::speak(DialogType line)
{
    if (world)
        world->getNotices().sendComms(this, static_cast<int>(line), true);
}

// Called once per hit, and the timer is stepped here and not in an update. Nothing is said above
// 75 percent health, and a chance that is used up restarts the pause even when the random draw
// stays silent.
void Ship::damageChatter()
{
    chatterTimer -= frameTime;
    if (chatterTimer > 0 || getHealthFraction() > chatterHealthShare)
        return;
    chatterTimer = chatterPause;
    if (isPlayersSide() && !isPlayerShip()) {
        if (randomInt(100) > friendlyDamagedAbove)
            speak(DialogType::DamagedFriendly);
        return;
    }
    if (randomInt(100) > hostileDamagedAbove && isPlayersTarget())
        speak(DialogType::DamagedHostile);
}

// Must run before the ship starts dying, as die does it. A ship of another side speaks only if the
// player made the kill and has it targeted.
void Ship::dyingChatter()
{
    if (isPlayersSide()) {
        if (randomInt(100) > friendlyDyingAbove)
            speak(DialogType::DyingFriendly);
        return;
    }
    if (randomInt(100) > hostileDyingAbove && isPlayerKill() && isPlayersTarget())
        speak(DialogType::DyingHostile);
}

// Called by ShipDocks when two ships touch and no docking comes of it; it speaks for ships outside
// the player's faction that are touched by the player's ship.
void Ship::collisionRemark(const Ship* other)
{
    if (getFactionType() == FactionType::Player || !other || !other->isPlayerShip())
        return;
    if (other->getHealthFraction() >= collisionRemarkHealthShare)
        speak(DialogType::Collision);
}

void Ship::onCapturedBy(Faction* capturer)
{
    // The attacks and the followers are dealt with before the base class handles the capture.
    aiManager->removeAttacksOnFaction(capturer);
    if (world)
        world->getOverworldRelays().setFactionOfFollowers(this, capturer);
    PhysicalObject::onCapturedBy(capturer);
}

void Ship::checkHealth()
{
    if (isDying() || getHealth() > 0)
        return;
    PhysicalObject::checkHealth();
}

// Destroys ships whose size class is no higher than the given one; None and ships that must
// survive are left alone. The damage is ten times the maximum health, applied raw and so without
// the scaling in takeDamage.
void Ship::destroyIfClassAtMost(int shipClass)
{
    if (shipClassOf(shipClass) == ShipClass::None || isMustSurvive() || shipClass < sizeClass)
        return;
    applyDamageRaw(instantKillFactor * getMaxHealth(), Ogre::Vector3::ZERO, WeaponType::None);
}

void Ship::onImpact(float impulse)
{
    PhysicalObject::onImpact(impulse);
    if (impulse >= hardHitImpulse)
        hardHit = true;
}

void Ship::recordHitSide(float damage)
{
    // The vector from the hit point to the ship's centre, turned into the ship's own axes, so its
    // signs are opposite to the side that was hit. A hit at local (5, 0, -20) gives (-5, 0, 20)
    // and counts as top and right.
    const Ogre::Vector3 local = getOrientation().Inverse() * (getPosition() - getLastHitPoint());
    if (local.z > 0) {
        hitTop = true;
        hitTopAmount += damage;
    } else {
        hitBottom = true;
        hitBottomAmount += damage;
    }
    // The full damage is entered here a second time: one hit marks one of top and bottom and one
    // of left and right. A value of exactly 0 goes to bottom or right.
    if (local.x > 0) {
        hitLeft = true;
        hitLeftAmount += damage;
    } else {
        hitRight = true;
        hitRightAmount += damage;
    }
}

void Ship::clearHitSides()
{
    hitTop = hitBottom = hitLeft = hitRight = false;
    hitTopAmount = hitBottomAmount = hitLeftAmount = hitRightAmount = 0;
}

float Ship::takeHitTop()
{
    return takeAmount(hitTopAmount, hitTop);
}

float Ship::takeHitBottom()
{
    return takeAmount(hitBottomAmount, hitBottom);
}

float Ship::takeHitLeft()
{
    return takeAmount(hitLeftAmount, hitLeft);
}

float Ship::takeHitRight()
{
    return takeAmount(hitRightAmount, hitRight);
}

// Records hit reactions for the player's ship alone; other ships return at once.
void Ship::onHit(WeaponType weaponType, float amount)
{
    if (!playerControlled && !isPlayerShip())
        return;
    hitThisFrame = true;
    recordHitSide(amount);
    // Missiles have their own flag and do not add to the heavy-hit sum.
    if (weaponType == WeaponType::Missile) {
        missileHitThisFrame = true;
        return;
    }
    hitWindowTimer = hitWindow;
    recentDamage += amount;
    // With 1000 maximum health, hits of 30 and 25 add up to 55, a share of 0.055, and make a heavy
    // hit; the sum then starts again from 0. The check for a positive maximum avoids a division by
    // zero.
    if (getMaxHealth() > 0 && recentDamage / getMaxHealth() > heavyHitShare) {
        heavyHit = true;
        recentDamage = hitWindowTimer = 0;
    }
}

void Ship::kill()
{
    startAllDamageEffects();
    die();
    markDirectlyKilled();
}

// Safe to call twice, since a dying ship returns at once. The cargo and docked ships are let go
// before startDying, so they do not go down with the ship.
void Ship::die()
{
    if (isDying())
        return;
    dyingChatter();
    setEnginesOff(true);
    docks->releasePods(false);
    docks->releaseOreRocks(false);
    launchDockedShips();
    if (aiManager->isActive())
        aiManager->deactivate();
    startDying();
    if (playerControlled && world)
        world->getGameRelays().playPlayerShipDestroyedCue();
}

void Ship::onDestroyed()
{
    // The name and the world are read after this call, so it must not delete the ship on the spot.
    explodeAndRemove();
    if (world)
        world->getMessages().set(WorldFactory::CombatLine, getColouredName() + " has been destroyed!",
                                 destroyedMessageSeconds);
}

void Ship::rechargeShield(float fractionPerSecond)
{
    if (!hasShield())
        return;
    // The rate is a share of the maximum: with 200 maximum, 0.1 per second and a frame of 0.02
    // seconds, 0.4 is added. The minimum stops it at full.
    setShield(std::min(getMaxShield(), getShield() + getMaxShield() * fractionPerSecond * getFrameTime()));
}
