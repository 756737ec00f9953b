#pragma once
// The fights of the missions that defend a base (10) or a platform (11), of the one that destroys a pirate
// platform (14) and of the one that clears an asteroid field (8): the hostile waves that come at the target, the
// corvettes among them, and the friendly ships that join the player. The caller runs each kind's step when the
// mission's timer is due; a step that makes a ship sets the timer to `shipPeriod` itself (the base's defenders to
// `defenderPeriod`).
//
// - Attack waves ("hostileShipNumber") and corvette waves ("hostileCorvetteNumber"): one ship per due step once
//   the player is within `waveReach` radii of the target, from the pirate-spawning asteroid field nearest the
//   player (wavePick decides class and weight; a corvette wave sends heavy corvettes; at a base that keeps more
//   defence ships than the ships still to come, the attacker takes the class of the defence ship at that index,
//   heavy). Ships of a base or platform attack come at the target's front: 0.85 of its radius ahead while the
//   player fights there in space, else 1.25; at a platform they come from the side opposite the player. At a
//   base they put it on alert and fly at its front; at a defended platform they attack it; at a pirate platform
//   they guard it, and only once it has lost a tenth of its health.
// - Reinforcements ("friendlyNumber"): a fighter of the mission's listing base near the player, once the player
//   is within 4 arrival distances of the target (at most 1.5 of its radius); it guards a defended platform,
//   attacks a pirate platform and clears the field of its ships (a target that is no field gets no order). A defended
//   base sends its own fighters while the player fights at it in space; they guard it and wait in its launch queue
//   while the base is in space.
//
// Every ship made here can be bought off (its bribe override is set), is linked to the mission and carries the
// mission in its order. Counters only go down, so each ship is made once; a count is used up even when no field
// or base can make the ship.
#include "overworld/missions/MissionWaves.h"

class MapOverworldObject;
class Mission_LibraryObject;
class Overworld;
class ShipOverworldObject;

class MissionDefence
{
public:
    static constexpr float shipPeriod = 0.25f;
    static constexpr float defenderPeriod = 1.5f;
    static constexpr float waveReach = 3.0f;          // target radii
    static constexpr float reinforcementReach = 4.0f; // target arrival distances
    static constexpr float reinforcementCap = 1.5f;   // target radii
    static constexpr float platformWaveHealth = 0.9f; // health fraction of a pirate platform
    static constexpr int scatter = 15;                // map units around the player

    explicit MissionDefence(Overworld& map);

    void defendBase(Mission_LibraryObject& mission);
    void defendPlatform(Mission_LibraryObject& mission);
    void destroyPlatform(Mission_LibraryObject& mission);
    void clearField(Mission_LibraryObject& mission);

    // The class and weight of a wave ship by difficulty, from one draw below 100.
    static MissionWaves::ShipPick wavePick(int difficulty, int draw);

private:
    void baseDefenders(Mission_LibraryObject& mission);
    void reinforcements(Mission_LibraryObject& mission);
    static void orderReinforcement(ShipOverworldObject& ship, const Mission_LibraryObject& mission,
                                   MapOverworldObject& target);
    void attackWave(Mission_LibraryObject& mission);
    void corvetteWave(Mission_LibraryObject& mission);
    // The target when the player is close enough for a wave, else null.
    MapOverworldObject* waveTarget(const Mission_LibraryObject& mission) const;
    void sendWaveShip(Mission_LibraryObject& mission, MapOverworldObject& target, MissionWaves::ShipPick pick);
    Ogre::Vector3 wavePoint(const Mission_LibraryObject& mission, const MapOverworldObject& target) const;
    void orderWaveShip(ShipOverworldObject& ship, const Mission_LibraryObject& mission, MapOverworldObject& target);
    Ogre::Vector3 nearPlayer() const;
    void joinMission(ShipOverworldObject& ship, Mission_LibraryObject& mission);

    Overworld& map;
};
