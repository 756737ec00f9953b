/*
 * Passes mission events on to the game state, the strategic map and the music player. Each
 * constructor stores its settings from XML, and execution forwards them in a single call to a
 * relay or to the music control. The music pointer may be null and is tested before use, whereas
 * relays are called directly. The comms override differs from the rest: its list base finds the
 * named objects and hands them to apply().
 */
#include "missions/GameFlowTriggers.h"

#include "game/MusicControl.h"
#include "missions/TriggerReading.h"
#include "objects/PhysicalObject.h"
#include "world/WorldFactory.h"

using namespace triggers;

LoadNewMapTrigger::LoadNewMapTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::LoadNewMap), newMapName(readChildXmlString(&element, "newMapName")),
      bPreserveShips(readChildXmlBool(&element, "bPreserveShips")),
      bPreserveStations(readChildXmlBool(&element, "bPreserveStations"))
{}

void LoadNewMapTrigger::execute()
{
    // Both flags travel with the map name, so ships and stations can be preserved independently of
    // each other.
    world.getEventRelays().changeMap(newMapName, bPreserveShips, bPreserveStations);
}

// The track is kept as the hash of its identifier, the form in which the music control receives
// it.
StartMusicTrigger::StartMusicTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::PlayMusic), musicID(readChildHash(&element, "musicID"))
{}

void StartMusicTrigger::execute()
{
    if (music)
        music->playTrack(musicID);
}

QueueMusicTrigger::QueueMusicTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::QueueMusic), musicID(readChildHash(&element, "musicID")),
      timer(readChildXmlReal(&element, "timer"))
{}

void QueueMusicTrigger::execute()
{
    // The timer goes along with the track unchanged; any waiting is left to the music control, and
    // execution does not pause for it.
    if (music)
        music->queueTrack(musicID, timer);
}

StopMusicTrigger::StopMusicTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::StopMusic), bFade(readChildXmlBool(&element, "bFade"))
{}

void StopMusicTrigger::execute()
{
    // One test up front covers both ways of ending the music below.
    if (!music)
        return;
    if (bFade)
        music->fadeOut();
    else
        music->stop();
}

PreserveShipsTrigger::PreserveShipsTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::PreserveShips), bSetting(readChildXmlBool(&element, "bSetting"))
{}

void PreserveShipsTrigger::execute()
{
    // This passes on a setting and does not change the map itself. LoadNewMapTrigger carries its
    // own preserve flag.
    world.getGameRelays().setPreserveShips(bSetting);
}

// The file name is optional and falls back to the default given here, while the timer flag goes
// through the plain boolean reader.
TriggerSave::TriggerSave(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::TriggerSave), saveFileName(readStringIfPresent(&element, "saveFileName", "")),
      bResetAutoSaveTimer(readChildXmlBool(&element, "bResetAutoSaveTimer"))
{}

void TriggerSave::execute()
{
    world.getGameRelays().saveGame(saveFileName, bResetAutoSaveTimer);
}

// The element parameter is unnamed because this kind has no settings to read; the signature still
// matches the other triggers.
GameOverTrigger::GameOverTrigger(XmlNode&, const TriggerContext& context) : Trigger(context, TriggerType::GameOver) {}

void GameOverTrigger::execute()
{
    world.getGameRelays().gameOver();
}

BackToMainMenuTrigger::BackToMainMenuTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::BackToMainMenu), bCameraOut(readChildXmlBool(&element, "bCameraOut"))
{}

void BackToMainMenuTrigger::execute()
{
    // The call takes no arguments, so the return to the menu is the same for every element of this
    // kind.
    world.getEventRelays().returnToMainMenu();
}

// Only the type is set. There is no execute() of its own, so execution falls to the base Trigger.
NextTutorialTrigger::NextTutorialTrigger(XmlNode&, const TriggerContext& context)
    : Trigger(context, TriggerType::NextTutorialTrigger)
{}

ChangeShipModeBackgroundTrigger::ChangeShipModeBackgroundTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::ChangeShipModeBackground),
      newBackgroundMaterial(readChildXmlString(&element, "newBackgroundMaterial"))
{}

void ChangeShipModeBackgroundTrigger::execute()
{
    world.ignoreText(newBackgroundMaterial);
}

PreLoadAssetsTrigger::PreLoadAssetsTrigger(XmlNode&, const TriggerContext& context)
    : Trigger(context, TriggerType::PreLoadAssets)
{}

void PreLoadAssetsTrigger::execute()
{
    world.getEventRelays().preloadAssets();
}

// A missing "bToggle" counts as true, so the bare element switches the override on; switching it
// off needs the element with a false value.
ToggleCommsOverrideTrigger::ToggleCommsOverrideTrigger(XmlNode& element, const TriggerContext& context)
    : ObjectListTrigger(element, context, TriggerType::ToggleCommsOverride, "objectName"),
      bToggle(readBoolIfPresent(&element, "bToggle", true))
{}

void ToggleCommsOverrideTrigger::apply(PhysicalObject& object)
{
    // The value is set, not flipped: two executions with true leave the override on.
    object.setCommsOverride(bToggle);
}

// Here too a missing "bToggle" means true, which permits ship switching. A mission that wants to
// forbid it must say so explicitly.
ToggleShipSwitchTrigger::ToggleShipSwitchTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::ToggleShipSwitch), bToggle(readBoolIfPresent(&element, "bToggle", true))
{}

void ToggleShipSwitchTrigger::execute()
{
    world.getOverworldRelays().setShipChangePermitted(bToggle);
}

ToggleTacticalTrigger::ToggleTacticalTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::ToggleTactical), bToggle(readBoolIfPresent(&element, "bToggle", true))
{}

void ToggleTacticalTrigger::execute()
{
    // The stored value becomes the permission itself, so a second trigger with the opposite value
    // is needed to reverse it.
    world.getOverworldRelays().setTacticalModePermitted(bToggle);
}

ToggleOverworldTrigger::ToggleOverworldTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::ToggleOverworld), bToggle(readBoolIfPresent(&element, "bToggle", true))
{}

void ToggleOverworldTrigger::execute()
{
    world.getOverworldRelays().setOverworldPermitted(bToggle);
}

// The mission identifier is optional; when it is absent, the default given here is passed on.
NextMissionTrigger::NextMissionTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::NextMission), missionID(readStringIfPresent(&element, "missionID", ""))
{}

void NextMissionTrigger::execute()
{
    world.getOverworldRelays().completeOverworldMission(missionID);
}

CreateTutorialListenerTrigger::CreateTutorialListenerTrigger(XmlNode&, const TriggerContext& context)
    : Trigger(context, TriggerType::CreateTutorialListener)
{}

void CreateTutorialListenerTrigger::execute()
{
    // Nothing here checks for an earlier listener, so each execution sends the request again.
    world.getGameRelays().createTutorialListener();
}
