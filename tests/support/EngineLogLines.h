/*
 * Registers itself with Ogre's default log on construction and collects messages until it is
 * destroyed, so the log manager has to exist before it and outlast it.
 */
#pragma once
// The engine log's lines while it lives, so a test reads what the game wrote there.
#include <OgreLog.h>
#include <OgreLogManager.h>

#include <algorithm>
#include <string>
#include <vector>

class EngineLogLines : public Ogre::LogListener
{
public:
    std::vector<std::string> lines;
    EngineLogLines() { Ogre::LogManager::getSingleton().getDefaultLog()->addListener(this); }
    ~EngineLogLines() override { Ogre::LogManager::getSingleton().getDefaultLog()->removeListener(this); }
    // The log holds this object's address, and a copy would never have been registered.
    EngineLogLines(const EngineLogLines&) = delete;
    EngineLogLines& operator=(const EngineLogLines&) = delete;
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&, bool&) override
    {
        lines.push_back(message);
    }
    // Case-sensitive search within single lines; text spread over two messages is not found.
    bool mentions(const std::string& text) const
    {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
};
