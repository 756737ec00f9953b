#pragma once
// The interval of the map's event checks, carried through the save game. It stays as constructed (180 s) unless a
// loaded save sets it; every save writes its current value.
// Element: "overworldEventHandler" at level 0 holding "checkIntervalTimer" (a real) at level 1.
// Edge cases: reading a document without the element, or an element without "checkIntervalTimer", changes nothing.

#include "framework/XmlRead.h"

#include <ostream>

class OverworldEventHandler
{
public:
    static constexpr float defaultCheckInterval = 180.0f;

    void writeXml(std::ostream& out) const;
    // Reads the first "overworldEventHandler" child of the parent element (the save document).
    void readXml(const XmlNode* parent);

    float getCheckIntervalTimer() const { return checkIntervalTimer; }
    void setCheckIntervalTimer(float seconds) { checkIntervalTimer = seconds; }

private:
    float checkIntervalTimer = defaultCheckInterval;
};
