#pragma once
// The step of one running generated mission, by its kind, as the player's step runs it every frame: a courier
// run and an escort meet their ambushes (MissionWaves), a defended base or platform and a pirate platform meet
// their waves and reinforcements (MissionDefence), a mine field flown at its place succeeds once no mine of
// another side is left, a drifting wreck or asteroid that reaches its base is struck down to no health, a
// scouting run walks its points while the player flies at the target, the pirates' kill missions run their scout
// and send their courier (MissionPirateKills), a duel fails, succeeds or takes the
// surrender of a beaten opponent, and a race counts its time and gates (MissionRaces).
//
// Each kind but the race first counts its own timer ("checkTimer") down by the frame time and works only when it
// has run out, then starts it again with the kind's period. A step ends its mission through the life cycle (endMission)
// and then reads the mission no more: the record may be deleted by the end.
//
// Edge cases: a kind without work here only counts its timer; a target or base that is missing does nothing; a
// duel whose player ship is below a quarter of its health fails even when every opponent is beaten too; a
// beaten opponent surrenders to the faction of the mission's origin base and heads there, or without that base
// takes back the faction its hull was built for.
class MissionCues;
class MissionLifeCycle;
class Mission_LibraryObject;
class Overworld;

class MissionSteps
{
public:
    static constexpr float scoutingReach = 500.0f; // space units from a scouting point
    static constexpr float arrivalFactor = 1.25f;  // of the base's radius
    static constexpr float beatenFraction = 0.25f; // of a duelling ship's health
    static constexpr float ransomMessageSeconds = 10.0f;

    explicit MissionSteps(Overworld& map);

    void stepMission(Mission_LibraryObject& mission, float dt);

private:
    // Counts the timer down; true (and the timer restarted with the period) when it ran out.
    static bool isDue(Mission_LibraryObject& mission, float dt, float period);
    void checkMineField(Mission_LibraryObject& mission);
    void checkArrival(Mission_LibraryObject& mission);
    void followScoutingRoute(Mission_LibraryObject& mission);
    void nullifyRansom(const Mission_LibraryObject& mission);
    void checkDuel(Mission_LibraryObject& mission);

    Overworld& map;
    MissionLifeCycle& lifeCycle;
};
