/*
 * Measures how far each traveller is from a point. Activation must come before the checks: it
 * turns the names into objects and the position read from the XML into the final point, using
 * reletiveObject.
 */
#include "missions/AwayFromPositionObjective.h"

#include "objects/PhysicalObject.h"

AwayFromPositionObjective::AwayFromPositionObjective(ScriptedMissionManager& manager, XmlNode* element)
    : Objective(manager, ObjectiveType::AwayFromPosition)
{
    readCommonFields(element);
    travellerNames = readChildXmlStringList(element, "traveler");
    awayPosition = readChildXmlVector3(element, "awayPosition");
    reletiveObject = readChildXmlString(element, "reletiveObject");
    if (findChild(element, "awayDistance"))
        awayDistance = readChildXmlReal(element, "awayDistance");
}

void AwayFromPositionObjective::activate(bool silentFlag)
{
    Objective::activate(silentFlag);
    awayPosition = relativeTo(reletiveObject, awayPosition);
    travellers.set(resolve(travellerNames));
}

bool AwayFromPositionObjective::check(float)
{
    if (completed)
        return true;
    const auto far = [this](const PhysicalObject& traveller) {
        // The comparison is strict: with the default distance, a traveller at exactly 200 is not
        // yet far enough.
        return traveller.getPosition().distance(awayPosition) > awayDistance;
    };
    if (travellers.walk(far, bSingleCompletesObjective))
        setCompleted();
    return completed;
}

void AwayFromPositionObjective::onObjectRemoved(PhysicalObject* object)
{
    if (!travellers.remove(object))
        return;
    // With single completion, losing two of three travellers leaves the objective open and losing
    // the third fails it; without it, the first loss fails.
    if (!(bSingleCompletesObjective && !travellers.empty()))
        failed = true;
}
