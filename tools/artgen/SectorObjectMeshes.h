#pragma once
// The meshes of the sector's passive objects: asteroids of each size (lumpy rock, an ore rock with glowing
// seams), three kinds of wreckage and the jump gate with its pylons; and the soft mote the dust clouds
// show. Each mesh is on its own "Generated/" material (content/Media/Materials/Generated.material).

#include "MeshShapes.h"
#include "Textures.h"

#include <string>
#include <utility>
#include <vector>

namespace artgen {

// (mesh file name, shape) for every sector object mesh.
std::vector<std::pair<std::string, Shape>> sectorObjectMeshes();

// A round, soft-edged speck of dust with a little grain, white on transparent.
Rgba dustMote(float u, float v);

} // namespace artgen
