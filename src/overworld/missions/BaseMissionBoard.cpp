/*
 * Builds and keeps up the list of missions a base offers. getMissions first drops entries whose
 * mission is gone and calls buildMissions only when nothing is left, storing the outcome in the
 * base. buildMissions fills one Offer, which carries rank, count and difficulty into the method
 * for the base's faction type; that method takes its targets from the map and its records from the
 * generated missions. Blank origins, list locations and factions are filled last, over the whole
 * list.
 */
#include "overworld/missions/BaseMissionBoard.h"

#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/MissionType.h"
#include "data/Mission_LibraryObject.h"
#include "framework/Random.h"
#include "overworld/MapObjectLists.h"
#include "overworld/MapQueries.h"
#include "overworld/missions/GeneratedMissions.h"
#include "overworld/objects/PlatformOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"

#include <algorithm>

namespace {

constexpr int boardDefenceStationClass = 1;
// Caps the count n and, in offerBountyHunter, also the bound of the drawn difficulty, so changing
// it moves both.
constexpr int boardMaxOfferCount = 4;
constexpr int boardBountyCount = 5;
constexpr int boardRebelPlatformCount = 2;
constexpr int boardClearFieldCount = 2;

bool offerOnDrawAbove(int threshold)
{
    return randomInt(100) > threshold;
}

bool rankReaches(int rank, MissionType type)
{
    return rank >= getMissionMinRank(missionTypeCode(type));
}

// Keeps the front of the list in its given order, so the caller's sorting decides which entries
// survive. The count must be 0 or more, since it is cast to an unsigned size.
template <class T>
std::vector<T*> firstFewOf(std::vector<T*> list, int count)
{
    if (static_cast<int>(list.size()) > count)
        list.resize(static_cast<std::size_t>(count));
    return list;
}

} // namespace

// One board being built: the base, the player's rank with its side, the count n and the difficulty D.
struct BaseMissionBoard::Offer
{
    const BaseOverworldObject& base;
    int rank;
    int count;
    int difficulty;
    std::vector<Mission_LibraryObject*> missions;

    void add(Mission_LibraryObject* mission)
    {
        if (mission)
            missions.push_back(mission);
    }
};

// The board's methods are const yet still create missions, because const does not reach through
// the reference to the generated missions. All four objects must outlive the board.
BaseMissionBoard::BaseMissionBoard(GeneratedMissions& generated, const MapQueries& queries, const MapObjectLists& lists,
                                   const DataLibrary& library)
    : generated(generated), queries(queries), lists(lists), library(library)
{}

// Compares addresses only: a deleted mission's record is already freed and must not be read.
bool BaseMissionBoard::stillExists(const Mission_LibraryObject* mission) const
{
    if (generated.holds(mission))
        return true;
    return std::any_of(library.missions.begin(), library.missions.end(),
                       [mission](const auto& shipped) { return shipped.get() == mission; });
}

const std::vector<Mission_LibraryObject*>& BaseMissionBoard::getMissions(BaseOverworldObject& base) const
{
    std::vector<Mission_LibraryObject*> kept = base.getListedMissions();
    kept.erase(std::remove_if(kept.begin(), kept.end(),
                              [this](const Mission_LibraryObject* mission) { return !stillExists(mission); }),
               kept.end());
    // Of three entries with one deleted, two stay and nothing new is made. Only when none is left
    // is a new board built; if that also comes out empty, the next call builds again.
    base.setListedMissions(kept.empty() ? buildMissions(base) : kept);
    return base.getListedMissions();
}

std::vector<Mission_LibraryObject*> BaseMissionBoard::buildMissions(const BaseOverworldObject& base) const
{
    const Faction* faction = base.getFaction();
    const int rank = faction ? faction->getMissionRank() : 0;
    // Rank 0 gives a count of 1, rank 2 gives 3, and from rank 3 on it stays at 4. The standard
    // missions go in first and the generated ones follow them.
    Offer offer{base, rank, std::min(rank + 1, boardMaxOfferCount), base.getMissionDifficulty(),
                base.filterListedMissions(library.getMissionsOfType(missionTypeCode(MissionType::Standard)))};
    switch (base.getFactionType()) {
    case FactionType::Military:
        offerMilitary(offer);
        break;
    case FactionType::Games:
        offerGames(offer);
        break;
    case FactionType::Mining:
        offerMining(offer);
        break;
    case FactionType::BountyHunter:
        offerBountyHunter(offer);
        break;
    case FactionType::Pirate:
        offerPirate(offer);
        break;
    default:
        offerCivilian(offer);
        break;
    }
    for (Mission_LibraryObject* mission : offer.missions) {
        // Only blanks are filled, so values already set stand. The write goes to the record
        // itself: once a standard mission has one base's name, another base's board leaves it
        // alone unless it is cleared in between.
        if (mission->missionOriginLocation.empty())
            mission->missionOriginLocation = base.getName();
        if (mission->missionListLocation.empty())
            mission->missionListLocation = base.getName();
        if (mission->missionFactionID == 0)
            mission->missionFactionID = base.getFactionHash();
    }
    return offer.missions;
}

void BaseMissionBoard::offerMilitary(Offer& offer) const
{
    for (int index = 0; index < offer.count; ++index)
        offer.add(generated.createDestroyMilitaryDebrisMission(&offer.base, offer.difficulty));
    if (rankReaches(offer.rank, MissionType::ScoutField)) {
        for (AsteroidFieldOverworldObject* field : queries.getFieldsToScout(offer.base, offer.count))
            offer.add(generated.createScoutFieldMission(&offer.base, field, offer.difficulty));
    }
    if (!rankReaches(offer.rank, MissionType::ScoutBase))
        return;
    std::vector<BaseOverworldObject*> rivals = queries.getScoutableBases(offer.base);
    for (int index = 0; index < offer.count; ++index) {
        // The true argument takes the pick out of rivals, so each round finds the next nearest.
        // With two rivals and a count of 4, the first two rounds find a target and the last two
        // find none.
        const BaseOverworldObject* target = MapQueries::findNearestInList(rivals, offer.base.getPosition(), true);
        if (target)
            offer.add(generated.createScoutBaseMission(&offer.base, target, offer.difficulty));
    }
}

void BaseMissionBoard::offerDestroyDebris(Offer& offer) const
{
    if (queries.findMissionSiteNear(offer.base))
        offer.add(generated.createDestroyDebrisMission(&offer.base, offer.difficulty));
}

void BaseMissionBoard::offerCivilian(Offer& offer) const
{
    const BaseOverworldObject& base = offer.base;
    if (offer.rank == 0) {
        offerDestroyDebris(offer);
        return;
    }
    // At rank 2, for example, the count is 3: up to three couriers, one debris mission if the draw
    // allows it and up to three escorts, while the tests for higher ranks below fail.
    for (const BaseOverworldObject* destination : firstFewOf(queries.getCourierDestinations(base), offer.count))
        offer.add(generated.createCourierMission(destination, &base, offer.difficulty));
    if (offerOnDrawAbove(50))
        offerDestroyDebris(offer);
    if (offer.rank > 1) {
        for (const BaseOverworldObject* destination : firstFewOf(queries.getEscortDestinations(base), offer.count))
            offer.add(generated.createEscortToBaseMission(destination, &base, offer.difficulty));
    }
    // The rank test comes first and the map search last, so below rank 4 no number is drawn here.
    if (offer.rank > 3 && offerOnDrawAbove(50) && mayOfferDestroyPlatform(base))
        offer.add(generated.createDestroyPlatformMission(&base, offer.difficulty));
    if (offer.rank > 4) {
        for (Mission_LibraryObject* mission : generateClearFieldMissions(base, boardClearFieldCount, offer.difficulty))
            offer.add(mission);
    }
    if (offer.rank > 6 && offerOnDrawAbove(70)) {
        const std::vector<PlatformOverworldObject*> platforms = queries.getNearestOwnPlatforms(base);
        if (!platforms.empty())
            offer.add(generated.createDefendPlatformMission(&base, platforms.front(), offer.difficulty));
    }
    if (base.timers().canOfferDefendMission() && offer.rank > 3)
        offer.add(generated.createDefendBaseMission(&base, offer.difficulty));
}

// Sides outside the list, which also reach offerCivilian through the default in buildMissions, get
// false without a search.
bool BaseMissionBoard::mayOfferDestroyPlatform(const BaseOverworldObject& base) const
{
    switch (base.getFactionType()) {
    case FactionType::Military:
    case FactionType::Civilian:
    case FactionType::Mining:
    case FactionType::BountyHunter:
        return hasDefenceStation(queries.findNearestPirateBase(base.getPosition()));
    default:
        return false;
    }
}

bool BaseMissionBoard::hasDefenceStation(const BaseOverworldObject* base) const
{
    // The null test must come first, as the faction is read from the base. The random station
    // serves only as a yes or no; which one was drawn does not matter.
    return base && library.randomStationOfFaction(boardDefenceStationClass, base->getFactionHash());
}

// The count plays no part here: rank alone opens entries, from two when no minimum is reached up
// to seven when all are.
void BaseMissionBoard::offerGames(Offer& offer) const
{
    const BaseOverworldObject* base = &offer.base;
    const int difficulty = offer.difficulty;
    offer.add(generated.createRaceTrack00Mission(base, difficulty));
    if (rankReaches(offer.rank, MissionType::RaceTrack01))
        offer.add(generated.createRaceTrack01Mission(base, difficulty));
    if (rankReaches(offer.rank, MissionType::RaceTrack02))
        offer.add(generated.createRaceTrack02Mission(base, difficulty));
    offer.add(generated.createVersusMission(base, difficulty, MissionType::OneOnTwo));
    for (MissionType duel : {MissionType::OneOnThree, MissionType::OneOnFour}) {
        if (rankReaches(offer.rank, duel))
            offer.add(generated.createVersusMission(base, difficulty, duel));
    }
    if (rankReaches(offer.rank, MissionType::FreeForAll))
        offer.add(generated.createFreeForAllMission(base, difficulty));
}

void BaseMissionBoard::offerMining(Offer& offer) const
{
    for (int index = 0; index < offer.count; ++index)
        offer.add(generated.createClearMineFieldMission(&offer.base, offer.difficulty));
    if (!rankReaches(offer.rank, MissionType::DestroyOldPlatformSpawned))
        return;
    // The station test runs again before each mission and ends the loop at its first failure.
    for (int index = 0; index < boardRebelPlatformCount && hasDefenceStation(&offer.base); ++index)
        offer.add(generated.createDestroyRebelPlatformMission(&offer.base, offer.difficulty));
}

void BaseMissionBoard::offerBountyHunter(Offer& offer) const
{
    const Faction* faction = offer.base.getFaction();
    // A maximum of 0, or no faction, gives a bound of 2; a maximum of 1 gives 3, and from 2 on it
    // stays at 4. Each bounty draws anew, so one board can mix difficulties.
    const int highest = std::min((faction ? faction->getMaxMissionDifficulty() : 0) + 2, boardMaxOfferCount);
    for (int index = 0; index < boardBountyCount; ++index)
        offer.add(generated.generateBountyCivilianMission(&offer.base, randomInt(highest)));
    if (!rankReaches(offer.rank, MissionType::BountyPirate))
        return;
    for (int index = 0; index < boardBountyCount; ++index)
        offer.add(generated.generateBountyPirateMission(&offer.base, randomInt(highest)));
}

// Rank works only through the count here. At rank 1 the count is 2, so there are at most two
// scout, two courier, two civilian transport and two military transport missions.
void BaseMissionBoard::offerPirate(Offer& offer) const
{
    const BaseOverworldObject* base = &offer.base;
    for (AsteroidFieldOverworldObject* field : queries.getFieldsToScout(*base, offer.count))
        offer.add(generated.createKillScoutMission(base, field, offer.difficulty));
    std::vector<BaseOverworldObject*> civilians = queries.getBasesOfFactionType(FactionType::Civilian);
    for (BaseOverworldObject* target :
         MapQueries::takeNearest(civilians, base->getPosition(), static_cast<std::size_t>(offer.count)))
        offer.add(generated.createKillCourierMission(base, target, offer.difficulty));
    for (int index = 0; index < offer.count; ++index)
        offer.add(generated.createDestroyCivilianTransportMission(base, offer.difficulty));
    for (int index = 0; index < offer.count; ++index)
        offer.add(generated.createDestroyMilitaryTransportMission(base, offer.difficulty));
}

std::vector<Mission_LibraryObject*> BaseMissionBoard::generateClearFieldMissions(const BaseOverworldObject& base,
                                                                                 int count, int difficulty) const
{
    std::vector<AsteroidFieldOverworldObject*> infested;
    for (AsteroidFieldOverworldObject* field : lists.asteroidFields) {
        if (field->isInfested())
            infested.push_back(field);
    }
    std::vector<Mission_LibraryObject*> made;
    // The floor of 0 keeps a negative count from turning into a huge size. With a count of 2 and
    // infested fields at distances 10, 30 and 50, the first two are tried; if one yields no
    // mission, the third does not take its place.
    for (const AsteroidFieldOverworldObject* field :
         MapQueries::takeNearest(infested, base.getPosition(), static_cast<std::size_t>(std::max(count, 0)))) {
        if (Mission_LibraryObject* mission = generated.createClearFieldMission(field, &base, difficulty))
            made.push_back(mission);
    }
    return made;
}
