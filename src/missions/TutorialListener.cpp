/*
 * Reports held input to the missions each frame unless the host is paused. A root that was given
 * must outlive the listener, whose destructor unregisters from it.
 */
#include "missions/TutorialListener.h"

#include <OgreRoot.h>

TutorialListener::TutorialListener(TutorialHost& host, Ogre::Root* root) : host(host), root(root)
{
    if (root)
        root->addFrameListener(this);
}

TutorialListener::~TutorialListener()
{
    if (root)
        root->removeFrameListener(this);
}

// Every frame, also with no key held (key 0).
bool TutorialListener::frameStarted(const Ogre::FrameEvent&)
{
    if (!host.isPaused())
        reportInput(host.readHeldInput());
    // Returning false would end Ogre's rendering loop.
    return true;
}

void TutorialListener::reportInput(const TutorialHost::HeldInput& input)
{
    host.notifyMissionsKey(input.key, input.shift, input.ctrl, input.alt);
    host.notifyMissionsCommand(input.key, input.modifier);
}
