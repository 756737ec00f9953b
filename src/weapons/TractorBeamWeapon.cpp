/*
 * Turns the trigger into a pull on one object. update calls beamOn or beamOff, beamOn takes hold
 * through tryHold, and the ForceEffect created there is advanced by update for as long as it
 * exists. held, holding and force are set together when a hold begins, and release clears them
 * along with attached. The destructor drops the force too.
 */
#include "weapons/TractorBeamWeapon.h"

#include "data/TractorBeamWeapon_LibraryObject.h"
#include "ships/Ship.h"
#include "world/physics/ForceEffect.h"

namespace {

constexpr float pullStrength = 0.5f;
constexpr float releaseVelocityShare = 0.075f;
constexpr float unlimitedDistance = 1;
constexpr float beamSoundFade = 0.2f;

} // namespace

TractorBeamWeapon::TractorBeamWeapon(WorldFactory* world, const std::string& name, PhysicalObject* owner,
                                     Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                                     TractorBeamWeapon_LibraryObject* definition, bool onTurret)
    : Hardpoint(world, name, owner, mountNode, barrels, definition, onTurret), tractorDefinition(definition)
{
    reloadStep = reloadRate(definition->reloadTime);
    range = definition->distance;
}

TractorBeamWeapon::~TractorBeamWeapon()
{
    destroyForce();
}

void TractorBeamWeapon::update(float seconds, const Ogre::Vector3&, const Ogre::Vector3&, PhysicalObject* aimedAt,
                               bool fire)
{
    // Stored for beamOn, which takes it from the magazine.
    frameTime = seconds;
    // Asked every frame, so that a magazine below empty starts its reload.
    if (hasAmmo() && fire) {
        beamOn(aimedAt);
    } else {
        beamOff();
        fadeFireSound(beamSoundFade);
        updateContinuousReload();
    }
    // Runs after either branch, so an attached object is still pulled with the trigger up or the
    // magazine empty.
    if (force)
        force->update(seconds);
}

void TractorBeamWeapon::beamOn(PhysicalObject* aimedAt)
{
    // Without a target the frame costs no magazine time and plays no sound, though a hold already
    // taken goes on.
    if (!aimedAt)
        return;
    if (!holding)
        tryHold(aimedAt);
    playFireSound();
    ammunition -= frameTime;
}

void TractorBeamWeapon::beamOff()
{
    if (!attached && holding)
        release();
}

void TractorBeamWeapon::tryHold(PhysicalObject* object)
{
    if (!object)
        return;
    // The size limit concerns ships under GravitySimple alone; the type test has to come before
    // the cast to Ship.
    if (tractorDefinition->gravityObjectType == GravitySimple && object->getObjectType() == ObjectType::Ship &&
        static_cast<Ship*>(object)->getSizeClass() > tractorDefinition->maxShipSize)
        return;
    // An object already held keeps its force, so attaching it later does not restart the pull.
    if (object == held || !isInRange(object))
        return;
    held = object;
    holding = true;
    createForce();
}

bool TractorBeamWeapon::isInRange(const PhysicalObject* object) const
{
    if (!object)
        return false;
    if (tractorDefinition->distance < unlimitedDistance)
        return true;
    // Measured from the owner's position, not from the barrel; without an owner nothing is in
    // range.
    return owner && owner->getPosition().distance(object->getPosition()) <= tractorDefinition->distance;
}

void TractorBeamWeapon::createForce()
{
    // attach can move the hold to another object while a force is still active, so the old one
    // goes first.
    destroyForce();
    // Needs at least one barrel, as at(0) throws on an empty list.
    force = std::make_unique<ForceEffect>(world, held, owner, barrels.at(0), pullStrength,
                                          tractorDefinition->gravityObjectType);
}

void TractorBeamWeapon::destroyForce()
{
    if (!force)
        return;
    force->release();
    force.reset();
}

void TractorBeamWeapon::release()
{
    // Must come before destroyForce, since the force is what slows the object: a speed of 200
    // drops to 15.
    if (force)
        force->scaleTargetVelocity(releaseVelocityShare);
    destroyForce();
    held = nullptr;
    holding = false;
    attached = false;
}

void TractorBeamWeapon::attach(PhysicalObject* object)
{
    if (!object)
        return;
    tryHold(object);
    attached = true;
}

void TractorBeamWeapon::onObjectRemoved(PhysicalObject* object)
{
    Hardpoint::onObjectRemoved(object);
    if (force && force->getTarget() == object)
        release();
    // Covers a hold whose force releaseHolds has already destroyed; held would otherwise still
    // point at the removed object.
    if (held == object)
        held = nullptr;
}
