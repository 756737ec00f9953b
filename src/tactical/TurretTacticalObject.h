#pragma once
// TurretTacticalObject: one turret of a ship or station, hung under its carrier's proxy node. It can be
// selected through the turret selection and given targets; while selected it draws its target queue and
// plays its firing cue. Made only for turrets that have a model entity (the controller checks).
// - The carrier's proxy outlives it: the controller removes a carrier's turret proxies first.
#include "tactical/TacticalObject.h"

class Turret;
namespace platform {
class ParticleSystem;
}

class TurretTacticalObject : public TacticalObject
{
public:
    TurretTacticalObject(TacticalMap& map, Turret& turret, TacticalObject& parent);
    ~TurretTacticalObject() override;

    void clearEffects() override;
    void update(float seconds, const Ogre::Matrix4& viewProjection) override;
    void select() override;
    void unselect() override;
    void getInfoText() override;
    // A selected turret counts as its carrier for every question about the world object.
    PhysicalObject* getPhysicalObject() const override { return parent.getPhysicalObject(); }

    Turret& getTurret() const { return turret; }
    TacticalObject& getParent() const { return parent; }
    void resetTargets();
    void assignTarget(PhysicalObject* object, bool queue);

private:
    void drawTargetQueue();
    void runFireCue();

    Turret& turret;
    TacticalObject& parent;
    Ogre::SceneNode* targetLineNode = nullptr;
    Ogre::ManualObject* targetLine = nullptr;
    platform::ParticleSystem* fireCue = nullptr;
};
