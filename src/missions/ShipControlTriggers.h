#pragma once
// The ship control, launch and object triggers: five switches of a ship's control state, three launches (from a
// hangar, a ship launcher, a ship's docks), the destruction of named objects and switching objects on or off.
// Kept together: each kind is a few lines over the shared name-list pattern; the five switches share
// ShipSwitchTrigger, which holds the names and the setting and asks the kind for its one action per ship.
// Every name list is used up, except where no hangar or launcher was found: then the names stay.

#include "framework/XmlRead.h"
#include "missions/ListTriggers.h"

#include <cstdint>
#include <string>
#include <vector>

class ShipSwitchTrigger : public ShipListTrigger
{
public:
    ShipSwitchTrigger(XmlNode& element, const TriggerContext& context, TriggerType type);

protected:
    // "bSetting", false when missing.
    bool bSetting;
};

class ShipSpeedZeroTrigger : public ShipSwitchTrigger
{
public:
    ShipSpeedZeroTrigger(XmlNode& element, const TriggerContext& context);

private:
    void apply(Ship& ship) override;
};

class CrewControlTrigger : public ShipSwitchTrigger
{
public:
    CrewControlTrigger(XmlNode& element, const TriggerContext& context);

private:
    void apply(Ship& ship) override;
};

class SmartThrustTrigger : public ShipSwitchTrigger
{
public:
    SmartThrustTrigger(XmlNode& element, const TriggerContext& context);

private:
    void apply(Ship& ship) override;
};

class DisableManeuveringTrigger : public ShipSwitchTrigger
{
public:
    DisableManeuveringTrigger(XmlNode& element, const TriggerContext& context);

private:
    void apply(Ship& ship) override;
};

class DisableEnginesTrigger : public ShipSwitchTrigger
{
public:
    DisableEnginesTrigger(XmlNode& element, const TriggerContext& context);

private:
    void apply(Ship& ship) override;
};

class LauchDockedTrigger : public ShipSwitchTrigger
{
public:
    LauchDockedTrigger(XmlNode& element, const TriggerContext& context);

private:
    void apply(Ship& ship) override;
};

class LaunchFighterTrigger : public Trigger
{
public:
    LaunchFighterTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    std::string hangar;
    std::vector<std::string> shipNames;
    std::string faction;
    std::string target;
    std::string shipIDOverride;
};

class LaunchShipTrigger : public Trigger
{
public:
    struct LaunchEntry
    {
        std::uint32_t shipID;
        std::string shipName;
        std::string faction;
        std::string target;
    };

    LaunchShipTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    std::string launcherName;
    std::vector<LaunchEntry> ships;
};

class DestroyNamedTrigger : public Trigger
{
public:
    DestroyNamedTrigger(XmlNode& element, const TriggerContext& context);
    // A name also drops the ship of that name travelling through a gate, found in space or not.
    void execute() override;

private:
    std::vector<std::string> objectNames;
    bool bSilent;
    bool bNoEndGame;
};

class ToggleActiveTrigger : public Trigger
{
public:
    ToggleActiveTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    std::vector<std::string> objectNames;
    bool bActive;
};
