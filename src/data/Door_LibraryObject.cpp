/*
 * Copies one door document into its record; a key the file leaves out keeps the header's default,
 * such as 0.5 for openTimeMultiplier.
 */
#include "data/Door_LibraryObject.h"

#include "data/DefinitionReading.h"
#include "data/OptionalIdentifier.h"

Door_LibraryObject::Door_LibraryObject(XmlNode* document)
{
    readIdentifierIfPresent(*this, document, "objectID");
    readKey(document, "meshName", meshName);
    readKey(document, "collisionMeshName", collisionMeshName);
    readKey(document, "materialName", materialName);
    readKey(document, "bPhysicalDoor", bPhysicalDoor);
    readKey(document, "bOpenOnProximity", bOpenOnProximity);
    readKey(document, "openTimeMultiplier", openTimeMultiplier);
    // Kept as a hash of the text, and left at 0 without the key.
    readReference(document, "doorSoundID", doorSoundID);
    readKey(document, "translateMax", translateMax);
}
