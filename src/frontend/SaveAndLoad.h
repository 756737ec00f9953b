#pragma once
// The load-game screen and the save numbering. One object for the whole program: the first state
// that enters creates it and the framework keeps and deletes it. It lists the saves of "Save" and
// "Save/Autosave" (newest first, "name     - date"), loads the chosen one through the state that
// opened the screen, deletes one or all saves, continues with the most recent save, and hands out
// the numbers of quick saves, autosaves and docking autosaves (each kept in a file of its own).
// A save is named by its file name without ".sav1"; its file is "Save/<name>.sav1" or
// "Save/Autosave/<name>.sav1". Cues play when the framework's interface cues exist.
#include "frontend/SaveCounter.h"

#include "frontend/GuiConnections.h"

#include <string>

class OgreFramework;
class SaveAndLoadOwner;

class SaveAndLoad
{
public:
    static constexpr const char* saveFolder = "Save";
    static constexpr const char* autosaveFolder = "Save/Autosave";
    static constexpr const char* saveExtension = ".sav1";

    // Reads the three counters and binds the screen's windows (when the GUI has the layout). The framework, when
    // given, shows the screen and takes the chosen save for the state that loads it.
    explicit SaveAndLoad(OgreFramework* framework = nullptr);
    virtual ~SaveAndLoad() = default;
    SaveAndLoad(const SaveAndLoad&) = delete;
    SaveAndLoad& operator=(const SaveAndLoad&) = delete;

    // Opener 0 is the main menu, 1 the game state.
    void openLoad(int openerKind);
    void refresh();
    // Closes the delete-all confirmation when it is open (true); else closes the screen (false).
    bool back();
    // The selected save's name (empty with no selection) and whether it is an autosave.
    std::string getSelectedSave(bool& fromAutosave) const;
    void loadSelected();
    void loadByName(const std::string& name, bool fromAutosave);
    void deleteSelected();
    void askDeleteAll();
    void deleteAll();
    void continueLast(int openerKind);

    int nextQuickSaveNumber() { return quickSaveCounter.next(); }
    int nextAutoSaveNumber() { return autoSaveCounter.next(); }
    int nextLastDockAutoSaveNumber() { return lastDockAutoSaveCounter.next(); }
    void quickSave();

    int opener = 0;
    SaveAndLoadOwner* menuState = nullptr;
    SaveAndLoadOwner* gameState = nullptr;
    bool shown = false;
    bool deleteAllShown = false;

private:
    void bindWindowEvents();
    SaveAndLoadOwner* openerState() const;

    OgreFramework* framework;
    GuiConnections connections;
    SaveCounter quickSaveCounter{saveFolder, "quickSaveNumber.xml", "quickSaveNumber", 5};
    SaveCounter autoSaveCounter{autosaveFolder, "autoSaveNumber.xml", "autoSaveNumber", 5};
    SaveCounter lastDockAutoSaveCounter{autosaveFolder, "lastDockAutoSaveNumber.xml", "lastDockAutoSaveNumber", 3};
};
