/*
 * Puts each reported object pair through three tests in turn: the watched object's name, the other
 * object's kind and the strength of the impact. A pair that fails one changes nothing, so the
 * objective goes on waiting.
 */
#include "missions/CollisionWithTypeObjective.h"

#include "framework/NameTablesObjects.h"
#include "objects/PhysicalObject.h"

CollisionWithTypeObjective::CollisionWithTypeObjective(ScriptedMissionManager& manager, XmlNode* element)
    : Objective(manager, ObjectiveType::CollisionWithType)
{
    readCommonFields(element);
    watchedObjectName = readChildXmlString(element, "watchedObjectName");
    if (const XmlNode* kind = findChild(element, "watchedCollidedWithType")) {
        const int code = objectTypeFromText(readXmlString(kind));
        // Only a code the name table holds is cast to the enum; otherwise the default kind stays.
        if (objectTypeNames.holds(code))
            watchedCollidedWithType = static_cast<ObjectType>(code);
    }
    minimumImpulse = readChildXmlReal(element, "minimumImpulse");
}

bool CollisionWithTypeObjective::onObjectPair(ObjectiveType kind, PhysicalObject* a, PhysicalObject* b)
{
    constexpr float impulseFloor = 0.1f;
    if (kind != ObjectiveType::CollisionWithType || !a || !b)
        return false;
    const PhysicalObject* watched = nullptr;
    const PhysicalObject* other = nullptr;
    // The pair can come in either order. If both objects carry the name, a is taken as the watched
    // one.
    if (a->getName() == watchedObjectName) {
        watched = a;
        other = b;
    } else if (b->getName() == watchedObjectName) {
        watched = b;
        other = a;
    } else {
        return false;
    }
    if (other->getObjectType() != watchedCollidedWithType)
        return false;
    // A minimum of 0.05 skips the strength test, while a minimum of 5 rejects an impulse of 3 and
    // accepts exactly 5.
    if (minimumImpulse > impulseFloor && minimumImpulse > watched->getLastImpactImpulse())
        return false;
    setCompleted();
    return completed;
}
