// The damage, repair and death of PhysicalObject.

#include "objects/PhysicalObject.h"

#include "data/PhysicalObject_LibraryObject.h"
#include "framework/Random.h"
#include "objects/ExplosionManager.h"
#include "world/WorldFactory.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

// Share of the definition's health that the player's recorded damage must exceed for a kill to
// count as the player's when another faction struck last.
constexpr float playerKillShare = 0.25f;
constexpr float heavyAttackerShare = 0.05f;
constexpr float attackerTickSeconds = 1;
constexpr float damageEffectTickSeconds = 1;
constexpr float repairShare = 0.1f;
// Keeps health above zero in setMustSurvive, so the floor worked out from it is above zero too.
constexpr float leastMustSurviveHealth = 0.01f;
constexpr float healthTextGreenFrom = 75;
constexpr float healthTextRedBelow = 45;

} // namespace

float PhysicalObject::getHealthFraction() const
{
    // Health below zero after a heavy hit reads as 0, and the maxHealth test prevents a division
    // by zero. There is no upper clamp.
    if (health < 0 || maxHealth <= 0)
        return 0;
    return health / maxHealth;
}

float PhysicalObject::getShieldFraction() const
{
    if (shield < 0 || maxShield <= 0)
        return 0;
    return shield / maxShield;
}

std::string PhysicalObject::getHealthText() const
{
    // Rounding up keeps a sliver of health from showing as 0%: a fraction of 0.004 shows as 1%.
    const float percent = std::ceil(getHealthFraction() * 100) / 100 * 100;
    std::string text = "[colour='FF00FF00']";
    // Colour tags are appended rather than replaced, and the last one before the number wins. At
    // 40 the text carries green, yellow and red, and shows red; at exactly 75 it stays green.
    if (percent < healthTextGreenFrom)
        text += "[colour='FFFFFF00']";
    if (percent < healthTextRedBelow)
        text += "[colour='FFFF0000']";
    std::ostringstream number;
    number << percent;
    return text + number.str() + "%[colour='FFFFFFFF']";
}

void PhysicalObject::setDamageMultiplier(float value)
{
    damageMultiplied = true;
    damageMultiplier = value;
}

void PhysicalObject::clearDamageMultiplier()
{
    damageMultiplied = false;
}

void PhysicalObject::takeDamage(float amount, bool doubled, PhysicalObject* attacker, const Ogre::Vector3& position,
                                const Ogre::Quaternion& orientation, PhysicalObject*, WeaponType weaponType)
{
    if (ignoresHits())
        return;
    if (doubled)
        amount *= 2;
    // The attacker is recorded before the health check, so a death caused by this hit already has
    // its faction and damage on record. The recorded amount includes the doubling but not
    // difficulty, shield or armour.
    recordAttacker(attacker, amount);
    applyDamage(amount, position, orientation, weaponType);
    checkHealth();
}

void PhysicalObject::applyDamage(float amount, const Ogre::Vector3& position, const Ogre::Quaternion&,
                                 WeaponType weaponType)
{
    applyDamageRaw(amount, position, weaponType);
    // With maxHealth 1000 and mustSurviveHealth 0.2, a hit that leaves 50 health is lifted back to
    // 200, so checkHealth sees a living object.
    if (mustSurvive)
        health = std::max(health, maxHealth * mustSurviveHealth);
}

void PhysicalObject::applyDamageRaw(float amount, const Ogre::Vector3& position, WeaponType weaponType)
{
    // A dying object still burns and takes raw damage; only hits and healing pass it by.
    if (removed)
        return;
    // Both factors scale the hit before armour is subtracted. A hit of 10 with a multiplier of 2
    // against armour 5 costs 15 health, not 10.
    if (difficultyDamage && world)
        amount *= world->getDifficulty().getFactor();
    if (damageMultiplied)
        amount *= damageMultiplier;
    if (shield > 0) {
        // The shield takes the whole hit, even more than it has left.
        shield -= amount;
        shieldHit = true;
    } else {
        // A continuous source is armoured against per second, not per frame.
        amount -= weaponType == WeaponType::Beam ? armour * frameTime : armour;
        // The clamp stops armour stronger than the hit from adding health.
        health -= std::max(amount, 0.0f);
    }
    damagedRecently = true;
    hitShown = true;
    lastHitPoint = position;
    if (activateOnDamage)
        setActive(true);
}

void PhysicalObject::destroyIfClassAtMost(int) {}

void PhysicalObject::recordAttacker(PhysicalObject* attacker, float amount)
{
    if (!attacker || attacker->isRemoved() || ignoresHits())
        return;
    // A player-owned attacker (a captured craft, a fitted drone) strikes for the player's faction.
    Faction* attackerFaction = attacker->isPlayerOwned() && world ? world->getPlayerFaction() : attacker->getFaction();
    // Stored before the early return, so a hit from the object's own faction replaces an earlier
    // attacker, and one without a faction clears it. isPlayerKill depends on this value.
    lastAttackerFaction = attackerFaction;
    if (!attackerFaction || attackerFaction == getFaction())
        return;
    if (attackerFaction->getType() == FactionType::Player) {
        playerDamage += amount;
        if (world)
            world->getNotices().onAttackedByPlayer(this, attacker);
    }
    const Faction* own = getFaction();
    // Attackers whose faction is already hostile to this object's are not tallied; the list serves
    // to turn others hostile in updateAttackers.
    if (!own || !attackerFaction->isHostileTo(*own))
        addAttacker(attacker, amount);
}

void PhysicalObject::addAttacker(PhysicalObject* attacker, float amount)
{
    if (!attacker || attacker->isRemoved())
        return;
    const bool attackerOnPlayerSide = attacker->getFactionType() == FactionType::Player;
    if (attackerOnPlayerSide && (getFactionType() == FactionType::Player || hostileToPlayer))
        return;
    attackers.add(attacker, amount);
}

void PhysicalObject::updateAttackers()
{
    attackerTickTimer -= frameTime;
    if (attackerTickTimer > 0)
        return;
    attackerTickTimer = attackerTickSeconds;
    // The threshold is 5% of maxHealth, so 50 for an object with 1000.
    attackers.tick(maxHealth * heavyAttackerShare, [this](PhysicalObject* attacker) {
        Faction* own = getFaction();
        // The order of the tests matters: endPaidRansom is called only for a player attacker and
        // when this object has a faction. If it returns true, the attacker is not made hostile.
        if (attacker->getFactionType() == FactionType::Player && own && own->endPaidRansom())
            return false;
        addHostile(attacker);
        return true;
    });
}

void PhysicalObject::addDamageOverTime(std::uint32_t weapon, float rate, float maxRate, float duration,
                                       float maxDuration, const PhysicalObject* source)
{
    if (removed)
        return;
    damageOverTime.add(weapon, rate, maxRate, duration, maxDuration, source);
}

void PhysicalObject::updateDamageOverTime()
{
    // Passing the damage as a beam makes armour count per second, which suits small per-frame
    // amounts. Going straight to applyDamageRaw records no attacker.
    damageOverTime.update(frameTime,
                          [this](float damage) { applyDamageRaw(damage, Ogre::Vector3::ZERO, WeaponType::Beam); });
}

void PhysicalObject::updateShieldRecharge()
{
    if (maxShield <= 0)
        return;
    shieldHit = false;
    if (damagedRecently) {
        // The countdown is held at its full length while damagedRecently is set.
        // startDamageEffects clears that flag, so the delay starts running only after the next
        // effects tick.
        shieldRechargeCountdown = shieldRechargeDelay;
        return;
    }
    if (shieldRechargeCountdown > 0) {
        shieldRechargeCountdown -= frameTime;
        return;
    }
    // The rate is a share of maxShield per second: 200 at a rate of 0.1 regains 20 a second.
    shield = std::min(shield + maxShield * shieldRechargeRate * frameTime, maxShield);
}

void PhysicalObject::updateDamageEffects()
{
    damageEffectTimer -= frameTime;
    if (damageEffectTimer > 0)
        return;
    damageEffectTimer = damageEffectTickSeconds;
    // Starting the effects clears damagedRecently, so a tick with no new damage since the last one
    // stops them.
    if (damagedRecently)
        startDamageEffects();
    else
        stopDamageEffects();
}

void PhysicalObject::createAlwaysOnParticles()
{
    if (definition)
        effects.createAlwaysOnParticles(node, definition->alwaysOnEffects);
}

void PhysicalObject::createDamageEffects()
{
    if (definition)
        effects.createDamageEffects(node, definition->damagePoints);
}

void PhysicalObject::startDamageEffects()
{
    effects.startDamageEffects(getHealthFraction());
    damagedRecently = false;
}

void PhysicalObject::stopDamageEffects()
{
    effects.stopDamageEffects(getHealthFraction());
}

void PhysicalObject::placeMarkerBillboard(const Ogre::Matrix4& projection)
{
    effects.placeMarkerBillboard(projection, getPosition());
}

void PhysicalObject::placeLabelBillboard(const Ogre::Matrix4& projection)
{
    effects.placeLabelBillboard(projection, getPosition());
}

void PhysicalObject::updateHitTimer()
{
    if (hitTimer > 0)
        hitTimer -= frameTime;
}

void PhysicalObject::setAutoRepair(bool value)
{
    autoRepair = value;
    if (autoRepair)
        computeRepairRate();
}

void PhysicalObject::computeRepairRate()
{
    const float repairTime = definition ? definition->autoRepairTime : 0;
    // A definition without a repair time repairs in full as soon as the repair countdown has run out.
    repairAtOnce = repairTime <= 0;
    // With maxHealth 1000 and a repair time of 50, this gives 1000 / 50 * 0.1 = 2 health per
    // second. The repairAtOnce test also avoids dividing by zero.
    repairRate = repairAtOnce ? 0 : maxHealth / repairTime * repairShare;
}

void PhysicalObject::updateAutoRepair()
{
    repairing = false;
    if (!autoRepair || ignoresHits())
        return;
    // The countdown is not reset here, so once below zero it lets every later frame repair until
    // it is raised again.
    repairCountdown -= frameTime;
    if (repairCountdown >= 0)
        return;
    health = repairAtOnce ? maxHealth : health + repairRate * frameTime;
    repairing = true;
    // Reaching the maximum clears repairing in the same frame, so the flag is set only while
    // health is still missing.
    if (health >= maxHealth) {
        health = maxHealth;
        repairing = false;
    }
}

bool PhysicalObject::hasNoSelfDestructAreaEffect() const
{
    return definition && definition->bNoSelfDestructAreaOfEffect;
}

void PhysicalObject::heal(float amount)
{
    if (ignoresHits())
        return;
    health = std::min(health + amount, maxHealth);
}

void PhysicalObject::healFraction(float fraction)
{
    heal(fraction * maxHealth);
}

void PhysicalObject::setHealthFraction(float fraction)
{
    // Unlike heal, this sets health outright, without the ignoresHits test or a cap at maxHealth.
    health = maxHealth * fraction;
}

void PhysicalObject::applyMaxHealthPenalty(float fraction)
{
    // Starting from the definition's health keeps repeated penalties from compounding: at 1000, a
    // penalty of 0.2 gives 800 and a later 0.3 gives 700. Without a definition they do compound.
    const float definitionHealth = definition ? static_cast<float>(definition->health) : maxHealth;
    maxHealth = definitionHealth * (1 - fraction);
    health = std::min(health, maxHealth);
}

void PhysicalObject::setMustSurvive(bool value)
{
    mustSurvive = value;
    if (!mustSurvive)
        return;
    health = std::max(health, leastMustSurviveHealth);
    // An object already below the floor lowers it to its present share. At 100 of 1000 with a
    // floor of 0.2, the floor becomes 0.1, so the next hit cannot raise its health.
    if (maxHealth > 0 && health < mustSurviveHealth * maxHealth)
        mustSurviveHealth = health / maxHealth;
}

bool PhysicalObject::isPlayerKill() const
{
    if (!lastAttackerFaction)
        return false;
    const float definitionHealth = definition ? static_cast<float>(definition->health) : maxHealth;
    // At a definition health of 1000, the player needs more than 250 recorded damage, or the last
    // hit. A penalty to maxHealth does not lower that bar.
    return playerDamage > definitionHealth * playerKillShare || lastAttackerFaction->getType() == FactionType::Player;
}

void PhysicalObject::checkHealth()
{
    if (health > 0)
        return;
    die();
    if (damagedRecently)
        killedByDamage = true;
}

void PhysicalObject::kill()
{
    // With time left on deathTimer the object dies gradually and updateDying finishes it.
    // Otherwise it is destroyed at once and marked as directly killed.
    if (deathTimer > 0) {
        die();
        return;
    }
    onDestroyed();
    markDirectlyKilled();
}

void PhysicalObject::die()
{
    // Repeated calls, such as further hits at zero health, must not add the spin or the
    // pre-explosion again.
    if (dying)
        return;
    startDying();
}

void PhysicalObject::startDying()
{
    if (definition && definition->hasDeathSpin) {
        const Ogre::Vector3& spin = definition->deathSpin;
        // The sign is drawn separately for each axis, so objects sharing a definition can tumble
        // in different directions.
        const float x = spin.x * static_cast<float>(randomSign());
        const float y = spin.y * static_cast<float>(randomSign());
        const float z = spin.z * static_cast<float>(randomSign());
        addAngularVelocity(Ogre::Vector3(x, y, z));
    }
    if (world && definition && definition->hasPreExplosion)
        world->getExplosions()->createExplosion(getPosition(), definition->preExplosionID, Ogre::Quaternion::IDENTITY,
                                                getLinearVelocity(), true);
    dying = true;
}

void PhysicalObject::updateDying()
{
    // The finished test keeps an object that has already exploded from doing so again on later
    // updates.
    if (!dying || finished)
        return;
    deathTimer -= frameTime;
    if (deathTimer < 0)
        onDestroyed();
}

void PhysicalObject::onDestroyed()
{
    explodeAndRemove();
}

void PhysicalObject::explodeAndRemove()
{
    if (world && definition)
        world->getExplosions()->createExplosion(getPosition(), definition->explosionID, Ogre::Quaternion::IDENTITY,
                                                getLinearVelocity(), true);
    // kill can arrive here without startDying, so dying is set as well as finished.
    dying = true;
    finished = true;
    // The field is nobody's: its maker is gone by the time it bites.
    if (selfDestruct && world)
        world->getListServices().spawnFrigateSelfDestruct(this, false);
}

void PhysicalObject::markDirectlyKilled()
{
    directlyKilled = true;
    dying = true;
}
