#pragma once
// The map's section of a save game, written after the save's header and read back into a fresh map.
//
// Written, in this order: one "faction" standing element per faction record, the hidden missions, the six name
// counters, the damage setting by name when it is not 0, every object of the twelve lists in list order (each
// writes its own element, nested objects inside their holders), "overworldSpawnTimer", the mission-linked objects
// and the event handler's element. Reading a save (readCounts) takes the counters, the damage setting (0 when
// the key is missing or its name unknown), the hidden missions and the objects (readMap), then the faction
// standings, so that the names a standing keeps find their objects, the event handler's interval, the second
// pass that resolves the names the objects kept, and last the mission-linked objects, which need the player's
// missions that the second pass rebuilt.
//
// Edge cases: the mission counter is the saved one after loading, although the player's missions are made again
// through the mission factories; a "faction" element whose identifier no record has is skipped (no other record's
// standing is touched); the first faction definition has two records, and the n-th element of one identifier goes to
// the n-th record of it, so both survive a save. A record answers to its identifier's hash and to its text (the
// library's default record keeps a hash of another text). Every element is consumed; the parsed document must outlive
// readCounts only, since the second pass runs inside it.

#include "framework/XmlRead.h"

#include <ostream>

class MapFactions;
class MapFrame;
class MapLoader;
class MapMissionRecords;
class MapNameCounters;
class MapObjectLists;
class OverworldEventHandler;

class MapSaveSection
{
public:
    MapSaveSection(MapFactions& factions, MapNameCounters& names, MapObjectLists& lists, MapFrame& frame,
                   MapLoader& loader, MapMissionRecords& missionRecords, OverworldEventHandler& eventHandler);

    void writeXml(std::ostream& out) const;
    void writeFactions(std::ostream& out) const;
    // The whole section of a loaded save; false when it gave no player's ship.
    bool readCounts(XmlNode* document);
    // What a save and a new game's map file share: the hidden missions and the object elements.
    void readMap(XmlNode* document);
    void readFactionStandings(XmlNode* document);

    // The player-ship damage setting (0, 1 or 2) chosen on the difficulty screen; 0 at construction.
    int getDamageSetting() const { return damageSetting; }
    void setDamageSetting(int setting);

private:
    MapFactions& factions;
    MapNameCounters& names;
    MapObjectLists& lists;
    MapFrame& frame;
    MapLoader& loader;
    MapMissionRecords& missionRecords;
    OverworldEventHandler& eventHandler;
    int damageSetting = 0;
};
