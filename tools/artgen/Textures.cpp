/*
 * Supplies repeatable noise and writes images computed pixel by pixel. The noise functions hash
 * the corners of a grid with hash01 and blend between them, and the fractal versions add up
 * several such grids through sumOctaves. Nothing is stored, so equal arguments give equal results
 * and calls may come in any order.
 */
#include "Textures.h"

#include <OGRE/OgreImage.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen {

namespace {

std::uint8_t toByte(float value)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// The slope is zero at t = 0 and t = 1, so neighbouring noise cells join without a crease.
float smooth(float t)
{
    return t * t * (3 - 2 * t);
}

// The octaves of a noise (octave 0 the coarsest), each of half the weight of the one before, in [0, 1].
template <typename Octave>
float sumOctaves(int octaves, const Octave& noiseOf)
{
    float sum = 0.0f;
    float weight = 0.5f;
    float total = 0.0f;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * noiseOf(octave);
        total += weight;
        weight *= 0.5f;
    }
    return sum / total;
}

} // namespace

float hash01(std::uint32_t x, std::uint32_t y, std::uint32_t seed)
{
    std::uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // 24 bits fit a float exactly, so the largest result stays just below 1.
    return static_cast<float>(h & 0xffffff) / 16777216.0f;
}

float valueNoise(float x, float y, int period, std::uint32_t seed)
{
    int x0 = static_cast<int>(std::floor(x));
    int y0 = static_cast<int>(std::floor(y));
    float fx = smooth(x - x0);
    float fy = smooth(y - y0);
    // Wraps the grid so that the far edge reuses the near one. Adding the period before the second
    // remainder handles negatives: with period 4, -1 becomes 3. The period must be positive.
    auto corner = [&](int cx, int cy) {
        return hash01(static_cast<std::uint32_t>(((cx % period) + period) % period),
                      static_cast<std::uint32_t>(((cy % period) + period) % period), seed);
    };
    float top = corner(x0, y0) + (corner(x0 + 1, y0) - corner(x0, y0)) * fx;
    float bottom = corner(x0, y0 + 1) + (corner(x0 + 1, y0 + 1) - corner(x0, y0 + 1)) * fx;
    return top + (bottom - top) * fy;
}

float fractalNoise(float u, float v, int octaves, std::uint32_t seed)
{
    return sumOctaves(octaves, [&](int octave) {
        // Scale and period are the same number (4, 8, 16 and so on), so u and v from 0 to 1 cover
        // exactly one period and every octave tiles.
        const int period = 4 << octave;
        return valueNoise(u * period, v * period, period, seed + octave);
    });
}

float valueNoise3(float x, float y, float z, std::uint32_t seed)
{
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const int z0 = static_cast<int>(std::floor(z));
    const float fx = smooth(x - x0);
    const float fy = smooth(y - y0);
    const float fz = smooth(z - z0);
    // No wrapping here: the noise is read at points in space and need not tile. y and z share one
    // hash argument, with the factor keeping nearby cells apart.
    auto corner = [&](int cx, int cy, int cz) {
        return hash01(static_cast<std::uint32_t>(cx),
                      static_cast<std::uint32_t>(cy) * 7919u + static_cast<std::uint32_t>(cz), seed);
    };
    auto layer = [&](int cz) {
        const float top = corner(x0, y0, cz) + (corner(x0 + 1, y0, cz) - corner(x0, y0, cz)) * fx;
        const float bottom = corner(x0, y0 + 1, cz) + (corner(x0 + 1, y0 + 1, cz) - corner(x0, y0 + 1, cz)) * fx;
        return top + (bottom - top) * fy;
    };
    const float near = layer(z0);
    return near + (layer(z0 + 1) - near) * fz;
}

float fractalNoise3(float x, float y, float z, int octaves, std::uint32_t seed)
{
    return sumOctaves(octaves, [&](int octave) {
        const float scale = static_cast<float>(2 << octave);
        return valueNoise3(x * scale, y * scale, z * scale, seed + octave);
    });
}

void writeTexture(const std::string& path, int size, const std::function<Rgba(float u, float v)>& pixel)
{
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Sampling at pixel centres means u and v never reach exactly 0 or 1.
            Rgba c = pixel((x + 0.5f) / size, (y + 0.5f) / size);
            std::uint8_t* out = &bytes[(static_cast<std::size_t>(y) * size + x) * 4];
            out[0] = toByte(c.r);
            out[1] = toByte(c.g);
            out[2] = toByte(c.b);
            out[3] = toByte(c.a);
        }
    }
    Ogre::Image image;
    // The image uses the buffer in place, so bytes must outlive the save.
    image.loadDynamicImage(bytes.data(), size, size, 1, Ogre::PF_BYTE_RGBA);
    image.save(path);
}

} // namespace artgen
