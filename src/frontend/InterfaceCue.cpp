/*
 * Passes a cue to the framework's player, and does nothing when either is absent.
 */
#include "frontend/InterfaceCue.h"

#include "framework/OgreFramework.h"

void playInterfaceCue(InterfaceCue cue)
{
    OgreFramework* framework = OgreFramework::getSingletonPtr();
    if (InterfaceCuePlayer* cues = framework ? framework->getInterfaceCuePlayer() : nullptr)
        cues->play(cue);
}
