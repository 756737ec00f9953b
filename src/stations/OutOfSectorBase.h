#pragma once
// A base of the map that is not in the flown sector: a copy of an asteroid base's economy that lives on
// while the player is elsewhere. It holds references to ships of its shipyard, dropped on their removal.

#include "stations/Base.h"

#include <string>

class AsteroidBase;
class PhysicalObject;
class WorldFactory;

class OutOfSectorBase
{
public:
    OutOfSectorBase(WorldFactory* world, AsteroidBase* base);
    virtual ~OutOfSectorBase() = default;
    OutOfSectorBase(const OutOfSectorBase&) = delete;
    OutOfSectorBase& operator=(const OutOfSectorBase&) = delete;

    virtual void update(float seconds);
    void onObjectRemoved(PhysicalObject* object);
    const std::string& getName() const { return base.getName(); }
    Base& getBase() { return base; }

private:
    WorldFactory* world;
    Base base;
};
