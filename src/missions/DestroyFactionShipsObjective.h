#pragma once
// Destroy a faction's ships: as destroying the faction (no bases left completes it too), and complete when
// the faction's last ship is destroyed. Captures do not count.
#include "missions/DestroyFactionObjective.h"

class DestroyFactionShipsObjective : public DestroyFactionObjective
{
public:
    DestroyFactionShipsObjective(ScriptedMissionManager& manager, XmlNode* element);

    bool onDestroyed(ObjectiveType kind, PhysicalObject* object) override;
    bool onCaptured(ObjectiveType, PhysicalObject*, std::uint32_t) override { return false; }
};
