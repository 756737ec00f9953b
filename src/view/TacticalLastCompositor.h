#pragma once
// The last of the tactical map's looks (compositor "TacticalLast").
#include "view/ScreenCompositor.h"

class TacticalLastCompositor : public ScreenCompositor
{
public:
    explicit TacticalLastCompositor(CompositorHost& host) : ScreenCompositor(host) { attach("TacticalLast", false); }
};
