#pragma once
// The fleet, targeting and weapon triggers: whole fleets (the player's, a faction's, some ship classes) sent at a
// target, a faction's AI posture, ships of factions or classes destroyed, the player put into another ship,
// formations made, disbanded or closed up, target priorities, turrets removed, station turrets fired and the
// damage of weapon definitions changed. Kept together: fifteen kinds of a few lines each over the world's
// queries and the ships' own operations. Name lists are used up; the faction and target kinds repeat their
// action on a second execution.

#include "framework/XmlRead.h"
#include "missions/ListTriggers.h"

#include <cstdint>
#include <string>
#include <vector>

class RemoveTurretsTrigger : public ObjectListTrigger
{
public:
    RemoveTurretsTrigger(XmlNode& element, const TriggerContext& context);

private:
    void apply(PhysicalObject& object) override;
};

class PlayerShipsTargetTrigger : public Trigger
{
public:
    PlayerShipsTargetTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    std::string targetObject;
};

class EnterShipTrigger : public Trigger
{
public:
    EnterShipTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    std::string newShip;
    bool switchShip = true;
};

class DestroyFactionShipsTrigger : public Trigger
{
public:
    DestroyFactionShipsTrigger(XmlNode& element, const TriggerContext& context);
    // The ships are always killed with their normal destruction; "bSilent" is read and not used.
    void execute() override;

private:
    std::vector<std::string> factionNames;
    bool bSilent;
};

class DestroyShipsByClassTrigger : public Trigger
{
public:
    DestroyShipsByClassTrigger(XmlNode& element, const TriggerContext& context);
    // Without faction names every ship of the sector is a candidate, the player's included.
    void execute() override;

private:
    void destroyIfListed(PhysicalObject* ship);

    std::vector<std::string> factionNames;
    std::vector<int> shipClass;
    bool bSilent;
};

class FireWeapons : public ObjectListTrigger
{
public:
    FireWeapons(XmlNode& element, const TriggerContext& context);

private:
    // Only stations fire: each turret gets a one-shot request it takes at its next update.
    void apply(PhysicalObject& object) override;
};

class AllFactionShipsTarget : public Trigger
{
public:
    AllFactionShipsTarget(XmlNode& element, const TriggerContext& context);
    // A ship the player flies by hand (AI off) is left alone.
    void execute() override;

private:
    std::string faction;
    std::string target;
    bool bSortByDistance;
};

class AllFactionShipsAIPosture : public Trigger
{
public:
    AllFactionShipsAIPosture(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    std::string faction;
    int aiPosture;
};

class AllShipClassTarget : public Trigger
{
public:
    AllShipClassTarget(XmlNode& element, const TriggerContext& context);
    // No check of player control: a player-flown ship of a listed class is ordered too.
    void execute() override;

private:
    std::vector<int> shipClass;
    std::string faction;
    std::string target;
};

class SetShipTargetPiroirtyListTrigger : public ShipListTrigger
{
public:
    SetShipTargetPiroirtyListTrigger(XmlNode& element, const TriggerContext& context);
    // Without a list nothing happens and the names stay for a later execution.
    void execute() override;

private:
    void apply(Ship& ship) override;
    std::vector<int> targetPriorityList;
};

class CreateFormationTrigger : public ShipListTrigger
{
public:
    CreateFormationTrigger(XmlNode& element, const TriggerContext& context);

private:
    void apply(Ship& ship) override;
    int formationType;
};

class DisbandAllFormationsTrigger : public Trigger
{
public:
    DisbandAllFormationsTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    std::string factionName;
};

class ForceFormationPositionsTrigger : public Trigger
{
public:
    ForceFormationPositionsTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    std::string factionName;
};

class ReloadWeaponsTrigger : public ObjectListTrigger
{
public:
    ReloadWeaponsTrigger(XmlNode& element, const TriggerContext& context);

private:
    // Ships only: every magazine is full again.
    void apply(PhysicalObject& object) override;
};

class AlterWeaponTrigger : public Trigger
{
public:
    AlterWeaponTrigger(XmlNode& element, const TriggerContext& context);
    // Instant weapons and beams only; the definition keeps the new damage for the rest of the run.
    void execute() override;

private:
    int weaponID;
    std::uint32_t hardpointID;
    float damage;
};
