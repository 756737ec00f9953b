#pragma once
// The toon edge of one preview viewport: a copy of the toon-edge compositor whose name it takes from
// the framework's pool ("ToonEdgeForRtt1".."9") and gives back when destroyed.
#include "view/ScreenCompositor.h"

class OgreFramework;

class ToonEdgeForRtt : public ScreenCompositor
{
public:
    ToonEdgeForRtt(CompositorHost& host, OgreFramework& names);
    ~ToonEdgeForRtt() override;

private:
    OgreFramework& names;
};
