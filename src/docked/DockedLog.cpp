#include "docked/DockedLog.h"

#include <OgreLogManager.h>

void logDocked(const std::string& line)
{
    if (Ogre::LogManager* log = Ogre::LogManager::getSingletonPtr())
        log->logMessage("Docked: " + line);
}
