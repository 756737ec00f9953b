// The ship's engine-effects step: nozzle effects and trails lit by this frame's thrust, and the engine sounds
// of a player-flown ship.

#include "data/RibbonTrail_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "platform/ParticleSystem.h"
#include "ships/EngineSound.h"
#include "ships/Ship.h"
#include "ships/ShipPropulsion.h"
#include "world/WorldFactory.h"

#include <OgreRibbonTrail.h>

namespace {

// A nozzle lingers this long after its thrust stops; a trail keeps growing this long after the forward thrust.
constexpr float nozzleLinger = 0.25f;
constexpr float trailLinger = 1.5f;
// Forward is -Z: the ship moves forward once its local Z speed is below this.
constexpr float movingForwardSpeed = -0.1f;

} // namespace

bool Ship::isThrusting(Direction direction) const
{
    // A nozzle blows against the way it pushes: the one pointing up lights on the down input, and so on.
    switch (direction) {
    case Direction::Up:
        return isDownInput();
    case Direction::Down:
        return isUpInput();
    case Direction::Fore:
        return isBackwardInput();
    case Direction::Aft:
        return isForwardInput();
    case Direction::Port:
        return isLeftInput();
    case Direction::Starboard:
        return isRightInput();
    default:
        return false;
    }
}

void Ship::updateEngineEffects()
{
    const bool enginesDisabled = isLinearControlOff();
    for (PropulsionEffect& effect : propulsion->getEffects()) {
        if (effect.direction == Direction::Aft)
            updatePropulsionTrail(effect, enginesDisabled);
        updatePropulsionEffect(effect, isThrusting(effect.direction) && !enginesDisabled);
    }
    if (playerControlled)
        updateEngineSounds(enginesDisabled);
    // Both change flags belong to this frame, whoever flies the ship.
    clearChangeFlags();
    previousThrust = currentThrust();
}

void Ship::updatePropulsionEffect(PropulsionEffect& effect, bool thrusting)
{
    if (thrusting) {
        effect.lingerTimer = nozzleLinger;
        const bool shown = !(effect.playerShipOnly && !playerControlled) && !engineEffectsHidden;
        if (!effect.started && shown) {
            if (effect.system)
                effect.system->start();
            effect.started = true;
        }
        return;
    }
    if (!effect.started)
        return;
    effect.lingerTimer -= frameTime;
    if (effect.lingerTimer >= 0)
        return;
    if (effect.system && effect.system->isRunning())
        effect.system->stopFade();
    effect.started = false;
}

void Ship::updatePropulsionTrail(PropulsionEffect& effect, bool enginesDisabled)
{
    if (!effect.ribbonTrail || !effect.trailDefinition || propulsion->isHidden())
        return;
    const auto chain = static_cast<size_t>(effect.chainIndex);
    if (!enginesDisabled && isForwardInput() && getLocalVelocity().z < movingForwardSpeed) {
        effect.trailTimer = trailLinger;
        effect.ribbonTrail->setInitialColour(chain, effect.trailDefinition->initialColor);
        effect.ribbonTrail->setInitialWidth(chain, effect.trailDefinition->initialWidth);
        return;
    }
    effect.trailTimer -= frameTime;
    if (effect.trailTimer <= 0)
        effect.ribbonTrail->setInitialColour(chain, Ogre::ColourValue(0, 0, 0, 0));
}

void Ship::updateEngineSounds(bool enginesDisabled)
{
    ObjectSoundLink* link = world ? world->getObjectSoundLink() : nullptr;
    const ThrustFlags now = currentThrust();
    const auto reversed = [&](ThrustIndex a, ThrustIndex b) {
        return (now[a] && previousThrust[b]) || (now[b] && previousThrust[a]);
    };
    if (reversed(ThrustForward, ThrustBackward))
        mainEngineSound.switchVariant(link);
    if (mainEngineSound.step(link, node, hasForwardChanged() && !enginesDisabled, frameTime))
        addHeat(1);
    if (reversed(ThrustLeft, ThrustRight) || reversed(ThrustUp, ThrustDown))
        lateralEngineSound.switchVariant(link);
    lateralEngineSound.step(link, node, hasStrafeChanged() && !enginesDisabled, frameTime);
}

void Ship::fadeEngineSounds()
{
    ObjectSoundLink* link = world ? world->getObjectSoundLink() : nullptr;
    mainEngineSound.fadeNow(link);
    lateralEngineSound.fadeNow(link);
}

Ship::ThrustFlags Ship::currentThrust() const
{
    return {isForwardInput(), isBackwardInput(), isLeftInput(), isRightInput(), isUpInput(), isDownInput()};
}
