#pragma once
// A sun on the map: it turns at its definition's speed, lights the map with a point light and owns the gates
// nested in it, which follow its visibility and discovery and are written inside its element. Its discovery
// range reaches across the whole map. A sun has no kind marker; its in-space counterpart is the space sun.

#include "overworld/objects/PhysicalOverworldObject.h"

#include <memory>
#include <vector>

namespace Ogre {
class Light;
}
class GateOverworldObject;
class Sun_LibraryObject;

class SunOverworldObject : public PhysicalOverworldObject
{
public:
    explicit SunOverworldObject(const MapObjectParams& params);
    ~SunOverworldObject() override;

    bool update(float frameDt, float frameScaledDt, const Ogre::Matrix4& viewProjection) override;
    void show() override;
    void hide() override;
    void setDiscovered(bool value) override;
    PhysicalObject* getPhysicalObject() const override { return nullptr; }
    void readXmlAttributes(XmlNode* element) override;
    void readXmlChildren() override;
    void writeXml(std::ostream& out) const override;

    // The sun takes the gate (owned from now on) as a nested child.
    void addGate(GateOverworldObject* gate);
    const std::vector<std::unique_ptr<GateOverworldObject>>& getGates() const { return gates; }
    PhysicalObject* getSpaceSun() const { return spaceSun; }
    void setSpaceSun(PhysicalObject* object) { spaceSun = object; }
    Ogre::Light* getLight() const { return sunLight; }

private:
    std::vector<std::unique_ptr<GateOverworldObject>> gates;
    Ogre::Light* sunLight = nullptr;
    PhysicalObject* spaceSun = nullptr;
};
