/*
 * Builds a sun definition from its document. The sun's own keys are read before the damage fields,
 * because reading those fields takes the finished flare size as an input.
 */
#include "data/Sun_LibraryObject.h"

#include "data/DefinitionReading.h"

namespace {} // namespace

Sun_LibraryObject::Sun_LibraryObject(XmlNode* document) : PhysicalObject_LibraryObject(ObjectType::Sun)
{
    readCommonKeys(document);
    readSunKeys(document);
    readHealthKeys(document);
    readDamageCollisionFields(document, damageCollisionFields, flareSize);
    isMassInfinite = true;
}

void Sun_LibraryObject::readSunKeys(const XmlNode* document)
{
    readName(document, "sunType", sunType, sunTypeFromText);
    readKey(document, "scale", scale);
    // Needs the scale from the line above and must precede the "flareSize" key, which overrides
    // it: a scale of 200 gives a flare of about 230 unless the file says otherwise.
    flareSize = scale * 1.15f;
    readKey(document, "rotateSpeed", rotateSpeed);
    readKey(document, "billboardFlareMaterial", billboardFlareMaterial);
    readKey(document, "flareSize", flareSize);
    readKey(document, "billboardFlareColor", billboardFlareColor);
    readKey(document, "diffuseColor", diffuseColor);
    readKey(document, "specularColor", specularColor);
    readKey(document, "additionalObjectMesh", additionalObjectMesh);
}
