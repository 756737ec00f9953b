/*
 * Fills a projectile definition from its XML element in a single pass started by the constructor.
 * Members begin with the defaults given in the class, and the keys found in the file replace them.
 * Keys of the projectile itself come from the top element and those of the optional canister from
 * a child element, so the two sets are read apart.
 */
#include "data/Projectile_LibraryObject.h"

#include "data/DefinitionReading.h"

// The expiry explosion starts as the hash of "dPExpire". It is set before the keys are read, so
// that a reference in the file can still replace it.
Projectile_LibraryObject::Projectile_LibraryObject(XmlNode* document)
    : projectileExpireExplosionID(hashString("dPExpire"))
{
    readProjectileKeys(document);
}

void Projectile_LibraryObject::readProjectileKeys(const XmlNode* document)
{
    readIdentifier(document, "projectileID");
    // The file holds a word, which projectileTypeFromText turns into the integer code kept in the
    // member.
    readName(document, "projectileType", projectileType, projectileTypeFromText);
    readKey(document, "projectileVelocity", projectileVelocity);
    readKey(document, "initialLife", initialLife);
    readWeaponDamage(document, damage);
    // The result of the read is kept because it tells a size given in the file from the zero
    // vector the member starts with.
    bSizeSet = readKey(document, "projectileSize", projectileSize);
    readReference(document, "ribbonID", ribbonID);
    readKey(document, "trailParticleName", trailParticleName);
    readKey(document, "materialNameHead", materialNameHead);
    readKey(document, "materialNameTail", materialNameTail);
    readKey(document, "projectileParticleName", projectileParticleName);
    readKey(document, "projectileHeadSize", projectileHeadSize);
    readKey(document, "projectileTailSize", projectileTailSize);
    readReference(document, "explosionID", explosionID);
    readKey(document, "meshName", meshName);
    readKey(document, "materialName", materialName);
    readCanister(document);
    readKey(document, "bAntiCapital", bAntiCapital);
    readKey(document, "bMining", bMining);
    readKey(document, "bIgnoresShields", bIgnoresShields);
    readKey(document, "bShowProjectileExpire", bShowProjectileExpire);
    readReference(document, "projectileExpireExplosionID", projectileExpireExplosionID);
    readKey(document, "bPersistsOnHit", bPersistsOnHit);
    readReference(document, "areaOfEffectID", areaOfEffectID);
}

// The "projectileID" inside the canister names the released projectile, not this one.
void Projectile_LibraryObject::readCanister(const XmlNode* document)
{
    const XmlNode* canister = findChild(document, "canister");
    // Without a canister element both counts stay 0 and the other values keep their class
    // defaults, such as 5 for yawRange.
    if (!canister)
        return;
    readKey(canister, "canisterCount", canisterCount);
    readKey(canister, "blowBackCanisterCount", blowBackCanisterCount);
    readReference(canister, "projectileID", canisterProjectileID);
    readKey(canister, "yawRange", yawRange);
    readKey(canister, "pitchRange", pitchRange);
    readKey(canister, "rollRange", rollRange);
    readKey(canister, "speedAddBase", speedAddBase);
    readKey(canister, "speedAddRandom", speedAddRandom);
    readKey(canister, "bCanisterAimAssist", bCanisterAimAssist);
    readKey(canister, "bAddToRangeCalculations", bAddToRangeCalculations);
}
