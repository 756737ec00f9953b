#pragma once
// The screen services of the running program, through the framework and the GUI's default context.
#include "view/ScreenServices.h"

class FrameworkScreenServices : public ScreenServices
{
public:
    bool hideGuiSheet() override;
    void renderOneFrame() override;
};
