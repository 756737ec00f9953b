/*
 * Builds the text lines that tell the player what to do next in each running mission. Bounties and
 * escorts depend on whether their ship is in space, mine fields, scouting runs and races add live
 * counts, and the remaining types take one of two fixed texts from a table, chosen by whether the
 * player is at the mission's place. A type found in neither way yields an empty string, which the
 * collecting method drops. Nothing is stored between calls, so the lines follow the missions'
 * state at the time of the call.
 */
#include "overworld/missions/MissionStatusLines.h"

#include "data/MissionType.h"
#include "data/Mission_LibraryObject.h"
#include "framework/MathHelpers.h"
#include "overworld/MapObjectRegistry.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"

#include <algorithm>
#include <sstream>

namespace {

using T = MissionType;

// One row of the fixed texts: the mission types sharing it, the text shown while the player is at
// the mission's place and the text shown otherwise.
struct StatusLine
{
    std::vector<MissionType> types;
    const char* there;
    const char* elsewhere;
};

// The lines that depend only on whether the player is there.
const std::vector<StatusLine>& placeLines()
{
    // Built once on first use and kept until the program ends, so the row pointers handed out by
    // placeLineOf stay valid.
    static const std::vector<StatusLine> lines{
        {{T::Courier}, "Courier: Dock with base...", "Courier: Go to destination..."},
        {{T::ClearAsteroidField},
         "Clear asteroid field: Eliminate pirate presence...",
         "Clear asteroid field: Go to destination..."},
        {{T::DefendBase}, "Defend base: eliminate attacking ships...", "Defend base: Go to destination..."},
        {{T::DefendPlatform}, "Defend platform: eliminate attacking ships...", "Defend platform: Go to destination..."},
        {{T::DestroyDefensePlatform, T::DestroyDefensePlatformSpawned, T::DestroyOldPlatformSpawned},
         "Destroy platform...",
         "Destroy platform: Go to destination..."},
        {{T::DestroyDebris, T::DestroyMilitaryDebris},
         "Destroy debris: Locate and destroy debris...",
         "Destroy debris: Locate and destroy debris..."},
        {{T::DestroyAsteroid},
         "Destroy asteroid: Locate and destroy asteroid...",
         "Destroy asteroid: Locate and destroy asteroid..."},
        {{T::KillScout}, "Eliminate Scout...", "Head towards field... "},
        {{T::KillCourier}, "Eliminate Courier...", "Head near base... "},
        // The transport lines run the other way round: the first is shown while the player is at the transport.
        {{T::KillTransport, T::KillMilitaryTransport}, "Locate Transport ship... ", "Destroy Transport Ship..."},
        {{T::OneOnTwo}, "Versus Two: Defeat opponents ", "Versus Two: Go to destination... "},
        {{T::OneOnThree}, "Versus Three: Defeat opponents ", "Versus Three: Go to destination... "},
        {{T::OneOnFour}, "Versus Four: Defeat opponents ", "Versus Four: Go to destination... "},
        {{T::FreeForAll}, "Free For All: Defeat opponents ", "Free For All: Go to destination... "},
    };
    return lines;
}

// The first row that lists the type wins, so a type should stand in one row only; nullptr means
// that the type has no fixed text.
const StatusLine* placeLineOf(MissionType type)
{
    for (const StatusLine& line : placeLines()) {
        if (std::find(line.types.begin(), line.types.end(), type) != line.types.end())
            return &line;
    }
    return nullptr;
}

// Stream output keeps six significant digits and drops trailing zeros: 12.4 is shown as "12.4" and
// 90 as "90", where std::to_string would give "12.400000".
std::string sixDigitText(float value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

// Compares names, not distances: a player without an encounter link counts as elsewhere, however
// near the place is.
bool isThere(const Mission_LibraryObject& mission, const PlayerOverworldObject& player)
{
    const MapOverworldObject* link = player.getEncounterLink();
    if (!link)
        return false;
    const bool courier = missionTypeOf(mission) == T::Courier;
    return link->getName() == (courier ? mission.missionDestinationLocation : mission.missionLocation);
}

} // namespace

MissionStatusLines::MissionStatusLines(const MapObjectRegistry& registry) : registry(registry) {}

std::vector<std::string> MissionStatusLines::getMissionStatusLines(const PlayerOverworldObject* player, bool simulator,
                                                                   int nonPlayerMines) const
{
    std::vector<std::string> lines;
    if (simulator || !player)
        return lines;
    for (const Mission_LibraryObject* mission : player->missions().getMissions()) {
        const std::string line = lineFor(*mission, *player, nonPlayerMines);
        // An empty line is skipped before the break is added, so types without a text leave no
        // blank row in the list.
        if (!line.empty())
            lines.push_back(line + "\n");
    }
    return lines;
}

// For these missions missionLocation holds a ship's name. A ship that is not found and one that
// exists only on the map both give false, so both show the "find" text.
bool MissionStatusLines::targetShipInSpace(const Mission_LibraryObject& mission) const
{
    const ShipOverworldObject* ship = registry.findShipByName(mission.missionLocation);
    return ship && ship->getPhysicalObject();
}

std::string MissionStatusLines::lineFor(const Mission_LibraryObject& mission, const PlayerOverworldObject& player,
                                        int nonPlayerMines) const
{
    const MissionType type = missionTypeOf(mission);
    const bool there = isThere(mission, player);
    if (type == T::BountyCivilian || type == T::BountyPirate)
        return targetShipInSpace(mission) ? "Bounty: Eliminate target..." : "Bounty: Find bounty target...";
    if (type == T::Escort || type == T::CommsEscort)
        return targetShipInSpace(mission) ? "Escort: Escort Ship..." : "Escort: Find escort target...";
    if (type == T::ClearMineField)
        return there ? "Clear Mine Field: Destroy Mines - remaining " + std::to_string(nonPlayerMines)
                     : "Clear Mine Field: Go to destination...";
    // The points still to be reached are the ones left in goToPosition, as MissionSteps erases
    // each point once it is reached.
    if (type == T::ScoutField || type == T::ScoutBase)
        return there ? "Scout: Go to way point  - remaining " + std::to_string(mission.goToPosition.size())
                     : "Scout: Go to destination...";
    if (isRaceMissionType(type)) {
        // The race line brings its own line break.
        const std::string race = getRaceStatusLine(mission);
        // The caller adds a break to each line, so the race's own one is cut off here to avoid a
        // blank row. Both forms of the race text end with a break, so the length is at least 1.
        return there ? race.substr(0, race.size() - 1) : "Head towards race track... ";
    }
    const StatusLine* line = placeLineOf(type);
    if (!line)
        return std::string();
    return there ? line->there : line->elsewhere;
}

// With a limit of 90, 12.34 flown, 3 gates passed and 8 needed, the text is "Gate 3 of 8 - 12.4 /
// 77.7". Both times are rounded up separately, so together they can exceed the limit by a tenth.
// The time left goes below zero once the limit is passed, because the race runs on until
// timeOutFactor of it.
std::string MissionStatusLines::getRaceStatusLine(const Mission_LibraryObject& mission)
{
    if (!mission.raceStarted)
        return "Start Race...\n";
    const float flown = ceilTenths(mission.raceTime);
    const float left = ceilTenths(mission.raceTimeLimit - mission.raceTime);
    return "Gate " + std::to_string(mission.gatesPassed) + " of " + std::to_string(mission.gatesPassedRequired) +
           " - " + sixDigitText(flown) + " / " + sixDigitText(left) + "\n";
}
