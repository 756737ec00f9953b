#pragma once
// What an enemy reinforcement spawner stores in a scenario file. A new spawner takes its timer and its
// fourteen counts from its definition; a time till spawn of -1 means "not set".

#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include <array>
#include <cstdint>
#include <string>

class EnemySpawner_LibraryObject;

struct EnemySpawnerRecord
{
    // In file order: fighters, max fighters, corvettes, max corvettes, ... marine ships, max marine ships.
    using Counts = std::array<int, 14>;

    std::string objectID; // the spawner definition's identifier
    std::uint32_t faction = 0;
    Ogre::Vector3 position = Ogre::Vector3(0, 0, -10000);
    Ogre::Quaternion orientation = Ogre::Quaternion::IDENTITY;
    float spawnTimer = 0; // seconds
    float timeTillSpawn = -1;
    Counts counts{};

    static EnemySpawnerRecord fromDefinition(const EnemySpawner_LibraryObject& definition);
};

// The definition's counts in file order.
EnemySpawnerRecord::Counts definitionCounts(const EnemySpawner_LibraryObject& definition);
// The file keys of the counts, in file order.
const std::array<const char*, 14>& spawnerCountKeys();
