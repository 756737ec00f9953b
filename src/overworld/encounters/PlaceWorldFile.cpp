/*
 * Loads a map object's world file into the caller's document, turning a parse failure into a log
 * line and a false result, so callers handle one kind of failure only.
 */
#include "overworld/encounters/PlaceWorldFile.h"

#include "framework/FileHelpers.h"
#include "framework/XmlDocument.h"
#include "overworld/objects/MapOverworldObject.h"

namespace {

const char* const worldFileFolder = "Data/MainGame";

} // namespace

bool PlaceWorldFile::read(const MapOverworldObject& place, XmlDocument& document, const MapLog& log)
{
    const std::string& fileName = place.getWorldFile();
    try {
        // The name is tested first, so one that fails never reaches the load.
        return isPlainFileName(fileName) && document.load(worldFileFolder, fileName + ".xml");
    } catch (const XmlParseError& error) {
        log.line(std::string("world file not read: ") + error.what());
        return false;
    }
}
