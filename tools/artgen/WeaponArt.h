#pragma once
// The art of the beam and mine weapons and of engine trails: mine meshes on "Generated/mine" and
// "Generated/swarmMine" (content/Media/Materials/Weapons.material), the beam's cross-section texture
// and the streak of an engine trail.

#include "MeshShapes.h"
#include "Textures.h"

#include <string>
#include <utility>
#include <vector>

namespace artgen {

// (mesh file name, shape) for each mine kind.
std::vector<std::pair<std::string, Shape>> mineMeshes();
// Across a beam (u): a white-hot core fading into a blue-violet glow; along it (v) a faint ripple.
Rgba beamCore(float u, float v);
// Along an engine trail (v): bright at the engine, thinning and fading away behind it.
Rgba engineStreak(float u, float v);

} // namespace artgen
