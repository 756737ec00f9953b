#pragma once
// Go to a position: complete when every traveller came closer than the distance (or the first, with single
// completes); a traveller removed on the way fails it, unless single completes and others remain. The place
// may be given relative to an object and follows the world's origin shifts.
#include "missions/Objective.h"
#include "missions/TravellerList.h"

class GoToPositionObjective : public Objective
{
public:
    GoToPositionObjective(ScriptedMissionManager& manager, XmlNode* element);

    void activate(bool silentFlag) override;
    bool check(float elapsed) override;
    void finish() override;
    void onObjectRemoved(PhysicalObject* object) override;
    bool references(const PhysicalObject* object) const override { return travellers.holds(object); }
    void shiftOrigin(const Ogre::Vector3& offset) override { goToPosition += offset; }

private:
    std::vector<std::string> travellerNames;
    Ogre::Vector3 goToPosition;
    std::string reletiveObject;
    TravellerList travellers;
    float goToDistance = 200.0f;
    MissionHost::MarkerHandle tacticalMarker = MissionHost::noMarker;
    MissionHost::MarkerHandle flightMarker = MissionHost::noMarker;
};
