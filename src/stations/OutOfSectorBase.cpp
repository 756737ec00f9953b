#include "stations/OutOfSectorBase.h"

#include "stations/AsteroidBase.h"

OutOfSectorBase::OutOfSectorBase(WorldFactory* world, AsteroidBase* source) : world(world), base(std::string())
{
    if (source)
        base.copyFrom(source->getBase());
}

void OutOfSectorBase::update(float) {}

void OutOfSectorBase::onObjectRemoved(PhysicalObject*) {}
