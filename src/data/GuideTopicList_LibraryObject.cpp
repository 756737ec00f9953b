/*
 * Loads a guide topic list: an optional identifier, then the topic references as hashes.
 */
#include "data/GuideTopicList_LibraryObject.h"

#include "data/DefinitionReading.h"
#include "data/OptionalIdentifier.h"

GuideTopicList_LibraryObject::GuideTopicList_LibraryObject(XmlNode* document)
{
    readIdentifierIfPresent(*this, document, "listID");
    topicIDs = takeReferences(document, "topicID");
}
