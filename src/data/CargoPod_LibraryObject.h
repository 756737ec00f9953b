#pragma once
// A cargo pod definition: a small self-propelled container that carries one cargo bay of a resource.
// Built once by the library from a file of "Data/Other" whose "objectType" is "cargo_pod"; read-only
// afterwards. The library also finds pods by their bay's resource type.

#include "data/Mover_LibraryObject.h"

class CargoPod_LibraryObject : public Mover_LibraryObject
{
public:
    // A pod file without a "cargoBay" group keeps the bay defaults: food, amount 0.
    CargoBayRecord cargoBay;

    explicit CargoPod_LibraryObject(XmlNode* document);
};
