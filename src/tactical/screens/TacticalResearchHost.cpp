/*
 * Gives the research screen its bases and its preview model. The base list is fetched and filtered
 * on each call, so it follows changes in the world without any state kept here.
 */
#include "tactical/screens/TacticalResearchHost.h"

#include <algorithm>

#include "data/Research.h"
#include "game/SpaceHost.h"
#include "stations/AsteroidBase.h"
#include "stations/Base.h"
#include "tactical/Tactical.h"
#include "view/RttImageHandler.h"
#include "world/WorldFactory.h"

void TacticalResearchHost::playCue(InterfaceCue cue)
{
    host.playCue(cue);
}

void TacticalResearchHost::showResearchedModel(ResearchType type, std::uint32_t objectId)
{
    // Without a preview the call does nothing. Types other than Ship are shown as stations.
    if (RttImageHandler* preview = tactical.getTargetPreview())
        preview->showDefinition(type == ResearchType::Ship ? RttKind::Ship : RttKind::Station, objectId);
}

std::vector<Base*> TacticalResearchHost::researchBases()
{
    std::vector<Base*> bases = world.getLookups().getBasesOfFaction(world.getPlayerFaction(), false);
    // remove_if moves the kept bases to the front in their old order, and erase cuts off the rest.
    bases.erase(std::remove_if(bases.begin(), bases.end(), [](const Base* base) { return !base->canResearch(); }),
                bases.end());
    return bases;
}

Base* TacticalResearchHost::findBaseByDisplayName(const std::string& name)
{
    AsteroidBase* base = world.getQueries().findAsteroidBaseByDisplayName(name);
    return base ? &base->getBase() : nullptr;
}
