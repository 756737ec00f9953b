/*
 * Creates, starts and tears down a gate's particle systems and sounds. The two gate systems are
 * made once and hang on the gate's node, while the pop-in flash is built at its first start and
 * then reused. Sounds go through play, which notes that one was requested, so the destructor knows
 * whether there are names to release. World, node, name and definition are read from the gate when
 * needed, so the gate must outlive this object.
 */
#include "objects/GateEffects.h"

#include "data/Gate_LibraryObject.h"
#include "objects/Gate.h"
#include "platform/ParticleSystem.h"
#include "world/ObjectSoundLink.h"
#include "world/WorldFactory.h"

#include <OgreParticleSystem.h>
#include <OgreSceneNode.h>

namespace {
const char* const gateActiveSuffix = "gateActive";
const char* const gateEnterSuffix = "gateEnter";
const char* const gateExitSuffix = "gateExit";
const char* const popNodeSuffix = "shipPopInNode";

// A system is null when the definition names no template or the gate had no world or node, so both
// helpers accept null.
void startGateSystem(platform::ParticleSystem* system)
{
    if (system)
        system->start();
}

void fadeGateSystem(platform::ParticleSystem* system)
{
    if (system && system->isRunning())
        system->stopFade();
}
} // namespace

GateEffects::GateEffects(Gate& gate) : gate(gate)
{
    const auto* definition = static_cast<const Gate_LibraryObject*>(gate.getDefinition());
    if (!definition)
        return;
    inEffect = makeEffect("gate active in", definition->gateInParticleSystem);
    outEffect = makeEffect("gate active out", definition->gateOutParticleSystem);
}

GateEffects::~GateEffects()
{
    // The flash goes first: its node is a child of the gate's node and has to be taken off while
    // that node still exists.
    destroyPopIn();
    WorldFactory* world = gate.getWorld();
    if (!world)
        return;
    world->destroyParticleSystem(inEffect);
    world->destroyParticleSystem(outEffect);
    ObjectSoundLink* sounds = world->getObjectSoundLink();
    // The flag doesn't tell which sound was played, so after any one of them all three names are
    // released.
    if (!sounds || !soundsMade)
        return;
    for (const char* suffix : {gateActiveSuffix, gateEnterSuffix, gateExitSuffix})
        sounds->releaseObjectSound(gate.getName() + suffix);
}

platform::ParticleSystem* GateEffects::makeEffect(const std::string& suffix, const std::string& templateName)
{
    WorldFactory* world = gate.getWorld();
    if (templateName.empty() || !world || !gate.getNode())
        return nullptr;
    platform::ParticleSystem* system = world->createParticleSystem(gate.getName() + suffix, templateName);
    if (system)
        gate.getNode()->attachObject(system->getOgreSystem());
    return system;
}

void GateEffects::startIn()
{
    startGateSystem(inEffect);
}

void GateEffects::startOut()
{
    startGateSystem(outEffect);
}

void GateEffects::startPopIn()
{
    if (!popEffect) {
        const auto* definition = static_cast<const Gate_LibraryObject*>(gate.getDefinition());
        WorldFactory* world = gate.getWorld();
        if (!definition || definition->gateShipPopParticleSystem.empty() || !world || !gate.getNode())
            return;
        // Ogre requires node names to be unique within a scene, hence the gate's name in front:
        // gate "G1" gets the node "G1shipPopInNode".
        const std::string nodeName = gate.getName() + popNodeSuffix;
        popEffect = world->createParticleSystem(nodeName + " system", definition->gateShipPopParticleSystem);
        // Leaving before the node is made keeps popEffect and popNode set together, and the next
        // pop-in tries again.
        if (!popEffect)
            return;
        popNode = gate.getNode()->createChildSceneNode(nodeName, Ogre::Vector3(0, 0, definition->startShipPosition));
        popNode->attachObject(popEffect->getOgreSystem());
    }
    popEffect->start();
}

void GateEffects::destroyPopIn()
{
    if (WorldFactory* world = gate.getWorld())
        world->destroyParticleSystem(popEffect);
    popEffect = nullptr;
    if (!popNode)
        return;
    // An Ogre node is destroyed by the scene manager that created it, after it has left its
    // parent. With both pointers cleared, a later startPopIn would build the pair anew.
    popNode->getParentSceneNode()->removeChild(popNode);
    popNode->getCreator()->destroySceneNode(popNode);
    popNode = nullptr;
}

// The pop-in flash is not stopped here.
void GateEffects::stopAll()
{
    fadeGateSystem(inEffect);
    fadeGateSystem(outEffect);
}

void GateEffects::play(std::uint32_t soundId, const char* suffix)
{
    ObjectSoundLink* sounds = gate.getWorld() ? gate.getWorld()->getObjectSoundLink() : nullptr;
    if (!sounds || soundId == 0)
        return;
    sounds->playObjectSound(soundId, gate.getName() + suffix, gate.getNode());
    soundsMade = true;
}

// The state is read at the moment of the call, so a gate that is opening must have its new state
// before this is called.
void GateEffects::playActiveSound()
{
    const auto* definition = static_cast<const Gate_LibraryObject*>(gate.getDefinition());
    if (definition && gate.getState() != GateState::Inactive)
        play(definition->gateActiveSound, gateActiveSuffix);
}

void GateEffects::playEnterSound()
{
    if (const auto* definition = static_cast<const Gate_LibraryObject*>(gate.getDefinition()))
        play(definition->gateEnterSound, gateEnterSuffix);
}

void GateEffects::playExitSound()
{
    if (const auto* definition = static_cast<const Gate_LibraryObject*>(gate.getDefinition()))
        play(definition->gateExitSound, gateExitSuffix);
}
