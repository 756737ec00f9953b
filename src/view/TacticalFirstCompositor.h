#pragma once
// The first of the tactical map's looks, put before the others (compositor "TacticalFirst").
#include "view/ScreenCompositor.h"

class TacticalFirstCompositor : public ScreenCompositor
{
public:
    explicit TacticalFirstCompositor(CompositorHost& host) : ScreenCompositor(host) { attach("TacticalFirst", false); }
};
