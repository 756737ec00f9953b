#pragma once
// Objective: one condition of a scripted mission, the base of every objective type.
// - Built from an "objective" element by ObjectiveFactory; the mission activates it when it starts, polls
//   `check` every half second while it runs, hands it the game events of the manager, and finishes it when it
//   ends. Complete once `setCompleted` ran, never reset.
// - The common keys (marked objects, a marked position, the single-completes and fail options) are read by
//   `readCommonFields`, which every type's reader calls first.
// - Event handlers return true when the objective is now complete; each compares the event's kind with its own
//   type first. A handler of a type that does not listen answers false.
// - Objects the objective keeps are dropped when the world removes them (`onObjectRemoved`), so nothing is read
//   or unmarked after it was deleted.
#include <OgreVector.h>

#include <string>
#include <vector>

#include "data/ObjectiveType.h"
#include "framework/XmlRead.h"
#include "game/GameMode.h"
#include "game/MissionHost.h"

class PhysicalObject;
class ScriptedMissionManager;

class Objective
{
public:
    Objective(ScriptedMissionManager& manager, ObjectiveType type) : manager(manager), type(type) {}
    virtual ~Objective() = default;
    Objective(const Objective&) = delete;
    Objective& operator=(const Objective&) = delete;

    ObjectiveType getType() const { return type; }
    bool isCompleted() const { return completed; }
    bool isFailed() const { return failed; }
    bool isFailObjective() const { return bIsFailObjective; }
    bool singleCompletesMission() const { return bSingleCompletesMission; }

    // Events (the kind is the objective type that judges the event).
    virtual bool onGateStatus(ObjectiveType, const std::string& /*gateName*/, int /*status*/) { return false; }
    virtual bool onNamedObject(ObjectiveType, const std::string& /*name*/) { return false; }
    virtual bool onObjectPair(ObjectiveType, PhysicalObject* /*object*/, PhysicalObject* /*other*/) { return false; }
    virtual bool onCaptured(ObjectiveType, PhysicalObject* /*object*/, std::uint32_t /*factionHash*/) { return false; }
    virtual bool onBuilt(ObjectiveType, int /*objectKind*/, std::uint32_t /*definitionHash*/,
                         std::uint32_t /*factionHash*/)
    {
        return false;
    }
    virtual bool onKey(ObjectiveType, int /*key*/, GameMode, bool /*shift*/, bool /*ctrl*/, bool /*alt*/)
    {
        return false;
    }
    virtual bool onDestroyed(ObjectiveType, PhysicalObject* /*object*/) { return false; }
    virtual bool onPlayerCommand(ObjectiveType, int /*commandId*/, int /*commandSetKind*/) { return false; }

    virtual void setCompleted() { completed = true; }
    // Polled with the seconds since the last poll; true when complete.
    virtual bool check(float /*elapsed*/) { return completed; }
    virtual void activate(bool silentFlag);
    virtual void finish();
    virtual void onObjectRemoved(PhysicalObject* /*object*/) {}
    virtual bool references(const PhysicalObject* /*object*/) const { return false; }
    virtual void shiftOrigin(const Ogre::Vector3& /*offset*/) {}

protected:
    void readCommonFields(XmlNode* element);
    bool showsMarkers() const { return !silent && !bNoObjectiveMarker; }
    // The object of that name in the manager's world, or null.
    PhysicalObject* find(const std::string& name) const;
    // Each name found, in order; the names are used up.
    std::vector<PhysicalObject*> resolve(std::vector<std::string>& names) const;
    // Sets the object's objective type to this objective's and hands it to the flight HUD, when markers show.
    void mark(PhysicalObject* object);
    // The object's objective mark goes back to none, unless the objective was activated silently.
    void unmark(PhysicalObject* object) const;
    // The position turned by the object's orientation and moved to it, when the named object exists.
    Ogre::Vector3 relativeTo(const std::string& objectName, const Ogre::Vector3& position) const;

    ScriptedMissionManager& manager;
    bool completed = false;
    bool failed = false;
    bool bSingleCompletesObjective = false;
    bool silent = false;

private:
    ObjectiveType type;
    bool bIsFailObjective = false;
    bool bSingleCompletesMission = false;
    bool bNoObjectiveMarker = false;
    std::vector<std::string> markObjects;
    ObjectiveType markObjectType = ObjectiveType::None;
    bool hasMarkPosition = false;
    Ogre::Vector3 markPosition = Ogre::Vector3::ZERO;
    std::string reletiveMarkPositionObject;
    MissionHost::MarkerHandle flightMarker = MissionHost::noMarker;
    MissionHost::MarkerHandle tacticalMarker = MissionHost::noMarker;
};
