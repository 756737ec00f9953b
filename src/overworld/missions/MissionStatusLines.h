#pragma once
// The lines the flight HUD shows for the player's running missions: one per mission, in list order, each ended
// by a line break, telling what to do next. "There" means that the player's ship is linked to an encounter at
// the object named by the mission's location (for a courier, its destination). Types without a line (the
// scripted ones, 12, 15, 16, 27, 36) add none, and the simulator shows none at all.

#include <string>
#include <vector>

class MapObjectRegistry;
class Mission_LibraryObject;
class PlayerOverworldObject;

class MissionStatusLines
{
public:
    explicit MissionStatusLines(const MapObjectRegistry& registry);

    // nonPlayerMines: the sector world's mines not of the player's side (the mine field's count).
    std::vector<std::string> getMissionStatusLines(const PlayerOverworldObject* player, bool simulator,
                                                   int nonPlayerMines) const;
    // "Start Race..." until the start gate, then "Gate g of r - flown / left" in tenths rounded up.
    static std::string getRaceStatusLine(const Mission_LibraryObject& mission);

private:
    std::string lineFor(const Mission_LibraryObject& mission, const PlayerOverworldObject& player,
                        int nonPlayerMines) const;
    bool targetShipInSpace(const Mission_LibraryObject& mission) const;

    const MapObjectRegistry& registry;
};
