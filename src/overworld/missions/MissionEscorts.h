#pragma once
// The escorts and couriers of the player's generated missions, set up when an encounter starts and, for an
// escort that a contact accepted over comms, at once:
// - courier, once per mission: at the beginner's difficulty (0) the origin base sends a light fighter that
//   follows the player and carries the mission on its order; at any other difficulty nothing comes, but the
//   mission still counts as prepared;
// - escort to a base, once per mission (while it names no escorted ship yet): the origin base makes the ship to
//   escort toward the destination base: at difficulty 0 a four-bay freighter docking there with a medium fighter
//   following it (the fighter carries the mission); at 1 a one-bay freighter on a trade run to the destination
//   or, on the other side of a coin flip, the docking freighter of difficulty 0, and on a second coin flip the
//   follower; at 2 to 4 a two-bay freighter on a trade run. The escorted ship enters space at once, measured from
//   the origin base, and the mission's location becomes its name;
// - every escort and comms escort: the named map ship carries the mission marker (and an escort's also the
//   mission on its order) and, in space, the escorted ship is the player's escort objective.
//
// Edge cases: a missing origin or destination base, or a faction without a freighter or fighter, skips that
// mission's spawning silently (an escort then stays unprepared and is tried again at the next encounter); a
// difficulty outside 0 to 4 makes no escorted ship. A named ship that is no longer on the map is not marked.
// Without a sector world nothing is made or marked in space.
class BaseOverworldObject;
class Mission_LibraryObject;
class Overworld;
class ShipOverworldObject;
enum class MissionType : int;

class MissionEscorts
{
public:
    // Cargo bays of the freighters: the one that docks at the destination, and those on a trade run by
    // difficulty (beginner, then competent and above).
    static constexpr int dockingFreighterBays = 4;
    static constexpr int beginnerFreighterBays = 1;
    static constexpr int tradeRunFreighterBays = 2;
    // The weights of the fighters that come along: light with a courier, medium behind an escorted ship.
    static constexpr int courierFollowerWeight = 0;
    static constexpr int escortFollowerWeight = 1;
    // A draw below 100 above this lands heads.
    static constexpr int coinFlip = 50;

    explicit MissionEscorts(Overworld& map);

    void setUpCourierMissions();
    void setUpEscortMissions();
    // The comms escorts' ships are marked; also run when a contact accepts the player's protection.
    void launchEscortEncounter();

private:
    static bool flipCoin();
    // The ship's current order, when it has one, belongs to the mission.
    static void giveMission(ShipOverworldObject& ship, Mission_LibraryObject& mission);
    void setUpCourier(Mission_LibraryObject& mission);
    void prepareEscort(Mission_LibraryObject& mission);
    // The ship to escort by the mission's difficulty, with its follower where the difficulty brings one; null
    // when none was made.
    ShipOverworldObject* launchEscorted(Mission_LibraryObject& mission, BaseOverworldObject& origin,
                                        BaseOverworldObject& destination);
    ShipOverworldObject* spawnDockingFreighter(BaseOverworldObject& origin, BaseOverworldObject& destination);
    void launchFollower(Mission_LibraryObject& mission, BaseOverworldObject& origin, ShipOverworldObject& leader);
    // The named ship's marker and, in space, its escort objective; null when the map has no ship of that name.
    ShipOverworldObject* markEscortedShip(const Mission_LibraryObject& mission, MissionType markerType);

    Overworld& map;
};
