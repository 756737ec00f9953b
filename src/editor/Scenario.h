#pragma once
// One custom battle as its file holds it: the environment, the placed objects in list order, the enemy
// reinforcement spawners and the editor camera.

#include "editor/EditorObjectRecord.h"
#include "editor/EnemySpawnerRecord.h"
#include "editor/ScenarioEnvironment.h"

#include <vector>

struct Scenario
{
    ScenarioEnvironment environment;
    std::vector<EditorObjectRecord> objects;
    std::vector<EnemySpawnerRecord> spawners;
    Ogre::Vector3 cameraPosition = Ogre::Vector3::ZERO;
    Ogre::Quaternion cameraOrientation = Ogre::Quaternion::IDENTITY;
};
