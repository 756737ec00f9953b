#pragma once
// The art of the turrets and missiles. Every turret model stands on a fixed base (bone "Root") around its yaw axis,
// with a head that pitches through the bone "Turret" at its trunnions; gun barrels end in bones of their own where
// the muzzle flashes sit. Bases rest on y = 0 and the guns point along -Z, as the turret mounts expect.
// Materials: "Generated/turret", "Generated/turretDark", "Generated/turretGlow", "Generated/dart",
// "Generated/torpedo" and "Generated/missileGlow" (content/Media/Materials/Weapons.material).

#include "MeshShapes.h"

#include <string>
#include <utility>
#include <vector>

namespace artgen {

// (mesh file name, skinned shape) for each turret definition: pulse, lance, beam, missile, mine and siege lance.
std::vector<std::pair<std::string, SkinnedShape>> turretMeshes();
// (mesh file name, shape) for the dart missile and the torpedo, each nose towards -Z.
std::vector<std::pair<std::string, Shape>> missileMeshes();

} // namespace artgen
