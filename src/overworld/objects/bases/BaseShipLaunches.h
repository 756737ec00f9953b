#pragma once
// The ships a base sends out when one of its ship timers runs out, by its faction type:
//
// | type          | primary (timer already reset to 30 s)             | secondary (sets the timer itself) | | military
// | a fighter patrols to the nearest sister base       | 60-79 s; shuttle with escorts (draw < 76) or   | | | | a trade
// run                                    | | civilian      | 30-59 s; miner (draw < 50), shuttle with escorts   | 30-44
// s; a hosted bounty-hunter patrol (draw   | |               | (< 70), else a trade run (second draw < 95) or a   | >
// 80) or a raid group (5-9 s when none went)   | |               | smuggler                                           |
// | | games         | 30-59 s; a visitor comes                           | 30-64 s; a visitor leaves | | mining | a
// trade run                                        | a tug (10 s without a cleared field)           | | bounty hunter |
// 30-59 s; a bounty-hunter patrol                    | a raid group, then 30-64 s                     | | pirate | a
// guard (then 45 s)                                | 45-64 s; a cargo collector, else with two      | |               |
// | bases a raid group (draw < 81) or a trade run  |
//
// A trade run sets the primary timer to 60-89 s whichever timer ran it. Ships are made at the base (scattered
// around it, or on its forward side), wait in its launch queue while the base is in space, and get their order
// at once. Other faction types send nothing.
//
// A civilian base answers a ship's call for repair with repair ships of its faction (else of the first civilian
// faction that has one), made near the base, each repairing the caller until it is repaired.
//
// Edge cases: every spawn that finds no ship definition ends its action quietly.

#include <OgreVector.h>

class BaseOverworldObject;
class MapOverworldObject;
class Overworld;
class ShipOverworldObject;
enum class ShipClass : int;

class BaseShipLaunches
{
public:
    enum class LaunchTimer { Primary, Secondary };

    BaseShipLaunches(Overworld& overworld, BaseOverworldObject& base);

    // The action of the base's faction type for the timer that ran out.
    void run(LaunchTimer timer);

    // The parts each action is made of.
    void militaryPatrol();
    // A mining ship of the base's faction with its escorts when it is a corvette or larger, off to mine.
    void miner();
    // A freighter to the nearest pirate base, smuggling for that base's faction.
    void smuggler();
    void shuttleWithEscorts();
    void tradeRun();
    void bountyHunterPatrol();
    void hostedBountyHunterPatrol();
    void visitorComes();
    void visitorLeaves();
    void tug();
    void pirateGuard();
    // Only while loose pods lie on the map: a transport that collects them for this base; true when one went.
    bool cargoCollector();
    bool sendRaidGroup();
    void spawnEscortsFor(ShipOverworldObject& escorted);
    // One escort of the class from this base, on the escorted ship and escorting it; null without a definition.
    ShipOverworldObject* spawnEscortFor(ShipOverworldObject& escorted, ShipClass shipClass);
    // A transport of the base's faction with that many cargo bays (or fewer when it has none with that many), near
    // the base; no order, not queued. Null without a definition.
    ShipOverworldObject* createFreighter(int cargoBays);
    ShipOverworldObject* launchFreighter(BaseOverworldObject& target, int cargoBays);
    // A ship of the base's faction of that class and at most that weight (the exact weight when there is one),
    // standing on the leader and following it; null without a definition.
    ShipOverworldObject* launchShipFrom(ShipOverworldObject& leader, ShipClass shipClass, int weightClass);
    // A heavy shuttle of the base's faction near the base, on a shuttle run of its own; null without a definition.
    ShipOverworldObject* launchTransport();
    // The number of fighters a ship asks for, by its size and class and the base's faction type.
    int escortCountFor(const ShipOverworldObject& escorted);
    // The ships the base offers for hire, by the player's mission level with its faction: that many freighters of
    // four cargo bays (or fewer) and mining ships of corvette size, then for each level up to three more a
    // combat ship (from the top: corvette heavy, corvette light, gunship heavy, fighter heavy, fighter medium,
    // fighter light). A military base offers nothing.
    void fillOffers();
    // As many repair ships as the caller's size asks for, each on a temporary repair of the caller.
    void repairShipsFor(ShipOverworldObject& caller);
    ShipOverworldObject* spawnRepairShip();

    // The timer actions that are more than one of the parts above.
    void civilianPrimary();
    void civilianSecondary();
    void militarySecondary();
    void pirateSecondary();
    void gamesPrimary();
    void gamesSecondary();
    void bountyHunterPrimary();
    void bountyHunterSecondary();

    // A ship of that class of `from`'s faction, weight up to heavy, no large-dock-only ships; made at `from`.
    ShipOverworldObject* spawnBaseShip(BaseOverworldObject& from, ShipClass shipClass);

    // A ship of the base's faction of that class and at most that weight (the exact weight first), made at the
    // base, without an order; null without a definition.
    ShipOverworldObject* spawnShipForBase(ShipClass shipClass, int weightClass);

private:
    ShipOverworldObject* spawnShuttleOfSize(ShipClass sizeClass);
    // The visitor's home: a random base of a trading faction type, then the base of that faction nearest here.
    BaseOverworldObject* pickVisitorBase() const;
    ShipClass pickVisitorClass() const;
    // Placed near the base and waiting in its launch queue while it is in space.
    void scatterAndQueue(ShipOverworldObject& ship);

    Overworld& overworld;
    BaseOverworldObject& base;
};
