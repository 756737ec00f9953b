#pragma once
// What a base offers on its mission board. The board is built at the first look of the player's stay (the base
// keeps it until the player launches): the standard missions of the definitions that the base lists, then the
// missions the map generates for the base's side, in a fixed order per faction type. Every mission on the board
// leaves with an origin, a list location and a faction: the base fills those its record lacks (definition
// records included, since the records themselves are what the board shows).
//
// With R the player's mission rank with the base's side, n = R + 1 (at most 4) and D the base's mission
// difficulty, each side offers:
// - military: n destroy-military-debris; from the scout-field rank, a scout-field for each of up to n fields that
//   need scouting; from the scout-base rank, n picks of the nearest remaining rival base (an empty pick still
//   counts).
// - civilian, and any side not listed below: at rank 0 one destroy-debris when a debris field exists, and nothing
//   else; from rank 1 couriers to the courier destinations, one destroy-debris on a draw above 50, from rank 2
//   escorts to the escort destinations, from rank 4 a destroy-platform on a draw above 50 (for a military,
//   civilian, mining or bounty-hunter base, when a pirate base exists whose side has a defence station), from
//   rank 5 clear-field on the two infested fields nearest, from rank 7 a defend-platform on a draw above 70 on
//   the nearest own platform, and from rank 4 a defend-base while the base is not under attack.
// - games: the first race and the two-opponent duel always; the other races, duels and the free-for-all from
//   their types' minimum ranks.
// - mining: n clear-mine-field; from the rebel-platform rank up to two destroy-rebel-platform while the base's
//   side has a defence station.
// - bounty hunter: five civilian bounties, and from the pirate-bounty rank five pirate bounties, each at a drawn
//   difficulty below the side's maximum plus 2 (at most 4), not D.
// - pirate: kill-scout on up to n fields that need scouting, kill-courier on up to n civilian bases nearest
//   first, n civilian transports and n military transports.
// A factory that finds no target makes nothing and the board simply holds one mission fewer.
//
// Edge cases: a base without a side offers as a civilian base at rank 0; a board whose generated mission was
// deleted meanwhile (a cancellation) no longer lists it.

#include <vector>

class AsteroidFieldOverworldObject;
class BaseOverworldObject;
class DataLibrary;
class GeneratedMissions;
class MapObjectLists;
class MapQueries;
class Mission_LibraryObject;

class BaseMissionBoard
{
public:
    BaseMissionBoard(GeneratedMissions& generated, const MapQueries& queries, const MapObjectLists& lists,
                     const DataLibrary& library);

    // The base's board, built when it is empty; entries whose mission no longer exists are dropped.
    const std::vector<Mission_LibraryObject*>& getMissions(BaseOverworldObject& base) const;
    // A new board for the base (the generated missions join the map's list).
    std::vector<Mission_LibraryObject*> buildMissions(const BaseOverworldObject& base) const;
    // Clear-field missions for the `count` infested asteroid fields nearest to the base, nearest first.
    std::vector<Mission_LibraryObject*> generateClearFieldMissions(const BaseOverworldObject& base, int count,
                                                                   int difficulty) const;

private:
    struct Offer;
    void offerMilitary(Offer& offer) const;
    void offerCivilian(Offer& offer) const;
    void offerGames(Offer& offer) const;
    void offerMining(Offer& offer) const;
    void offerBountyHunter(Offer& offer) const;
    void offerPirate(Offer& offer) const;
    void offerDestroyDebris(Offer& offer) const;
    bool mayOfferDestroyPlatform(const BaseOverworldObject& base) const;
    bool hasDefenceStation(const BaseOverworldObject* base) const;
    bool stillExists(const Mission_LibraryObject* mission) const;

    GeneratedMissions& generated;
    const MapQueries& queries;
    const MapObjectLists& lists;
    const DataLibrary& library;
};
