/*
 * Loads an instant-hit weapon: the shared launcher keys first, then its own, because the visual's
 * duration is derived from the fire rate.
 */
#include "data/InstantWeapon_LibraryObject.h"

#include "data/DefinitionReading.h"

InstantWeapon_LibraryObject::InstantWeapon_LibraryObject(XmlNode* document)
    : Hardpoint_LibraryObject(WeaponType::Instant)
{
    readSharedKeys(document);
    readInstantWeaponKeys(document);
}

void InstantWeapon_LibraryObject::readInstantWeaponKeys(const XmlNode* document)
{
    // Needs reFireRate from readSharedKeys: a rate of 0.4 gives a visual of 0.2, unless
    // "visualTimer" replaces it below.
    visualTimer = reFireRate * 0.5f;
    readName(document, "instantType", instantType, instantTypeFromText);
    readReference(document, "explosionID", explosionID);
    readKey(document, "chargeParticleName", chargeParticleName);
    readKey(document, "visualTimer", visualTimer);
    readKey(document, "baseScale", baseScale);
    readKey(document, "bChargeGun", bChargeGun);
    readKey(document, "color", color);
    // bChargeGun must already be read here; without it the charge sounds stay 0 even if the file
    // names them.
    if (bChargeGun) {
        readReference(document, "chargeSoundID", chargeSoundID);
        readReference(document, "chargedSoundID", chargedSoundID);
    }
    // A multi-shot magazine cannot show one shot longer than the gap to the next.
    if (capacity > 1 && visualTimer > reFireRate && !bChargeGun)
        visualTimer = reFireRate * 0.5f;
    readWeaponDamage(document, damage);
}
