#pragma once
// A jump gate on the map. Most gates are nested in a sun (attached: no gravity circle, element at level 1);
// a free-standing gate faces the map origin and shows its gravity circle. A gate never moves.

#include "overworld/objects/PhysicalOverworldObject.h"

class GateOverworldObject : public PhysicalOverworldObject
{
public:
    GateOverworldObject(const MapObjectParams& params, bool nested);

    bool update(float frameDt, float frameScaledDt, const Ogre::Matrix4& viewProjection) override;
    void show() override;
    PhysicalObject* getPhysicalObject() const override { return physicalObject; }
    void readXmlAttributes(XmlNode* element) override;
    void writeXml(std::ostream& out) const override;
};
