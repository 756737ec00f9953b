#include "editor/Station_Object.h"

Station_Object::Station_Object(const ObjectServices& services, const PhysicalObject_LibraryObject& definition)
    : InstantPhysicalObject(services, definition)
{}

void Station_Object::setParent(Object* newParent)
{
    parent = newParent;
    if (!parent)
        dropLinkLine();
    data.station.parentName = newParent ? newParent->settings().name : std::string();
}

void Station_Object::reorient()
{
    InstantPhysicalObject::reorient();
    if (!parent || !data.autoRotate)
        return;
    // Facing the point mirrored through the station turns its +Z axis to the parent.
    faceKeepingYaw(getPosition() * 2 - parent->getPosition());
}
