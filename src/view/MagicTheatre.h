#pragma once
// The theatre look (compositor "MagicTheatre"); its depth material "MagicTheatre/Depth" is loaded first.
#include "view/ScreenCompositor.h"

class MagicTheatre : public ScreenCompositor
{
public:
    explicit MagicTheatre(CompositorHost& host);
};
