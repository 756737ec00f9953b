/*
 * Reads mission files, owns the missions in them and moves them between lists of plain pointers:
 * inactive, pending, active and finished. Each update either activates one pending mission or runs
 * the active ones; a mission that is done brings in its follow-ups by number. Game events are
 * handed to the active missions, and the missions call back here for triggers, rewards, cutscenes,
 * dialogs and markers, which are passed on to the host or the world. The lists never own anything,
 * so a mission has to leave them before it is deleted.
 */
#include "missions/ScriptedMissionManager.h"

#include <algorithm>

#include "data/MissionType.h"
#include "data/Mission_LibraryObject.h"
#include "framework/FileHelpers.h"
#include "framework/XmlDocument.h"
#include "missions/ScriptedMission.h"
#include "missions/TriggerFactory.h"
#include "objects/PhysicalObject.h"
#include "platform/EngineLog.h"
#include "world/WorldFactory.h"

namespace {

// Topic of mission file 0; the files after it follow one by one up to lastFileNumber.
constexpr int firstGuideTopic = 13;
constexpr int lastFileNumber = 7;
constexpr int defaultGuideTopic = 12;

} // namespace

ScriptedMissionManager::ScriptedMissionManager(const Services& services, const std::string& fileName,
                                               const std::string& folder, bool newGame)
    : host(services.host), world(services.world), music(services.music), missionFileName(fileName),
      missionFolder(folder)
{
    // Blanked before the file is read, because new-game triggers run during the reading. Forced
    // missions are only queued here; the first of them becomes active with a later update or
    // startPendingMission.
    texts.blankAll();
    readMissionFile(newGame);
    promoteForcedMissions();
    if (services.userStats)
        achievements = std::make_unique<MissionAchievements>(*services.userStats);
}

ScriptedMissionManager::~ScriptedMissionManager()
{
    texts.restoreHome();
}

// A missing file gives no missions, and so does a malformed one, which the log names with the parser's message.
// The name comes from data, so only a plain name under the missions' folder is read.
void ScriptedMissionManager::readMissionFile(bool newGame)
{
    if (missionFileName.empty())
        return;
    if (!isPlainFileName(missionFileName)) {
        platform::logToEngine("Not a mission file name: " + missionFileName);
        return;
    }
    XmlDocument document;
    try {
        if (!document.load(missionFolder, missionFileName))
            return;
    } catch (const XmlParseError& error) {
        platform::logToEngine(std::string("Mission file not read: ") + error.what());
        return;
    }
    // New-game triggers run before any mission of the file exists. Files loaded later by
    // loadMissionFile pass false, so theirs are not run.
    if (newGame)
        runNewGameTriggers(document);
    // A file without this element leaves the number as it was.
    if (const XmlNode* number = document.find("missionFileNumber"))
        missionFileNumber = readXmlInt(number);
    // The first match is taken each time, so the node must be removed for the loop to end, and
    // only after the mission has read it. The document is gone when this method returns, so a
    // mission must copy whatever it keeps.
    while (XmlNode* mission = document.find("mission")) {
        addMission(mission);
        document.document().remove_node(mission);
    }
}

void ScriptedMissionManager::runNewGameTriggers(XmlDocument& document)
{
    while (XmlNode* element = document.find("newGameTrigger")) {
        // Each trigger fires once, right here, and is deleted at the end of its round.
        if (std::unique_ptr<Trigger> trigger = createTrigger(*element))
            trigger->execute();
        document.document().remove_node(element);
    }
}

void ScriptedMissionManager::addMission(XmlNode* element)
{
    // The mission's constructor does all the reading and may call back into this manager.
    owned.push_back(std::make_unique<ScriptedMission>(*this, element));
    inactiveMissions.push_back(owned.back().get());
}

void ScriptedMissionManager::promoteForcedMissions()
{
    const auto forced = [](const ScriptedMission* mission) { return mission->isForceActive(); };
    // Copied before the erase, since remove_if leaves the tail in no usable state. File order is
    // kept: of missions 1, 2, 3 and 4 with 2 and 4 forced, the queue gets 2 and 4 at its end and 1
    // and 3 stay inactive.
    std::copy_if(inactiveMissions.begin(), inactiveMissions.end(), std::back_inserter(pendingMissions), forced);
    inactiveMissions.erase(std::remove_if(inactiveMissions.begin(), inactiveMissions.end(), forced),
                           inactiveMissions.end());
}

// Standard missions are placed by a base, event missions by a place's event check and hidden missions by the
// map itself; all three are read from mission files, and the map hands each of them over. Generated missions
// have no file.
void ScriptedMissionManager::loadMissionFile(const Mission_LibraryObject* mission)
{
    // A mission handed over again while it is still the current one is ignored, so its file is not
    // read twice. clearMissions resets the pointer, after which the same mission can be loaded
    // again.
    if (!mission || mission == overworldMission ||
        !isMissionTypeIn(missionTypeOf(*mission), {MissionType::Standard, MissionType::Hidden, MissionType::Event}))
        return;
    overworldMission = mission;
    missionFileName = mission->sourceFileName;
    missionFolder = host.getMissionsFolder();
    // The new missions join those already held; nothing is cleared first.
    readMissionFile(false);
    promoteForcedMissions();
}

// ---- Running -------------------------------------------------------------------------------------

void ScriptedMissionManager::update(float dt)
{
    if (host.isGameOver())
        return;
    // An update that activates a mission does nothing else. With three missions queued, the active
    // ones stand still for three updates.
    if (activateNextPending())
        return;
    updateMissions(dt);
}

bool ScriptedMissionManager::activateNextPending()
{
    if (pendingMissions.empty())
        return false;
    ScriptedMission* mission = pendingMissions.front();
    // Taken off the queue before activation, so that it is never in two lists at once.
    pendingMissions.erase(pendingMissions.begin());
    activateMission(mission);
    return true;
}

// The mission just activated is the last of the active list, and it is the one whose cutscenes play now.
void ScriptedMissionManager::startPendingMission()
{
    // Playing them here moves the mission on to its pre-dialog phase, so its first update does not
    // start the cutscenes again.
    if (activateNextPending())
        activeMissions.back()->playPreCutscenes();
}

void ScriptedMissionManager::activateMission(ScriptedMission* mission)
{
    mission->restart();
    // The last argument tells the two reports apart: false when a mission becomes active, true
    // when it is done.
    if (achievements)
        achievements->onMissionEvent(missionFileName, mission->getMissionNumber(), false);
    activeMissions.push_back(mission);
}

// The strategic map's mission succeeds on the update in which its last active mission finished, never merely
// because no mission is active (none started yet, or the last one was dropped).
void ScriptedMissionManager::updateMissions(float dt)
{
    bool finishedOne = false;
    // Loops by index because the list changes on the way: a finished mission is erased and its
    // follow-ups are added at the end, where the loop can still reach them in this update. After
    // an erase i already names the next mission, so it goes up only for one that is not done.
    for (std::size_t i = 0; i < activeMissions.size();) {
        ScriptedMission* mission = activeMissions[i];
        mission->update(dt);
        if (!mission->isDone()) {
            ++i;
            continue;
        }
        finishedOne = true;
        finishedMissions.push_back(mission);
        if (achievements)
            achievements->onMissionEvent(missionFileName, mission->getMissionNumber(), true);
        activeMissions.erase(activeMissions.begin() + static_cast<std::ptrdiff_t>(i));
        // Comes after the erase, as starting follow-ups changes the list and i would no longer be
        // sure to name the finished mission. The mission itself is still alive, since owned holds
        // it.
        startFollowUps(*mission);
    }
    // Follow-ups have been added by now, so an empty list means that the chain has come to its
    // end.
    if (overworldMission && finishedOne && activeMissions.empty()) {
        // The host is told first because clearMissions resets the pointer. Clearing has to wait
        // until the loop is over, since it deletes missions.
        host.completeOverworldMission(*overworldMission);
        clearMissions();
    }
}

void ScriptedMissionManager::startFollowUps(const ScriptedMission& mission)
{
    // The outcome picks the list of numbers; a number that no listed mission has is passed over.
    const std::vector<int> numbers =
        mission.isFailed() ? mission.getFailMissionNumbers() : mission.getNextMissionNumbers();
    for (const int number : numbers)
        if (ScriptedMission* next = findMission(number))
            activateMission(next);
}

// Takes the mission out of its list, so the caller must put it into another one. The first match
// wins, in the order active, pending, inactive: a number found both active and inactive gives the
// active one, which is then restarted. Finished missions are not searched, so a mission that is
// done cannot come back as a follow-up.
ScriptedMission* ScriptedMissionManager::findMission(int number)
{
    for (std::vector<ScriptedMission*>* list : {&activeMissions, &pendingMissions, &inactiveMissions}) {
        const auto it = std::find_if(list->begin(), list->end(),
                                     [number](const ScriptedMission* m) { return m->getMissionNumber() == number; });
        if (it == list->end())
            continue;
        ScriptedMission* mission = *it;
        list->erase(it);
        return mission;
    }
    return nullptr;
}

// The missions of the active, finished and inactive lists go; the queued ones stay.
void ScriptedMissionManager::clearMissions()
{
    overworldMission = nullptr;
    // The pointers are gathered and the lists emptied before anything is deleted, so no list is
    // left with a dead pointer. A mission that is in none of the lists, such as one dropped by
    // onObjectLeftSector, stays owned.
    std::vector<ScriptedMission*> gone;
    for (std::vector<ScriptedMission*>* list : {&activeMissions, &finishedMissions, &inactiveMissions}) {
        gone.insert(gone.end(), list->begin(), list->end());
        list->clear();
    }
    owned.erase(std::remove_if(owned.begin(), owned.end(),
                               [&gone](const std::unique_ptr<ScriptedMission>& mission) {
                                   return std::find(gone.begin(), gone.end(), mission.get()) != gone.end();
                               }),
                owned.end());
}

void ScriptedMissionManager::suspend()
{
    // From now on most events are turned away at the door. Destroyed and removed objects, sector
    // changes and origin shifts still get through.
    suspended = true;
    texts.fillMissionScreen();
    host.showMissionScreen();
}

// ---- Queries and services ------------------------------------------------------------------------

int ScriptedMissionManager::getGuideTopic() const
{
    // File 0 gives topic 13 and file 7 gives topic 20; a number outside 0 to 7 gives topic 12.
    if (missionFileNumber < 0 || missionFileNumber > lastFileNumber)
        return defaultGuideTopic;
    return firstGuideTopic + missionFileNumber;
}

bool ScriptedMissionManager::hasPendingCutscene() const
{
    // Only the front counts, as it is the one that startPendingMission would activate next.
    return !pendingMissions.empty() && pendingMissions.front()->hasUnplayedPreCutscenes();
}

bool ScriptedMissionManager::isCutsceneRunning() const
{
    // Missions ask this before each phase step and wait while it is true.
    return host.getGameMode() == GameMode::Cutscene;
}

void ScriptedMissionManager::playCutscenes(const std::vector<std::string>& names)
{
    if (!names.empty())
        host.playCutscenes(names);
}

void ScriptedMissionManager::openMissionDialog(ScriptedMission& mission)
{
    host.openCommsScreen(mission);
}

void ScriptedMissionManager::executeTriggers(const std::vector<std::unique_ptr<Trigger>>& triggers)
{
    for (const std::unique_ptr<Trigger>& trigger : triggers)
        trigger->execute();
}

void ScriptedMissionManager::grantRewards(std::vector<Reward>& rewards)
{
    // Rewards are applied in file order. The list belongs to the mission, so emptying it here
    // empties it there.
    for (const Reward& reward : rewards)
        world.getMissionRewards().applyMissionReward(reward);
    rewards.clear();
}

MissionHost::MarkerHandle ScriptedMissionManager::placePointMarker(const Ogre::Vector3& position)
{
    return host.placePointMarker(position);
}

MissionHost::MarkerHandle ScriptedMissionManager::addTacticalMarker(const Ogre::Vector3& position)
{
    return host.addTacticalMarker(position);
}

std::unique_ptr<Trigger> ScriptedMissionManager::createTrigger(XmlNode& element)
{
    // The leading colons are needed: without them the name would find this member and not the free
    // function. The result can be null, and callers test for that.
    return ::createTrigger(element, TriggerContext{world, music});
}

std::string ScriptedMissionManager::getBindingText(const std::string& commandSet, const std::string& commandName) const
{
    return host.getBindingText(commandSet, commandName);
}

DataLibrary* ScriptedMissionManager::getLibrary() const
{
    // Callers test the result for null before they look anything up.
    return world.getLibrary();
}

// ---- Events --------------------------------------------------------------------------------------

template <class Call>
void ScriptedMissionManager::forEachActive(Call call)
{
    // The list must not change during the loop, so a call must not lead to a mission being
    // activated or dropped. Missions are visited in the order they became active.
    for (ScriptedMission* mission : activeMissions)
        call(*mission);
}

void ScriptedMissionManager::onGameEvent(const GameEvent& event)
{
    if (suspended)
        return;
    switch (event.kind) {
    case ObjectiveType::Build:
        forEachActive([&](ScriptedMission& m) { m.onBuilt(event.value, event.definitionHash, event.factionHash); });
        break;
    case ObjectiveType::Capture:
        forEachActive([&](ScriptedMission& m) { m.onCaptured(event.object, event.factionHash); });
        break;
    case ObjectiveType::GateActivated:
    case ObjectiveType::GateDeactivated: {
        // An event without an object is still passed on, with an empty gate name.
        const std::string gateName = event.object ? event.object->getName() : std::string();
        forEachActive([&](ScriptedMission& m) { m.onGateStatus(event.kind, gateName, event.value); });
        break;
    }
    case ObjectiveType::PickUp:
    case ObjectiveType::CollisionWithType:
    case ObjectiveType::ShipClassGateTravel:
        forEachActive([&](ScriptedMission& m) { m.onObjectPair(event.kind, event.object, event.other); });
        break;
    // Other kinds are ignored here; destruction, keys, player commands and comms come in through
    // methods of their own.
    default:
        break;
    }
}

void ScriptedMissionManager::onObjectAdded(PhysicalObject* object)
{
    if (suspended || !object)
        return;
    forEachActive([&](ScriptedMission& m) { m.onObjectAdded(object->getName()); });
}

// Reaches the objectives even while suspended: once as destroyed, once as a kill (not for quiet removals).
void ScriptedMissionManager::onDestroyed(PhysicalObject* object, bool quiet)
{
    // Two separate rounds, so one destruction can complete an objective of each kind within the
    // same mission.
    forEachActive([&](ScriptedMission& m) { m.onDestroyed(ObjectiveType::DestroyTarget, object); });
    if (!quiet)
        forEachActive([&](ScriptedMission& m) { m.onDestroyed(ObjectiveType::FactionKillCount, object); });
}

void ScriptedMissionManager::onKey(int key, GameMode mode, bool shift, bool ctrl, bool alt)
{
    if (!suspended)
        forEachActive([&](ScriptedMission& m) { m.onKey(key, mode, shift, ctrl, alt); });
}

void ScriptedMissionManager::onPlayerCommand(int commandId, int commandSetKind)
{
    if (!suspended)
        forEachActive([&](ScriptedMission& m) { m.onPlayerCommand(commandId, commandSetKind); });
}

bool ScriptedMissionManager::onComms(PhysicalObject* object)
{
    if (suspended || !object)
        return false;
    bool answered = false;
    // The call stands on the left of the or on purpose: the other way round, the first mission to
    // answer would keep the rest from being asked.
    forEachActive([&](ScriptedMission& m) { answered = m.onComms(object) || answered; });
    return answered;
}

void ScriptedMissionManager::onObjectRemoved(PhysicalObject* object)
{
    // Not held back by suspension, because objectives must let go of the pointer in any case.
    forEachActive([&](ScriptedMission& m) { m.onObjectRemoved(object); });
}

// A mission whose objectives track the object is dropped without ending; the manager keeps owning it.
void ScriptedMissionManager::onObjectLeftSector(PhysicalObject* object)
{
    const auto tracks = [object](const ScriptedMission* mission) { return mission->references(object); };
    // The text is cleared while the missions are still in the list; after the erase there would be
    // no way to tell which ones went. The dropped missions run no end step, start no follow-ups
    // and are not listed as finished.
    for (ScriptedMission* mission : activeMissions)
        if (tracks(mission))
            mission->clearHudText();
    activeMissions.erase(std::remove_if(activeMissions.begin(), activeMissions.end(), tracks), activeMissions.end());
    // Objectives that keep the object without tracking it (repair, damage, pick up) stay; they let go of it
    // here, or they would read and unmark it once the world has deleted it.
    onObjectRemoved(object);
}

void ScriptedMissionManager::shiftOrigin(const Ogre::Vector3& offset)
{
    // Runs while suspended too, or the positions kept by objectives would no longer match the
    // moved world.
    forEachActive([&](ScriptedMission& m) { m.shiftOrigin(offset); });
}
