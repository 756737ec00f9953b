#pragma once
// The objects of the battle being built, each in exactly one owning list: the placed objects (in placing
// order, the order they are saved in), the three generated fields, the enemy reinforcement spawners, and
// the main light held alone. It makes editor objects from definitions, copies, spreads and removes them,
// and counts the placed ships by faction.
//
// The first ship placed into a battle without ships becomes the player's ship, of the "player" faction
// (the first faction when none has that identifier); later ships keep their definition's faction.
// Duplicates step around their source in its own frame (+3x, -3y, -3x, +3y, -3z, +3z of its size, then
// again), with one step counter shared by every object. Destroying an object leaves the links of the
// others to it dangling: callers clear them first (clearReferencesTo).

#include "editor/Object.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class DataLibrary;
class EnemySpawner_LibraryObject;
class Enemy_Object;
class Light_Object;
class PhysicalObject_LibraryObject;
class Ship_Object;

class EditorObjects
{
public:
    using List = std::vector<Object*>;

    EditorObjects(const ObjectServices& services, const DataLibrary& library);
    ~EditorObjects();
    EditorObjects(const EditorObjects&) = delete;
    EditorObjects& operator=(const EditorObjects&) = delete;

    // A new object of the definition's kind, in no list; null for no definition or a kind the editor does
    // not place.
    std::unique_ptr<Object> createObject(const PhysicalObject_LibraryObject* definition);
    // Creates the object, appends it to the placed objects and puts it at the position.
    Object* addObject(const PhysicalObject_LibraryObject* definition, const Ogre::Vector3& position);
    Enemy_Object* addSpawner(const EnemySpawner_LibraryObject& definition, const Ogre::Vector3& position);
    // Takes the object out of whichever owning list holds it and deletes it (never the light).
    void destroyObject(Object* object);
    // Deletes every placed object and every spawner; the generated fields stay.
    void removeAll();
    // Stations whose parent is the object and ships whose target it is forget it.
    void clearReferencesTo(const Object* object);

    // A copy of a placed object (stations, asteroid bases, ships, other objects, cargo pods, asteroids,
    // mines, debris) beside it, appended to the placed objects; null for other kinds.
    Object* duplicateObject(Object* source);
    // A copy of a spawner 100 units above it.
    Enemy_Object* duplicateSpawner(Enemy_Object* source);
    Ogre::Vector3 nextDuplicateOffset(const Object& source);
    // Spreads the objects from their centre by up to 40 units a second on each axis.
    void moveApart(const List& objects, float seconds);
    void randomiseOrientation(Object& object);

    Ship_Object* findCommandShip() const;
    // (faction hash, ships) for every faction owning a placed ship, in order of first appearance.
    std::vector<std::pair<std::uint32_t, int>> countShipsByFaction() const;

    // Appends an object made elsewhere (a generated field's, a file's) to the list that owns it.
    void adopt(List& list, std::unique_ptr<Object> object);
    // Every object of every list but the light, in update order: placed, fields, spawners.
    List all() const;

    List placed;
    List asteroidField;
    List debrisField;
    List mineField;
    std::vector<Enemy_Object*> spawners;
    Light_Object* light() const { return mainLight.get(); }

private:
    bool hasShip() const;
    void makePlayerShip(Object& ship) const;

    ObjectServices services;
    const DataLibrary& library;
    std::unique_ptr<Light_Object> mainLight;
    int duplicateCounter = 0;
};
