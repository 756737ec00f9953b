/*
 * Builds a ship's engine effects from its definition, adds and removes their ribbon trails, and
 * takes everything down with the ship. Each entry ties a scene node to a particle system and, for
 * aft nozzles, a trail, and the entry list is the state all methods share. createEffects fills
 * that list and calls createTrail; setVisible later removes or remakes the trails without touching
 * the particle systems. A trail has to leave its node before the node is destroyed, so removal
 * comes first in the destructor.
 */
#include "ships/ShipPropulsion.h"

#include "data/DataLibrary.h"
#include "data/Effect_LibraryObject.h"
#include "data/RibbonTrail_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "platform/ParticleSystem.h"
#include "ships/Ship.h"
#include "world/WorldFactory.h"

#include <OgreRibbonTrail.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <string>

namespace {

// Every nozzle leans a little downwards, so that exhaust clears the hull behind it.
constexpr float nozzleLeanDegrees = 2;

// The turns are added to the node's present orientation, about its own axes. Aft falls under the
// default, since an unturned node already faces that way.
void turnForDirection(Ogre::SceneNode& node, Direction direction)
{
    switch (direction) {
    case Direction::Up:
        node.pitch(Ogre::Degree(-90));
        break;
    case Direction::Down:
        node.pitch(Ogre::Degree(90));
        break;
    case Direction::Fore:
        node.yaw(Ogre::Degree(180));
        break;
    case Direction::Port:
        node.yaw(Ogre::Degree(90));
        break;
    case Direction::Starboard:
        node.yaw(Ogre::Degree(-90));
        break;
    default:
        break;
    }
}

} // namespace

ShipPropulsion::ShipPropulsion(Ship& ship, WorldFactory* world) : ship(ship), world(world) {}

ShipPropulsion::~ShipPropulsion()
{
    for (PropulsionEffect& entry : effects) {
        removeTrail(entry);
        if (world)
            world->destroyParticleSystem(entry.system);
        entry.node->getCreator()->destroySceneNode(entry.node);
    }
}

// Does nothing unless the world has a library and the ship has a definition and a node. Meant to
// run once: Ogre refuses a second scene node of the same name, and the names depend only on the
// ship's name and the record index.
void ShipPropulsion::createEffects()
{
    const DataLibrary* library = world ? world->getLibrary() : nullptr;
    Ship_LibraryObject* definition = ship.getShipDefinition();
    if (!library || !definition || !ship.getNode())
        return;
    const std::vector<PropulsionEffectRecord>& records = definition->propulsionEffects;
    for (size_t i = 0; i < records.size(); ++i) {
        const PropulsionEffectRecord& record = records[i];
        const Effect_LibraryObject* effect = library->getEffect(record.propulsionEffectID);
        if (!effect)
            continue;
        PropulsionEffect entry;
        entry.position = record.position;
        entry.direction = directionFromCode(record.direction);
        entry.playerShipOnly = record.bPlayerShipOnly;
        const std::string name = ship.getName() + "propulsion" + std::to_string(i);
        entry.node = ship.getNode()->createChildSceneNode(name, record.position);
        entry.system = world->createParticleSystem(name, effect->systemName);
        // An entry is kept even when no system could be made, so code that walks the entries must
        // test system for null.
        if (entry.system) {
            entry.system->setRenderingDistance(static_cast<float>(effect->renderDistance));
            entry.node->attachObject(entry.system->getOgreSystem());
        }
        // Lean, direction and the record's own angles build on each other, so their order matters.
        // An upward nozzle with a record pitch of 10 ends at 2 - 90 + 10 = -78 degrees of pitch.
        entry.node->pitch(Ogre::Degree(nozzleLeanDegrees));
        turnForDirection(*entry.node, entry.direction);
        if (entry.direction == Direction::Aft)
            createTrail(entry);
        entry.node->pitch(Ogre::Degree(record.pitch));
        entry.node->yaw(Ogre::Degree(record.yaw));
        entry.node->roll(Ogre::Degree(record.roll));
        // Stores a copy, so the trail fields must be filled in before this point.
        effects.push_back(entry);
    }
}

void ShipPropulsion::createTrail(PropulsionEffect& entry)
{
    if (!world || !world->areShipRibbonTrailsOn())
        return;
    const std::uint32_t trailId = ship.getShipDefinition()->propulsionRibbonID;
    entry.ribbonTrail = world->getSceneResources().createRibbonTrail(entry.node, trailId);
    entry.trailDefinition = world->getLibrary() ? world->getLibrary()->getRibbonTrail(trailId) : nullptr;
    if (!entry.ribbonTrail || !entry.trailDefinition)
        return;
    // Looked up by node, so that the colour set next touches this nozzle's chain and no other on
    // the trail.
    entry.chainIndex = static_cast<int>(entry.ribbonTrail->getChainIndexForNode(entry.node));
    entry.ribbonTrail->setInitialColour(entry.chainIndex, Ogre::ColourValue(0, 0, 0, 0));
}

void ShipPropulsion::stopEffects()
{
    for (PropulsionEffect& entry : effects)
        if (entry.system)
            entry.system->stop();
}

void ShipPropulsion::setVisible(bool visible)
{
    if (hidden == !visible)
        return;
    hidden = !visible;
    for (PropulsionEffect& entry : effects) {
        if (hidden)
            removeTrail(entry);
        else if (!entry.ribbonTrail && entry.direction == Direction::Aft)
            createTrail(entry);
    }
}

// A set trail implies a world, because createTrail stops without one. Clearing the pointer lets a
// hidden ship be destroyed without taking the same node off twice.
void ShipPropulsion::removeTrail(PropulsionEffect& entry)
{
    if (!entry.ribbonTrail)
        return;
    world->getSceneResources().removeRibbonTrailNode(entry.ribbonTrail, entry.node);
    entry.ribbonTrail = nullptr;
}
