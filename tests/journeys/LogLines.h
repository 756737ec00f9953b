#pragma once
// The engine log's lines while a journey plays: what the game says it did, taken step by step.
#include <OgreLog.h>
#include <OgreLogManager.h>

#include <string>
#include <utility>
#include <vector>

class LogLines : public Ogre::LogListener
{
public:
    LogLines() { Ogre::LogManager::getSingleton().getDefaultLog()->addListener(this); }
    ~LogLines() override
    {
        if (Ogre::LogManager* manager = Ogre::LogManager::getSingletonPtr())
            manager->getDefaultLog()->removeListener(this);
    }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel /*level*/, bool /*maskDebug*/,
                       const Ogre::String& /*logName*/, bool& /*skip*/) override
    {
        lines.push_back(message);
    }
    // The lines since the last take.
    std::vector<std::string> take() { return std::exchange(lines, {}); }
    const std::vector<std::string>& peek() const { return lines; }

private:
    std::vector<std::string> lines;
};
