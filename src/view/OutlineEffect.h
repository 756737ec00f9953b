#pragma once
// The outline look: dark edges around shapes (compositor "Outline").
#include "view/ScreenCompositor.h"

class OutlineEffect : public ScreenCompositor
{
public:
    explicit OutlineEffect(CompositorHost& host) : ScreenCompositor(host) { attach("Outline", false); }
};
