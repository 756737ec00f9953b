#pragma once
// Repair: complete when no tracked object's health fraction is below the bar (0.99 by default). The objects
// that exist at activation are tracked and marked; one the world removes is dropped from the list (it can
// neither be repaired nor be read any more), so the rest decide.
#include "missions/Objective.h"

class RepairObjective : public Objective
{
public:
    RepairObjective(ScriptedMissionManager& manager, XmlNode* element, ObjectiveType type = ObjectiveType::Repair);

    void activate(bool silentFlag) override;
    bool check(float elapsed) override;
    void finish() override;
    void onObjectRemoved(PhysicalObject* object) override;

protected:
    // Whether the object's health fraction satisfies the objective.
    virtual bool healthMeets(float fraction) const { return fraction >= healthPercent; }

    float healthPercent = 0.99f;

private:
    std::vector<std::string> objectNames;
    std::vector<PhysicalObject*> objects;
};
