#pragma once
// The game flow, music and interface triggers: map changes, saves, defeat, the return to the main menu, the
// music, the player's permissions (ship switching, tactical mode, leaving space), comms overrides, strategic-map
// missions, asset preloading and the tutorial listener. Kept together: seventeen kinds of one call each. They reach
// the game state and the strategic map through the world's relays (nothing happens without them) and the music
// through the context (none: silent). Only "toggle_comms_override" uses up its names.

#include "framework/XmlRead.h"
#include "missions/ListTriggers.h"

#include <cstdint>
#include <string>

class LoadNewMapTrigger : public Trigger
{
public:
    LoadNewMapTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    std::string newMapName;
    bool bPreserveShips;
    bool bPreserveStations;
};

class StartMusicTrigger : public Trigger
{
public:
    StartMusicTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    std::uint32_t musicID;
};

class QueueMusicTrigger : public Trigger
{
public:
    QueueMusicTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    std::uint32_t musicID;
    float timer;
};

class StopMusicTrigger : public Trigger
{
public:
    StopMusicTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    bool bFade;
};

class PreserveShipsTrigger : public Trigger
{
public:
    PreserveShipsTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    bool bSetting;
};

class TriggerSave : public Trigger
{
public:
    TriggerSave(XmlNode& element, const TriggerContext& context);
    // The game state saves under the name only when it is a plain file name.
    void execute() override;

private:
    std::string saveFileName;
    bool bResetAutoSaveTimer;
};

class GameOverTrigger : public Trigger
{
public:
    GameOverTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;
};

class BackToMainMenuTrigger : public Trigger
{
public:
    BackToMainMenuTrigger(XmlNode& element, const TriggerContext& context);
    // "bCameraOut" is read and changes nothing.
    void execute() override;

private:
    bool bCameraOut;
};

class NextTutorialTrigger : public Trigger
{
public:
    NextTutorialTrigger(XmlNode& element, const TriggerContext& context);
};

class ChangeShipModeBackgroundTrigger : public Trigger
{
public:
    ChangeShipModeBackgroundTrigger(XmlNode& element, const TriggerContext& context);
    // The material is handed to the world, which ignores it.
    void execute() override;

private:
    std::string newBackgroundMaterial;
};

class PreLoadAssetsTrigger : public Trigger
{
public:
    PreLoadAssetsTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;
};

class ToggleCommsOverrideTrigger : public ObjectListTrigger
{
public:
    ToggleCommsOverrideTrigger(XmlNode& element, const TriggerContext& context);

private:
    void apply(PhysicalObject& object) override;
    bool bToggle;
};

class ToggleShipSwitchTrigger : public Trigger
{
public:
    ToggleShipSwitchTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    bool bToggle;
};

class ToggleTacticalTrigger : public Trigger
{
public:
    ToggleTacticalTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    bool bToggle;
};

class ToggleOverworldTrigger : public Trigger
{
public:
    ToggleOverworldTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    bool bToggle;
};

class NextMissionTrigger : public Trigger
{
public:
    NextMissionTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    std::string missionID;
};

class CreateTutorialListenerTrigger : public Trigger
{
public:
    CreateTutorialListenerTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;
};
