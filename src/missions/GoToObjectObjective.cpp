/*
 * Completes once the travellers have come close enough to a target object. Activation resolves the
 * names to objects and marks the target, check() measures the distances at each poll, and
 * onObjectRemoved() drops pointers to objects that leave the world.
 */
#include "missions/GoToObjectObjective.h"

#include "objects/PhysicalObject.h"

GoToObjectObjective::GoToObjectObjective(ScriptedMissionManager& manager, XmlNode* element)
    : Objective(manager, ObjectiveType::GoToObject)
{
    readCommonFields(element);
    travellerNames = readChildXmlStringList(element, "traveler");
    goToObject = readChildXmlString(element, "goToObject");
    if (findChild(element, "goToDistance"))
        goToDistance = readChildXmlReal(element, "goToDistance");
}

void GoToObjectObjective::activate(bool silentFlag)
{
    Objective::activate(silentFlag);
    travellers.set(resolve(travellerNames));
    target = find(goToObject);
    // Nothing is marked in this case, and check() then just reports the completion.
    if (travellers.empty() || !target) {
        setCompleted();
        return;
    }
    mark(target);
}

bool GoToObjectObjective::check(float)
{
    if (completed || !target)
        return completed;
    // Read anew at each poll, so a moving target is followed.
    const Ogre::Vector3 place = target->getPosition();
    const auto near = [this, &place](const PhysicalObject& traveller) {
        return traveller.getPosition().distance(place) < goToDistance;
    };
    if (travellers.walk(near, bSingleCompletesObjective))
        setCompleted();
    return completed;
}

void GoToObjectObjective::finish()
{
    Objective::finish();
    unmark(target);
}

void GoToObjectObjective::onObjectRemoved(PhysicalObject* object)
{
    if (object == target) {
        // Cleared so that check() no longer reads the position of an object that is gone.
        target = nullptr;
        failed = true;
    }
    if (travellers.remove(object) && !(bSingleCompletesObjective && !travellers.empty()))
        failed = true;
}

bool GoToObjectObjective::references(const PhysicalObject* object) const
{
    return object == target || travellers.holds(object);
}
