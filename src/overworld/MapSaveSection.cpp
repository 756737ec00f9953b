/*
 * Writes the map's state to a save stream as a flat run of XML elements and restores it from a
 * parsed document. The section owns only the damage setting; the counters, lists, faction records,
 * missions and spawn timer belong to the parts it holds by reference, which must outlive it. A
 * loaded save enters through readCounts, which runs readMap and readFactionStandings in a fixed
 * order, since later steps look up what earlier ones created. Reading the standings removes
 * elements from the document, so one parsed document serves one load.
 */
#include "overworld/MapSaveSection.h"

#include "overworld/MapFrame.h"
#include "overworld/MapLoader.h"
#include "overworld/MapNameCounters.h"
#include "overworld/MapObjectLists.h"
#include "overworld/OverworldEventHandler.h"
#include "overworld/economy/MapFactions.h"
#include "overworld/missions/MapMissionRecords.h"
#include "overworld/objects/AsteroidOverworldObject.h"
#include "overworld/objects/CargoPodOverworldObject.h"
#include "overworld/objects/DebrisOverworldObject.h"
#include "overworld/objects/GateOverworldObject.h"
#include "overworld/objects/MiscOverworldObject.h"
#include "overworld/objects/MissionSpaceOverworldObject.h"
#include "overworld/objects/PlatformOverworldObject.h"
#include "overworld/objects/SunOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "overworld/objects/fields/DebrisFieldOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "data/Faction.h"
#include "framework/Hash.h"
#include "framework/NameTablesMissions.h"
#include "framework/XmlWrite.h"

#include <algorithm>
#include <vector>

namespace {

template <class T>
void writeEach(std::ostream& out, const std::vector<T*>& list)
{
    // Each entry is dereferenced unchecked, so a list must hold no null pointers. List order
    // becomes element order in the save.
    for (const T* object : list)
        object->writeXml(out);
}

// The default records carry a hash that is not their identifier's, so a record is also known by its text.
bool hasIdentifier(const Faction& faction, const std::string& identifier)
{
    return faction.getIdentifierHash() == hashString(identifier) || faction.getFactionID() == identifier;
}

} // namespace

MapSaveSection::MapSaveSection(MapFactions& factions, MapNameCounters& names, MapObjectLists& lists, MapFrame& frame,
                               MapLoader& loader, MapMissionRecords& missionRecords,
                               OverworldEventHandler& eventHandler)
    : factions(factions), names(names), lists(lists), frame(frame), loader(loader), missionRecords(missionRecords),
      eventHandler(eventHandler)
{}

void MapSaveSection::setDamageSetting(int setting)
{
    // A number without a name in the table becomes 0, so writeXml can turn the stored setting into
    // text. This also catches what damageSettingFromText gives for an unknown name.
    damageSetting = damageSettingNames.holds(setting) ? setting : 0;
}

void MapSaveSection::writeXml(std::ostream& out) const
{
    writeFactions(out);
    missionRecords.writeHiddenMissions(out);
    writeXmlInt(out, "missionOverworldCount", names.missions, 0);
    writeXmlInt(out, "shipOverworldObjectCount", names.ships, 0);
    writeXmlInt(out, "platformOverworldObjectCount", names.platforms, 0);
    writeXmlInt(out, "asteroidOverworldObjectCount", names.asteroids, 0);
    writeXmlInt(out, "debrisOverworldObjectCount", names.debris, 0);
    writeXmlInt(out, "cargoPodOverworldObjectCount", names.cargoPods, 0);
    // The element is left out for 0 because readCounts starts from 0 when the key is missing, so
    // the setting survives a save and a load either way.
    if (damageSetting != 0)
        writeXmlString(out, "playerShipsDamageOffset", damageSettingToText(damageSetting), 0);
    writeEach(out, lists.suns);
    writeEach(out, lists.gates);
    writeEach(out, lists.asteroidFields);
    writeEach(out, lists.debrisFields);
    writeEach(out, lists.bases);
    writeEach(out, lists.platforms);
    writeEach(out, lists.asteroids);
    writeEach(out, lists.debris);
    writeEach(out, lists.cargoPods);
    writeEach(out, lists.miscObjects);
    writeEach(out, lists.ships);
    writeEach(out, lists.missionSpaces);
    writeXmlReal(out, "overworldSpawnTimer", frame.getSpawnTimer(), 0);
    missionRecords.writeMissionLinkedObjects(out);
    eventHandler.writeXml(out);
}

void MapSaveSection::writeFactions(std::ostream& out) const
{
    // Record order matters here: records that share an identifier are told apart on reading only
    // by the order of their elements.
    for (const auto& faction : factions.records())
        faction->writePlayerStanding(out);
}

bool MapSaveSection::readCounts(XmlNode* document)
{
    loader.readCounts(document);
    // Reset before the lookup, or a section that already held 2 would keep it after reading a save
    // without the key.
    damageSetting = 0;
    if (const XmlNode* child = findChild(document, "playerShipsDamageOffset"))
        setDamageSetting(damageSettingFromText(readXmlString(child)));
    readMap(document);
    readFactionStandings(document);
    eventHandler.readXml(document);
    // The player's generated missions are made again in the second pass, each drawing a new number before it
    // takes its saved one back; the counter stays the saved one, so that a save read and written again is the same.
    const int missionCount = names.missions;
    loader.resolveReferencesAfterLoad();
    names.missions = missionCount;
    missionRecords.readMissionLinkedObjects(document);
    return lists.playerShip != nullptr;
}

void MapSaveSection::readMap(XmlNode* document)
{
    missionRecords.readHiddenMissions(document);
    loader.readXml(document);
}

void MapSaveSection::readFactionStandings(XmlNode* document)
{
    // The records that already took an element during this call. With two records of one
    // identifier, the first element goes to the first record, the second skips it and goes to the
    // second record, and a third finds both taken and changes nothing.
    std::vector<const Faction*> read;
    // Always asks for the first remaining element, so the loop moves on only because the element
    // is removed at the end of each turn.
    while (XmlNode* element = document->first_node("faction")) {
        const std::string identifier = readChildXmlString(element, "factionID");
        bool known = false;
        for (const auto& faction : factions.records()) {
            if (!hasIdentifier(*faction, identifier))
                continue;
            // Set before the check for records already served, so a surplus element of a known
            // identifier is dropped instead of overwriting the default record's standing.
            known = true;
            if (std::find(read.begin(), read.end(), faction.get()) != read.end())
                continue;
            faction->readPlayerStanding(element);
            read.push_back(faction.get());
            break;
        }
        // A faction the game no longer knows gives its standing to the default record, as any unknown key does.
        if (!known && !factions.records().empty())
            factions.records().front()->readPlayerStanding(element);
        // Without the removal the same element would come back forever. Anything else that needs
        // the faction elements must read them before this method runs.
        document->remove_node(element);
    }
}
