#pragma once
// A ship's engine effects: one particle system per propulsion record whose effect the library knows, each on a
// child node of the ship's node turned to blow along its nozzle's direction, and for the aft nozzles a ribbon
// trail when the "bShipRibbonTrails" setting is on. Owned by the ship, which builds it before its afterburner;
// its destructor takes the nodes off their trails and destroys the systems and nodes.
// - The systems are made, not started: the ship's engine-effects step lights them on thrust.
// - A record without a known effect makes no entry, yet the later entries' names keep their record's index.
// - Trails start invisible (their chain's colour is (0, 0, 0, 0)); hiding the propulsion takes every node off
//   its trail once, showing it again gives only the aft entries new trails.

#include "data/Direction.h"

#include <OgreVector.h>

#include <vector>

namespace Ogre {
class RibbonTrail;
class SceneNode;
} // namespace Ogre
namespace platform {
class ParticleSystem;
}
class RibbonTrail_LibraryObject;
class Ship;
class WorldFactory;

struct PropulsionEffect
{
    platform::ParticleSystem* system = nullptr;
    Ogre::SceneNode* node = nullptr;
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    float lingerTimer = 0;
    Direction direction = Direction::Aft;
    bool started = false;
    RibbonTrail_LibraryObject* trailDefinition = nullptr;
    Ogre::RibbonTrail* ribbonTrail = nullptr;
    int chainIndex = 0;
    float trailTimer = 0;
    bool playerShipOnly = false;
};

class ShipPropulsion
{
public:
    ShipPropulsion(Ship& ship, WorldFactory* world);
    ~ShipPropulsion();
    ShipPropulsion(const ShipPropulsion&) = delete;
    ShipPropulsion& operator=(const ShipPropulsion&) = delete;

    // One entry per propulsion record of the ship's definition that names a known effect.
    void createEffects();
    // The ribbon trail of one aft entry; nothing while the trail setting is off.
    void createTrail(PropulsionEffect& entry);
    // Every system stops at once; the started marks stay as they are.
    void stopEffects();
    // Acts only on a change: hiding takes every trail away, showing gives the aft entries new ones.
    void setVisible(bool visible);
    bool isHidden() const { return hidden; }

    std::vector<PropulsionEffect>& getEffects() { return effects; }
    const std::vector<PropulsionEffect>& getEffects() const { return effects; }

private:
    void removeTrail(PropulsionEffect& entry);

    Ship& ship;
    WorldFactory* world;
    std::vector<PropulsionEffect> effects;
    bool hidden = false;
};
