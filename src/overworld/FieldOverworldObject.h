#pragma once
// An area of the map (an asteroid or a debris field): no definition, the "noFaction" faction, a radius of its
// field size, a gravity circle, nested asteroids and the ships it holds. Building, stepping, showing and the
// shared part of the element; the two kinds add their own values.

#include "overworld/FieldSettings.h"
#include "overworld/MapOverworldObject.h"

#include <vector>

class AsteroidOverworldObject;

class FieldOverworldObject : public MapOverworldObject
{
public:
    FieldOverworldObject(const MapObjectParams& params, const FieldSettings& settings);
    ~FieldOverworldObject() override;

    void show() override;
    void hide() override;

    // The field owns the nested asteroid from now on.
    void addAsteroidChild(AsteroidOverworldObject* asteroid, XmlNode* element);
    const std::vector<AsteroidOverworldObject*>& getAsteroidChildren() const { return asteroidChildren; }
    void addFieldShip(MapOverworldObject* ship) { fieldShips.push_back(ship); }
    bool hasFieldShip(const MapOverworldObject* ship) const;
    const std::vector<MapOverworldObject*>& getFieldShips() const { return fieldShips; }
    // The ship leaves the field; a field whose last ship leaves is cleared.
    void removeFieldShip(const MapOverworldObject* ship);
    bool isCleared() const { return cleared; }
    const FieldSettings& getSettings() const { return settings; }
    Ogre::Vector3 getFieldPosition() const { return fieldPosition; }

protected:
    // The element's shared values, between the common attributes and the kind's own values.
    void writeFieldXml(std::ostream& out) const;
    void writeChildren(std::ostream& out) const;

    FieldSettings settings;
    Ogre::Vector3 fieldPosition;
    std::vector<AsteroidOverworldObject*> asteroidChildren;
    std::vector<MapOverworldObject*> fieldShips;
    bool cleared = false;
};
