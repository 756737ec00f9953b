/*
 * Loads a missile launcher, shared keys before its own, and reports whether its munition is
 * anti-capital.
 */
#include "data/MissileWeapon_LibraryObject.h"

#include "data/DataLibrary.h"
#include "data/DefinitionReading.h"
#include "data/Missile_LibraryObject.h"

MissileWeapon_LibraryObject::MissileWeapon_LibraryObject(XmlNode* document)
    : Hardpoint_LibraryObject(WeaponType::Missile)
{
    readSharedKeys(document);
    readMissileWeaponKeys(document);
}

void MissileWeapon_LibraryObject::readMissileWeaponKeys(const XmlNode* document)
{
    readKey(document, "initialVelocityAdd", initialVelocityAdd);
    readKey(document, "bNoTarget", bNoTarget);
}

bool MissileWeapon_LibraryObject::isAntiCapital(const DataLibrary& library) const
{
    const Missile_LibraryObject* munition = library.getMissile(ammunitionHash);
    // The null test comes first, so a hash the library cannot resolve yields false and is not
    // dereferenced.
    return munition && munition->bAntiCapital;
}
