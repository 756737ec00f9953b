/*
 * Fires missiles as the launching half of the firing cycle in Hardpoint. The constructor looks up
 * the missile definition and derives range and munition speed from it. On each update the fire
 * request passes through the linked moving parts into runFiringCycle, and the two fire overrides
 * carry out a shot: launchFrom gets a missile from the world, then the muzzle effect and refire
 * timer follow. A launcher whose missile was not found still runs the cycle, but launches nothing.
 */
#include "weapons/MissileWeapon.h"

#include "data/DataLibrary.h"
#include "data/MissileWeapon_LibraryObject.h"
#include "data/Missile_LibraryObject.h"
#include "framework/Random.h"
#include "weapons/Missile.h"
#include "world/WorldFactory.h"

#include <OgreSceneNode.h>

namespace {

constexpr float launcherJitterStep = 0.005f;
constexpr float launcherAimTolerance = 30;
constexpr float addedSpeedThreshold = 0.1f;

Missile_LibraryObject* findMissile(const WorldFactory* world, std::uint32_t hash)
{
    // A null world or library gives null, which the constructor, the preloading and the launch
    // each check for.
    const DataLibrary* library = world ? world->getLibrary() : nullptr;
    return library ? library->getMissile(hash) : nullptr;
}

// How far a missile flies: its life after reaching full speed, at full speed.
float flightRange(const Missile_LibraryObject& missile)
{
    // A life of 10 s with 2 s to reach a cruise speed of 50 gives 400; the distance covered while
    // speeding up is not counted.
    return (missile.initialLife - missile.timeTillCruise) * missile.cruiseSpeed;
}

} // namespace

MissileWeapon::MissileWeapon(WorldFactory* world, const std::string& name, PhysicalObject* owner,
                             Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                             MissileWeapon_LibraryObject* definition, bool onTurret, const Ogre::Vector3& mountAngles)
    : Hardpoint(world, name, owner, mountNode, barrels, definition, onTurret), weaponDefinition(definition),
      missileDefinition(findMissile(world, definition->ammunitionHash))
{
    if (!onTurret)
        createMuzzleEffects();
    if (mountNode) {
        // The three turns add up in the node's own axes, so the yaw is about an axis already
        // pitched. Changing their order changes the launch direction.
        launchNode = mountNode->createChildSceneNode();
        launchNode->pitch(Ogre::Degree(mountAngles.x));
        launchNode->yaw(Ogre::Degree(mountAngles.y));
        launchNode->roll(Ogre::Degree(mountAngles.z));
    }
    if (!missileDefinition)
        return;
    range = missileDefinition->range;
    // This is the speed at launch, not the cruise speed.
    munitionSpeed = missileDefinition->initialVelocity + definition->initialVelocityAdd;
    const MirvRecord& mirv = missileDefinition->mirv;
    // A missile that splits into mines keeps its own range.
    if (mirv.mirvCount <= 0 || mirv.mirvType == ObjectType::Mine)
        return;
    // A missile that splits into missiles reaches as far as its sub-missiles fly.
    if (const Missile_LibraryObject* subMissile = findMissile(world, mirv.mirvObjectID))
        range = flightRange(*subMissile);
}

MissileWeapon::~MissileWeapon()
{
    // The launch node is made by this class, the mount node is not, so just the child is
    // destroyed.
    if (launchNode)
        launchNode->getCreator()->destroySceneNode(launchNode);
}

float MissileWeapon::getAimTolerance() const
{
    return launcherAimTolerance;
}

// The linked parts are driven on every update, even without a fire request, because the call is an
// argument of the firing cycle.
void MissileWeapon::update(float seconds, const Ogre::Vector3& ownerVelocity, const Ogre::Vector3& aim,
                           PhysicalObject* aimedAt, bool fire)
{
    // A launcher behind a moving part (a hatch, an arm) holds its fire until that part is fully out.
    runFiringCycle(seconds, ownerVelocity, aim, weaponDefinition->bNoTarget ? nullptr : aimedAt,
                   driveLinkedMovingElements(fire || trigger));
}

void MissileWeapon::preloadEffects()
{
    Hardpoint::preloadEffects();
    if (!missileDefinition)
        return;
    preloadExplosion(missileDefinition->explosionID);
    world->getPreloads().preloadEntity(missileDefinition->meshName);
}

float MissileWeapon::jitteredRefire() const
{
    return refireTime + static_cast<float>(randomNext() % 10) * launcherJitterStep;
}

void MissileWeapon::launchFrom(const Ogre::Vector3& ownerVelocity, const Ogre::Vector3& barrel)
{
    if (!missileDefinition || !world)
        return;
    // The derived orientation includes the turns of all parent nodes, so the missile leaves in
    // world axes.
    const Ogre::Quaternion orientation = launchNode ? launchNode->_getDerivedOrientation() : Ogre::Quaternion::IDENTITY;
    Missile* missile = world->getFiring().launchMissile(missileDefinition->objectIDHash, owner, target, ownerVelocity,
                                                        orientation, mountNode, barrel);
    if (missile && weaponDefinition->initialVelocityAdd > addedSpeedThreshold)
        missile->addForwardSpeed(weaponDefinition->initialVelocityAdd);
}

void MissileWeapon::fireAll(const Ogre::Vector3& ownerVelocity)
{
    for (size_t i = 0; i < barrels.size(); ++i) {
        launchFrom(ownerVelocity, barrels[i]);
        // Drawn again for each barrel, so the last draw stands for the whole salvo.
        refireTimer = jitteredRefire();
        startMuzzleEffect(i);
        ammunition -= 1;
    }
    onFired();
}

void MissileWeapon::fireNextBarrel(const Ogre::Vector3& ownerVelocity)
{
    // The launch and the effect must use nextBarrel before advanceBarrel changes it; the refire
    // wait starts when that call returns true.
    launchFrom(ownerVelocity, barrels[nextBarrel]);
    startMuzzleEffect(nextBarrel);
    if (advanceBarrel())
        refireTimer = jitteredRefire();
    onFired();
}
