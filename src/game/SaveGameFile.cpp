/*
 * Writes one save file from top to bottom: name check, atomic open, header, then the map's and the
 * docked mode's own elements.
 */
#include "game/SaveGameFile.h"

#include "framework/FileHelpers.h"
#include "framework/NameTablesMissions.h"
#include "framework/XmlWrite.h"
#include "game/DockedMode.h"
#include "game/StrategicMap.h"

bool SaveGameFile::write(const std::string& name, bool autosave, int startKind, const std::string& dateSaved,
                         StrategicMap* map, DockedMode* docked)
{
    if (!isPlainFileName(name))
        return false;
    AtomicFile out;
    if (!openFileInExeFolder(name + extension, folderFor(autosave), out))
        return false;
    writeXmlLine(out, "<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    writeXmlInt(out, "version", version, 0);
    writeXmlString(out, "startType", startTypeToText(startKind), 0);
    writeXmlString(out, "dateSaved", dateSaved, 0);
    if (map)
        map->writeXml(out);
    if (docked)
        docked->writeXml(out);
    // Every earlier return leaves the file uncommitted; only here does the new save take the place
    // of the old one.
    return out.commit();
}
