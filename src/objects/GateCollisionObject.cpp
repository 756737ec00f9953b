/*
 * Passes ships that touch the gate's box to the gate-travel handler and keeps a timed list of
 * those not to be offered again yet. onContact acts only while the gate is outbound. For a ship
 * already on the list, a contact just restarts its time, and update lets that time run out once
 * the contacts stop.
 */
#include "objects/GateCollisionObject.h"

#include "objects/Gate.h"
#include "ships/Ship.h"
#include "world/WorldFactory.h"
#include "world/physics/SpacePhysics.h"

#include <algorithm>

GateCollisionObject::GateCollisionObject(WorldFactory* world, const Ogre::Vector3& size, Gate* gate)
    : CollisionObject(world, nullptr, CollisionType::Gate), gate(gate)
{
    createBody(size.x, size.y, size.z, GroupVolume);
    setPosition(gate->getPosition());
    setOrientation(gate->getOrientation());
}

void GateCollisionObject::update(float seconds)
{
    CollisionObject::update(seconds);
    // Only a contact renews an entry, so after the last one the ship stays listed for 2.5 s: with
    // frames of 0.5 s it is dropped on the fifth update.
    for (auto& entry : refused)
        if (entry.second > 0)
            entry.second -= seconds;
    refused.erase(std::remove_if(refused.begin(), refused.end(), [](const auto& entry) { return entry.second <= 0; }),
                  refused.end());
}

void GateCollisionObject::onContact(PhysicalObject* solid, const Ogre::Vector3&, const Ogre::Vector3&)
{
    if (!solid || solid->getObjectType() != ObjectType::Ship || gate->getState() != GateState::Outbound)
        return;
    auto* ship = static_cast<Ship*>(solid);
    auto entry = std::find_if(refused.begin(), refused.end(), [ship](const auto& e) { return e.first == ship; });
    if (entry != refused.end()) {
        entry->second = refusalSeconds;
        return;
    }
    if (getWorld()->getGateTravel().tryEnterGate(ship, gate, false))
        refused.emplace_back(ship, refusalSeconds);
}

// Entries are matched by address, so one left behind could also hold back a new ship created at
// the same address.
void GateCollisionObject::forgetShip(const PhysicalObject* ship)
{
    refused.erase(std::remove_if(refused.begin(), refused.end(), [ship](const auto& e) { return e.first == ship; }),
                  refused.end());
}

bool GateCollisionObject::isRefused(const PhysicalObject* ship) const
{
    return std::any_of(refused.begin(), refused.end(), [ship](const auto& e) { return e.first == ship; });
}
