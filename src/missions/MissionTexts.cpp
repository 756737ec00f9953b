/*
 * Writes mission texts into GUI windows, which are looked up by path on every call instead of
 * being kept, so a window that is loaded later is picked up. The one thing remembered is the HUD
 * text's home position, from which sliding offsets are measured.
 */
#include "missions/MissionTexts.h"

#include "framework/WindowPath.h"

#include <CEGUI/Window.h>

namespace {

const char* pathOf(MissionTexts::Pane pane)
{
    switch (pane) {
    case MissionTexts::Pane::Hud:
        return "HUD/txtMissionHUDText";
    case MissionTexts::Pane::HudSecondary:
        return "HUD/txtMissionHUDText/txtSecondaryText";
    case MissionTexts::Pane::Tactical:
        return "Tactical/txtMissionTacticalText";
    case MissionTexts::Pane::TacticalSecondary:
        return "Tactical/txtMissionTacticalText/txtSecondaryText";
    }
    return "";
}

} // namespace

MissionTexts::MissionTexts()
{
    // Taken only here: if the window is missing now, hasHome stays false and placeHud() leaves the
    // text where it is, even once the window exists.
    if (const CEGUI::Window* window = findWindowByPath(pathOf(Pane::Hud))) {
        home = window->getPosition();
        hasHome = true;
    }
}

void MissionTexts::restoreHome()
{
    placeHud(0.0f);
}

void MissionTexts::blankAll()
{
    for (const Pane pane : {Pane::Hud, Pane::HudSecondary, Pane::Tactical, Pane::TacticalSecondary})
        if (CEGUI::Window* window = findWindowByPath(pathOf(pane)))
            window->setText(" ");
}

void MissionTexts::clear(Pane pane)
{
    CEGUI::Window* window = findWindowByPath(pathOf(pane));
    if (!window)
        return;
    window->setText("");
    window->hide();
}

void MissionTexts::append(Pane pane, const std::vector<std::string>& lines)
{
    CEGUI::Window* window = findWindowByPath(pathOf(pane));
    if (!window)
        return;
    window->show();
    // The old text is kept in front, including the blank from blankAll(): " " with the lines "A"
    // and "B" becomes " A", "B", each ended by a line break.
    std::string text = window->getText().c_str();
    for (const std::string& line : lines)
        text += line + "\n";
    window->setText(text);
}

void MissionTexts::placeHud(float pixelOffset)
{
    CEGUI::Window* window = findWindowByPath(pathOf(Pane::Hud));
    if (!window || !hasHome)
        return;
    // Works on a copy of home, so offsets do not add up: -500 followed by -250 leaves the text 250
    // pixels left of home.
    CEGUI::UVector2 position = home;
    position.d_x.d_offset += pixelOffset;
    window->setPosition(position);
}

std::string MissionTexts::text(Pane pane) const
{
    const CEGUI::Window* window = findWindowByPath(pathOf(pane));
    return window ? window->getText().c_str() : "";
}

void MissionTexts::fillMissionScreen() const
{
    CEGUI::Window* window = findWindowByPath("MissionScreen/frmMissions/txtObjectives");
    if (window)
        window->setText(text(Pane::Hud) + "\n" + text(Pane::HudSecondary));
}
