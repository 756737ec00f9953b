#pragma once
// The world's object factories: each looks its definition up in the definition library, makes the object,
// files it in the world's kind list and tells the game state. A missing definition makes nothing, returns
// null and moves no counter. Generated names (asteroids, pods, debris, attachments) are made unique within
// the world: a number already taken by a living object's name is skipped. Owned by the world, which forwards
// its factory operations here.

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>
#include <functional>
#include <string>

class AreaOfEffectObject;
class AreaOfEffect_LibraryObject;
class DustCloud;
class DustCloud_LibraryObject;
class PhysicalAttachment;
class Asteroid;
class AsteroidBase;
class CargoPod;
class DataLibrary;
class Debris;
class DistantSun;
class EnemySpawner;
class Gate;
class Mine;
class OtherPhysicalObject;
class PhysicalObject;
class PhysicalObject_LibraryObject;
class Planet;
class Ship;
class Station;
class Sun;
class WorldFactory;
class Base;
class OverworldLink;

class ObjectFactories
{
public:
    ObjectFactories(WorldFactory& world, DataLibrary* library) : world(world), library(library) {}

    Sun* createSun(const std::string& name, const std::string& displayName, std::uint32_t definition,
                   const Ogre::Vector3& position);
    DistantSun* addDistantSun(std::uint32_t definition, const Ogre::Vector3& position,
                              const Ogre::Quaternion& orientation);
    DistantSun* createDistantSun(std::uint32_t definition, const Ogre::Vector3& position,
                                 const Ogre::Quaternion& orientation, int scale);
    Planet* addPlanet(const std::string& name, const std::string& displayName, std::uint32_t definition,
                      const Ogre::Quaternion& orientation, const Ogre::Vector3& position, std::uint32_t faction);
    Asteroid* addAsteroid(const std::string& name, const std::string& displayName, std::uint32_t definition,
                          const Ogre::Quaternion& orientation, const Ogre::Vector3& position, bool oreBonus);
    Asteroid* createAsteroid(std::uint32_t definition, const Ogre::Quaternion& orientation,
                             const Ogre::Vector3& position, bool oreBonus);
    // A small asteroid knocked off a bigger one: turned over, pushed out along the hit's forward axis, sent
    // off at a random speed within the spread, with an explosion at the hit point.
    Asteroid* createBabyAsteroid(const Ogre::Vector3& position, const Ogre::Quaternion& orientation,
                                 std::uint32_t definition, const Ogre::Vector3& spread, std::uint32_t explosion);
    CargoPod* addCargoPod(const std::string& name, const std::string& displayName, const Ogre::Quaternion& orientation,
                          const Ogre::Vector3& position, std::uint32_t definition, std::uint32_t faction);
    CargoPod* createCargoPod(const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
                             std::uint32_t definition, std::uint32_t faction);
    Debris* addDebris(const std::string& name, std::uint32_t definition, const Ogre::Quaternion& orientation,
                      const Ogre::Vector3& position, std::uint32_t faction, bool permanent, bool removable);
    Debris* createDebris(std::uint32_t definition, const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
                         std::uint32_t faction, bool permanent, bool removable);
    OtherPhysicalObject* addOtherObject(const std::string& name, const std::string& displayName,
                                        const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
                                        std::uint32_t definition, std::uint32_t faction);
    Gate* createGate(const std::string& name, const std::string& displayName, std::uint32_t faction,
                     const Ogre::Vector3& position, const Ogre::Quaternion& orientation, std::uint32_t definition);
    // With finish the ship is completed (finishShipCreation) once filed. With pushClear the ship is moved off the
    // player's ships and pods it overlaps. The missions hear of it as built.
    Ship* createShip(const std::string& name, const std::string& displayName, std::uint32_t definition, bool playerShip,
                     const Ogre::Quaternion& orientation, const Ogre::Vector3& position, std::uint32_t faction,
                     bool finish = true, bool pushClear = false);
    void finishShipCreation(Ship* ship);
    // Station classes 0 to 10 are made; another class makes nothing. Never gets the reduced-damage flag.
    Station* createStation(Base* parent, const std::string& name, const std::string& displayName, bool built,
                           std::uint32_t definition, const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
                           std::uint32_t faction, bool pushClear = false);
    // The overworld's mine-field missions place their stations through this; it is createStation.
    Station* spawnStation(Base* parent, const std::string& name, const std::string& displayName, bool built,
                          std::uint32_t definition, const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
                          std::uint32_t faction, bool pushClear = false)
    {
        return createStation(parent, name, displayName, built, definition, orientation, position, faction, pushClear);
    }
    // A ship kept through gate travel comes back: it gets its body again and is announced.
    Ship* addShip(Ship* ship);
    // An empty name takes the definition's name and the next attachment number, nothing between. The faction is
    // the parent's, else the definition's.
    PhysicalAttachment* createPhysicalAttachment(PhysicalObject* parent, const std::string& name,
                                                 std::uint32_t definition, const Ogre::Quaternion& orientation,
                                                 const Ogre::Vector3& position);
    // Named "dust cloud" and the number of clouds already there (0 for the first).
    DustCloud* createDustCloud(DustCloud_LibraryObject* definition);
    // Moves the object by twice a random axis step of the summed extents x 1.15 when it overlaps the nearest of
    // the player's ships and pods; false when it overlaps none (or there is none).
    bool pushAwayFromPlayerShips(PhysicalObject* object);
    AsteroidBase* createAsteroidBase(const std::string& name, const std::string& displayName, std::uint32_t definition,
                                     const Ogre::Quaternion& orientation, const Ogre::Vector3& position, bool occupied,
                                     std::uint32_t faction);
    // Null without any faction record to give it.
    EnemySpawner* createEnemySpawner(std::uint32_t faction, const Ogre::Vector3& position, std::uint32_t definition);
    // A size below 1 on any axis takes the definition's field size on all three.
    AreaOfEffectObject* createAreaOfEffect(std::uint32_t definition, const Ogre::Vector3& position,
                                           const Ogre::Vector3& size);
    // A field shown in tactical gets its tactical object.
    AreaOfEffectObject* addAreaOfEffect(AreaOfEffect_LibraryObject* definition, const Ogre::Vector3& position,
                                        const Ogre::Vector3& size);

    // A ship of the player's side that may carry a pilot name and has none draws a call sign.
    void assignPilotName(Ship* ship);

    // Each counter counts one up and answers its new value, so the first number is 1.
    int nextUniqueNumber() { return ++uniqueNameCounter; }
    int nextLaunchNumber() { return ++launchCounter; }
    int nextCargoPodNumber() { return ++cargoPodCounter; }
    int nextDebrisNumber() { return ++debrisCounter; }
    int nextAsteroidNumber() { return ++asteroidCounter; }
    int nextAttachmentNumber() { return ++attachmentCounter; }
    // The enemy spawners' counter, as decimal text.
    std::string nextNameNumber() { return std::to_string(++spawnCounter); }
    // " gn " and the next unique number.
    std::string makeUniqueSuffix() { return " gn " + std::to_string(nextUniqueNumber()); }

private:
    // prefix + the next number, skipping numbers whose name an object of the world already has.
    std::string uniqueName(const std::string& prefix, const std::function<int()>& next) const;
    // In the simulator: simulatorPrefix and the world's counter; otherwise overworldPrefix and the overworld's.
    std::string generatedName(const std::string& simulatorPrefix, int& counter, const std::string& overworldPrefix,
                              int (OverworldLink::*next)()) const;
    // Files the object, gives it its body and tells the game state when `notify`.
    template <class Object>
    Object* file(Object* object, bool withBody, bool notify);
    void announce(PhysicalObject* object);
    // The missions' built event for a ship or station.
    void announceBuilt(PhysicalObject* object, std::uint32_t definition, std::uint32_t faction);
    void pushClearOfPlayerShips(PhysicalObject* object);

    WorldFactory& world;
    DataLibrary* library;
    int uniqueNameCounter = 0;
    int launchCounter = 0;
    int cargoPodCounter = 0;
    int asteroidCounter = 0;
    int debrisCounter = 0;
    int attachmentCounter = 0;
    int spawnCounter = 0;
};
