#pragma once
// The screen services of the running program, through the framework and the GUI's default context.
#include "view/ScreenServices.h"

class OgreFramework;

class FrameworkScreenServices : public ScreenServices
{
public:
    explicit FrameworkScreenServices(OgreFramework& framework) : framework(framework) {}

    bool hideGuiSheet() override;
    void renderOneFrame() override;

private:
    OgreFramework& framework;
};
