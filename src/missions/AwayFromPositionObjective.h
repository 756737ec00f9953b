#pragma once
// Away from a position: complete when every traveller went farther than the distance (or the first, with
// single completes). No markers of its own; a traveller removed on the way fails it as in go to position.
#include "missions/Objective.h"
#include "missions/TravellerList.h"

class AwayFromPositionObjective : public Objective
{
public:
    AwayFromPositionObjective(ScriptedMissionManager& manager, XmlNode* element);

    void activate(bool silentFlag) override;
    bool check(float elapsed) override;
    void onObjectRemoved(PhysicalObject* object) override;
    bool references(const PhysicalObject* object) const override { return travellers.holds(object); }

private:
    std::vector<std::string> travellerNames;
    Ogre::Vector3 awayPosition;
    std::string reletiveObject;
    TravellerList travellers;
    float awayDistance = 200.0f;
};
