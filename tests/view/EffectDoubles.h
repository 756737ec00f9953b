#pragma once
// Doubles for the screen effects: a compositor chain that records every call (and has every
// compositor installed unless told otherwise), screen services and a fade owner that record theirs.
#include <set>
#include <string>
#include <vector>

#include "view/CompositorHost.h"
#include "view/FadeOwner.h"
#include "view/ScreenServices.h"

class RecordingCompositors : public CompositorHost
{
public:
    // No real instance exists without a viewport: the double answers null, as for a missing script.
    Ogre::CompositorInstance* add(const std::string& name) override
    {
        calls.push_back("add " + name);
        return nullptr;
    }
    void setEnabled(const std::string& name, bool enabled) override
    {
        calls.push_back((enabled ? "enable " : "disable ") + name);
    }
    void remove(const std::string& name) override { calls.push_back("remove " + name); }

    std::vector<std::string> calls;
};

class RecordingServices : public ScreenServices
{
public:
    bool hideGuiSheet() override
    {
        ++hides;
        const bool was = sheetVisible;
        sheetVisible = false;
        return was;
    }
    void renderOneFrame() override { ++frames; }

    bool sheetVisible = true;
    int hides = 0;
    int frames = 0;
};

class RecordingFadeOwner : public FadeOwner
{
public:
    void closeMenuToShipMode() override { calls.push_back("close menu to ship mode"); }
    void closeMenuToSpace() override { calls.push_back("close menu to space"); }
    void pauseWorld() override { calls.push_back("pause world"); }

    std::vector<std::string> calls;
};
