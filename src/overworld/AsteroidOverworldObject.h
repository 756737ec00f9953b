#pragma once
// A loose asteroid on the map: it drifts by its momentum and can be carried off by a ship. It writes its
// momentum and health but reads only the common attributes back, so it comes back from a save at rest.

#include "overworld/PhysicalOverworldObject.h"

class AsteroidOverworldObject : public PhysicalOverworldObject
{
public:
    explicit AsteroidOverworldObject(const MapObjectParams& params);

    bool update(float frameDt, float frameScaledDt, const Ogre::Matrix4& viewProjection) override;
    PhysicalObject* getPhysicalObject() const override { return physicalObject; }
    void writeXml(std::ostream& out) const override;
};
