#pragma once
// What a Faction asks of the controller that owns the campaign's factions (the overworld): it is told of each
// ransom payment and resolves the map objects covered by a paid ransom. The owner implements it; the faction
// keeps it as a plain pointer and never looks inside a map object itself.

#include <string>

class Faction;
class PhysicalObject;
class PhysicalOverworldObject;

class FactionOwner
{
public:
    virtual ~FactionOwner() = default;

    // The player paid the faction off.
    virtual void onRansomPaid(Faction& faction) = 0;
    // The physical map object of that name, or null.
    virtual const PhysicalOverworldObject* findPhysicalMapObject(const std::string& name) const = 0;
    virtual std::string getMapObjectName(const PhysicalOverworldObject* mapObject) const = 0;
    // The in-space object the map object stands for at present, or null.
    virtual const PhysicalObject* getSpaceObject(const PhysicalOverworldObject* mapObject) const = 0;
};
