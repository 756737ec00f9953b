/*
 * Drives the load screen from GUI events and hands the chosen save to the app state that loads it.
 * Double-click, the load button and the continue button all end in loadByName, which fills the
 * framework's pending fields and then calls the state selected by opener, so opener and the state
 * pointers must be set before a load. Deleting goes through refresh, which rebuilds both lists
 * from disk. The deleteAllShown flag decides whether back closes only the confirmation or the
 * whole screen.
 */
#include "frontend/SaveAndLoad.h"

#include "framework/FileHelpers.h"
#include "framework/GuiHelpers.h"
#include "framework/OgreFramework.h"
#include "framework/WindowPath.h"
#include "frontend/InterfaceCue.h"
#include "frontend/SaveAndLoadOwner.h"
#include "platform/System.h"

#include <CEGUI/CEGUI.h>

namespace {

const char* const loadParent = "SaveAndLoad/LoadParent";
const char* const saveList = "SaveAndLoad/LoadParent/Load/lstLoadGames";
const char* const autosavePanel = "SaveAndLoad/LoadParent/AutoSave";
const char* const autosaveList = "SaveAndLoad/LoadParent/AutoSave/lstLoadGames";
const char* const deleteAllDialog = "SaveAndLoad/LoadParent/DeleteAll";
// Says why the lists are empty or why there is nothing to continue.
const char* const notice = "SaveAndLoad/LoadParent/txtNotice";
const char* const noSavesText = "No saved games yet: save from the in-game menu, or wait for an autosave.";
const char* const nothingToContinueText = "No saved game to continue yet.";

// The cast is unchecked, so the path must name a listbox in the layout.
CEGUI::Listbox* listbox(const char* path)
{
    return static_cast<CEGUI::Listbox*>(getWindow(path));
}

// Selecting in one list clears the other, so at most one list has a selection.
void onSelectionChanged(const char* list, const char* other)
{
    // Clearing the other list can raise that list's own selection event. That nested call finds
    // nothing selected and stops here, so the lists do not clear each other in turn and the cue
    // plays once.
    if (!listbox(list)->getFirstSelectedItem())
        return;
    clearListboxSelection(other);
    playInterfaceCue(InterfaceCue::ListBoxItemSelect);
}

std::string saveFile(const std::string& name)
{
    return name + SaveAndLoad::saveExtension;
}

} // namespace

SaveAndLoad::SaveAndLoad(OgreFramework* framework) : framework(framework)
{
    quickSaveCounter.read();
    autoSaveCounter.read();
    lastDockAutoSaveCounter.read();
    // The counters are read before this test, so save numbering works even when the GUI does not
    // hold the layout.
    if (findLayoutRoot("SaveAndLoad"))
        bindWindowEvents();
}

void SaveAndLoad::bindWindowEvents()
{
    connections.subscribe(saveList, CEGUI::Listbox::EventSelectionChanged,
                          [] { onSelectionChanged(saveList, autosaveList); });
    connections.subscribe(saveList, CEGUI::Window::EventMouseDoubleClick, [this] { loadSelected(); });
    connections.subscribe(autosaveList, CEGUI::Listbox::EventSelectionChanged,
                          [] { onSelectionChanged(autosaveList, saveList); });
    connections.subscribe(autosaveList, CEGUI::Window::EventMouseDoubleClick, [this] { loadSelected(); });
    const CEGUI::String& clicked = CEGUI::PushButton::EventClicked;
    connections.subscribe("SaveAndLoad/LoadParent/LoadButtons/btnLoadOk", clicked, [this] { loadSelected(); });
    connections.subscribe("SaveAndLoad/LoadParent/LoadButtons/btnLoadCancel", clicked, [this] {
        if (SaveAndLoadOwner* owner = openerState())
            owner->back();
    });
    connections.subscribe("SaveAndLoad/LoadParent/LoadButtons/btnContinueLast", clicked,
                          [this] { continueLast(opener); });
    connections.subscribe("SaveAndLoad/LoadParent/LoadButtons/btnDelete", clicked, [this] { deleteSelected(); });
    connections.subscribe("SaveAndLoad/LoadParent/LoadButtons/btnDeleteAll", clicked, [this] { askDeleteAll(); });
    connections.subscribe("SaveAndLoad/LoadParent/DeleteAll/btnOk", clicked, [this] { deleteAll(); });
    connections.subscribe("SaveAndLoad/LoadParent/DeleteAll/btnCancel", clicked, [this] { back(); });
}

// Gives null for any opener other than 0 or 1, and also while the matching state pointer is unset,
// so callers test the result.
SaveAndLoadOwner* SaveAndLoad::openerState() const
{
    return opener == 0 ? menuState : opener == 1 ? gameState : nullptr;
}

void SaveAndLoad::openLoad(int openerKind)
{
    opener = openerKind;
    shown = true;
    // refresh hides the confirmation, so the flag must be false as well; otherwise the next back
    // would only dismiss a dialog that is not on screen.
    deleteAllShown = false;
    refresh();
}

void SaveAndLoad::refresh()
{
    // The modal state is released before the dialog is hidden, so that input reaches the load
    // screen's own controls again.
    getWindow(deleteAllDialog)->setModalState(false);
    hideWindow(deleteAllDialog);
    if (framework)
        framework->setGuiSheet(framework->saveAndLoadLayout);
    showWindow(loadParent);
    const bool anySave = fillSaveFileListbox(saveList, saveFolder, saveExtension);
    const bool anyAutosave = fillSaveFileListbox(autosaveList, autosaveFolder, saveExtension);
    if (anyAutosave)
        showWindow(autosavePanel);
    else
        hideWindow(autosavePanel);
    if (anySave || anyAutosave)
        hideWindow(notice);
    else
        setWindowText(notice, noSavesText);
}

bool SaveAndLoad::back()
{
    if (deleteAllShown) {
        deleteAllShown = false;
        refresh();
        return true;
    }
    shown = false;
    return false;
}

// The name comes from the item's tooltip, not from its visible text, which also carries the date.
// The regular list is asked first; fromAutosave is true only when the name came from the autosave
// list.
std::string SaveAndLoad::getSelectedSave(bool& fromAutosave) const
{
    fromAutosave = false;
    if (const CEGUI::ListboxItem* item = listbox(saveList)->getFirstSelectedItem())
        return item->getTooltipText().c_str();
    if (const CEGUI::ListboxItem* item = listbox(autosaveList)->getFirstSelectedItem()) {
        fromAutosave = true;
        return item->getTooltipText().c_str();
    }
    return {};
}

void SaveAndLoad::loadSelected()
{
    bool fromAutosave = false;
    const std::string name = getSelectedSave(fromAutosave);
    if (name.empty()) {
        playInterfaceCue(InterfaceCue::Deny00);
        return;
    }
    loadByName(name, fromAutosave);
}

void SaveAndLoad::loadByName(const std::string& name, bool fromAutosave)
{
    // These fields must be filled before loadPendingSave runs, because the owner learns from them
    // which save to load and from which folder.
    if (framework) {
        framework->setStartKind(1);
        framework->pendingSaveName = name;
        framework->pendingSaveIsAutosave = fromAutosave;
    }
    shown = false;
    if (SaveAndLoadOwner* owner = openerState())
        owner->loadPendingSave();
}

void SaveAndLoad::deleteSelected()
{
    bool fromAutosave = false;
    const std::string name = getSelectedSave(fromAutosave);
    if (name.empty()) {
        playInterfaceCue(InterfaceCue::Deny00);
        return;
    }
    // For an autosave named "A" the path is "Save/Autosave/A.sav1" under the base folder.
    platform::deleteFile(basePath(joinPath(fromAutosave ? autosaveFolder : saveFolder, saveFile(name))));
    playInterfaceCue(InterfaceCue::Confirm01);
    refresh();
}

void SaveAndLoad::askDeleteAll()
{
    if (isFolderEmpty(saveFolder, saveExtension) && isFolderEmpty(autosaveFolder, saveExtension)) {
        playInterfaceCue(InterfaceCue::Deny00);
        return;
    }
    // The confirmation lies inside the load screen, so the screen stays up and the confirmation
    // takes the input until it is answered.
    showWindow(deleteAllDialog);
    getWindow(deleteAllDialog)->setModalState(true);
    deleteAllShown = true;
    playInterfaceCue(InterfaceCue::Confirm01);
}

void SaveAndLoad::deleteAll()
{
    // The counter files share these folders but end in .xml, so the extension passed here leaves
    // them alone and numbering carries on after the saves are gone.
    deleteFilesInFolder(saveFolder, saveExtension);
    deleteFilesInFolder(autosaveFolder, saveExtension);
    // With deleteAllShown set, back takes its first branch: it closes the confirmation and refills
    // the now emptied lists, and the load screen stays open.
    back();
    playInterfaceCue(InterfaceCue::Confirm01);
}

void SaveAndLoad::continueLast(int openerKind)
{
    // loadByName finds the state through opener, so it is stored first; this lets the method work
    // without a preceding openLoad.
    opener = openerKind;
    // The choice below relies on both lists ending with the newest file. A save written at 200
    // beats an autosave at 150, while at 200 each the autosave is loaded. The empty tests come
    // first, so back() is never called on an empty list.
    const std::vector<FileRecord> saves = listFilesByWriteTime(saveFolder, saveExtension);
    const std::vector<FileRecord> autosaves = listFilesByWriteTime(autosaveFolder, saveExtension);
    if (saves.empty() && autosaves.empty()) {
        playInterfaceCue(InterfaceCue::Deny00);
        setWindowText(notice, nothingToContinueText);
        return;
    }
    // On equal times the autosave wins.
    const bool fromAutosave =
        saves.empty() || (!autosaves.empty() && saves.back().writeTime <= autosaves.back().writeTime);
    loadByName(fromAutosave ? autosaves.back().name : saves.back().name, fromAutosave);
}

// With the counter's limit of 5, the names run from "Quick Save 1" to "Quick Save 5" and then
// start over at 1, reusing the oldest name.
void SaveAndLoad::quickSave()
{
    const std::string name = "Quick Save " + std::to_string(nextQuickSaveNumber());
    if (gameState)
        gameState->quickSave(name);
}
