/*
 * Prefixes each text and passes it straight on; nothing is buffered here.
 */
#include "overworld/MapLog.h"

#include <OgreLog.h>

void MapLog::line(const std::string& text) const
{
    if (log)
        log->logMessage("Overworld: " + text);
}
