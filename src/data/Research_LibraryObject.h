#pragma once
// A research item ("Data/Research"), keyed by "researchID": the ship or station definition it makes
// available, what must be researched first and how many research units it needs.

#include "data/LibraryObject.h"
#include "framework/XmlRead.h"

#include <cstdint>
#include <string>

class Research_LibraryObject : public LibraryObject
{
public:
    explicit Research_LibraryObject(XmlNode* document);

    std::uint32_t researchedObjectID = 0;
    int researchType = 0; // 0 ship research, 1 station research
    std::string researchName;
    std::string researchText;
    std::uint32_t requiredObjectID = 0;
    int researchUnitsNeeded = 0;
    bool bUnlockForInstant = true;
};
