#include "objects/ExplosionManager.h"

ExplosionManager::ExplosionManager(WorldFactory* world, Ogre::SceneManager* sceneManager, int poolLimit)
    : world(world), sceneManager(sceneManager), poolLimit(poolLimit)
{}

void ExplosionManager::update(float) {}
