#pragma once
// The research screen's host in the running game: cues through the mode host, the player's research
// bases and the asteroid bases by display name from the sector world.
#include "tactical/screens/ResearchScreenHost.h"

class SpaceHost;
class WorldFactory;

class TacticalResearchHost : public ResearchScreenHost
{
public:
    TacticalResearchHost(SpaceHost& host, WorldFactory& world) : host(host), world(world) {}

    void playCue(InterfaceCue cue) override;
    std::vector<Base*> researchBases() override;
    Base* findBaseByDisplayName(const std::string& name) override;

private:
    SpaceHost& host;
    WorldFactory& world;
};
