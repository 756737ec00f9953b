/*
 * Carries out mission triggers that change objects already in the world, plus explosions and the
 * world's gravity. Each constructor copies its settings out of an XML element, and the change
 * itself waits for execution. Kinds with a single target find it by name in execute and do nothing
 * when it is absent; kinds built on the name lists supply only apply, which receives one object or
 * ship at a time. Results computed from an anchor or from the body's orientation overwrite the
 * stored setting, whereas the list kinds leave theirs untouched between objects.
 */
#include "missions/ObjectStateTriggers.h"

#include "data/AIPosture.h"
#include "data/ObjectType.h"
#include "framework/NameTablesMissions.h"
#include "framework/NameTablesWeapons.h"
#include "missions/TriggerReading.h"
#include "objects/Debris.h"
#include "objects/ExplosionManager.h"
#include "ships/Ship.h"
#include "ships/ShipDocks.h"
#include "world/WorldFactory.h"
#include "world/physics/SpacePhysics.h"

#include <cmath>

using namespace triggers;

ExplosionTrigger::ExplosionTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::Explosion), reletiveObject(readChildXmlString(&element, "reletiveObject")),
      position(readChildXmlVector3(&element, "position")), orientation(readChildXmlQuaternion(&element, "orientation")),
      explosionID(readChildHash(&element, "explosionID"))
{}

void ExplosionTrigger::execute()
{
    // Without an anchor the position is taken as a world position and the velocity keeps its
    // stored value, zero at first. The orientation is passed on as read, since the anchor's
    // rotation does not enter it.
    if (const PhysicalObject* anchor = findNamed(world, reletiveObject)) {
        position = fromAnchor(*anchor, position);
        velocity = anchor->getLinearVelocity();
    }
    // A world can lack an explosion manager; nothing is created then, although the anchored
    // position and velocity have already been stored.
    if (ExplosionManager* explosions = world.getExplosions())
        explosions->createExplosion(position, explosionID, orientation, velocity, true);
}

AngularForceTrigger::AngularForceTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::AngularForce), body(readChildXmlString(&element, "body")),
      angularForce(readChildXmlVector3(&element, "angularForce"))
{}

void AngularForceTrigger::execute()
{
    PhysicalObject* object = world.getQueries().findObjectByName(body);
    if (!object)
        return;
    // The vector is given in the body's own axes and must be turned into world axes before it is
    // added. For a body yawed 90 degrees about Y, (1, 0, 0) becomes (0, 0, -1); a second execution
    // at that same orientation starts from this result and gives (-1, 0, 0).
    angularForce = object->getOrientation() * angularForce;
    // Added to the spin the body already has, as a change of angular velocity: neither mass nor
    // frame time enters here.
    object->addAngularVelocity(angularForce);
}

SetHealthTrigger::SetHealthTrigger(XmlNode& element, const TriggerContext& context)
    : ObjectListTrigger(element, context, TriggerType::SetHealth, "objectName"),
      health(readChildXmlInt(&element, "health")), bAsPercent(readChildXmlBool(&element, "bAsPercent"))
{}

void SetHealthTrigger::apply(PhysicalObject& object)
{
    // An absolute value goes to the object as given; no limit against the maximum is applied at
    // this point.
    if (!bAsPercent) {
        object.setHealth(static_cast<float>(health));
        return;
    }
    // Whole percent of the maximum, worked in double so that an exact share (50 % of 1000) is not cut to one less.
    const double share = static_cast<double>(health) * static_cast<double>(object.getMaxHealth()) / 100.0;
    // Truncation drops the fraction: 33 % of a maximum of 250 is 82.5 and sets 82.
    object.setHealth(static_cast<float>(std::trunc(share)));
}

SetPositionTrigger::SetPositionTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::SetPosition), body(readChildXmlString(&element, "body")),
      reletiveObject(readChildXmlString(&element, "reletiveObject")),
      position(readChildXmlVector3(&element, "position"))
{}

void SetPositionTrigger::execute()
{
    PhysicalObject* object = world.getQueries().findObjectByName(body);
    if (!object)
        return;
    // The setting is an offset in the anchor's frame only when the anchor is found, otherwise a
    // world position. With an unturned anchor at (100, 0, 0), an offset of (0, 0, 50) puts the
    // body at (100, 0, 50), and that sum becomes the stored position.
    if (const PhysicalObject* anchor = findNamed(world, reletiveObject))
        position = fromAnchor(*anchor, position);
    object->setPosition(position);
    // Has to follow the move, so that attachments are placed against the new position and not the
    // old one.
    world.getListServices().placeAttachments();
}

SetOrientationTrigger::SetOrientationTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::SetOrientation), body(readChildXmlString(&element, "body")),
      reletiveObject(readChildXmlString(&element, "reletiveObject")),
      orientation(readChildXmlQuaternion(&element, "orientation"))
{}

void SetOrientationTrigger::execute()
{
    PhysicalObject* object = world.getQueries().findObjectByName(body);
    if (!object)
        return;
    // The anchor's orientation replaces the configured one instead of combining with it, and stays
    // stored even if the anchor is gone at a later execution.
    if (const PhysicalObject* anchor = findNamed(world, reletiveObject))
        orientation = anchor->getOrientation();
    object->setOrientation(orientation);
    world.getListServices().placeAttachments();
}

ClearVelocitiesTrigger::ClearVelocitiesTrigger(XmlNode& element, const TriggerContext& context)
    : ObjectListTrigger(element, context, TriggerType::ClearVelocities, "body")
{}

void ClearVelocitiesTrigger::apply(PhysicalObject& object)
{
    object.setLinearVelocity(Ogre::Vector3::ZERO);
    object.setAngularVelocity(Ogre::Vector3::ZERO);
}

SetLinearVelocityTrigger::SetLinearVelocityTrigger(XmlNode& element, const TriggerContext& context)
    : ObjectListTrigger(element, context, TriggerType::SetLinearVelocity, "body"),
      velocity(readChildXmlVector3(&element, "velocity")), bReletive(readChildXmlBool(&element, "bReletive"))
{}

void SetLinearVelocityTrigger::apply(PhysicalObject& object)
{
    // A relative velocity is turned by each object's own orientation, so one setting sends
    // differently facing objects different ways. With (0, 0, -10), an object yawed 90 degrees
    // about Y gets (-10, 0, 0) in world axes. The member is not overwritten, which keeps the next
    // object in the list independent of this one.
    object.setLinearVelocity(bReletive ? object.getOrientation() * velocity : velocity);
}

SetAngularVelocityTrigger::SetAngularVelocityTrigger(XmlNode& element, const TriggerContext& context)
    : ObjectListTrigger(element, context, TriggerType::SetAngularVelocity, "body"),
      velocity(readChildXmlVector3(&element, "velocity")), bReletive(readChildXmlBool(&element, "bReletive"))
{}

void SetAngularVelocityTrigger::apply(PhysicalObject& object)
{
    // Replaces the current spin, unlike AngularForceTrigger, which adds to it; the stored vector
    // again stays in its original axes.
    object.setAngularVelocity(bReletive ? object.getOrientation() * velocity : velocity);
}

// The cast relies on the name table returning the same numbers as the enum, so the two must change
// together. Both bToggle and floatValue are read whatever the type, and apply picks the one that
// matters.
AlterPhysicalObjectTrigger::AlterPhysicalObjectTrigger(XmlNode& element, const TriggerContext& context)
    : ObjectListTrigger(element, context, TriggerType::AlterPhysicalObject, "objectName"),
      alterType(static_cast<PhysicalObjectAlteration>(
          physicalObjectAlterationFromName(readChildXmlString(&element, "alterType")))),
      bToggle(readChildXmlBool(&element, "bToggle")), floatValue(readChildXmlReal(&element, "floatValue"))
{}

void AlterPhysicalObjectTrigger::apply(PhysicalObject& object)
{
    switch (alterType) {
    // The toggle kinds set the state to bToggle and do not flip it, so running one twice with true
    // leaves it on.
    case PhysicalObjectAlteration::ToggleAutoRepair:
        object.setAutoRepair(bToggle);
        return;
    case PhysicalObjectAlteration::ToggleMustSurvive:
        object.setMustSurvive(bToggle);
        return;
    case PhysicalObjectAlteration::MustSurviveHealth:
        object.setMustSurviveHealth(floatValue);
        return;
    case PhysicalObjectAlteration::SetDamageMultiplier:
        object.setDamageMultiplier(floatValue);
        return;
    // Takes no value: bToggle and floatValue are both ignored here.
    case PhysicalObjectAlteration::ResetDamageMultiplier:
        object.clearDamageMultiplier();
        return;
    case PhysicalObjectAlteration::ToggleImmuneToDamageField:
        object.setImmuneToDamageField(bToggle);
        return;
    case PhysicalObjectAlteration::None:
        return;
    }
}

AlterShipTrigger::AlterShipTrigger(XmlNode& element, const TriggerContext& context)
    : ShipListTrigger(element, context, TriggerType::AlterShip, "shipName"),
      alterType(static_cast<ShipAlteration>(shipAlterationFromName(readChildXmlString(&element, "alterType")))),
      bToggle(readChildXmlBool(&element, "bToggle")),
      aiPosture(combatAIClassFromText(readChildXmlString(&element, "aiPosture")))
{}

void AlterShipTrigger::apply(Ship& ship)
{
    switch (alterType) {
    case ShipAlteration::ToggleCrewControl:
        ship.setAIActive(bToggle);
        return;
    case ShipAlteration::ToggleEnableGravityDrive:
        ship.setGravityDriveEnabled(bToggle);
        return;
    // The stored number is an AI class from the text table and is converted to a posture only when
    // applied.
    case ShipAlteration::AlterAiPosture:
        ship.setAIPosture(aiPostureOf(aiPosture));
        return;
    case ShipAlteration::TogglePermitGravityDrive:
        ship.setCanUseGravityDrive(bToggle);
        return;
    case ShipAlteration::None:
        return;
    }
}

AttachObject::AttachObject(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::AttachObject), parent(readChildXmlString(&element, "parent")),
      child(readChildXmlString(&element, "child"))
{}

void AttachObject::execute()
{
    PhysicalObject* parentObject = world.getQueries().findObjectByName(parent);
    // The child is looked up only when the parent exists, so a null child covers both failures and
    // the test below can use parentObject without its own null check.
    PhysicalObject* childObject = parentObject ? world.getQueries().findObjectByName(child) : nullptr;
    if (!childObject || parentObject->getObjectType() != ObjectType::Ship ||
        childObject->getObjectType() != ObjectType::Debris)
        return;
    // Both downcasts depend on the object type tests above, which must stay ahead of them.
    static_cast<Ship*>(parentObject)->getDocks().collectDebris(static_cast<Debris*>(childObject), true);
}

DropAllCarried::DropAllCarried(XmlNode& element, const TriggerContext& context)
    : ShipListTrigger(element, context, TriggerType::DropAllCarried, "shipName")
{}

void DropAllCarried::apply(Ship& ship)
{
    ship.getDocks().dropAllCarried(true, true);
}

AlterGravityTrigger::AlterGravityTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::AlterGravity), gravityVector(readChildXmlVector3(&element, "gravityVector"))
{}

void AlterGravityTrigger::execute()
{
    // One vector for the whole physics world, replacing the previous gravity; a world without
    // physics is left alone.
    if (SpacePhysics* physics = world.getPhysics())
        physics->setGravity(gravityVector);
}

DestroyAttachedToTrigger::DestroyAttachedToTrigger(XmlNode& element, const TriggerContext& context)
    : ObjectListTrigger(element, context, TriggerType::DestroyAttachedTo, "attachedToName"),
      bSilent(readChildXmlBool(&element, "bSilent"))
{}

void DestroyAttachedToTrigger::apply(PhysicalObject& object)
{
    // Acts on what is attached to the named object; the object itself is not destroyed by this
    // call.
    world.destroyAttachmentsOf(&object, bSilent);
}

// The file gives a percentage, so 25 is stored as 0.25.
HealObjectTrigger::HealObjectTrigger(XmlNode& element, const TriggerContext& context)
    : ObjectListTrigger(element, context, TriggerType::HealObject, "objectName"),
      healFraction(readChildXmlReal(&element, "healPercent") * 0.01f)
{}

void HealObjectTrigger::apply(PhysicalObject& object)
{
    object.healFraction(healFraction);
}

// An absent multiplier means 1, which leaves the mass unscaled.
MultiplyObjectMassTrigger::MultiplyObjectMassTrigger(XmlNode& element, const TriggerContext& context)
    : ObjectListTrigger(element, context, TriggerType::MultiplyObjectMass, "objectName"),
      massMultiplier(readRealIfPresent(&element, "massMultiplier", 1.0f))
{}

void MultiplyObjectMassTrigger::apply(PhysicalObject& object)
{
    object.setMassMultiplier(massMultiplier);
}

DestroyNearbyObjectsTrigger::DestroyNearbyObjectsTrigger(XmlNode& element, const TriggerContext& context)
    : ObjectListTrigger(element, context, TriggerType::DestroyNearbyObjects, "objectName"),
      distance(readRealIfPresent(&element, "distance", 200.0f))
{}

void DestroyNearbyObjectsTrigger::apply(PhysicalObject& object)
{
    // The search runs once, before the first kill, so the centre and the list of ships are fixed
    // even if the named object is one of those killed.
    for (PhysicalObject* ship : world.getQueries().getShipsWithin(object.getPosition(), distance))
        ship->kill();
}
