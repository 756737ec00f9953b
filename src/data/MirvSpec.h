#pragma once
// How a missile or mine splits into further missiles or mines (the "mirv" group).

#include "framework/XmlRead.h"

#include <cstdint>

struct MirvSpec
{
    bool bLimitGenerations = false; // generationLimit > 0
    int mirvCount = 0;              // below 1 the munition does not split
    int mirvType = 9;               // ObjectType code: 10 releases mines, any other code missiles
    std::uint32_t mirvObjectID = 0;
    int generationLimit = 0; // no key sets it
    float exitVelocityAdd = 0;
    bool bNoExplodeOnMirv = false;
};

// Sets the defaults of mirv, then reads the "mirv" group of document when present.
void readMirv(const XmlNode* document, MirvSpec& mirv);
