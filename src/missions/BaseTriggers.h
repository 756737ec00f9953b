#pragma once
// The base, station, gate and economy triggers: a gate's activation allowed or forbidden, hangar stations made
// offensive, asteroid bases' attack ships, crew and docking arrows, gate spawn queues emptied, out-of-sector bases
// removed, ship designs added to the build lists of a faction's producers and a faction's standing score changed.
// Kept together: twelve kinds of a few lines each; the asteroid-base kinds share BaseListTrigger.

#include "framework/XmlRead.h"
#include "missions/Trigger.h"

#include <cstdint>
#include <string>
#include <vector>

class AsteroidBase;

class ToggleGateReinforcementTrigger : public Trigger
{
public:
    ToggleGateReinforcementTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    std::string gateName;
    bool bToggle;
};

class ToggleHangarPlatformOffensive : public Trigger
{
public:
    ToggleHangarPlatformOffensive(XmlNode& element, const TriggerContext& context);
    // Stations of another kind than hangar stations are ignored.
    void execute() override;

private:
    std::vector<std::string> hangarPlatformName;
    bool bToggle;
};

// The asteroid bases named by the "baseName" children, each name used up front first.
class BaseListTrigger : public Trigger
{
public:
    BaseListTrigger(XmlNode& element, const TriggerContext& context, TriggerType type);
    void execute() override;

protected:
    virtual void apply(AsteroidBase& base) = 0;

    std::vector<std::string> baseName;
};

class ToggleBaseOffensiveShips : public BaseListTrigger
{
public:
    ToggleBaseOffensiveShips(XmlNode& element, const TriggerContext& context);

private:
    void apply(AsteroidBase& base) override;
    bool bToggle;
};

class SetBaseMaxAttackShips : public BaseListTrigger
{
public:
    SetBaseMaxAttackShips(XmlNode& element, const TriggerContext& context);

private:
    void apply(AsteroidBase& base) override;
};

class SetBaseShipAttackTimer : public BaseListTrigger
{
public:
    SetBaseShipAttackTimer(XmlNode& element, const TriggerContext& context);

private:
    void apply(AsteroidBase& base) override;
    float timer;
};

class ForceBaseAIShipAttack : public BaseListTrigger
{
public:
    ForceBaseAIShipAttack(XmlNode& element, const TriggerContext& context);

private:
    void apply(AsteroidBase& base) override;
};

class SetBaseCrew : public BaseListTrigger
{
public:
    SetBaseCrew(XmlNode& element, const TriggerContext& context);

private:
    // Clamped to 0 .. the base's maximum crew.
    void apply(AsteroidBase& base) override;
    int crew;
};

class DestroyOutOfSectorBases : public Trigger
{
public:
    DestroyOutOfSectorBases(XmlNode& element, const TriggerContext& context);
    // Every out-of-sector base not named by an exception leaves the world's list and is deleted by the world; the
    // exceptions are kept for a later execution.
    void execute() override;

private:
    std::vector<std::string> exception;
};

class ToggleBaseDockLights : public Trigger
{
public:
    ToggleBaseDockLights(XmlNode& element, const TriggerContext& context);
    // Shows or hides the arrows; a base already in that state is not changed.
    void execute() override;

private:
    std::string baseName;
    bool bActive;
};

class ClearGateSpawn : public Trigger
{
public:
    ClearGateSpawn(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    std::vector<std::string> gateName;
};

class AddToShipBuildListTrigger : public Trigger
{
public:
    AddToShipBuildListTrigger(XmlNode& element, const TriggerContext& context);
    // Without a running faction of that identifier nothing happens and the designs stay.
    void execute() override;

private:
    std::uint32_t faction;
    std::vector<std::string> shipID;
    bool bCheckMaxShipClass;
};

class ChangeHostileActFactionScoreTrigger : public Trigger
{
public:
    ChangeHostileActFactionScoreTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    // Without "faction" 0, which names no faction.
    std::uint32_t faction;
    int factionHostileScoreChange;
};
