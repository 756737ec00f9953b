#pragma once
// The sky of space where nothing else names one: a sector or scenario without its own, a faction without its own,
// an encounter whose place has no faction.
constexpr const char* plainSkyMaterial = "Space/Blue_Space";
