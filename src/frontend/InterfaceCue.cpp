#include "frontend/InterfaceCue.h"

#include "framework/OgreFramework.h"
#include "game/InterfaceSoundCues.h"

void playInterfaceCue(void (InterfaceSoundCues::*cue)())
{
    OgreFramework* framework = OgreFramework::getSingletonPtr();
    if (InterfaceSoundCues* cues = framework ? framework->getInterfaceSoundCues() : nullptr)
        (cues->*cue)();
}
