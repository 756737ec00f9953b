#pragma once
// The shared record of the self-propelled in-space kinds (ship, other object, cargo pod, missile, mine):
// the physical record plus a cruise speed and three turn rates in degrees (the objects convert them to
// radians when they take them over).

#include "data/PhysicalObject_LibraryObject.h"

class Mover_LibraryObject : public PhysicalObject_LibraryObject
{
public:
    float cruiseSpeed = 1.0f;
    float timeTillCruise = 3.0f;
    float yaw = 10;
    float pitch = 10;
    float roll = 10;

    explicit Mover_LibraryObject(ObjectType objectType);

    void readMotionKeys(const XmlNode* node);
};
