#pragma once
// A part attached to another object (its parent) that can come loose and fly on by itself.

#include "objects/PhysicalObject.h"

class PhysicalAttachment_LibraryObject;

class PhysicalAttachment : public PhysicalObject
{
public:
    PhysicalAttachment(WorldFactory* world, const std::string& name, const std::string& displayName,
                       PhysicalObject* parent, const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
                       PhysicalAttachment_LibraryObject* definition, std::uint32_t factionId);

    PhysicalObject* getParent() const { return parent; }
    bool isAttached() const { return parent != nullptr; }
    // The parent while attached, otherwise the first sub-object.
    PhysicalObject* getMainSubObject() const override;
    // When the parent goes, the attachment takes over the parent's velocity and comes loose.
    void onObjectRemoved(PhysicalObject* object) override;
    void detach();

private:
    PhysicalObject* parent;
};
