// GameState: the in-game menu and its save dialog, the difficulty screen, the defeat screen's buttons and the
// help buttons that open the guide. The windows' events are bound once, on the first entry.
#include "frontend/ControlMapping.h"
#include "frontend/GuidePages.h"
#include "frontend/Options.h"
#include "frontend/SaveAndLoad.h"
#include "game/GameShell.h"
#include "game/GameState.h"
#include "game/InterfaceSoundCues.h"
#include "game/MissionControl.h"
#include "game/StrategicMap.h"
#include "world/WorldFactory.h"

namespace {

// Drives the in-game menu and the screens reached from it by showing, hiding and moving named
// windows. bindMenuWindows ties the buttons to their handlers, and showInGameMenu rebuilds the
// menu in steps: which buttons are visible, the save dialog closed, the right exit button, then
// the stacking. The handlers record where the player is in mode, menuScreen, menuScreenOpen and
// textEntryActive, so a change to a window usually needs the matching change to these.
const char* const exitButton = "InGameMenu/btnExit";
const char* const exitSimulatorButton = "InGameMenu/btnExitSimulator";
// The code below compares button paths with == on the pointers, not on the text. The arrays
// therefore have to hold these constants themselves; a second literal with the same path need not
// compare equal.
const char* const saveButton = "InGameMenu/btnSave";
// The nine buttons of the menu; the save dialog hides all but the save button.
const char* const menuButtons[] = {"InGameMenu/btnResume",
                                   "InGameMenu/btnGuide",
                                   saveButton,
                                   "InGameMenu/btnLoad",
                                   "InGameMenu/btnOptions",
                                   "InGameMenu/btnControlMapping",
                                   "InGameMenu/btnDifficulty",
                                   exitButton,
                                   exitSimulatorButton};
// The menu's buttons from top to bottom; the shown ones stand one under the other from the first slot down.
const char* const stackOrder[] = {"InGameMenu/btnResume",
                                  saveButton,
                                  "InGameMenu/btnLoad",
                                  "InGameMenu/btnOptions",
                                  "InGameMenu/btnControlMapping",
                                  "InGameMenu/btnDifficulty",
                                  "InGameMenu/btnGuide",
                                  exitButton,
                                  exitSimulatorButton};
// At most eight buttons show at once, since one of the two exit buttons is always left out of the
// stack: the tops then run from 0.22, 0.285 and so on to 0.22 + 7 * 0.065 = 0.675.
const float firstSlotTop = 0.22f;
const float slotStep = 0.065f;
const char* const saveDialog = "InGameMenu/Save";
const char* const saveList = "InGameMenu/Save/lstSaveGames";
const char* const saveNameBox = "InGameMenu/Save/edtSaveFileName";
// The help buttons of the screens whose layouts carry one.
const char* const helpButtons[] = {"Overworld/btnHelp",  "DockedMain/btnHelp",  "Research/btnHelp",
                                   "Shipyard/btnHelp",   "Tactical/btnHelp",    "Base/btnHelp",
                                   "Build/btnHelp",      "CommandShip/btnHelp", "FormationManager/btnHelp",
                                   "ShipSwitch/btnHelp", "Difficulty/btnGuide"};
const char* const memorableBox = "Difficulty/Main/chkMemorable";
const char* const forgivingBox = "Difficulty/Main/chkForgiving";
const char* const gameBreakingBox = "Difficulty/Main/chkGameBreaking";
// The load screen of the menu returns to the game.
const int gameOpener = 1;

} // namespace

void GameState::bindMenuWindows()
{
    if (menuWindowsBound)
        return;
    menuWindowsBound = true;
    // The bound actions capture this, so the GameState has to outlive the bindings or at least any
    // click that reaches them. Members such as input are looked up at the click, not when the
    // binding is made.
    const auto click = [this](const char* path, std::function<void()> action) {
        shell.bindGuiEvent(path, GuiEvent::Clicked, std::move(action));
    };
    click("InGameMenu/btnResume", [this] { input->toggleInGameMenu(); });
    click("InGameMenu/btnGuide", [this] { openGuideForMode(); });
    for (const char* help : helpButtons)
        click(help, [this] { openGuideForMode(); });
    click(saveButton, [this] { openSaveDialog(); });
    click("InGameMenu/Save/btnSaveOk", [this] { saveFromMenu(); });
    click("InGameMenu/Save/btnSaveCancel", [this] { cancelSaveDialog(); });
    shell.bindGuiEvent(saveList, GuiEvent::SelectionChanged, [this] { onSaveListSelection(); });
    shell.bindGuiEvent(saveList, GuiEvent::DoubleClick, [this] { saveFromMenu(); });
    click("InGameMenu/btnLoad", [this] { openLoadScreen(); });
    click("Defeat/btnLoadLastSave", [this] { openLoadFromDefeat(); });
    click("Defeat/btnHintsAndTips", [this] { openGuideForMission(); });
    click("InGameMenu/btnOptions", [this] { openOptions(); });
    click("InGameMenu/btnControlMapping", [this] { openControlMapping(); });
    click("InGameMenu/btnDifficulty", [this] { openDifficultyScreen(); });
    // Back uses the same toggle as Resume, which leaves it to the input object to tell by the mode
    // which of the two screens is being left.
    click("Difficulty/btnBack", [this] { input->toggleInGameMenu(); });
    // Each box is read after the click has changed it.
    shell.bindGuiEvent(memorableBox, GuiEvent::MouseClick, [this] { onDifficultyBoxClicked(memorableBox, 0, 1); });
    // The two numbers are the levels for a ticked and an unticked box. Unticking Memorable gives
    // 1, unticking either of the others gives 0, so each click ends on a definite level and never
    // on none.
    shell.bindGuiEvent(forgivingBox, GuiEvent::MouseClick, [this] { onDifficultyBoxClicked(forgivingBox, 1, 0); });
    shell.bindGuiEvent(gameBreakingBox, GuiEvent::MouseClick,
                       [this] { onDifficultyBoxClicked(gameBreakingBox, 2, 0); });
    // These buttons leave the difficulty level alone: each click passes its fraction to the world
    // once, so a second click applies it again.
    click("Difficulty/btnDifficulty10", [this] { applyHealthPenalty(0.1f); });
    click("Difficulty/btnDifficulty20", [this] { applyHealthPenalty(0.2f); });
    click("Difficulty/btnDifficulty30", [this] { applyHealthPenalty(0.3f); });
    click(exitButton, [this] { exitToMainMenu(); });
    click(exitSimulatorButton, [this] { endSimulator(); });
}

void GameState::showInGameMenu()
{
    shell.setGuiSheet(GuiSheet::InGameMenu);
    // Has to run before the exit buttons are settled, because it makes the ordinary exit button
    // visible without asking whether this is a simulator. It also brings back what an open save
    // dialog had hidden.
    refreshMenuButtons();
    closeSaveDialog();
    menuScreenOpen = false;
    menuScreen = MenuScreen::None;
    const bool simulator = overworld && overworld->isSimulator();
    shell.setWindowVisible(exitButton, !simulator);
    shell.setWindowVisible(exitSimulatorButton, simulator);
    // Stacking comes last and repeats the same conditions as the visibility calls. If the two ever
    // disagree, the column shows a gap or a button stands at an old position.
    stackMenuButtons(simulator);
}

void GameState::stackMenuButtons(bool simulator)
{
    const bool saveShown = isSaveOffered();
    float top = firstSlotTop;
    for (const char* button : stackOrder) {
        const bool hidden = (button == saveButton && !saveShown) || (button == exitButton && simulator) ||
                            (button == exitSimulatorButton && !simulator);
        if (hidden)
            continue;
        // Only shown buttons use up a slot. With saving offered, Resume stands at 0.22, Save at
        // 0.285 and Load at 0.35; without it Load moves up to 0.285 and everything after it
        // follows.
        shell.setWindowTop(button, top);
        top += slotStep;
    }
}

void GameState::refreshMenuButtons()
{
    for (const char* button : menuButtons) {
        if (button == exitSimulatorButton)
            continue;
        shell.setWindowVisible(button, button != saveButton || isSaveOffered());
    }
}

// Both the visibility and the stacking ask this, which keeps them agreed on whether Save takes a
// slot. A lost game never offers it, whatever isSaveAllowed says.
bool GameState::isSaveOffered() const
{
    return !gameLost && isSaveAllowed();
}

// Also runs each time the menu is shown, usually with no dialog open, so it must stay harmless
// when there is nothing to close.
void GameState::closeSaveDialog()
{
    shell.setWindowVisible(saveDialog, false);
    menuScreenOpen = false;
    textEntryActive = false;
}

void GameState::openSaveDialog()
{
    shell.setWindowVisible(saveDialog, true);
    for (const char* button : menuButtons)
        if (button != saveButton)
            shell.setWindowVisible(button, false);
    menuScreenOpen = true;
    // The box starts empty on each opening, so a name typed or picked earlier is not carried over.
    shell.setWindowText(saveNameBox, "");
    shell.fillSaveList(saveList, SaveAndLoad::saveFolder);
    shell.activateWindow(saveNameBox);
    // Pairs with closeSaveDialog, which clears it. Since showInGameMenu goes through
    // closeSaveDialog too, the flag does not outlive the dialog when the menu is rebuilt by
    // another route.
    textEntryActive = true;
    playCue(InterfaceSoundCues::Cue::TacticalMenuEnter);
    menuScreen = MenuScreen::Save;
}

void GameState::onSaveListSelection()
{
    // The save's name is taken from the entry's tooltip, not from its visible text, so whatever
    // fills the list has to put it there. An empty result leaves the typed name untouched.
    const std::string name = shell.selectedListTooltip(saveList);
    if (name.empty())
        return;
    shell.setWindowText(saveNameBox, name);
    playCue(InterfaceSoundCues::Cue::ListBoxItemSelect);
}

// openSaveDialog hid the buttons without moving them, so their slots are not worked out again
// here.
void GameState::cancelSaveDialog()
{
    refreshMenuButtons();
    closeSaveDialog();
}

void GameState::openLoadScreen()
{
    if (saveAndLoad)
        saveAndLoad->openLoad(gameOpener);
    playCue(InterfaceSoundCues::Cue::TacticalMenuEnter);
    menuScreenOpen = true;
    menuScreen = MenuScreen::Load;
}

// The defeat screen stays in its mode: Escape or the load screen's back button leave the list for the menu.
void GameState::openLoadFromDefeat()
{
    // Tested before the menu opens; otherwise the player would be taken off the defeat screen with
    // no list to load from.
    if (!saveAndLoad)
        return;
    // The menu goes first because showInGameMenu resets menuScreen and menuScreenOpen, which
    // openLoadScreen then sets for the list.
    openInGameMenu();
    openLoadScreen();
}

void GameState::openOptions()
{
    if (Options* options = shell.options())
        options->open(gameOpener);
    playCue(InterfaceSoundCues::Cue::TacticalMenuEnter);
    menuScreenOpen = true;
    menuScreen = MenuScreen::Options;
}

// Takes over the whole sheet and a game mode of its own, whereas the load and options screens
// leave the mode alone and raise menuScreenOpen instead.
void GameState::openControlMapping()
{
    shell.setGuiSheet(GuiSheet::ControlMapping);
    mode = GameMode::ControlMapping;
    if (ControlMapping* mapping = shell.controlMapping())
        mapping->setReturnTarget(gameOpener);
    playCue(InterfaceSoundCues::Cue::TacticalMenuEnter);
    menuScreen = MenuScreen::ControlMapping;
}

void GameState::openDifficultyScreen()
{
    shell.setGuiSheet(GuiSheet::Difficulty);
    mode = GameMode::Difficulty;
    const int level = overworld ? overworld->getDifficulty() : 0;
    // The index is the difficulty level, so this order has to match the levels given in
    // bindMenuWindows. Level 1 ticks only Forgiving; a level outside 0 to 2 would tick no box.
    const char* const boxes[] = {memorableBox, forgivingBox, gameBreakingBox};
    for (int box = 0; box < 3; ++box)
        shell.setCheckboxSelected(boxes[box], box == level);
    playCue(InterfaceSoundCues::Cue::TacticalMenuEnter);
}

void GameState::leaveDifficultyScreen()
{
    playCue(InterfaceSoundCues::Cue::TacticalReturn);
    // The menu is the mode before its buttons are chosen: from space the save button stays hidden.
    mode = GameMode::InGameMenu;
    showInGameMenu();
    shell.showDefaultMouseCursor();
}

void GameState::onDifficultyBoxClicked(const char* box, int levelTicked, int levelUnticked)
{
    playCue(InterfaceSoundCues::Cue::Confirm00);
    selectDifficulty(shell.isCheckboxSelected(box) ? levelTicked : levelUnticked);
}

void GameState::applyHealthPenalty(float fraction)
{
    // Without a world there is nothing to weaken, so the player hears the denial instead of the
    // confirmation.
    if (!world) {
        playCue(InterfaceSoundCues::Cue::Deny00);
        return;
    }
    world->getShipServices().weakenHostilesNearPlayer(fraction);
    playCue(InterfaceSoundCues::Cue::Confirm02);
}

void GameState::exitToMainMenu()
{
    playCue(InterfaceSoundCues::Cue::TacticalMenuEnter);
    requestPop();
}

void GameState::openGuideForMode()
{
    int page = static_cast<int>(GuidePageNumber::General);
    Ogre::SceneManager* scene = gameSceneManager;
    // Page and scene are chosen together. Ship and Tactical use the tactical scene and keep the
    // general page if there is no tactical object; from the in-game menu, which has a mode of its
    // own, both defaults stand.
    if (mode == GameMode::Ship || mode == GameMode::Tactical) {
        scene = tacticalSceneManager;
        // The tactical view's screens each open the guide at their own page, from space as from the map view.
        if (tactical)
            page = tactical->getGuideTopic();
    } else if (mode == GameMode::Difficulty) {
        page = static_cast<int>(GuidePageNumber::Difficulty);
    }
    if (parent)
        shell.openGuide(*parent, scene, page);
}

void GameState::openGuideForMission()
{
    // The running mission picks the page, with the tips as the fallback. The mode plays no part,
    // unlike in openGuideForMode.
    const int page = missions ? missions->getGuideTopic() : static_cast<int>(GuidePageNumber::Tips);
    if (parent)
        shell.openGuide(*parent, gameSceneManager, page);
}
