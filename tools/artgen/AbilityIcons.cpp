#include "AbilityIcons.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace artgen {

namespace {

constexpr int cellsPerRow = 4;
constexpr float stroke = 0.07f;

// Each shape sees its cell as u, v in 0..1, centred on (0.5, 0.5).
using Shape = bool (*)(float u, float v);

float radius(float u, float v)
{
    return std::hypot(u - 0.5f, v - 0.5f);
}

bool ring(float u, float v, float r)
{
    return std::abs(radius(u, v) - r) < stroke * 0.5f;
}

// An arrow head pointing up, its tip at tipV, a stroke thick.
bool chevronUp(float u, float v, float tipV)
{
    const float along = v - tipV;
    return along > 0 && along < 0.3f && std::abs(std::abs(u - 0.5f) - along) < stroke * 0.7f;
}

// A shield's outline: flat top, sides narrowing to a point below.
bool shieldOutline(float u, float v)
{
    const float x = std::abs(u - 0.5f);
    const float half = v < 0.5f ? 0.3f : 0.3f * (0.9f - v) / 0.4f;
    const bool inside = v > 0.15f && v < 0.9f && x < half;
    const bool deeper = v > 0.15f + stroke && v < 0.9f - stroke * 1.6f && x < half - stroke;
    return inside && !deeper;
}

bool shieldRecharge(float u, float v)
{
    return shieldOutline(u, v) || (std::abs(u - 0.5f) < stroke * 0.5f && v > 0.3f && v < 0.65f) ||
           (std::abs(v - 0.47f) < stroke * 0.5f && std::abs(u - 0.5f) < 0.15f);
}

bool forwardSpeed(float u, float v)
{
    return chevronUp(u, v, 0.15f) || chevronUp(u, v, 0.45f);
}

bool reverseSpeed(float u, float v)
{
    return forwardSpeed(u, 1 - v);
}

bool gravityJump(float u, float v)
{
    return ring(u, v, 0.32f) || ring(u, v, 0.18f) || radius(u, v) < 0.06f;
}

bool armourBoost(float u, float v)
{
    const float x = std::abs(u - 0.5f);
    const bool plate =
        v > 0.2f && v < 0.8f && x < 0.28f &&
        (x > 0.28f - stroke || std::abs(v - 0.5f) < stroke * 0.5f || v < 0.2f + stroke || v > 0.8f - stroke);
    return plate;
}

// An arc of the ring around the centre that faces the direction (dx, dy), around the ship as a small
// arrow head pointing up, the way it flies.
bool shieldArc(float u, float v, float dx, float dy)
{
    const float r = radius(u, v);
    const float facing = r > 0 ? ((u - 0.5f) * dx + (v - 0.5f) * dy) / r : 0;
    const bool ship = v > 0.38f && v < 0.62f && std::abs(u - 0.5f) < (v - 0.38f) * 0.5f;
    return (std::abs(r - 0.32f) < stroke * 0.6f && facing > 0.5f) || ship;
}

bool frontShield(float u, float v)
{
    return shieldArc(u, v, 0, -1);
}

bool rightShield(float u, float v)
{
    return shieldArc(u, v, 1, 0);
}

bool rearShield(float u, float v)
{
    return shieldArc(u, v, 0, 1);
}

// A circular arrow: most of a ring with a head at its open end.
bool abilityRecharge(float u, float v)
{
    const float angle = std::atan2(v - 0.5f, u - 0.5f);
    const bool arc = ring(u, v, 0.3f) && !(angle > -1.9f && angle < -1.1f);
    const bool head = v > 0.12f && v < 0.32f && u > 0.55f && u < 0.75f && std::abs(v - 0.2f) < (0.75f - u) * 0.6f;
    return arc || head;
}

// An hourglass.
bool timeExtender(float u, float v)
{
    const float x = std::abs(u - 0.5f);
    const float half = std::abs(v - 0.5f) * 0.7f;
    return (v > 0.15f && v < 0.85f && std::abs(x - half) < stroke * 0.5f) ||
           ((v < 0.15f + stroke || v > 0.85f - stroke) && v > 0.15f && v < 0.85f && x < 0.26f);
}

// A broken target ring: four short arcs with a cross through the centre.
bool targetScramble(float u, float v)
{
    const float angle = std::atan2(v - 0.5f, u - 0.5f);
    const bool broken = std::fmod(angle + 6.2832f, 1.5708f) < 0.9f;
    const bool cross = std::abs(std::abs(u - 0.5f) - std::abs(v - 0.5f)) < stroke * 0.5f && radius(u, v) < 0.22f;
    return (ring(u, v, 0.32f) && broken) || cross;
}

struct Icon
{
    Shape shape;
    float r, g, b;
};

const std::array<Icon, 11> icons = {{
    {shieldRecharge, 0.4f, 0.8f, 1.0f},
    {forwardSpeed, 0.5f, 1.0f, 0.5f},
    {reverseSpeed, 1.0f, 0.85f, 0.4f},
    {gravityJump, 0.8f, 0.5f, 1.0f},
    {armourBoost, 1.0f, 0.65f, 0.3f},
    {frontShield, 0.4f, 0.8f, 1.0f},
    {rightShield, 0.4f, 0.8f, 1.0f},
    {rearShield, 0.4f, 0.8f, 1.0f},
    {abilityRecharge, 0.6f, 1.0f, 0.8f},
    {timeExtender, 1.0f, 1.0f, 0.6f},
    {targetScramble, 1.0f, 0.45f, 0.45f},
}};

} // namespace

Rgba abilityIcons(float u, float v)
{
    const int column = std::min(static_cast<int>(u * cellsPerRow), cellsPerRow - 1);
    const int row = std::min(static_cast<int>(v * cellsPerRow), cellsPerRow - 1);
    const auto index = static_cast<std::size_t>(row * cellsPerRow + column);
    if (index >= icons.size())
        return {0, 0, 0, 0};
    const Icon& icon = icons[index];
    const float cu = u * cellsPerRow - static_cast<float>(column);
    const float cv = v * cellsPerRow - static_cast<float>(row);
    return icon.shape(cu, cv) ? Rgba{icon.r, icon.g, icon.b, 1.0f} : Rgba{0, 0, 0, 0};
}

} // namespace artgen
