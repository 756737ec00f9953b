#pragma once
// Go to an object: as go to position, measured to the marked target object; losing the target fails it,
// and an objective without travellers or target is complete at activation.
#include "missions/Objective.h"
#include "missions/TravellerList.h"

class GoToObjectObjective : public Objective
{
public:
    GoToObjectObjective(ScriptedMissionManager& manager, XmlNode* element);

    void activate(bool silentFlag) override;
    bool check(float elapsed) override;
    void finish() override;
    void onObjectRemoved(PhysicalObject* object) override;
    bool references(const PhysicalObject* object) const override;

private:
    std::vector<std::string> travellerNames;
    std::string goToObject;
    TravellerList travellers;
    PhysicalObject* target = nullptr;
    float goToDistance = 200.0f;
};
