/*
 * Swaps a ship for a mesh at the dock and back again. Docking a ship, creating one by definition
 * hash and reading a saved dock all lead to the same state: a definition pointer, a mesh and two
 * names. releaseShip builds a new ship from that state and then clears it. dockShip and createShip
 * refuse a dock that is not empty, while read replaces whatever it held.
 */
#include "objects/ShipDock.h"

#include "data/DataLibrary.h"
#include "data/Ship_LibraryObject.h"
#include "ships/Ship.h"
#include "world/WorldFactory.h"

#include <OgreEntity.h>
#include <OgreSceneNode.h>

ShipDock::ShipDock(WorldFactory* world, int index, PhysicalObject* owner, const DockRecord& record)
    : Dock(world, index, owner, record)
{}

void ShipDock::setVisible(bool value)
{
    Dock::setVisible(value);
    if (getMeshEntity())
        getMeshEntity()->setVisible(value);
}

bool ShipDock::dockShip(Ship* ship)
{
    if (!isEmpty() || !ship || !isAllowedObject(ship->getObjectIdHash()))
        return false;
    // Only the definition and the two names are kept from the ship. releaseShip builds a fresh one
    // from them, so other state, such as damage, is not carried over.
    shipDefinition = ship->getShipDefinition();
    makeMesh(shipDefinition ? shipDefinition->meshName : std::string());
    carriedName = ship->getName();
    carriedDisplayName = ship->getDisplayName();
    ship->setFinished();
    return true;
}

Ship_LibraryObject* ShipDock::findAllowed(std::uint32_t definitionHash) const
{
    DataLibrary* library = world->getLibrary();
    Ship_LibraryObject* definition = library ? library->getShip(definitionHash) : nullptr;
    // Null stands for a missing library, an unknown hash and a ship this dock does not allow
    // alike.
    return definition && isAllowedObject(definition->objectIDHash) ? definition : nullptr;
}

void ShipDock::createShip(std::uint32_t definitionHash)
{
    if (definitionHash == 0 || !isEmpty())
        return;
    shipDefinition = findAllowed(definitionHash);
    if (!shipDefinition)
        return;
    makeMesh(shipDefinition->meshName);
    // An owner named Base, dock index 2 and count 3 give "Basecarried23". The count rises after
    // each ship made, so the next one here gets another name.
    carriedName = owner->getName() + "carried" + std::to_string(getIndex()) + std::to_string(count);
    carriedDisplayName = shipDefinition->displayName;
    ++count;
}

Ship* ShipDock::releaseShip()
{
    if (!shipDefinition || !world)
        return nullptr;
    Ship* ship = world->getFactories().createShip(carriedName, carriedDisplayName, shipDefinition->objectIDHash, false,
                                                  getOrientation(), getNodePosition(), owner->getFactionIdHash());
    // Comes after the creation, which still reads the definition and the names, and runs even when
    // the world returned null.
    forgetShip();
    return ship;
}

void ShipDock::forgetShip()
{
    destroyMesh();
    shipDefinition = nullptr;
}

void ShipDock::read(const XmlNode* element)
{
    // Read before the docked test, so an empty dock goes on numbering its ships where it left off.
    count = readChildXmlInt(element, "count");
    if (!readChildXmlBool(element, "isDocked")) {
        forgetShip();
        return;
    }
    DataLibrary* library = world->getLibrary();
    shipDefinition = library ? library->getShip(hashString(readChildXmlString(element, "shipID"))) : nullptr;
    if (!shipDefinition) {
        forgetShip();
        return;
    }
    carriedName = readChildXmlString(element, "originalName");
    carriedDisplayName = readChildXmlString(element, "originalDisplayName");
    // The dock may already show a ship when it is read, so the old mesh goes before the new one is
    // made.
    destroyMesh();
    makeMesh(shipDefinition->meshName);
    if (Ogre::SceneNode* node = getMeshNode()) {
        node->setOrientation(readChildXmlQuaternion(element, "orientation"));
        node->setPosition(readChildXmlVector3(element, "position"));
    }
}
