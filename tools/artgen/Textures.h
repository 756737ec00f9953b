#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace artgen {

struct Rgba
{
    float r, g, b, a;
};

// Fills a square RGBA image pixel by pixel (u and v from 0 to 1) and saves it as PNG.
void writeTexture(const std::string& path, int size, const std::function<Rgba(float u, float v)>& pixel);

// Smooth value noise in [0, 1], tiling with the given period, for clouds and rock.
float valueNoise(float x, float y, int period, std::uint32_t seed);
float fractalNoise(float u, float v, int octaves, std::uint32_t seed);
// Smooth value noise in [0, 1] over space, for what must match across the faces of a cube (a sky box).
float fractalNoise3(float x, float y, float z, int octaves, std::uint32_t seed);
// A repeatable hash in [0, 1).
float hash01(std::uint32_t x, std::uint32_t y, std::uint32_t seed);

} // namespace artgen
