#pragma once
// DockWithObjectNode: "dock_with_object": brings a craft home to an object that accepts it (a hangar station or
// an asteroid base). Stages: ask whether it may dock (the order ends when refused) and fly to a random point in
// front of the object; settle there and ask for the dock point and direction every 2 s until given; fly to the
// line-up point; turn onto the dock point; fly in at 1.25 cruise speed until the object takes the ship in. A
// fly-in that takes longer than the straight-line time at cruise speed plus 15 s makes the object take the ship
// in anyway and starts the order again.
// - Finishing (done, cancelled or interrupted) stops the engines and has the object take the ship in, unless
//   the object refused the docking: a refused craft is never taken in.

#include "ai/GoToObjectNode.h"

class DockWithObjectNode : public GoToObjectNode
{
public:
    static constexpr float askAgainSeconds = 2;
    static constexpr float flyInMarginSeconds = 15;

    DockWithObjectNode(WorldFactory* world, Ship* ship, PhysicalObject* object);

    bool update(float seconds) override;
    void start() override;
    void finish() override;
    std::string getStatusText() const override;
    bool isIdle() const override { return false; }
    // The steering keys, the stage and the timer; a docking resumed past its approach asks for its dock
    // point again (back to the start when refused), and a leg in flight is planned again.
    void load(const XmlNode* element) override;

    int getStage() const { return stage; }

protected:
    void saveKeys(std::ostream& stream, bool isActive) const override;
    const char* objectKey() const override { return "dockWithObject"; }

private:
    // Stage steps; each answers true when the order ends.
    bool chooseApproachPoint();
    void settleAndAsk();
    void chooseLineUpPoint();
    void faceDock();
    void flyIn();
    // The sum of both objects' largest extents scaled by base plus up to spread more, at least minimum.
    float standOff(float base, float spread, float minimum) const;
    Ogre::Vector3 toTargetFrame(const Ogre::Vector3& local) const;

    int stage = 0;
    float utilityTimer = 0;
    Ogre::Vector3 dockPoint = Ogre::Vector3::ZERO;
    Ogre::Vector3 dockDirection = Ogre::Vector3::ZERO;
    bool refused = false;
};
