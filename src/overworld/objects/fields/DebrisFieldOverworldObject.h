#pragma once
// A field of wrecks on the map; its debris belongs to one of its factions. It never breeds ships, whatever its
// spawn faction; its space layout is the field's own wrecks, planned once.

#include "overworld/objects/fields/FieldOverworldObject.h"

class Debris_LibraryObject;

class DebrisFieldOverworldObject : public FieldOverworldObject
{
public:
    DebrisFieldOverworldObject(const MapObjectParams& params, const FieldSettings& settings);

    void writeXml(std::ostream& out) const override;
    void populateSpaceContents() override;
    const std::vector<Faction*>& getDebrisFactions() const { return settings.factions; }
    // A wreck of the size class from one of the field's factions, or none (the caller then picks its own).
    const Debris_LibraryObject* randomDebrisDefinition(int sizeClass, bool slider) const;

private:
    std::vector<const PhysicalObject_LibraryObject*> candidateDefinitions() const;
};
