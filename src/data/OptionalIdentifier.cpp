/*
 * Hashes the identifier only after a successful read, so an absent key leaves an earlier hash
 * alone.
 */
#include "data/OptionalIdentifier.h"

#include "data/DefinitionReading.h"

void readIdentifierIfPresent(LibraryObject& head, const XmlNode* document, std::string_view key)
{
    if (readKey(document, key, head.objectID))
        head.objectIDHash = hashString(head.objectID);
}
