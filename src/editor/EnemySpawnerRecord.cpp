/*
 * Builds a spawner record from its library definition and fixes the order of the fourteen counts.
 * The values and their file keys are two separate lists matched only by index.
 */
#include "editor/EnemySpawnerRecord.h"

#include "data/EnemySpawner_LibraryObject.h"

// Position, orientation and timeTillSpawn keep the defaults of the struct, so a new record stands
// at (0, 0, -10000) with its spawn time not set.
EnemySpawnerRecord EnemySpawnerRecord::fromDefinition(const EnemySpawner_LibraryObject& definition)
{
    EnemySpawnerRecord record;
    record.objectID = definition.objectID;
    record.faction = definition.factionID;
    record.spawnTimer = definition.spawnTimer;
    record.counts = definitionCounts(definition);
    return record;
}

EnemySpawnerRecord::Counts definitionCounts(const EnemySpawner_LibraryObject& definition)
{
    const EnemySpawner_LibraryObject& d = definition;
    // Must stay in step with spawnerCountKeys: index 2, for example, is corvettes in both.
    // Swapping two entries here would still compile, since all are numbers.
    return {d.fighters,    d.maxFighters, d.corvettes,     d.maxCorvettes,  d.frigates,
            d.maxFrigates, d.destroyers,  d.maxDestroyers, d.cruisers,      d.maxCruisers,
            d.carriers,    d.maxCarriers, d.marineShips,   d.maxMarineShips};
}

const std::array<const char*, 14>& spawnerCountKeys()
{
    static const std::array<const char*, 14> keys{
        "fighters",      "maxFighters", "corvettes",   "maxCorvettes", "frigates",    "maxFrigates", "destroyers",
        "maxDestroyers", "cruisers",    "maxCruisers", "carriers",     "maxCarriers", "marineShips", "maxMarineShips"};
    return keys;
}
