/*
 * Passes prefixed lines to Ogre's log at its default level.
 */
#include "docked/DockedLog.h"

#include <OgreLog.h>

void DockedLog::line(const std::string& text) const
{
    if (log)
        log->logMessage("Docked: " + text);
}
