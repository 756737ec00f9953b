/*
 * Drives a gate's two particle cues from the gate's state on each update and builds its info text
 * from the same state. A cue is created when its state first comes up, hangs on the marker's node
 * and is reused by later activations until clearEffects gives it back to the map.
 */
#include "tactical/GateTacticalObject.h"

#include "framework/MathHelpers.h"
#include "framework/XmlWrite.h"
#include "objects/Gate.h"
#include "platform/ParticleSystem.h"
#include "tactical/TacticalMap.h"

#include <OGRE/OgreSceneNode.h>

GateTacticalObject::GateTacticalObject(TacticalMap& map, Gate& gate) : PhysicalTacticalObject(map, gate), gate(gate) {}

GateTacticalObject::~GateTacticalObject()
{
    GateTacticalObject::clearEffects();
}

void GateTacticalObject::update(float seconds, const Ogre::Matrix4& viewProjection)
{
    // Repeats the base update except for updateTargetLines, so a step added to the base must be
    // added here too. frameTime comes first because updateHitCue counts down by it.
    frameTime = seconds;
    updateObjectiveMarker(viewProjection);
    if (selected)
        updateSelectionMarker(viewProjection);
    updateHitCue();
    syncTransform();
    switch (gate.getState()) {
    case GateState::Inactive:
        for (platform::ParticleSystem* cue : {inboundCue, outboundCue}) {
            if (cue && cue->isRunning())
                cue->stopFade();
        }
        return;
    case GateState::Inbound:
    case GateState::Arrival:
        runCue(inboundCue, "kvp_tac_gate_in", "tac_inbound_gate");
        return;
    case GateState::Outbound:
        runCue(outboundCue, "kvp_tac_gate_out", "tac_outbound_gate");
        return;
    }
}

void GateTacticalObject::runCue(platform::ParticleSystem*& cue, const char* templateName, const char* suffix)
{
    // The cue comes in as a reference to the member pointer, so creating it here fills that
    // member. Without a node, or when the map returns null, the pointer stays null and the next
    // update tries again.
    if (!cue && node) {
        cue = map.createParticleSystem(templateName, gate.getName() + suffix);
        if (cue)
            node->attachObject(cue->getOgreSystem());
    }
    if (cue && !cue->isRunning())
        cue->start();
}

void GateTacticalObject::clearEffects()
{
    map.destroyParticleSystem(inboundCue);
    map.destroyParticleSystem(outboundCue);
    // Cleared so that a second call does not pass a destroyed system to the map, and so that
    // runCue builds a new one when needed.
    inboundCue = nullptr;
    outboundCue = nullptr;
}

void GateTacticalObject::getInfoText()
{
    infoLines = {gate.getDisplayName() + "\n"};
    addReinforcementLine();
    switch (gate.getState()) {
    case GateState::Inbound:
    case GateState::Arrival:
        infoLines.emplace_back("Incoming ships...\n");
        return;
    case GateState::Outbound:
        infoLines.push_back("Outbound active " + formatReal(ceilHundredths(gate.getActivityTimer())) + "...\n");
        return;
    case GateState::Inactive:
        return;
    }
}

// Ships queued to come through from out of the sector, with the time until the gate opens for them.
void GateTacticalObject::addReinforcementLine()
{
    if (gate.getSpawnQueue().empty())
        return;
    const float countdown = gate.getInboundCountdown();
    // Once the countdown has reached zero the ships are still queued, so the line stays but drops
    // the number.
    infoLines.push_back(countdown > 0 ? "Reinforcements inbound: " + formatReal(ceilHundredths(countdown)) + "\n"
                                      : std::string("Reinforcements inbound...\n"));
}
