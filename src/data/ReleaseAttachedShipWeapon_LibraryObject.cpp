/*
 * Builds the weapon definition in two steps, the shared keys first and then the self-destruct
 * timer, which stays 0 when the file gives none.
 */
#include "data/ReleaseAttachedShipWeapon_LibraryObject.h"

#include "data/DefinitionReading.h"

ReleaseAttachedShipWeapon_LibraryObject::ReleaseAttachedShipWeapon_LibraryObject(XmlNode* document)
    : Hardpoint_LibraryObject(WeaponType::ReleaseAttachedShip)
{
    readSharedKeys(document);
    readReleaseAttachedShipKeys(document);
}

void ReleaseAttachedShipWeapon_LibraryObject::readReleaseAttachedShipKeys(const XmlNode* document)
{
    readKey(document, "selfDestructTimer", selfDestructTimer);
}
