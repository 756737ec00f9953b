#include "objects/AreaOfEffectObject.h"

AreaOfEffectObject::AreaOfEffectObject(WorldFactory* world, AreaOfEffect_LibraryObject* definition,
                                       const Ogre::Vector3& position, const Ogre::Vector3& size)
    : world(world), definition(definition), position(position), size(size)
{}

bool AreaOfEffectObject::update(float)
{
    return ended;
}

void AreaOfEffectObject::onObjectRemoved(PhysicalObject* object)
{
    if (owner == object)
        owner = nullptr;
}
