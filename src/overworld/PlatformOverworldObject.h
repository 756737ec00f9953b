#pragma once
// A fixed installation on the map, possibly carrying nested child platforms (owned, placed relative to it and
// written inside its element). A nested platform has no gravity circle of its own.

#include "overworld/PhysicalOverworldObject.h"

#include <memory>
#include <vector>

class PlatformOverworldObject : public PhysicalOverworldObject
{
public:
    PlatformOverworldObject(const MapObjectParams& params, bool nested);
    ~PlatformOverworldObject() override;

    void show() override;
    PhysicalObject* getPhysicalObject() const override { return physicalObject; }
    void readXmlAttributes(XmlNode* element) override;
    void readXmlChildren() override;
    void writeXml(std::ostream& out) const override;

    // Takes the child (owned from now on), placed at the element's "reletivePosition" in this platform's axes.
    void addChild(PlatformOverworldObject* child, XmlNode* element);
    const std::vector<std::unique_ptr<PlatformOverworldObject>>& getChildren() const { return children; }
    // Drops every reference to an object that leaves the map.
    void forgetObject(const MapOverworldObject& object);

private:
    std::vector<std::unique_ptr<PlatformOverworldObject>> children;
};
