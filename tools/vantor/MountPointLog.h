#pragma once
// The recorded mount points: per record a name line and a coordinate line
// ` x="X" y="Y" z="Z"/>`, each value rounded up to hundredths and written in the general form of a
// float with six significant digits (12 as "12", 1.5 as "1.5", -0.001 as "-0"). The list only grows
// while the editor lives; saving writes all of it to a file, lines ending in CR LF, which the
// designer copies into the ship definitions by hand.
#include <OGRE/OgreVector.h>

#include <string>
#include <vector>

namespace vantor {

class MountPointLog
{
public:
    // The mount-point names the panel offers, in the panel's order.
    static const std::vector<std::string>& mountPointNames();
    static std::string coordinateLine(const Ogre::Vector3& position);
    // One value as the panel and the file show it: rounded up to hundredths, general float form.
    static std::string formatCoordinate(float value);

    void record(const std::string& name, const Ogre::Vector3& position);
    const std::vector<std::string>& getLines() const { return lines; }

    // Replaces the file in the program's folder with every recorded line; false, leaving the old
    // file as it was, when it could not be written completely.
    bool save(const std::string& fileName);
    // Records made since the last successful save (all of them before the first).
    std::size_t unsavedRecords() const { return (lines.size() - savedLines) / 2; }

private:
    std::vector<std::string> lines;
    std::size_t savedLines = 0;
};

} // namespace vantor
