#include "WeaponArt.h"

#include <cmath>

using Ogre::Vector3;

namespace artgen {

namespace {

// A body sphere with spikes pointing out along the six axes and the eight diagonals.
Shape spikedMine(const std::string& material, float radius, float spikeLength, bool diagonals)
{
    Geometry body = solid(material);
    addSphere(body, Vector3::ZERO, radius, 10, 16);
    Geometry glow = solid(material + "Glow");
    std::vector<Vector3> directions{Vector3::UNIT_X,          Vector3::NEGATIVE_UNIT_X, Vector3::UNIT_Y,
                                    Vector3::NEGATIVE_UNIT_Y, Vector3::UNIT_Z,          Vector3::NEGATIVE_UNIT_Z};
    if (diagonals)
        for (float x : {-1.0f, 1.0f})
            for (float y : {-1.0f, 1.0f})
                for (float z : {-1.0f, 1.0f})
                    directions.push_back(Vector3(x, y, z).normalisedCopy());
    for (const Vector3& direction : directions) {
        Geometry spike = solid(material);
        addCylinder(spike, radius * 0.22f, 0, spikeLength, 8, true);
        const Ogre::Quaternion turn = Vector3::UNIT_Y.getRotationTo(direction);
        addPart(body, spike, direction * (radius + spikeLength * 0.4f), turn);
        // A warning light at each spike's root.
        addSphere(glow, direction * radius * 1.02f, radius * 0.12f, 4, 6);
    }
    return {body, glow};
}

} // namespace

std::vector<std::pair<std::string, Shape>> mineMeshes()
{
    return {{"mine.mesh", spikedMine("Generated/mine", 2.0f, 1.6f, false)},
            {"swarmMine.mesh", spikedMine("Generated/swarmMine", 1.4f, 1.2f, true)}};
}

Rgba beamCore(float u, float v)
{
    const float across = std::fabs(u - 0.5f) * 2;
    const float core = std::exp(-std::pow(across * 6, 2.0f));
    const float glow = std::exp(-std::pow(across * 2.2f, 2.0f));
    const float ripple = 0.85f + 0.15f * std::sin(v * 6.2831853f * 4);
    const float r = std::min(1.0f, (core + glow * 0.45f) * ripple);
    const float g = std::min(1.0f, (core + glow * 0.55f) * ripple);
    const float b = std::min(1.0f, (core + glow) * ripple);
    return Rgba{r, g, b, std::min(1.0f, core + glow)};
}

Rgba engineStreak(float u, float v)
{
    const float across = std::fabs(u - 0.5f) * 2;
    const float width = 0.25f + 0.75f * (1 - v);
    const float body = std::exp(-std::pow(across / width * 2.0f, 2.0f));
    const float fade = std::pow(1 - v, 1.5f);
    const float i = body * fade;
    return Rgba{i * 0.6f, i * 0.8f, i, i};
}

} // namespace artgen
