/*
 * Keeps a hard shield on one side of the ship while the ability is active. The two subclasses
 * differ only in the facing code they pass. Their activation goes through raiseShield, which
 * builds the shield; updateActive then steps it each frame, and deactivate deletes it.
 */
#include "ships/ShieldSAU.h"

#include "data/DataLibrary.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "objects/HardShield.h"
#include "ships/Ship.h"
#include "world/WorldFactory.h"

#include <OgreEntity.h>

namespace {

constexpr int frontFacing = 7;
constexpr int rightFacing = 2;
constexpr float shieldOffsetShare = 0.65f;

} // namespace

// The definition must not be null when the ship has a world with a library, because the shield id
// is read from it here.
ShieldSAU::ShieldSAU(Ship& ship, AbilityBarLink* bar, int slot, ShipUpgrade_LibraryObject* definition, int facing)
    : ShipActiveUpgrade(ship, bar, slot, definition),
      shieldDefinition(ship.getWorld() && ship.getWorld()->getLibrary()
                           ? ship.getWorld()->getLibrary()->getShield(definition->shieldObjectID)
                           : nullptr),
      facing(facing)
{}

FrontShieldSAU::FrontShieldSAU(Ship& ship, AbilityBarLink* bar, int slot, ShipUpgrade_LibraryObject* definition)
    : ShieldSAU(ship, bar, slot, definition, frontFacing)
{}

RightShieldSAU::RightShieldSAU(Ship& ship, AbilityBarLink* bar, int slot, ShipUpgrade_LibraryObject* definition)
    : ShieldSAU(ship, bar, slot, definition, rightFacing)
{}

ShieldSAU::~ShieldSAU()
{
    ShieldSAU::deactivate();
}

void ShieldSAU::raiseShield(bool check)
{
    tryActivate(check);
    if (!active || !shieldDefinition)
        return;
    // The offset is in the mesh's own axes and stays zero for a ship without an entity. A box
    // centred on the origin and 100 deep puts a front shield at z = -65, which is 15 beyond the
    // hull's front face at -50.
    Ogre::Vector3 offset = Ogre::Vector3::ZERO;
    if (const Ogre::Entity* entity = ship.getEntity()) {
        const Ogre::AxisAlignedBox& box = entity->getBoundingBox();
        offset = box.getCenter();
        // The front is towards negative z.
        if (facing == frontFacing)
            offset.z -= shieldOffsetShare * box.getSize().z;
        else
            offset.x += shieldOffsetShare * box.getSize().x;
    }
    shieldObject = std::make_unique<HardShield>(ship.getWorld(), ship.getName() + "front shield ugrade", &ship, facing,
                                                0, 0, 0, offset, shieldDefinition);
}

void ShieldSAU::updateActive(float frameTime)
{
    if (shieldObject)
        shieldObject->update(frameTime);
    ShipActiveUpgrade::updateActive(frameTime);
}

void ShieldSAU::deactivate()
{
    if (!active)
        return;
    finish();
    shieldObject.reset();
}
