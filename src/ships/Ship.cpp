#include "ships/Ship.h"

#include "data/Ship_LibraryObject.h"

namespace {

constexpr float instantKillDamageFactor = 10;

bool takesSizeClass(int shipClass)
{
    switch (shipClass) {
    case 5:  // repair
    case 6:  // mining
    case 7:  // shuttle
    case 9:  // capture
    case 10: // transport
    case 11: // tug
        return true;
    default:
        return false;
    }
}

} // namespace

Ship::Ship(WorldFactory* world, const std::string& name, const std::string& displayName, Ship_LibraryObject* definition,
           bool playerShip, const Ogre::Quaternion& orientation, const Ogre::Vector3& position, std::uint32_t factionId)
    : PhysicalObject(world, name, displayName, ObjectType::Ship, definition, position, orientation)
{
    setPlayerShipFlag(playerShip);
    setFactionById(factionId);
}

Ship_LibraryObject* Ship::getShipDefinition() const
{
    return static_cast<Ship_LibraryObject*>(definition);
}

int Ship::getShipClass() const
{
    return definition ? getShipDefinition()->shipClass : 1;
}

int Ship::getSizeClass() const
{
    const int shipClass = getShipClass();
    return takesSizeClass(shipClass) && definition ? getShipDefinition()->shipClassSize : shipClass;
}

bool Ship::isCombatShip() const
{
    return isCombatShipClass(getShipClass());
}

bool Ship::prepareGateEntry(PhysicalObject* gate, bool forced)
{
    if (isDying())
        return true;
    if (!forced && (gate->getOrientation().Inverse() * (getPosition() - gate->getPosition())).z > 0)
        return true;
    if (parentShip) {
        die();
        return true;
    }
    clearTarget();
    attachTo(gate);
    return false;
}

void Ship::destroyIfClassAtMost(int shipClass)
{
    if (protectedFromInstantKill || shipClass == noShipClass || getShipClass() > shipClass)
        return;
    takeDamage(instantKillDamageFactor * getMaxHealth(), false, nullptr, getPosition(), getOrientation(), nullptr,
               WeaponType::None);
}

void Ship::onObjectRemoved(PhysicalObject* object)
{
    PhysicalObject::onObjectRemoved(object);
    if (target == object)
        target = nullptr;
    if (attachedTo == object)
        attachedTo = nullptr;
    if (parentShip == object)
        parentShip = nullptr;
}
