#pragma once
// A game in space over a sector world that can hold real ships, stations, bases and gates: the library knows
// the hull "hull", the station "depot", the asteroid base "haven" and the gate "gate" (all the engine's prefab
// cube), and the strategic map knows the factions "player" (the player's side) and "pirates".
#include "data/AsteroidBase_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/Faction_LibraryObject.h"
#include "data/Gate_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "framework/Hash.h"
#include "game/GameFixture.h"
#include "world/WorldDoubles.h"
#include "world/WorldFactory.h"

class SectorFixture : public GameFixture
{
protected:
    SectorFixture()
    {
        for (PhysicalObject_LibraryObject* definition :
             {static_cast<PhysicalObject_LibraryObject*>(defineObject(library.ships, "hull")),
              static_cast<PhysicalObject_LibraryObject*>(defineObject(library.stations, "depot")),
              static_cast<PhysicalObject_LibraryObject*>(defineObject(library.asteroidBases, "haven")),
              static_cast<PhysicalObject_LibraryObject*>(defineObject(library.gates, "gate"))})
            definition->meshName = "Prefab_Cube";
        shell.library = &library;
    }

    // Enters space from the strategic map, as the player's side.
    void enterSpaceAsPlayer()
    {
        game.enter();
        modes.map->factions = {&player, &pirates};
        modes.map->playerFaction = &player;
        game.setGameMode(GameMode::Overworld);
        game.launchFromOverworld(false);
    }

    WorldFactory& world() const { return *game.getWorld(); }
    // The player flies a ship with no enemy near, past the world's countdown for leaving space.
    void readyToLeaveSpace()
    {
        playerShip("own", true);
        world().getLeaveSpaceChecks().setCountdown(-1.0f);
    }
    // The player's own ship when flown, otherwise a ship of the player's side under its crew.
    Ship* playerShip(const std::string& name, bool flown, const Ogre::Vector3& position = Ogre::Vector3::ZERO)
    {
        return world().getFactories().createShip(name, name, hashString("hull"), flown, Ogre::Quaternion::IDENTITY,
                                                 position, player.getIdentifierHash());
    }
    Ship* pirateShip(const std::string& name, const Ogre::Vector3& position)
    {
        return world().getFactories().createShip(name, name, hashString("hull"), false, Ogre::Quaternion::IDENTITY,
                                                 position, pirates.getIdentifierHash());
    }
    Station* playerStation(const std::string& name, const Ogre::Vector3& position)
    {
        return world().getFactories().createStation(nullptr, name, name, true, hashString("depot"),
                                                    Ogre::Quaternion::IDENTITY, position, player.getIdentifierHash());
    }
    static std::string gateElement(const std::string& name, float x)
    {
        return "<gate_Object><objectID attr1=\"gate\"/><name attr1=\"" + name + "\"/><position x=\"" +
               std::to_string(x) + "\" y=\"0\" z=\"0\"/></gate_Object>\n";
    }
    bool isInWorld(const std::string& shipName) const
    {
        const Ship* ship = world().getQueries().findShipByName(shipName);
        const auto& ships = world().getShips();
        return ship && std::find(ships.begin(), ships.end(), ship) != ships.end();
    }

    // A faction whose definition carries its identifier, as the gate-travel records keep it.
    const Faction_LibraryObject* defineFaction(const std::string& id)
    {
        library.factions.push_back(std::make_unique<Faction_LibraryObject>());
        library.factions.back()->objectID = id;
        library.factions.back()->objectIDHash = hashString(id);
        return library.factions.back().get();
    }

    DataLibrary library;
    Faction player{defineFaction("player"), 0, hashString("player")};
    Faction pirates{defineFaction("pirates"), 8, hashString("pirates")};
};
