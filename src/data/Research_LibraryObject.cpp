/*
 * Reads a research definition over the class defaults. A file without "researchUnitsNeeded" leaves
 * a need of 0, which makes a Research built from it complete from the start.
 */
#include "data/Research_LibraryObject.h"

#include "data/DefinitionReading.h"

Research_LibraryObject::Research_LibraryObject(XmlNode* document)
{
    readIdentifier(document, "researchID");
    readName(document, "researchType", researchType, researchTypeFromText);
    readReference(document, "researchedObjectID", researchedObjectID);
    readKey(document, "researchName", researchName);
    readKey(document, "researchText", researchText);
    readKey(document, "researchUnitsNeeded", researchUnitsNeeded);
    readReference(document, "requiredObjectID", requiredObjectID);
    readKey(document, "bUnlockForInstant", bUnlockForInstant);
}
