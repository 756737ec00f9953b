/*
 * Turns recorded positions into text lines held in memory and writes the whole list out on
 * request; savedLines marks how far the last complete save reached.
 */
#include "MountPointLog.h"

#include <OGRE/OgreStringConverter.h>

#include "framework/AtomicFile.h"
#include "framework/MathHelpers.h"
#include "framework/XmlWrite.h"

namespace vantor {

const std::vector<std::string>& MountPointLog::mountPointNames()
{
    static const std::vector<std::string> names = {"cockpit", "chase",   "engine1",   "engine2",  "weapon1", "weapon2",
                                                   "weapon3", "weapon4", "damage1",   "damage2",  "turret1", "turret2",
                                                   "turret3", "turret4", "hangarBeg", "hangarEnd"};
    return names;
}

std::string MountPointLog::formatCoordinate(float value)
{
    return Ogre::StringConverter::toString(ceilHundredths(value));
}

std::string MountPointLog::coordinateLine(const Ogre::Vector3& position)
{
    return " x=\"" + formatCoordinate(position.x) + "\" y=\"" + formatCoordinate(position.y) + "\" z=\"" +
           formatCoordinate(position.z) + "\"/>";
}

// The two lines must go in together, name first, because unsavedRecords halves the line count: six
// lines with four saved make one unsaved record.
void MountPointLog::record(const std::string& name, const Ogre::Vector3& position)
{
    lines.push_back(name);
    lines.push_back(coordinateLine(position));
}

bool MountPointLog::save(const std::string& fileName)
{
    AtomicFile file;
    if (!openFileInExeFolder(fileName, "", file))
        return false;
    for (const std::string& line : lines)
        file << line << "\r\n";
    // A failed commit returns before savedLines changes, so the records still count as unsaved.
    if (!file.commit())
        return false;
    savedLines = lines.size();
    return true;
}

} // namespace vantor
