/*
 * Fills the record from its XML document during construction; a simple key the document leaves out
 * keeps the default in the class, such as a lifeTimer of 60.
 */
#include "data/AreaOfEffect_LibraryObject.h"

#include "data/DefinitionReading.h"

AreaOfEffect_LibraryObject::AreaOfEffect_LibraryObject(XmlNode* document)
{
    readAreaOfEffectKeys(document);
}

void AreaOfEffect_LibraryObject::readAreaOfEffectKeys(XmlNode* document)
{
    readIdentifier(document, "objectID");
    readWeaponDamage(document, damage);
    readKey(document, "particleSystemName", particleSystemName);
    // Replaces the whole list rather than adding to it.
    affectedObjects = takeKindNames<ObjectType>(document, "affectedObjects", objectTypeFromText);
    readKey(document, "fieldSize", fieldSize);
    readKey(document, "lifeTimer", lifeTimer);
    readKey(document, "bShowInTactical", bShowInTactical);
    readKey(document, "tacticalParticleName", tacticalParticleName);
}
