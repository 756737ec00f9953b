#pragma once
// The general glow of bright parts of the screen (compositor "GlowGeneral").
#include "view/ScreenCompositor.h"

class GlowGeneral : public ScreenCompositor
{
public:
    explicit GlowGeneral(CompositorHost& host) : ScreenCompositor(host) { attach("GlowGeneral", false); }
};
