#pragma once
// Player command: complete when the player gives the command of the named set (ship commands by default),
// or by itself after 45 seconds of polling.
#include "missions/Objective.h"

class PlayerCommandObjective : public Objective
{
public:
    PlayerCommandObjective(ScriptedMissionManager& manager, XmlNode* element);

    bool onPlayerCommand(ObjectiveType kind, int commandId, int commandSetKind) override;
    bool check(float elapsed) override;

private:
    int commandKind = 1;
    int commandId = 61;
    float timeout = 45.0f;
};
