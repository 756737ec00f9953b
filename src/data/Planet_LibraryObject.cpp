/*
 * Reads a planet in steps where later values derive from earlier ones, then fixes its mass as
 * infinite.
 */
#include "data/Planet_LibraryObject.h"

#include "data/DefinitionReading.h"

namespace {} // namespace

Planet_LibraryObject::Planet_LibraryObject(XmlNode* document) : PhysicalObject_LibraryObject(ObjectType::Planet)
{
    // Set before the common keys, so a file can still turn it off.
    bGravityHop = true;
    readCommonKeys(document);
    readPlanetKeys(document);
    readHealthKeys(document);
    // Needs the final atmosphereScale, so it follows readPlanetKeys.
    readDamageCollisionFields(document, damageCollisionFields, atmosphereScale);
    // Placed after readHealthKeys so that the file cannot make the mass finite.
    isMassInfinite = true;
}

void Planet_LibraryObject::readPlanetKeys(const XmlNode* document)
{
    scale = 1000;
    rotateSpeed = 2;
    readKey(document, "scale", scale);
    readKey(document, "rotateSpeed", rotateSpeed);
    readKey(document, "atmosphereMeshName", atmosphereMeshName);
    readKey(document, "atmosphereMaterial", atmosphereMaterial);
    // Default taken from the scale just read: 1000 gives 1100 + 1000 = 2100.
    atmosphereScale = scale * 1.1f + scale;
    readKey(document, "atmosphereScale", atmosphereScale);
    // Added before the atmosphere copies the speed: 2 becomes 3 for both, while an atmosphere
    // speed given in the file is used without the addition.
    rotateSpeed += 1;
    atmosphereRotateSpeed = rotateSpeed;
    readKey(document, "atmosphereRotateSpeed", atmosphereRotateSpeed);
}
