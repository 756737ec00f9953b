#pragma once
// The art of the weapons and of engine trails: mine meshes on "Generated/mine" and "Generated/swarmMine"
// (content/Media/Materials/Weapons.material), the slug projectile's mesh, the beam's cross-section texture,
// the streak of an engine trail and one firing sound per weapon kind.

#include "MeshShapes.h"
#include "Sounds.h"
#include "Textures.h"

#include <string>
#include <utility>
#include <vector>

namespace artgen {

// (mesh file name, shape) for each mine kind.
std::vector<std::pair<std::string, Shape>> mineMeshes();
// (mesh file name, shape) for each projectile drawn as a mesh.
std::vector<std::pair<std::string, Shape>> projectileMeshes();
// (wav file name, samples): a pulse gun's blip, a scatter cannon's burst, a rail's crack, a charge gun's
// rising whine, a missile's whoosh, a torpedo's thump, a mine layer's clunk and a beam's hum.
std::vector<std::pair<std::string, Samples>> firingSounds();
// Across a beam (u): a white-hot core fading into a blue-violet glow; along it (v) a faint ripple.
Rgba beamCore(float u, float v);
// Along an engine trail (v): bright at the engine, thinning and fading away behind it.
Rgba engineStreak(float u, float v);

} // namespace artgen
