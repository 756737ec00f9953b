/*
 * Turns one mission element into triggers, objectives, rewards, dialogs and texts, then plays them
 * as a chain of phases. The constructor reads everything and uses up the repeated child elements
 * as it goes. After that, each update counts phaseTimer down and, once it has run out, runs the
 * step of the current phase; a step moves the mission on by setting phase, and may set phaseTimer
 * to hold the next one back. Objectives move from the waiting list to the active list when the
 * mission starts, and events, polling and origin shifts reach only the active list.
 */
#include "missions/ScriptedMission.h"

#include "data/DataLibrary.h"
#include "framework/NameTablesMissions.h"
#include "missions/ObjectiveFactory.h"
#include "missions/ScriptedMissionManager.h"
#include "objects/PhysicalObject.h"
#include "platform/EngineLog.h"

namespace {

// The HUD text starts this far to the negative side of its home and covers the distance in
// slideSeconds.
constexpr float slideDistance = 500.0f;
constexpr float slideSeconds = 1.0f;
// While a cutscene runs, the mode is looked at again only after this many seconds, not on every
// update.
constexpr float cutsceneWait = 1.0f;
constexpr float phaseDelay = 3.0f;
// Speaker value whose dialog entries readDialog drops, just like names it does not know.
constexpr int noSpeaker = 2;

// The remaining attributes of a text line, in order; a missing one reads as empty.
std::string attributeText(const XmlNode* element, int index)
{
    // Attributes are picked by position, not by name, so their order in the file matters. A null
    // element or an index past the last attribute gives an empty string.
    const rapidxml::xml_attribute<char>* attribute = element ? element->first_attribute() : nullptr;
    for (int i = 0; attribute && i < index; ++i)
        attribute = attribute->next_attribute();
    return attribute ? std::string(attribute->value(), attribute->value_size()) : std::string();
}

} // namespace

// Reading already calls back into the manager for triggers, key bindings and the data library, so
// the manager must be able to serve those before any mission is built.
ScriptedMission::ScriptedMission(ScriptedMissionManager& manager, XmlNode* element) : manager(manager)
{
    readFields(element);
}

ScriptedMission::~ScriptedMission() = default;

// Changes the element: triggers, objectives, rewards and text lines are unlinked as they are read,
// so the same element cannot be read a second time.
void ScriptedMission::readFields(XmlNode* element)
{
    missionNumber = readChildXmlInt(element, "missionNumber");
    nextMissionNumber = readChildXmlIntList(element, "nextMissionNumber");
    failMissionNumber = readChildXmlIntList(element, "failMissionNumber");
    readTriggers(element, "preTrigger", preTriggers);
    readTriggers(element, "postTrigger", postTriggers);
    preCutscenes = readChildXmlStringList(element, "preCutscene");
    postCutscenes = readChildXmlStringList(element, "postCutscene");
    bSilent = readChildXmlBool(element, "bSilent");
    bForceActive = readChildXmlBool(element, "bForceActive");
    bSingleCompletesMission = readChildXmlBool(element, "bSingleCompletesMission");
    readRewards(element);
    readObjectives(element);
    preDialog = readDialog(findChild(element, "preDialog"));
    postDialog = readDialog(findChild(element, "postDialog"));
    bNoHUDTextReSet = readChildXmlBool(element, "bNoHUDTextReSet");
    bNoHUDTextClearOnEnd = readChildXmlBool(element, "bNoHUDTextClearOnEnd");
    // One flag steers both kinds of text in end(): when set, the main texts stay and the secondary
    // ones are cleared; when not set, the secondary ones stay and the main ones go, unless the
    // mission is silent.
    clearSecondaryOnEnd = bNoHUDTextClearOnEnd;
    missionHUDText = readTextLines(element, "missionHUDText");
    secondaryHUDText = readTextLines(element, "secondaryHUDText");
    missionTacticalText = readTextLines(element, "missionTacticalText");
    secondaryTacticalText = readTextLines(element, "secondaryTacticalText");
    // Read only when present, so that a file without the element keeps the default of true and the
    // HUD text slides in.
    if (findChild(element, "bMissionTextAttention"))
        bMissionTextAttention = readChildXmlBool(element, "bMissionTextAttention");
}

void ScriptedMission::readTriggers(XmlNode* element, const char* name, std::vector<std::unique_ptr<Trigger>>& into)
{
    // The search starts from the front each time, so the loop gets ahead only because the child is
    // unlinked below. Unlinking must happen even when no trigger came out of it, or the loop would
    // never end.
    while (XmlNode* child = findChild(element, name)) {
        if (std::unique_ptr<Trigger> trigger = manager.createTrigger(*child))
            into.push_back(std::move(trigger));
        element->remove_node(child);
    }
}

void ScriptedMission::readObjectives(XmlNode* element)
{
    while (XmlNode* child = findChild(element, "objective")) {
        // An element the factory makes nothing of is skipped; the others keep the order of the
        // file, which is also the order in which they are offered events.
        if (std::unique_ptr<Objective> objective = ObjectiveFactory::create(manager, child))
            objectives.push_back(std::move(objective));
        element->remove_node(child);
    }
}

void ScriptedMission::readRewards(XmlNode* element)
{
    while (XmlNode* child = findChild(element, "reward")) {
        if (std::optional<Reward> reward = RewardReader::read(child))
            rewards.push_back(std::move(*reward));
        element->remove_node(child);
    }
}

// Const for the mission but not for the XML: the matching children are unlinked from the element
// while their text is collected.
std::vector<std::string> ScriptedMission::readTextLines(XmlNode* element, const char* name) const
{
    std::vector<std::string> lines;
    while (XmlNode* child = findChild(element, name)) {
        lines.push_back(readTextLine(child));
        element->remove_node(child);
    }
    return lines;
}

// The text, and after a blank the input bound to the named command when the line names a command set.
std::string ScriptedMission::readTextLine(const XmlNode* line) const
{
    const std::string text = attributeText(line, 0);
    // The first attribute is the text, the second the command set and the third the command name.
    const std::string binding = manager.getBindingText(attributeText(line, 1), attributeText(line, 2));
    return binding.empty() ? text : text + " " + binding;
}

std::vector<DialogEntry> ScriptedMission::readDialog(const XmlNode* element) const
{
    std::vector<DialogEntry> entries;
    if (!element)
        return entries;
    // Walks the siblings instead of unlinking them, as the loop does not search from the front
    // again. Only the content lines inside each dialog are used up.
    for (XmlNode* dialog = element->first_node("dialog"); dialog; dialog = dialog->next_sibling("dialog")) {
        const int speaker = dialogSpeakerFromText(readChildXmlString(dialog, "dialogCharacterType"));
        if (!dialogSpeakerNames.holds(speaker) || speaker == noSpeaker)
            continue;
        DialogEntry entry;
        entry.speaker = speaker;
        entry.lines = readTextLines(dialog, "content");
        entry.bClearCharacter = readChildXmlBool(dialog, "bClearCharacter");
        entry.bClearAllText = readChildXmlBool(dialog, "bClearAllText");
        entry.checkIfExists = readChildXmlStringList(dialog, "checkIfExists");
        const std::string character = readChildXmlString(dialog, "characterID");
        // Without an ID or a library the entry keeps its default character.
        if (!character.empty() && manager.getLibrary())
            entry.character = manager.getLibrary()->getCharacter(hashString(character));
        entries.push_back(std::move(entry));
    }
    return entries;
}

// ---- Phases --------------------------------------------------------------------------------------

void ScriptedMission::update(float dt)
{
    runPhase(dt);
}

// Runs at most one phase step per call. While phaseTimer is above zero nothing happens, and that
// includes polling objectives and sliding the text. The timer starts at 0, so the first update
// already acts; set to 3 with a dt of 0.1, it holds the mission for about 30 updates.
void ScriptedMission::runPhase(float dt)
{
    phaseTimer -= dt;
    if (phaseTimer > 0.0f)
        return;
    if (manager.isCutsceneRunning()) {
        phaseTimer = cutsceneWait;
        return;
    }
    switch (phase) {
    case MissionPhase::PreCutscenes:
        playPreCutscenes();
        break;
    case MissionPhase::PreDialog:
    case MissionPhase::PostDialog:
        runDialogPhase();
        break;
    case MissionPhase::Start:
        start();
        break;
    case MissionPhase::Running:
        pollObjectives(dt);
        slideHudText(dt);
        break;
    case MissionPhase::End:
        end();
        break;
    case MissionPhase::PostCutscenes:
        playCutscenes(postCutscenes);
        phase = MissionPhase::PostDialog;
        break;
    // Reached one step after the phase was set, so a failed mission counts as done only after the
    // delay that end() put in phaseTimer.
    case MissionPhase::Finished:
        done = true;
        break;
    }
}

// The manager may call this directly, ahead of the first update. Moving the phase on here keeps
// runPhase from playing the same cutscenes again.
void ScriptedMission::playPreCutscenes()
{
    playCutscenes(preCutscenes);
    phase = MissionPhase::PreDialog;
}

void ScriptedMission::playCutscenes(const std::vector<std::string>& names)
{
    // With no names the timer is left alone, so the next phase follows on the next update without
    // the 3 s delay.
    if (names.empty())
        return;
    manager.playCutscenes(names);
    phaseTimer = phaseDelay;
}

// Every phase but PreDialog gets the post-dialog, so the answer has meaning only in the two dialog
// phases.
const std::vector<DialogEntry>& ScriptedMission::getDialog() const
{
    return phase == MissionPhase::PreDialog ? preDialog : postDialog;
}

// Opening the dialog does not move the phase; only skipDialog does. An update that comes in
// between asks for the dialog again.
void ScriptedMission::runDialogPhase()
{
    if (getDialog().empty())
        skipDialog();
    else
        manager.openMissionDialog(*this);
}

// In any other phase this does nothing, so a late or repeated call cannot push the mission on.
void ScriptedMission::skipDialog()
{
    if (phase == MissionPhase::PreDialog)
        phase = MissionPhase::Start;
    else if (phase == MissionPhase::PostDialog)
        phase = MissionPhase::Finished;
}

void ScriptedMission::start()
{
    phase = MissionPhase::Running;
    // The pre-triggers run before the objectives become active, so an event they raise at once
    // finds no objective of this mission to complete.
    manager.executeTriggers(preTriggers);
    activateObjectives();
    if (bSilent)
        return;
    showHudText();
    showTacticalText();
}

void ScriptedMission::activateObjectives()
{
    // Objectives that are already complete join the active list without being activated;
    // pollObjectives still asks them. Moving leaves null pointers behind, which the clear below
    // drops, and a second start then has nothing left to add.
    for (std::unique_ptr<Objective>& objective : objectives) {
        if (!objective->isCompleted())
            objective->activate(bSilent);
        activeObjectives.push_back(std::move(objective));
    }
    objectives.clear();
}

void ScriptedMission::showHudText()
{
    MissionTexts& texts = manager.getTexts();
    // Only the main pane is emptied here. Secondary lines are appended to whatever is there
    // already.
    if (!bNoHUDTextReSet)
        clearHudText();
    texts.append(MissionTexts::Pane::Hud, missionHUDText);
    texts.append(MissionTexts::Pane::HudSecondary, secondaryHUDText);
    // Emptied once shown, so that a restarted mission does not append the same lines twice.
    missionHUDText.clear();
    secondaryHUDText.clear();
    if (!bMissionTextAttention)
        return;
    slideTime = 0.0f;
    texts.placeHud(-slideDistance);
}

void ScriptedMission::showTacticalText()
{
    MissionTexts& texts = manager.getTexts();
    if (!bNoHUDTextReSet)
        clearTacticalText();
    texts.append(MissionTexts::Pane::Tactical, missionTacticalText);
    texts.append(MissionTexts::Pane::TacticalSecondary, secondaryTacticalText);
    missionTacticalText.clear();
    secondaryTacticalText.clear();
}

void ScriptedMission::slideHudText(float dt)
{
    if (!bMissionTextAttention)
        return;
    slideTime += dt;
    // The last step places the text at exactly 0 and not a little past it, then drops the flag so
    // later updates leave the HUD alone.
    if (slideTime > slideSeconds) {
        manager.getTexts().placeHud(0.0f);
        bMissionTextAttention = false;
        return;
    }
    // Linear in time: after 0.25 s the offset is -500 + 0.25 * 500 = -375.
    manager.getTexts().placeHud(-slideDistance + slideTime / slideSeconds * slideDistance);
}

// A failure wins over a success in the same pass, since it returns at once, while a success lets
// the loop go on. With no objectives at all allComplete stays true, so the mission ends at the
// first poll.
void ScriptedMission::pollObjectives(float dt)
{
    pollTimer -= dt;
    if (pollTimer > 0.0f)
        return;
    pollTimer = pollPeriod;
    bool allComplete = true;
    for (const std::unique_ptr<Objective>& objective : activeObjectives) {
        // The time handed over is the period plus this frame, so 0.52 for a dt of 0.02. The timer
        // is set anew at each poll and does not carry over what it overran.
        if (!objective->check(pollPeriod + dt)) {
            allComplete = false;
            continue;
        }
        // A fail objective turns the meaning round: completing it loses the mission.
        if (objective->isFailed() || objective->isFailObjective()) {
            phase = MissionPhase::End;
            failed = true;
            return;
        }
        if (objective->singleCompletesMission() || bSingleCompletesMission)
            phase = MissionPhase::End;
    }
    if (allComplete)
        phase = MissionPhase::End;
}

void ScriptedMission::end()
{
    // Every active objective is finished, complete or not, before any post-trigger runs.
    for (const std::unique_ptr<Objective>& objective : activeObjectives)
        objective->finish();
    if (clearSecondaryOnEnd)
        clearSecondaryTexts();
    // Said in the log for whoever writes or checks a mission file: which step ended, and how.
    platform::logToEngine("Missions: mission " + std::to_string(missionNumber) + (failed ? " failed" : " done"));
    if (failed) {
        phase = MissionPhase::Finished;
    } else {
        manager.executeTriggers(postTriggers);
        manager.grantRewards(rewards);
        phase = MissionPhase::PostCutscenes;
    }
    // Holds back the post-cutscenes, or after a failure the done flag, for 3 s. onComms overwrites
    // it.
    phaseTimer = phaseDelay;
    if (!bSilent && !bNoHUDTextClearOnEnd)
        clearMainTexts();
}

// ---- Events --------------------------------------------------------------------------------------

template <class Handler>
void ScriptedMission::passOn(Handler handler)
{
    // The handler's true ends the round, so one event completes at most one objective here. An
    // objective that answers false lets the event go on to the next.
    for (const std::unique_ptr<Objective>& objective : activeObjectives)
        if (!objective->isCompleted() && handler(*objective))
            return;
}

void ScriptedMission::onGateStatus(ObjectiveType kind, const std::string& gateName, int status)
{
    passOn([&](Objective& objective) { return objective.onGateStatus(kind, gateName, status); });
}

void ScriptedMission::onObjectAdded(const std::string& name)
{
    passOn([&](Objective& objective) { return objective.onNamedObject(ObjectiveType::NewNamedObject, name); });
}

void ScriptedMission::onObjectPair(ObjectiveType kind, PhysicalObject* object, PhysicalObject* other)
{
    passOn([&](Objective& objective) { return objective.onObjectPair(kind, object, other); });
}

void ScriptedMission::onCaptured(PhysicalObject* object, std::uint32_t factionHash)
{
    passOn([&](Objective& objective) { return objective.onCaptured(ObjectiveType::Capture, object, factionHash); });
}

void ScriptedMission::onBuilt(int objectKind, std::uint32_t definitionHash, std::uint32_t factionHash)
{
    passOn([&](Objective& objective) {
        return objective.onBuilt(ObjectiveType::Build, objectKind, definitionHash, factionHash);
    });
}

void ScriptedMission::onKey(int key, GameMode mode, bool shift, bool ctrl, bool alt)
{
    passOn([&](Objective& objective) { return objective.onKey(ObjectiveType::Key, key, mode, shift, ctrl, alt); });
}

void ScriptedMission::onDestroyed(ObjectiveType kind, PhysicalObject* object)
{
    // The manager reports one destruction under different kinds, so the kind decides which
    // objectives may take it.
    passOn([&](Objective& objective) { return objective.onDestroyed(kind, object); });
}

void ScriptedMission::onPlayerCommand(int commandId, int commandSetKind)
{
    passOn([&](Objective& objective) {
        return objective.onPlayerCommand(ObjectiveType::PlayerCommand, commandId, commandSetKind);
    });
}

// A completed comms objective ends the mission at once; the post-dialog follows, the post-cutscenes do not.
bool ScriptedMission::onComms(PhysicalObject* object)
{
    bool answered = false;
    passOn([&](Objective& objective) {
        // Comms uses the same objective call as destruction, told apart by the kind. The result is
        // kept in a local because passOn returns nothing.
        answered = objective.onDestroyed(ObjectiveType::CommsTarget, object);
        return answered;
    });
    if (!answered)
        return false;
    end();
    // These must come after end(), which sets its own phase and a 3 s delay. A timer below zero
    // lets the next update go straight to the dialog.
    phaseTimer = -0.1f;
    phase = MissionPhase::PostDialog;
    return true;
}

void ScriptedMission::onObjectRemoved(PhysicalObject* object)
{
    // Goes to completed objectives too, unlike passOn, because they can still hold the object's
    // pointer.
    for (const std::unique_ptr<Objective>& objective : activeObjectives)
        objective->onObjectRemoved(object);
}

void ScriptedMission::shiftOrigin(const Ogre::Vector3& offset)
{
    // Completed objectives are shifted as well, so the whole active list stays in the same
    // coordinates.
    for (const std::unique_ptr<Objective>& objective : activeObjectives)
        objective->shiftOrigin(offset);
}

// The manager drops a mission when this is true for an object that leaves the sector.
bool ScriptedMission::references(const PhysicalObject* object) const
{
    for (const std::unique_ptr<Objective>& objective : activeObjectives)
        if (objective->references(object))
            return true;
    return false;
}

// ---- Texts ---------------------------------------------------------------------------------------

void ScriptedMission::clearHudText()
{
    // The panes belong to the manager and are shared, so this also removes lines that another
    // mission put there.
    manager.getTexts().clear(MissionTexts::Pane::Hud);
}

void ScriptedMission::clearTacticalText()
{
    manager.getTexts().clear(MissionTexts::Pane::Tactical);
}

void ScriptedMission::clearMainTexts()
{
    clearHudText();
    clearTacticalText();
}

void ScriptedMission::clearSecondaryTexts()
{
    manager.getTexts().clear(MissionTexts::Pane::HudSecondary);
    manager.getTexts().clear(MissionTexts::Pane::TacticalSecondary);
}
