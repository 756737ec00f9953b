#pragma once
// A fixed installation on the map, possibly carrying nested child platforms (owned, placed relative to it and
// written inside its element). A nested platform has no gravity circle of its own. It keeps the ships that asked it
// for repair, in the order they asked (saved by name), and its own repair ships; none of these ships is owned, and
// a ship that leaves the map is dropped from both lists.
//
// Edge cases: a ship asks once however often it asks; names in the saved queue that match no ship are dropped.

#include "overworld/PhysicalOverworldObject.h"

#include <memory>
#include <vector>

class ShipOverworldObject;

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
    // Drops every reference to an object that leaves the map, nested platforms' references included.
    void forgetObject(const MapOverworldObject& object);

    // Queues the ship for repair unless it is queued already; true when it is first in the queue.
    bool requestRepair(ShipOverworldObject& ship);
    void removeFromRepairQueue(const ShipOverworldObject& ship);
    const std::vector<ShipOverworldObject*>& getRepairQueue() const { return repairQueue; }
    // The platform's own repair ships, each listed once.
    void addRepairShip(ShipOverworldObject& ship);
    void removeRepairShip(const ShipOverworldObject& ship);
    const std::vector<ShipOverworldObject*>& getRepairShips() const { return repairShips; }

private:
    void readRepairQueue();

    std::vector<std::unique_ptr<PlatformOverworldObject>> children;
    std::vector<ShipOverworldObject*> repairQueue;
    std::vector<ShipOverworldObject*> repairShips;
};
