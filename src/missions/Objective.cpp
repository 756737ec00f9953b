/*
 * Holds what objective types share: reading the common keys, showing and removing markers, and
 * finding objects by name. readCommonFields must run before activate, which marks the named
 * objects and places the flight and tactical markers; finish takes those two away again. The
 * silent flag set by activate governs later marking, unmarking and cleanup.
 */
#include "missions/Objective.h"

#include "framework/NameTablesMissions.h"
#include "missions/ScriptedMissionManager.h"
#include "objects/PhysicalObject.h"
#include "world/WorldFactory.h"

namespace {

// An objective type name of the table; a name not in it (and a missing element) is "none".
ObjectiveType objectiveTypeOf(const XmlNode* element, ObjectiveType missing)
{
    if (!element)
        return missing;
    return static_cast<ObjectiveType>(objectiveTypeFromText(readXmlString(element)));
}

} // namespace

void Objective::readCommonFields(XmlNode* element)
{
    markObjects = readChildXmlStringList(element, "markObject");
    // When the element is absent, marked objects show this objective's own type.
    markObjectType = objectiveTypeOf(findChild(element, "markObjectType"), type);
    bNoObjectiveMarker = readChildXmlBool(element, "bNoObjectiveMarker");
    bSingleCompletesObjective = readChildXmlBool(element, "bSingleCompletesObjective");
    bSingleCompletesMission = readChildXmlBool(element, "bSingleCompletesMission");
    bIsFailObjective = readChildXmlBool(element, "bIsFailObjective");
    const XmlNode* position = findChild(element, "markPosition");
    // Stays last among the reads, because everything after it matters only with a marked position.
    if (!position)
        return;
    hasMarkPosition = true;
    markPosition = readXmlVector3(position);
    reletiveMarkPositionObject = readChildXmlString(element, "reletiveMarkPositionObject");
}

void Objective::activate(bool silentFlag)
{
    silent = silentFlag;
    if (!showsMarkers())
        return;
    for (const std::string& name : markObjects) {
        PhysicalObject* object = find(name);
        if (!object)
            continue;
        object->setObjectiveType(static_cast<int>(markObjectType));
        manager.markObject(object);
    }
    // Names are tried once: an object that appears after activation is not marked from this list.
    markObjects.clear();
    if (!hasMarkPosition)
        return;
    // Resolved once, so the markers stay at this point even if the object moves on.
    markPosition = relativeTo(reletiveMarkPositionObject, markPosition);
    flightMarker = manager.placePointMarker(markPosition);
    tacticalMarker = manager.addTacticalMarker(markPosition);
}

void Objective::finish()
{
    // A silent activation placed no markers, so there is nothing to remove.
    if (silent)
        return;
    if (flightMarker != MissionHost::noMarker)
        manager.removePointMarker(flightMarker);
    if (tacticalMarker != MissionHost::noMarker)
        manager.removeTacticalMarker(tacticalMarker);
    // Resetting the handles makes a second finish harmless to markers handed out since.
    flightMarker = MissionHost::noMarker;
    tacticalMarker = MissionHost::noMarker;
}

PhysicalObject* Objective::find(const std::string& name) const
{
    return manager.getWorld().getQueries().findObjectByName(name);
}

std::vector<PhysicalObject*> Objective::resolve(std::vector<std::string>& names) const
{
    std::vector<PhysicalObject*> objects;
    for (const std::string& name : names)
        if (PhysicalObject* object = find(name))
            objects.push_back(object);
    names.clear();
    return objects;
}

void Objective::mark(PhysicalObject* object)
{
    if (!object || !showsMarkers())
        return;
    object->setObjectiveType(static_cast<int>(type));
    manager.markObject(object);
}

void Objective::unmark(PhysicalObject* object) const
{
    if (object && !silent)
        object->setObjectiveType(static_cast<int>(ObjectiveType::None));
}

Ogre::Vector3 Objective::relativeTo(const std::string& objectName, const Ogre::Vector3& position) const
{
    const PhysicalObject* object = objectName.empty() ? nullptr : find(objectName);
    if (!object)
        return position;
    // Turn first, then move: for an object at (100, 0, 0) yawed 90 degrees about Y, (0, 0, -10)
    // gives (90, 0, 0).
    return object->getPosition() + object->getOrientation() * position;
}
