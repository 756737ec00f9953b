#pragma once
// Ambient occlusion (compositor "SSAO"): every object also renders into the scheme "DepthScheme" with
// the material "SSAO/Depth", from which the compositor darkens creases.
#include <memory>

#include "view/HandleSchemeNotFound.h"
#include "view/ScreenCompositor.h"

class SSAOEffect : public ScreenCompositor
{
public:
    explicit SSAOEffect(CompositorHost& host)
        : ScreenCompositor(host), depthScheme(std::make_unique<HandleSchemeNotFound>("SSAO/Depth", "DepthScheme"))
    {
        attach("SSAO", false);
    }

private:
    std::unique_ptr<HandleSchemeNotFound> depthScheme;
};
