/*
 * Builds, copies, spreads and deletes the objects of a battle under construction. A definition's
 * kind picks the class to build, and the finished object goes to a list of raw pointers that owns
 * it from then on, so leaving a list and being deleted belong together. Whether a new ship becomes
 * the player's depends on the placed list at the moment of creation, while copies are built
 * directly and skip that test.
 */
#include "editor/EditorObjects.h"

#include "data/DataLibrary.h"
#include "data/Faction_LibraryObject.h"
#include "data/PhysicalObject_LibraryObject.h"
#include "editor/Enemy_Object.h"
#include "editor/Light_Object.h"
#include "editor/Ship_Object.h"
#include "editor/Station_Object.h"
#include "framework/Hash.h"
#include "framework/ListHelpers.h"
#include "framework/MathHelpers.h"
#include "framework/Random.h"

#include <OGRE/OgreSceneNode.h>

#include <algorithm>

namespace {

constexpr float spreadLimit = 40.0f; // units a second on each axis
constexpr int duplicateSteps = 6;
const Ogre::Vector3 spawnerCopyOffset(0, 100, 0);

} // namespace

EditorObjects::EditorObjects(const ObjectServices& services, const DataLibrary& library)
    : services(services), library(library), mainLight(std::make_unique<Light_Object>(services))
{}

// removeAll leaves the generated fields alone, so their objects are deleted here. The light needs
// no step because its unique_ptr frees it.
EditorObjects::~EditorObjects()
{
    removeAll();
    for (List* field : {&asteroidField, &debrisField, &mineField}) {
        for (Object* object : *field)
            delete object;
        field->clear();
    }
}

std::unique_ptr<Object> EditorObjects::createObject(const PhysicalObject_LibraryObject* definition)
{
    if (!definition)
        return nullptr;
    const ObjectType kind = definition->objectType;
    std::unique_ptr<Object> made;
    if (kind == ObjectType::Ship)
        made = std::make_unique<Ship_Object>(services, *definition);
    else if (kind == ObjectType::Station)
        made = std::make_unique<Station_Object>(services, *definition);
    else if (isOneOf(kind, {ObjectType::Sun, ObjectType::Planet, ObjectType::Gate, ObjectType::AsteroidBase,
                            ObjectType::Other, ObjectType::CargoPod, ObjectType::Asteroid, ObjectType::Mine,
                            ObjectType::Debris}))
        made = std::make_unique<InstantPhysicalObject>(services, *definition);
    else
        return nullptr;
    // The new ship is not in the placed list yet, so hasShip sees only earlier ones. Testing after
    // adoption would find the ship itself, and none would ever become the player's.
    if (kind == ObjectType::Ship && !hasShip())
        makePlayerShip(*made);
    if (kind == ObjectType::Asteroid || kind == ObjectType::Debris)
        randomiseOrientation(*made);
    return made;
}

bool EditorObjects::hasShip() const
{
    return std::any_of(placed.begin(), placed.end(),
                       [](const Object* object) { return object->kind() == ObjectType::Ship; });
}

// The cast is unchecked, so the caller must pass a ship. When the lookup returns null the ship
// keeps its faction and gets no player flag.
void EditorObjects::makePlayerShip(Object& ship) const
{
    const Faction_LibraryObject* player = library.getFaction(hashString("player"));
    if (!player)
        return;
    ship.setFaction(player->objectIDHash);
    static_cast<Ship_Object&>(ship).setPlayerShip(true);
}

Object* EditorObjects::addObject(const PhysicalObject_LibraryObject* definition, const Ogre::Vector3& position)
{
    std::unique_ptr<Object> made = createObject(definition);
    if (!made)
        return nullptr;
    Object* object = made.get();
    adopt(placed, std::move(made));
    object->setPosition(position);
    return object;
}

Enemy_Object* EditorObjects::addSpawner(const EnemySpawner_LibraryObject& definition, const Ogre::Vector3& position)
{
    auto* spawner = new Enemy_Object(services, definition);
    spawners.push_back(spawner);
    spawner->setPosition(position);
    return spawner;
}

void EditorObjects::adopt(List& list, std::unique_ptr<Object> object)
{
    list.push_back(object.release());
}

// The object sits in one list at most, so the other searches find nothing. The main light is
// refused because its unique_ptr would delete it a second time. An object that no list holds is
// still deleted, so nothing else may own it.
void EditorObjects::destroyObject(Object* object)
{
    if (!object || object == mainLight.get())
        return;
    eraseFirst(placed, object);
    for (List* field : {&asteroidField, &debrisField, &mineField})
        eraseFirst(*field, object);
    eraseFirst(spawners, object);
    delete object;
}

void EditorObjects::removeAll()
{
    for (Object* object : placed)
        delete object;
    placed.clear();
    for (Enemy_Object* spawner : spawners)
        delete spawner;
    spawners.clear();
}

void EditorObjects::clearReferencesTo(const Object* object)
{
    for (Object* each : placed) {
        if (each->kind() == ObjectType::Station) {
            auto* station = static_cast<Station_Object*>(each);
            if (station->getParent() == object)
                station->clearParent();
        } else if (each->kind() == ObjectType::Ship) {
            auto* ship = static_cast<Ship_Object*>(each);
            if (ship->getTarget() == object)
                ship->clearTarget();
        }
    }
}

// The source must not be null. Suns, planets and gates can be created but not copied; they return
// null before the step counter moves. The copy gets the source's definition, orientation and
// faction, but its name, settings and links are not carried over.
Object* EditorObjects::duplicateObject(Object* source)
{
    const ObjectType kind = source->kind();
    if (!isOneOf(kind, {ObjectType::Station, ObjectType::AsteroidBase, ObjectType::Ship, ObjectType::Other,
                        ObjectType::CargoPod, ObjectType::Asteroid, ObjectType::Mine, ObjectType::Debris}))
        return nullptr;
    const auto& definition = static_cast<InstantPhysicalObject*>(source)->definition();
    std::unique_ptr<Object> copy;
    if (kind == ObjectType::Ship)
        copy = std::make_unique<Ship_Object>(services, definition);
    else if (kind == ObjectType::Station)
        copy = std::make_unique<Station_Object>(services, definition);
    else
        copy = std::make_unique<InstantPhysicalObject>(services, definition);
    copy->setOrientation(source->getSceneNode()->_getDerivedOrientation());
    copy->setPosition(source->getPosition() + nextDuplicateOffset(*source));
    copy->setFaction(source->faction());
    Object* made = copy.get();
    adopt(placed, std::move(copy));
    if (kind == ObjectType::Asteroid)
        randomiseOrientation(*made);
    return made;
}

Enemy_Object* EditorObjects::duplicateSpawner(Enemy_Object* source)
{
    Enemy_Object* copy = addSpawner(source->definition(), source->getPosition() + spawnerCopyOffset);
    copy->setFaction(source->faction());
    return copy;
}

// For a size of (10, 4, 20) the first call steps (30, 0, 0) and the second (0, -12, 0), each then
// turned into the source's frame. The sixth steps (0, 0, 60) and the counter wraps to 0. Every
// call advances the counter, even if the result goes unused.
Ogre::Vector3 EditorObjects::nextDuplicateOffset(const Object& source)
{
    const Ogre::Vector3 size = source.getSize();
    const Ogre::Vector3 steps[duplicateSteps] = {
        {3 * size.x, 0, 0}, {0, -3 * size.y, 0}, {-3 * size.x, 0, 0},
        {0, 3 * size.y, 0}, {0, 0, -3 * size.z}, {0, 0, 3 * size.z},
    };
    const Ogre::Vector3 local = steps[duplicateCounter];
    duplicateCounter = (duplicateCounter + 1) % duplicateSteps;
    return source.getSceneNode()->_getDerivedOrientation() * local;
}

// Speed grows with the distance from the centre up to the limit. With two objects at x 0 and 100
// the centre is 50, the offsets -50 and 50 are cut to -40 and 40, and 0.1 seconds moves each by 4
// units. A single object is its own centre and stays put.
void EditorObjects::moveApart(const List& objects, float seconds)
{
    if (objects.empty())
        return;
    // All positions are read before anything moves, so every object is pushed away from the same
    // centre.
    std::vector<Ogre::Vector3> positions;
    for (const Object* object : objects)
        positions.push_back(object->getSceneNode()->_getDerivedPosition());
    const Ogre::Vector3 centre = averagePosition(positions);
    for (size_t index = 0; index < objects.size(); ++index) {
        Ogre::Vector3 away = positions[index] - centre;
        // Each axis is cut on its own, which can bend the direction: an offset of (80, 20, 0)
        // becomes (40, 20, 0).
        for (int axis = 0; axis < 3; ++axis)
            away[axis] = std::clamp(away[axis], -spreadLimit, spreadLimit);
        objects[index]->getSceneNode()->translate(away * seconds, Ogre::Node::TS_PARENT);
        objects[index]->updateDropLine();
    }
}

// The turns are added to the node's present orientation. Rotations do not commute, so another
// order of roll, yaw and pitch would give a different result from the same draws.
void EditorObjects::randomiseOrientation(Object& object)
{
    const int roll = randomInt(360);
    const int yaw = randomInt(360);
    const int pitch = randomInt(360);
    Ogre::SceneNode* node = object.getSceneNode();
    node->roll(Ogre::Degree(static_cast<float>(roll)));
    node->yaw(Ogre::Degree(static_cast<float>(yaw)));
    node->pitch(Ogre::Degree(static_cast<float>(pitch)));
}

Ship_Object* EditorObjects::findCommandShip() const
{
    for (Object* object : placed)
        if (object->kind() == ObjectType::Ship && static_cast<Ship_Object*>(object)->isCommandShip())
            return static_cast<Ship_Object*>(object);
    return nullptr;
}

// The linear search keeps the order of first appearance. Placed ships of factions A, B and A give
// (A, 2), (B, 1).
std::vector<std::pair<std::uint32_t, int>> EditorObjects::countShipsByFaction() const
{
    std::vector<std::pair<std::uint32_t, int>> counts;
    for (const Object* object : placed) {
        if (object->kind() != ObjectType::Ship)
            continue;
        auto found = std::find_if(counts.begin(), counts.end(),
                                  [object](const auto& count) { return count.first == object->faction(); });
        if (found == counts.end())
            counts.emplace_back(object->faction(), 1);
        else
            ++found->second;
    }
    return counts;
}

// The result is a separate list, so the owning lists may change while a caller walks it, but the
// pointer of an object destroyed meanwhile stays in it.
EditorObjects::List EditorObjects::all() const
{
    List every = placed;
    for (const List* field : {&asteroidField, &debrisField, &mineField})
        every.insert(every.end(), field->begin(), field->end());
    every.insert(every.end(), spawners.begin(), spawners.end());
    return every;
}
