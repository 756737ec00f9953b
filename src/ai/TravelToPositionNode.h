#pragma once
// TravelToPositionNode: "travel_position": crosses the sector by gravity-drive hops. The route of hop objects
// toward the destination is planned when the node is made (nearest hop first) and refreshed every 15 s while
// the drive is not engaged; one GravityDriveNode flies the current hop. The order ends when the last hop of
// the route completes (the ship is then within that hop's arrival distance, not at the destination), or at
// once when the destination is within 5000 units. When a refresh finds no route while a hop is current, the
// ship flies the rest on its engines.
// - A removed hop object leaves the route; the order ends when it was the current hop.

#include "ai/AINode.h"

#include <deque>
#include <memory>
#include <vector>

class GoToPositionNode;
class GravityDriveNode;

class TravelToPositionNode : public AINode
{
public:
    static constexpr float replanSeconds = 15;
    static constexpr float finalLegArrival = 5000;

    TravelToPositionNode(WorldFactory* world, Ship* ship, const Ogre::Vector3& destination);
    ~TravelToPositionNode() override;

    bool update(float seconds) override;
    void start() override;
    void finish() override;
    std::string getStatusText() const override { return "Traveling to position"; }
    PhysicalObject* getTargetObject() const override;
    bool isIdle() const override { return !directCommand && reportsIdle; }
    bool forgetObject(PhysicalObject* object) override;
    void translate(const Ogre::Vector3& shift) override;
    Ogre::Vector3 getTargetPosition() const override { return finalPosition; }
    // The command flags; a ship loaded mid-hop resumes its hop at the drive's stage.
    void load(const XmlNode* element) override;

    // The hop positions when the current hop was taken, for the tactical view's travel path.
    std::vector<Ogre::Vector3> getPath() const { return hopPositions; }
    PhysicalObject* getCurrentHop() const { return currentHop; }
    GravityDriveNode* getHopNode() const { return hopNode.get(); }

    // The world's gravity-hop route from the ship to the destination (nearest hop first); none without a world.
    static std::vector<PhysicalObject*> planHopRoute(WorldFactory* world, const Ship* ship,
                                                     const Ogre::Vector3& destination);

protected:
    void saveKeys(std::ostream& stream, bool isActive) const override;

private:
    PhysicalObject* takeNextHop();
    void refreshRoute();

    Ogre::Vector3 finalPosition;
    PhysicalObject* currentHop = nullptr;
    std::deque<PhysicalObject*> hops;
    std::vector<Ogre::Vector3> hopPositions;
    std::unique_ptr<GravityDriveNode> hopNode;
    std::unique_ptr<GoToPositionNode> finalNode;
    float replanTimer = replanSeconds;
};
