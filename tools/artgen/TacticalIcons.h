#pragma once
// The tactical map's icon images: white shapes on transparent ground, tinted by their materials
// (content/Media/Materials/TacticalIcons.material): one per ship class family, the own-ship, lead-ship and
// objective markers.
#include "Textures.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace artgen {

std::vector<std::pair<std::string, std::function<Rgba(float u, float v)>>> tacticalIconImages();

} // namespace artgen
