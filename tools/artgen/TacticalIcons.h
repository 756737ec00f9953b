#pragma once
// The tactical map's own icon images: white shapes on transparent ground, tinted by their materials
// (content/Media/Materials/TacticalIcons.material): the own-ship, command-ship and lead-ship markers and the
// shuttle and capture class icon.
#include "Textures.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace artgen {

std::vector<std::pair<std::string, std::function<Rgba(float u, float v)>>> tacticalIconImages();

} // namespace artgen
