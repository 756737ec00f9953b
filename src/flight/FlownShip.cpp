/*
 * Answers the camera by forwarding to the ship, its weapons and its formations; the time step is
 * the one value kept here. Turn limits, top speed and the cockpit come through definition(), which
 * falls back to a shared default record, so its callers need no null check. The setters pass
 * straight through and change the ship itself, which is held by reference and must outlive this
 * object.
 */
#include "flight/FlownShip.h"

#include <OgreSceneNode.h>

#include "data/DataLibrary.h"
#include "data/Ship_LibraryObject.h"
#include "framework/XmlDocument.h"
#include "ships/Ship.h"
#include "ships/ShipFormations.h"
#include "ships/ShipWeapons.h"
#include "world/WorldFactory.h"

namespace {

// The views of a ship built without a definition: the record's own defaults.
const Ship_LibraryObject& shipWithoutDefinition()
{
    // Built on the first call and kept until the program ends, so the reference that definition()
    // hands out stays valid.
    static const Ship_LibraryObject record = [] {
        XmlDocument empty;
        empty.parse("<shipClass attr1=\"1\"/>", "default ship");
        return Ship_LibraryObject(&empty.document());
    }();
    return record;
}

} // namespace

FlownShip::FlownShip(Ship& ship) : ship(ship) {}

Ogre::SceneNode* FlownShip::sceneNode() const
{
    return ship.getNode();
}

Ogre::Vector3 FlownShip::boundingBoxSize() const
{
    return ship.getSize();
}

float FlownShip::maxExtent() const
{
    return ship.getMaxExtent();
}

const Ship_LibraryObject& FlownShip::definition() const
{
    const Ship_LibraryObject* own = ship.getShipDefinition();
    return own ? *own : shipWithoutDefinition();
}

const Cockpit_LibraryObject* FlownShip::cockpit() const
{
    // A ship outside a world, or a world without a library, has nowhere to look up a cockpit and
    // gives null.
    const DataLibrary* library = ship.getWorld() ? ship.getWorld()->getLibrary() : nullptr;
    return library ? library->getCockpit(definition().cockpitID) : nullptr;
}

bool FlownShip::hasPrimaryWeapons() const
{
    return ship.weapons().hasPrimaryWeapons();
}

float FlownShip::weaponRangeOr400() const
{
    return ship.weapons().getWeaponRangeOr400();
}

Ogre::Vector3 FlownShip::localAngularVelocity() const
{
    // The inverse orientation turns world-space rates into the ship's own axes: for a ship yawed
    // 90 degrees about Y, a spin about world X comes out about its local Z.
    return ship.getOrientation().Inverse() * ship.getAngularVelocity();
}

float FlownShip::deathTimer() const
{
    return ship.getDeathTimer();
}

void FlownShip::setDeathTimer(float seconds)
{
    ship.setDeathTimer(seconds);
}

Ogre::Vector3 FlownShip::turnRateLimits() const
{
    const Ship_LibraryObject& record = definition();
    // The components x, y and z carry the limits for pitch, yaw and roll in that order.
    return {record.pitch, record.yaw, record.roll};
}

float FlownShip::forwardSpeed() const
{
    // Only the local z part counts, so sideways and vertical drift add nothing, and motion along
    // negative z gives a negative speed.
    return ship.getLocalLinearVelocity().z;
}

float FlownShip::maxSpeed() const
{
    return definition().cruiseSpeed;
}

void FlownShip::clearBoost()
{
    ship.setBoosting(false);
}

Ogre::Vector3 FlownShip::localLinearVelocity() const
{
    return ship.getLocalLinearVelocity();
}

void FlownShip::setHullVisible(bool visible)
{
    ship.setEntityVisible(visible);
}

void FlownShip::setWeaponEffectsVisible(bool visible)
{
    ship.setWeaponEffectsVisible(visible);
}

void FlownShip::setEngineEffectsVisible(bool visible)
{
    ship.setEngineEffectsVisible(visible);
}

void FlownShip::setPropulsionVisible(bool visible)
{
    ship.setPropulsionVisible(visible);
}

void FlownShip::setTurretsVisible(bool visible)
{
    ship.setTurretsVisible(visible);
}

void FlownShip::setFormationOffset(const Ogre::Vector3& point)
{
    ship.formations().setFormationOffset(point);
}
