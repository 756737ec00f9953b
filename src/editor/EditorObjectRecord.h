#pragma once
// What a placed editor object stores in a scenario file: its definition, place, owner, names, motion,
// health and flags, and the members of its own kind (only those of `kind` are meaningful). A plain
// value; the editor's scene objects keep one each and the scenario file writes and reads it.

#include "data/ObjectType.h"

#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include <cstdint>
#include <string>

struct EditorObjectRecord
{
    struct Ship
    {
        bool playerShip = false;
        bool commandShip = false;
        bool aiActive = true;
        bool canHavePilotName = true;
        std::string targetName; // the name of the object the ship attacks; empty for none
    };

    struct Station
    {
        std::string parentName; // the name of the base the station belongs to; empty for none
        bool active = true;
    };

    struct AsteroidBase
    {
        int maxAttackShips = 0;
        float aiShipTimer = 0;
        float aiStationTimer = 0;
        int startingCrew = 0;
        int energy = 0;
        int food = 0;
        int ore = 0;
        bool active = true;
        int defenseFighters = 0;
        int defenseCapitals = 0;
        int maxDefenseStations = 0;
    };

    struct CargoPod
    {
        bool full = true;
    };

    struct Debris
    {
        bool limitLife = false;
        float lifeTimer = 0; // seconds
    };

    struct Gate
    {
        int firstEndDistanceFromGate = 0;
    };

    struct Mine
    {
        bool noLifeLimit = true;
    };

    ObjectType kind = ObjectType::Other;
    std::string objectID; // the definition's identifier
    std::uint32_t faction = 0;
    std::string name;
    std::string displayName;
    Ogre::Quaternion orientation = Ogre::Quaternion::IDENTITY;
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    float yaw = 0; // degrees, like pitch and roll
    float pitch = 0;
    float roll = 0;
    Ogre::Vector3 linearVelocity = Ogre::Vector3::ZERO;
    Ogre::Vector3 angularVelocity = Ogre::Vector3::ZERO;
    float healthAsPercent = 1.1f;
    bool mustSurvive = false;
    bool unlock = false;
    bool autoRotate = true;
    bool activateOnDamage = false;

    Ship ship;
    Station station;
    AsteroidBase asteroidBase;
    CargoPod cargoPod;
    Debris debris;
    Gate gate;
    Mine mine;
};
