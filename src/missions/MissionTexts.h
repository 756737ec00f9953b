#pragma once
// The mission texts on screen: the flight HUD's mission text and its secondary text, and the tactical map's
// pair, each a GUI window by its path. A window that is not loaded is skipped, so the missions run without
// a HUD (tests, the tactical map before it comes). The HUD text's home position is taken when the manager is
// made; a mission slides the text in from 500 pixels to its left over one second.
#include <CEGUI/UDim.h>
#include <CEGUI/Vector.h>

#include <string>
#include <vector>

class MissionTexts
{
public:
    enum class Pane { Hud, HudSecondary, Tactical, TacticalSecondary };

    MissionTexts();
    // The HUD text goes back home.
    void restoreHome();
    // Writes the single blank that the manager starts every pane with.
    void blankAll();
    // The pane gets the empty text and is hidden.
    void clear(Pane pane);
    // Shows the pane and appends each line with a line break.
    void append(Pane pane, const std::vector<std::string>& lines);
    // The HUD text placed at its home moved right by the offset in pixels (negative: left).
    void placeHud(float pixelOffset);
    std::string text(Pane pane) const;
    // The mission screen shows the HUD's main and secondary mission texts.
    void fillMissionScreen() const;

private:
    CEGUI::UVector2 home;
    bool hasHome = false;
};
