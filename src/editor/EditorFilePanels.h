#pragma once
// The editor's save, load and exit panels and its play button. Opening a panel hides every other editor
// window; the editor's closePanels() brings them back. Saving writes the battle under the name typed (a plain
// name in the custom-battle folder) and reports a failed write on the status line; loading replaces the
// battle by a saved one and reports a damaged file by its name. Play checks the battle, saves it as the
// autosave of the start kind and, only when that save succeeded, asks the state to start it.

#include "editor/BattleHost.h"
#include "editor/ScenarioStore.h"
#include "frontend/GuiConnections.h"

#include <string>

class DataLibrary;
class EditorStateLink;
class InstantEditor;
class InterfaceCuePlayer;

class EditorFilePanels : private BattleHost
{
public:
    EditorFilePanels(InstantEditor& editor, const DataLibrary& library, InterfaceCuePlayer& cues,
                     EditorStateLink& state);

    void openSavePanel();
    void openLoadPanel();
    // Saves under the name in the save panel's name box and lists the saved scenarios again.
    void saveFromPanel();
    // Loads the scenario selected in the load panel's list; nothing without a selection.
    void loadFromPanel();

    // True when the scenario was written.
    bool saveScenario(const std::string& name);
    // True when the file was read (a missing file reads as an empty battle).
    bool loadScenario(const std::string& folder, const std::string& name);
    // True when the battle was requested.
    bool play();

private:
    StartKind startKind() const override;
    void showMessage(const std::string& text) override;
    void requestStart() override;
    void requestBattle(const std::string& scenarioName) override;

    void bindWindows();
    void copySavedNameToBox();

    InstantEditor& editor;
    InterfaceCuePlayer& cues;
    EditorStateLink& state;
    ScenarioStore store;
    GuiConnections connections;
};
