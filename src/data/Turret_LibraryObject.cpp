/*
 * Reads a turret definition and answers questions about the weapon it fires. The turret holds only
 * a weapon type and a hardpoint ID; the type decides which library lookup receives the ID, so both
 * must agree. Damage rate and the anti-capital test are worked out on request through the library
 * passed in, not stored while reading.
 */
#include "data/Turret_LibraryObject.h"

#include "data/Beam_LibraryObject.h"
#include "data/CollisionWeapon_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/DefinitionReading.h"
#include "data/InstantWeapon_LibraryObject.h"
#include "data/MissileWeapon_LibraryObject.h"
#include "data/ProjectileWeapon_LibraryObject.h"
#include "data/ShipClass.h"

namespace {

// Unlike the other flags, any value other than 0 counts, negative ones included.
void readNonZeroFlag(const XmlNode* document, std::string_view key, bool& field)
{
    // A missing key leaves the field at its default, while an explicit 0 clears it; -1 sets it.
    int value = 0;
    if (readKey(document, key, value))
        field = value != 0;
}

} // namespace

Turret_LibraryObject::Turret_LibraryObject(XmlNode* document) : WeaponObject(WeaponType::Turret)
{
    readWeaponKeys(document);
    readTurretKeys(document);
    // The turret has no ship class of its own, so the default priorities are asked for as those of
    // a fighter drone.
    targetPriorityList = readTargetPriorityListOrDefault(document, shipClassCode(ShipClass::FighterDrone));
}

void Turret_LibraryObject::readTurretKeys(XmlNode* document)
{
    readName(document, "turretWeapon", turretWeapon, weaponTypeFromText);
    readReference(document, "hardpointID", hardpointID);
    readKey(document, "dMoveSpeed", dMoveSpeed);
    readBarrels(document);
    readKey(document, "bCanPivot", bCanPivot);
    readKey(document, "pitchMax", pitchMax);
    readKey(document, "yawPermitted", yawPermitted);
    readKey(document, "barrelDelay", barrelDelay);
    readWeaponDirection(document);
    readKey(document, "turretViewPos", turretViewPos);
    readReference(document, "turnSoundID", turnSoundID);
    readKey(document, "mineQuota", mineQuota);
    readNonZeroFlag(document, "bPhysicalBody", bPhysicalBody);
    readNonZeroFlag(document, "bNoAutoTarget", bNoAutoTarget);
    readName(document, "baseTurnDirection", baseTurnDirection, axisFromText);
    readName(document, "barrelTurnDirection", barrelTurnDirection, axisFromText);
    readKey(document, "bAlwaysShowInTactical", bAlwaysShowInTactical);
    readKey(document, "bNoTargetAimNodeOffset", bNoTargetAimNodeOffset);
}

void Turret_LibraryObject::readBarrels(XmlNode* document)
{
    for (const XmlNode* element : takeChildren(document, "turretBarrel"))
        turretBarrel.push_back(
            {readChildXmlVector3(element, "weaponPosition"), readChildXmlString(element, "boneName")});
    // Guarantees at least one barrel, so a turret without "turretBarrel" groups counts as
    // single-barrelled in mountDamageRate instead of passing 0. Barrels are appended, so reading
    // the same object twice would add them again.
    if (turretBarrel.empty())
        turretBarrel.push_back(TurretBarrel());
}

void Turret_LibraryObject::readWeaponDirection(const XmlNode* document)
{
    const XmlNode* direction = findChild(document, "weaponDirection");
    // Without the group the direction and all three angles stay at their defaults. With it, the
    // angles are assigned whatever the reads return, even when only "mainDirection" is given.
    if (!direction)
        return;
    readName(direction, "mainDirection", mainDirection, directionFromText);
    pitch = readChildXmlReal(direction, "pitch");
    yaw = readChildXmlReal(direction, "yaw");
    roll = readChildXmlReal(direction, "roll");
}

// Picks the library getter by weapon type. A type without a case, such as a turret or tractor
// beam, gives null, so callers must test the result. A new type that turrets may fire needs a case
// both here and in mountDamageRate.
const WeaponObject* Turret_LibraryObject::firedWeapon(const DataLibrary& library) const
{
    switch (turretWeapon) {
    case WeaponType::Projectile:
        return library.getProjectileWeapon(hardpointID);
    case WeaponType::Instant:
        return library.getInstantWeapon(hardpointID);
    case WeaponType::Missile:
        return library.getMissileWeapon(hardpointID);
    case WeaponType::Beam:
        return library.getBeam(hardpointID);
    case WeaponType::Collision:
        return library.getCollisionWeapon(hardpointID);
    default:
        return nullptr;
    }
}

bool Turret_LibraryObject::isAntiCapital(const DataLibrary& library) const
{
    const WeaponObject* weapon = firedWeapon(library);
    // A turret whose weapon cannot be found counts as not anti-capital.
    return weapon && weapon->isAntiCapital(library);
}

// Hands the barrel count and delay to the library's rate function for the fired weapon type. Two
// "turretBarrel" groups pass 2, none passes 1 because of the barrel added while reading.
float Turret_LibraryObject::mountDamageRate(const DataLibrary& library) const
{
    const int barrels = static_cast<int>(turretBarrel.size());
    switch (turretWeapon) {
    case WeaponType::Projectile:
        return library.projectileWeaponDamageRate(hardpointID, barrels, barrelDelay);
    case WeaponType::Instant:
        return library.instantWeaponDamageRate(hardpointID, barrels, barrelDelay);
    case WeaponType::Missile:
        return library.missileWeaponDamageRate(hardpointID, barrels, barrelDelay);
    case WeaponType::Beam:
        return library.beamDamageRate(hardpointID, barrels, barrelDelay);
    case WeaponType::Collision:
        // Collision weapons are rated by ID alone, so neither the number of barrels nor the delay
        // changes the result.
        return library.collisionWeaponDamageRate(hardpointID);
    default:
        return 0;
    }
}
