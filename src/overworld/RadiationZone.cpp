/*
 * Gathers radiation zones by walking the fields that own them, each query building on the one
 * before: one field's zones, then all fields', then those around a point. Results are fresh lists
 * of values, but each zone still points at its map object and must not outlive it.
 */
#include "overworld/RadiationZone.h"

#include "overworld/AsteroidFieldOverworldObject.h"
#include "overworld/DebrisFieldOverworldObject.h"
#include "overworld/MapObjectLists.h"
#include "overworld/RadiationOverworldObject.h"

#include <algorithm>
#include <iterator>

std::vector<RadiationZone> RadiationZone::ofField(const FieldOverworldObject& field)
{
    std::vector<RadiationZone> zones;
    for (RadiationOverworldObject* child : field.getRadiationChildren())
        zones.push_back(child->zone());
    return zones;
}

std::vector<RadiationZone> RadiationZone::collect(const MapObjectLists& lists)
{
    std::vector<RadiationZone> zones;
    // Takes the common field base, so one function serves both the asteroid and the debris lists.
    const auto addField = [&zones](const FieldOverworldObject* field) {
        const std::vector<RadiationZone> own = ofField(*field);
        zones.insert(zones.end(), own.begin(), own.end());
    };
    std::for_each(lists.asteroidFields.begin(), lists.asteroidFields.end(), addField);
    std::for_each(lists.debrisFields.begin(), lists.debrisFields.end(), addField);
    return zones;
}

std::vector<RadiationZone> RadiationZone::containing(const MapObjectLists& lists, const Ogre::Vector3& point)
{
    const std::vector<RadiationZone> zones = collect(lists);
    std::vector<RadiationZone> inside;
    // Copying in order keeps the fields' order, and overlapping zones are all returned.
    std::copy_if(zones.begin(), zones.end(), std::back_inserter(inside),
                 [&point](const RadiationZone& zone) { return zone.contains(point); });
    return inside;
}
