/*
 * Builds names from a faction part, a definition name, a running count per kind and the time seed,
 * and writes them straight into the records. A definition or faction that the library lacks does
 * not stop the naming; a fallback text takes its place.
 */
#include "editor/ScenarioNaming.h"

#include "data/DataLibrary.h"
#include "data/Faction_LibraryObject.h"
#include "data/Other_LibraryObject.h"
#include "data/PhysicalObject_LibraryObject.h"
#include "framework/Hash.h"

#include <map>

namespace {

bool carriesFaction(ObjectType kind)
{
    switch (kind) {
    case ObjectType::Sun:
    case ObjectType::Planet:
    case ObjectType::Station:
    case ObjectType::AsteroidBase:
    case ObjectType::Ship:
        return true;
    default:
        return false;
    }
}

} // namespace

void ScenarioNaming::nameUnnamed(std::vector<EditorObjectRecord>& objects, const std::string& timeSeed) const
{
    std::map<ObjectType, int> counts;
    for (EditorObjectRecord& object : objects) {
        // Counted before the name check, so a named object uses up a number too: for unnamed,
        // named and unnamed ships and the seed "51", the new names end in IA051 and IA251.
        const int count = counts[object.kind]++;
        if (!object.name.empty())
            continue;
        object.name = factionPart(object) + definitionName(object) + " IA" + std::to_string(count) + timeSeed;
    }
}

std::string ScenarioNaming::definitionName(const EditorObjectRecord& object) const
{
    const std::uint32_t hash = hashString(object.objectID);
    const PhysicalObject_LibraryObject* definition =
        object.kind == ObjectType::Other ? library.getOther(hash) : library.getPhysicalDefinition(hash, object.kind);
    return definition ? definition->name : "Default Name";
}

std::string ScenarioNaming::factionPart(const EditorObjectRecord& object) const
{
    if (!carriesFaction(object.kind))
        return "";
    const Faction_LibraryObject* faction = library.getFaction(object.faction);
    return (faction ? faction->factionName : std::string()) + " ";
}
