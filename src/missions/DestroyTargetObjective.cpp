/*
 * Keeps a list of pointers to the named objects, resolved at activation, and shortens it as they
 * are destroyed or removed. Only the destroyed event can complete the objective after activation;
 * a removal merely ends the tracking.
 */
#include "missions/DestroyTargetObjective.h"

#include <algorithm>

DestroyTargetObjective::DestroyTargetObjective(ScriptedMissionManager& manager, XmlNode* element)
    : Objective(manager, ObjectiveType::DestroyTarget)
{
    readCommonFields(element);
    targetNames = readChildXmlStringList(element, "targetName");
}

void DestroyTargetObjective::activate(bool silentFlag)
{
    Objective::activate(silentFlag);
    targets = resolve(targetNames);
    for (PhysicalObject* target : targets)
        mark(target);
    // Names that resolve to nothing leave nothing to destroy, so the objective completes at once
    // instead of waiting for an event that cannot come.
    if (targets.empty())
        setCompleted();
}

bool DestroyTargetObjective::onDestroyed(ObjectiveType kind, PhysicalObject* object)
{
    if (kind != ObjectiveType::DestroyTarget)
        return false;
    const auto it = std::find(targets.begin(), targets.end(), object);
    if (it == targets.end())
        return completed;
    targets.erase(it);
    // With three targets, the first loss completes the objective when bSingleCompletesObjective is
    // set; otherwise the third does.
    if (bSingleCompletesObjective || targets.empty())
        setCompleted();
    return completed;
}

void DestroyTargetObjective::setCompleted()
{
    Objective::setCompleted();
    // No pointers are kept past completion, so references answers false from here on.
    targets.clear();
}

bool DestroyTargetObjective::references(const PhysicalObject* object) const
{
    return std::find(targets.begin(), targets.end(), object) != targets.end();
}

// The destroyed event comes before the removal; a target removed without it is no longer tracked.
void DestroyTargetObjective::onObjectRemoved(PhysicalObject* object)
{
    targets.erase(std::remove(targets.begin(), targets.end(), object), targets.end());
}
