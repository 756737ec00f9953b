#pragma once
// The open gate's volume: a box at the gate that offers every ship touching it to the world's
// ship-enters-gate handler. A ship the world refuses is not offered again until it has been out of the
// volume for 2.5 s. A gate that is not open for departure hands over nothing, even while the volume
// still stands (a gate turned off keeps it for its next opening).

#include "objects/CollisionObject.h"

#include <utility>
#include <vector>

class Gate;
class Ship;

class GateCollisionObject : public CollisionObject
{
public:
    static constexpr float refusalSeconds = 2.5f;

    GateCollisionObject(WorldFactory* world, const Ogre::Vector3& size, Gate* gate);

    // Counts the refusals down; a refusal that has run out is forgotten.
    void update(float seconds) override;
    void onContact(PhysicalObject* solid, const Ogre::Vector3& onSolid, const Ogre::Vector3& onVolume) override;
    void forgetShip(const PhysicalObject* ship);
    bool isRefused(const PhysicalObject* ship) const;

private:
    Gate* gate;
    std::vector<std::pair<Ship*, float>> refused;
};
