#pragma once
// Destroy these targets: complete when every named target that existed at activation was destroyed (or the
// first one, with single completes); targets that never existed count as done.
#include "missions/Objective.h"

class DestroyTargetObjective : public Objective
{
public:
    DestroyTargetObjective(ScriptedMissionManager& manager, XmlNode* element);

    void activate(bool silentFlag) override;
    bool onDestroyed(ObjectiveType kind, PhysicalObject* object) override;
    void setCompleted() override;
    bool references(const PhysicalObject* object) const override;
    void onObjectRemoved(PhysicalObject* object) override;

private:
    std::vector<std::string> targetNames;
    std::vector<PhysicalObject*> targets;
};
