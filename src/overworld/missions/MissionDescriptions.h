#pragma once
// The player-facing texts of a generated mission and the numbers its encounter uses: title, description lines
// (ending with "Skill Level: " and the difficulty's label), the credit reward drawn from the type's base credits,
// the forces, distances, sites and go-to points. describe() picks the writer by type and looks the mission's
// objects up by name (origin base, location object, destination base); a writer whose objects are missing writes
// nothing. Type 7 (an escort offered over comms) and the scripted types have no writer.
//
// Rules: r(f) is base + randomInt(trunc(base x f)); a difficulty outside 0 to 4 picks the nearest end of the
// per-difficulty tables. Bounty targets are marked as such when described. The site of a mine field, a duel or a
// free-for-all is searched around the origin until it lies inside no landmark; the search gives up after
// `maxSiteAttempts` draws and keeps the last point, so a crowded map never hangs the game.

#include <OgreVector.h>

#include <string>

class BaseOverworldObject;
class MapObjectRegistry;
class MapOverworldObject;
class MapQueries;
class Mission_LibraryObject;

class MissionDescriptions
{
public:
    static constexpr int maxSiteAttempts = 1000;

    MissionDescriptions(MapObjectRegistry& registry, const MapQueries& queries);

    // Writes the mission's texts and numbers for its type and difficulty (the reward included).
    void describe(Mission_LibraryObject& mission);
    // A point near the origin that lies inside no landmark (factor: 5.5 for mine fields, 2.5 for arenas).
    Ogre::Vector3 findMissionSite(const BaseOverworldObject& origin, float factor) const;

private:
    struct Objects
    {
        BaseOverworldObject* origin;
        MapOverworldObject* location;
        BaseOverworldObject* locationBase;
        BaseOverworldObject* destination;
    };
    bool describeByType(Mission_LibraryObject& mission, const Objects& objects);
    bool describeTarget(Mission_LibraryObject& mission, const Objects& objects);
    bool describeRoute(Mission_LibraryObject& mission, const Objects& objects);
    bool describeDefence(Mission_LibraryObject& mission, const Objects& objects);
    bool describeStrike(Mission_LibraryObject& mission);
    bool describeScouting(Mission_LibraryObject& mission, const Objects& objects);
    bool describeRace(Mission_LibraryObject& mission);
    bool describeArena(Mission_LibraryObject& mission, const Objects& objects);
    void describeBounty(Mission_LibraryObject& mission, const Objects& objects);
    void describeCourier(Mission_LibraryObject& mission, const BaseOverworldObject& destination,
                         const BaseOverworldObject& origin);
    void describeEscortToBase(Mission_LibraryObject& mission, const BaseOverworldObject& destination,
                              const BaseOverworldObject& origin);
    void describeClearMineField(Mission_LibraryObject& mission, const BaseOverworldObject& origin);

    MapObjectRegistry& registry;
    const MapQueries& queries;
};
