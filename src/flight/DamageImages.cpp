/*
 * Shows hits on the ship as four side images that flash up and fade out. Each update polls every
 * side of the table: a hit raises the image's alpha and restarts its hold timer, and without one
 * the timer runs down before the alpha does. The alpha itself is kept in the CEGUI windows, not
 * here.
 */
#include "flight/DamageImages.h"

#include <CEGUI/Window.h>

#include <algorithm>
#include <cstddef>

#include "framework/GuiHelpers.h"
#include "ships/Ship.h"

namespace {

// An amount of this share of the maximum health shows the image fully.
const float fullAlphaHealthShare = 1.0f / 20.0f;
const float holdSeconds = 0.1f;
const float fadePerSecond = 1.0f;

} // namespace

const DamageImages::Side DamageImages::sides[] = {
    {"HUD/DamageRight", &Ship::wasHitRight, &Ship::takeHitRight, "shield_damage_right/shield_damage_right",
     "damage_right/damage_right"},
    {"HUD/DamageLeft", &Ship::wasHitLeft, &Ship::takeHitLeft, "shield_damage_left/shield_damage_left",
     "damage_left/damage_left"},
    {"HUD/DamageTop", &Ship::wasHitTop, &Ship::takeHitTop, "shield_damage_top/shield_damage_top",
     "damage_top/damage_top"},
    {"HUD/DamageBottom", &Ship::wasHitBottom, &Ship::takeHitBottom, "shield_damage_down/shield_damage_down",
     "damage_down/damage_down"},
};

void DamageImages::reset()
{
    for (const Side& side : sides)
        setWindowAlpha(side.window, 0.0f);
    holdTimers.fill(0.0f);
}

void DamageImages::update(Ship& ship, float seconds)
{
    std::size_t index = 0;
    for (const Side& side : sides) {
        // Timers and sides are matched by position, so the index advances on hit and quiet sides
        // alike.
        float& holdTimer = holdTimers[index++];
        if ((ship.*side.wasHit)())
            showHit(side, ship, holdTimer);
        else
            fade(side, holdTimer, seconds);
    }
}

void DamageImages::showHit(const Side& side, Ship& ship, float& holdTimer)
{
    CEGUI::Window* window = getWindow(side.window);
    // The shield is read now, after the hit, so a hit that used up the last of it shows the plain
    // image.
    window->setProperty("Image", ship.getShield() > 0.0f ? side.shieldImage : side.plainImage);
    const float amount = (ship.*side.takeHit)();
    const float maxHealth = ship.getMaxHealth();
    // A ship without health to lose shows any hit fully.
    const float raise = maxHealth > 0.0f ? amount / (maxHealth * fullAlphaHealthShare) : 1.0f;
    // With maximum health 200, full alpha takes 10: a hit of 4 adds 0.4, and further hits add up
    // to the cap of 1.
    window->setAlpha(std::min(1.0f, window->getAlpha() + raise));
    holdTimer = holdSeconds;
}

void DamageImages::fade(const Side& side, float& holdTimer, float seconds)
{
    // The frame that uses up the hold does not fade yet. After that, full alpha takes one second
    // to reach 0.
    if (holdTimer > 0.0f) {
        holdTimer -= seconds;
        return;
    }
    CEGUI::Window* window = getWindow(side.window);
    window->setAlpha(std::max(0.0f, window->getAlpha() - fadePerSecond * seconds));
}
