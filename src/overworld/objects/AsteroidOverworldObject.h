#pragma once
// A loose asteroid on the map: it drifts by its momentum and can be carried off by a ship. It reads back the
// momentum and health it writes, so a drifting or damaged asteroid comes back from a save as it was.

#include "overworld/objects/PhysicalOverworldObject.h"

class AsteroidOverworldObject : public PhysicalOverworldObject
{
public:
    explicit AsteroidOverworldObject(const MapObjectParams& params);

    bool update(float frameDt, float frameScaledDt, const Ogre::Matrix4& viewProjection) override;
    PhysicalObject* getPhysicalObject() const override { return physicalObject; }
    void readXmlAttributes(XmlNode* element) override;
    void writeXml(std::ostream& out) const override;
};
