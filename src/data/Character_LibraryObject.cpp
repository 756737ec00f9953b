/*
 * Fills a character record from its file, turning the object kind word into a code through the
 * name table.
 */
#include "data/Character_LibraryObject.h"

#include "data/DefinitionReading.h"
#include "data/OptionalIdentifier.h"

Character_LibraryObject::Character_LibraryObject(XmlNode* document)
{
    readIdentifierIfPresent(*this, document, "characterID");
    readKey(document, "displayName", displayName);
    readKey(document, "title", title);
    readKey(document, "imageSetName", imageSetName);
    // Set before "imageName" is read, so a file that names only the image set uses that name for
    // both.
    imageName = imageSetName;
    readKey(document, "imageName", imageName);
    readKey(document, "textColor", textColor);
    readKey(document, "bGeneric", bGeneric);
    readName(document, "physicalObjectType", physicalObjectType, objectTypeFromText);
    readReference(document, "factionID", factionID);
}
