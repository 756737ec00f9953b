#pragma once
// The steps of the pirates' kill missions while the player flies them.
//
// Kill scout: a scout flies the mission's route through the pirates' field. While the player fights at the field,
// the scout's in-space ship runs alert and flies the remaining points; each point it reaches is struck off, and
// the field's faction may then stop sparing it (the chance rises with the difficulty: 20, 40, 60, 75, 85 in 100).
// The mission fails when the scout has flown every point or when the field's faction spares no one any more; it is
// won by killing the scout (the life cycle's removal rule).
//
// Kill courier: once the player comes within 2.5 radii of the target base, the base sends the courier (its class,
// grade and escorts by the difficulty) from a point out in front of it back home; the courier becomes the mission's
// target. This happens once per mission.
//
// The scout itself is made when the encounter at the field is built (MissionEncounters), out on its route.
class Faction;
class Mission_LibraryObject;
class Overworld;

class MissionPirateKills
{
public:
    static constexpr float scoutReach = 500.0f;      // space units from a route point
    static constexpr float courierReachRadii = 2.5f; // of the target base's radius

    explicit MissionPirateKills(Overworld& map);

    void followScoutRoute(Mission_LibraryObject& mission);
    void startCourier(Mission_LibraryObject& mission);

private:
    bool sparesAnyone(const Faction& faction) const;

    Overworld& map;
};
