#include "objects/EnemySpawner.h"

#include "objects/Gate.h"

EnemySpawner::EnemySpawner(WorldFactory* world, Faction* faction, const Ogre::Vector3& position,
                           EnemySpawner_LibraryObject* definition)
    : world(world), faction(faction), position(position), definition(definition)
{}

bool EnemySpawner::update(float)
{
    return done;
}

void EnemySpawner::onObjectRemoved(PhysicalObject* object)
{
    if (boundGate == object)
        boundGate = nullptr;
}
