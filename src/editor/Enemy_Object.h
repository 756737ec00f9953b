#pragma once
// An enemy reinforcement spawner placed in the editor: a large cube far out, picked apart from the other
// objects (pick class spawner), with the timer and counts of its spawner record. It turns to the origin on
// every move.

#include "editor/EnemySpawnerRecord.h"
#include "editor/Object.h"

class EnemySpawner_LibraryObject;

class Enemy_Object : public Object
{
public:
    Enemy_Object(const ObjectServices& services, const EnemySpawner_LibraryObject& definition);

    void setPosition(const Ogre::Vector3& position) override;
    const EnemySpawner_LibraryObject& definition() const { return source; }
    // The spawner's stored settings, with the node's place copied in.
    const EnemySpawnerRecord& spawnerRecord();
    EnemySpawnerRecord& spawnerSettings() { return spawner; }

protected:
    void refreshInfo() override;

private:
    const EnemySpawner_LibraryObject& source;
    EnemySpawnerRecord spawner;
};
