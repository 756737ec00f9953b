#pragma once
// The map's fixed measures: the map is the XZ plane in map units; one map unit is 1000 space units, or 100
// inside the radius of an encounter's reference object. Map models are drawn at 0.025 of their space size.

struct MapUnits
{
    static constexpr float unitScale = 1000.0f;
    static constexpr float scaledUnitFactor = 0.1f;
    static constexpr float scaledUnit = unitScale * scaledUnitFactor;
    static constexpr float modelScale = 0.025f;
    static constexpr float nearRange = 25.0f;
    static constexpr float linkRange = 10.0f;
    static constexpr float leaveDistance = 40.0f * unitScale;
    // The share of a hit's amount that a map object takes.
    static constexpr float hitShare = 0.5f;
};
