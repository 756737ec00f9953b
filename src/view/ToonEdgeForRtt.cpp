/*
 * Keeps one pooled compositor name in use from construction until the destructor hands it back.
 */
#include "view/ToonEdgeForRtt.h"

#include "framework/OgreFramework.h"

ToonEdgeForRtt::ToonEdgeForRtt(CompositorHost& host, OgreFramework& names) : ScreenCompositor(host), names(names)
{
    attach(names.takeToonEdgeRttName(), false);
}

ToonEdgeForRtt::~ToonEdgeForRtt()
{
    names.returnToonEdgeRttName(getCompositorName());
}
