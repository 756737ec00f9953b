/*
 * Runs a timed speed boost: activating it starts particle effects and a sound, each active frame
 * asks the ship for a forward step, and deactivating it stops them again. The two concrete
 * abilities differ only in the sign of the speed, the direction code that selects the engines, and
 * the orientation of the effects. The effects are built once in the constructor and afterwards
 * just started and faded, so they stay in the scene until the destructor removes them.
 */
#include "ships/SpeedBoostSAU.h"

#include "data/ShipUpgrade_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "framework/Hash.h"
#include "platform/ParticleSystemManager.h"
#include "ships/GravityDrive.h"
#include "ships/Ship.h"
#include "ships/ShipPropulsion.h"
#include "world/WorldFactory.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace {

constexpr int foreDirection = 9;
constexpr int aftDirection = 10;
constexpr float boostEffectDistance = 5000;
constexpr float boostEffectPitch = 2;
constexpr float boostSoundFade = 0.5f;

} // namespace

SpeedBoostSAU::SpeedBoostSAU(Ship& ship, AbilityBarLink* bar, int slot, ShipUpgrade_LibraryObject* definition,
                             float speedValue, int direction, const Ogre::Quaternion& effectOrientation)
    : ShipActiveUpgrade(ship, bar, slot, definition), speedValue(speedValue),
      boostSound(ship.getName() + name + " speed boost sound", hashString("ab-01"))
{
    createEffects(direction, effectOrientation);
}

// The sign carries the direction: a negative value pushes the ship forward. The maximum speed is
// read here once, so later changes to it do not alter the boost.
ForwardThrustSAU::ForwardThrustSAU(Ship& ship, AbilityBarLink* bar, int slot, ShipUpgrade_LibraryObject* definition)
    : SpeedBoostSAU(ship, bar, slot, definition, -ship.getMaxSpeed(), aftDirection, Ogre::Quaternion::IDENTITY)
{}

// Reverse effects face the other way: half a turn about the up axis.
ReverseThrustSAU::ReverseThrustSAU(Ship& ship, AbilityBarLink* bar, int slot, ShipUpgrade_LibraryObject* definition)
    : SpeedBoostSAU(ship, bar, slot, definition, ship.getMaxSpeed(), foreDirection, Ogre::Quaternion(0, 0, 1, 0))
{}

SpeedBoostSAU::~SpeedBoostSAU()
{
    // Ends a running boost while its effects still exist, because deactivate fades each one; an
    // inactive boost returns at once.
    SpeedBoostSAU::deactivate();
    boostSound.release(soundLink());
    for (auto& [system, node] : effects) {
        // Fetched before the node goes, since the node is destroyed through it.
        Ogre::SceneManager* scene = node->getCreator();
        ship.getWorld()->particles().destroyParticleSystem(system, scene);
        scene->destroySceneNode(node);
    }
}

void SpeedBoostSAU::createEffects(int direction, const Ogre::Quaternion& orientation)
{
    if (definition->particleSystemName.empty() || !ship.getNode())
        return;
    int index = 0;
    for (const PropulsionEffectRecord& engine : ship.getShipDefinition()->propulsionEffects) {
        if (engine.direction != direction)
            continue;
        // The index counts only matching engines, so each effect of this ability gets its own
        // suffix: 0, 1 and so on.
        const std::string effectName = ship.getName() + name + std::to_string(index++);
        Ogre::SceneNode* node = ship.getNode()->createChildSceneNode(engine.position);
        node->setOrientation(orientation);
        platform::ParticleSystem* system = ship.getWorld()->particles().createParticleSystem(
            effectName, definition->particleSystemName, node->getCreator());
        system->setRenderingDistance(boostEffectDistance);
        node->attachObject(system->getOgreSystem());
        // Tilts the effect on top of the orientation set above; pitching first would be
        // overwritten by setOrientation.
        node->pitch(Ogre::Degree(boostEffectPitch), Ogre::Node::TS_LOCAL);
        effects.emplace_back(system, node);
    }
}

void SpeedBoostSAU::activate(bool check)
{
    if (active)
        deactivate();
    if (check && !isReady()) {
        deny();
        return;
    }
    ship.setBoosting(true);
    durationTimer = definition->durationTime;
    active = true;
    for (auto& effect : effects)
        effect.first->start();
    boostSound.play(soundLink(), boostSoundNode());
}

Ogre::SceneNode* SpeedBoostSAU::boostSoundNode() const
{
    const auto& engines = ship.getPropulsion().getEffects();
    if (!engines.empty() && engines.front().node)
        return engines.front().node;
    return ship.getNode();
}

void SpeedBoostSAU::updateActive(float frameTime)
{
    durationTimer -= frameTime;
    ship.setBoosting(true);
    // With a speed value of -200 and a frame of 0.02 s the request is -4. It is made before the
    // end checks, so the final frame still pushes.
    ship.setRequestedForwardChange(speedValue * frameTime);
    const GravityDrive* drive = ship.getGravityDrive();
    if ((drive && drive->isEngaged()) || ship.isAttached() || ship.isDisabled() || durationTimer <= 0)
        deactivate();
}

void SpeedBoostSAU::deactivate()
{
    if (!active)
        return;
    finish();
    durationTimer = 0;
    ship.setBoosting(false);
    for (auto& effect : effects)
        effect.first->stopFade();
    boostSound.fade(soundLink(), boostSoundFade);
}
