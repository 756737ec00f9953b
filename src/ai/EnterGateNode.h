#pragma once
// EnterGateNode: "enter_gate": lines the ship up on an outgoing gate's axis and flies it through. Stages: close
// to three gate extents, settle on the axis in front of the gate at half the distance it stopped at, turn to
// the gate, then fly to a point just behind it; the gate takes the ship away on passage. Ends at once when the
// gate stops being outgoing; a passage not done within 45 s starts the approach again.

#include "ai/GoToObjectNode.h"

class EnterGateNode : public GoToObjectNode
{
public:
    static constexpr float passageSeconds = 45;

    EnterGateNode(WorldFactory* world, Ship* ship, PhysicalObject* gate);

    bool update(float seconds) override;
    void start() override;
    std::string getStatusText() const override { return "Entering gate..."; }
    bool isIdle() const override { return !directCommand; }
    // The steering keys, the stage and the timer; a leg in flight is planned again.
    void load(const XmlNode* element) override;

    int getStage() const { return stage; }

protected:
    void saveKeys(std::ostream& stream, bool isActive) const override;
    const char* objectKey() const override { return "gateToBeEntered"; }

private:
    bool gateIsOutgoing() const;
    // One stage's work; false until the order ends by itself (it never does: the gate takes the ship).
    void stageStep();

    int stage = 0;
    float utilityTimer = 0;
};
