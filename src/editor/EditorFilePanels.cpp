/*
 * Connects the editor's file buttons and lists to saving, loading and playing. Saving turns the
 * editor's contents into a Scenario, lets the store write it and copies back what the store filled
 * in; loading reads into a fresh Scenario and applies it to the editor only when it parsed. Play
 * hands BattleStart the placed objects and this object as its host, so the autosave takes the same
 * saveScenario path as the save panel, and the requests go on to the editor's state.
 */
#include "editor/EditorFilePanels.h"

#include "editor/BattleStart.h"
#include "editor/EditorStateLink.h"
#include "editor/EditorWindows.h"
#include "editor/InstantEditor.h"
#include "editor/Light_Object.h"
#include "framework/GuiHelpers.h"
#include "framework/TextHelpers.h"
#include "frontend/GuidePages.h"
#include "frontend/InterfaceCue.h"

#include <CEGUI/widgets/Listbox.h>
#include <CEGUI/widgets/ListboxItem.h>
#include <CEGUI/widgets/PushButton.h>

namespace {

const char* const saveList = "InstantEditor/Save/lstSaveGames";
const char* const saveName = "InstantEditor/Save/edtSaveFileName";
const char* const loadList = "InstantEditor/Load/lstLoadGames";

// Text of the list's first selected item; empty without a selection.
std::string selectedItemText(const char* path)
{
    // A missing window, no selection and an item with empty text all give an empty string, which
    // callers treat as nothing chosen.
    auto* list = static_cast<CEGUI::Listbox*>(getWindow(path));
    const CEGUI::ListboxItem* item = list ? list->getFirstSelectedItem() : nullptr;
    return item ? item->getText().c_str() : "";
}

void fillScenarioList(const char* path)
{
    fillSaveFileListbox(path, ScenarioStore::customBattleFolder, ScenarioStore::scenarioExtension);
}

} // namespace

EditorFilePanels::EditorFilePanels(InstantEditor& editor, const DataLibrary& library, InterfaceCuePlayer& cues,
                                   EditorStateLink& state)
    : editor(editor), cues(cues), state(state), store(library)
{
    bindWindows();
}

// The handlers capture this and are held in connections, a member, so they are tied to this
// object's lifetime.
void EditorFilePanels::bindWindows()
{
    const CEGUI::String& clicked = CEGUI::PushButton::EventClicked;
    const CEGUI::String& doubleClicked = CEGUI::Window::EventMouseDoubleClick;
    connections.subscribe("InstantEditor/Main/btnSave", clicked, [this] { openSavePanel(); });
    connections.subscribe("InstantEditor/Main/btnLoad", clicked, [this] { openLoadPanel(); });
    connections.subscribe("InstantEditor/Main/btnExit", clicked, [this] {
        editor.openExitPanel();
        cues.play(InterfaceCue::Select);
    });
    connections.subscribe("InstantEditor/Main/btnPlay", clicked, [this] {
        if (!play())
            cues.play(InterfaceCue::Deny00);
    });
    // The guide opens on the battle editor's own topics, not on the page the game below last showed.
    connections.subscribe("InstantEditor/Main/btnGuide", clicked,
                          [this] { state.openGuide(static_cast<int>(GuidePageNumber::BattleEditor)); });
    connections.subscribe(saveList, CEGUI::Listbox::EventSelectionChanged, [this] { copySavedNameToBox(); });
    // One handler serves the button and the double click. A double click also saves under the name
    // in the box, which copySavedNameToBox fills from the selected row.
    auto save = [this] {
        saveFromPanel();
        cues.play(InterfaceCue::Confirm02);
    };
    connections.subscribe("InstantEditor/Save/btnSave", clicked, save);
    connections.subscribe(saveList, doubleClicked, save);
    auto load = [this] {
        loadFromPanel();
        cues.play(InterfaceCue::Confirm02);
    };
    connections.subscribe("InstantEditor/Load/btnLoad", clicked, load);
    connections.subscribe(loadList, doubleClicked, load);
    for (const char* cancel :
         {"InstantEditor/Save/btnCancel", "InstantEditor/Load/btnCancel", "InstantEditor/Exit/btnNo"})
        connections.subscribe(cancel, clicked, [this] { editor.closePanels(); });
    connections.subscribe("InstantEditor/Exit/btnYes", clicked, [this] { state.requestLeave(); });
}

void EditorFilePanels::openSavePanel()
{
    // Hiding comes first, since it would otherwise take away the panel shown on the next line.
    editor.hidePanels();
    showWindow(editorwindows::savePanel);
    setWindowText(saveName, "");
    // Typing goes straight into the name box.
    getWindow(saveName)->activate();
    fillScenarioList(saveList);
    editor.setTextEntryActive(true);
    cues.play(InterfaceCue::Select);
}

void EditorFilePanels::openLoadPanel()
{
    editor.hidePanels();
    fillScenarioList(loadList);
    showWindow(editorwindows::loadPanel);
    cues.play(InterfaceCue::Select);
}

void EditorFilePanels::copySavedNameToBox()
{
    const std::string name = selectedItemText(saveList);
    // A selection change that leaves nothing selected must not wipe the name already typed.
    if (name.empty())
        return;
    setWindowText(saveName, name);
    cues.play(InterfaceCue::ListBoxItemSelect);
}

void EditorFilePanels::saveFromPanel()
{
    saveScenario(getWindowText(saveName));
    // The list is read again while the panel stays open, so a newly written scenario shows up in
    // it at once.
    fillScenarioList(saveList);
}

void EditorFilePanels::loadFromPanel()
{
    const std::string name = selectedItemText(loadList);
    if (name.empty())
        return;
    // After a failed load the panel stays open, and another scenario can be picked straight away.
    if (loadScenario(ScenarioStore::customBattleFolder, name))
        editor.closePanels();
}

// Writes the editor's contents under the name and takes the store's changes back into the editor,
// whether or not the write succeeded.
bool EditorFilePanels::saveScenario(const std::string& name)
{
    Scenario scenario = editor.toScenario();
    const ScenarioStore::SaveResult result =
        store.save(name, scenario, state.startKind(), editor.currentFile(), getTimeSeedText());
    // The automatic names and the environment's fixed values are the editor's from now on.
    EditorObjects::List& placed = editor.objects().placed;
    // Objects are matched by position: entry i of the scenario must stem from placed object i, so
    // toScenario and the store have to keep the order. The double bound stops at the shorter list.
    for (std::size_t i = 0; i < placed.size() && i < scenario.objects.size(); ++i)
        placed[i]->settings().name = scenario.objects[i].name;
    editor.environment().settings() = scenario.environment;
    // An empty description means there is nothing to tell the player.
    const std::string problem = ScenarioStore::describe(result, name);
    if (!problem.empty())
        showMessage(problem);
    return result == ScenarioStore::SaveResult::Saved;
}

bool EditorFilePanels::loadScenario(const std::string& folder, const std::string& name)
{
    Scenario scenario;
    // The scenario starts from the editor's present environment and the light's actual position,
    // so whatever the load does not set keeps its current value.
    scenario.environment = editor.environment().settings();
    scenario.environment.lightPosition = editor.objects().light()->getPosition();
    const ScenarioStore::LoadResult result = store.load(folder, name, scenario);
    // Until this check passes nothing in the editor has been touched, so a damaged file leaves the
    // present battle as it was.
    if (!result.parsed) {
        showMessage("Can't load: " + result.error);
        return false;
    }
    editor.applyScenario(scenario);
    editor.resetCamera();
    // The name comes without its extension, while the current file is kept with it; saveScenario
    // later hands that file name to the store.
    editor.setCurrentFile(name + ScenarioStore::scenarioExtension);
    return true;
}

bool EditorFilePanels::play()
{
    // Generated field objects become ordinary placed objects whether or not the battle can start.
    editor.environment().unlinkAll();
    std::vector<BattleStart::Candidate> candidates;
    // Each candidate points at the object's live settings. When BattleStart gives a ship the
    // player flag, toScenario therefore sees it in the save that follows.
    for (Object* object : editor.objects().placed)
        candidates.push_back({&object->settings(), object->isClear()});
    return BattleStart(*this).play(candidates, [this](const std::string& name) { return saveScenario(name); });
}

// From here on are the answers to BattleHost, through which BattleStart reaches the status line
// and the editor's state without knowing either.
StartKind EditorFilePanels::startKind() const
{
    return state.startKind();
}

void EditorFilePanels::showMessage(const std::string& text)
{
    editor.status().showMessage(text);
}

void EditorFilePanels::requestStart()
{
    state.requestStart();
}

void EditorFilePanels::requestBattle(const std::string& scenarioName)
{
    state.requestBattle(scenarioName);
}
