#pragma once
// Message: reads nothing and is complete from the start, so it never holds its mission up.
#include "missions/Objective.h"

class MessageObjective : public Objective
{
public:
    explicit MessageObjective(ScriptedMissionManager& manager) : Objective(manager, ObjectiveType::Message)
    {
        completed = true;
    }
};
