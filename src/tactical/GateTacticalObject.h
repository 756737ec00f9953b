#pragma once
// GateTacticalObject: a gate on the tactical map. Plays its inbound and outbound cues by the gate's state
// (kept between activations, faded when it goes idle) and reports reinforcements and traffic. Gates draw no
// target lines.
#include "tactical/PhysicalTacticalObject.h"

class Gate;
namespace platform {
class ParticleSystem;
}

class GateTacticalObject : public PhysicalTacticalObject
{
public:
    GateTacticalObject(TacticalMap& map, Gate& gate);
    ~GateTacticalObject() override;

    void clearEffects() override;
    void update(float seconds, const Ogre::Matrix4& viewProjection) override;
    void getInfoText() override;

    Gate& getGate() const { return gate; }

private:
    void addReinforcementLine();
    void runCue(platform::ParticleSystem*& cue, const char* templateName, const char* suffix);

    Gate& gate;
    platform::ParticleSystem* inboundCue = nullptr;
    platform::ParticleSystem* outboundCue = nullptr;
};
