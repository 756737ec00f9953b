#pragma once
// The research screen's host in the running game: cues through the mode host, the player's research
// bases and the asteroid bases by display name from the sector world.
#include "tactical/screens/ResearchScreenHost.h"

class SpaceHost;
class Tactical;
class WorldFactory;

class TacticalResearchHost : public ResearchScreenHost
{
public:
    TacticalResearchHost(SpaceHost& host, WorldFactory& world, Tactical& tactical)
        : host(host), world(world), tactical(tactical)
    {}

    void playCue(InterfaceCue cue) override;
    void showResearchedModel(ResearchType type, std::uint32_t objectId) override;
    std::vector<Base*> researchBases() override;
    Base* findBaseByDisplayName(const std::string& name) override;

private:
    SpaceHost& host;
    WorldFactory& world;
    Tactical& tactical;
};
