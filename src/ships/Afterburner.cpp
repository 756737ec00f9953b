/*
 * Spends a small fuel store on extra forward thrust and refills it between burns. Requests arrive
 * through engage or hold, which start or refresh a burn; update then uses up fuel, hands the ship
 * a thrust step and ends the burn through stop. The sound link is looked up at each use because
 * the ship may have no world or the world no link.
 */
#include "ships/Afterburner.h"

#include "data/Ship_LibraryObject.h"
#include "framework/Hash.h"
#include "platform/ParticleSystem.h"
#include "ships/GravityDrive.h"
#include "ships/Ship.h"
#include "ships/ShipPropulsion.h"
#include "world/ObjectSoundLink.h"
#include "world/WorldFactory.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float requestLife = 0.2f;
constexpr float leastFuelToStart = 0.3f;
constexpr float burnHeat = 1.5f;
constexpr float chargedShare = 0.9f;
constexpr float leastCapacityFactor = 0.01f;
constexpr float burnFadeSeconds = 0.2f;

} // namespace

// The refill rate is computed from capacity, so capacity must stay declared before rechargeRate in
// the class. A capacity of 6 with a recharge time of 12 refills 0.5 per second.
Afterburner::Afterburner(Ship& ship)
    : ship(ship), fuel(ship.getShipDefinition()->afterburnerCapacity),
      capacity(ship.getShipDefinition()->afterburnerCapacity),
      // A zero recharge time refills the tank within a second rather than dividing by zero.
      rechargeRate(ship.getShipDefinition()->afterburnerRecharge > 0
                       ? capacity / ship.getShipDefinition()->afterburnerRecharge
                       : capacity),
      multiplier(ship.getShipDefinition()->afterburnerMultiplier)
{
    recomputeBoost();
}

// The push is scaled by the square of (1 + fallOff) / (max(1, |speed|) + fallOff), which is 1 up
// to speed 1 and shrinks beyond it. With fallOff 9 and speed -11, a push of -40 becomes -40 * 100
// / 400 = -10.
float Afterburner::fallOffStep(float speed, float push, float fallOff)
{
    if ((speed < 0 && push > 0) || (speed > 0 && push < 0))
        return push;
    const float full = (1 + fallOff) * (1 + fallOff);
    const float now = (std::max(1.0f, std::fabs(speed)) + fallOff);
    return push * full / (now * now);
}

void Afterburner::recomputeBoost()
{
    boostAcceleration = -multiplier * ship.getAcceleration();
}

// The refill rate stays as it was, so a doubled tank takes twice as long to fill from empty.
void Afterburner::scaleCapacity(float factor)
{
    if (factor >= leastCapacityFactor)
        capacity *= factor;
}

bool Afterburner::isCharged() const
{
    return capacity > 0 && fuel / capacity > chargedShare;
}

void Afterburner::update(float frameTime)
{
    if (!burning) {
        // A burn that ended by its timer left it below 0, so the refill begins on the next frame.
        if (requestTimer > 0)
            requestTimer -= frameTime;
        else if (capacity > fuel)
            fuel += rechargeRate * frameTime;
        return;
    }
    fuel -= frameTime;
    if (fuel < 0) {
        fuel = 0;
        stop();
        return;
    }
    requestTimer -= frameTime;
    if (requestTimer < 0 && !held) {
        stop();
        return;
    }
    const float speed = ship.getLocalVelocity().z;
    const float fallOff = ship.getShipDefinition()->engineFallOffModifier;
    // Multiplying by the frame time turns the acceleration into this frame's change of speed.
    ship.setRequestedForwardChange(fallOffStep(speed, boostAcceleration, fallOff) * frameTime);
}

void Afterburner::engage()
{
    if (ship.getGravityDrive() && ship.getGravityDrive()->isEngaged())
        return;
    if (!burning && fuel < leastFuelToStart)
        return;
    // Effects and sound depend on burning still being false, so both must come before the flag is
    // set below; otherwise no burn would start them.
    if (!burning && !effectsSuppressed)
        startEffects();
    if (!burning)
        playBurnSound();
    requestTimer = requestLife;
    ship.markForwardInput();
    ship.setBoosting(true);
    burning = true;
    // Every accepted request adds heat, including one that only refreshes the timer.
    ship.addHeat(burnHeat);
}

void Afterburner::hold()
{
    if (ship.getGravityDrive() && ship.getGravityDrive()->isEngaged())
        return;
    // Set before the request, so that if fuel is short, a later plain engage starts a burn that
    // ignores the timer.
    held = true;
    engage();
}

Afterburner::~Afterburner()
{
    ObjectSoundLink* sounds = ship.getWorld() ? ship.getWorld()->getObjectSoundLink() : nullptr;
    if (sounds && burnSoundMade)
        sounds->releaseObjectSound(ship.getName() + "afterburnerSound");
}

void Afterburner::fadeSound()
{
    ObjectSoundLink* sounds = ship.getWorld() ? ship.getWorld()->getObjectSoundLink() : nullptr;
    if (sounds && burnSoundMade)
        sounds->fadeObjectSound(ship.getName() + "afterburnerSound", burnFadeSeconds);
}

void Afterburner::playBurnSound()
{
    ObjectSoundLink* sounds = ship.getWorld() ? ship.getWorld()->getObjectSoundLink() : nullptr;
    if (!sounds || !ship.isPlayerControlled())
        return;
    burnSoundMade = true;
    const std::uint32_t id = ship.getShipDefinition()->afterburnerSoundID;
    const auto& effects = ship.getPropulsion().getEffects();
    // The sound falls back to the ship's own node when there is no effect or the first one has no
    // node.
    Ogre::SceneNode* node = effects.empty() || !effects.front().node ? ship.getNode() : effects.front().node;
    sounds->playObjectSound(id ? id : hashString("ab-00"), ship.getName() + "afterburnerSound", node);
}

void Afterburner::startEffects()
{
    for (PropulsionEffect& entry : ship.getPropulsion().getEffects()) {
        if (entry.direction != Direction::Aft || !entry.system)
            continue;
        entry.system->start();
        entry.started = true;
        entry.system->setAffectorsEnabled(true);
    }
}

void Afterburner::stopEffects()
{
    for (PropulsionEffect& entry : ship.getPropulsion().getEffects())
        if (entry.direction == Direction::Aft && entry.system)
            entry.system->setAffectorsEnabled(false);
}

void Afterburner::stop()
{
    stopEffects();
    fadeSound();
    ship.setBoosting(false);
    burning = false;
    held = false;
}
