#pragma once
// Pick up: complete when the marked object is picked up (by the named picker, when one is named; picked up
// by another ship, it is failed and never completes). An object or picker the world removes is let go.
#include "missions/Objective.h"

class PickUpObjective : public Objective
{
public:
    PickUpObjective(ScriptedMissionManager& manager, XmlNode* element);

    void activate(bool silentFlag) override;
    bool onObjectPair(ObjectiveType kind, PhysicalObject* picked, PhysicalObject* picker) override;
    void finish() override;
    void onObjectRemoved(PhysicalObject* object) override;

private:
    std::string objectName;
    std::string pickerName;
    PhysicalObject* object = nullptr;
    PhysicalObject* picker = nullptr;
    bool pickerNamed = false;
};
