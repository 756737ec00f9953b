// The ship's hangars, its mounted parts, and what it does in another object's docking zone.

#include "ships/Ship.h"

#include "ai/ShipAIManager.h"
#include "data/DataLibrary.h"
#include "data/ShipClass.h"
#include "data/Ship_LibraryObject.h"
#include "objects/PhysicalAttachment.h"
#include "ships/GravityDrive.h"
#include "ships/ShipHangars.h"
#include "world/WorldFactory.h"

namespace {} // namespace

// The definition holds hangar ids only, so the library is needed to look them up; without a world
// or library the ship gets no hangars.
void Ship::createHangars()
{
    const DataLibrary* library = world ? world->getLibrary() : nullptr;
    if (!library)
        return;
    for (std::uint32_t id : getShipDefinition()->hangarIDs)
        hangars->createHangar(library->getHangar(id));
}

void Ship::createAttachments()
{
    if (!world || !definition)
        return;
    for (const AttachmentRecord& record : getShipDefinition()->attachments) {
        PhysicalAttachment* part = world->getFactories().createPhysicalAttachment(
            this, "", record.attachmentID, getOrientation(), record.attachmentPosition);
        // The factory can return no part, and the record is then skipped.
        if (part)
            part->setMountDirection(static_cast<Direction>(record.attachmentOrientation));
    }
}

Hangar* Ship::getHangar() const
{
    return hangars->getMain();
}

// Launching needs a hangar and a ship that is free, working and not using its gravity drive.
bool Ship::canLaunchFromHangar() const
{
    return hasHangar() && !attached && !(gravityDrive && gravityDrive->isEngaged()) && !disabled;
}

void Ship::launchAllFighters(bool forced)
{
    hangars->launchAll(forced);
}

void Ship::launchFighter(bool forced)
{
    hangars->launchOne(forced);
}

bool Ship::isDockingWith(const PhysicalObject* object) const
{
    return aiManager->isDockingWith(object);
}

void Ship::enterDockingArea(PhysicalObject* object, bool largeArea)
{
    const bool largeDockOnly = definition && getShipDefinition()->bLargeDockOnly;
    // The two flags must match: a ship with bLargeDockOnly reacts to the large area alone, and
    // other ships to the small one alone.
    if (!object || largeArea != largeDockOnly)
        return;
    if (isDockingWith(object)) {
        object->undock(this);
        return;
    }
    // No return here: a Capture ship goes on to the checks below.
    if (shipClassOf(getShipClass()) == ShipClass::Capture)
        object->undock(this);
    // The player is asked through a notice instead of being docked directly.
    if (isPlayerShip() && playerControlled) {
        if (world)
            world->getNotices().requestDock(this, object);
        return;
    }
    // Other ships react only if the object is their current target.
    if (!playerControlled && object == target)
        object->undock(this);
}
