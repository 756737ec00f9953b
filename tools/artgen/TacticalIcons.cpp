/*
 * Draws the tactical map's markers as functions from a point (u, v) to a colour, each testing
 * whether the point lies inside a shape and passing the answer to ink.
 */
#include "TacticalIcons.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

constexpr float stroke = 0.09f;

Rgba ink(bool on)
{
    const float i = on ? 1.0f : 0.0f;
    return {i, i, i, i};
}

// The half-width shrinks from 0.36 at v = 0.2 to 0 at v = 0.8.
bool triangleDown(float u, float v)
{
    return v > 0.2f && v < 0.8f && std::abs(u - 0.5f) < (0.8f - v) * 0.6f;
}

} // namespace

std::vector<std::pair<std::string, std::function<Rgba(float u, float v)>>> tacticalIconImages()
{
    // Marine: an upward triangle minus itself shifted by 0.15 in v leaves a chevron.
    return {
        {"tacIconMarine.png",
         [](float u, float v) { return ink(triangleDown(1 - u, 1 - v) && !triangleDown(1 - u, 1.15f - v)); }},
        {"tacShipMarker.png", [](float u, float v) { return ink(triangleDown(u, v)); }},
        {"tacCommandMarker.png",
         [](float u, float v) {
             // The star's tips reach 0.62 squared, about 0.38, from the centre.
             const float x = std::abs(u - 0.5f), y = std::abs(v - 0.5f);
             return ink(std::sqrt(x) + std::sqrt(y) < 0.62f);
         }},
        {"tacLeadMarker.png",
         [](float u, float v) {
             const bool band = v > 0.55f && v < 0.55f + stroke * 1.5f && std::abs(u - 0.5f) < 0.35f;
             // Distance to the middle of the current 0.35-wide tooth.
             const float tooth = std::abs(std::fmod(u + 0.5f, 0.35f) - 0.175f);
             const bool teeth = v > 0.3f && v <= 0.55f && std::abs(u - 0.5f) < 0.35f && tooth < (v - 0.3f) * 0.5f;
             return ink(band || teeth);
         }},
    };
}

} // namespace artgen
