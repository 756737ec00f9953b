/*
 * Turns weapon and turret elements into mount records and supplies target priority lists. The
 * plural readers gather the children of a carrier's node and pass each one to the matching
 * single-mount reader, which starts from the struct's defaults and overwrites what the element
 * names. Priority lists come either from the file or from a fixed table chosen by ship class, and
 * both hold plain class codes.
 */
#include "data/WeaponMounts.h"

#include "data/DefinitionReading.h"
#include "data/ShipClass.h"

#include <initializer_list>

namespace {

// Keeps the given order, which is the order of preference.
TargetPriorityList codesOf(std::initializer_list<ShipClass> classes)
{
    TargetPriorityList codes;
    for (const ShipClass shipClass : classes)
        codes.push_back(shipClassCode(shipClass));
    return codes;
}

} // namespace

WeaponMount readWeaponMount(XmlNode* element)
{
    WeaponMount mount;
    readName(element, "weaponType", mount.weaponType, weaponTypeFromText);
    readReference(element, "hardpointID", mount.hardpointID);
    // Taking the positions detaches them from the element, which is why this reader needs a
    // non-const element while readTurretMount does not.
    for (const XmlNode* position : takeChildren(element, "weaponPosition"))
        mount.weaponPosition.push_back(readXmlVector3(position));
    // Ensures at least one entry, so code that works per barrel can rely on the list not being
    // empty.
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

// The elements are detached as they are read, so call this once per node and keep the result; a
// second call finds no mounts. The same holds for readTurretMounts.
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

// A list in the file replaces the class default as a whole; the two are not merged. A file naming
// just one class therefore yields a list of one code.
TargetPriorityList readTargetPriorityListOrDefault(XmlNode* document, int shipClass)
{
    if (XmlNode* list = findChild(document, "targetPriorityList"))
        return readTargetPriorityList(list);
    return defaultTargetPriorityList(shipClass);
}

// Each list starts with the ship's own class. The three smallest craft share the same ten classes
// and differ only in their order; for example, a gunship prefers a corvette to a fighter, while a
// fighter puts gunships and drones before corvettes.
TargetPriorityList defaultTargetPriorityList(int shipClass)
{
    switch (shipClassOf(shipClass)) {
    case ShipClass::FighterDrone:
        return codesOf({ShipClass::FighterDrone, ShipClass::Fighter, ShipClass::Gunship, ShipClass::Corvette,
                        ShipClass::Frigate, ShipClass::Destroyer, ShipClass::Carrier, ShipClass::Cruiser,
                        ShipClass::Dreadnaught, ShipClass::AttackStation});
    case ShipClass::Fighter:
        return codesOf({ShipClass::Fighter, ShipClass::Gunship, ShipClass::FighterDrone, ShipClass::Corvette,
                        ShipClass::Frigate, ShipClass::Destroyer, ShipClass::Carrier, ShipClass::Cruiser,
                        ShipClass::Dreadnaught, ShipClass::AttackStation});
    case ShipClass::Gunship:
        return codesOf({ShipClass::Gunship, ShipClass::Corvette, ShipClass::Fighter, ShipClass::FighterDrone,
                        ShipClass::Frigate, ShipClass::Destroyer, ShipClass::Carrier, ShipClass::Cruiser,
                        ShipClass::Dreadnaught, ShipClass::AttackStation});
    // Fighters and gunships come last here, and fighter drones are left out.
    case ShipClass::Corvette:
        return codesOf({ShipClass::Corvette, ShipClass::Frigate, ShipClass::Destroyer, ShipClass::Carrier,
                        ShipClass::Cruiser, ShipClass::Dreadnaught, ShipClass::AttackStation, ShipClass::Gunship,
                        ShipClass::Fighter});
    // From this class on, the lists name no fighters, drones or gunships.
    case ShipClass::Frigate:
        return codesOf({ShipClass::Frigate, ShipClass::Destroyer, ShipClass::Cruiser, ShipClass::Carrier,
                        ShipClass::Dreadnaught, ShipClass::Corvette, ShipClass::AttackStation, ShipClass::Transport});
    case ShipClass::Destroyer:
        return codesOf({ShipClass::Destroyer, ShipClass::Cruiser, ShipClass::Carrier, ShipClass::Dreadnaught,
                        ShipClass::Frigate, ShipClass::AttackStation, ShipClass::Corvette});
    case ShipClass::Cruiser:
        return codesOf({ShipClass::Cruiser, ShipClass::Carrier, ShipClass::Dreadnaught, ShipClass::Destroyer,
                        ShipClass::AttackStation, ShipClass::Frigate, ShipClass::Corvette, ShipClass::Transport});
    case ShipClass::Carrier:
        return codesOf({ShipClass::Carrier, ShipClass::Cruiser, ShipClass::Destroyer, ShipClass::Frigate,
                        ShipClass::AttackStation, ShipClass::Corvette, ShipClass::Transport});
    case ShipClass::Dreadnaught:
        return codesOf({ShipClass::Dreadnaught, ShipClass::Cruiser, ShipClass::Carrier, ShipClass::AttackStation,
                        ShipClass::Destroyer, ShipClass::Frigate, ShipClass::Corvette, ShipClass::Transport});
    // Classes without a case get an empty list, so callers must cope with no preference at all.
    default:
        return {};
    }
}
