#include "objects/PhysicalAttachment.h"

#include "data/PhysicalAttachment_LibraryObject.h"

PhysicalAttachment::PhysicalAttachment(WorldFactory* world, const std::string& name, const std::string& displayName,
                                       PhysicalObject* parent, const Ogre::Quaternion& orientation,
                                       const Ogre::Vector3& position, PhysicalAttachment_LibraryObject* definition,
                                       std::uint32_t factionId)
    : PhysicalObject(world, name, displayName, ObjectType::PhysicalAttachment, definition, position, orientation),
      parent(parent)
{
    setFactionById(factionId);
}

PhysicalObject* PhysicalAttachment::getMainSubObject() const
{
    return parent ? parent : PhysicalObject::getMainSubObject();
}

void PhysicalAttachment::onObjectRemoved(PhysicalObject* object)
{
    PhysicalObject::onObjectRemoved(object);
    if (object != parent)
        return;
    setLinearVelocity(parent->getLinearVelocity());
    detach();
}

void PhysicalAttachment::detach()
{
    parent = nullptr;
}
