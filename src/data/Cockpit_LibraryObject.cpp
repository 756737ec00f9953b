/*
 * Fills a cockpit record from its file, with the hash taken from "objectID".
 */
#include "data/Cockpit_LibraryObject.h"

#include "data/DefinitionReading.h"

Cockpit_LibraryObject::Cockpit_LibraryObject(XmlNode* document)
{
    readIdentifier(document, "objectID");
    readKey(document, "meshName", meshName);
    readKey(document, "offsetPosition", offsetPosition);
}
