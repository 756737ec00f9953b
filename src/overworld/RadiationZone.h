#pragma once
// What a radiation zone is, apart from how the map draws it: the area-of-effect definition it stands for (none
// when its identifier named no definition: such a zone has no effect), its map centre and radius, and the map
// object that carries it, whose in-space field the encounter sets and clears (RadiationOverworldObject). A zone
// does nothing to ships on the map; its field acts in space.
//
// Zones stand in no list of the map: each is nested in an asteroid or debris field, which owns it. The queries
// walk the fields in list order (asteroid fields first), each field's zones in order. A point lies inside a zone
// when its distance to the centre is below the radius.

#include <OgreVector.h>

#include <vector>

class AreaOfEffect_LibraryObject;
class FieldOverworldObject;
class MapObjectLists;
class RadiationOverworldObject;

struct RadiationZone
{
    RadiationOverworldObject* mapObject = nullptr;
    const AreaOfEffect_LibraryObject* definition = nullptr;
    Ogre::Vector3 centre = Ogre::Vector3::ZERO;
    float radius = 0.0f;

    bool hasEffect() const { return definition != nullptr; }
    bool contains(const Ogre::Vector3& point) const { return centre.distance(point) < radius; }

    // The zones nested in the field.
    static std::vector<RadiationZone> ofField(const FieldOverworldObject& field);
    // Every zone of the map's fields.
    static std::vector<RadiationZone> collect(const MapObjectLists& lists);
    // The zones of the map's fields whose area holds the point.
    static std::vector<RadiationZone> containing(const MapObjectLists& lists, const Ogre::Vector3& point);
};
