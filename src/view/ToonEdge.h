#pragma once
// The toon look: flat shading bands with dark edges (compositor "ToonEdgeAlpha").
#include "view/ScreenCompositor.h"

class ToonEdge : public ScreenCompositor
{
public:
    explicit ToonEdge(CompositorHost& host) : ScreenCompositor(host) { attach("ToonEdgeAlpha", false); }
};
