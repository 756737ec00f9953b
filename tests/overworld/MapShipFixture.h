#pragma once
// A headless map for the ship and command tests: an Ogre scene without a window, a definition library with
// three factions (the player's side, civilians and pirates) and two ship definitions (a fighter and a
// transport, both at 20 map units per second with 100 health), and the map controller over them. Ships are
// built straight into the map's ship list, which owns them.

#include "support/HeadlessOgre.h"
#include "support/XmlRecord.h"

#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/Faction_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "framework/Hash.h"
#include "overworld/Overworld.h"
#include "overworld/objects/MiscOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class MapShipFixture : public ::testing::Test
{
protected:
    static constexpr float mapSpeed = 20.0f;

    MapShipFixture()
    {
        addFaction("player", FactionType::Player);
        addFaction("civ", FactionType::Civilian);
        addFaction("pirates", FactionType::Pirate);
        fighter = addShipDefinition("wasp", 2);
        transport = addShipDefinition("hauler", 10);
        map = std::make_unique<Overworld>(library, ogre.sceneManager());
    }

    ShipOverworldObject* addShip(const std::string& name, const Ogre::Vector3& position,
                                 const std::string& faction = "civ", const Ship_LibraryObject* definition = nullptr)
    {
        auto* ship = new ShipOverworldObject(params(name, position, faction), definition ? *definition : *fighter);
        map->lists().ships.push_back(ship);
        return ship;
    }

    PlayerOverworldObject* addPlayer(const Ogre::Vector3& position, platform::UserStats* stats = nullptr)
    {
        auto* player = new PlayerOverworldObject(params("player ship", position, "player"), *fighter, stats);
        map->lists().ships.push_back(player);
        map->lists().playerShip = player;
        return player;
    }

    // A landmark of that kind (a base, a misc object...) with the fighter's definition for a scene node.
    template <class Kind>
    Kind* addLandmark(std::vector<Kind*>& list, MapObjectKind kind, const std::string& name,
                      const Ogre::Vector3& position, float radius)
    {
        MapObjectParams landmark = params(name, position, "civ");
        landmark.kind = kind;
        landmark.definition = fighter;
        auto* object = new Kind(landmark);
        object->setRadius(radius);
        list.push_back(object);
        return object;
    }

    Faction* faction(const std::string& id) const { return map->factions().findExactFaction(hashString(id)); }

    // Frames of the map step with the same real and scaled time.
    void stepMap(float seconds, int frames)
    {
        map->frame().setActive(true);
        for (int frame = 0; frame < frames; ++frame)
            map->frame().update(seconds, seconds);
    }

    HeadlessOgre ogre;
    DataLibrary library;
    Ship_LibraryObject* fighter = nullptr;
    Ship_LibraryObject* transport = nullptr;
    std::unique_ptr<Overworld> map;

    // A ship definition of that class at the map speed with 100 health, in the library.
    Ship_LibraryObject* addShipDefinition(const std::string& id, int shipClass)
    {
        library.ships.push_back(makeRecord<Ship_LibraryObject>(""));
        Ship_LibraryObject* definition = library.ships.back().get();
        definition->objectID = id;
        definition->objectIDHash = hashString(id);
        definition->shipClass = shipClass;
        definition->cruiseSpeed = mapSpeed;
        definition->health = 100;
        return definition;
    }

    MapObjectParams params(const std::string& name, const Ogre::Vector3& position, const std::string& factionId)
    {
        return MapObjectParams{
            *map, name, name, faction(factionId), nullptr, position, Ogre::Quaternion::IDENTITY, MapObjectKind::Ship};
    }

    // Before the map is made (the map takes its factions from the library when it is made).
    void addFaction(const std::string& id, FactionType type)
    {
        auto definition = std::make_unique<Faction_LibraryObject>();
        definition->objectID = id;
        definition->objectIDHash = hashString(id);
        definition->factionType = static_cast<int>(type);
        library.factions.push_back(std::move(definition));
    }
};
