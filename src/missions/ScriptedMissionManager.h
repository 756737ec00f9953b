#pragma once
// ScriptedMissionManager: the missions of one mission file and the services they use.
// - Reads the file at construction: new-game triggers (run at once with the new-game flag), the file number
//   and one ScriptedMission per "mission" element, all inactive; missions marked forced are queued.
// - Each update activates the front queued mission (and does nothing else that frame), or steps the active
//   missions; a mission that is done moves to the finished list and starts its follow-ups (the fail list when
//   it failed). A standard mission of the strategic map succeeds when its last active mission has finished.
// - Owns every mission in its lists, including missions dropped because what they track left the sector
//   (kept in a retired list until the manager goes), so no mission is leaked or deleted while in use.
// - Activating a mission and a mission being done are told to the achievements table, when the player's
//   statistics service runs.
// - Game events reach the active missions in activation order; while suspended (the mission screen is open)
//   most are ignored. Everything the missions do to the game goes through the MissionHost.
#include <memory>
#include <string>
#include <vector>

#include "framework/XmlRead.h"
#include "game/MissionControl.h"
#include "game/MissionHost.h"
#include "missions/MissionAchievements.h"
#include "missions/MissionTexts.h"
#include "missions/RewardReader.h"
#include "missions/Trigger.h"

class DataLibrary;
class ScriptedMission;
class WorldFactory;
class XmlDocument;

class ScriptedMissionManager : public MissionControl
{
public:
    struct Services
    {
        MissionHost& host;
        WorldFactory& world;
        MusicControl* music = nullptr;
        // The player's statistics service, null when it did not start: the manager then keeps no achievements.
        platform::UserStats* userStats = nullptr;
    };

    // The file is folder/fileName; an empty name gives a manager without missions.
    ScriptedMissionManager(const Services& services, const std::string& fileName, const std::string& folder,
                           bool newGame);
    ~ScriptedMissionManager() override;
    ScriptedMissionManager(const ScriptedMissionManager&) = delete;
    ScriptedMissionManager& operator=(const ScriptedMissionManager&) = delete;

    // MissionControl.
    void update(float dt) override;
    bool hasPendingCutscene() const override;
    void startPendingMission() override;
    void loadMissionFile(const Mission_LibraryObject* mission) override;
    int getGuideTopic() const override;
    void suspend() override;
    void resume() override { suspended = false; }
    void onGameEvent(const GameEvent& event) override;
    void onObjectAdded(PhysicalObject* object) override;
    void onDestroyed(PhysicalObject* object, bool quiet) override;
    void onKey(int key, GameMode mode, bool shift, bool ctrl, bool alt) override;
    void onPlayerCommand(int commandId, int commandSetKind) override;
    bool onComms(PhysicalObject* object) override;
    void onObjectRemoved(PhysicalObject* object) override;
    void onObjectLeftSector(PhysicalObject* object) override;
    void shiftOrigin(const Ogre::Vector3& offset) override;

    // Services for the missions and objectives.
    bool isCutsceneRunning() const;
    void playCutscenes(const std::vector<std::string>& names);
    void openMissionDialog(ScriptedMission& mission);
    void executeTriggers(const std::vector<std::unique_ptr<Trigger>>& triggers);
    // The rewards go to the world, which keeps them; the list is emptied so that nothing is granted twice.
    void grantRewards(std::vector<Reward>& rewards);
    void markObject(PhysicalObject* object) { host.addMarkedObject(object); }
    MissionHost::MarkerHandle placePointMarker(const Ogre::Vector3& position);
    MissionHost::MarkerHandle addTacticalMarker(const Ogre::Vector3& position);
    void removePointMarker(MissionHost::MarkerHandle handle) { host.removePointMarker(handle); }
    void removeTacticalMarker(MissionHost::MarkerHandle handle) { host.removeTacticalMarker(handle); }
    std::unique_ptr<Trigger> createTrigger(XmlNode& element);
    std::string getBindingText(const std::string& commandSet, const std::string& commandName) const;
    WorldFactory& getWorld() const { return world; }
    DataLibrary* getLibrary() const;
    MissionTexts& getTexts() { return texts; }

    // The lists, for the game state's screens and the tests.
    const std::vector<ScriptedMission*>& getActiveMissions() const { return activeMissions; }
    const std::vector<ScriptedMission*>& getFinishedMissions() const { return finishedMissions; }
    const std::vector<ScriptedMission*>& getInactiveMissions() const { return inactiveMissions; }
    const std::vector<ScriptedMission*>& getPendingMissions() const { return pendingMissions; }

private:
    void readMissionFile(bool newGame);
    void runNewGameTriggers(XmlDocument& document);
    void addMission(XmlNode* element);
    void promoteForcedMissions();
    bool activateNextPending();
    void activateMission(ScriptedMission* mission);
    void updateMissions(float dt);
    void startFollowUps(const ScriptedMission& mission);
    ScriptedMission* findMission(int number);
    void clearMissions();
    template <class Call>
    void forEachActive(Call call);

    MissionHost& host;
    WorldFactory& world;
    MusicControl* music;
    // Every mission the manager ever built; the lists below point into it.
    std::vector<std::unique_ptr<ScriptedMission>> owned;
    std::vector<ScriptedMission*> activeMissions;
    std::vector<ScriptedMission*> finishedMissions;
    std::vector<ScriptedMission*> inactiveMissions;
    std::vector<ScriptedMission*> pendingMissions;
    const Mission_LibraryObject* overworldMission = nullptr;
    std::string missionFileName;
    std::string missionFolder;
    int missionFileNumber = -1;
    bool suspended = false;
    MissionTexts texts;
    std::unique_ptr<MissionAchievements> achievements;
};
