/*
 * Turns a kind code into its label through one switch; Radiation, Asteroid, Debris, CargoPod,
 * Unused and Misc have no case of their own and fall to the default, as would a number outside the
 * enum.
 */
#include "overworld/objects/MapObjectKind.h"

std::string mapObjectKindName(MapObjectKind kind)
{
    switch (kind) {
    case MapObjectKind::Sun:
        return "Sun";
    case MapObjectKind::Gate:
        return "Gate";
    case MapObjectKind::AsteroidField:
        return "Asteroid Field";
    case MapObjectKind::DebrisField:
        return "Debris Field";
    case MapObjectKind::Base:
        return "Base";
    case MapObjectKind::Platform:
        return "Platform";
    case MapObjectKind::Ship:
        return "Ship";
    case MapObjectKind::MissionSpace:
        return "Space";
    default:
        return "N/A";
    }
}
