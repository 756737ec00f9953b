/*
 * Reads one particle effect document into its record; renderDistance stays 1000 when absent.
 */
#include "data/Effect_LibraryObject.h"

#include "data/DefinitionReading.h"

Effect_LibraryObject::Effect_LibraryObject(XmlNode* document)
{
    readIdentifier(document, "objectID");
    readKey(document, "systemName", systemName);
    readKey(document, "renderDistance", renderDistance);
}
