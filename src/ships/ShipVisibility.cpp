// Ship: engine effects, the model and what the ship shows (the cockpit view hides parts of its own ship).

#include "data/Ship_LibraryObject.h"
#include "framework/SceneHelpers.h"
#include "objects/DebrisDock.h"
#include "objects/OreDock.h"
#include "objects/PodDock.h"
#include "objects/ShipDock.h"
#include "ships/Afterburner.h"
#include "ships/Ship.h"
#include "ships/ShipDocks.h"
#include "ships/ShipPropulsion.h"
#include "ships/ShipWeapons.h"
#include "weapons/Turret.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>

namespace {

// The docks come in lists of different types, so one template serves them all; an element needs
// only to work with an arrow and offer setVisible.
template <class Docks>
void setDockListVisible(const Docks& docks, bool visible)
{
    for (const auto& dock : docks)
        dock->setVisible(visible);
}

} // namespace

void Ship::createPropulsionEffects()
{
    propulsion->createEffects();
}

void Ship::stopPropulsionEffects()
{
    propulsion->stopEffects();
    if (afterburner)
        afterburner->stopEffects();
}

bool Ship::isPropulsionHidden() const
{
    return propulsion->isHidden();
}

void Ship::setVisible(bool visible)
{
    setEntityVisible(visible);
    setDocksVisible(visible);
    setEffectsVisible(visible);
    setTurretsVisible(visible);
    setPropulsionVisible(visible);
}

void Ship::setEntityVisible(bool visible)
{
    // The base class is named outright because Ship has its own setVisible: a plain call would run
    // that one, which calls this method again without end.
    PhysicalObject::setVisible(visible);
}

void Ship::setDocksVisible(bool visible)
{
    setDockListVisible(docks->getPodDocks(), visible);
    setDockListVisible(docks->getOreDocks(), visible);
    setDockListVisible(docks->getShipDocks(), visible);
    setDockListVisible(docks->getDebrisDocks(), visible);
}

void Ship::setEffectsVisible(bool visible)
{
    setWeaponEffectsVisible(visible);
    setEngineEffectsVisible(visible);
    setShipEffectsVisible(visible);
}

// The stored flag is the reverse of the argument, and only a change goes further: a second call
// with false in a row returns before any weapon is touched.
void Ship::setWeaponEffectsVisible(bool visible)
{
    const bool hidden = !visible;
    if (hidden == weaponEffectsHidden)
        return;
    weaponEffectsHidden = hidden;
    weaponsPart->setEffectsHidden(hidden);
}

void Ship::setEngineEffectsVisible(bool visible)
{
    const bool hidden = !visible;
    if (hidden == engineEffectsHidden)
        return;
    engineEffectsHidden = hidden;
    if (hidden)
        stopPropulsionEffects();
    if (afterburner)
        afterburner->setEffectsVisible(visible);
}

// Hiding stops the damage effects that are running; showing only lowers the flag and starts none
// here.
void Ship::setShipEffectsVisible(bool visible)
{
    const bool hidden = !visible;
    if (hidden == shipEffectsHidden)
        return;
    shipEffectsHidden = hidden;
    if (hidden)
        stopAllDamageEffects();
}

void Ship::setPropulsionVisible(bool visible)
{
    propulsion->setVisible(visible);
}

// A turret may have no model, so the entity is tested before use. Only the model is switched here;
// the muzzle effects go through setWeaponEffectsVisible.
void Ship::setTurretsVisible(bool visible)
{
    for (Turret* turret : weaponsPart->getTurrets())
        if (Ogre::Entity* model = turret->getEntity())
            model->setVisible(visible);
}
