#pragma once
// A field of asteroids on the map, with the ore yield of its rocks.

#include "overworld/FieldOverworldObject.h"

class AsteroidFieldOverworldObject : public FieldOverworldObject
{
public:
    AsteroidFieldOverworldObject(const MapObjectParams& params, const FieldSettings& settings);

    void readXmlAttributes(XmlNode* element) override;
    void writeXml(std::ostream& out) const override;
    float getFieldYield() const { return fieldYield; }

private:
    float fieldYield = 1.0f;
};
