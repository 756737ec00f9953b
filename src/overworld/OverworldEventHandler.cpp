/*
 * Saves and restores the event check interval; writeXml and readXml must agree on the element
 * names, or a saved interval is ignored on loading.
 */
#include "overworld/OverworldEventHandler.h"

#include "framework/XmlWrite.h"

void OverworldEventHandler::writeXml(std::ostream& out) const
{
    writeXmlOpenTag(out, "overworldEventHandler", 0);
    writeXmlReal(out, "checkIntervalTimer", checkIntervalTimer, 1);
    writeXmlOpenTag(out, "/overworldEventHandler", 0);
}

void OverworldEventHandler::readXml(const XmlNode* parent)
{
    if (const XmlNode* timer = findChild(findChild(parent, "overworldEventHandler"), "checkIntervalTimer"))
        checkIntervalTimer = readXmlReal(timer);
}
