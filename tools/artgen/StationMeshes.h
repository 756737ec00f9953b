#pragma once
// The meshes of the station kinds: each kind its own silhouette, about 100 to 140 units across, on the
// station hub's materials ("Generated/stationHub" and its "Glow"), with enough triangles that a station's
// build-up shows its phases.

#include "MeshShapes.h"

#include <string>
#include <utility>
#include <vector>

namespace artgen {

// (mesh file name, shape) for every station kind.
std::vector<std::pair<std::string, Shape>> stationMeshes();

} // namespace artgen
