#pragma once
// Sends growing waves of enemy ships into the sector at intervals. It has no body; the world keeps it in
// its spawner list, updates it once a frame and deletes it when update answers true (its gate was
// removed). With a gate of its own, a whole wave goes to the gate as spawn entries; without one, each class
// group is created at the spawner's position, 10 to 25 s apart. Ships are picked at random among the
// spawn faction's ships of each class that the world's unlock progress has unlocked (none without it); the
// number per class grows by one each wave up to its maximum, and a class starts to appear once the class
// before it is at its maximum.

#include "data/ShipClass.h"
#include "framework/XmlRead.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>
#include <vector>

class EnemySpawner_LibraryObject;
class Faction;
class Gate;
class PhysicalObject;
class Ship;
class Ship_LibraryObject;
class WorldFactory;

class EnemySpawner
{
public:
    // The class rotation of a wave, with each class's count of ships per wave and its maximum.
    struct ClassCount
    {
        int shipClass;
        int count;
        int maximum;
        float pauseAfter;
    };

    EnemySpawner(WorldFactory* world, Faction* faction, const Ogre::Vector3& position,
                 EnemySpawner_LibraryObject* definition);
    virtual ~EnemySpawner() = default;
    EnemySpawner(const EnemySpawner&) = delete;
    EnemySpawner& operator=(const EnemySpawner&) = delete;

    // True when the spawner's gate was removed (or it was finished).
    virtual bool update(float seconds);
    void finish() { gateLost = true; }
    // The spawner's state from its sector element; absent keys keep their values.
    void read(const XmlNode* element);
    void bindGate(Gate* value) { gate = value; }
    // A gate of that definition named "enemyGate" + a number, at the spawner's position.
    void bindGate(std::uint32_t gateDefinitionHash, const Ogre::Quaternion& orientation);
    // The definition's gate, unless there is one already.
    void bindDefaultGate(const Ogre::Quaternion& orientation);
    Gate* getBoundGate() const { return gate; }
    // A removed gate is lost (the spawner asks to go); a removed target is forgotten.
    void onObjectRemoved(PhysicalObject* object);

    bool isSpawnActive() const { return spawnActive; }
    float getSpawnTimer() const { return spawnTimer; }
    float getTimeTillSpawn() const { return timeTillSpawn; }
    // Ships per wave of the class; 0 for a class outside the rotation.
    int getCount(int shipClass) const;
    PhysicalObject* getTarget() const { return target; }

private:
    void startSpawning();
    void spawnThroughGate();
    void spawnGroup();
    // Moves to the next class with ships to send; false when the wave is over.
    bool advanceClass();
    void grow(size_t index);
    void addShips(int count, std::vector<Ship_LibraryObject*>& list) const;
    std::vector<Ship*> createShipsAt(const std::vector<Ship_LibraryObject*>& list);
    // Each ship hops toward the hop position, every next one spread from the last by up to 1.25 of its size.
    void sendOnGravityHop(const std::vector<Ship*>& ships) const;
    size_t classIndex() const;

    WorldFactory* world;
    Faction* faction;
    Faction* spawnFaction = nullptr;
    Ogre::Vector3 position;
    Ogre::Vector3 hopPosition = Ogre::Vector3::ZERO;
    EnemySpawner_LibraryObject* definition;
    float spawnTimer = 180;
    float timeTillSpawn = 180;
    bool spawnActive = false;
    float shipClassTimer = 0;
    int currentClass = shipClassCode(ShipClass::Fighter);
    int toAddNumber = 0;
    Gate* gate = nullptr;
    PhysicalObject* target = nullptr;
    std::vector<ClassCount> classes;
    int marineShips = 0;
    int maxMarineShips = 0;
    bool gateLost = false;
};
