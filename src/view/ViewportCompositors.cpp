/*
 * Passes compositor changes for one viewport on to Ogre. add checks that the compositor exists as
 * a resource, while setEnabled and remove check that it is in the viewport's chain, so calling
 * them for one that was not added does nothing.
 */
#include "view/ViewportCompositors.h"

#include <OgreCompositorChain.h>
#include <OgreCompositorManager.h>
#include <OgreLogManager.h>

Ogre::CompositorInstance* ViewportCompositors::add(const std::string& compositorName)
{
    Ogre::CompositorManager& compositors = Ogre::CompositorManager::getSingleton();
    if (!compositors.resourceExists(compositorName)) {
        Ogre::LogManager::getSingleton().logMessage("Screen effect '" + compositorName + "' is not installed");
        return nullptr;
    }
    // Position -1 appends to the end of the chain, so effects apply in the order they were added.
    return compositors.addCompositor(viewport, compositorName, -1);
}

void ViewportCompositors::setEnabled(const std::string& compositorName, bool enabled)
{
    Ogre::CompositorManager& compositors = Ogre::CompositorManager::getSingleton();
    // Asked first because getCompositorChain creates a chain for a viewport that has none.
    if (compositors.hasCompositorChain(viewport) &&
        compositors.getCompositorChain(viewport)->getCompositor(compositorName))
        compositors.setCompositorEnabled(viewport, compositorName, enabled);
}

void ViewportCompositors::remove(const std::string& compositorName)
{
    Ogre::CompositorManager& compositors = Ogre::CompositorManager::getSingleton();
    if (compositors.hasCompositorChain(viewport) &&
        compositors.getCompositorChain(viewport)->getCompositor(compositorName))
        compositors.removeCompositor(viewport, compositorName);
}
