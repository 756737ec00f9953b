/*
 * Fills a definition library in code, so that tests can place, save and load objects without the
 * game's data files. One helper makes a blank record, gives it an id with the matching hash and
 * appends it to a list; the filling function calls it for each definition and then sets the few
 * fields that differ.
 */
#pragma once
// A small definition library for the scenario tests: the factions "player" (named Player, after the
// library's default faction) and
// "pirates" (named Pirates), one definition of every placeable kind and one enemy spawner "raid".

#include "data/AsteroidBase_LibraryObject.h"
#include "data/Asteroid_LibraryObject.h"
#include "data/CargoPod_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Debris_LibraryObject.h"
#include "data/EnemySpawner_LibraryObject.h"
#include "data/Faction_LibraryObject.h"
#include "data/Gate_LibraryObject.h"
#include "data/Mine_LibraryObject.h"
#include "data/Other_LibraryObject.h"
#include "data/Planet_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "data/Sun_LibraryObject.h"
#include "framework/Hash.h"
#include "support/XmlRecord.h"

#include <string>

// The list owns the new record; the returned pointer is for setting further fields and must not be
// deleted.
template <class Record>
Record* addDefinition(DefinitionList<Record>& list, const std::string& id, const std::string& name = "")
{
    list.push_back(makeRecord<Record>(""));
    Record* record = list.back().get();
    record->objectID = id;
    record->objectIDHash = hashString(id);
    // Faction and spawner records need not have these fields, as the branch is dropped at compile
    // time for types not derived from the physical object. For those the name argument has no
    // effect.
    if constexpr (std::is_base_of_v<PhysicalObject_LibraryObject, Record>) {
        record->meshName = "unitCube.mesh";
        record->collisionShape = 0;
        // Without a name the record keeps the one it was made with.
        if (!name.empty())
            record->name = name;
    }
    return record;
}

// Expects a library not yet filled, since each call appends.
inline void fillEditorLibrary(DataLibrary& library)
{
    addDefinition(library.factions, "player")->factionName = "Player";
    addDefinition(library.factions, "pirates")->factionName = "Pirates";
    addDefinition(library.suns, "sol", "Sol");
    addDefinition(library.planets, "rockball", "Rockball");
    addDefinition(library.stations, "turret", "Turret");
    addDefinition(library.gates, "gate", "Gate");
    addDefinition(library.asteroidBases, "outpost", "Outpost");
    addDefinition(library.ships, "raider", "Raider");
    addDefinition(library.ships, "wardrum", "Wardrum");
    addDefinition(library.others, "beacon", "Beacon");
    addDefinition(library.cargoPods, "pod", "Pod");
    addDefinition(library.asteroids, "rock", "Rock");
    addDefinition(library.mines, "mine", "Mine");
    addDefinition(library.debris, "scrap", "Scrap");
    EnemySpawner_LibraryObject* raid = addDefinition(library.enemySpawners, "raid");
    // Equals the objectIDHash given to the "pirates" faction above, which ties the spawner to it.
    raid->factionID = hashString("pirates");
    raid->spawnTimer = 90;
}
