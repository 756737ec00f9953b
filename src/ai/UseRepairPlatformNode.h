#pragma once
// UseRepairPlatformNode: "use_repair_platform": a damaged ship goes to a friendly repair platform. A ship the
// platform can take queues for its bay, flies in from the near side of the repair volume, waits at its middle
// with tight turns until repaired, and leaves through the far side; a larger ship queues outside, 500 units
// farther out, and is handed over to the platform. Repaired means above 0.99 of its health; the ship then leaves
// both of the platform's queues. Removed with its platform.

#include "ai/AINode.h"

#include <memory>

class GoToObjectNode;
class GoToPositionNode;
class RepairStation;

class UseRepairPlatformNode : public AINode
{
public:
    static constexpr float repairedFraction = 0.99f;
    static constexpr float platformExtents = 2.5f;
    static constexpr float shipExtents = 2;
    static constexpr float oversizeMargin = 500;
    static constexpr float passExtents = 1.25f;

    UseRepairPlatformNode(WorldFactory* world, Ship* ship, RepairStation* platform);
    ~UseRepairPlatformNode() override;

    bool update(float seconds) override;
    std::string getStatusText() const override { return "Using repair platform..."; }
    PhysicalObject* getTargetObject() const override;
    bool forgetObject(PhysicalObject* object) override;
    void translate(const Ogre::Vector3& shift) override;
    void load(const XmlNode* element) override;

    // The ship is put at the platform's repair point at once, stopped and turned as the platform, to leave.
    void stop();
    int getStage() const { return stage; }
    Ogre::Vector3 getPassGoal() const;
    float getApproachDistance() const;

protected:
    void saveKeys(std::ostream& stream, bool isActive) const override;

private:
    enum Stage { Approach = 0, InLeg = 1, Waiting = 2, OutLeg = 3 };

    bool fits() const;
    // Leaves both queues once whole.
    bool repaired();
    float passReach() const;
    void setPass(const Ogre::Vector3& goal, float arrival, bool tight);
    bool flyThroughStep(float seconds);
    bool outsideStep(float seconds);

    RepairStation* platform;
    std::unique_ptr<GoToObjectNode> goToNode;
    std::unique_ptr<GoToPositionNode> passNode;
    int stage = Approach;
};
