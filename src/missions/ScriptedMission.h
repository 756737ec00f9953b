#pragma once
// ScriptedMission: one mission of a mission file, a phase state machine advanced by its manager once per
// frame of the space step.
// - Phases: pre-cutscenes, pre-dialog, start (pre-triggers, objectives, texts), running (objectives polled
//   every half second, HUD text sliding in), end (objectives finished; post-triggers and rewards unless
//   failed), post-cutscenes, post-dialog, finished. A failed mission goes from end to finished; a comms
//   objective that completes ends the mission at once and goes on to the post-dialog.
// - While a cutscene runs the mission waits whole seconds. The dialog phases wait for the comms window to
//   call skipDialog.
// - Owns its triggers, its objectives and the rewards it has not granted; granting hands the rewards to the
//   world and empties the list, so a second end grants nothing.
// - Game events go to the active objectives that are not complete, in order, until one completes.
#include <OgreVector.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/XmlRead.h"
#include "game/GameMode.h"
#include "game/MissionDialog.h"
#include "missions/MissionPhase.h"
#include "missions/Objective.h"
#include "missions/RewardReader.h"
#include "missions/Trigger.h"

class ScriptedMissionManager;

class ScriptedMission : public MissionDialog
{
public:
    ScriptedMission(ScriptedMissionManager& manager, XmlNode* element);
    virtual ~ScriptedMission();
    ScriptedMission(const ScriptedMission&) = delete;
    ScriptedMission& operator=(const ScriptedMission&) = delete;

    void update(float dt);
    // Back to the first phase (the manager activates the mission, also again as a follow-up).
    void restart() { phase = MissionPhase::PreCutscenes; }
    bool isDone() const { return done; }
    bool isFailed() const { return failed; }
    bool isForceActive() const { return bForceActive; }
    int getMissionNumber() const { return missionNumber; }
    const std::vector<int>& getNextMissionNumbers() const { return nextMissionNumber; }
    const std::vector<int>& getFailMissionNumbers() const { return failMissionNumber; }
    MissionPhase getPhase() const { return phase; }
    bool hasUnplayedPreCutscenes() const { return !preCutscenes.empty() && phase == MissionPhase::PreCutscenes; }
    const std::vector<Reward>& getRewards() const { return rewards; }
    const std::vector<std::unique_ptr<Objective>>& getActiveObjectives() const { return activeObjectives; }

    // The dialog of the phase the mission waits in.
    const std::vector<DialogEntry>& getDialog() const override;
    void skipDialog() override;
    void playPreCutscenes();

    // Events.
    void onGateStatus(ObjectiveType kind, const std::string& gateName, int status);
    void onObjectAdded(const std::string& name);
    void onObjectPair(ObjectiveType kind, PhysicalObject* object, PhysicalObject* other);
    void onCaptured(PhysicalObject* object, std::uint32_t factionHash);
    void onBuilt(int objectKind, std::uint32_t definitionHash, std::uint32_t factionHash);
    void onKey(int key, GameMode mode, bool shift, bool ctrl, bool alt);
    void onDestroyed(ObjectiveType kind, PhysicalObject* object);
    void onPlayerCommand(int commandId, int commandSetKind);
    bool onComms(PhysicalObject* object);
    void onObjectRemoved(PhysicalObject* object);
    void shiftOrigin(const Ogre::Vector3& offset);
    bool references(const PhysicalObject* object) const;

    void clearHudText();
    void clearTacticalText();
    void clearMainTexts();
    void clearSecondaryTexts();

private:
    void readFields(XmlNode* element);
    void readTriggers(XmlNode* element, const char* name, std::vector<std::unique_ptr<Trigger>>& into);
    void readObjectives(XmlNode* element);
    void readRewards(XmlNode* element);
    std::vector<std::string> readTextLines(XmlNode* element, const char* name) const;
    std::string readTextLine(const XmlNode* line) const;
    std::vector<DialogEntry> readDialog(const XmlNode* element) const;

    void runPhase(float dt);
    void runDialogPhase();
    void start();
    void activateObjectives();
    void showHudText();
    void showTacticalText();
    void pollObjectives(float dt);
    void slideHudText(float dt);
    void end();
    void playCutscenes(const std::vector<std::string>& names);
    // Hands the event to the active objectives that are not complete until one completes.
    template <class Handler>
    void passOn(Handler handler);

    ScriptedMissionManager& manager;
    bool done = false;
    bool failed = false;
    bool bSingleCompletesMission = false;
    bool bForceActive = false;
    std::vector<DialogEntry> preDialog;
    std::vector<DialogEntry> postDialog;
    bool bNoHUDTextReSet = false;
    bool clearSecondaryOnEnd = false;
    bool bNoHUDTextClearOnEnd = false;
    std::vector<std::string> missionHUDText;
    std::vector<std::string> secondaryHUDText;
    std::vector<std::string> missionTacticalText;
    std::vector<std::string> secondaryTacticalText;
    bool bMissionTextAttention = true;
    float slideTime = 0.0f;
    bool bSilent = false;
    std::vector<std::unique_ptr<Trigger>> preTriggers;
    std::vector<std::unique_ptr<Trigger>> postTriggers;
    std::vector<std::unique_ptr<Objective>> objectives;
    std::vector<std::unique_ptr<Objective>> activeObjectives;
    std::vector<Reward> rewards;
    std::vector<std::string> preCutscenes;
    std::vector<std::string> postCutscenes;
    int missionNumber = 0;
    std::vector<int> nextMissionNumber;
    std::vector<int> failMissionNumber;
    MissionPhase phase = MissionPhase::PreCutscenes;
    float pollTimer = 0.5f;
    float pollPeriod = 0.5f;
    float phaseTimer = 0.0f;
};
