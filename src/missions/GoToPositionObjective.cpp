/*
 * Completes when travellers reach a fixed place, polled through check(). Activation turns the
 * scripted place into world coordinates, resolves the travellers and sets up to two markers, whose
 * handles are kept until finish() removes them.
 */
#include "missions/GoToPositionObjective.h"

#include "missions/ScriptedMissionManager.h"
#include "objects/PhysicalObject.h"

GoToPositionObjective::GoToPositionObjective(ScriptedMissionManager& manager, XmlNode* element)
    : Objective(manager, ObjectiveType::GoToPosition)
{
    readCommonFields(element);
    travellerNames = readChildXmlStringList(element, "traveler");
    goToPosition = readChildXmlVector3(element, "goToPosition");
    reletiveObject = readChildXmlString(element, "reletiveObject");
    if (findChild(element, "goToDistance"))
        goToDistance = readChildXmlReal(element, "goToDistance");
}

void GoToPositionObjective::activate(bool silentFlag)
{
    Objective::activate(silentFlag);
    // Overwrites the place as read, and has to come before the markers, which are put at the
    // result; check() and shiftOrigin() work on the same value.
    goToPosition = relativeTo(reletiveObject, goToPosition);
    travellers.set(resolve(travellerNames));
    if (!showsMarkers())
        return;
    tacticalMarker = manager.addTacticalMarker(goToPosition);
    flightMarker = manager.placePointMarker(goToPosition);
}

bool GoToPositionObjective::check(float)
{
    if (completed)
        return true;
    const auto near = [this](const PhysicalObject& traveller) {
        // The limit itself does not count: at the default of 200 a traveller exactly 200 away has
        // not arrived.
        return traveller.getPosition().distance(goToPosition) < goToDistance;
    };
    if (travellers.walk(near, bSingleCompletesObjective))
        setCompleted();
    return completed;
}

void GoToPositionObjective::finish()
{
    Objective::finish();
    if (silent)
        return;
    if (tacticalMarker != MissionHost::noMarker)
        manager.removeTacticalMarker(tacticalMarker);
    if (flightMarker != MissionHost::noMarker)
        manager.removePointMarker(flightMarker);
    // Resetting the handles keeps a repeated finish() from removing a marker twice.
    tacticalMarker = MissionHost::noMarker;
    flightMarker = MissionHost::noMarker;
}

// Only losing a traveller fails the objective; other removals do not concern it.
void GoToPositionObjective::onObjectRemoved(PhysicalObject* object)
{
    if (!travellers.remove(object))
        return;
    // With single completes and travellers A and B, losing A changes nothing and losing B then
    // fails the objective; without it, losing A already fails.
    if (!(bSingleCompletesObjective && !travellers.empty()))
        failed = true;
}
