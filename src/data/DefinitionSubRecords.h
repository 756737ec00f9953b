#pragma once
// Small records that several in-space definition kinds share, each read from one repeated group key
// (or, for the build cost, from top-level keys). The readers take the node that holds the definition's
// keys; every element of a repeated key is detached after it is read, so each is read exactly once.
// The angle and speed values are stored as the file gives them; the object classes that use them
// decide their unit.

#include "data/ShipClass.h"
#include "framework/XmlRead.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A particle effect that always runs on the object ("alwaysOnEffect").
struct AlwaysOnEffectRecord
{
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    std::uint32_t effectID = 0;
};

// A bone-driven moving part ("movingElement").
struct MovingElementRecord
{
    std::string boneName;
    Ogre::Vector3 translateAmount = Ogre::Vector3::ZERO;
    float roll = 0;
    float yaw = 0;
    float pitch = 0;
    bool bCombat = false;
    bool bLinkedToWeapon = false;
    bool bTravel = false;
    float speedMultiplier = 1;
};

// A bone-driven rotating part ("rotatingElement").
struct RotatingElementRecord
{
    std::string boneName;
    float rollSpeed = 0;
    float yawSpeed = 0;
    float pitchSpeed = 0;
    bool bLinkedToWeapon = false;
};

// One debris piece spawned on death ("debris" inside "debrisInfo").
struct DebrisSpawnRecord
{
    std::uint32_t debrisID = 0;
    float debrisMomentum = 0.2f;
    float debrisAngular = 0.2f;
};

// A point where a damage effect is shown below a health threshold ("damage").
struct DamagePointRecord
{
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    float yaw = 0;
    float pitch = 0;
    float roll = 0;
    std::uint32_t damageEffectID = 0; // the hash of "damage00" unless the file names another
    float healthPoint = 0.15f;
};

// A separately meshed rotating part with its own collision ("physicalRotatingElement").
struct PhysicalRotatingElementRecord
{
    std::string meshName;
    int collisionShape = 1; // "simple_convex"
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    float rollSpeed = 0;
    float yawSpeed = 0;
    float pitchSpeed = 0;
    float initialRoll = 0;
    float initialYaw = 0;
    float initialPitch = 0;
};

// An attached object ("attachment").
struct AttachmentRecord
{
    std::uint32_t attachmentID = 0;
    int attachmentOrientation = 0; // direction code
    Ogre::Vector3 attachmentPosition = Ogre::Vector3::ZERO;
};

// A dock ("dock").
struct DockRecord
{
    int dockType = 0; // "pod_dock"
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    int orientation = 6;      // "forward"
    int ejectOrientation = 5; // "down"
    float ejectVelocity = 10;
    std::vector<std::uint32_t> objectIDs;
    std::uint32_t attachedID = 0;
    bool bCanAcceptRawResource = false;
    bool bEjectWhenFull = false;
    std::string boneName;
    float dockRollOffset = 0;
};

// Build time and resource costs, from top-level keys.
struct BuildCostRecord
{
    float buildTime = 10;
    int crew = 0;
    int energy = 0;
    int food = 0;
    int ore = 0;
};

// A cargo bay ("cargoBay").
struct CargoBayRecord
{
    int cargoBayType = 1; // "food" when the key is absent; an unknown word gives "energy"
    int maxAmount = 0;
};

// What a station or asteroid base builds and where its docking arms are, from top-level keys.
struct ShipyardRecord
{
    std::vector<std::uint32_t> shipBuildList;
    Ogre::Vector3 dockingArms = Ogre::Vector3::ZERO;
    Ogre::Vector3 dockingArmsEnd = Ogre::Vector3::ZERO;
    int maxBuildShipClass = shipClassCode(ShipClass::Corvette);
};

// A damage field around a planet or sun ("damageCollisionField").
struct DamageCollisionFieldRecord
{
    float scale = 0;
    float damage = 200;
};

// Per-element readers of the common step's groups.
AlwaysOnEffectRecord readAlwaysOnEffect(const XmlNode* element);
MovingElementRecord readMovingElement(const XmlNode* element);
RotatingElementRecord readRotatingElement(const XmlNode* element);
DebrisSpawnRecord readDebrisSpawn(const XmlNode* element);

std::vector<DamagePointRecord> readDamagePoints(XmlNode* node);
std::vector<PhysicalRotatingElementRecord> readPhysicalRotatingElementList(XmlNode* node);
std::vector<AttachmentRecord> readAttachmentList(XmlNode* node);
std::vector<DockRecord> readDockList(XmlNode* node);
BuildCostRecord readBuildCost(const XmlNode* node);
CargoBayRecord readCargoBay(const XmlNode* group);
std::vector<CargoBayRecord> readCargoBays(XmlNode* node);
ShipyardRecord readShipyard(XmlNode* node);
// Every "damageCollisionField" group (scale defaulting to fieldScale x 1.25, damage 200); a definition
// without any gets one field with those defaults.
void readDamageCollisionFields(XmlNode* node, std::vector<DamageCollisionFieldRecord>& fields, float fieldScale);
// The hashes of every child of that name inside the first group of that name, each child detached;
// empty without the group.
std::vector<std::uint32_t> readIdentifierGroup(XmlNode* node, std::string_view group, std::string_view key);
