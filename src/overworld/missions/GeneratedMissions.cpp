/*
 * Creates generated missions, owns them and keeps track of the map objects linked to them. Nearly
 * all factories check their target and pass through issue(), which fills in a new mission from the
 * issuing base, has the writer describe it and stores it. The bounty generators first pick a ship
 * on the map and then use the same path. Callers get plain pointers that stay valid until
 * removeGeneratedMission(). The links are a separate table keyed by mission address, so they have
 * to be erased before the mission itself.
 */
#include "overworld/missions/GeneratedMissions.h"

#include "data/Faction.h"
#include "data/MissionDifficulty.h"
#include "data/Mission_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "framework/Random.h"
#include "overworld/MapNameCounters.h"
#include "overworld/MapObjectLists.h"
#include "overworld/MapObjectRegistry.h"
#include "overworld/MapQueries.h"
#include "overworld/commands/OverworldCommand.h"
#include "overworld/commands/OverworldCommandType.h"
#include "overworld/objects/PlatformOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "overworld/objects/ships/ShipCommandSlots.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include <algorithm>
#include <array>

namespace {

// A bounty target is drawn from at most this many of the nearest suitable ships, so it varies but
// stays near the base.
constexpr std::size_t bountyCandidates = 5;
// The part of the candidate bases that counts as near, and again as middle distance, when a
// transport's route is chosen.
constexpr float transportShare = 0.33f;

// What findBountyTarget() looks for: the class must match exactly, while the weight is an upper
// limit.
struct BountyClass
{
    ShipClass shipClass;
    int weight;
};

int weightOf(int weight, bool heavier)
{
    return heavier ? weight + 1 : weight;
}

// The wanted class and the heaviest weight (0 light, 1 medium, 2 heavy) of a bounty target by difficulty.
BountyClass bountyClassFor(MissionType type, int difficulty)
{
    // Civilian targets depend on the difficulty alone, without a draw. Difficulty 3 gives a
    // gunship of weight 1 at most, so light and medium gunships qualify.
    if (type == MissionType::BountyCivilian) {
        static constexpr std::array<BountyClass, 5> civilian{{{ShipClass::Fighter, 0},
                                                              {ShipClass::Fighter, 1},
                                                              {ShipClass::Fighter, 2},
                                                              {ShipClass::Gunship, 1},
                                                              {ShipClass::Gunship, 2}}};
        // The difficulty is used as an array index, so values outside 0 to 4 must be caught first.
        // A value of 7, for instance, gives a fighter of medium weight at most.
        if (difficulty < 0 || difficulty > 4)
            return {ShipClass::Fighter, 1};
        return civilian[static_cast<std::size_t>(difficulty)];
    }
    // For pirates the two middle steps add a draw. Competent with a draw of 70 allows gunships up
    // to weight 2, while with a draw of 50 the limit stays at 1. Values without a case here,
    // Novice among them, give a fighter of any weight up to 2.
    switch (missionDifficultyOf(difficulty)) {
    case MissionDifficulty::Beginner:
        return {ShipClass::Gunship, weightOf(0, randomInt(100) > 50)};
    case MissionDifficulty::Competent:
        return {ShipClass::Gunship, weightOf(1, randomInt(100) > 50)};
    case MissionDifficulty::Expert:
        return {ShipClass::Corvette, 1};
    case MissionDifficulty::Elite:
        return {ShipClass::Corvette, 2};
    default:
        return {ShipClass::Fighter, 2};
    }
}

// Accepts null so that a factory can build its arguments before issue() has tested the base.
std::string nameOf(const MapOverworldObject* object)
{
    return object ? object->getName() : std::string();
}

// The first of the order kinds that follow a ship (escort, formation) aimed at the ship, current or stored.
bool followsShip(const ShipOverworldObject& follower, const ShipOverworldObject& ship)
{
    // A follower whose current order is something else still counts while its stored order follows
    // the ship.
    for (const OverworldCommand* command : {follower.commands().current(), follower.commands().stored()}) {
        if (!command || command->getTargetObject() != &ship)
            continue;
        const OverworldCommandType type = command->getType();
        if (type == OverworldCommandType::EscortShip || type == OverworldCommandType::Formation)
            return true;
    }
    return false;
}

// The current order wins over the stored one. An order without a target is skipped, and null means
// that neither has one.
const OverworldCommand* orderWithTarget(const ShipOverworldObject& ship)
{
    for (const OverworldCommand* command : {ship.commands().current(), ship.commands().stored()}) {
        if (command && command->getTargetObject())
            return command;
    }
    return nullptr;
}

} // namespace

// The writer is built from the same registry and queries. All the references are kept, so the
// objects behind them must outlive this one.
GeneratedMissions::GeneratedMissions(MapObjectLists& lists, MapObjectRegistry& registry, MapNameCounters& names,
                                     const MapQueries& queries)
    : lists(lists), registry(registry), names(names), queries(queries), writer(registry, queries)
{}

// Defined where Mission_LibraryObject is a complete type, which unique_ptr needs in order to
// delete the missions.
GeneratedMissions::~GeneratedMissions() = default;

// Compares addresses and never reads the mission, so null or a mission from elsewhere simply gives
// false.
bool GeneratedMissions::holds(const Mission_LibraryObject* mission) const
{
    return std::any_of(
        generated.begin(), generated.end(),
        [mission](const std::unique_ptr<Mission_LibraryObject>& entry) { return entry.get() == mission; });
}

int GeneratedMissions::nextMissionId()
{
    return names.nextMissionId();
}

// The mission belongs to the caller until it is passed to list(). Each call uses up one mission
// number, so the factories test their arguments before they come here.
std::unique_ptr<Mission_LibraryObject> GeneratedMissions::newMission(MissionType type)
{
    auto mission = std::make_unique<Mission_LibraryObject>();
    mission->overworldMissionID = nextMissionId();
    setMissionType(*mission, type);
    return mission;
}

// The returned pointer stays good when the container grows, because only the unique_ptr moves and
// not the mission it points to.
Mission_LibraryObject* GeneratedMissions::list(std::unique_ptr<Mission_LibraryObject> mission)
{
    generated.push_back(std::move(mission));
    return generated.back().get();
}

// The common path of the factories that have an issuing base. A null base yields null before a
// number is drawn or anything is stored, so factories may pass their base on unchecked.
Mission_LibraryObject* GeneratedMissions::issue(MissionType type, const Issue& how, const std::string& location)
{
    if (!how.issuer)
        return nullptr;
    auto mission = newMission(type);
    mission->missionDifficulty = how.difficulty;
    // A destination can only lower the difficulty: 3 asked for a destination of 1 gives 1. This
    // comes before the clamp, which may lower it further.
    if (how.destination)
        mission->missionDifficulty = std::min(mission->missionDifficulty, how.destination->getMissionDifficulty());
    const Faction* faction = how.issuer->getFaction();
    if (how.clamp)
        clampMissionDifficulty(*mission, faction);
    // Without a faction the flag is false, so a base that belongs to none never demands a faction
    // ship.
    mission->bFactionShipRequired = faction && faction->isShipRequiredForMission();
    mission->missionOriginLocation = how.issuer->getName();
    mission->missionLocation = location;
    // Not every type is listed at its issuer. The factory decides through the flag, and the origin
    // above is set in either case.
    if (how.listLocation)
        mission->missionListLocation = how.issuer->getName();
    if (how.destination)
        mission->missionDestinationLocation = how.destination->getName();
    if (how.factionKey && faction)
        mission->missionFactionID = faction->getIdentifierHash();
    // Described only after the fields above are filled in, since the writer works from the mission
    // alone.
    writer.describe(*mission);
    return list(std::move(mission));
}

// Takes the smallest of three limits and never raises the value. With 4 asked, a cap of 3 for the
// type and a faction maximum of 2, the result is 2. Without a faction only the cap for the type
// applies.
void GeneratedMissions::clampMissionDifficulty(Mission_LibraryObject& mission, const Faction* faction)
{
    int difficulty = std::min(mission.missionDifficulty, getMissionDifficultyCap(mission.missionType));
    if (faction)
        difficulty = std::min(difficulty, faction->getMaxMissionDifficulty());
    mission.missionDifficulty = difficulty;
}

// Shared by both bounty types, for new missions and for those re-created from a save. The ship
// must be on the map under the given name, otherwise no mission is made.
Mission_LibraryObject* GeneratedMissions::createBounty(MissionType type, const std::string& target,
                                                       const BaseOverworldObject* base, int difficulty)
{
    ShipOverworldObject* ship = registry.findShipByName(target);
    if (!ship)
        return nullptr;
    Issue how{base, difficulty};
    // The difficulty stays as asked, without the caps by type and faction.
    how.clamp = false;
    how.factionKey = false;
    how.listLocation = type == MissionType::BountyPirate;
    Mission_LibraryObject* mission = issue(type, how, target);
    // Only a pirate bounty links its ship. As loading takes this path too, the link is made again
    // without being saved.
    if (mission && type == MissionType::BountyPirate)
        addMissionLinkedObject(mission, ship);
    return mission;
}

Mission_LibraryObject* GeneratedMissions::createBountyCivilianMission(const std::string& target,
                                                                      const BaseOverworldObject* base, int difficulty)
{
    return createBounty(MissionType::BountyCivilian, target, base, difficulty);
}

Mission_LibraryObject* GeneratedMissions::createBountyPirateMission(const std::string& target,
                                                                    const BaseOverworldObject* base, int difficulty)
{
    return createBounty(MissionType::BountyPirate, target, base, difficulty);
}

// The field becomes the mission's location. The mission is not entered as listed at the base,
// though the base remains its origin.
Mission_LibraryObject* GeneratedMissions::createClearFieldMission(const AsteroidFieldOverworldObject* field,
                                                                  const BaseOverworldObject* base, int difficulty)
{
    if (!field)
        return nullptr;
    Issue how{base, difficulty};
    how.listLocation = false;
    return issue(MissionType::ClearAsteroidField, how, field->getName());
}

Mission_LibraryObject* GeneratedMissions::createClearMineFieldMission(const BaseOverworldObject* base, int difficulty)
{
    return issue(MissionType::ClearMineField, {base, difficulty}, std::string());
}

// The destination serves twice, as the mission's location and as its destination, and through the
// latter it also limits the difficulty.
Mission_LibraryObject* GeneratedMissions::createCourierMission(const BaseOverworldObject* destination,
                                                               const BaseOverworldObject* origin, int difficulty)
{
    if (!destination)
        return nullptr;
    Issue how{origin, difficulty, destination};
    how.factionKey = false;
    how.listLocation = false;
    return issue(MissionType::Courier, how, destination->getName());
}

// The base is issuer and target in one. That is why loading can rebuild this mission from its
// location even when the origin is not found.
Mission_LibraryObject* GeneratedMissions::createDefendBaseMission(const BaseOverworldObject* base, int difficulty)
{
    return issue(MissionType::DefendBase, {base, difficulty}, nameOf(base));
}

Mission_LibraryObject* GeneratedMissions::createDefendPlatformMission(const BaseOverworldObject* base,
                                                                      const PlatformOverworldObject* platform,
                                                                      int difficulty)
{
    if (!platform)
        return nullptr;
    return issue(MissionType::DefendPlatform, {base, difficulty}, platform->getName());
}

Mission_LibraryObject* GeneratedMissions::createDestroyPlatformMission(const BaseOverworldObject* base, int difficulty)
{
    return issue(MissionType::DestroyDefensePlatformSpawned, {base, difficulty}, std::string());
}

Mission_LibraryObject* GeneratedMissions::createDestroyRebelPlatformMission(const BaseOverworldObject* base,
                                                                            int difficulty)
{
    return issue(MissionType::DestroyOldPlatformSpawned, {base, difficulty}, std::string());
}

// Made without a target: the location stays empty for the caller to fill in, as the loading code
// does with the saved name.
Mission_LibraryObject* GeneratedMissions::createDestroyDebrisMission(const BaseOverworldObject* base, int difficulty)
{
    return issue(MissionType::DestroyDebris, {base, difficulty}, std::string());
}

Mission_LibraryObject* GeneratedMissions::createDestroyMilitaryDebrisMission(const BaseOverworldObject* base,
                                                                             int difficulty)
{
    return issue(MissionType::DestroyMilitaryDebris, {base, difficulty}, std::string());
}

Mission_LibraryObject* GeneratedMissions::createDestroyAsteroidMission(const BaseOverworldObject* base, int difficulty)
{
    return issue(MissionType::DestroyAsteroid, {base, difficulty}, std::string());
}

// Only the destination is set here and the location stays empty, so whoever places the escorted
// ship has to name it.
Mission_LibraryObject* GeneratedMissions::createEscortToBaseMission(const BaseOverworldObject* destination,
                                                                    const BaseOverworldObject* origin, int difficulty)
{
    if (!destination)
        return nullptr;
    return issue(MissionType::Escort, {origin, difficulty, destination}, std::string());
}

Mission_LibraryObject* GeneratedMissions::createFreeForAllMission(const BaseOverworldObject* base, int difficulty)
{
    return issue(MissionType::FreeForAll, {base, difficulty}, std::string());
}

// The type comes from the caller, so anything that is not a versus type is refused before a
// mission is made.
Mission_LibraryObject* GeneratedMissions::createVersusMission(const BaseOverworldObject* base, int difficulty,
                                                              MissionType type)
{
    if (!isVersusMissionType(type))
        return nullptr;
    return issue(type, {base, difficulty}, std::string());
}

// The target base is the location and the issuing base the origin, so the two must not be swapped
// in a call.
Mission_LibraryObject* GeneratedMissions::createKillCourierMission(const BaseOverworldObject* base,
                                                                   const MapOverworldObject* targetBase, int difficulty)
{
    if (!targetBase)
        return nullptr;
    return issue(MissionType::KillCourier, {base, difficulty}, targetBase->getName());
}

Mission_LibraryObject* GeneratedMissions::createKillScoutMission(const BaseOverworldObject* base,
                                                                 const MapOverworldObject* field, int difficulty)
{
    if (!field)
        return nullptr;
    return issue(MissionType::KillScout, {base, difficulty}, field->getName());
}

Mission_LibraryObject* GeneratedMissions::createDestroyCivilianTransportMission(const BaseOverworldObject* base,
                                                                                int difficulty)
{
    return issue(MissionType::KillTransport, {base, difficulty}, std::string());
}

Mission_LibraryObject* GeneratedMissions::createDestroyMilitaryTransportMission(const BaseOverworldObject* base,
                                                                                int difficulty)
{
    return issue(MissionType::KillMilitaryTransport, {base, difficulty}, std::string());
}

Mission_LibraryObject* GeneratedMissions::createScoutBaseMission(const BaseOverworldObject* base,
                                                                 const MapOverworldObject* targetBase, int difficulty)
{
    if (!targetBase)
        return nullptr;
    return issue(MissionType::ScoutBase, {base, difficulty}, targetBase->getName());
}

Mission_LibraryObject* GeneratedMissions::createScoutFieldMission(const BaseOverworldObject* base,
                                                                  const MapOverworldObject* field, int difficulty)
{
    if (!field)
        return nullptr;
    return issue(MissionType::ScoutField, {base, difficulty}, field->getName());
}

// The location here is the name of a track, not of an object on the map.
Mission_LibraryObject* GeneratedMissions::createRaceTrack(const BaseOverworldObject* base, int difficulty,
                                                          MissionType type, const std::string& track)
{
    return issue(type, {base, difficulty}, track);
}

Mission_LibraryObject* GeneratedMissions::createRaceTrack00Mission(const BaseOverworldObject* base, int difficulty)
{
    return createRaceTrack(base, difficulty, MissionType::RaceTrack00, "raceTrack00");
}

Mission_LibraryObject* GeneratedMissions::createRaceTrack01Mission(const BaseOverworldObject* base, int difficulty)
{
    return createRaceTrack(base, difficulty, MissionType::RaceTrack01, "raceTrack01");
}

Mission_LibraryObject* GeneratedMissions::createRaceTrack02Mission(const BaseOverworldObject* base, int difficulty)
{
    return createRaceTrack(base, difficulty, MissionType::RaceTrack02, "raceTrack02");
}

// Bypasses issue() because no base stands behind this mission. It therefore has no origin or list
// location, no clamp applies, and the texts are set by hand instead of by the writer.
Mission_LibraryObject* GeneratedMissions::createEscortShipMission(const ShipOverworldObject* ship)
{
    if (!ship)
        return nullptr;
    auto mission = newMission(MissionType::CommsEscort);
    mission->missionDifficulty = 2;
    // Counts the other ships that escort this one or fly in formation with it. The ship itself is
    // left out.
    const auto escorts =
        std::count_if(lists.ships.begin(), lists.ships.end(),
                      [ship](const ShipOverworldObject* other) { return other != ship && followsShip(*other, *ship); });
    // The attackers grow with the protection: three followers give 2 + 3 = 5 hostile ships.
    mission->hostileShipNumber = 2 + static_cast<int>(escorts);
    mission->missionLocation = ship->getName();
    mission->missionFactionID = ship->getFactionHash();
    // Where the ship is heading comes from its orders. If neither order has a target, the
    // destination and both distances keep their defaults.
    if (const OverworldCommand* order = orderWithTarget(*ship)) {
        const MapOverworldObject* target = order->getTargetObject();
        mission->missionDestinationLocation = target->getName();
        mission->missionDistance = ship->getPosition().distance(target->getPosition());
        // The attack comes around the middle of the way, shifted by up to a quarter of it. For a
        // distance of 1000 the spread is 250, so the attack distance lies between 250 and 750.
        const int spread = static_cast<int>(mission->missionDistance * 0.25f);
        const int sign = randomSign();
        mission->attackDistance = mission->missionDistance * 0.5f + static_cast<float>(sign * randomInt(spread));
    }
    mission->creditReward = 0;
    mission->missionName = "Escort: " + ship->getDisplayName();
    mission->missionDescriptionText = {"Escort ship.", " "};
    return list(std::move(mission));
}

// An unknown name gives a null ship, which the factory turns into a null mission.
Mission_LibraryObject* GeneratedMissions::createEscortMissionForShip(const std::string& shipName)
{
    return createEscortShipMission(registry.findShipByName(shipName));
}

// Returns one ship or none. Filtering comes before the distance, so the nearest ships are taken
// from those that qualify and not the other way round.
std::vector<ShipOverworldObject*> GeneratedMissions::findBountyTarget(const BaseOverworldObject& base, int shipClass,
                                                                      int weightClass, FactionType factionType) const
{
    std::vector<ShipOverworldObject*> pool;
    for (ShipOverworldObject* ship : lists.ships) {
        const Ship_LibraryObject& definition = ship->getShipDefinition();
        // Docked ships are passed over, as are those of another class or faction type.
        if (definition.shipClass != shipClass || ship->isDocked() || ship->getFactionType() != factionType)
            continue;
        // The weight is a maximum, so 1 admits sizes 0 and 1. A ship that is already a bounty
        // target is not given a second mission.
        if (definition.shipClassSize > weightClass || ship->isBountyTarget())
            continue;
        // Ships in a fight are skipped, whether they attack or are attacked.
        if (ship->isUnderAttack() || ship->isAttackingShip())
            continue;
        pool.push_back(ship);
    }
    // With eight suitable ships the five nearest stay in the draw; with three, all of them do.
    std::vector<ShipOverworldObject*> nearest = MapQueries::takeNearest(pool, base.getPosition(), bountyCandidates);
    if (nearest.empty())
        return {};
    // The empty case has to be handled before this, as the draw needs at least one entry to index.
    return {nearest[static_cast<std::size_t>(randomInt(static_cast<int>(nearest.size())))]};
}

// Chooses a target on the map and then goes through createBounty(), as loading does with a saved
// name. Null means that there is no base or that no ship qualifies now.
Mission_LibraryObject* GeneratedMissions::generateBounty(MissionType type, const BaseOverworldObject* base,
                                                         int difficulty)
{
    if (!base)
        return nullptr;
    // For pirates this may draw a random number, so the same difficulty does not always look for
    // the same weight.
    const BountyClass wanted = bountyClassFor(type, difficulty);
    const FactionType factionType = type == MissionType::BountyCivilian ? FactionType::Civilian : FactionType::Pirate;
    const std::vector<ShipOverworldObject*> target =
        findBountyTarget(*base, shipClassCode(wanted.shipClass), wanted.weight, factionType);
    if (target.empty())
        return nullptr;
    return createBounty(type, target.front()->getName(), base, difficulty);
}

Mission_LibraryObject* GeneratedMissions::generateBountyCivilianMission(const BaseOverworldObject* base, int difficulty)
{
    return generateBounty(MissionType::BountyCivilian, base, difficulty);
}

Mission_LibraryObject* GeneratedMissions::generateBountyPirateMission(const BaseOverworldObject* base, int difficulty)
{
    return generateBounty(MissionType::BountyPirate, base, difficulty);
}

// Returns the bases and, through the second parameter, the mission's origin. A null origin means
// that it is no longer on the map, and callers must test it before using its position.
std::vector<BaseOverworldObject*> GeneratedMissions::transportCandidates(const Mission_LibraryObject& mission,
                                                                         const MapOverworldObject*& origin) const
{
    origin = registry.findObjectByName(mission.missionOriginLocation);
    if (!origin)
        return {};
    const FactionType type =
        missionTypeOf(mission) == MissionType::KillMilitaryTransport ? FactionType::Military : FactionType::Civilian;
    return queries.getBasesOfFactionType(type);
}

// Picks at random among the nearest third of the candidate bases, measured from the mission's
// origin.
BaseOverworldObject* GeneratedMissions::chooseTransportDestination(const Mission_LibraryObject& mission) const
{
    const MapOverworldObject* origin = nullptr;
    std::vector<BaseOverworldObject*> bases = transportCandidates(mission, origin);
    if (!origin)
        return nullptr;
    // The cast rounds down: ten bases give 3 and four give 1, but three give 0. With fewer than
    // four bases the selection is empty and the result is null.
    const auto third = static_cast<std::size_t>(static_cast<float>(bases.size()) * transportShare);
    const std::vector<BaseOverworldObject*> nearest = MapQueries::takeNearest(bases, origin->getPosition(), third);
    if (nearest.empty())
        return nullptr;
    return nearest[static_cast<std::size_t>(randomInt(static_cast<int>(nearest.size())))];
}

// Picks from the second nearest third, so that the start lies farther from the origin than the
// destinations that chooseTransportDestination() draws from.
BaseOverworldObject* GeneratedMissions::chooseTransportStart(const Mission_LibraryObject& mission) const
{
    const MapOverworldObject* origin = nullptr;
    std::vector<BaseOverworldObject*> bases = transportCandidates(mission, origin);
    if (!origin)
        return nullptr;
    const auto third = static_cast<std::size_t>(static_cast<float>(bases.size()) * transportShare);
    // The result is dropped on purpose: the call is made to take the nearest third out of the
    // list. Of ten bases it removes ranks 1 to 3, and the next call returns ranks 4 to 6. Without
    // it the start would come from the same bases as the destination.
    MapQueries::takeNearest(bases, origin->getPosition(), third);
    const std::vector<BaseOverworldObject*> middle = MapQueries::takeNearest(bases, origin->getPosition(), third);
    if (middle.empty())
        return nullptr;
    return middle[static_cast<std::size_t>(randomInt(static_cast<int>(middle.size())))];
}

// Writes the texts again for a changed difficulty. The writer may set the reward as well, so it is
// put back: a step from 2 to 3 changes the texts but not the credits.
void GeneratedMissions::rebuildMissionDescription(Mission_LibraryObject& mission)
{
    const int credits = mission.creditReward;
    writer.describe(mission);
    mission.creditReward = credits;
}

// The board's buttons stop at the ends of the scale; the steps themselves stop there too, since a difficulty
// beyond them has no name in a save and no row in the tables by difficulty.
void GeneratedMissions::lowerMissionDifficulty(Mission_LibraryObject& mission)
{
    if (mission.missionDifficulty <= static_cast<int>(MissionDifficulty::Novice))
        return;
    // The step comes before the rebuild so that the texts describe the new difficulty.
    --mission.missionDifficulty;
    rebuildMissionDescription(mission);
}

void GeneratedMissions::raiseMissionDifficulty(Mission_LibraryObject& mission)
{
    if (mission.missionDifficulty >= static_cast<int>(MissionDifficulty::Elite))
        return;
    ++mission.missionDifficulty;
    rebuildMissionDescription(mission);
}

// Ends the life of a mission: any pointer to it is invalid afterwards, so the player's lists must
// have let go of it. A mission that is not stored here, such as a story mission, is left alone.
void GeneratedMissions::removeGeneratedMission(const Mission_LibraryObject* mission)
{
    const auto found =
        std::find_if(generated.begin(), generated.end(),
                     [mission](const std::unique_ptr<Mission_LibraryObject>& entry) { return entry.get() == mission; });
    if (found == generated.end())
        return;
    // The links refer to the mission by its address, so they must not outlast it.
    eraseMissionLinks(mission);
    // Frees the ship of a removed bounty so that findBountyTarget() can choose it again. The ship
    // may be gone from the map by now, in which case there is nothing to clear.
    if (isMissionTypeIn(missionTypeOf(*mission), {MissionType::BountyCivilian, MissionType::BountyPirate})) {
        if (ShipOverworldObject* target = registry.findShipByName(mission->missionLocation))
            target->clearBountyTarget();
    }
    // Must be the last step, since this destroys the mission whose type and location were read
    // above.
    generated.erase(found);
}

// The result points into the table, so it must not be used after a holder has been added or
// erased.
GeneratedMissions::LinkedHolder* GeneratedMissions::holderOf(const Mission_LibraryObject* mission)
{
    const auto found = std::find_if(linkedHolders.begin(), linkedHolders.end(),
                                    [mission](const LinkedHolder& holder) { return holder.mission == mission; });
    return found == linkedHolders.end() ? nullptr : &*found;
}

// The first object creates the mission's holder and later ones join it. Duplicates are not
// filtered, so linking an object twice lists it twice. Neither pointer is owned.
void GeneratedMissions::addMissionLinkedObject(const Mission_LibraryObject* mission, MapOverworldObject* object)
{
    if (LinkedHolder* holder = holderOf(mission)) {
        holder->objects.push_back(object);
        return;
    }
    linkedHolders.push_back({mission, {object}});
}

// Returns a copy, so the caller can go through it while links are being removed. A mission without
// links gives an empty list.
std::vector<MapOverworldObject*> GeneratedMissions::getMissionLinkedObjects(const Mission_LibraryObject* mission) const
{
    for (const LinkedHolder& holder : linkedHolders) {
        if (holder.mission == mission)
            return holder.objects;
    }
    return {};
}

// A mission whose objects were all taken out by unlinkFromMissions() is still included, because
// its holder remains.
std::vector<const Mission_LibraryObject*> GeneratedMissions::getLinkedMissions() const
{
    std::vector<const Mission_LibraryObject*> missions;
    for (const LinkedHolder& holder : linkedHolders)
        missions.push_back(holder.mission);
    return missions;
}

// True means that this call removed the mission's last linked object. An object or mission that is
// not linked gives false, as does a removal that leaves others behind.
bool GeneratedMissions::removeLinkedObject(const Mission_LibraryObject* mission, const MapOverworldObject* object)
{
    LinkedHolder* holder = holderOf(mission);
    if (!holder)
        return false;
    const auto found = std::find(holder->objects.begin(), holder->objects.end(), object);
    if (found == holder->objects.end())
        return false;
    holder->objects.erase(found);
    if (!holder->objects.empty())
        return false;
    // From here on the holder pointer is invalid, as its entry leaves the table.
    eraseMissionLinks(mission);
    return true;
}

// Does nothing for a mission without links, so it can be called without testing first.
void GeneratedMissions::eraseMissionLinks(const Mission_LibraryObject* mission)
{
    linkedHolders.erase(std::remove_if(linkedHolders.begin(), linkedHolders.end(),
                                       [mission](const LinkedHolder& holder) { return holder.mission == mission; }),
                        linkedHolders.end());
}

// If several missions link the same object, the one whose holder was made first is returned. The
// object is compared by address and not read.
const Mission_LibraryObject* GeneratedMissions::findMissionLinkedTo(const MapOverworldObject* object) const
{
    for (const LinkedHolder& holder : linkedHolders) {
        if (std::find(holder.objects.begin(), holder.objects.end(), object) != holder.objects.end())
            return holder.mission;
    }
    return nullptr;
}

// Takes the object out of every mission, including repeated entries. Unlike removeLinkedObject(),
// it reports nothing and keeps holders that become empty, so their missions still appear in
// getLinkedMissions().
void GeneratedMissions::unlinkFromMissions(const MapOverworldObject* object)
{
    for (LinkedHolder& holder : linkedHolders)
        holder.objects.erase(std::remove(holder.objects.begin(), holder.objects.end(), object), holder.objects.end());
}
