#pragma once
// Build: complete when an object of the kind and definition is built for the faction (the player's by
// default).
#include "missions/Objective.h"

class BuildObjective : public Objective
{
public:
    BuildObjective(ScriptedMissionManager& manager, XmlNode* element);

    bool onBuilt(ObjectiveType kind, int objectKind, std::uint32_t definitionHash, std::uint32_t factionHash) override;

private:
    int objectTypeToBuild = 0;
    std::uint32_t objectToBuild = 0;
    std::uint32_t faction = 0;
};
