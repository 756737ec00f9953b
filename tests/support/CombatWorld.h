#pragma once
// A sector world for the ship and weapon tests: headless Ogre (made once for the test program, with a box
// mesh for every mesh the shipped definitions name), the shipped definition library read in place from
// content/Data, and a WorldFactory with quiet upward links and three factions: "player" (type 0), "pirates"
// (type 8) and "neutral" (type 3). Each test gets a fresh world; objects it inserts are deleted with it.

#include "data/DataLibrary.h"
#include "data/Ship_LibraryObject.h"
#include "framework/FileHelpers.h"
#include "framework/Hash.h"
#include "platform/ParticleSystemManager.h"
#include "ships/Ship.h"
#include "support/CombatLinks.h"
#include "support/HeadlessOgre.h"
#include "support/RecordingMissionEvents.h"
#include "world/WorldFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace combat {

struct Engine
{
    std::unique_ptr<HeadlessOgre> ogre;
    std::unique_ptr<DataLibrary> library;
    std::string previousBase;
};

inline Engine& engine()
{
    static Engine instance;
    return instance;
}

class Environment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        Engine& e = engine();
        e.ogre = std::make_unique<HeadlessOgre>(true); // explosions and fields make particle systems
        Ogre::MeshManager::getSingleton().setBoundsPaddingFactor(0);
        e.previousBase = baseFolder();
        setBaseFolder(KESTRAVA_SOURCE_DIR "/content");
        e.library = std::make_unique<DataLibrary>();
        boxShippedMeshes(*e.library);
    }
    void TearDown() override
    {
        Engine& e = engine();
        e.library.reset();
        setBaseFolder(e.previousBase);
        e.ogre.reset();
    }
};

inline ::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new Environment);

} // namespace combat

// A fresh world per test on the shared engine, with helpers to make ships of shipped definitions.
class CombatWorld : public ::testing::Test
{
protected:
    // A world without unlock progress unless given one (which must outlive the world).
    explicit CombatWorld(UnlockManager* unlocks = nullptr)
        : world(std::make_unique<WorldFactory>(combat::engine().ogre->sceneManager(),
                                               combat::engine().ogre->sceneManager(),
                                               platform::ParticleSystemManager::getSingleton(), &gameState, &overworld,
                                               combat::engine().library.get(), unlocks))
    {
        world->setMissionEventLink(&missionEvents);
    }
    ~CombatWorld() override
    {
        world.reset();
        Ogre::SceneManager* scene = combat::engine().ogre->sceneManager();
        scene->destroyAllEntities();
        scene->getRootSceneNode()->removeAndDestroyAllChildren();
    }

    static DataLibrary& library() { return *combat::engine().library; }
    static Ship_LibraryObject* shipDefinition(const std::string& id) { return library().getShip(hashString(id)); }

    // A ship of a shipped definition, filed in the world's ship list (AI off).
    Ship* addShip(const std::string& id, const std::string& name, const std::string& faction,
                  const Ogre::Vector3& position = Ogre::Vector3::ZERO,
                  const Ogre::Quaternion& orientation = Ogre::Quaternion::IDENTITY)
    {
        Ship_LibraryObject* definition = shipDefinition(id);
        EXPECT_NE(definition, nullptr) << id;
        return file(new Ship(world.get(), name, name, definition, false, orientation, position, hashString(faction)));
    }

    // Files a ship made by the test in the world with its body, as the world's ship factory does.
    template <class Kind>
    Kind* file(Kind* ship)
    {
        ship->createBody();
        world->insertObject(ship);
        return ship;
    }

    combat::QuietGameState gameState;
    // The game events the missions hear, as lines.
    std::vector<std::string> missionLog;
    RecordingMissionEvents missionEvents{missionLog};
    combat::FactionsOverworld overworld;
    std::unique_ptr<WorldFactory> world;
};
