#include "data/MineWeapon_LibraryObject.h"

#include "data/DefinitionReading.h"

MineWeapon_LibraryObject::MineWeapon_LibraryObject(XmlNode* document) : Hardpoint_LibraryObject(MineWeaponType)
{
    bNoAimAssist = true;
    readSharedKeys(document);
    readMineWeaponKeys(document);
}

void MineWeapon_LibraryObject::readMineWeaponKeys(const XmlNode* document)
{
    readKey(document, "launchVelocity", launchVelocity);
    readKey(document, "randomLaunchAngle", randomLaunchAngle);
    readKey(document, "randomLaunchSpeed", randomLaunchSpeed);
    readKey(document, "bNoLifeLimit", bNoLifeLimit);
}
