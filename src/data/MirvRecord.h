#pragma once
// How a missile or mine splits into further missiles or mines (the "mirv" group).

#include "data/ObjectType.h"
#include "framework/XmlRead.h"

#include <cstdint>

struct MirvRecord
{
    bool bLimitGenerations = false;            // generationLimit > 0
    int mirvCount = 0;                         // below 1 the munition does not split
    ObjectType mirvType = ObjectType::Missile; // Mine releases mines, any other kind missiles
    std::uint32_t mirvObjectID = 0;
    int generationLimit = 0; // no key sets it
    float exitVelocityAdd = 0;
    bool bNoExplodeOnMirv = false;
};

// Sets the defaults of mirv, then reads the "mirv" group of document when present.
void readMirv(const XmlNode* document, MirvRecord& mirv);
