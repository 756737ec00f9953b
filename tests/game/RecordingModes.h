/*
 * Answers the game state's calls with preset values and logs them, in place of the map, docked,
 * tactical, mission, cutscene, ship switch, comms, tutorial and research objects. The factory at
 * the end makes the doubles, hands over their ownership and keeps plain pointers to several of
 * them, through which a test changes answers or reads what was stored. Such a pointer is good only
 * as long as the receiver keeps the object. All of them hold a reference to the same log, so the
 * log must outlive the factory and everything it made.
 */
#pragma once
// Recording doubles of the mode objects the game state gets from its factory. Every call and every
// deletion is written to one shared event log ("map: showMap", "docked deleted"), so a test reads the
// order in which the game state called its modes.
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/Faction.h"
#include "framework/Hash.h"
#include "framework/NameTablesMissions.h"
#include "game/GameModeFactory.h"
#include "game/MissionDialog.h"
#include "game/SpaceHost.h"
#include "missions/ScriptedMissionManager.h"
#include "objects/PhysicalObject.h"
#include "ships/Ship.h"
#include "support/QuietSpaceNotices.h"

using EventLog = std::vector<std::string>;

// A mode double's input, written to the log under the mode's prefix ("map: key 16").
template <class Mode>
class RecordingInput : public Mode
{
public:
    void keyPressed(OIS::KeyCode key) override { logInput("key " + std::to_string(key)); }
    void keyReleased(OIS::KeyCode key) override { logInput("keyReleased " + std::to_string(key)); }
    // Neither the motion nor, below, the button is written, so a log shows that pointer input
    // arrived and when, not what it was.
    void mouseMoved(const PointerMotion&) override { logInput("mouseMoved"); }
    void mousePressed(OIS::MouseButtonID) override { logInput("mousePressed"); }
    void mouseReleased(OIS::MouseButtonID) override { logInput("mouseReleased"); }

protected:
    // The prefix parameter hides the member of the same name, so the move takes from the
    // parameter.
    RecordingInput(EventLog& log, std::string prefix) : inputLog(log), prefix(std::move(prefix)) {}

private:
    void logInput(const std::string& call) { inputLog.push_back(prefix + ": " + call); }
    EventLog& inputLog;
    std::string prefix;
};

// Both faces of the map side by side: what the game state asks and what the world asks.
class RecordingMap : public RecordingInput<StrategicMap>, public QuietSpaceNotices
{
public:
    // The base keeps its log reference private, so the map holds its own; both name the same log,
    // and input and calls appear in one sequence.
    explicit RecordingMap(EventLog& log) : RecordingInput(log, "map"), events(log) {}
    ~RecordingMap() override { events.push_back("map deleted"); }

    // The map answers as its own world link, so calls made through either face reach the same
    // fields and the same log.
    OverworldLink& worldLink() override { return *this; }
    // The game state's tests give the docked mode and the comms dialog no map faces.
    DockedMapLink* dockedLink() override { return nullptr; }
    CommsMapLink* commsLink() override { return nullptr; }

    // Logs only whether a world was given, not which one.
    void setWorld(WorldFactory* world) override { events.push_back(world ? "map: world set" : "map: world cleared"); }
    Faction* findFaction(std::uint32_t hash) override
    {
        // Takes the first match; the entries must not be null, as each is asked for its hash.
        for (Faction* faction : factions)
            if (faction->getIdentifierHash() == hash)
                return faction;
        return nullptr;
    }
    Faction* getDefaultFaction() override { return nullptr; }
    Faction* getPlayerFaction() override { return playerFaction; }
    bool isSimulator() const override { return simulator; }
    // These empty bodies leave no entry, so a world that calls them does not change a log that a
    // test compares.
    void payBounty(PhysicalObject*) override {}
    void onSpaceObjectUpdate(PhysicalObject*) override {}
    void onPhysicalObjectRemoved(PhysicalObject*) override {}
    void onFactionTurnedOnPlayer(Faction&) override {}
    void onPlayerSideMadeHostile(Faction&) override {}
    void payPlayerForRepair(Faction&, float) override {}
    void chargePlayerForRepair(Faction&, PhysicalObject*, float) override {}
    void onRaceStart(PhysicalObject*) override {}
    void onRaceGate(PhysicalObject*) override {}
    void onRaceEnd(PhysicalObject*) override {}
    bool isSunLightPermitted() const override { return true; }
    // Asteroids, cargo pods and debris draw from one counter, so an asteroid, a pod and a piece of
    // debris made in turn get 1, 2 and 3, and no number is shared between kinds.
    int nextAsteroidNumber() override { return ++nameNumber; }
    int nextCargoPodNumber() override { return ++nameNumber; }
    int nextDebrisNumber() override { return ++nameNumber; }
    void addPlayerCredits(int amount, bool) override { record("addPlayerCredits " + std::to_string(amount)); }
    void onMissionObjectiveDone(const std::string& missionId) override { record("missionDone " + missionId); }
    // A bool is written as a digit: forbidding gives "map: overworldPermitted 0".
    void setOverworldPermitted(bool permitted) override { record("overworldPermitted " + std::to_string(permitted)); }
    // Kept without a log entry, and so is the tactical permission; the game state reads both back
    // through the is...Permitted() answers below.
    void setShipChangePermitted(bool permitted) override { shipChangePermitted = permitted; }
    void setTacticalModePermitted(bool permitted) override { tacticalPermitted = permitted; }
    // The same answer for whichever object asks; set dockingOpen to false to refuse docking.
    bool canDockAtBase(PhysicalObject*) override { return dockingOpen; }
    void dockPlayerAtBase(PhysicalObject*) override { record("dockPlayerAtBase"); }

    void showMap() override { record("showMap"); }
    void resume() override { record("resume"); }
    void leave() override { record("leave"); }
    void pushSheet() override { record("pushSheet"); }
    void buildSpaceFromMap() override { record("buildSpaceFromMap"); }
    void launchEncounterForObject() override { record("launchEncounterForObject"); }
    void prepareLaunchFromBase() override { record("prepareLaunchFromBase"); }
    void enterStartMode() override { record("enterStartMode"); }
    // Answers farEnough whatever the argument is. The check is logged on request only, because it
    // would otherwise fill the compared logs.
    bool getReturnStatusText(bool) override
    {
        if (logsReturnChecks)
            record("getReturnStatusText");
        return farEnough;
    }
    bool isTacticalModePermitted() const override { return tacticalPermitted; }
    bool isShipChangePermitted() const override { return shipChangePermitted; }
    void endSimulator() override { record("endSimulator"); }
    void refreshPlayerFactions() override { record("refreshPlayerFactions"); }
    // Only logged: getDifficulty() goes on answering savedDifficulty, so a test can tell a value
    // read from a save from one the game state passed in.
    void setDifficulty(int level) override { record("setDifficulty " + std::to_string(level)); }
    int getDifficulty() const override { return savedDifficulty; }
    void readXml(XmlNode*) override { record("readXml"); }
    // The result stands for what the save held, and comes from saveHasPlayer, not from the node.
    bool readCounts(XmlNode*) override
    {
        record("readCounts");
        return saveHasPlayer;
    }
    void resolveReferencesAfterLoad() override { record("resolveReferencesAfterLoad"); }
    // Writes one fixed element, so a save can be checked for the map's part. Credits added through
    // addPlayerCredits() do not change it.
    void writeXml(std::ostream& out) override { out << "<playerCredits attr1=\"500\"/>\n"; }
    void update(float, float) override { record("update"); }
    void updateInSpace(float, float) override { record("updateInSpace"); }
    void pollCommands() override { record("pollCommands"); }
    // Not recorded: the options reach the map at every apply, which the transition logs do not follow.
    void applySettings() override {}
    // Returns false after logging, so the caller goes on as if the map had no sub screen to leave.
    bool backFromSubScreen() override
    {
        record("backFromSubScreen");
        return false;
    }
    std::vector<std::string> getMissionStatusLines() override { return statusLines; }
    float getPlayerEncounterFactor() override { return 1.0f; }
    std::vector<TurretMount> getFollowersOfPhysical(PhysicalObject*) override { return {}; }

    // The status lines of the running missions the map answers with.
    std::vector<std::string> statusLines;
    bool simulator = false;
    // Not owned: the test keeps the faction alive as long as the map may be asked for it.
    Faction* playerFaction = nullptr;
    // The factions the map knows by identifier (none: no faction is found).
    std::vector<Faction*> factions;
    // Raised before it is handed out, so the first number is 1.
    int nameNumber = 0;
    bool farEnough = true;
    // The quiet checks of the unified panel and of leaving space are logged only when asked for.
    bool logsReturnChecks = false;
    bool tacticalPermitted = true;
    bool shipChangePermitted = true;
    bool dockingOpen = true;
    // The damage setting the map read from a save.
    int savedDifficulty = 0;
    // Whether a loaded save gave the map a player's ship.
    bool saveHasPlayer = true;

private:
    void record(const std::string& call) { events.push_back("map: " + call); }
    EventLog& events;
};

// Logs the docked mode's calls and keeps no state, so nothing a test does here changes a later
// answer.
class RecordingDocked : public RecordingInput<DockedMode>
{
public:
    explicit RecordingDocked(EventLog& log) : RecordingInput(log, "docked"), events(log) {}
    ~RecordingDocked() override { events.push_back("docked deleted"); }

    void setOverworld(StrategicMap*) override { record("setOverworld"); }
    void enter() override { record("enter"); }
    void beginDocking() override { record("beginDocking"); }
    void resume() override { record("resume"); }
    void update(float) override { record("update"); }
    void pollCommands() override { record("pollCommands"); }
    // A fixed empty block that marks where the docked mode's part lands in a save; the write
    // itself is not logged.
    void writeXml(std::ostream& out) override { out << "<docked>\n</docked>\n"; }
    // Answers false without a log entry, unlike the map's backFromSubScreen(), which logs first.
    bool backToMainScreen() override { return false; }
    void togglePhysicsDebug() override { record("togglePhysicsDebug"); }

private:
    void record(const std::string& call) { events.push_back("docked: " + call); }
    EventLog& events;
};

// Besides logging, this double keeps the view mode and calls back into the game state when it is
// toggled, so the effect switch can be tested across both objects.
class RecordingTactical : public RecordingInput<TacticalMode>
{
public:
    explicit RecordingTactical(EventLog& log) : RecordingInput(log, "tactical"), events(log) {}
    ~RecordingTactical() override { events.push_back("tactical deleted"); }

    void enter(Ogre::Camera*, bool) override { record("enter"); }
    void enterFromOverworld() override { record("enterFromOverworld"); }
    void exit() override { record("exit"); }
    void leave() override { record("leave"); }
    // There is no camera: whoever asks the tactical mode for one gets null.
    Ogre::Camera* getCamera() const override { return nullptr; }
    void resetCameras() override { record("resetCameras"); }
    void applySettings() override { record("applySettings"); }
    void setMissionText() override { record("setMissionText"); }
    // Mode 1 is the ship scene; any other number counts as the mode's own scene.
    bool isOwnSceneMode() const override { return viewMode != 1; }
    // Sets the mode silently: no log entry and no call to the host, which is what makes it differ
    // from toggleViewMode().
    void setViewMode(int mode) override { viewMode = mode; }
    // As the tactical controller does, the switch asks the game state for the new scene's effects.
    void toggleViewMode() override
    {
        // From 0 it goes to 1, from anything else back to 0. The mode changes before the host is
        // called, so the effects asked for belong to the new view: ShipSceneTactical after the
        // first toggle, OwnSceneTactical after the second.
        viewMode = viewMode == 0 ? 1 : 0;
        // The host is null when the double was made without the factory; the toggle then only
        // changes the mode.
        if (host)
            host->showEffects(viewMode == 1 ? EffectView::ShipSceneTactical : EffectView::OwnSceneTactical);
    }
    void clearGuiHoverOrCancel() override { record("clearGuiHoverOrCancel"); }
    bool escapePressed() override
    {
        record("escapePressed");
        return false;
    }
    // Reads the name straight from the object, so null is not accepted here, nor in the two calls
    // below.
    void addObject(PhysicalObject* object) override { record("addObject " + object->getName()); }
    void removeObject(PhysicalObject* object) override { record("removeObject " + object->getName()); }
    void showObject(PhysicalObject* object) override { record("showObject " + object->getName()); }
    void setFocusShip(Ship*) override { record("setFocusShip"); }
    void update(float) override { record("update"); }
    void onTimeDilationFloor() override { record("timeDilationFloor"); }
    void onTimeDilationEnded() override { record("timeDilationEnded"); }
    void processHeldKeys() override { record("processHeldKeys"); }
    void toggleCrewControl() override { record("toggleCrewControl"); }
    void launchFighterFromFocusShip() override { record("launchFighter"); }
    void launchAllFightersFromFocusShip() override { record("launchAllFighters"); }
    void placeSunLight(DistantSun*) override { record("placeSunLight"); }
    void addAreaOfEffect(AreaOfEffectObject*) override { record("addAreaOfEffect"); }
    void removeAreaOfEffect(AreaOfEffectObject*) override { record("removeAreaOfEffect"); }
    // A fixed answer that restoreSelectionGroups() makes visible: handing it back unchanged logs
    // "tactical: restoreSelectionGroups 2 5".
    std::vector<int> getSelectionGroups(PhysicalObject*) override { return {2, 5}; }
    void refreshObject(PhysicalObject*) override { record("refreshObject"); }
    void formationListAdd(Ship* lead) override { record("formationListAdd " + lead->getName()); }
    void formationListRemove(Ship* lead) override { record("formationListRemove " + lead->getName()); }
    void formationListUpdate(Ship* lead) override { record("formationListUpdate " + lead->getName()); }
    void restoreSelectionGroups(PhysicalObject*, const std::vector<int>& groups) override
    {
        // Builds one line with the groups in the order given; an empty list leaves just the call's
        // name.
        std::string line = "restoreSelectionGroups";
        for (int group : groups)
            line += " " + std::to_string(group);
        record(line);
    }
    void setResearchManager(ResearchControl* manager) override
    {
        record(manager ? "research set" : "research cleared");
    }
    void toggleShipSwitch() override { record("toggleShipSwitch"); }
    void focusPlayerShip() override { record("focusPlayerShip"); }
    Ship* getSingleSelectedShip() override { return nullptr; }
    void highlightShip(Ship&) override { record("highlightShip"); }
    void showMasterSelection() override { record("showMasterSelection"); }
    void selectAllShipsOfClass(int) override { record("selectAllShipsOfClass"); }
    void focusShipFromPanel(Ship&) override { record("focusShipFromPanel"); }
    void openManagementScreen(ManagementScreen) override { record("openManagementScreen"); }
    int getScreenNumber() const override { return screenNumber; }
    int getGuideTopic() const override { return guideTopic; }
    PhysicalObject* getHoveredObject() const override { return hovered; }
    void setObjectHighlight(PhysicalObject* object, bool on) override
    {
        // Uses the display name, unlike addObject(), and accepts null: switching off with no
        // object logs "tactical: unhighlight none".
        record(std::string(on ? "highlight " : "unhighlight ") + (object ? object->getDisplayName() : "none"));
    }
    int screenNumber = 0;
    // Differs from the 12 that RecordingMissions answers, so a topic read by a test shows which of
    // the two was asked.
    int guideTopic = 2;
    PhysicalObject* hovered = nullptr;
    void setShipActiveUpgradeHandler(ShipActiveUpgradeHandler* handler) override
    {
        record(handler ? "ability bar set" : "ability bar cleared");
    }
    void setShipSwitch(ShipSwitchPanel* panel) override { record(panel ? "ship switch set" : "ship switch cleared"); }
    void parkProxies(bool keepShips, bool keepStations) override
    {
        // Two digits in the order ships, stations: keeping ships but not stations logs
        // "parkProxies 1 0".
        record("parkProxies " + std::to_string(keepShips) + " " + std::to_string(keepStations));
    }
    void restoreParkedProxies() override { record("restoreParkedProxies"); }
    void clearNavPoints() override { record("clearNavPoints"); }
    void clearAreaOfEffects() override { record("clearAreaOfEffects"); }
    void removeTransientTurretProxies() override { record("removeTransientTurretProxies"); }
    void clearWorldProxies() override { record("clearWorldProxies"); }
    void addMarker(int handle, const Ogre::Vector3& position) override
    {
        // Only x is written, cut to a whole number: marker 3 at x 12.7 logs "addMarker 3 at 12".
        // Tests that compare markers should tell them apart by x.
        record("addMarker " + std::to_string(handle) + " at " + std::to_string(static_cast<int>(position.x)));
    }
    void removeMarker(int handle) override { record("removeMarker " + std::to_string(handle)); }

    int viewMode = 0;
    // Set by the factory and not owned.
    SpaceHost* host = nullptr;

private:
    void record(const std::string& call) { events.push_back("tactical: " + call); }
    EventLog& events;
};

// Logs what the game state reports to the missions. Its two answers that can vary are the pending
// cutscene, fixed when it is made, and answersComms, which a test may change at any time.
class RecordingMissions : public MissionControl
{
public:
    RecordingMissions(EventLog& log, bool pendingCutscene) : events(log), pendingCutscene(pendingCutscene) {}
    ~RecordingMissions() override { events.push_back("missions deleted"); }
    void update(float) override { events.push_back("missions: update"); }
    // Stays as constructed: startPendingMission() logs its call but does not clear it.
    bool hasPendingCutscene() const override { return pendingCutscene; }
    void startPendingMission() override { events.push_back("missions: startPendingMission"); }
    // "missions: <objective type> <value> <definition> <faction>".
    void onGameEvent(const GameEvent& event) override
    {
        // The hashes and the value are written as decimal numbers, so expected lines are built
        // with hashString() and std::to_string().
        events.push_back("missions: " + objectiveTypeToText(static_cast<int>(event.kind)) + " " +
                         std::to_string(event.value) + " " + std::to_string(event.definitionHash) + " " +
                         std::to_string(event.factionHash));
    }
    void loadMissionFile(const Mission_LibraryObject*) override { events.push_back("missions: loadMissionFile"); }
    int getGuideTopic() const override { return 12; }
    void suspend() override { events.push_back("missions: suspend"); }
    void resume() override { events.push_back("missions: resume"); }
    void onObjectAdded(PhysicalObject* object) override { record("added", object); }
    void onDestroyed(PhysicalObject* object, bool quiet) override
    {
        // The quiet flag changes the wording, so a test can tell a removal without fanfare from a
        // real loss.
        record(quiet ? "destroyed quietly" : "destroyed", object);
    }
    // The three flags after the mode are left out of the entry; the key and the mode appear as
    // numbers.
    void onKey(int key, GameMode mode, bool, bool, bool) override
    {
        events.push_back("missions: key " + std::to_string(key) + " in " + std::to_string(static_cast<int>(mode)));
    }
    void onPlayerCommand(int command, int set) override
    {
        events.push_back("missions: command " + std::to_string(command) + " of " + std::to_string(set));
    }
    // The hail is logged whether or not it is answered; answersComms decides only the result,
    // false by default.
    bool onComms(PhysicalObject* object) override
    {
        record("comms", object);
        return answersComms;
    }
    // Removal and leaving the sector get different words, so a test can see which of the two
    // reached the missions.
    void onObjectRemoved(PhysicalObject* object) override { record("removed", object); }
    void onObjectLeftSector(PhysicalObject* object) override { record("left sector", object); }
    // The offset is not written, only that the shift reached the missions and at which point in
    // the sequence.
    void shiftOrigin(const Ogre::Vector3&) override { events.push_back("missions: shiftOrigin"); }

    bool answersComms = false;

private:
    void record(const std::string& what, const PhysicalObject* object)
    {
        // Null is accepted and written as "none".
        events.push_back("missions: " + what + " " + (object ? object->getName() : std::string("none")));
    }

    EventLog& events;
    bool pendingCutscene;
};

class RecordingCutscenes : public CutscenePlayback
{
public:
    explicit RecordingCutscenes(EventLog& log) : events(log) {}
    ~RecordingCutscenes() override { events.push_back("cutscenes deleted"); }
    // One entry per name, in playing order; an empty list leaves no entry at all.
    void playCutscenes(const std::vector<std::string>& names) override
    {
        for (const std::string& name : names)
            events.push_back("cutscenes: play " + name);
    }
    void update(float) override { events.push_back("cutscenes: update"); }
    void pause() override { events.push_back("cutscenes: pause"); }
    void unpause() override { events.push_back("cutscenes: unpause"); }
    void finish() override { events.push_back("cutscenes: finish"); }
    void escapePressed() override { events.push_back("cutscenes: escape"); }
    void onObjectRemoved(PhysicalObject* object) override
    {
        // The object must not be null here, unlike in the mission double.
        events.push_back("cutscenes: removed " + object->getName());
    }
    void setCameraLight(bool on) override { events.push_back(on ? "cutscenes: light on" : "cutscenes: light off"); }
    Ogre::Vector3 getCameraPosition() const override { return cameraPosition; }
    OmniCam* getCameraRig() override { return rig; }

    // Three different numbers, so a test that reads the position back would notice swapped axes.
    Ogre::Vector3 cameraPosition{7.0f, 8.0f, 9.0f};
    // Null unless a test sets one; not owned.
    OmniCam* rig = nullptr;

private:
    EventLog& events;
};

// Logs the panel's calls, but stores the controlled ship and the auto-pause setting instead of
// logging them, so a test reads their latest values from the fields.
class RecordingShipSwitch : public ShipSwitchPanel
{
public:
    explicit RecordingShipSwitch(EventLog& log) : events(log) {}
    ~RecordingShipSwitch() override { events.push_back("ship switch deleted"); }
    void setControlledShip(Ship* ship) override { controlled = ship; }
    void rebuild() override { record("rebuild"); }
    void closePanel() override { record("closePanel"); }
    void clearSelection() override { record("clearSelection"); }
    void update(float) override { record("update"); }
    void onObjectRemoved(PhysicalObject*) override { record("onObjectRemoved"); }
    // As with the tactical link below, the entry tells a set pointer from a cleared one, which
    // shows whether the links were dropped before the deletions.
    void setWorld(WorldFactory* world) override { record(world ? "world set" : "world cleared"); }
    void setTactical(TacticalMode* tactical) override { record(tactical ? "tactical set" : "tactical cleared"); }
    void setAutoPause(bool on) override { autoPause = on; }
    // Empty until setAutoPause() is called, so "never told" differs from "told false".
    std::optional<bool> autoPause;

    Ship* controlled = nullptr;

private:
    void record(const std::string& call) { events.push_back("ship switch: " + call); }
    EventLog& events;
};

// Logs the comms dialog's calls and remembers the mission dialog it was opened with.
class RecordingComms : public CommsDialog
{
public:
    explicit RecordingComms(EventLog& log) : events(log) {}
    ~RecordingComms() override { events.push_back("comms deleted"); }
    void update(float) override { events.push_back("comms: update"); }
    void openWith(MissionDialog& dialog) override
    {
        events.push_back("comms: open mission dialog");
        // Keeps the address only, so `opened` may be used just as long as the dialog lives.
        // close() does not reset it.
        opened = &dialog;
    }
    void close() override { events.push_back("comms: close"); }
    // One answer for all contacts, without looking at the object, so null is accepted too.
    bool canCommunicateWith(const PhysicalObject*) const override { return hailable; }
    void openForStation(PhysicalObject* contact, DialogType opening) override
    {
        // The opening is written as its enum number, and a null contact as "none".
        events.push_back("comms: open with " + (contact ? contact->getName() : std::string("none")) + " saying " +
                         std::to_string(static_cast<int>(opening)));
    }
    void showHudMessage(PhysicalObject* contact, DialogType type, bool fromPlayer) override
    {
        // The player comes first: with fromPlayer set, the contact is ignored even when there is
        // one. Otherwise its name is written, or "none" for null.
        events.push_back("comms: hud " + std::to_string(static_cast<int>(type)) + " from " +
                         (fromPlayer ? std::string("player")
                          : contact  ? contact->getName()
                                     : std::string("none")));
    }

    MissionDialog* opened = nullptr;
    bool hailable = false;

private:
    EventLog& events;
};

// Has nothing to log but its deletion; the factory writes the matching "tutorial listener made".
class RecordingTutorial : public TutorialControl
{
public:
    explicit RecordingTutorial(EventLog& log) : events(log) {}
    ~RecordingTutorial() override { events.push_back("tutorial listener deleted"); }

private:
    EventLog& events;
};

// A research manager that completes what it is told; `completing` items complete at its next update.
class RecordingResearch : public ResearchControl
{
public:
    // Logs its own making, so the entry also appears when a test constructs it without the
    // factory. The faction is written as the decimal hash.
    RecordingResearch(EventLog& log, std::uint32_t faction) : events(log), factionHash(faction)
    {
        events.push_back("research made for " + std::to_string(faction));
    }
    ~RecordingResearch() override { events.push_back("research deleted"); }

    // Fixed idle answers: neither added points nor `completing` changes what these queries return.
    bool isResearching() const override { return false; }
    void addResearchPoints(float) override {}
    std::string getCurrentResearchName() const override { return {}; }
    int getCurrentResearchPercent() const override { return 0; }
    std::string getFirstQueuedResearchName() const override { return {}; }

    std::uint32_t getFactionHash() const override { return factionHash; }
    ResearchManager* getManager() override { return nullptr; }
    bool update(float) override
    {
        if (logsUpdates)
            events.push_back("research: update");
        // Read before the list is emptied, or the result would be false each time. With two items
        // in `completing`, this update returns true and completes both; the next returns false.
        const bool changed = !completing.empty();
        complete(completing);
        completing.clear();
        return changed;
    }
    void loadResearchList(const std::string& name) override { events.push_back("research: list " + name); }
    void addUnlockedResearch() override
    {
        events.push_back("research: addUnlockedResearch");
        // `unlocked` is not emptied, so a second call completes the same items again.
        complete(unlocked);
    }
    void addResearch(const std::vector<const Research_LibraryObject*>& items) override
    {
        // Only the number of items is kept. Adding does not complete them; that takes
        // `completing`, `unlocked` or completeItems().
        events.push_back("research: add " + std::to_string(items.size()));
    }
    // Completes at once and without a log entry; the effect is seen through the two lists of
    // completed research.
    void completeItems(const std::vector<const Research_LibraryObject*>& items) override { complete(items); }
    void notifyResearch(std::uint32_t definition, int kind) override
    {
        events.push_back("research: notify " + std::to_string(definition) + " " + std::to_string(kind));
    }
    std::vector<const Research_LibraryObject*> getCompletedResearch() const override { return completed; }
    std::vector<const Research_LibraryObject*> takeCompletedResearch() override
    {
        // Copied before the clear, so the caller gets the items and a second call returns an empty
        // list. The full list in `completed` is untouched.
        auto taken = fresh;
        fresh.clear();
        return taken;
    }

    std::vector<const Research_LibraryObject*> completing;
    // Off by default: a frame's log then holds only the calls the tests compare.
    bool logsUpdates = false;
    std::vector<const Research_LibraryObject*> unlocked;

private:
    // The one place where items become completed: it fills both lists, so they differ only by what
    // was taken since. Repeated items are added again.
    void complete(const std::vector<const Research_LibraryObject*>& items)
    {
        completed.insert(completed.end(), items.begin(), items.end());
        fresh.insert(fresh.end(), items.begin(), items.end());
    }
    EventLog& events;
    std::uint32_t factionHash;
    std::vector<const Research_LibraryObject*> completed;
    // Completed since the last takeCompletedResearch().
    std::vector<const Research_LibraryObject*> fresh;
};

// Makes the doubles for the game state. Its public switches are read at the moment of making, so a
// test sets them before the game state asks for the mode.
class RecordingModeFactory : public GameModeFactory
{
public:
    explicit RecordingModeFactory(EventLog& log) : events(log) {}

    std::unique_ptr<StrategicMap> createOverworld(MapHost&) override
    {
        auto made = std::make_unique<RecordingMap>(events);
        // The answers are copied into the new map; changing the factory's fields later does not
        // reach a map already made.
        made->saveHasPlayer = mapSaveHasPlayer;
        made->savedDifficulty = mapSavedDifficulty;
        // Taken before ownership passes to the caller. The next map made replaces it, and it
        // dangles once the owner deletes this one.
        map = made.get();
        return made;
    }
    // No pointer is kept to the docked double, so tests know it through its log entries alone.
    std::unique_ptr<DockedMode> createDocked(DockedHost&) override { return std::make_unique<RecordingDocked>(events); }
    std::unique_ptr<CommsDialog> createCommsHandler(CommsHost&, StrategicMap* withMap) override
    {
        // The wording shows whether the map already existed when the dialog was made, which is a
        // matter of creation order in the game state.
        events.push_back(withMap ? "comms made with the map" : "comms made");
        auto made = std::make_unique<RecordingComms>(events);
        comms = made.get();
        return made;
    }
    std::unique_ptr<ShipSwitchPanel> createShipSwitch(SpaceHost&) override
    {
        events.push_back("ship switch made");
        auto made = std::make_unique<RecordingShipSwitch>(events);
        shipSwitch = made.get();
        return made;
    }
    // The real panel, on the sheets of a running GUI, only when asked for.
    std::unique_ptr<UnifiedInGameGUI> createPanel(PanelHost& host, TacticalMode* withTactical) override
    {
        // By default there is no panel and no entry, so tests need no running GUI and the game
        // state has to cope with null.
        if (!makesPanel)
            return nullptr;
        events.push_back(withTactical ? "panel made with tactical" : "panel made");
        return std::make_unique<UnifiedInGameGUI>(host, withTactical);
    }
    bool makesPanel = false;
    std::unique_ptr<TacticalMode> createTactical(SpaceHost& host, WorldFactory&) override
    {
        auto made = std::make_unique<RecordingTactical>(events);
        // Links the double back to the game state, which toggleViewMode() needs to ask for
        // effects.
        made->host = &host;
        tactical = made.get();
        return made;
    }
    // Logs "missions made: <folder>|<file>"; with makesRealMissions, the shipped manager reads the file instead.
    std::unique_ptr<MissionControl> createMissionManager(MissionHost& host, WorldFactory* world, MusicControl* music,
                                                         const std::string& folder, const std::string& file,
                                                         bool newGame) override
    {
        // The shipped manager takes the world by reference, so without one the double is made even
        // when real missions are asked for. This branch comes first: with real missions neither
        // missionFailure nor the "missions made" entry applies.
        if (makesRealMissions && world)
            return std::make_unique<ScriptedMissionManager>(ScriptedMissionManager::Services{host, *world, music}, file,
                                                            folder, newGame);
        // Thrown before the entry is written, so a failed attempt leaves no "missions made" in the
        // log.
        if (!missionFailure.empty())
            throw std::runtime_error(missionFailure);
        events.push_back("missions made: " + folder + "|" + file);
        return std::make_unique<RecordingMissions>(events, missionsWithPendingCutscene);
    }
    // Not empty: making the mission manager throws this.
    std::string missionFailure;
    bool makesRealMissions = false;
    std::unique_ptr<CutscenePlayback> createCutscenePlayer(CutsceneHost&, Ogre::SceneManager*) override
    {
        // Making the player is not logged, unlike the tutorial listener below; its calls and its
        // deletion are.
        auto made = std::make_unique<RecordingCutscenes>(events);
        cutscenes = made.get();
        return made;
    }

    std::unique_ptr<TutorialControl> createTutorialListener(TutorialHost&) override
    {
        events.push_back("tutorial listener made");
        return std::make_unique<RecordingTutorial>(events);
    }

    std::unique_ptr<ResearchControl> createResearchManager(ModeHost&, std::uint32_t faction) override
    {
        // Without research the game state gets null, and `research` keeps its former value.
        if (!makesResearch)
            return nullptr;
        auto made = std::make_unique<RecordingResearch>(events, faction);
        research = made.get();
        return made;
    }

    // Null until the first map is made. This and the pointers below belong to the game state's
    // objects and are never reset when those are deleted.
    RecordingMap* map = nullptr;
    // What the maps made from now on answer when they read a save.
    bool mapSaveHasPlayer = true;
    int mapSavedDifficulty = 0;
    RecordingTactical* tactical = nullptr;
    RecordingResearch* research = nullptr;
    RecordingShipSwitch* shipSwitch = nullptr;
    RecordingComms* comms = nullptr;
    RecordingCutscenes* cutscenes = nullptr;
    // On by default, while makesPanel and makesRealMissions are off: a research manager is
    // expected unless a test removes it.
    bool makesResearch = true;
    bool missionsWithPendingCutscene = false;

private:
    EventLog& events;
};
