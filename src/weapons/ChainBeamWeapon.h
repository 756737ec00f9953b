#pragma once
// Single and multi beams: four crossed billboard chains per barrel (none for a multi beam, which shows
// only its hit effects) whose width grows from nothing, swells and shrinks while firing and shrinks away
// when the trigger is let go; the beam ticks all the while.

#include "weapons/BeamWeapon.h"

namespace Ogre {
class BillboardChain;
}

// Four crossed billboard chains per barrel whose width swells and shrinks while firing.
class ChainBeamWeapon : public BeamWeapon
{
public:
    ChainBeamWeapon(WorldFactory* world, const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
                    const std::vector<Ogre::Vector3>& barrels, Beam_LibraryObject* definition, bool onTurret);
    ~ChainBeamWeapon() override;

    float getCurrentScale() const { return currentScale; }

protected:
    void beginFiring() override;
    void updateRampUp(bool fire) override;
    void updateFiring(bool fire) override;
    void updateRampDown(bool fire) override;
    void showBeam(size_t barrel, float length, PhysicalObject* struck) override;

private:
    void createChains();
    // Counts the tick timer down; once it has fallen below zero, restarts it, sets fallen and answers true.
    bool tickDue(float& fallen);
    void oscillate();

    std::vector<Ogre::BillboardChain*> chains;
    float baseScale;
    float currentScale = 0;
    float oscillateRange;
    float oscillateAmount;
    bool growing = true;
};

// A chain beam with no visible body: only its hit effects show.
class MultiChainBeamWeapon : public ChainBeamWeapon
{
public:
    using ChainBeamWeapon::ChainBeamWeapon;

protected:
    void showBeam(size_t, float, PhysicalObject*) override {}
};
