#pragma once
// A recording host for the screens that share the base services (the base and the build screen): cues and
// calls in order, the selection base, and the player's bases in and out of the sector. Host is the screen's
// own host interface; a test adds what its screen asks beyond the shared services.
#include "tactical/screens/ManagedBaseHost.h"

#include <algorithm>
#include <string>
#include <vector>

template <class Host>
class RecordingBaseHost : public Host
{
public:
    void playCue(InterfaceCue cue) override { cues.push_back(cue); }
    void showMessage(const std::string& text) override { log.push_back("message " + text); }
    Base* getSelectionBase() override { return selectionBase; }
    void selectBase(Base* base, bool withShipyard) override
    {
        selectionBase = base;
        log.push_back(withShipyard ? "selectBase with shipyard" : "selectBase");
    }
    Base* findDefaultBase() override { return bases.empty() ? nullptr : bases.front(); }
    std::vector<Base*> playerBases(bool withOutOfSector) override
    {
        std::vector<Base*> all = bases;
        if (withOutOfSector)
            all.insert(all.end(), outOfSector.begin(), outOfSector.end());
        return all;
    }
    void leaveToMainScreen() override { log.push_back("leaveToMainScreen"); }
    void followSelectionBase() override { log.push_back("followSelectionBase"); }

    std::string last() const { return log.empty() ? "" : log.back(); }
    int count(InterfaceCue cue) const { return static_cast<int>(std::count(cues.begin(), cues.end(), cue)); }

    std::vector<InterfaceCue> cues;
    std::vector<std::string> log;
    Base* selectionBase = nullptr;
    std::vector<Base*> bases;
    std::vector<Base*> outOfSector;
};
