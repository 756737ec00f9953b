#include "data/ProjectileWeapon_LibraryObject.h"

#include "data/DefinitionReading.h"

ProjectileWeapon_LibraryObject::ProjectileWeapon_LibraryObject(XmlNode* document) : Hardpoint_LibraryObject(ProjectileWeaponType)
{
    readSharedKeys(document, 0.2f);
    readProjectileWeaponKeys(document);
}

void ProjectileWeapon_LibraryObject::readProjectileWeaponKeys(const XmlNode* document)
{
    readKey(document, "bAddRandom", bAddRandom);
    readName(document, "projectileWeaponType", projectileWeaponType, projectileWeaponTypeFromText);
    readKey(document, "roundsPerShot", roundsPerShot);
    const bool yawSet = readKey(document, "scatterYaw", scatterYaw);
    const bool pitchSet = readKey(document, "scatterPitch", scatterPitch);
    bScatterSet = yawSet || pitchSet;
}
