/*
 * Drives three text windows of the editor from the caller's updates. The message and the ship
 * count each run on a countdown that falls only when their update method is called, while the
 * mouse-over label is shown and hidden on request. The window paths come from the editorwindows
 * constants.
 */
#include "editor/EditorStatus.h"

#include "data/DataLibrary.h"
#include "editor/EditorWindows.h"
#include "framework/GuiHelpers.h"

#include <CEGUI/Window.h>

namespace {
// All three are fractions of the window, like the cursor position they are compared with and added
// to.
constexpr float labelOffset = 0.02f;
constexpr float labelFlip = 0.2f;
constexpr float flipBeyond = 0.82f;
} // namespace

void EditorStatus::showMessage(const std::string& text)
{
    setWindowText(editorwindows::message, text);
    messageTimer = messageDuration;
}

// The timer stops falling once it is below zero, and from then on each call just hides the window
// again. It starts at 0, so the first update that passes any time hides the line.
void EditorStatus::updateMessage(float seconds)
{
    if (messageTimer >= 0)
        messageTimer -= seconds;
    if (messageTimer < 0)
        hideWindow(editorwindows::message);
}

void EditorStatus::updateShipCount(float seconds, const std::vector<std::pair<std::uint32_t, int>>& shipsByFaction)
{
    // The call that uses up the interval still returns, and the next one rebuilds the text. With
    // 1/60 second per call, that is every second call.
    if (shipCountTimer > 0) {
        shipCountTimer -= seconds;
        return;
    }
    shipCountTimer = shipCountInterval;
    getWindow(editorwindows::shipCount)->setText(shipCountText(shipsByFaction));
}

std::string EditorStatus::shipCountText(const std::vector<std::pair<std::uint32_t, int>>& shipsByFaction) const
{
    std::string text = "Ship Count";
    if (shipsByFaction.empty())
        return text + " - no ships...";
    for (const auto& [faction, ships] : shipsByFaction)
        text += "  -  " + library.getFactionName(faction) + ": " + std::to_string(ships);
    return text;
}

// Each axis is judged alone: a cursor at (0.9, 0.5) gives (0.7, 0.52), left of the cursor but
// still below it.
Ogre::Vector2 EditorStatus::mouseOverPlace(float x, float y)
{
    return {x > flipBeyond ? x - labelFlip : x + labelOffset, y > flipBeyond ? y - labelFlip : y + labelOffset};
}

void EditorStatus::showMouseOver(const std::vector<std::string>& lines, float x, float y)
{
    CEGUI::Window* label = getWindow(editorwindows::mouseOver);
    // The lines are appended, so the old text has to go first. No separator is put between them; a
    // line that should end in a break must carry it.
    label->setText("");
    label->show();
    for (const std::string& line : lines)
        label->appendText(line);
    const Ogre::Vector2 place = mouseOverPlace(x, y);
    label->setPosition(CEGUI::UVector2(CEGUI::UDim(place.x, 0), CEGUI::UDim(place.y, 0)));
}

void EditorStatus::hideMouseOver()
{
    hideWindow(editorwindows::mouseOver);
}
