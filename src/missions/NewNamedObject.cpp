/*
 * Keeps a list of names still awaited and completes when it is empty. Activation strikes out the
 * objects that already exist, and onNamedObject() strikes out each one that arrives.
 */
#include "missions/NewNamedObject.h"

#include <algorithm>

NewNamedObject::NewNamedObject(ScriptedMissionManager& manager, XmlNode* element)
    : Objective(manager, ObjectiveType::NewNamedObject)
{
    readCommonFields(element);
    objectNames = readChildXmlStringList(element, "objectName");
}

void NewNamedObject::activate(bool silentFlag)
{
    Objective::activate(silentFlag);
    objectNames.erase(std::remove_if(objectNames.begin(), objectNames.end(),
                                     [this](const std::string& name) { return find(name) != nullptr; }),
                      objectNames.end());
    // Also completes at once when the XML named no object.
    if (objectNames.empty())
        setCompleted();
}

bool NewNamedObject::onNamedObject(ObjectiveType kind, const std::string& name)
{
    if (kind != ObjectiveType::NewNamedObject)
        return false;
    const auto it = std::find(objectNames.begin(), objectNames.end(), name);
    if (it == objectNames.end())
        return completed;
    // Removes one entry per event, so a name listed twice has to be reported twice.
    objectNames.erase(it);
    if (objectNames.empty())
        setCompleted();
    return completed;
}
