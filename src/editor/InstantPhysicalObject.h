#pragma once
// An editor object built from an in-space definition: it shows the definition's mesh with its faction's
// tactical material (the faction's selected material while highlighted) and names itself by the
// definition's display name. Planets and suns are scaled by their definition's scale, hull included.
// Kinds without behaviour of their own (sun, planet, gate, asteroid base, other object, cargo pod, asteroid,
// mine, debris) are this class with their kind code; their own settings live in the record.

#include "editor/Object.h"

class PhysicalObject_LibraryObject;

class InstantPhysicalObject : public Object
{
public:
    InstantPhysicalObject(const ObjectServices& services, const PhysicalObject_LibraryObject& definition);

    const PhysicalObject_LibraryObject& definition() const { return source; }

protected:
    void refreshInfo() override;
    std::string selectedMaterial() const override;

private:
    void applyDefinitionScale();

    const PhysicalObject_LibraryObject& source;
};
