#include "tactical/BaseTacticalObject.h"

#include "stations/AsteroidBase.h"
#include "stations/Base.h"
#include "stations/Shipyard.h"
#include "world/WorldFactory.h"

#include <string>

namespace {

constexpr std::size_t baseQueueLines = 4;

std::string resourceLine(const char* label, int amount)
{
    return label + std::to_string(amount) + "\n";
}

} // namespace

BaseTacticalObject::BaseTacticalObject(TacticalMap& map, AsteroidBase& base)
    : PhysicalTacticalObject(map, base), asteroidBase(base)
{
    createOrbitCircle(true);
}

void BaseTacticalObject::getInfoText()
{
    const std::string header =
        asteroidBase.getDisplayName() + " Crew: " + std::to_string(asteroidBase.getBase().getTotalCrew());
    const std::string invaders = asteroidBase.getInvaderLine();
    infoLines = {header + "\n"};
    if (!invaders.empty())
        infoLines.push_back(invaders);
    if (asteroidBase.getFactionIdHash() != WorldFactory::getPlayerFactionIdHash())
        return;
    infoLines.emplace_back("\n");
    infoLines.push_back(resourceLine("Energy: ", asteroidBase.getBase().getResource(Base::Energy)));
    infoLines.push_back(resourceLine("Food: ", asteroidBase.getBase().getResource(Base::Food)));
    infoLines.push_back(resourceLine("Ore: ", asteroidBase.getBase().getResource(Base::Ore)));
    infoLines.emplace_back("\n");
    if (const Shipyard* shipyard = asteroidBase.getShipyard()) {
        const std::vector<std::string> lines = shipyard->getProductionLines();
        for (std::size_t i = 0; i < lines.size() && i < baseQueueLines; ++i)
            infoLines.push_back(lines[i] + "\n");
    }
    if (!asteroidBase.getStatusText().empty())
        infoLines.push_back(asteroidBase.getStatusText());
}
