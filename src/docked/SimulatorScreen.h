#pragma once
// The simulator screen of the docked mode: the instant-action scenarios as simulator battles (the game's own
// in the main list, unlocked ones by name and " - NEW" while new, locked ones as "LOCKED" rows; the mod's in
// the mod list, never locked or new), a scenario's description, the battle start, the way into the battle
// editor, and the arena sheet. Every simulator battle of the docked mode starts through startBattle, which
// freezes the player's credits and overrides every faction record for the battle.
//
// Edge cases: a start takes the main list's selection, else the mod list's, else the custom list's, else the
// battle the editor handed back; with none of them, or on a "LOCKED" row, it only plays "deny00" (the docked
// sounds are faded first and the start kind is already the main game's). Starting a " - NEW" scenario
// clears its mark in the progress file. Clicking a tab clears the main list's selection; a double click
// starts a battle only in the main list. The custom list stays empty: custom battles come back from the
// editor as its battle request, which the docked mode takes on resuming.
#include <functional>
#include <string>

class DataLibrary;
class DockedEvents;
class DockedLog;
class DockedHost;
class DockedMapLink;
class InstantActionScenario_LibraryObject;
class UnlockManager;

// Where a simulator scenario is read from.
enum class ScenarioSource {
    Data = 0,
    Mod = 1,
    CustomBattle = 4,
};

class SimulatorScreen
{
public:
    static constexpr const char* mainListPath = "Simulator/Main/tabCtrl/Main/lstSimulator";
    static constexpr const char* modListPath = "Simulator/Main/tabCtrl/Mod/lstSimulatorMod";
    static constexpr const char* customListPath = "Simulator/Main/lstSimulatorCustom";
    static constexpr const char* mainTabPath = "Simulator/Main/tabCtrl/Main";
    static constexpr const char* modTabPath = "Simulator/Main/tabCtrl/Mod";
    static constexpr const char* infoPath = "Simulator/Main/editInfo";
    static constexpr const char* startPath = "Simulator/btnStartBattle";
    static constexpr const char* editorPath = "Simulator/btnBattleEditor";
    static constexpr const char* arenaPath = "Simulator/btnArena";
    static constexpr const char* closePath = "Simulator/btnClose";
    static constexpr const char* arenaSheet = "InstantActionArena";
    static constexpr const char* lockedText = "LOCKED";

    // Without a library the lists stay empty; without progress every scenario counts as locked.
    struct Services
    {
        const DataLibrary* library;
        UnlockManager* unlocks;
        // Fades the docked mode's sounds out before a battle or the editor.
        std::function<void()> stopDockedSounds;
        std::function<void()> close;
    };

    SimulatorScreen(DockedHost& host, const DockedLog& log, Services services);

    // A simulator battle of the scenario of that name and source; with a map link, the player's credits stay
    // as they are until it ends and every faction record is overridden for it.
    static void startBattle(DockedHost& host, DockedMapLink* link, ScenarioSource source, const std::string& name);

    void setLink(DockedMapLink* mapLink) { link = mapLink; }
    void subscribeEvents(DockedEvents& events);

    void refreshLists();
    const InstantActionScenario_LibraryObject* getSelectedScenario() const;
    void showScenarioInfo();
    void showIntro();
    void startSelectedBattle();
    void openBattleEditor();
    void showArenaScreen();

private:
    void addMainListItem(const InstantActionScenario_LibraryObject& scenario);
    void startLogged(ScenarioSource source, const std::string& name);

    DockedHost& host;
    const DockedLog& log;
    Services services;
    DockedMapLink* link = nullptr;
};
