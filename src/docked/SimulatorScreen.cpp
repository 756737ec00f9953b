/*
 * Fills the scenario lists from the data library and turns the player's choice into a battle
 * start. Library rows carry a pointer to their scenario as user data, with null marking a locked
 * row, and both the description and the start read it back from there. The click handlers clear
 * the other lists, because the start looks through the lists in a fixed order and takes the first
 * selection it meets. A start that passes its checks goes through startLogged to startBattle,
 * which tells the shop before the host.
 */
#include "docked/SimulatorScreen.h"

#include <CEGUI/widgets/Listbox.h>
#include <CEGUI/widgets/PushButton.h>

#include "data/DataLibrary.h"
#include "data/InstantActionScenario_LibraryObject.h"
#include "data/UnlockManager.h"
#include "docked/DockedEvents.h"
#include "docked/DockedLists.h"
#include "docked/DockedLog.h"
#include "framework/GuiHelpers.h"
#include "framework/WindowPath.h"
#include "game/DockedHost.h"
#include "game/DockedMapLink.h"
#include "game/DockedShopLink.h"

namespace {

using Scenario = InstantActionScenario_LibraryObject;

const CEGUI::ListboxItem* firstSelected(const char* path)
{
    return static_cast<CEGUI::Listbox*>(getWindow(path))->getFirstSelectedItem();
}

// No selection and a "LOCKED" row both come out as null, so callers need one test for the two.
const Scenario* scenarioOf(const CEGUI::ListboxItem* item)
{
    return item ? static_cast<const Scenario*>(item->getUserData()) : nullptr;
}

} // namespace

SimulatorScreen::SimulatorScreen(DockedHost& host, const DockedLog& log, Services services)
    : host(host), log(log), services(std::move(services))
{}

void SimulatorScreen::startBattle(DockedHost& host, DockedMapLink* link, ScenarioSource source, const std::string& name)
{
    if (link)
        link->shop().enterSimulator();
    host.startSimulator(static_cast<int>(source), name, "");
}

void SimulatorScreen::subscribeEvents(DockedEvents& events)
{
    // The helper borrows events just for the length of this call. The handlers it passes on
    // capture this, so the screen must outlive their subscriptions.
    const auto on = [&events](const char* path, const CEGUI::String& event, std::function<void()> handler) {
        events.subscribe(path, event, std::move(handler));
    };
    for (const char* tab : {mainTabPath, modTabPath})
        on(tab, CEGUI::Window::EventMouseClick, [] { clearListboxSelection(mainListPath); });
    // The clicked list keeps its selection and the other two lose theirs, so that a stale row
    // elsewhere can't be taken by startSelectedBattle.
    on(mainListPath, CEGUI::Window::EventMouseClick, [this] {
        clearListboxSelection(customListPath);
        clearListboxSelection(modListPath);
        showScenarioInfo();
    });
    on(modListPath, CEGUI::Window::EventMouseClick, [this] {
        clearListboxSelection(customListPath);
        clearListboxSelection(mainListPath);
        showScenarioInfo();
    });
    on(customListPath, CEGUI::Window::EventMouseClick, [this] {
        clearListboxSelection(mainListPath);
        clearListboxSelection(modListPath);
        showIntro();
    });
    on(mainListPath, CEGUI::Window::EventMouseDoubleClick, [this] {
        startSelectedBattle();
        clearListboxSelection(customListPath);
    });
    on(modListPath, CEGUI::Window::EventMouseDoubleClick, [] { clearListboxSelection(customListPath); });
    on(customListPath, CEGUI::Window::EventMouseDoubleClick, [] { clearListboxSelection(mainListPath); });
    on(startPath, CEGUI::PushButton::EventClicked, [this] { startSelectedBattle(); });
    on(editorPath, CEGUI::PushButton::EventClicked, [this] { openBattleEditor(); });
    on(arenaPath, CEGUI::PushButton::EventClicked, [this] { showArenaScreen(); });
    on(closePath, CEGUI::PushButton::EventClicked, [this] { services.close(); });
}

void SimulatorScreen::refreshLists()
{
    // Both lists are emptied before the library is looked at, so without one no old row is left
    // pointing at a scenario.
    resetListboxList(mainListPath);
    resetListboxList(modListPath);
    if (!services.library)
        return;
    for (const auto& scenario : services.library->instantActionScenarios) {
        // The row gets a plain pointer to a scenario the library owns; the library has to keep
        // that scenario for as long as the row is listed.
        if (scenario->isFromMod())
            addListItem(modListPath, scenario->displayName, scenario.get());
        else
            addMainListItem(*scenario);
    }
}

void SimulatorScreen::addMainListItem(const Scenario& scenario)
{
    const std::uint32_t id = scenario.objectIDHash;
    if (!services.unlocks || services.unlocks->isInstantActionLocked(id)) {
        // The null user data is what makes the row unplayable: startSelectedBattle finds no
        // scenario behind it and refuses.
        addListItem(mainListPath, lockedText, nullptr);
        return;
    }
    // A scenario can be unlocked without having an unlock item; it is then listed by its plain
    // name.
    const InstantActionUnlockItem* item = services.unlocks->findInstantActionItem(id);
    addListItem(mainListPath, scenario.displayName + (item && item->isNew() ? " - NEW" : ""), &scenario);
}

const InstantActionScenario_LibraryObject* SimulatorScreen::getSelectedScenario() const
{
    const void* data = nullptr;
    if (!selectedListData(mainListPath, data))
        selectedListData(modListPath, data);
    return static_cast<const Scenario*>(data);
}

void SimulatorScreen::showScenarioInfo()
{
    const Scenario* scenario = getSelectedScenario();
    // A locked row has no scenario either, so clicking one shows the intro and gives nothing of
    // the description away.
    if (!scenario) {
        showIntro();
        return;
    }
    // Set in one go: the text box keeps a line end of its own, which appending would leave on top.
    std::string text;
    for (const std::string& line : scenario->description)
        text += line + "\n";
    setWindowText(infoPath, text);
}

void SimulatorScreen::showIntro()
{
    setWindowText(infoPath, "Instant Action Mode:\n\nSelect from pre-created scenarios on the left, or create a custom "
                            "one via the battle editor.\nNew scenarios, ships and other objects are unlocked during "
                            "gameplay.\n");
}

void SimulatorScreen::startSelectedBattle()
{
    services.stopDockedSounds();
    host.setStartKind(StartKind::MainGame);
    const BattleRequest request = host.battleRequest();
    // The source follows the list being tried, so when all three are empty it already stands at
    // CustomBattle, which is the source the editor's battle request needs.
    ScenarioSource source = ScenarioSource::Data;
    const CEGUI::ListboxItem* item = firstSelected(mainListPath);
    if (!item) {
        source = ScenarioSource::Mod;
        item = firstSelected(modListPath);
    }
    if (!item) {
        source = ScenarioSource::CustomBattle;
        item = firstSelected(customListPath);
    }
    if (!item && !request.raised) {
        host.playCue(InterfaceCue::Deny00);
        return;
    }
    // Custom battles have no library object: the row's text, or else the name in the request, is
    // itself the scenario name.
    if (source == ScenarioSource::CustomBattle) {
        startLogged(source, item ? std::string(item->getText().c_str()) : request.scenario);
        return;
    }
    const Scenario* scenario = scenarioOf(item);
    // A row is selected here but has no scenario behind it, as with a locked one.
    if (!scenario) {
        host.playCue(InterfaceCue::Deny00);
        return;
    }
    if (services.unlocks)
        services.unlocks->clearInstantActionNew(scenario->objectIDHash);
    // The battle is started by file name; the display name is just what the list shows.
    startLogged(source, scenario->scenarioFileName);
}

void SimulatorScreen::startLogged(ScenarioSource source, const std::string& name)
{
    log.line("simulator battle " + name + " from source " + std::to_string(static_cast<int>(source)));
    startBattle(host, link, source, name);
}

void SimulatorScreen::openBattleEditor()
{
    // A row still selected in the main list would be taken by startSelectedBattle ahead of the
    // battle the editor hands back.
    clearListboxSelection(mainListPath);
    services.stopDockedSounds();
    host.openBattleEditor();
}

void SimulatorScreen::showArenaScreen()
{
    guiContext().setRootWindow(findLayoutRoot(arenaSheet));
    clearListboxSelection(mainListPath);
}
