/*
 * Loads a scenario list entry, taking its file name from the caller and the rest from XML.
 */
#include "data/InstantActionScenario_LibraryObject.h"

#include "data/DefinitionReading.h"

InstantActionScenario_LibraryObject::InstantActionScenario_LibraryObject(XmlNode* document, const std::string& fileName)
    : scenarioFileName(fileName.substr(0, fileName.find(".xml")))
{
    std::string identifier;
    if (readKey(document, "instantActionID", identifier))
        objectIDHash = hashString(identifier);
    readKey(document, "position", position);
    readKey(document, "displayName", displayName);
    description = readChildXmlStringList(document, "description");
}
