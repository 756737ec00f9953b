#pragma once
// The two bases of the triggers that act on every object of one name list: each name is taken off the list,
// looked up in the world (any object, or ships only) and the kind's action is applied to what was found; a name
// that finds nothing is skipped. The list is used up, so a second execution does nothing. The bases share one
// header: they differ only in the lookup.

#include "framework/XmlRead.h"
#include "missions/Trigger.h"

#include <string>
#include <string_view>
#include <vector>

class PhysicalObject;
class Ship;

class ObjectListTrigger : public Trigger
{
public:
    // The names are every child called listName, each removed from the element as read.
    ObjectListTrigger(XmlNode& element, const TriggerContext& context, TriggerType type, std::string_view listName);
    void execute() override;

protected:
    virtual void apply(PhysicalObject& object) = 0;

    std::vector<std::string> names;
};

class ShipListTrigger : public Trigger
{
public:
    ShipListTrigger(XmlNode& element, const TriggerContext& context, TriggerType type, std::string_view listName);
    void execute() override;

protected:
    virtual void apply(Ship& ship) = 0;

    std::vector<std::string> names;
};
