#pragma once
// PlanetTacticalObject: a planet on the tactical map, scaled like its definition, with an orbit circle that
// inherits that scale.
#include "tactical/PhysicalTacticalObject.h"

class Planet;

class PlanetTacticalObject : public PhysicalTacticalObject
{
public:
    PlanetTacticalObject(TacticalMap& map, Planet& planet);

    void getInfoText() override;

private:
    Planet& planet;
};
