/*
 * Switches a ship between two legs: a search for cargo pods, made and dropped as needed, and a
 * transport run that exists for the whole life of the command. Whether podSearch is set tells the
 * other methods which leg is running, so saving, speed and the in-space calls follow it. On the
 * map the free cargo space decides the switch; in space the room at the pod docks does.
 */
#include "overworld/commands/work/FindCargoPodThenTransportToBaseOverworldCommand.h"

#include "overworld/Overworld.h"
#include "overworld/objects/CargoPodOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "framework/XmlWrite.h"
#include "ships/Ship.h"

FindCargoPodThenTransportToBaseOverworldCommand::FindCargoPodThenTransportToBaseOverworldCommand(
    Overworld& overworld, ShipOverworldObject& ship, MapOverworldObject* base)
    : OverworldCommand(overworld, ship, OverworldCommandType::FindCargoPodThenTransportToBase),
      transport(std::make_unique<TransportToBaseOverworldCommand>(overworld, ship, base))
{
    setPrimary(true);
    setDeactivateOnEnd(true);
}

bool FindCargoPodThenTransportToBaseOverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    if (ship.hasFreeCargoSpace()) {
        if (!podSearch)
            podSearch = std::make_unique<GetCargoPodOverworldCommand>(overworld, ship, nullptr);
        // The result is ignored on purpose: a finished search does not end the command, and the
        // next update checks the cargo space again.
        podSearch->update(frameTime);
        return false;
    }
    // Dropped before the transport moves, because the other methods would otherwise still take the
    // search for the running leg.
    podSearch.reset();
    return transport->update(frameTime);
}

bool FindCargoPodThenTransportToBaseOverworldCommand::onObjectRemoved(const MapOverworldObject& object)
{
    // A pod taken away from under the search: the search looks again.
    if (podSearch && podSearch->onObjectRemoved(object))
        return false;
    // Only the transport's answer can end the command; the search's own loss is dealt with above.
    return transport->onObjectRemoved(object);
}

void FindCargoPodThenTransportToBaseOverworldCommand::writeOwnXml(std::ostream& out) const
{
    if (const MapOverworldObject* base = transport->getTargetObject())
        writeXmlString(out, "goToObject", base->getName(), 2);
    // One key serves both legs, and readOwnXml relies on the cargoPod key to tell whose speed it
    // was.
    writeXmlReal(out, "currentSpeed", podSearch ? podSearch->getSpeed() : transport->getSpeed(), 2);
    if (podSearch && podSearch->getTargetObject())
        writeXmlString(out, "cargoPod", podSearch->getTargetObject()->getName(), 2);
}

void FindCargoPodThenTransportToBaseOverworldCommand::readOwnXml(XmlNode* element)
{
    MapOverworldObject* pod = overworld.registry().findObjectByName(readChildXmlString(element, "cargoPod"));
    // The lookup goes by name alone and may give nothing or another kind of object, so the kind is
    // tested before the static_cast.
    if (pod && pod->getKind() == MapObjectKind::CargoPod)
        podSearch =
            std::make_unique<GetCargoPodOverworldCommand>(overworld, ship, static_cast<CargoPodOverworldObject*>(pod));
    // Read after the search is restored, so that the speed goes to the leg that will run. If the
    // pod is gone, the transport takes it.
    const float speed = readChildXmlReal(element, "currentSpeed");
    if (podSearch)
        podSearch->setSpeed(speed);
    else
        transport->setSpeed(speed);
}

void FindCargoPodThenTransportToBaseOverworldCommand::applyInSpace(bool entering)
{
    if (podSearch)
        podSearch->applyInSpace(entering);
    else
        transport->applyInSpace(entering);
}

void FindCargoPodThenTransportToBaseOverworldCommand::updateInSpace(float frameTime)
{
    storeFrameTime(frameTime);
    const Ship* inSpace = ship.getShip();
    // The search branch below uses inSpace without a test, so a missing ship has to stop here.
    // Without a search the condition below ends before reaching the pointer.
    if (podSearch && !inSpace)
        return;
    checkMissionGreeting();
    if (podSearch && inSpace->hasRoomInPodDocks()) {
        podSearch->updateInSpace(frameTime);
        return;
    }
    // From here the transport runs in space. A later update on the map makes a new search if the
    // ship still has free cargo space.
    podSearch.reset();
    transport->updateInSpace(frameTime);
}
