/*
 * Reads a gun's own keys after the shared hardpoint keys, and answers questions about its munition
 * by looking it up in the library at the time of the call.
 */
#include "data/ProjectileWeapon_LibraryObject.h"

#include "data/DataLibrary.h"
#include "data/DefinitionReading.h"
#include "data/Projectile_LibraryObject.h"

ProjectileWeapon_LibraryObject::ProjectileWeapon_LibraryObject(XmlNode* document)
    : Hardpoint_LibraryObject(WeaponType::Projectile)
{
    readSharedKeys(document, 0.2f);
    readProjectileWeaponKeys(document);
}

void ProjectileWeapon_LibraryObject::readProjectileWeaponKeys(const XmlNode* document)
{
    readKey(document, "bAddRandom", bAddRandom);
    readName(document, "projectileWeaponType", projectileWeaponType, projectileWeaponTypeFromText);
    readKey(document, "roundsPerShot", roundsPerShot);
    // Each read is kept in its own variable so that both run; joined directly with ||, a given yaw
    // would leave the pitch unread. Either key alone marks the scatter as set, and the other angle
    // keeps its default of 1.
    const bool yawSet = readKey(document, "scatterYaw", scatterYaw);
    const bool pitchSet = readKey(document, "scatterPitch", scatterPitch);
    bScatterSet = yawSet || pitchSet;
}

bool ProjectileWeapon_LibraryObject::isAntiCapital(const DataLibrary& library) const
{
    const Projectile_LibraryObject* munition = library.getProjectile(ammunitionHash);
    return munition && munition->bAntiCapital;
}
