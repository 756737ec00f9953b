/*
 * Fills an explosion definition from its XML element during construction, on top of the defaults
 * the class has already set, such as a life of 1.5.
 */
#include "data/Explosion_LibraryObject.h"

#include "data/DefinitionReading.h"

Explosion_LibraryObject::Explosion_LibraryObject(XmlNode* document)
{
    readIdentifier(document, "objectID");
    // The converter passed here turns the text of the key into the integer code that explosionType
    // stores.
    readName(document, "explosionType", explosionType, explosionTypeFromText);
    readKey(document, "particleSystemName", particleSystemName);
    readReference(document, "explosionSoundID", explosionSoundID);
    readKey(document, "impactSize", impactSize);
    readKey(document, "pushForce", pushForce);
    readKey(document, "angularForce", angularForce);
    readKey(document, "damage", damage);
    readKey(document, "life", life);
    readKey(document, "renderingDistance", renderingDistance);
    readKey(document, "bCausesShake", bCausesShake);
    readKey(document, "shakeDistance", shakeDistance);
    readKey(document, "maxSounds", maxSounds);
    readReference(document, "areaOfEffectID", areaOfEffectID);
}
