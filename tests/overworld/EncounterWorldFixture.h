#pragma once
// The headless map of MapShipFixture with a real sector world linked to it, for the encounter's tests: the
// ship definitions get a mesh, the library holds the distant sun's definition, and the near-range marker's
// mesh exists. build() makes a fresh world (reporting to gameState when one is set) and builds the encounter
// from the map around the player.
#include "MapShipFixture.h"

#include "data/Sun_LibraryObject.h"
#include "overworld/encounters/EncounterBuilder.h"
#include "platform/ParticleSystemManager.h"
#include "world/WorldFactory.h"

#include <OgreMeshManager.h>

#include <memory>

class EncounterWorldFixture : public MapShipFixture
{
protected:
    EncounterWorldFixture()
    {
        for (Ship_LibraryObject* definition : {fighter, transport})
            definition->meshName = "Prefab_Cube";
        library.suns.push_back(makeRecord<Sun_LibraryObject>(""));
        library.suns.back()->objectID = EncounterBuilder::distantSunDefinition;
        library.suns.back()->objectIDHash = hashString(EncounterBuilder::distantSunDefinition);
        // The near-range marker's mesh, which the shipped media would bring.
        Ogre::MeshManager::getSingleton().createPlane(
            "nearRangeMarker.mesh", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME,
            Ogre::Plane(Ogre::Vector3::UNIT_Y, 0.0f), 2.0f, 2.0f, 1, 1, true, 1, 1.0f, 1.0f, Ogre::Vector3::UNIT_Z);
    }
    ~EncounterWorldFixture() override { world.reset(); }

    // The old world goes first: it unlinks itself from the map when deleted.
    void makeWorld()
    {
        world.reset();
        world = std::make_unique<WorldFactory>(ogre.sceneManager(), ogre.sceneManager(),
                                               platform::ParticleSystemManager::getSingleton(), gameState,
                                               &map->worldLink(), &library, nullptr);
    }

    MapOverworldObject* build()
    {
        makeWorld();
        return map->encounter().buildSpaceFromMap(0);
    }

    // A player's ship whose definition the library does not hold.
    PlayerOverworldObject* addPlayerWithoutDefinition(const Ogre::Vector3& position)
    {
        orphan = makeRecord<Ship_LibraryObject>("");
        orphan->objectID = "lost";
        orphan->objectIDHash = hashString("lost");
        auto* player =
            new PlayerOverworldObject(MapObjectParams{*map, "player ship", "player ship", faction("player"), nullptr,
                                                      position, Ogre::Quaternion::IDENTITY, MapObjectKind::Ship},
                                      *orphan, nullptr);
        map->lists().ships.push_back(player);
        map->lists().playerShip = player;
        return player;
    }

    static Ogre::Vector2 flat(const Ogre::Vector3& position) { return {position.x, position.z}; }

    // The game state the next world reports to (its comms lines, for instance); none by default.
    GameStateLink* gameState = nullptr;
    std::unique_ptr<Ship_LibraryObject> orphan;
    std::unique_ptr<WorldFactory> world;
};
