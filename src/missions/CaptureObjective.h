#pragma once
// Capture: complete when the marked target changes hands to the faction ("player" by default); losing the
// target fails it, and a target that does not exist completes it at activation.
#include "missions/Objective.h"

class CaptureObjective : public Objective
{
public:
    CaptureObjective(ScriptedMissionManager& manager, XmlNode* element);

    void activate(bool silentFlag) override;
    bool onCaptured(ObjectiveType kind, PhysicalObject* object, std::uint32_t factionHash) override;
    void finish() override;
    void onObjectRemoved(PhysicalObject* object) override;
    bool references(const PhysicalObject* object) const override { return object && object == target; }

private:
    std::string targetName;
    PhysicalObject* target = nullptr;
    std::uint32_t faction;
};
