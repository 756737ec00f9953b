#pragma once
// What the research screen asks of the tactical mode: interface cues and the player's research bases. The controller
// implements it; the tests record the calls.
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/InterfaceCue.h"

class Base;
enum class ResearchType;

class ResearchScreenHost
{
public:
    virtual void playCue(InterfaceCue cue) = 0;
    // The model preview shows the researched ship or station.
    virtual void showResearchedModel(ResearchType type, std::uint32_t objectId) = 0;
    // The player faction's asteroid bases that can research, in world order, out-of-sector ones left out.
    virtual std::vector<Base*> researchBases() = 0;
    // The first asteroid base with that display name, or null.
    virtual Base* findBaseByDisplayName(const std::string& name) = 0;

protected:
    ~ResearchScreenHost() = default;
};
