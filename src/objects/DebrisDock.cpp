/*
 * Holds one debris piece through a plain pointer that it does not own. dockDebris takes the piece,
 * and launch or the removal of the piece from the world empties the dock again.
 */
#include "objects/DebrisDock.h"

#include "objects/Debris.h"
#include "world/WorldFactory.h"

DebrisDock::DebrisDock(WorldFactory* world, int index, PhysicalObject* owner, const DockRecord& record)
    : Dock(world, index, owner, record)
{}

DebrisDock::~DebrisDock()
{
    // launch reads the owner's velocity, so the owner must still be alive when a loaded dock is
    // destroyed.
    launch();
}

void DebrisDock::onObjectRemoved(PhysicalObject* object)
{
    Dock::onObjectRemoved(object);
    if (object && object == debris)
        debris = nullptr;
}

void DebrisDock::setVisible(bool value)
{
    Dock::setVisible(value);
    if (debris)
        debris->setVisible(value);
}

bool DebrisDock::dockDebris(Debris* piece)
{
    // attach stands last so that it is not tried for an occupied dock or a null piece.
    if (!isEmpty() || !piece || !attach(piece))
        return false;
    debris = piece;
    // Passes the dock's current visibility on to the new piece.
    setVisible(isVisible());
    debris->setMassMultiplier(carriedMassFactor);
    if (owner->getTarget() == debris)
        owner->clearTarget();
    return true;
}

void DebrisDock::launch()
{
    if (!debris)
        return;
    startLaunch(debris);
    // The piece keeps the owner's motion and gets the eject velocity on top.
    debris->setLinearVelocity(owner->getLinearVelocity() + getEjectVelocity());
    debris->clearMassMultiplier();
    debris = nullptr;
}

void DebrisDock::read(const XmlNode* element)
{
    const std::string name = readChildXmlString(element, "carriedDebrisName");
    // The piece must already be in the world's list. If one with the right name cannot dock, the
    // search goes on.
    for (Debris* piece : world->getDebris())
        if (piece->getName() == name && dockDebris(piece)) {
            debris->setOrientation(readChildXmlQuaternion(element, "orientation"));
            debris->setPosition(readChildXmlVector3(element, "position"));
            return;
        }
}
