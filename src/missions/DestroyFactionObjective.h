#pragma once
// Destroy a faction: complete when the faction has no bases left, counted at every poll, when its last
// base is destroyed, or when a capture leaves it with none. The faction is looked up at activation, falling
// back to the strategic map's first faction.
#include "missions/Objective.h"

class Faction;

class DestroyFactionObjective : public Objective
{
public:
    DestroyFactionObjective(ScriptedMissionManager& manager, XmlNode* element,
                            ObjectiveType type = ObjectiveType::DestroyFaction);

    void activate(bool silentFlag) override;
    bool check(float elapsed) override;
    bool onDestroyed(ObjectiveType kind, PhysicalObject* object) override;
    bool onCaptured(ObjectiveType kind, PhysicalObject* object, std::uint32_t factionHash) override;

protected:
    int countBases() const;

    Faction* faction = nullptr;

private:
    std::string factionName;
};
