#pragma once
// The docked main screen's own windows: the docked message line, the typed summary of the base on the
// left and the player's mission rows with their cancel buttons. Its per-frame steps run only while the
// main screen is shown, so time on other screens does not count.
//
// Edge cases: an empty docking message leaves the line as it was (hidden at first); at most one
// character is typed per frame; a line being typed when the summary is rebuilt is finished first; only
// three mission rows exist; without the map's link the summary and rows stay empty.
#include <deque>
#include <string>

#include "game/DockedMapLink.h"

class DockedEvents;
class ModeHost;

class DockedMainScreen
{
public:
    static constexpr int missionRows = 3;
    static constexpr float charInterval = 1.0f / 120.0f;
    // How long the summary stays after its last line, per line.
    static constexpr float secondsPerLeftLine = 20.0f;

    explicit DockedMainScreen(ModeHost& host);

    void setLink(DockedMapLink* mapLink) { link = mapLink; }
    void subscribeEvents(DockedEvents& events);

    // An empty text changes nothing.
    void showDockedMessage(const std::string& text, float seconds);
    void updateDockedMessage(float frameTime);
    void refreshLeftText();
    void updateLeftText(float frameTime);
    void refreshMissionRows();
    void clearMissionRows();
    void cancelMission(int row);

private:
    static std::string rowPath(int row);

    ModeHost& host;
    DockedMapLink* link = nullptr;
    std::string messageText;
    float messageTime = -1.0f;
    std::deque<std::string> leftQueue;
    std::string leftLine;
    float charTimer = 0.0f;
    float leftHideTimer = 0.0f;
};
