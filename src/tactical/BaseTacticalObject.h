#pragma once
// BaseTacticalObject: an asteroid base on the tactical map, with its orbit circle and its economy report.
#include "tactical/PhysicalTacticalObject.h"

class AsteroidBase;

class BaseTacticalObject : public PhysicalTacticalObject
{
public:
    BaseTacticalObject(TacticalMap& map, AsteroidBase& base);

    void getInfoText() override;

    AsteroidBase& getBase() const { return asteroidBase; }

private:
    AsteroidBase& asteroidBase;
};
