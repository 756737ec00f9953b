#pragma once

#include <OGRE/OgreLogManager.h>

#include <string>

namespace platform {

// Writes a line to the engine's log when there is one; layers used before the engine starts stay quiet.
inline void logToEngine(const std::string& line)
{
    if (Ogre::LogManager::getSingletonPtr())
        Ogre::LogManager::getSingleton().logMessage(line);
}

} // namespace platform
