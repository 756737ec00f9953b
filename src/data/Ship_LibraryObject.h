#pragma once
// A ship definition: class, size and AI class, cockpit and chase camera positions, propulsion effects,
// weapon and turret mounts, shields, cargo bays, docks, hangars, afterburner and gravity drive, upgrade
// slots, prices and shipyard and hangar rules. Many values the file leaves out default by ship class.
// Built once by the library from one file of "Data/Ships" or its class folders; read-only afterwards
// except `firepower`, which the library sums after loading. A "scale" key rescales the model-related
// positions at load time and writes them to "<ship name>_scaleOutput.txt" in the run folder.

#include "data/FormationType.h"
#include "data/Mover_LibraryObject.h"
#include "data/ShipClass.h"
#include "data/WeaponMounts.h"

#include <cstdint>
#include <string>
#include <vector>

struct PropulsionEffectRecord
{
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    std::string sysName = "propulsion";
    std::uint32_t propulsionEffectID = 0;
    int direction = 10; // "aft"
    float pitch = 0;
    float yaw = 0;
    float roll = 0;
    bool bPlayerShipOnly = false;
};

struct ShieldMountRecord
{
    std::uint32_t shieldID = 0;
    int shieldOrientation = 0; // "top"
    Ogre::Vector3 shieldPosition = Ogre::Vector3::ZERO;
    float yaw = 0;
    float pitch = 0;
    float roll = 0;
};

// True for the classes that fight: fighter drone, fighter, gunship, corvette, frigate, destroyer,
// cruiser, carrier and dreadnaught.
bool isCombatShipClass(int shipClass);

class Ship_LibraryObject : public Mover_LibraryObject
{
public:
    int shipClass = shipClassCode(ShipClass::FighterDrone);
    int shipClassSize = 1;
    int sizeShipClass = shipClassCode(ShipClass::FighterDrone);
    FormationType defaultFormationType = FormationType::Line;
    int combatAIClass = shipClassCode(ShipClass::FighterDrone);
    bool bEveryShipyardOk = false;
    Ogre::Vector3 cockpitInitPos = Ogre::Vector3::ZERO;
    Ogre::Vector3 cockpitTransLimit = Ogre::Vector3::ZERO;
    Ogre::Vector3 chaseInitPos = Ogre::Vector3::ZERO;
    Ogre::Vector3 chaseTransLimit = Ogre::Vector3::ZERO;
    Ogre::Vector3 cockpitActualPos = Ogre::Vector3::ZERO;
    std::string cockpitActualMesh;
    std::vector<PropulsionEffectRecord> propulsionEffects;
    std::uint32_t propulsionRibbonID = 0;
    bool bNoLateralEngineSounds = false;
    std::vector<WeaponMount> weaponMounts;
    std::vector<TurretMount> turretMounts;
    std::vector<ShieldMountRecord> shieldMounts;
    std::vector<std::uint32_t> upgradeIDs;
    int primaryUpgradeCapacity = 1;
    int secondaryUpgradeCapacity = 2;
    int activeUpgradeCapacity = 1;
    std::uint32_t engineSoundID = 0;
    float lateralBoost = 1.1f;
    float engineFallOffModifier = 1.5f;
    std::vector<CargoBayRecord> cargoBays;
    std::vector<DockRecord> docks;
    TargetPriorityList targetPriorityList;
    float aggressiveRange = 0;
    float defensiveRange = 0;
    BuildCostRecord buildCost;
    std::vector<std::uint32_t> hangarIDs;
    bool hasAfterburner = false;
    // The reading sets no afterburner sound without the group or its "soundID": 0, no sound.
    std::uint32_t afterburnerSoundID = 0;
    float afterburnerMultiplier = 4.5f;
    float afterburnerCapacity = 1.0f;
    float afterburnerRecharge = 5.0f;
    float gateCost = 100;
    int towardsEnemy = 7; // "front"
    bool bUseMobilePattern = false;
    bool bGravityDrive = true;
    float gravityDriveRecharge = 10;
    std::uint32_t gravityDriveEnterSoundID;
    std::uint32_t gravityDriveDuringSoundID;
    std::uint32_t gravityDriveExitSoundID;
    std::string gravityDriveParticleSystem = "kvp_gDrive";
    Ogre::Vector3 gravityDriveParticlePositionOffset = Ogre::Vector3(0, 0, -1000);
    bool bNoShipActiveUpgradeHandlerUpgradeHackPossible = false;
    bool bNoTargetAimNodeOffset = false;
    bool bPlayerSharedFire = false;
    float firepower = 0;
    bool bCanPurchase = true;
    int missionRankRequired = 0;
    bool bLargeDockOnly = false;
    bool bLargeHangarOnly = false;
    Ogre::Vector3 shipHangarPosition = Ogre::Vector3::ZERO;
    float shipHangarYOffset = 0;
    std::uint32_t cockpitID;
    bool bHideShipInCockpitAcutal = true;
    bool bShowInCockpitWeaponParticles = true;
    bool bShowInCockpitEngineParticles = false;
    bool bShowInCockpitEngineTrails = false;
    int passangerCapacity = 0;

    explicit Ship_LibraryObject(XmlNode* document);

    void readShipKeys(XmlNode* document);
    static std::vector<PropulsionEffectRecord> readPropulsion(XmlNode* document);
    static std::vector<ShieldMountRecord> readShieldMounts(XmlNode* document);
    // Scales the model-related positions by s and writes them to the designers' output file; the
    // positions are scaled even when the file cannot be written.
    void applyScale(const Ogre::Vector3& s);

    // File name of the scale output: the ship's name with any path separator replaced, so that text
    // from a definition (or a Mod) can never name a file outside the run folder.
    std::string scaleOutputFileName() const;

private:
    void readAfterburner(const XmlNode* document);
    void readUpgrades(XmlNode* document);
};
