#pragma once
// The editor's status lines: the message line, shown for 20 seconds after each message, the ship count
// line ("Ship Count", then each faction owning placed ships with its count, refreshed 120 times a second),
// and the mouse-over label, which follows the cursor and flips to its left or above it near the right or
// bottom edge so that it stays on screen.

#include <OGRE/OgreVector.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class DataLibrary;

class EditorStatus
{
public:
    static constexpr float messageDuration = 20.0f; // seconds
    static constexpr float shipCountInterval = 1.0f / 120.0f;

    explicit EditorStatus(const DataLibrary& library) : library(library) {}

    void showMessage(const std::string& text);
    void updateMessage(float seconds);

    void updateShipCount(float seconds, const std::vector<std::pair<std::uint32_t, int>>& shipsByFaction);
    std::string shipCountText(const std::vector<std::pair<std::uint32_t, int>>& shipsByFaction) const;

    // Where the mouse-over label goes for the cursor at (x, y), as fractions of the window.
    static Ogre::Vector2 mouseOverPlace(float x, float y);
    void showMouseOver(const std::vector<std::string>& lines, float x, float y);
    void hideMouseOver();

private:
    const DataLibrary& library;
    float messageTimer = 0;
    float shipCountTimer = shipCountInterval;
};
