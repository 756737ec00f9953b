#pragma once
// A piece of debris on the map: it drifts by its momentum, shows its near-range ring while a mission names
// it, and while space is flown it follows its in-space object or, on the map, drifts on until it comes within
// reach of the encounter and joins it.

#include "overworld/objects/PhysicalOverworldObject.h"

class DebrisOverworldObject : public PhysicalOverworldObject
{
public:
    explicit DebrisOverworldObject(const MapObjectParams& params);

    bool update(float frameDt, float frameScaledDt, const Ogre::Matrix4& viewProjection) override;
    void updateInSpace(float frameDt, float frameScaledDt) override;
    // Debris that drifts within reach of the player's encounter: its in-space debris is made relative to the
    // player's place (or the player's ship without one) and the player's destroy-debris missions take it up.
    void joinEncounter();
    PhysicalObject* getPhysicalObject() const override { return physicalObject; }
    void readXmlAttributes(XmlNode* element) override;
    void writeXml(std::ostream& out) const override;
};
