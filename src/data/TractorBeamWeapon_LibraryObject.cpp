/*
 * Reads a tractor beam definition: the shared hardpoint keys first, then the beam's own kind,
 * largest ship class and distance. The base constructor fixes the weapon type before either step.
 */
#include "data/TractorBeamWeapon_LibraryObject.h"

#include "data/DefinitionReading.h"

TractorBeamWeapon_LibraryObject::TractorBeamWeapon_LibraryObject(XmlNode* document)
    : Hardpoint_LibraryObject(WeaponType::TractorBeam)
{
    readSharedKeys(document);
    readTractorBeamKeys(document);
}

void TractorBeamWeapon_LibraryObject::readTractorBeamKeys(const XmlNode* document)
{
    readName(document, "gravityObjectType", gravityObjectType, gravityObjectTypeFromText);
    readName(document, "maxShipSize", maxShipSize, shipClassFromText);
    readKey(document, "distance", distance);
}
