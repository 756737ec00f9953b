/*
 * Sets up a placed spawner from its definition and keeps its stored record in line with the live
 * object. The object's own place and faction lead; the record receives them only when
 * spawnerRecord is called.
 */
#include "editor/Enemy_Object.h"

#include "data/DataLibrary.h"
#include "data/EnemySpawner_LibraryObject.h"

#include <OGRE/OgreSceneNode.h>

namespace {
constexpr float cubeScale = 100.0f;
}

Enemy_Object::Enemy_Object(const ObjectServices& services, const EnemySpawner_LibraryObject& definition)
    : Object(services), source(definition), spawner(EnemySpawnerRecord::fromDefinition(definition))
{
    pick = PickClass::Spawner;
    definitionID = definition.objectIDHash;
    data.objectID = definition.objectID;
    // Without a library there is no faction material to ask for, so the object keeps the one in
    // materialInUse.
    const std::string material =
        services.library ? services.library->getFactionTacticalMaterial(definition.factionID) : materialInUse;
    createVisual("unitCube.mesh", material);
    // Inside this constructor the call reaches the override below, so the new spawner is also
    // turned.
    setPosition(spawner.position);
    setFaction(definition.factionID);
    node->setScale(cubeScale, cubeScale, cubeScale);
    refreshInfo();
}

void Enemy_Object::setPosition(const Ogre::Vector3& position)
{
    Object::setPosition(position);
    reorient();
}

const EnemySpawnerRecord& Enemy_Object::spawnerRecord()
{
    // The record is a snapshot: after a later move or change of faction it is out of date until
    // this method is called again.
    spawner.position = getPosition();
    spawner.orientation = getOrientation();
    spawner.faction = data.faction;
    return spawner;
}

void Enemy_Object::refreshInfo()
{
    infoLines = {"Enemy Reinforcement: " + source.displayName};
}
