/*
 * Hands the object kind up to the physical record and reads the cruise and turn keys over the
 * defaults in the class.
 */
#include "data/Mover_LibraryObject.h"

#include "data/DefinitionReading.h"

Mover_LibraryObject::Mover_LibraryObject(ObjectType objectType) : PhysicalObject_LibraryObject(objectType) {}

void Mover_LibraryObject::readMotionKeys(const XmlNode* node)
{
    readKey(node, "cruiseSpeed", cruiseSpeed);
    readKey(node, "timeTillCruise", timeTillCruise);
    readKey(node, "yaw", yaw);
    readKey(node, "pitch", pitch);
    readKey(node, "roll", roll);
}
