#pragma once
// The ship order triggers: a target for named ships and stations, clearing the orders of named ships or whole
// factions, and one AI order of a chosen kind for named ships. Kept together: three small kinds over the same
// name-list pattern. The name lists are used up, so a second execution gives no orders.

#include "ai/AINodeType.h"
#include "framework/XmlRead.h"
#include "missions/Trigger.h"

#include <OgreVector.h>

#include <string>
#include <vector>

class PhysicalObject;
class Ship;

class SetTargetTrigger : public Trigger
{
public:
    SetTargetTrigger(XmlNode& element, const TriggerContext& context);
    // Without a target nothing happens and the names stay.
    void execute() override;

private:
    std::string targetName;
    std::vector<std::string> objectNames;
    bool bDirectCommand;
    bool bSortByDistance;
};

class ShipClearOrdersTrigger : public Trigger
{
public:
    ShipClearOrdersTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    std::vector<std::string> shipNames;
    std::vector<std::string> factionNames;
};

class ShipCommandTrigger : public Trigger
{
public:
    ShipCommandTrigger(XmlNode& element, const TriggerContext& context);
    // After every ship found, whatever its order, the shared position rises by that ship's largest extent, so
    // ships sent to one point stack upward. Orders that need a target are given only when it was found.
    void execute() override;

private:
    void giveOrder(Ship& ship, PhysicalObject* targetObject);

    std::vector<std::string> shipNames;
    // Without "commandType" no order is given.
    AINodeType commandType;
    Ogre::Vector3 position;
    float distance;
    bool hasAdditionalPosition;
    Ogre::Vector3 additionalPosition;
    std::string reletiveObject;
    std::string target;
    bool bDirectCommand;
    bool bAddToQueue;
};
