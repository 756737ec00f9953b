/*
 * Reads a record's identifier and derives its lookup hash.
 */
#include "data/LibraryObject.h"

#include "data/DefinitionReading.h"

void LibraryObject::readIdentifier(const XmlNode* node, std::string_view key)
{
    readKey(node, key, objectID);
    objectIDHash = hashString(objectID);
}
