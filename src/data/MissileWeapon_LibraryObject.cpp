#include "data/MissileWeapon_LibraryObject.h"

#include "data/DefinitionReading.h"

MissileWeapon_LibraryObject::MissileWeapon_LibraryObject(XmlNode* document) : Hardpoint_LibraryObject(MissileWeaponType)
{
    readSharedKeys(document);
    readMissileWeaponKeys(document);
}

void MissileWeapon_LibraryObject::readMissileWeaponKeys(const XmlNode* document)
{
    readKey(document, "initialVelocityAdd", initialVelocityAdd);
    readKey(document, "bNoTarget", bNoTarget);
}
