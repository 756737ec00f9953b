#pragma once
// The shared record of every in-space definition (sun, planet, station, gate, asteroid base, ship, other
// object, cargo pod, asteroid, missile, mine, debris, physical attachment): identity and appearance,
// health, shield, armour and repair, collision shape, death, explosions and debris, animated parts,
// credits and ranges. A kind's constructor builds this part with its ObjectType code and then runs the
// reading steps below and its own steps in its fixed order. Complete when the kind's constructor
// returns; afterwards only the sector world writes mass and localInertia when it makes a body.

#include "data/DefinitionSubRecords.h"
#include "data/LibraryObject.h"
#include "data/ObjectType.h"

#include <cstdint>
#include <string>
#include <vector>

class PhysicalObject_LibraryObject : public LibraryObject
{
public:
    std::uint32_t dockSound; // the hash of "dock00" unless the file names another
    std::vector<AttachmentRecord> attachments;
    std::vector<AlwaysOnEffectRecord> alwaysOnEffects;
    std::vector<MovingElementRecord> movingElements;
    std::vector<RotatingElementRecord> rotatingElements;
    std::vector<PhysicalRotatingElementRecord> physicalRotatingElements;
    ObjectType objectType;
    std::uint32_t faction = 0;
    std::string name = "Default Name";
    std::string displayName;
    std::string meshName = "unitCube.mesh";
    std::string collisionMeshName;
    std::string materialName;
    std::string wireframeMaterial;
    std::string tacticalMaterial;
    std::vector<std::string> descriptionText;
    bool bCommsOverride = false;
    int collisionShape = 1; // "simple_convex"
    bool isMassInfinite = false;
    float collisionShapeScale = -1; // -1: none given
    int health = 10;
    int shieldHealth = 0;
    float shieldHealthRechargeCountDownTime = 15;
    float shieldHealthRechargePercentPerSecond = 0.15f;
    bool bMustSurvive = false;
    bool bImmuneToDamageField = false;
    float armor = 0;
    bool bAutoRepair = false;
    float autoRepairTime = 0;
    std::vector<DamagePointRecord> damagePoints;
    // Death fields: owned by readDeathKeys. Kinds that never run it (gate, planet, sun) keep the same
    // defaults, set at construction, so that their objects see a sound explosion and no spin.
    Ogre::Vector3 deathSpin = Ogre::Vector3::ZERO;
    float deathTimer = 0;
    std::uint32_t explosionID = 0;
    std::uint32_t preExplosionID = 0;
    std::uint32_t tacticalExplosionID = 0;
    std::uint32_t tacticalHitID = 0;
    float tacHitTimer = 0.5f;
    std::vector<DebrisSpawnRecord> debrisSpawns;
    bool hasDeathSpin = false;
    bool hasPreExplosion = false;
    bool bNoSelfDestructAreaOfEffect = false;
    bool bNoShow = false;
    bool bGravityHop = false;
    bool bImmuneToTractorBeam = false;
    std::vector<int> rockSubPositions;
    int maxPush = 0;
    int creditCost = 0;
    int creditsOnKill = 0;
    float overworldScale = 0;
    float discoveryRange = 100;
    float detectionRange = 0;
    std::vector<std::uint32_t> dialogCharIDs;

    // Written by the sector world each time it makes a body for an object of this definition.
    float mass = 0;
    Ogre::Vector3 localInertia = Ogre::Vector3::ZERO;

    explicit PhysicalObject_LibraryObject(ObjectType objectType);

    void readCommonKeys(XmlNode* node);
    void readHealthKeys(const XmlNode* node);
    void readDeathKeys(XmlNode* node);

    // Shared sub-record readers that store into this record (the others return their lists).
    void readAttachments(XmlNode* node);
    void readPhysicalRotatingElements(XmlNode* node);
    // The docks, then "dockSound" into dockSound.
    std::vector<DockRecord> readDocks(XmlNode* node);

protected:
    // Movable kinds cannot carry a triangle-mesh body: a "trimesh" shape becomes "simple_convex" and the
    // mass is finite whatever the file says.
    void useMovableShape();

private:
    void setDeathDefaults();
};
