// GameState: save games, the autosave, a new game, loading a save and reading a sector file's keys.
#include "data/DataTables.h"
#include "data/UnlockManager.h"
#include "framework/FileHelpers.h"
#include "framework/NameTablesMissions.h"
#include "framework/TextHelpers.h"
#include "framework/XmlDocument.h"
#include "frontend/SaveAndLoad.h"
#include "game/DockedMode.h"
#include "game/GameShell.h"
#include "game/GameState.h"
#include "game/InterfaceSoundCues.h"
#include "game/MusicManager.h"
#include "game/SaveGameFile.h"
#include "game/StrategicMap.h"
#include "view/ScreenEffectManager.h"
#include "world/WorldFactory.h"

namespace {

const char* const mainGameStartFolder = "Data/MainGame";
const char* const overworldStartFile = "00-overworld";
const char* const saveNameWindow = "InGameMenu/Save/edtSaveFileName";
const float quickSaveMessageSeconds = 5.0f;

// Both space modes count, because the tactical view is another look at the same running sector.
// The save rule asks this about the current mode and about the one lying under the menu.
bool isSpaceMode(GameMode mode)
{
    return mode == GameMode::Ship || mode == GameMode::Tactical;
}

// The quick starts whose sectors get the instant-action set-up after loading.
bool isInstantActionStart(int startKind)
{
    // fillSector asks this only after the sector file has had its chance to replace the start
    // kind, so the answer can differ from the kind the load began with.
    return startKind == static_cast<int>(StartKind::InstantActionMod) ||
           startKind == static_cast<int>(StartKind::ArenaStart);
}

} // namespace

// ---- Saving ------------------------------------------------------------------------------------

bool GameState::saveGame(const std::string& name, bool autosaveFolder)
{
    const bool written = SaveGameFile::write(name, autosaveFolder, shell.getStartKind(), getDateTimeText(),
                                             overworld.get(), docked.get());
    if (!written)
        shell.logLine("Could not write the save \"" + name + "\"");
    return written;
}

// Opening the in-game menu puts the mode it covers on the stack, so the menu's own mode says
// nothing about where the player is. With the menu open over Ship, back() is Ship and saving is
// refused; with it open over Docked, saving is allowed. The empty check has to come before back().
bool GameState::isSaveAllowed() const
{
    if (isSpaceMode(mode))
        return false;
    return !(mode == GameMode::InGameMenu && !modeStack.empty() && isSpaceMode(modeStack.back()));
}

void GameState::updateAutosave(float seconds)
{
    // The save number is asked for only when a save is due, so steps that save nothing do not use
    // up numbers.
    if (autosave.step(seconds, gameLost, isSaveAllowed()))
        saveGame("AutoSave" + std::to_string(saveAndLoad->nextAutoSaveNumber()), true);
}

void GameState::quickSave(const std::string& name)
{
    saveGame(name, false);
    setWorldMessage("Quicksaving...", quickSaveMessageSeconds);
}

void GameState::saveLastDockAutoSave()
{
    if (!gameLost)
        saveGame("LastDockAutoSave" + std::to_string(saveAndLoad->nextLastDockAutoSaveNumber()), true);
}

bool GameState::saveNamed(const std::string& name, bool resetAutosaveTimer)
{
    // Unlike a quick save or one from the menu, a save named here goes to the autosave folder.
    const bool written = saveGame(name, true);
    // The restart depends on the flag alone, so it also happens when the write failed; the caller
    // learns of the failure from the result.
    if (resetAutosaveTimer)
        autosave.restart();
    return written;
}

void GameState::saveFromMenu()
{
    const std::string name = shell.windowText(saveNameWindow);
    // An empty name writes no file, yet the dialog still closes and the unlocks are still stored.
    if (!name.empty())
        saveGame(name, false);
    refreshMenuButtons();
    closeSaveDialog();
    if (UnlockManager* unlocks = shell.unlockManager())
        unlocks->save();
    if (InterfaceSoundCues* cues = shell.interfaceCues())
        cues->playGameSave();
}

// ---- New game and loading ----------------------------------------------------------------------

void GameState::startNewGame()
{
    // A failed load has already been reported by the loader, so all that is left is to ask for
    // this state to be popped, before the map is started.
    if (!loadOverworldStartFile(mainGameStartFolder, overworldStartFile)) {
        requestPop();
        return;
    }
    // Without a strategic map there is nothing to start: the empty space scene shows until Escape.
    if (overworld)
        overworld->enterStartMode();
    shell.finishLoadingScreen(shipCamera);
}

bool GameState::loadOverworldStartFile(const std::string& folder, const std::string& name)
{
    // Having no map counts as success: there is nothing to read into, and startNewGame goes on to
    // close the loading screen.
    if (!overworld)
        return true;
    XmlDocument file;
    const std::string fileName = name + ".xml";
    try {
        if (!file.load(folder, fileName)) {
            shell.reportLoadFailure("Missing start file: " + joinPath(folder, fileName));
            return false;
        }
    } catch (const XmlParseError& error) {
        shell.reportLoadFailure(error.what());
        return false;
    }
    // References are resolved in a second step, once readXml has been through the whole document.
    overworld->readXml(&file.document());
    overworld->resolveReferencesAfterLoad();
    return true;
}

// Expects the map to exist already, since without one only the start kind and the ship flag are
// taken from the file. Each failure is reported here and returns false, leaving the caller to
// leave the state.
bool GameState::loadSave()
{
    const std::string folder = SaveGameFile::folderFor(shell.chosenSaveIsAutosave());
    const std::string name = shell.chosenSaveName();
    const std::string fileName = name + SaveGameFile::extension;
    // Checked before the name is joined to the folder, so a name carrying a path cannot lead to a
    // file elsewhere.
    if (!isPlainFileName(name)) {
        shell.reportLoadFailure("Not a save name: " + name);
        return false;
    }
    XmlDocument file;
    try {
        if (!file.load(folder, fileName)) {
            shell.reportLoadFailure("Missing save: " + joinPath(folder, fileName));
            return false;
        }
    } catch (const XmlParseError& error) {
        shell.reportLoadFailure(error.what());
        return false;
    }
    // Both keys are optional, and a save without them keeps the current values. They are read
    // after loadChosenSave has reset the state, so that reset cannot wipe them.
    if (XmlNode* startType = file.find("startType"))
        shell.setStartKind(startTypeFromText(readXmlString(startType)));
    if (XmlNode* keepShips = file.find("bPreserveShips"))
        preserveShips = readXmlBool(keepShips);
    if (overworld) {
        if (!readMapOfSave(file, joinPath(folder, fileName)))
            return false;
        // The difficulty screen shows the saved damage setting, which the map read.
        selectDifficulty(overworld->getDifficulty());
    }
    shell.advanceLoadingBar(0.9f);
    shell.finishLoadingScreen(shipCamera);
    if (overworld)
        overworld->enterStartMode();
    return true;
}

// Needs a map, which loadSave checks before calling. A false result from readCounts and a thrown
// exception both end in one report and a false return.
bool GameState::readMapOfSave(XmlDocument& file, const std::string& path)
{
    // Whatever goes wrong while the map's objects are made (an engine refusal, a definition that cannot be
    // used) returns to the menu naming the save, as a malformed file does.
    try {
        if (overworld->readCounts(&file.document()))
            return true;
        shell.reportLoadFailure("Not a usable save (no player's ship): " + path);
    } catch (const std::exception& error) {
        shell.reportLoadFailure(path + ": " + error.what());
    }
    return false;
}

void GameState::loadChosenSave()
{
    if (MusicManager* music = shell.music())
        music->stop();
    if (ScreenEffectManager* effects = shell.screenEffects())
        effects->disableAll();
    // The old game goes before anything new is made. The map must then exist before loadSave,
    // which fills it instead of creating it. The chosen save's name is held by the shell, outside
    // the state reset here.
    deleteAllModeObjects();
    resetState();
    shell.startLoadingScreen();
    shell.advanceLoadingBar(0.1f);
    ensureShipSwitch();
    createOverworld();
    ensureCommsHandler();
    if (!loadSave()) {
        requestPop();
        return;
    }
    refreshMenuButtons();
    closeSaveDialog();
    // The click that picked the save is still to be released, and that release must not act on the
    // view now showing.
    ignoreNextMouseRelease = true;
}

bool GameState::loadSectorFile(const std::string& folder, const std::string& name)
{
    XmlDocument file;
    const std::string fileName = name + ".xml";
    try {
        // The name is tested first, so a refused one never reaches the file system; it gives the
        // same report as a missing file.
        if (!isPlainFileName(name) || !file.load(folder, fileName)) {
            shell.reportLoadFailure("Missing sector file: " + joinPath(folder, fileName));
            return false;
        }
    } catch (const XmlParseError& error) {
        shell.reportLoadFailure(error.what());
        return false;
    }
    // Whatever else goes wrong while the sector is built (an engine refusal, a definition that cannot be
    // used) returns to the menu naming the file, as a malformed file does.
    try {
        // By now the sector may be partly built when something throws. The false return makes
        // callers drop it: a sector change pops the state and the simulator start ends the
        // simulator.
        fillSector(file, fileName);
    } catch (const std::exception& error) {
        shell.reportLoadFailure(joinPath(folder, fileName) + ": " + error.what());
        return false;
    }
    return true;
}

void GameState::fillSector(XmlDocument& file, const std::string& fileName)
{
    // Comes first because the kind set here decides the instant-action step at the end: an arena
    // file naming another kind, one that is not a quick start, skips that step.
    if (shell.getStartKind() == static_cast<int>(StartKind::ArenaStart))
        if (XmlNode* startType = file.find("startType"))
            shell.setStartKind(startTypeFromText(readXmlString(startType)));
    if (XmlNode* researchFile = file.find("researchFile"))
        loadResearchList(readXmlString(researchFile));
    if (world)
        world->getLoader().loadSector(file.document(), fileName);
    // Missions are made between the two halves of the sector load, after its objects are read and
    // before finishSectorLoad. The key holds a bare name, so "first" becomes "first.xml" in the
    // missions folder.
    if (XmlNode* missionFile = file.find("missionFile"))
        createMissionManager(getMissionsFolder(), readXmlString(missionFile) + ".xml", true);
    if (!world)
        return;
    world->getLoader().finishSectorLoad();
    if (isInstantActionStart(shell.getStartKind()))
        world->getBuildLists().prepareInstantAction();
}

std::string GameState::getStartFilesFolder() const
{
    // startSimulator stores simulatorSource before it loads the sector, because fillSector finds
    // the missions through this folder. Outside the simulator the missions path is
    // "Data/MainGame/Missions".
    if (overworld && overworld->isSimulator())
        return scenarioFolderForSource(simulatorSource);
    return mainGameStartFolder;
}

std::string GameState::getMissionsFolder() const
{
    return getStartFilesFolder() + "/Missions";
}

std::string GameState::getCutscenesFolder() const
{
    return getStartFilesFolder() + "/Cutscenes";
}
