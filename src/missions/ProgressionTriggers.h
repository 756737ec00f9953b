#pragma once
// The progression, research and ability triggers: unlocks of scenarios, objects, intro screens, research and
// ship upgrades (the unlock manager writes its progress file on every change, so they outlast the game), research
// added to the game or completed at once, and an ability added to the command ship's bar. Five kinds of the
// command ship's upgrade handler change nothing. Kept together: thirteen kinds of a few lines each. Without an
// unlock manager or a game state the action that needs it does nothing.

#include "data/ObjectType.h"
#include "framework/XmlRead.h"
#include "missions/Trigger.h"

#include <cstdint>
#include <string>
#include <vector>

class UnlockInstantScenarioTrigger : public Trigger
{
public:
    UnlockInstantScenarioTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    std::vector<std::string> scenarioID;
};

class UnlockObjectTrigger : public Trigger
{
public:
    UnlockObjectTrigger(XmlNode& element, const TriggerContext& context);
    // Stations, asteroid bases and ships only; without "objectID" nothing is unlocked.
    void execute() override;

private:
    bool hasObject;
    // 0 without "objectID".
    std::uint32_t objectID;
    // Other (6, which cannot be unlocked) without "objectType" or for a word not in the table.
    ObjectType objectType;
    bool bPlayable;
};

class UnlockScreenTrigger : public Trigger
{
public:
    UnlockScreenTrigger(XmlNode& element, const TriggerContext& context);
    // Without "screenID" nothing is unlocked.
    void execute() override;

private:
    bool hasScreen;
    // 0 without "screenID".
    std::uint32_t screenID;
};

class NewResearch : public Trigger
{
public:
    NewResearch(XmlNode& element, const TriggerContext& context);
    // Identifiers naming no research definition are skipped.
    void execute() override;

private:
    std::vector<std::string> newResearchID;
};

class CompleteResearchTrigger : public Trigger
{
public:
    CompleteResearchTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    std::vector<std::string> researchID;
};

class UpgradeCompleted : public Trigger
{
public:
    UpgradeCompleted(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    std::uint32_t upgradeID;
    bool bUnhide;
};

class ShipActiveUpgradeHandlerUpgradeUnlock : public Trigger
{
public:
    ShipActiveUpgradeHandlerUpgradeUnlock(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    std::vector<std::string> upgradeID;
};

class ShipActiveUpgradeHandlerUpgradeUnhide : public Trigger
{
public:
    ShipActiveUpgradeHandlerUpgradeUnhide(XmlNode& element, const TriggerContext& context);
    // Uses the identifiers up and changes nothing.
    void execute() override;

private:
    std::vector<std::string> upgradeID;
};

class ShipActiveUpgradeHandlerUpgradeMaxLevel : public Trigger
{
public:
    ShipActiveUpgradeHandlerUpgradeMaxLevel(XmlNode& element, const TriggerContext& context);
    // Uses the identifiers up and changes nothing.
    void execute() override;

private:
    std::vector<std::string> upgradeID;
    int newMaxLevel;
    bool bUnhide;
};

class ShipActiveUpgradeHandlerHideAllUpgrades : public Trigger
{
public:
    ShipActiveUpgradeHandlerHideAllUpgrades(XmlNode& element, const TriggerContext& context);
};

class ShipActiveUpgradeHandlerTutorialUpgrade : public Trigger
{
public:
    ShipActiveUpgradeHandlerTutorialUpgrade(XmlNode& element, const TriggerContext& context);
};

class SetAsShipActiveUpgradeHandler : public Trigger
{
public:
    SetAsShipActiveUpgradeHandler(XmlNode& element, const TriggerContext& context);

private:
    std::string shipName;
};

class UnlockResearchTrigger : public Trigger
{
public:
    UnlockResearchTrigger(XmlNode& element, const TriggerContext& context);
    // The research manager, when the game has one, then takes every unlocked research.
    void execute() override;

private:
    std::vector<std::string> researchID;
};
