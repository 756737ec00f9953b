/*
 * Sets up the three factions of the overworld double and ties the world's construction and
 * teardown to the shared headless scene.
 */
#include "world/WorldDoubles.h"

#include "framework/Hash.h"
#include "platform/ParticleSystemManager.h"
#include "world/HeadlessScene.h"

RecordingOverworld::RecordingOverworld() : playerHash(hashString("player")), pirateHash(hashString("pirates"))
{
    // Neutral has to be first, because getDefaultFaction() returns the front of this list.
    factions.push_back(std::make_unique<Faction>(nullptr, 3, hashString("neutral"), this));
    factions.push_back(std::make_unique<Faction>(nullptr, 0, playerHash, this));
    factions.push_back(std::make_unique<Faction>(nullptr, 8, pirateHash, this));
}

Faction* RecordingOverworld::findFaction(std::uint32_t hash)
{
    for (const auto& faction : factions)
        if (faction->getIdentifierHash() == hash)
            return faction.get();
    return nullptr;
}

WorldFixtureParts::WorldFixtureParts(DataLibrary* library, UnlockManager* unlocks)
    : world(std::make_unique<WorldFactory>(headless::scene(), headless::scene(),
                                           platform::ParticleSystemManager::getSingleton(), &gameState, &overworld,
                                           library, unlocks))
{
    world->setMissionEventLink(&missionEvents);
}

WorldFixtureParts::~WorldFixtureParts()
{
    // The world is released by hand because members are destroyed only after this body, which
    // would be after the scene it was built on had been cleared.
    world.reset();
    headless::clearScene();
}
