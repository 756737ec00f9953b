#pragma once
// A sector world for the station tests: headless Ogre made per test (as the hangar tests do, so the test
// program holds one Root at a time) with a tactical scene of its own, the shipped definition library (read
// once from content/Data), a box mesh for every shipped turret and ship mesh, and a world whose overworld
// knows three factions: "neutral" (type 3, the default), "player" (type 0) and "pirates" (type 8). The game state
// it reports to only counts what it hears (the interface cues among it).

#include "data/DataLibrary.h"
#include "platform/ParticleSystemManager.h"
#include "support/CombatLinks.h"
#include "support/HeadlessOgre.h"
#include "support/RecordingMissionEvents.h"
#include "support/ScopedBaseFolder.h"
#include "world/WorldFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace stationtest {

inline DataLibrary& shippedLibrary()
{
    static std::unique_ptr<DataLibrary> library = [] {
        ScopedBaseFolder folder(KESTRAVA_SOURCE_DIR "/content");
        return std::make_unique<DataLibrary>();
    }();
    return *library;
}

// A 4 x 2 x 6 box centred on the origin, made once per name.
inline void boxMesh(const std::string& name)
{
    combat::boxMesh(name, Ogre::Vector3(4, 2, 6));
}

// Also records the objects the tactical mode is asked to show.
class StationGameState : public combat::QuietGameState
{
public:
    void ensureTacticalObject(PhysicalObject* object) override { tacticalObjects.push_back(object); }
    void refreshTacticalObject(PhysicalObject* object) override { refreshedTacticalObjects.push_back(object); }
    ResearchLink* getResearchManagerFor(std::uint32_t faction) override
    {
        return faction == researchFaction ? research : nullptr;
    }
    void playBaseCapturedCue() override { ++baseCapturedCues; }
    void onObjectChangedSides(PhysicalObject* object) override { changedSides.push_back(object); }

    std::vector<PhysicalObject*> tacticalObjects;
    std::vector<PhysicalObject*> refreshedTacticalObjects;
    // The research manager answers for this faction only.
    ResearchLink* research = nullptr;
    std::uint32_t researchFaction = 0;
    int baseCapturedCues = 0;
    std::vector<PhysicalObject*> changedSides;
};

// Also answers whether docking at a base is allowed (as set) and records the bases it was asked about and the
// objects handed to its event handling.
class StationOverworld : public combat::FactionsOverworld
{
public:
    bool canDockAtBase(PhysicalObject* base) override
    {
        dockingAsked.push_back(base);
        return dockingOpen;
    }
    void handleSpaceObjectEvent(PhysicalObject* object) override { events.push_back(object); }

    bool dockingOpen = true;
    std::vector<PhysicalObject*> dockingAsked;
    std::vector<PhysicalObject*> events;
};

// A saved element without its "name" and "displayName" lines, to compare a copy made under other names.
inline std::string withoutNames(std::string element)
{
    for (const char* key : {"\n     <name ", "\n     <displayName "}) {
        const size_t at = element.find(key);
        if (at != std::string::npos)
            element.erase(at, element.find('\n', at + 1) - at);
    }
    return element;
}

class StationWorld : public ::testing::Test
{
protected:
    StationWorld()
    {
        combat::boxShippedMeshes(library());
        world = std::make_unique<WorldFactory>(ogre.sceneManager(), tactical,
                                               platform::ParticleSystemManager::getSingleton(), &gameState, &overworld,
                                               &library());
        world->setMissionEventLink(&missionEvents);
    }
    ~StationWorld() override { world.reset(); }

    static DataLibrary& library() { return shippedLibrary(); }
    Ogre::SceneManager* shipScene() { return ogre.sceneManager(); }

    HeadlessOgre ogre{true}; // deaths and explosions make particle systems
    Ogre::SceneManager* tactical = ogre.root().createSceneManager();
    StationOverworld overworld;
    StationGameState gameState;
    // The game events the missions hear, as lines.
    std::vector<std::string> missionLog;
    RecordingMissionEvents missionEvents{missionLog};
    std::unique_ptr<WorldFactory> world;
};

} // namespace stationtest
