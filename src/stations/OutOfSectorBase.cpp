#include "stations/OutOfSectorBase.h"

#include "stations/AsteroidBase.h"

OutOfSectorBase::OutOfSectorBase(WorldFactory* world, AsteroidBase* source)
    : world(world), base(source ? source->getBase() : Base(std::string()))
{}

void OutOfSectorBase::update(float) {}

void OutOfSectorBase::onObjectRemoved(PhysicalObject*) {}
