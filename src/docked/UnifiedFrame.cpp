/*
 * Copies the player's health fraction and credits from the map link into the frame's two windows,
 * found below the given sheet's name.
 */
#include "docked/UnifiedFrame.h"

#include "framework/GuiHelpers.h"
#include "game/DockedMapLink.h"

void refreshUnifiedFrame(const std::string& sheet, const DockedMapLink* link)
{
    if (!link)
        return;
    setProgressBar(sheet + "/UnifiedFrame/healthBG/Health", link->playerHealthFraction());
    setWindowText(sheet + "/UnifiedFrame/CreditsFrame/txtCredits", "Credits: " + std::to_string(link->credits()));
}
