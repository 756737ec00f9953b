#pragma once
// The hulls of the shipped ship definitions: one mesh per ship, nose towards -Z, each with the mounts its
// definition names built into it (cockpit canopy, gun barrels, turret rings, engine nozzles, hangar doors,
// pod clamps) at the positions the definition gives. Four materials: "Generated/shipHull" (lit plates),
// "Generated/shipArmour" (darker lit plates), "Generated/shipEngine" (engine glow) and
// "Generated/shipCanopy" (tinted glass).

#include "MeshShapes.h"

#include <string>
#include <utility>
#include <vector>

namespace artgen {

// (mesh file name, shape) for every shipped ship.
std::vector<std::pair<std::string, Shape>> shipMeshes();

} // namespace artgen
