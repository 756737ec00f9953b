#pragma once
// One line in the engine's log, prefixed "Docked: ", for what the player did while docked; nothing
// without a log. A value service: the docked mode owns it and hands it to its screens.
#include <string>

namespace Ogre {
class Log;
}

class DockedLog
{
public:
    // The log may be null (headless tests): then nothing is written.
    explicit DockedLog(Ogre::Log* log) : log(log) {}

    void line(const std::string& text) const;

private:
    Ogre::Log* log;
};
