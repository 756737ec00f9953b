#pragma once
// Base attack: would complete when the named base is attacked; nothing reports base attacks, so it never
// completes by itself.
#include "missions/Objective.h"

class BaseAttackObjective : public Objective
{
public:
    BaseAttackObjective(ScriptedMissionManager& manager, XmlNode* element)
        : Objective(manager, ObjectiveType::BaseAttack)
    {
        readCommonFields(element);
        attackingBase = readChildXmlString(element, "attackingBase");
    }

    bool onNamedObject(ObjectiveType kind, const std::string& name) override
    {
        if (kind != ObjectiveType::BaseAttack)
            return false;
        if (name == attackingBase)
            setCompleted();
        return completed;
    }

private:
    std::string attackingBase;
};
