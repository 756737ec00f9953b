#pragma once
// An "other" in-space object definition: a self-propelled prop that may show engines. Built once by the
// library from a file of "Data/Other" whose "objectType" is "other" (or names no object kind); read-only
// afterwards.

#include "data/Mover_LibraryObject.h"

class Other_LibraryObject : public Mover_LibraryObject
{
public:
    bool bEngines = false;

    explicit Other_LibraryObject(XmlNode* document);

    void readOtherKeys(const XmlNode* document);
};
