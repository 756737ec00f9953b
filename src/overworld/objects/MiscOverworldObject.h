#pragma once
// A miscellaneous object on the map, built from any in-space definition: it faces the map origin, shows a
// gravity circle unless nested, and writes its definition's object type so that a save finds the definition.

#include "overworld/objects/MapOverworldObject.h"

class MiscOverworldObject : public MapOverworldObject
{
public:
    explicit MiscOverworldObject(const MapObjectParams& params);

    void show() override;
    void writeXml(std::ostream& out) const override;
};
