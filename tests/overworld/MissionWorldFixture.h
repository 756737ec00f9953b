#pragma once
// The missions' map of MissionFixture with a real sector world linked to it, for what the encounter's set-ups
// place in space: the world reports to a recording game state, the map has an enemy-to-all faction, and the
// library holds the stations and mines that the set-ups name (Ogre's 100-unit cube as their mesh), a plain
// platform station and a wreck. Missions made here belong to the library and are running for the player.
#include "MissionFixture.h"

#include "data/Debris_LibraryObject.h"
#include "data/Mine_LibraryObject.h"
#include "data/StationType.h"
#include "data/Station_LibraryObject.h"
#include "platform/ParticleSystemManager.h"
#include "stations/Station.h"
#include "world/WorldDoubles.h"
#include "world/WorldFactory.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

class MissionWorldFixture : public MissionFixture
{
protected:
    MissionWorldFixture()
    {
        auto enemies = std::make_unique<Faction_LibraryObject>();
        enemies->objectID = "wild";
        enemies->objectIDHash = hashString("wild");
        enemies->factionType = static_cast<int>(FactionType::EnemyToAll);
        map->factions().add(std::make_unique<Faction>(enemies.get(), nullptr));
        library.factions.push_back(std::move(enemies));
        for (const char* id : {"turretSat001", "ltRoid001", "plat"})
            cube(defineObject(library.stations, id))->stationClass = static_cast<int>(StationType::DefenseStation);
        for (const char* id : {"rgHeatMine00", "mineSmallMissile"})
            cube(defineObject(library.mines, id));
        cube(defineObject(library.debris, "wreck"));
        world = std::make_unique<WorldFactory>(ogre.sceneManager(), ogre.sceneManager(),
                                               platform::ParticleSystemManager::getSingleton(), &gameState,
                                               &map->worldLink(), &library, nullptr);
    }
    ~MissionWorldFixture() override { world.reset(); }

    template <class Record>
    static Record* cube(Record* definition)
    {
        definition->meshName = "Prefab_Cube";
        return definition;
    }

    // A running mission of the player's, of the type, about the named map object, at the difficulty.
    Mission_LibraryObject* addMission(MissionType type, const std::string& location, int difficulty)
    {
        library.missions.push_back(std::make_unique<Mission_LibraryObject>());
        Mission_LibraryObject* mission = library.missions.back().get();
        setMissionType(*mission, type);
        mission->missionLocation = location;
        mission->missionDifficulty = difficulty;
        player->missions().addMission(mission);
        return mission;
    }

    Station* addStation(const std::string& name, const Ogre::Quaternion& orientation = Ogre::Quaternion::IDENTITY)
    {
        return world->getFactories().createStation(nullptr, name, name, true, hashString("plat"), orientation,
                                                   Ogre::Vector3(0, 0, 4000), hashString("civ"));
    }

    // The world's stations made from the definition, in the world's order.
    std::vector<Station*> stationsOf(const std::string& definition) const
    {
        std::vector<Station*> found;
        for (Station* station : world->getStations()) {
            if (station->getDefinition()->objectID == definition)
                found.push_back(station);
        }
        return found;
    }

    std::vector<Mine*> minesOf(const std::string& definition) const
    {
        for (const auto& pool : world->getMunitionPools().mines()) {
            if (pool.definitionKey == hashString(definition))
                return pool.active;
        }
        return {};
    }

    int callsOf(const std::string& call) const
    {
        return static_cast<int>(std::count(gameState.calls.begin(), gameState.calls.end(), call));
    }

    RecordingGameState gameState;
    std::unique_ptr<WorldFactory> world;
};
