/*
 * Builds the text report for an asteroid base on the tactical map. Every base gets a header and,
 * if there is one, an invader line; only the player's own bases add changes, stocks, production
 * and status.
 */
#include "tactical/BaseTacticalObject.h"

#include "stations/AsteroidBase.h"
#include "stations/Base.h"
#include "stations/Shipyard.h"
#include "world/WorldFactory.h"

#include <string>

namespace {

// Upper limit on the production lines shown; later entries are left out.
constexpr std::size_t baseQueueLines = 4;

// A change after its amount: "+" before a gain, a loss carries its own minus.
std::string withSign(int change)
{
    // 5 gives "+5", -3 gives "-3" and 0 gives a plain "0".
    return (change > 0 ? "+" : "") + std::to_string(change);
}

// With a stock of 120 and a last change of -3, the label "Ore: " gives "Ore: 120 -3" and a line
// break.
std::string resourceLine(const char* label, const Base& base, int kind)
{
    return label + std::to_string(base.getResource(kind)) + " " + withSign(base.getLastDelta(kind)) + "\n";
}

} // namespace

BaseTacticalObject::BaseTacticalObject(TacticalMap& map, AsteroidBase& base)
    : PhysicalTacticalObject(map, base), asteroidBase(base)
{
    createOrbitCircle(true);
}

void BaseTacticalObject::getInfoText()
{
    const Base& base = asteroidBase.getBase();
    const std::string header = asteroidBase.getDisplayName() + " Crew: " + std::to_string(base.getTotalCrew());
    const std::string invaders = asteroidBase.getInvaderLine();
    const bool own = asteroidBase.getFactionIdHash() == WorldFactory::getPlayerFactionIdHash();
    // Assigning replaces the old report, so repeated calls do not pile up lines. The crew change
    // is shown for own bases only.
    infoLines = {own ? header + " " + withSign(base.getLastCrewDelta()) + "\n" : header + "\n"};
    if (!invaders.empty())
        infoLines.push_back(invaders);
    if (!own)
        return;
    infoLines.emplace_back("\n");
    infoLines.push_back(resourceLine("Energy: ", base, Base::Energy));
    infoLines.push_back(resourceLine("Food: ", base, Base::Food));
    infoLines.push_back(resourceLine("Ore: ", base, Base::Ore));
    infoLines.emplace_back("\n");
    if (const Shipyard* shipyard = asteroidBase.getShipyard()) {
        const std::vector<std::string> lines = shipyard->getProductionLines();
        for (std::size_t i = 0; i < lines.size() && i < baseQueueLines; ++i)
            infoLines.push_back(lines[i] + "\n");
    }
    if (!asteroidBase.getStatusText().empty())
        infoLines.push_back(asteroidBase.getStatusText());
}
