#pragma once
// A ship's standing order on the map: where it flies, whom it follows, attacks, guards, trades with or
// repairs. The ship that carries the command owns it (at most one current and one stored command, see
// ShipCommandSlots) and steps it every map frame; a command owns the sub-commands it runs inside itself.
// Every other object a command names (targets, bases, missions) is a plain reference that the command drops
// in onObjectRemoved.
//
// Contract of the base:
// - update stores the frame time and reports the command finished; subclasses move the ship and decide.
// - The remaining distance is the distance to the target object when there is one, else to the last way point,
//   else 0. isMoving is getSpeed above 0.01, so a command whose speed is the base's 0 never moves.
// - The command element is the opening tag ("currentOverworldCommand" or "storedOverworldCommand"), the common
//   keys ("commandType", "bPrimaryCommand", "bDeActivateOnEnd", "overworldMissionID" only with a mission,
//   "bOverrideResumeStoredCommandCheck" only while set), the class's own keys (writeOwnXml), and the closing
//   tag. Reading takes the common keys, then the class's own (readOwnXml); missing keys keep the defaults.
// - A command class adds itself to the creation by type in OverworldCommandReader.

#include "overworld/commands/OverworldCommandType.h"

#include "data/DialogType.h"

#include "framework/XmlRead.h"

#include <OgreVector.h>

#include <optional>
#include <ostream>
#include <vector>

class BaseOverworldObject;
class Ship;
class MapOverworldObject;
class Mission_LibraryObject;
class Overworld;
class ShipOverworldObject;

class OverworldCommand
{
public:
    OverworldCommand(Overworld& overworld, ShipOverworldObject& ship, OverworldCommandType type);
    virtual ~OverworldCommand() = default;
    OverworldCommand(const OverworldCommand&) = delete;
    OverworldCommand& operator=(const OverworldCommand&) = delete;

    // One map frame with the scaled frame time; true when the command has finished.
    virtual bool update(float frameTime);
    virtual std::vector<Ogre::Vector3> getWaypoints() const { return {}; }
    virtual float getSpeed() const { return 0.0f; }
    virtual void setSpeed(float /*speed*/) {}
    // A map object leaves the map; true when the command cannot go on without it and is to be deleted.
    virtual bool onObjectRemoved(const MapOverworldObject& /*object*/) { return false; }
    // Gives the ship's in-space counterpart the order that matches the command while an encounter runs; entering
    // is set once, when the encounter starts or the ship joins it.
    virtual void applyInSpace(bool /*entering*/) {}
    // Stores the frame time and runs the mission greeting.
    virtual void updateInSpace(float frameTime);
    virtual MapOverworldObject* getTargetObject() const { return nullptr; }
    virtual void clearTarget() {}
    virtual bool isMoving() const { return getSpeed() > 0.01f; }
    virtual float getRemainingDistance() const;
    // True when the command no longer applies after a change of relations.
    virtual bool recheckHostility() { return false; }
    // Asked of the stored command every map frame: true when it wants to run again.
    virtual bool shouldResume(float /*frameTime*/) { return false; }
    // The ship docked at the base: a player-side ship leaves the map.
    virtual void onShipDocked(BaseOverworldObject* base);

    // The whole element, as the current or the stored command.
    void writeXml(std::ostream& out, bool current) const;
    void readXml(XmlNode* element);
    // The mission a read element named ("overworldMissionID"), found among the player's missions once the whole
    // save is read; a number that matches none leaves the command without a mission.
    void resolveSavedMission();

    OverworldCommandType getType() const { return type; }
    bool isPrimary() const { return primary; }
    void setPrimary(bool value) { primary = value; }
    bool getDeactivateOnEnd() const { return deactivateOnEnd; }
    void setDeactivateOnEnd(bool value) { deactivateOnEnd = value; }
    bool isForMission(const Mission_LibraryObject* candidate) const { return candidate && candidate == mission; }
    void setMission(Mission_LibraryObject* value) { mission = value; }
    Mission_LibraryObject* getMission() const { return mission; }
    bool getOverrideResumeStoredCommandCheck() const { return overrideResumeCheck; }
    void setOverrideResumeStoredCommandCheck(bool value) { overrideResumeCheck = value; }
    float getFrameTime() const { return frameTime; }
    bool isGreetingSent() const { return greetingSent; }
    ShipOverworldObject& getShip() const { return ship; }

protected:
    // The keys of the class, written after the common keys at level 2 unless the class says otherwise.
    virtual void writeOwnXml(std::ostream& /*out*/) const {}
    virtual void readOwnXml(XmlNode* /*element*/) {}
    void setType(OverworldCommandType value) { type = value; }
    // The in-space step of most commands: an in-space ship whose AI has run out of orders (idle, holding its
    // position, or none) is given the command's order again.
    void reapplyWhenIdleInSpace();
    // The in-space step most commands take: the frame time, then, with an in-space ship, the mission greeting and
    // the order again for an AI that has run out of orders.
    void standardUpdateInSpace(float frameTime);
    // The start of an in-space step: the frame time, then, with an in-space ship, the mission greeting. The
    // in-space ship, or null without one (the step then has nothing more to do).
    Ship* beginInSpaceStep(float frameTime);
    // The in-space ship's AI has run out of orders: idle, holding its position, or none. False without one.
    bool isIdleInSpace() const;
    // The one greeting of a ship on a courier or escort-to-base mission, once the mission's greeting countdown
    // has run out in the ship's in-space time: a courier's attacker greets unless it escorts or flies in
    // formation with the player's ship; on an escort the escorted ship greets once within 2500 space units of
    // the player's ship, any other ship unless it escorts or flies with the escorted ship, each looking again
    // every second. Nothing without a mission or an in-space ship.
    void checkMissionGreeting();
    void storeFrameTime(float value) { frameTime = value; }

    float frameTime = 0.0f;
    Overworld& overworld;
    ShipOverworldObject& ship;

private:
    // The comms line of the escort-to-base greeting (none when the ship keeps quiet for now).
    DialogType escortGreeting() const;
    // The greeting goes out from the in-space ship as a queued comms line and is never sent again.
    void sendMissionGreeting(DialogType kind);
    void writeCommonXml(std::ostream& out, bool current) const;
    void readCommonXml(XmlNode* element);

    OverworldCommandType type;
    bool primary = false;
    bool deactivateOnEnd = false;
    std::optional<int> savedMissionId;
    Mission_LibraryObject* mission = nullptr;
    bool overrideResumeCheck = false;
    bool greetingSent = false;
};
