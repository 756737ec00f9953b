#pragma once
// The hostile ships a running generated mission sends: the ambushes of a courier run and the waves that meet an
// escorted ship on its way. Also the escort's call into space: on the map, a player who comes near an escorted
// ship under attack is taken into the encounter.
//
// Every ship made here can be bought off (its bribe override is set), is linked to the mission and carries the
// mission in its order, so the mission's clean-up ends what it started. The counters only go down except for the
// refill of a new wave, so each ship of a wave is made once.
//
// The ship picked for an ambush, by difficulty, from one draw below 100 per ship:
//
// | difficulty | weight | class                               |
// | 0, 1       | 0      | fighter                             |
// | 2          | 1      | fighter                             |
// | 3          | 2      | corvette above 90, gunship above 70 |
// | 4          | 2      | corvette above 80, gunship above 60 |
// | other      | 2      | fighter                             |
//
// Edge cases: ships come from the pirate-spawning asteroid field nearest the player, so a map without one makes no
// ship and the counters stay; a missing target, origin or
// destination does nothing; an escort whose ambush distance is beyond its route never meets a wave.
#include <OgreVector.h>

class MapOverworldObject;
class Mission_LibraryObject;
class Overworld;
class ShipOverworldObject;
enum class ShipClass : int;

class MissionWaves
{
public:
    // How close, in arrival distances of the escorted ship, the player on the map joins its fight.
    static constexpr float escortContactReach = 1.5f;

    explicit MissionWaves(Overworld& map);

    // Each runs when the mission's timer is due and sets the timer itself where the wait changes: half a second
    // while a courier watches its route, a second while an escort watches, a quarter once the ambushers come.
    void courierAmbush(Mission_LibraryObject& mission);
    void escortWaves(Mission_LibraryObject& mission);
    void escortContact(const Mission_LibraryObject& mission);

    struct ShipPick
    {
        ShipClass shipClass;
        int weightClass;
    };
    static ShipPick ambusherPick(int difficulty, int draw);

private:
    // One ambusher at the point, sent at the escorted ship (escort missions) or at the player.
    void spawnAmbusher(Mission_LibraryObject& mission, const Ogre::Vector3& point);
    ShipOverworldObject* spawnPirate(ShipClass shipClass, int weightClass);

    Overworld& map;
};
