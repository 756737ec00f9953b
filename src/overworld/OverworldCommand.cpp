/*
 * Holds what the orders of map ships share: the distance left, giving the order again in space,
 * the reaction to docking and the saved form. writeXml and readXml handle the common fields first
 * and then call the writeOwnXml and readOwnXml steps for the rest.
 */
#include "overworld/OverworldCommand.h"

#include "overworld/ShipOverworldObject.h"

#include "ai/AINodeType.h"
#include "data/Mission_LibraryObject.h"
#include "framework/XmlWrite.h"
#include "ships/Ship.h"

namespace {

const char* elementName(bool current)
{
    return current ? "currentOverworldCommand" : "storedOverworldCommand";
}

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
    // A target object takes precedence over waypoints. With waypoints the distance is the straight
    // line to the last one, not the length of the route: a ship at 0 with points at 10 and then 4
    // has 4 left.
    if (const MapOverworldObject* target = getTargetObject())
        return ship.getPosition().distance(target->getPosition());
    const std::vector<Ogre::Vector3> waypoints = getWaypoints();
    if (waypoints.empty())
        return 0.0f;
    return ship.getPosition().distance(waypoints.back());
}

void OverworldCommand::reapplyWhenIdleInSpace()
{
    const Ship* inSpace = ship.getShip();
    if (!inSpace)
        return;
    // Applied again only when the ship has nothing better to do; any other order in space is left
    // to finish.
    switch (static_cast<AINodeType>(inSpace->getCurrentOrderType())) {
    case AINodeType::Idle:
    case AINodeType::HoldPosition:
    case AINodeType::NoOrder:
        applyInSpace(false);
        return;
    default:
        return;
    }
}

void OverworldCommand::onShipDocked(BaseOverworldObject* /*base*/)
{
    if (ship.isPlayerSide())
        ship.markRemoved();
}

void OverworldCommand::writeXml(std::ostream& out, bool current) const
{
    writeCommonXml(out, current);
    writeOwnXml(out);
    // The closing tag is written as an opening tag with a slash, so it must get the same name and
    // level as the one writeCommonXml opened.
    writeXmlOpenTag(out, std::string("/") + elementName(current), 1);
}

void OverworldCommand::readXml(XmlNode* element)
{
    readCommonXml(element);
    readOwnXml(element);
}

void OverworldCommand::writeCommonXml(std::ostream& out, bool current) const
{
    writeXmlOpenTag(out, elementName(current), 1);
    writeXmlString(out, "commandType", overworldCommandTypeToText(type), 2);
    writeXmlBool(out, "bPrimaryCommand", primary, 2);
    writeXmlBool(out, "bDeActivateOnEnd", deactivateOnEnd, 2);
    if (mission)
        writeXmlInt(out, "overworldMissionID", mission->overworldMissionID, 2);
    // Written only when set; reading leaves the member unchanged when the element is absent.
    if (overrideResumeCheck)
        writeXmlBool(out, "bOverrideResumeStoredCommandCheck", true, 2);
}

void OverworldCommand::readCommonXml(XmlNode* element)
{
    primary = readChildXmlBool(element, "bPrimaryCommand");
    deactivateOnEnd = readChildXmlBool(element, "bDeActivateOnEnd");
    if (findChild(element, "bOverrideResumeStoredCommandCheck"))
        overrideResumeCheck = readChildXmlBool(element, "bOverrideResumeStoredCommandCheck");
}
