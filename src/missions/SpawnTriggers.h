#pragma once
// The spawn triggers: ships with generated names, ships with given names, and platforms of a base. The two ship
// kinds share one spawn description (SpawnShipTrigger). Kept in one file because the three kinds share the
// anchor and look-at steps and each adds only its own list handling.
// - Anchor: with bReletiveToPlayer the command ship (when there is none, the position stays a world position),
//   else the object named by reletiveObject when found; the anchored position is stored back, so executing again
//   anchors again from it. The name and identifier lists are used up: a second execution spawns nothing.
// - Ships after the first are scattered from the previous spawn point by the size of the ship just made; a ship
//   the world could not create (unknown definition) is skipped and moves nothing.

#include "framework/XmlRead.h"
#include "missions/Trigger.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>
#include <string>
#include <vector>

class PhysicalObject;
class Ship;

class SpawnShipTrigger : public Trigger
{
public:
    SpawnShipTrigger(XmlNode& element, const TriggerContext& context, TriggerType type);

    // Applies the description to one new ship; nothing for none.
    void setupSpawnedShip(Ship* ship, PhysicalObject* lookAtTarget);

protected:
    // Anchors the position and answers the look-at object (or none).
    PhysicalObject* prepare();
    Ship* spawnAt(const std::string& name, const std::string& displayName, std::uint32_t shipID);
    // Moves the spawn point on by the ship's size, each axis separately in a random direction.
    void scatterFrom(const Ship& ship);

    Ogre::Vector3 position;
    std::uint32_t faction;
    bool bAutoPilot;
    bool bReletiveToPlayer;
    bool bCheckPosition;
    std::string reletiveObject;
    Ogre::Quaternion orientation;
    std::string lookAtObject;
    bool hasPosture;
    int aiPosture;
    bool bOverworld;
    std::vector<std::uint32_t> shipIDs;

private:
    Ogre::Vector3 spawnPoint;
};

class UnNamedShipTrigger : public SpawnShipTrigger
{
public:
    UnNamedShipTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;
};

class NamedShipTrigger : public SpawnShipTrigger
{
public:
    NamedShipTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    std::vector<std::string> shipNames;
    std::vector<std::string> displayNames;
};

class NamedPlatformTrigger : public Trigger
{
public:
    NamedPlatformTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    void anchor();

    std::uint32_t stationID;
    Ogre::Vector3 position;
    std::vector<std::string> platformNames;
    std::string baseName;
    std::uint32_t faction;
    bool bReletiveToPlayer;
    bool bBuilt;
    bool bCheckPosition;
    std::string reletiveObject;
    Ogre::Quaternion orientation;
    std::string lookAtObject;
};

// Turns the object about the vertical only, to face the target (the body follows the scene node).
void faceObjectLevel(PhysicalObject& object, const PhysicalObject& target);
