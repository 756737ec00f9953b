#pragma once
// Services that act on every object of one or more kind lists: objectives, attachments, player-commanded stations, dust
// clouds and the debug bounding boxes; fields spawned at an object; ships delivered through the player's gate.
// Owned by the world, which forwards to it.

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>
#include <string>
#include <vector>

class AreaOfEffectObject;
class DataLibrary;
class PhysicalObject;
class Ship_LibraryObject;
class WorldFactory;
enum class StationType : int;

class ListServices
{
public:
    // The library may be null: no field is spawned from data.
    ListServices(WorldFactory& world, DataLibrary* library) : world(world), library(library) {}

    // Every listed object flagged as a mission objective, in list order.
    std::vector<PhysicalObject*> getObjectives() const;
    // Every attachment follows its parent again.
    void placeAttachments();
    void setStationsPlayerCommanded(StationType type);
    // Every dust cloud deals its billboards through the whole box around the camera.
    void placeDustClouds(const Ogre::Vector3& position, const Ogre::Quaternion& orientation);
    // Every object of every kind list shows its bounding box when the first ship does not, and hides it otherwise.
    void toggleBoundingBoxes();
    // A field of the definition at the object with the definition's size, owned by the object when asked; null
    // for an unknown definition.
    AreaOfEffectObject* spawnAreaOfEffectAt(PhysicalObject* object, std::uint32_t definitionHash, bool owned);
    AreaOfEffectObject* spawnFrigateSelfDestruct(PhysicalObject* object, bool owned);
    // With a gate of the player's side: the built cue, and the ship queued at that gate (from an out-of-sector
    // base's record, or by definition alone); without one nothing.
    void deliverBuiltShip(Ship_LibraryObject* definition, const std::string& baseName, const std::string& targetName,
                          int cargoType);
    void deliverBuiltShipById(Ship_LibraryObject* definition);

private:
    // Each sun, planet, gate, station, asteroid base, ship, other object, pod, asteroid, debris and attachment.
    template <class Each>
    void forEachListedObject(Each each) const;

    WorldFactory& world;
    DataLibrary* library;
};
