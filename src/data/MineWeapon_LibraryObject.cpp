/*
 * Loads a mine launcher and answers, through the library, whether its munition is anti-capital.
 */
#include "data/MineWeapon_LibraryObject.h"

#include "data/DataLibrary.h"
#include "data/DefinitionReading.h"
#include "data/Mine_LibraryObject.h"

MineWeapon_LibraryObject::MineWeapon_LibraryObject(XmlNode* document) : Hardpoint_LibraryObject(WeaponType::Mine)
{
    // Set before the shared keys are read, so "bNoAimAssist" in the file can still turn assistance
    // back on.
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

bool MineWeapon_LibraryObject::isAntiCapital(const DataLibrary& library) const
{
    // Looked up by hash on each call, so no munition pointer is kept.
    const Mine_LibraryObject* munition = library.getMine(ammunitionHash);
    return munition && munition->bAntiCapital;
}
