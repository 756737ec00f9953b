#pragma once
// Collision with type: complete when the watched object touches an object of the kind ("other" by default),
// hard enough when a minimum impulse above 0.1 is asked.
#include "data/ObjectType.h"
#include "missions/Objective.h"

class CollisionWithTypeObjective : public Objective
{
public:
    CollisionWithTypeObjective(ScriptedMissionManager& manager, XmlNode* element);

    bool onObjectPair(ObjectiveType kind, PhysicalObject* object, PhysicalObject* other) override;

private:
    std::string watchedObjectName;
    ObjectType watchedCollidedWithType = ObjectType::Other;
    float minimumImpulse = 0.0f;
};
