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

// Distances from the centre: round, diamond-shaped (L1) and square (L-infinity).
float radius(float u, float v)
{
    return std::hypot(u - 0.5f, v - 0.5f);
}
float diamond(float u, float v)
{
    return std::abs(u - 0.5f) + std::abs(v - 0.5f);
}
float square(float u, float v)
{
    return std::max(std::abs(u - 0.5f), std::abs(v - 0.5f));
}

bool outline(float distance, float size)
{
    return std::abs(distance - size) < stroke / 2;
}

// A chevron pointing up, its tip at height top (v grows downwards).
bool chevron(float u, float v, float top)
{
    const float along = v - top - std::abs(u - 0.5f) * 0.9f;
    return along > 0 && along < stroke * 1.4f && std::abs(u - 0.5f) < 0.4f;
}

bool triangleDown(float u, float v)
{
    return v > 0.2f && v < 0.8f && std::abs(u - 0.5f) < (0.8f - v) * 0.6f;
}

} // namespace

std::vector<std::pair<std::string, std::function<Rgba(float u, float v)>>> tacticalIconImages()
{
    return {
        {"tacIconDrone.png", [](float u, float v) { return ink(outline(radius(u, v), 0.22f)); }},
        {"tacIconMining.png", [](float u, float v) { return ink(outline(radius(u, v), 0.3f) || radius(u, v) < 0.1f); }},
        {"tacIconFighter.png", [](float u, float v) { return ink(chevron(u, v, 0.3f)); }},
        {"tacIconGunship.png", [](float u, float v) { return ink(chevron(u, v, 0.2f) || chevron(u, v, 0.45f)); }},
        {"tacIconCorvette.png",
         [](float u, float v) {
             return ink(chevron(u, v, 0.2f) || (v > 0.7f && v < 0.7f + stroke && std::abs(u - 0.5f) < 0.3f));
         }},
        {"tacIconRepair.png",
         [](float u, float v) {
             const bool bar = std::abs(u - 0.5f) < stroke && std::abs(v - 0.5f) < 0.3f;
             const bool beam = std::abs(v - 0.5f) < stroke && std::abs(u - 0.5f) < 0.3f;
             return ink(bar || beam);
         }},
        {"tacIconTransport.png", [](float u, float v) { return ink(outline(square(u, v), 0.28f)); }},
        {"tacIconTug.png",
         [](float u, float v) { return ink(outline(square(u, v), 0.28f) || std::abs(v - 0.5f) < stroke / 2); }},
        {"tacIconMarine.png",
         [](float u, float v) { return ink(triangleDown(1 - u, 1 - v) && !triangleDown(1 - u, 1.15f - v)); }},
        {"tacIconFrigate.png", [](float u, float v) { return ink(outline(diamond(u, v), 0.32f)); }},
        {"tacIconDestroyer.png",
         [](float u, float v) { return ink(outline(diamond(u, v), 0.36f) || diamond(u, v) < 0.12f); }},
        {"tacIconCruiser.png",
         [](float u, float v) { return ink(outline(diamond(u, v), 0.4f) || outline(diamond(u, v), 0.2f)); }},
        {"tacIconCarrier.png",
         [](float u, float v) {
             const bool deck = std::abs(u - 0.5f) < 0.38f && std::abs(v - 0.5f) < 0.2f;
             const bool hollow = std::abs(u - 0.5f) < 0.38f - stroke && std::abs(v - 0.5f) < 0.2f - stroke;
             return ink(deck && !hollow);
         }},
        {"tacIconDread.png",
         [](float u, float v) {
             return ink(outline(square(u, v), 0.38f) || outline(diamond(u, v), 0.36f) || square(u, v) < 0.08f);
         }},
        {"tacShipMarker.png", [](float u, float v) { return ink(triangleDown(u, v)); }},
        {"tacCommandMarker.png",
         [](float u, float v) {
             const float x = std::abs(u - 0.5f), y = std::abs(v - 0.5f);
             return ink(std::sqrt(x) + std::sqrt(y) < 0.62f);
         }},
        {"tacLeadMarker.png",
         [](float u, float v) {
             const bool band = v > 0.55f && v < 0.55f + stroke * 1.5f && std::abs(u - 0.5f) < 0.35f;
             const float tooth = std::abs(std::fmod(u + 0.5f, 0.35f) - 0.175f);
             const bool teeth = v > 0.3f && v <= 0.55f && std::abs(u - 0.5f) < 0.35f && tooth < (v - 0.3f) * 0.5f;
             return ink(band || teeth);
         }},
        {"tacObjective.png",
         [](float u, float v) {
             const bool ring = outline(radius(u, v), 0.3f);
             const bool arrow = v > 0.15f && v < 0.5f && std::abs(u - 0.5f) < (0.5f - v) * 0.5f;
             return ink(ring || arrow);
         }},
    };
}

} // namespace artgen
