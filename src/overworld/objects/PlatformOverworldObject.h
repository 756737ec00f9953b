#pragma once
// A fixed installation on the map, possibly carrying nested child platforms (owned, placed relative to it and
// written inside its element). A nested platform has no gravity circle of its own. It keeps the ships that asked it
// for repair, in the order they asked (saved by name), and its own repair ships; none of these ships is owned, and
// a ship that leaves the map is dropped from every list. A repair platform sends its own repair ships to a ship that
// calls it for help, making new ones (at most five of its own) when those it has are busy elsewhere.
//
// Edge cases: a ship asks once however often it asks; names in the saved queue that match no ship are dropped; a
// platform of any other station type sends nobody; a failed attempt to make a repair ship ends the making (it is
// not tried again for the same call) but is not reported as a ship sent.

#include "data/StationType.h"
#include "overworld/objects/PhysicalOverworldObject.h"

#include <memory>
#include <vector>

class ShipOverworldObject;
class Station;

class PlatformOverworldObject : public PhysicalOverworldObject
{
public:
    PlatformOverworldObject(const MapObjectParams& params, bool nested);
    ~PlatformOverworldObject() override;

    // While the platform is in space its queued repair ships are let out one at a time.
    void updateInSpace(float frameDt, float frameScaledDt) override;
    void show() override;
    PhysicalObject* getPhysicalObject() const override { return physicalObject; }
    void readXmlAttributes(XmlNode* element) override;
    void readXmlChildren() override;
    void writeXml(std::ostream& out) const override;

    // The role its station definition gives it; a platform without one is a transfer platform.
    StationType getStationType() const;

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
    static constexpr std::size_t maxOwnRepairShips = 5;
    // Sends repair ships to the caller, as many as its size needs: first the platform's idle repair ships (those
    // already repairing the caller count), then new ones. False for a platform that is not a repair platform, or
    // when fewer than needed are on their way.
    bool assignRepairShips(ShipOverworldObject& caller);
    // A repair ship of the platform's faction (or of the first civilian faction that has one) placed within the
    // platform's radius with the standing order to serve it; while the platform is in space it waits docked at the
    // platform in the launch queue. None when no faction has a repair ship.
    ShipOverworldObject* spawnRepairShip();
    const std::vector<ShipOverworldObject*>& getLaunchQueue() const { return launchQueue; }
    // When the in-space repair station's bay is idle (other stations never are): the first queued ship comes into
    // the encounter at the platform, is handed to the station for repair and leaves the platform.
    void launchNextRepairShip();
    // Every queued ship leaves the platform on the map, and the queue is empty.
    void clearLaunchQueue();

private:
    void readRepairQueue();
    // The in-space object as a station; null without one or for an asteroid base.
    Station* inSpaceStation() const;

    std::vector<std::unique_ptr<PlatformOverworldObject>> children;
    std::vector<ShipOverworldObject*> repairQueue;
    std::vector<ShipOverworldObject*> repairShips;
    std::vector<ShipOverworldObject*> launchQueue;
};
