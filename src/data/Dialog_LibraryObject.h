#pragma once
// A set of comms lines of one message kind ("Data/Dialog"), generic or for one faction. Its hash
// stays 0 unless "dialogID" is given.

#include "data/LibraryObject.h"
#include "framework/XmlRead.h"

#include <cstdint>
#include <string>
#include <vector>

class Dialog_LibraryObject : public LibraryObject
{
public:
    explicit Dialog_LibraryObject(XmlNode* document);

    int dialogType = 0;
    std::vector<std::string> lines;
    bool bGeneric = true;
    std::uint32_t factionID = 0;
};
