#pragma once
// Time: complete once its timer (10 seconds by default) ran out over the polls.
#include "missions/Objective.h"

class TimeObjective : public Objective
{
public:
    TimeObjective(ScriptedMissionManager& manager, XmlNode* element) : Objective(manager, ObjectiveType::Time)
    {
        readCommonFields(element);
        if (findChild(element, "timer"))
            timer = readChildXmlReal(element, "timer");
    }

    bool check(float elapsed) override
    {
        timer -= elapsed;
        if (timer < 0.0f)
            setCompleted();
        return completed;
    }

private:
    float timer = 10.0f;
};
