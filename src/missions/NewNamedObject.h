#pragma once
// New named object: complete when every named object that did not exist at activation has come into the
// world.
#include "missions/Objective.h"

class NewNamedObject : public Objective
{
public:
    NewNamedObject(ScriptedMissionManager& manager, XmlNode* element);

    void activate(bool silentFlag) override;
    bool onNamedObject(ObjectiveType kind, const std::string& name) override;

private:
    std::vector<std::string> objectNames;
};
