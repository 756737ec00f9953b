#pragma once
// A field of wrecks on the map; its debris belongs to one of its factions.

#include "overworld/FieldOverworldObject.h"

class DebrisFieldOverworldObject : public FieldOverworldObject
{
public:
    DebrisFieldOverworldObject(const MapObjectParams& params, const FieldSettings& settings);

    void readXmlAttributes(XmlNode* element) override;
    void writeXml(std::ostream& out) const override;
    const std::vector<Faction*>& getDebrisFactions() const { return settings.factions; }
};
