#include "data/Ship_LibraryObject.h"

#include "data/DefinitionReading.h"
#include "framework/XmlWrite.h"

#include <algorithm>

namespace {

// Defaults by ship class; codes 16 and above take the last row.
struct ClassDefaults
{
    float autoRepairTime;
    int creditCost;
    float lateralBoost;
    int formation;
};

constexpr ClassDefaults classDefaults[] = {
    {600, 100, 2.75f, 0},   // ore_drone: file
    {90, 100, 2.75f, 7},    // fighter_drone: claw
    {120, 1000, 2.55f, 6},  // fighter: x
    {180, 2500, 2.25f, 6},  // gunship: x
    {300, 5000, 2.0f, 9},   // corvette: military_parade
    {600, 1000, 1.1f, 4},   // repair: wedge
    {600, 1000, 1.1f, 1},   // mining: line
    {600, 1000, 1.1f, 1},   // shuttle: line
    {360, 10000, 1.1f, 9},  // frigate
    {360, 10000, 1.1f, 9},  // capture
    {240, 5000, 1.1f, 0},   // transport: file
    {600, 1000, 1.1f, 1},   // tug: line
    {480, 20000, 1.1f, 9},  // destroyer
    {540, 40000, 1.1f, 9},  // cruiser
    {600, 60000, 1.1f, 9},  // carrier
    {720, 100000, 1.1f, 9}, // dreadnaught
    {600, 1000, 1.1f, 1},   // every other class: line
};

const ClassDefaults& defaultsOfClass(int shipClass)
{
    constexpr int lastRow = static_cast<int>(std::size(classDefaults)) - 1;
    return classDefaults[std::clamp(shipClass, 0, lastRow)];
}

int pushOfSizeClass(int sizeClass)
{
    switch (sizeClass) {
    case 0:
    case 1:
        return 100000;
    case 2:
        return 500000;
    case 3:
        return 2000000;
    case 4:
        return 50000000;
    case 8:
        return 100000000;
    case 12:
        return 500000000;
    default:
        return 1000000000;
    }
}

PropulsionEffectRecord readPropulsionEffect(const XmlNode* element)
{
    PropulsionEffectRecord effect;
    readKey(element, "position", effect.position);
    readKey(element, "sysName", effect.sysName);
    readReference(element, "propulsionEffectID", effect.propulsionEffectID);
    readName(element, "direction", effect.direction, directionFromText);
    readKey(element, "pitch", effect.pitch);
    readKey(element, "yaw", effect.yaw);
    readKey(element, "roll", effect.roll);
    readKey(element, "bPlayerShipOnly", effect.bPlayerShipOnly);
    return effect;
}

ShieldMountRecord readShieldMount(const XmlNode* element)
{
    ShieldMountRecord shield;
    readReference(element, "shieldID", shield.shieldID);
    readName(element, "shieldOrientation", shield.shieldOrientation, directionFromText);
    readKey(element, "shieldPosition", shield.shieldPosition);
    shield.yaw = readChildXmlReal(element, "yaw");
    shield.pitch = readChildXmlReal(element, "pitch");
    shield.roll = readChildXmlReal(element, "roll");
    return shield;
}

// Scales a position in place and writes it as one vector line.
void scaleAndWrite(std::ostream& out, const std::string& key, Ogre::Vector3& position, const Ogre::Vector3& s)
{
    position *= s;
    writeXmlVector3(out, key, position, 0);
}

} // namespace

bool isCombatShipClass(int shipClass)
{
    switch (shipClass) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 8:
    case 12:
    case 13:
    case 14:
    case 15:
        return true;
    default:
        return false;
    }
}

Ship_LibraryObject::Ship_LibraryObject(XmlNode* document)
    : Mover_LibraryObject(ObjectType::Ship), gravityDriveEnterSoundID(hashString("gDriveEnter00")),
      gravityDriveDuringSoundID(hashString("gDriveDuring00")), gravityDriveExitSoundID(hashString("gDriveExit00")),
      cockpitID(hashString("cockpit001"))
{
    detectionRange = 50;
    readCommonKeys(document);

    int fileClass = 1;
    readName(document, "shipClass", fileClass, shipClassFromText);
    bAutoRepair = true;
    autoRepairTime = defaultsOfClass(fileClass).autoRepairTime;
    readHealthKeys(document);
    useMovableShape();

    readDeathKeys(document);
    damagePoints = readDamagePoints(document);
    readMotionKeys(document);
    readShipKeys(document);
    propulsionEffects = readPropulsion(document);
    weaponMounts = readWeaponMounts(document);
    turretMounts = readTurretMounts(document);
    shieldMounts = readShieldMounts(document);
    cargoBays = readCargoBays(document);
    docks = readDocks(document);
    buildCost = readBuildCost(document);
    readAttachments(document);
    targetPriorityList = readTargetPriorityListOrDefault(document, shipClass);

    Ogre::Vector3 scale;
    if (readKey(document, "scale", scale))
        applyScale(scale);
}

void Ship_LibraryObject::readShipKeys(XmlNode* document)
{
    readName(document, "shipClass", shipClass, shipClassFromText);
    sizeShipClass = shipClass;
    readName(document, "sizeShipClass", sizeShipClass, shipClassFromText);
    readName(document, "shipClassSize", shipClassSize, weightClassFromText);
    combatAIClass = sizeShipClass;
    readName(document, "combatAIClass", combatAIClass, shipClassFromText);
    const ClassDefaults& defaults = defaultsOfClass(shipClass);
    defaultFormationType = defaults.formation;
    readName(document, "defaultFormationType", defaultFormationType, formationTypeFromText);
    lateralBoost = defaults.lateralBoost;
    readKey(document, "lateralBoost", lateralBoost);
    engineFallOffModifier = cruiseSpeed * 1.5f;
    readKey(document, "engineFallOffModifier", engineFallOffModifier);

    readKey(document, "cockpitInitPos", cockpitInitPos);
    readKey(document, "cockpitTransLimit", cockpitTransLimit);
    readKey(document, "chaseInitPos", chaseInitPos);
    readKey(document, "chaseTransLimit", chaseTransLimit);

    readKey(document, "bGravityDrive", bGravityDrive);
    readKey(document, "gravityDriveRecharge", gravityDriveRecharge);
    readReference(document, "gravityDriveEnterSoundID", gravityDriveEnterSoundID);
    readReference(document, "gravityDriveDuringSoundID", gravityDriveDuringSoundID);
    readReference(document, "gravityDriveExitSoundID", gravityDriveExitSoundID);
    readKey(document, "gravityDriveParticleSystem", gravityDriveParticleSystem);
    readKey(document, "gravityDriveParticlePositionOffset", gravityDriveParticlePositionOffset);

    readKey(document, "bEveryShipyardOk", bEveryShipyardOk);
    readKey(document, "aggressiveRange", aggressiveRange);
    readKey(document, "defensiveRange", defensiveRange);

    readAfterburner(document);
    for (std::uint32_t hangar : takeReferences(document, "hangarID"))
        hangarIDs.push_back(hangar);

    readKey(document, "gateCost", gateCost);
    engineSoundID = 0;
    readReference(document, "engineSoundID", engineSoundID);
    readReference(document, "propulsionRibbonID", propulsionRibbonID);
    readKey(document, "bNoLateralEngineSounds", bNoLateralEngineSounds);
    readName(document, "towardsEnemy", towardsEnemy, directionFromText);
    readKey(document, "bUseMobilePattern", bUseMobilePattern);

    readReference(document, "cockpitID", cockpitID);
    readKey(document, "bHideShipInCockpitAcutal", bHideShipInCockpitAcutal);
    readKey(document, "bShowInCockpitWeaponParticles", bShowInCockpitWeaponParticles);
    readKey(document, "bShowInCockpitEngineParticles", bShowInCockpitEngineParticles);
    readKey(document, "bShowInCockpitEngineTrails", bShowInCockpitEngineTrails);
    readKey(document, "cockpitActualPos", cockpitActualPos);
    readKey(document, "cockpitActualMesh", cockpitActualMesh);

    readKey(document, "bNoShipActiveUpgradeHandlerUpgradeHackPossible", bNoShipActiveUpgradeHandlerUpgradeHackPossible);
    readKey(document, "bNoTargetAimNodeOffset", bNoTargetAimNodeOffset);
    readKey(document, "bPlayerSharedFire", bPlayerSharedFire);

    maxPush = pushOfSizeClass(sizeShipClass);
    readKey(document, "maxPush", maxPush);

    // The class price replaces what the common step read; the file's own price is then read again, so
    // it wins. creditsOnKill was derived earlier from the file's price alone.
    bCanPurchase = true;
    creditCost = defaults.creditCost;
    missionRankRequired = 0;
    readKey(document, "creditCost", creditCost);
    readKey(document, "missionRankRequired", missionRankRequired);
    readKey(document, "bCanPurchase", bCanPurchase);

    readKey(document, "bLargeDockOnly", bLargeDockOnly);
    readKey(document, "bLargeHangarOnly", bLargeHangarOnly);
    readKey(document, "shipHangarPosition", shipHangarPosition);
    readKey(document, "shipHangarYOffset", shipHangarYOffset);

    readUpgrades(document);
    readKey(document, "passangerCapacity", passangerCapacity);
}

void Ship_LibraryObject::readAfterburner(const XmlNode* document)
{
    const XmlNode* group = findChild(document, "afterburner");
    if (!group)
        return;
    hasAfterburner = true;
    readKey(group, "multiplier", afterburnerMultiplier);
    readReference(group, "soundID", afterburnerSoundID);
    readKey(group, "capacity", afterburnerCapacity);
    readKey(group, "recharge", afterburnerRecharge);
}

void Ship_LibraryObject::readUpgrades(XmlNode* document)
{
    primaryUpgradeCapacity = 1;
    secondaryUpgradeCapacity = 2;
    activeUpgradeCapacity = 1;
    XmlNode* group = findChild(document, "upgrades");
    if (!group)
        return;
    readKey(group, "primaryUpgradeCapacity", primaryUpgradeCapacity);
    readKey(group, "secondaryUpgradeCapacity", secondaryUpgradeCapacity);
    readKey(group, "activeUpgradeCapacity", activeUpgradeCapacity);
    for (std::uint32_t upgrade : takeReferences(group, "upgradeID"))
        upgradeIDs.push_back(upgrade);
}

std::vector<PropulsionEffectRecord> Ship_LibraryObject::readPropulsion(XmlNode* document)
{
    return readGroups(document, "propulsion", readPropulsionEffect);
}

std::vector<ShieldMountRecord> Ship_LibraryObject::readShieldMounts(XmlNode* document)
{
    return readGroups(document, "shield", readShieldMount);
}

std::string Ship_LibraryObject::scaleOutputFileName() const
{
    std::string plainName = name;
    std::replace(plainName.begin(), plainName.end(), '/', '_');
    std::replace(plainName.begin(), plainName.end(), '\\', '_');
    return plainName + "_scaleOutput.txt";
}

void Ship_LibraryObject::applyScale(const Ogre::Vector3& s)
{
    AtomicFile out;
    // A file that cannot be opened swallows the lines; the positions are scaled all the same.
    const bool writable = openFileInExeFolder(scaleOutputFileName(), "", out);
    scaleAndWrite(out, "cockpitInitPos", cockpitInitPos, s);
    scaleAndWrite(out, "chaseInitPos", chaseInitPos, s);
    for (DamagePointRecord& point : damagePoints)
        scaleAndWrite(out, "damage", point.position, s);
    for (PropulsionEffectRecord& effect : propulsionEffects)
        scaleAndWrite(out, "propulsion", effect.position, s);
    for (WeaponMount& mount : weaponMounts) {
        writeXmlOpenTag(out, "weaponPosition", 0);
        for (Ogre::Vector3& position : mount.weaponPosition)
            scaleAndWrite(out, "weaponPosition", position, s);
        writeXmlOpenTag(out, "/weaponPosition", 0);
    }
    for (TurretMount& mount : turretMounts)
        scaleAndWrite(out, "turrets", mount.position, s);
    if (writable)
        out.commit();
}
