/*
 * Drives three independent groups of windows: a countdown for the message line, a queue typed out
 * by character for the summary, and mission rows redrawn from the map link. The show and refresh
 * methods load the state, and the update methods use it up with the frame time.
 */
#include "docked/DockedMainScreen.h"

#include <CEGUI/widgets/PushButton.h>

#include "docked/DockedEvents.h"
#include "framework/GuiHelpers.h"
#include "game/ModeHost.h"

namespace {

const char* const messagePath = "DockedMain/txDockedMessage";
const char* const leftPath = "DockedMain/txtLeft";

} // namespace

DockedMainScreen::DockedMainScreen(ModeHost& host) : host(host)
{
    setWindowText(messagePath, " ");
    hideWindow(messagePath);
}

std::string DockedMainScreen::rowPath(int row)
{
    // Rows count from 0 in the code and from 1 in the layout, so row 0 is
    // "DockedMain/txtMission1".
    return "DockedMain/txtMission" + std::to_string(row + 1);
}

void DockedMainScreen::subscribeEvents(DockedEvents& events)
{
    for (int row = 0; row < missionRows; ++row)
        events.subscribe(rowPath(row) + "/btnCancelMission", CEGUI::PushButton::EventClicked,
                         [this, row] { cancelMission(row); });
}

void DockedMainScreen::showDockedMessage(const std::string& text, float seconds)
{
    if (text.empty())
        return;
    // Only stored here: updateDockedMessage writes it to the window, and a newer message replaces
    // both the text and the time left.
    messageText = text;
    messageTime = seconds;
}

void DockedMainScreen::updateDockedMessage(float frameTime)
{
    messageTime -= frameTime;
    if (messageTime > 0.0f) {
        setWindowText(messagePath, messageText);
        return;
    }
    hideWindow(messagePath);
}

void DockedMainScreen::refreshLeftText()
{
    if (!link)
        return;
    setWindowText(leftPath, "");
    leftQueue.clear();
    leftQueue.push_back(link->baseDisplayName() + "...");
    if (const int hangar = link->hangarShipCount(); hangar > 0)
        leftQueue.push_back("Ship(s) in hangar " + std::to_string(hangar) + "...");
    if (const int hired = link->hiredShipsInRange(); hired > 0)
        leftQueue.push_back("Hired ship(s) in range " + std::to_string(hired) + "...");
    charTimer = charInterval;
    // One to three lines are queued, so this starts at 20, 40 or 60 seconds; it runs down only
    // after the typing is done.
    leftHideTimer = static_cast<float>(leftQueue.size()) * secondsPerLeftLine;
}

void DockedMainScreen::updateLeftText(float frameTime)
{
    if (!leftLine.empty()) {
        charTimer -= frameTime;
        if (charTimer > 0.0f)
            return;
        appendWindowText(leftPath, leftLine.substr(0, 1));
        leftLine.erase(0, 1);
        // The overshoot is dropped, so at 60 frames a second 60 characters are typed a second, not
        // 120.
        charTimer = charInterval;
        return;
    }
    if (!leftQueue.empty()) {
        leftLine = leftQueue.front();
        leftQueue.pop_front();
        // Taking a line from the queue uses a frame of its own, in which only the line break is
        // added.
        appendWindowText(leftPath, " \n");
        return;
    }
    leftHideTimer -= frameTime;
    if (leftHideTimer < 0.0f)
        hideWindow(leftPath);
}

void DockedMainScreen::clearMissionRows()
{
    for (int row = 0; row < missionRows; ++row) {
        setWindowText(rowPath(row), " ");
        hideWindow(rowPath(row) + "/btnCancelMission");
    }
}

void DockedMainScreen::refreshMissionRows()
{
    clearMissionRows();
    if (!link)
        return;
    const std::vector<DockedMissionRow> missions = link->playerMissions();
    for (int row = 0; row < missionRows && row < static_cast<int>(missions.size()); ++row) {
        setWindowText(rowPath(row), "Mission - " + missions[row].name);
        if (missions[row].canBeCancelled)
            showWindow(rowPath(row) + "/btnCancelMission");
    }
}

void DockedMainScreen::cancelMission(int row)
{
    // The missions are counted anew at the click, and a row past their end is ignored.
    if (!link || row >= static_cast<int>(link->playerMissions().size()))
        return;
    link->cancelPlayerMission(row);
    host.playCue(InterfaceCue::BaseCaptured00);
    // The missions after the cancelled one may now belong to other rows.
    refreshMissionRows();
}
