#pragma once
// AreaOfEffectTacticalObject: an area-of-effect field shown on the tactical map as a particle effect. Has a
// node but no entity, so it is never picked. The controller steps it with updateField instead of update.
// - The field is not owned and must outlive the proxy (the controller removes the proxy with the field).
#include "tactical/TacticalObject.h"

class AreaOfEffectObject;
namespace platform {
class ParticleSystem;
}

class AreaOfEffectTacticalObject : public TacticalObject
{
public:
    AreaOfEffectTacticalObject(TacticalMap& map, AreaOfEffectObject& field);
    ~AreaOfEffectTacticalObject() override;

    void clearEffects() override;
    // Fades the effect once a timed field's life has run out, and follows the field.
    void updateField(float seconds);

    platform::ParticleSystem* getParticle() const { return particle; }
    const AreaOfEffectObject& getField() const { return field; }

private:
    platform::ParticleSystem* particle = nullptr;
    AreaOfEffectObject& field;
};
