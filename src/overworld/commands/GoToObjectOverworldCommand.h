#pragma once
// Flies the ship to a map object, following it as it moves; finished on arrival within the target's arrival
// distance, or at the first update after the target is gone (none at creation, or removed from the map).
// Arrival needs the ship inside that distance, where the object's contact begins: a ship that stopped a frame's
// flight short of it would stand at the base with nothing happening.
// In space the in-space ship docks with the target's asteroid base, takes the target's in-space object as its
// order, or, when the target is not in the encounter, flies towards where the target stands on the map.

#include "overworld/commands/GoToPositionOverworldCommand.h"

class GoToObjectOverworldCommand : public GoToPositionOverworldCommand
{
public:
    GoToObjectOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, MapOverworldObject* target);

    bool update(float frameTime) override;
    bool hasArrived() const override;
    std::vector<Ogre::Vector3> getWaypoints() const override;
    bool onObjectRemoved(const MapOverworldObject& object) override;
    void applyInSpace(bool entering) override;
    void updateInSpace(float frameTime) override;
    MapOverworldObject* getTargetObject() const override { return target; }
    void clearTarget() override { target = nullptr; }

    // The target and, from it, the arrival distance.
    virtual void setTargetObject(MapOverworldObject* object);

protected:
    void writeOwnXml(std::ostream& out) const override;
    void readOwnXml(XmlNode* /*element*/) override {}

    MapOverworldObject* target = nullptr;
};
