/*
 * Disables a viewport's enabled compositor instances and remembers them for the destructor.
 */
#include "framework/CompositorPause.h"

#include <OGRE/OgreCompositorChain.h>
#include <OGRE/OgreCompositorInstance.h>
#include <OGRE/OgreCompositorManager.h>

CompositorPause::CompositorPause(Ogre::Viewport* viewport)
{
    Ogre::CompositorManager* compositors = Ogre::CompositorManager::getSingletonPtr();
    // Asking for the chain of a viewport that has none would create one, so its existence is
    // tested first. After an early return the destructor has nothing to restore.
    if (!viewport || !compositors || !compositors->hasCompositorChain(viewport))
        return;
    for (Ogre::CompositorInstance* instance : compositors->getCompositorChain(viewport)->getCompositorInstances()) {
        if (!instance->getEnabled())
            continue;
        instance->setEnabled(false);
        paused.push_back(instance);
    }
}

CompositorPause::~CompositorPause()
{
    for (Ogre::CompositorInstance* instance : paused)
        instance->setEnabled(true);
}
