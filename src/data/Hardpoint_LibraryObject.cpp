/*
 * Supplies the launcher values that the hardpoint weapon kinds share. A kind's constructor first
 * passes its weapon type up, which settles the aim assistance default, and then calls
 * readSharedKeys before its own reader, which may depend on values such as reFireRate.
 */
#include "data/Hardpoint_LibraryObject.h"

#include "data/DefinitionReading.h"

Hardpoint_LibraryObject::Hardpoint_LibraryObject(WeaponType weaponType) : WeaponObject(weaponType)
{
    if (weaponType == WeaponType::Instant || weaponType == WeaponType::Beam)
        assistDegree = 3.5f;
}

void Hardpoint_LibraryObject::readSharedKeys(XmlNode* document, float heatPreset)
{
    readWeaponKeys(document);
    // The preset has to be in place before readHardpointKeys, which may replace it and then
    // derives bHeat from the result. With a preset of 4, a file without "heatTimer" keeps 4 and
    // heats, while a file giving 0 turns heat off.
    if (heatPreset > 0) {
        bHeat = true;
        heatTimer = heatPreset;
    }
    readHardpointKeys(document);
}

void Hardpoint_LibraryObject::readHardpointKeys(const XmlNode* document)
{
    readReference(document, "fireSoundID", fireSoundID);
    readKey(document, "bAlwaysPlayFireSound", bAlwaysPlayFireSound);
    readReference(document, "muzzleFlashEffectID", muzzleFlashEffectID);
    readKey(document, "reFireRate", reFireRate);
    readKey(document, "capacity", capacity);
    readKey(document, "reloadTime", reloadTime);
    readKey(document, "parentPush", parentPush);
    readRecoil(document);
    readKey(document, "heatTimer", heatTimer);
    bHeat = heatTimer > 0;
    readKey(document, "range", range);
    readKey(document, "assistDegree", assistDegree);
    readKey(document, "bNoAimAssist", bNoAimAssist);
    readKey(document, "bFireFullAmmo", bFireFullAmmo);
}

// Recoil is animated only when the group names both the distance and the bone; the other children are
// read either way.
void Hardpoint_LibraryObject::readRecoil(const XmlNode* document)
{
    bRecoil = false;
    recoilParentType = 0;
    recoilZ = 0;
    recoilTime = 0.05f;
    const XmlNode* recoil = findChild(document, "recoil");
    if (!recoil)
        return;
    bRecoil = true;
    // bRecoil starts true and either missing key clears it. A group with "recoilZ" but no
    // "recoilBone" therefore ends with bRecoil false, though its distance and time are still
    // stored.
    if (!readKey(recoil, "recoilZ", recoilZ))
        bRecoil = false;
    if (!readKey(recoil, "recoilBone", recoilBone))
        bRecoil = false;
    readName(recoil, "recoilParentType", recoilParentType, recoilParentTypeFromText);
    readKey(recoil, "muzzleBoneName", muzzleBoneName);
    readKey(recoil, "recoilTime", recoilTime);
}
