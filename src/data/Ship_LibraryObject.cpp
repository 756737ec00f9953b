/*
 * Builds a ship definition from its XML element, with many defaults chosen by ship class, and
 * rescales it if the file asks for that. The constructor runs the shared reading steps, then the
 * ship's own keys, then the grouped parts such as mounts, docks and attachments. The order matters
 * because later defaults come from earlier values: the engine fall-off from the cruise speed, the
 * size class from the ship class and the push limit from the size class. Scaling comes last, since
 * it changes positions already read and writes the results to a text file.
 */
#include "data/Ship_LibraryObject.h"

#include "data/DefinitionReading.h"
#include "data/FormationType.h"
#include "data/ShipClass.h"
#include "framework/XmlWrite.h"

#include <algorithm>

namespace {

// Defaults by ship class; codes 16 and above take the last row.
struct ClassDefaults
{
    float autoRepairTime;
    int creditCost;
    float lateralBoost;
    FormationType formation;
};

// Rows are found by index and so must stand in the order of the ShipClass codes. Frigate, code 8,
// is the ninth row. A class inserted in the enum needs its row at the same place, or the classes
// after it get the wrong defaults.
constexpr ClassDefaults classDefaults[] = {
    {600, 100, 2.75f, FormationType::File},             // ore_drone
    {90, 100, 2.75f, FormationType::Claw},              // fighter_drone
    {120, 1000, 2.55f, FormationType::X},               // fighter
    {180, 2500, 2.25f, FormationType::X},               // gunship
    {300, 5000, 2.0f, FormationType::MilitaryParade},   // corvette
    {600, 1000, 1.1f, FormationType::Wedge},            // repair
    {600, 1000, 1.1f, FormationType::Line},             // mining
    {600, 1000, 1.1f, FormationType::Line},             // shuttle
    {360, 10000, 1.1f, FormationType::MilitaryParade},  // frigate
    {360, 10000, 1.1f, FormationType::MilitaryParade},  // capture
    {240, 5000, 1.1f, FormationType::File},             // transport
    {600, 1000, 1.1f, FormationType::Line},             // tug
    {480, 20000, 1.1f, FormationType::MilitaryParade},  // destroyer
    {540, 40000, 1.1f, FormationType::MilitaryParade},  // cruiser
    {600, 60000, 1.1f, FormationType::MilitaryParade},  // carrier
    {720, 100000, 1.1f, FormationType::MilitaryParade}, // dreadnaught
    {600, 1000, 1.1f, FormationType::Line},             // every other class
};

const ClassDefaults& defaultsOfClass(int shipClass)
{
    // The table has 17 rows, so lastRow is 16. Code 18 is clamped to row 16 and code -1 to row 0,
    // which keeps the index inside the table for codes that shipClassOf() would let through.
    constexpr int lastRow = static_cast<int>(std::size(classDefaults)) - 1;
    return classDefaults[std::clamp(shipClass, 0, lastRow)];
}

int pushOfSizeClass(int sizeClass)
{
    switch (shipClassOf(sizeClass)) {
    case ShipClass::OreDrone:
    case ShipClass::FighterDrone:
        return 100000;
    case ShipClass::Fighter:
        return 500000;
    case ShipClass::Gunship:
        return 2000000;
    case ShipClass::Corvette:
        return 50000000;
    case ShipClass::Frigate:
        return 100000000;
    case ShipClass::Destroyer:
        return 500000000;
    // This takes the cruiser, carrier, dreadnaught and station classes, but also support classes
    // such as repair, shuttle and tug, and codes outside the enum. The value still fits a 32-bit
    // int, whose limit is 2147483647.
    default:
        return 1000000000;
    }
}

PropulsionEffectRecord readPropulsionEffect(const XmlNode* element)
{
    // The record starts with its own defaults, and the keys present in the element replace them.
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
    // The angles are assigned from a return value, so whatever the record held before is
    // overwritten, unlike with the readKey() calls above.
    shield.yaw = readChildXmlReal(element, "yaw");
    shield.pitch = readChildXmlReal(element, "pitch");
    shield.roll = readChildXmlReal(element, "roll");
    return shield;
}

// Scales a position in place and writes it as one vector line.
void scaleAndWrite(std::ostream& out, const std::string& key, Ogre::Vector3& position, const Ogre::Vector3& s)
{
    // Ogre multiplies component by component: (1, 2, 3) scaled by (2, 2, 0.5) becomes (2, 4, 1.5).
    position *= s;
    writeXmlVector3(out, key, position, 0);
}

} // namespace

bool isCombatShipClass(int shipClass)
{
    // The combat classes are listed one by one because their codes are not one range: 1 to 4, 8,
    // and 12 to 15. The rest, codes outside the enum included, give false.
    switch (shipClassOf(shipClass)) {
    case ShipClass::FighterDrone:
    case ShipClass::Fighter:
    case ShipClass::Gunship:
    case ShipClass::Corvette:
    case ShipClass::Frigate:
    case ShipClass::Destroyer:
    case ShipClass::Cruiser:
    case ShipClass::Carrier:
    case ShipClass::Dreadnaught:
        return true;
    default:
        return false;
    }
}

// The gravity drive sounds and the cockpit start as hashes of fixed names, and readShipKeys()
// replaces them where the file has a reference of its own.
Ship_LibraryObject::Ship_LibraryObject(XmlNode* document)
    : Mover_LibraryObject(ObjectType::Ship), gravityDriveEnterSoundID(hashString("gDriveEnter00")),
      gravityDriveDuringSoundID(hashString("gDriveDuring00")), gravityDriveExitSoundID(hashString("gDriveExit00")),
      cockpitID(hashString("cockpit001"))
{
    // Set ahead of readCommonKeys(), so that this 50 cannot overwrite a value assigned there.
    detectionRange = 50;
    readCommonKeys(document);

    // The class is read into a local first, because the repair time is set before readHealthKeys()
    // runs, while the shipClass member is only read later in readShipKeys(). A file without the
    // key counts as a fighter drone here and gets a repair time of 90.
    int fileClass = shipClassCode(ShipClass::FighterDrone);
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
    // Uses the shipClass member, so it has to come after readShipKeys().
    targetPriorityList = readTargetPriorityListOrDefault(document, shipClass);

    Ogre::Vector3 scale;
    // Parts read after this point would keep their unscaled positions, so new reading steps belong
    // above it.
    if (readKey(document, "scale", scale))
        applyScale(scale);
}

void Ship_LibraryObject::readShipKeys(XmlNode* document)
{
    readName(document, "shipClass", shipClass, shipClassFromText);
    // Each class defaults to the one before it: size class to ship class, AI class to size class.
    // A file with only the ship class "gunship" makes all three a gunship. If it also gives
    // "corvette" as the size class, the AI class becomes corvette too, and the push limit below
    // starts from 50000000.
    sizeShipClass = shipClass;
    readName(document, "sizeShipClass", sizeShipClass, shipClassFromText);
    readName(document, "shipClassSize", shipClassSize, weightClassFromText);
    combatAIClass = sizeShipClass;
    readName(document, "combatAIClass", combatAIClass, shipClassFromText);
    // Formation, lateral boost and price follow the ship class, not the size class.
    const ClassDefaults& defaults = defaultsOfClass(shipClass);
    // readName() works on an integer code, so the formation is turned into its code for the read
    // and back into the enum afterwards.
    int formationCode = formationTypeCode(defaults.formation);
    readName(document, "defaultFormationType", formationCode, formationTypeFromText);
    defaultFormationType = formationTypeOf(formationCode);
    lateralBoost = defaults.lateralBoost;
    readKey(document, "lateralBoost", lateralBoost);
    // cruiseSpeed must have its final value by now, as a later change would not carry over. A
    // cruise speed of 200 gives 300 here, unless the file sets the modifier itself.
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
    // Cleared first, so a ship without an engine sound in its file ends with 0 and not with a
    // value from an earlier step.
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

    // Must follow the reading of sizeShipClass. A frigate by size starts from 100000000, and a
    // "maxPush" key replaces that.
    maxPush = pushOfSizeClass(sizeShipClass);
    readKey(document, "maxPush", maxPush);

    // The class price replaces what the common step read; the file's own price is then read again, so
    // it wins. creditsOnKill was derived earlier from the file's price alone.
    bCanPurchase = true;
    // A fighter without a price in its file costs 1000, while one with a "creditCost" of 1500
    // costs 1500.
    creditCost = defaults.creditCost;
    // The required rank is reset and read again in the same way, as is the purchase flag, so
    // neither keeps a value from an earlier step.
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
    // The element's presence alone switches the afterburner on. An empty one leaves the
    // multiplier, sound, capacity and recharge at the values the members already have.
    hasAfterburner = true;
    readKey(group, "multiplier", afterburnerMultiplier);
    readReference(group, "soundID", afterburnerSoundID);
    readKey(group, "capacity", afterburnerCapacity);
    readKey(group, "recharge", afterburnerRecharge);
}

void Ship_LibraryObject::readUpgrades(XmlNode* document)
{
    // The capacities are set before the group is looked up, so a ship without an "upgrades"
    // element still gets 1 primary, 2 secondary and 1 active.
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
    // The function passed in turns one "propulsion" element into one record; readShieldMounts()
    // works in the same way.
    return readGroups(document, "propulsion", readPropulsionEffect);
}

std::vector<ShieldMountRecord> Ship_LibraryObject::readShieldMounts(XmlNode* document)
{
    return readGroups(document, "shield", readShieldMount);
}

std::string Ship_LibraryObject::scaleOutputFileName() const
{
    std::string plainName = name;
    // A slash in the ship's name would be taken as a folder in the path. "A/B" becomes
    // "A_B_scaleOutput.txt", and a name with a backslash in that place gives the same file.
    std::replace(plainName.begin(), plainName.end(), '/', '_');
    std::replace(plainName.begin(), plainName.end(), '\\', '_');
    return plainName + "_scaleOutput.txt";
}

void Ship_LibraryObject::applyScale(const Ogre::Vector3& s)
{
    AtomicFile out;
    // A file that cannot be opened swallows the lines; the positions are scaled all the same.
    const bool writable = openFileInExeFolder(scaleOutputFileName(), "", out);
    // From here on each call both scales a member and writes the scaled value, so leaving one out
    // would change the definition as well as the text.
    scaleAndWrite(out, "cockpitInitPos", cockpitInitPos, s);
    scaleAndWrite(out, "chaseInitPos", chaseInitPos, s);
    // The loops take their records by reference, as scaling a copy would leave the definition
    // unchanged.
    for (DamagePointRecord& point : damagePoints)
        scaleAndWrite(out, "damage", point.position, s);
    for (PropulsionEffectRecord& effect : propulsionEffects)
        scaleAndWrite(out, "propulsion", effect.position, s);
    for (WeaponMount& mount : weaponMounts) {
        // A mount can hold several positions, so its lines are enclosed in an outer element of the
        // same name. The closing tag is made by passing the name with a leading slash.
        writeXmlOpenTag(out, "weaponPosition", 0);
        for (Ogre::Vector3& position : mount.weaponPosition)
            scaleAndWrite(out, "weaponPosition", position, s);
        writeXmlOpenTag(out, "/weaponPosition", 0);
    }
    for (TurretMount& mount : turretMounts)
        scaleAndWrite(out, "turrets", mount.position, s);
    // The commit waits until the last line is written and is left out when the file could not be
    // opened.
    if (writable)
        out.commit();
}
