// Tactical: the research screen's place among the screens.
#include "tactical/Tactical.h"

#include "game/ResearchControl.h"
#include "game/SpaceHost.h"

void Tactical::setResearchManager(ResearchControl* research)
{
    if (researchScreen)
        researchScreen->setResearchManager(research ? research->getManager() : nullptr);
}

void Tactical::openResearchScreen()
{
    if (!researchScreen) {
        host.playCue(InterfaceSoundCues::Cue::Deny00);
        return;
    }
    // A refusal from the screen ends here, before mouse mode, hover window, current screen or
    // selection has been touched.
    if (!researchScreen->openResearchScreen())
        return;
    setMouseModeGui();
    if (windows)
        windows->setHoverWindow("Research/txtMouseOver");
    screen = TacticalScreen::Research;
    adjustSelectionForScreen();
}

void Tactical::refreshResearchScreen()
{
    // A false result from the refresh is the signal to leave for the main screen; without a
    // research screen nothing happens.
    if (researchScreen && !researchScreen->refreshResearchScreen(frameTime))
        returnToMainScreen();
}
