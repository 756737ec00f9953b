#pragma once
// The map's side of the player docking at a base from space, in this order: the missions that end on the next
// dock succeed; the map ships that follow or escort the player drop their current and stored orders; every
// faction record clears its linking flags; the player pays its hired ships; the player's map ship docks at the
// base (with the player's own docking steps). The game state's last-dock autosave comes after it.
//
// Edge cases: without the player's map ship nothing happens.

class BaseOverworldObject;
class Overworld;
class PlayerOverworldObject;

class PlayerDockingStep
{
public:
    explicit PlayerDockingStep(Overworld& map) : map(map) {}

    void dockFromSpace(BaseOverworldObject& base);

private:
    void dropFollowerOrders(const PlayerOverworldObject& player);

    Overworld& map;
};
