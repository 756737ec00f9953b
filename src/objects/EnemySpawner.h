#pragma once
// Brings enemy ships into the sector, through a bound gate, until it is done. It holds the bound gate and
// the done flag that the world reads; it spawns no ships yet.

#include <OgreVector.h>

#include <cstdint>

class EnemySpawner_LibraryObject;
class Faction;
class Gate;
class PhysicalObject;
class WorldFactory;

class EnemySpawner
{
public:
    EnemySpawner(WorldFactory* world, Faction* faction, const Ogre::Vector3& position,
                 EnemySpawner_LibraryObject* definition);
    virtual ~EnemySpawner() = default;
    EnemySpawner(const EnemySpawner&) = delete;
    EnemySpawner& operator=(const EnemySpawner&) = delete;

    // True when the spawner is done.
    virtual bool update(float seconds);
    void finish() { done = true; }
    void bindGate(Gate* gate) { boundGate = gate; }
    Gate* getBoundGate() const { return boundGate; }
    // A removed gate is forgotten.
    void onObjectRemoved(PhysicalObject* object);

private:
    WorldFactory* world;
    Faction* faction;
    Ogre::Vector3 position;
    EnemySpawner_LibraryObject* definition;
    Gate* boundGate = nullptr;
    bool done = false;
};
