#pragma once
// Repair: complete when no tracked object's health fraction is below the bar (0.99 by default). The objects
// that exist at activation are tracked and marked. The objects are the ones the player must keep: one that is
// destroyed (or dying) fails the objective, while one that only leaves the sector (folded back with its place,
// carried off by a map change) keeps it open until an object of its name is back and meets the bar.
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
    // The objects of the names that left the sector, found again once they are back.
    void findReturned();
    void fail();

    std::vector<std::string> objectNames;
    std::vector<PhysicalObject*> objects;
    std::vector<std::string> absentNames;
};
