/*
 * Holds what all map orders share: saving and loading the common keys, measuring the way left, and
 * the steps taken while the ship is in an encounter. An in-space step stores the frame time, runs
 * the mission greeting and, in the standard form, repeats the order to an idle AI through the
 * virtual applyInSpace. Loading has two stages, since the mission is first kept as a number and
 * turned into a pointer later by resolveSavedMission.
 */
#include "overworld/commands/OverworldCommand.h"

#include "overworld/Overworld.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "ai/AINodeType.h"
#include "data/MissionType.h"
#include "data/Mission_LibraryObject.h"
#include "framework/XmlWrite.h"
#include "ships/Ship.h"
#include "world/ObjectNotices.h"
#include "world/WorldFactory.h"

namespace {

// The opening and the closing tag both take their name from here, which keeps them matched.
const char* elementName(bool current)
{
    return current ? "currentOverworldCommand" : "storedOverworldCommand";
}

// Seconds between the escort greeting's looks while the ship keeps quiet, and the reach in space units within
// which the escorted ship greets the player.
constexpr float escortGreetingRecheck = 1.0f;
constexpr float escortedGreetingDistance = 2500.0f;

} // namespace

OverworldCommand::OverworldCommand(Overworld& overworld, ShipOverworldObject& ship, OverworldCommandType type)
    : overworld(overworld), ship(ship), type(type)
{}

bool OverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    return true;
}

float OverworldCommand::getRemainingDistance() const
{
    // A target object takes precedence over the way points, even when a subclass has both.
    if (const MapOverworldObject* target = getTargetObject())
        return ship.getPosition().distance(target->getPosition());
    const std::vector<Ogre::Vector3> waypoints = getWaypoints();
    if (waypoints.empty())
        return 0.0f;
    // This is the straight line to the last point, not the length of the route: from (0,0,0) by
    // way of (10,0,0) to (10,10,0) it gives about 14.1, not 20.
    return ship.getPosition().distance(waypoints.back());
}

void OverworldCommand::updateInSpace(float frameTime)
{
    storeFrameTime(frameTime);
    checkMissionGreeting();
}

void OverworldCommand::checkMissionGreeting()
{
    const Ship* inSpace = ship.getShip();
    // Later helpers use the mission without testing it, so this check has to come first.
    if (!mission || !inSpace || greetingSent)
        return;
    const auto missionType = static_cast<MissionType>(mission->missionType);
    if (missionType != MissionType::Courier && missionType != MissionType::Escort)
        return;
    // The generated mission's run-time countdown holds the seconds until the greeting.
    mission->runtimeRandomValue -= inSpace->getFrameTime();
    if (mission->runtimeRandomValue > 0.0f)
        return;
    if (missionType == MissionType::Escort) {
        // The countdown is set again before the look, so a ship that keeps quiet now looks again
        // after one more second. The courier branch below does not set it again and asks in every
        // in-space step once the time has run out.
        mission->runtimeRandomValue = escortGreetingRecheck;
        if (const DialogType kind = escortGreeting(); kind != DialogType::None)
            sendMissionGreeting(kind);
        return;
    }
    const PlayerOverworldObject* player = overworld.getPlayerShip();
    if (!player || !ship.isEscortTarget(*player))
        sendMissionGreeting(DialogType::GreetingCourierAttacker);
}

DialogType OverworldCommand::escortGreeting() const
{
    // For an escort mission missionLocation holds the name of the escorted ship, so a match means
    // that this ship is the one being escorted.
    if (ship.getName() == mission->missionLocation) {
        const bool nearPlayer = overworld.queries().getSpaceDistanceToPlayer(ship) <= escortedGreetingDistance;
        return nearPlayer ? DialogType::GreetingEscorted : DialogType::None;
    }
    const ShipOverworldObject* escorted = overworld.registry().findShipByName(mission->missionLocation);
    // When the escorted ship is not found on the map, the ship greets as an attacker.
    if (escorted && ship.isEscortTarget(*escorted))
        return DialogType::None;
    return DialogType::GreetingEscortedAttacker;
}

void OverworldCommand::sendMissionGreeting(DialogType kind)
{
    if (WorldFactory* world = overworld.worldLink().getWorld())
        world->getNotices().sendComms(ship.getShip(), static_cast<int>(kind), false);
    // Set even when there is no world to send through, so the greeting is not tried again.
    greetingSent = true;
}

void OverworldCommand::standardUpdateInSpace(float frameTime)
{
    if (beginInSpaceStep(frameTime))
        reapplyWhenIdleInSpace();
}

Ship* OverworldCommand::beginInSpaceStep(float frameTime)
{
    storeFrameTime(frameTime);
    Ship* inSpace = ship.getShip();
    if (inSpace)
        checkMissionGreeting();
    return inSpace;
}

void OverworldCommand::reapplyWhenIdleInSpace()
{
    // False without an in-space ship, so callers need no check of their own.
    if (isIdleInSpace())
        applyInSpace(false);
}

bool OverworldCommand::isIdleInSpace() const
{
    const Ship* inSpace = ship.getShip();
    if (!inSpace)
        return false;
    switch (static_cast<AINodeType>(inSpace->getCurrentOrderType())) {
    case AINodeType::Idle:
    case AINodeType::HoldPosition:
    case AINodeType::NoOrder:
        return true;
    default:
        return false;
    }
}

// A ship of the player's side that docks leaves the map, but for the player's own ship: the docked screens are its
// own, and the launch takes it out again, whatever order it was under when it came in.
void OverworldCommand::onShipDocked(BaseOverworldObject* /*base*/)
{
    if (ship.isPlayerSide() && !ship.isPlayer())
        ship.markRemoved();
}

void OverworldCommand::writeXml(std::ostream& out, bool current) const
{
    writeCommonXml(out, current);
    writeOwnXml(out);
    writeXmlOpenTag(out, std::string("/") + elementName(current), 1);
}

void OverworldCommand::readXml(XmlNode* element)
{
    readCommonXml(element);
    readOwnXml(element);
}

void OverworldCommand::resolveSavedMission()
{
    if (!savedMissionId)
        return;
    mission = overworld.missionLifeCycle().findPlayerMissionById(*savedMissionId);
    // Dropping the number makes a second call do nothing, so it cannot overwrite a mission set
    // afterwards.
    savedMissionId.reset();
}

void OverworldCommand::writeCommonXml(std::ostream& out, bool current) const
{
    writeXmlOpenTag(out, elementName(current), 1);
    writeXmlString(out, "commandType", overworldCommandTypeToText(type), 2);
    writeXmlBool(out, "bPrimaryCommand", primary, 2);
    writeXmlBool(out, "bDeActivateOnEnd", deactivateOnEnd, 2);
    if (mission)
        writeXmlInt(out, "overworldMissionID", mission->overworldMissionID, 2);
    if (overrideResumeCheck)
        writeXmlBool(out, "bOverrideResumeStoredCommandCheck", true, 2);
}

void OverworldCommand::readCommonXml(XmlNode* element)
{
    // These two flags are assigned without looking for their keys first, so they replace what the
    // constructor set, such as the primary flag of a guard command. The two keys below are looked
    // for first and leave their members alone when absent.
    primary = readChildXmlBool(element, "bPrimaryCommand");
    deactivateOnEnd = readChildXmlBool(element, "bDeActivateOnEnd");
    if (findChild(element, "overworldMissionID"))
        savedMissionId = readChildXmlInt(element, "overworldMissionID");
    if (findChild(element, "bOverrideResumeStoredCommandCheck"))
        overrideResumeCheck = readChildXmlBool(element, "bOverrideResumeStoredCommandCheck");
}
