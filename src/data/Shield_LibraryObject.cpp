/*
 * Reads a shield definition from its XML element; keys left out keep the class defaults, such as
 * "shield.mesh" for the collision mesh.
 */
#include "data/Shield_LibraryObject.h"

#include "data/DefinitionReading.h"

Shield_LibraryObject::Shield_LibraryObject(XmlNode* document)
{
    readKey(document, "name", name);
    readIdentifier(document, "shieldID");
    readName(document, "shieldType", shieldType, shieldTypeFromText);
    readKey(document, "collisionMeshName", collisionMeshName);
    readKey(document, "materialName", materialName);
    readKey(document, "emitterMeshName", emitterMeshName);
}
