#pragma once
// The mission fixture with a pirate-spawning asteroid field, "Raider Nest", 5000 south of the origin, and pirate
// ship definitions of each combat class for the field to make: the source of a mission's hostile waves.
#include "MissionFixture.h"

#include "data/ShipClass.h"

#include <utility>

class PirateFieldFixture : public MissionFixture
{
protected:
    PirateFieldFixture()
    {
        for (const auto& [id, shipClass] :
             {std::pair{"raider", ShipClass::Fighter}, {"brute", ShipClass::Gunship}, {"hulk", ShipClass::Corvette}})
            addPirateShip(id, shipClass);
        document.parse("<root><fieldSpawnFaction attr1=\"pirates\"/></root>", "pirate field");
        MapObjectRecord record;
        record.name = record.displayName = "Raider Nest";
        record.position = Ogre::Vector3(0, 0, 5000);
        nest = map->factories().createAsteroidField(record, FieldSettings::asteroidDefaults());
        nest->readXmlAttributes(document.document().first_node("root"));
    }

    void addPirateShip(const std::string& id, ShipClass shipClass)
    {
        library.ships.push_back(makeRecord<Ship_LibraryObject>(""));
        Ship_LibraryObject* definition = library.ships.back().get();
        definition->objectID = id;
        definition->objectIDHash = hashString(id);
        definition->shipClass = shipClassCode(shipClass);
        definition->faction = hashString("pirates");
        definition->shipClassSize = 0; // light: a pick of any weight may take it
        definition->cruiseSpeed = mapSpeed;
        definition->health = 100;
    }

    // The pirates' ships on the map, in list order.
    std::vector<ShipOverworldObject*> pirates() const
    {
        std::vector<ShipOverworldObject*> found;
        for (ShipOverworldObject* ship : map->lists().ships)
            if (ship->getFaction() == faction("pirates"))
                found.push_back(ship);
        return found;
    }

    XmlDocument document;
    AsteroidFieldOverworldObject* nest = nullptr;
};
