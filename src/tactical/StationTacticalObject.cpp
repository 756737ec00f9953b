/*
 * Gives a station its behaviour on the tactical map: hidden at first, with a range circle for
 * defence stations and a hover text that tells more about the player's own stations. Selecting and
 * hovering both add visuals. Unselecting takes them down, and so does refresh at the end of a
 * hover, unless the station is selected. The text is built anew on each hover, so it follows the
 * station's present health, production and upkeep.
 */
#include "tactical/StationTacticalObject.h"

#include "data/StationType.h"
#include "data/Station_LibraryObject.h"
#include "framework/XmlWrite.h"
#include "stations/Shipyard.h"
#include "stations/Station.h"
#include "tactical/TacticalNumbers.h"
#include "weapons/Turret.h"
#include "world/WorldFactory.h"

#include <OGRE/OgreEntity.h>

#include <algorithm>

namespace {

constexpr std::size_t stationQueueLines = 4;

// A bonus in per cent to the nearest hundredth, and the line's end.
std::string bonusPercent(float bonus)
{
    // The bonus is a fraction: 0.12346 becomes 12.346 and is then rounded to 12.35 before the
    // percent sign.
    return formatReal(roundToHundredths(100.0f * bonus)) + "%\n";
}

} // namespace

StationTacticalObject::StationTacticalObject(TacticalMap& map, Station& station)
    : PhysicalTacticalObject(map, station), station(station)
{
    if (entity)
        entity->setVisible(false);
    makeUnpickable();
    removeAssetListEntry();
}

void StationTacticalObject::createRangeCircle()
{
    if (station.getStationType() != StationType::DefenseStation)
        return;
    // Starting from 0 gives a station without turrets a range of 0. Turrets that reach 800, 1500
    // and 1200 give a circle of 1500.
    float range = 0;
    for (const Turret* turret : station.getTurrets())
        range = std::max(range, turret->getRange());
    createCircle(range, "Line/Red");
}

void StationTacticalObject::select()
{
    // A second select would otherwise create the lines and the circle again over those already
    // there.
    if (selected)
        return;
    markSelected();
    createHeightLine();
    createTargetLine();
    createRangeCircle();
}

void StationTacticalObject::unselect()
{
    if (!selected)
        return;
    clearSelectionVisuals();
    destroyCircle();
}

std::vector<std::string> StationTacticalObject::getPositions()
{
    // getInfoText assigns the whole list anew, so the objective's line has to be added after it.
    getInfoText();
    addObjectiveInfoLine();
    showHoverVisuals();
    createRangeCircle();
    return infoLines;
}

void StationTacticalObject::refresh()
{
    refreshColours();
    // The colours change in any case, but the lines and the circle of a selected station must
    // outlast the end of a hover.
    if (selected)
        return;
    destroyHeightLine();
    destroyCircle();
}

void StationTacticalObject::getInfoText()
{
    infoLines = {station.getDisplayName() + " " + station.getHealthText()};
    // A station of another faction shows its name and health and nothing more.
    if (station.getFactionIdHash() != WorldFactory::getPlayerFactionIdHash())
        return;
    infoLines.emplace_back("\n");
    const Shipyard* shipyard = station.getShipyard();
    if (station.getStationType() == StationType::ShipyardStation && shipyard) {
        const std::vector<std::string> lines = shipyard->getProductionLines();
        // A queue of seven lines shows its first four; a shorter one is shown whole.
        for (std::size_t i = 0; i < lines.size() && i < stationQueueLines; ++i)
            infoLines.push_back(lines[i] + "\n");
    }
    const Station_LibraryObject* definition = station.getStationDefinition();
    if (station.getStationType() == StationType::ColonyPlatform && definition) {
        infoLines.push_back("Crew capacity +" + std::to_string(definition->crewHoused) + "\n");
        infoLines.push_back("Food bonus +" + bonusPercent(definition->foodBonus));
        infoLines.push_back("Morale bonus +" + bonusPercent(definition->crewBonus));
    }
    if (station.isDisabledDueToUpkeep())
        infoLines.emplace_back("\n Disabled due to lack of resources");
}
