#pragma once
// The explosions of the sector, stepped by the world after every object list. It holds the pool limit;
// it makes no explosions yet.

class WorldFactory;
namespace Ogre {
class SceneManager;
}

class ExplosionManager
{
public:
    ExplosionManager(WorldFactory* world, Ogre::SceneManager* sceneManager, int poolLimit);

    void update(float seconds);
    void setPoolLimit(int value) { poolLimit = value; }
    int getPoolLimit() const { return poolLimit; }

private:
    WorldFactory* world;
    Ogre::SceneManager* sceneManager;
    int poolLimit;
};
