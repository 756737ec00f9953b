/*
 * Picks the wrecks of a debris field by matching the library's debris against the factions in the
 * field's settings. The matching definitions serve the map models, made in the constructor, and
 * the space layout, planned on request. A single wreck for a caller is drawn separately, through
 * one of the same factions.
 */
#include "overworld/objects/fields/DebrisFieldOverworldObject.h"

#include "overworld/Overworld.h"

#include "data/DataLibrary.h"
#include "data/Debris_LibraryObject.h"
#include "data/Faction.h"
#include "framework/Random.h"
#include "framework/XmlWrite.h"

#include <algorithm>

DebrisFieldOverworldObject::DebrisFieldOverworldObject(const MapObjectParams& params, const FieldSettings& settings)
    : FieldOverworldObject(params.withKind(MapObjectKind::DebrisField), settings)
{
    const auto candidates = candidateDefinitions();
    chooseDefinition(candidates);
    createVisuals(candidates);
    setDiscovered(false);
}

std::vector<const PhysicalObject_LibraryObject*> DebrisFieldOverworldObject::candidateDefinitions() const
{
    // The library stores a wreck's faction as a hash, so the comparison goes by identifier hash
    // and not by pointer. A field without factions matches nothing.
    const auto ofField = [this](std::uint32_t factionHash) {
        return std::any_of(settings.factions.begin(), settings.factions.end(),
                           [factionHash](const Faction* f) { return f->getIdentifierHash() == factionHash; });
    };
    std::vector<const PhysicalObject_LibraryObject*> candidates;
    for (const auto& debris : overworld.library().debris) {
        if (debris->bCanAddViaBattleEditorSlider && ofField(debris->faction))
            candidates.push_back(debris.get());
    }
    return candidates;
}

void DebrisFieldOverworldObject::populateSpaceContents()
{
    if (!spaceContents.empty())
        return;
    const auto candidates = candidateDefinitions();
    chooseDefinition(candidates);
    spaceContents.place(candidates, settings.worldfactoryCount, settings.fieldSize);
}

const Debris_LibraryObject* DebrisFieldOverworldObject::randomDebrisDefinition(int sizeClass, bool slider) const
{
    // There must be at least one faction for the indexed draw below.
    if (settings.factions.empty())
        return nullptr;
    // The faction is drawn before the wreck, so each entry in the list is equally likely however
    // many wrecks it has. When the library finds none for it, no other faction is tried.
    const Faction* chosen =
        settings.factions[static_cast<std::size_t>(randomInt(static_cast<int>(settings.factions.size())))];
    return overworld.library().randomDebrisOfFactionForClass(chosen->getIdentifierHash(), sizeClass, slider, false);
}

void DebrisFieldOverworldObject::writeXml(std::ostream& out) const
{
    writeXmlOpenTag(out, "debrisField_Object", 0);
    writeCommonXml(out, 0);
    writeFieldXml(out);
    writeFieldFactions(out);
    writeChildren(out);
    // The same key is repeated, once for each faction.
    for (const Faction* debrisFaction : settings.factions)
        writeXmlString(out, "debrisFaction", debrisFaction->getFactionID(), 1);
    writeXmlOpenTag(out, "/debrisField_Object", 0);
}
