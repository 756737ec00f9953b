#pragma once
// A character who speaks in comms and missions ("Data/Characters"): portrait, name, faction and the
// object kind it speaks for (15: any). Its hash stays 0 unless "characterID" is given.

#include "data/LibraryObject.h"
#include "framework/XmlRead.h"

#include <cstdint>
#include <string>

class Character_LibraryObject : public LibraryObject
{
public:
    static constexpr int anyObjectKind = 15;

    explicit Character_LibraryObject(XmlNode* document);

    std::string displayName;
    std::string title;
    std::string imageSetName;
    std::string imageName;
    std::string textColor; // a GUI colour text
    bool bGeneric = false;
    int physicalObjectType = anyObjectKind;
    std::uint32_t factionID = 0;
};
