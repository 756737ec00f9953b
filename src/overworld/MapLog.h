#pragma once
// One line in the engine's log, prefixed "Overworld: ", for what happened on the map and around its
// encounters; nothing without a log. A value service: the map's controller is handed it and passes it to
// the services that write lines.
#include <string>

namespace Ogre {
class Log;
}

class MapLog
{
public:
    // The log may be null (headless tests): then nothing is written.
    explicit MapLog(Ogre::Log* log = nullptr) : log(log) {}

    void line(const std::string& text) const;

private:
    Ogre::Log* log;
};
