/*
 * Adds a visibility timer to the hard shield: each stopped munition shows the entity and restarts
 * the timer, and update hides it again.
 */
#include "objects/BlinkShield.h"

#include "framework/Random.h"

#include <OgreEntity.h>

namespace {

constexpr float shortestBlink = 0.5f;
constexpr float blinkSpread = 0.3f;

} // namespace

bool BlinkShield::onProjectileHit(Projectile* projectile)
{
    const bool stops = stopsProjectile(projectile);
    if (stops)
        blink();
    return stops;
}

void BlinkShield::update(float seconds)
{
    HardShield::update(seconds);
    blinkTimer -= seconds;
    // The timer starts at 0, so the first update with time passed hides a new shield.
    if (blinkTimer < 0 && getEntity())
        getEntity()->setVisible(false);
}

bool BlinkShield::absorbMissile(Missile*)
{
    blink();
    return true;
}

void BlinkShield::blink()
{
    // Restarts the timer; quick hits do not add up.
    blinkTimer = shortestBlink + randomReal(blinkSpread);
    if (getEntity())
        getEntity()->setVisible(true);
}
