#pragma once
// An entry of the shipped instant-action scenario list ("Data/InstantAction/Scenarios"). Its
// identifier text stays empty; its hash is that of "instantActionID", 0 when the file has none
// (such an entry is not listed).

#include "data/LibraryObject.h"
#include "framework/XmlRead.h"

#include <string>
#include <vector>

class InstantActionScenario_LibraryObject : public LibraryObject
{
public:
    InstantActionScenario_LibraryObject(XmlNode* document, const std::string& fileName);

    int position = 0;
    std::string displayName;
    std::string scenarioFileName; // the file's name cut before its first ".xml"
    std::vector<std::string> description;
};
