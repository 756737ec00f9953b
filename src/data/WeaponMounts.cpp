#include "data/WeaponMounts.h"

#include "data/DefinitionReading.h"

namespace {

enum ShipClass : int {
    FighterDrone = 1,
    Fighter = 2,
    Gunship = 3,
    Corvette = 4,
    Frigate = 8,
    Transport = 10,
    Destroyer = 12,
    Cruiser = 13,
    Carrier = 14,
    Dreadnaught = 15,
    AttackStation = 16,
};

} // namespace

WeaponMount readWeaponMount(XmlNode* element)
{
    WeaponMount mount;
    readName(element, "weaponType", mount.weaponType, weaponTypeFromText);
    readReference(element, "hardpointID", mount.hardpointID);
    for (const XmlNode* position : takeChildren(element, "weaponPosition"))
        mount.weaponPosition.push_back(readXmlVector3(position));
    if (mount.weaponPosition.empty())
        mount.weaponPosition.push_back(Ogre::Vector3::ZERO);
    readKey(element, "barrelDelay", mount.barrelDelay);
    readKey(element, "pitch", mount.pitch);
    readKey(element, "yaw", mount.yaw);
    readKey(element, "roll", mount.roll);
    readName(element, "weaponFire", mount.weaponFire, weaponFireFromText);
    readKey(element, "weaponPositionID", mount.weaponPositionID);
    return mount;
}

TurretMount readTurretMount(const XmlNode* element)
{
    TurretMount mount;
    readReference(element, "turretID", mount.turretID);
    readName(element, "turretOrientation", mount.turretOrientation, directionFromText);
    readKey(element, "position", mount.position);
    readKey(element, "pitchLower", mount.pitchLower);
    readKey(element, "yawPermitted", mount.yawPermitted);
    readName(element, "turretRole", mount.turretRole, turretRoleFromText);
    readName(element, "weaponFire", mount.weaponFire, weaponFireFromText);
    readKey(element, "roll", mount.roll);
    readKey(element, "yaw", mount.yaw);
    readKey(element, "bShowInCockpit", mount.bShowInCockpit);
    readKey(element, "bHideInHangar", mount.bHideInHangar);
    readKey(element, "weaponPositionID", mount.weaponPositionID);
    return mount;
}

std::vector<WeaponMount> readWeaponMounts(XmlNode* node)
{
    return readGroups(node, "weapon", readWeaponMount);
}

std::vector<TurretMount> readTurretMounts(XmlNode* node)
{
    return readGroups(node, "turret", readTurretMount);
}

TargetPriorityList readTargetPriorityList(XmlNode* node)
{
    return takeNames(node, "targetClass", shipClassFromText);
}

TargetPriorityList readTargetPriorityListOrDefault(XmlNode* document, int shipClass)
{
    if (XmlNode* list = findChild(document, "targetPriorityList"))
        return readTargetPriorityList(list);
    return defaultTargetPriorityList(shipClass);
}

TargetPriorityList defaultTargetPriorityList(int shipClass)
{
    switch (shipClass) {
    case FighterDrone:
        return {FighterDrone, Fighter, Gunship, Corvette,    Frigate,
                Destroyer,    Carrier, Cruiser, Dreadnaught, AttackStation};
    case Fighter:
        return {Fighter,   Gunship, FighterDrone, Corvette,    Frigate,
                Destroyer, Carrier, Cruiser,      Dreadnaught, AttackStation};
    case Gunship:
        return {Gunship,   Corvette, Fighter, FighterDrone, Frigate,
                Destroyer, Carrier,  Cruiser, Dreadnaught,  AttackStation};
    case Corvette:
        return {Corvette, Frigate, Destroyer, Carrier, Cruiser, Dreadnaught, AttackStation, Gunship, Fighter};
    case Frigate:
        return {Frigate, Destroyer, Cruiser, Carrier, Dreadnaught, Corvette, AttackStation, Transport};
    case Destroyer:
        return {Destroyer, Cruiser, Carrier, Dreadnaught, Frigate, AttackStation, Corvette};
    case Cruiser:
        return {Cruiser, Carrier, Dreadnaught, Destroyer, AttackStation, Frigate, Corvette, Transport};
    case Carrier:
        return {Carrier, Cruiser, Destroyer, Frigate, AttackStation, Corvette, Transport};
    case Dreadnaught:
        return {Dreadnaught, Cruiser, Carrier, AttackStation, Destroyer, Frigate, Corvette, Transport};
    default:
        return {};
    }
}
