#pragma once
// The gate triggers: open a gate for inbound ships or for travel, close it, fill its spawn lists, set its exit
// distance, push its queued ships out and link it to another map. Kept together: every kind but the link acts
// the same way on each gate of its name list (GateListTrigger), differing only in the one call per gate. The
// gate names are used up; the ship lists are copied to every gate, not used up.

#include "framework/XmlRead.h"
#include "missions/Trigger.h"
#include "objects/GateWaves.h"

#include <string>
#include <vector>

class Gate;

class GateListTrigger : public Trigger
{
public:
    GateListTrigger(XmlNode& element, const TriggerContext& context, TriggerType type);
    void execute() override;

protected:
    virtual void apply(Gate& gate) const = 0;

    std::vector<std::string> gateNames;
};

class ActivateGateTrigger : public GateListTrigger
{
public:
    ActivateGateTrigger(XmlNode& element, const TriggerContext& context);

private:
    void apply(Gate& gate) const override;
    float timeTillSpawn;
};

class DeActivateGateTrigger : public GateListTrigger
{
public:
    DeActivateGateTrigger(XmlNode& element, const TriggerContext& context);

private:
    void apply(Gate& gate) const override;
    bool bSafe;
};

class ActivateGateTravelTrigger : public GateListTrigger
{
public:
    ActivateGateTravelTrigger(XmlNode& element, const TriggerContext& context);

private:
    void apply(Gate& gate) const override;
    bool bTriggerSound;
};

class GateSpawnListTrigger : public GateListTrigger
{
public:
    GateSpawnListTrigger(XmlNode& element, const TriggerContext& context);

private:
    void apply(Gate& gate) const override;
    std::vector<std::string> possibleShipsToSpawn;
    // The counts; a maximum below 1 (or missing) is the number of attack ships.
    GateWaveRules rules;
};

class GateSpawnTrigger : public GateListTrigger
{
public:
    GateSpawnTrigger(XmlNode& element, const TriggerContext& context);

private:
    void apply(Gate& gate) const override;
    std::vector<std::string> shipIDs;
    std::vector<std::string> shipNames;
    std::vector<std::string> onExitTargets;
    bool bAllDirectCommand;
    std::string spawnFaction;
    bool bCountsAgainstUnitCap;
};

class GateFirstEndDistanceFromGate : public GateListTrigger
{
public:
    GateFirstEndDistanceFromGate(XmlNode& element, const TriggerContext& context);

private:
    void apply(Gate& gate) const override;
    int firstEndDistanceFromGate;
};

class GateForceExitShipsTrigger : public GateListTrigger
{
public:
    GateForceExitShipsTrigger(XmlNode& element, const TriggerContext& context);

private:
    void apply(Gate& gate) const override;
};

class SetupGateLink : public Trigger
{
public:
    SetupGateLink(XmlNode& element, const TriggerContext& context);
    // Sets the same link again on every execution; empty texts clear the link.
    void execute() override;

private:
    std::string gateName;
    std::string linkedMap;
    std::string linkedGate;
};
