/*
 * Fills an enemy spawner definition from its XML element in a single pass at construction. The
 * defaults in the class are already set when these reads start, so a field that no read assigns
 * keeps its own, such as 180 for spawnTimer or 15 for maxFighters.
 */
#include "data/EnemySpawner_LibraryObject.h"

#include "data/DefinitionReading.h"

EnemySpawner_LibraryObject::EnemySpawner_LibraryObject(XmlNode* document)
{
    readIdentifier(document, "objectID");
    readKey(document, "displayName", displayName);
    // factionID and gateID are kept as 32-bit numbers, not as text, and start at 0.
    readReference(document, "factionID", factionID);
    readReference(document, "gateID", gateID);
    readKey(document, "bNoHop", bNoHop);
    readKey(document, "spawnTimer", spawnTimer);
    readKey(document, "fighters", fighters);
    readKey(document, "maxFighters", maxFighters);
    readKey(document, "corvettes", corvettes);
    readKey(document, "maxCorvettes", maxCorvettes);
    readKey(document, "frigates", frigates);
    readKey(document, "maxFrigates", maxFrigates);
    readKey(document, "destroyers", destroyers);
    readKey(document, "maxDestroyers", maxDestroyers);
    readKey(document, "cruisers", cruisers);
    readKey(document, "maxCruisers", maxCruisers);
    readKey(document, "carriers", carriers);
    readKey(document, "maxCarriers", maxCarriers);
    readKey(document, "marineShips", marineShips);
    readKey(document, "maxMarineShips", maxMarineShips);
}
