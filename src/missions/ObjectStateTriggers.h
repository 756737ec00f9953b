#pragma once
// The object state and physics triggers: health, position, orientation and velocities, pushes and spins,
// explosions, damage and AI flags, mass and gravity, debris taken aboard, cargo dropped, healing, attachments
// and ships destroyed near an object. Kept together: seventeen kinds of a few lines each, most over the name
// lists of ListTriggers.h. Positions and orientations taken from an anchor, and the spin of "angular_force",
// are stored back, so a second execution starts from them; the name lists are used up.

#include "framework/XmlRead.h"
#include "missions/ListTriggers.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>
#include <string>
#include <vector>

class ExplosionTrigger : public Trigger
{
public:
    ExplosionTrigger(XmlNode& element, const TriggerContext& context);
    // With an anchor found, the explosion starts in its frame and drifts with its velocity.
    void execute() override;

private:
    std::string reletiveObject;
    Ogre::Vector3 velocity = Ogre::Vector3::ZERO;
    Ogre::Vector3 position;
    Ogre::Quaternion orientation;
    std::uint32_t explosionID;
};

class AngularForceTrigger : public Trigger
{
public:
    AngularForceTrigger(XmlNode& element, const TriggerContext& context);
    // The body's name is kept: every execution turns the stored spin by the body's orientation and adds it.
    void execute() override;

private:
    std::string body;
    Ogre::Vector3 angularForce;
};

class SetHealthTrigger : public ObjectListTrigger
{
public:
    SetHealthTrigger(XmlNode& element, const TriggerContext& context);

private:
    // As a percentage: trunc(health x maximum health / 100), so 50 % of 1000 is 500.
    void apply(PhysicalObject& object) override;
    int health;
    bool bAsPercent;
};

class SetPositionTrigger : public Trigger
{
public:
    SetPositionTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    std::string body;
    std::string reletiveObject;
    Ogre::Vector3 position;
};

class SetOrientationTrigger : public Trigger
{
public:
    SetOrientationTrigger(XmlNode& element, const TriggerContext& context);
    // With an anchor found the body takes exactly the anchor's orientation.
    void execute() override;

private:
    std::string body;
    std::string reletiveObject;
    Ogre::Quaternion orientation;
};

class ClearVelocitiesTrigger : public ObjectListTrigger
{
public:
    ClearVelocitiesTrigger(XmlNode& element, const TriggerContext& context);

private:
    void apply(PhysicalObject& object) override;
};

class SetLinearVelocityTrigger : public ObjectListTrigger
{
public:
    SetLinearVelocityTrigger(XmlNode& element, const TriggerContext& context);

private:
    void apply(PhysicalObject& object) override;
    Ogre::Vector3 velocity;
    bool bReletive;
};

class SetAngularVelocityTrigger : public ObjectListTrigger
{
public:
    SetAngularVelocityTrigger(XmlNode& element, const TriggerContext& context);

private:
    void apply(PhysicalObject& object) override;
    Ogre::Vector3 velocity;
    bool bReletive;
};

// What "alter_physical_object" changes; None for a word not in the table.
enum class PhysicalObjectAlteration : int {
    ToggleAutoRepair = 0,
    ToggleMustSurvive = 1,
    MustSurviveHealth = 2,
    SetDamageMultiplier = 3,
    ResetDamageMultiplier = 4,
    ToggleImmuneToDamageField = 5,
    None = 6,
};

class AlterPhysicalObjectTrigger : public ObjectListTrigger
{
public:
    AlterPhysicalObjectTrigger(XmlNode& element, const TriggerContext& context);

private:
    void apply(PhysicalObject& object) override;
    PhysicalObjectAlteration alterType;
    bool bToggle;
    float floatValue;
};

// What "alter_ship" changes; None for a word not in the table.
enum class ShipAlteration : int {
    ToggleCrewControl = 0,
    ToggleEnableGravityDrive = 1,
    AlterAiPosture = 2,
    TogglePermitGravityDrive = 3,
    None = 4,
};

class AlterShipTrigger : public ShipListTrigger
{
public:
    AlterShipTrigger(XmlNode& element, const TriggerContext& context);

private:
    void apply(Ship& ship) override;
    ShipAlteration alterType;
    bool bToggle;
    int aiPosture;
};

class AttachObject : public Trigger
{
public:
    AttachObject(XmlNode& element, const TriggerContext& context);
    // Only a ship taking debris; any other pair does nothing.
    void execute() override;

private:
    std::string parent;
    std::string child;
};

class DropAllCarried : public ShipListTrigger
{
public:
    DropAllCarried(XmlNode& element, const TriggerContext& context);

private:
    void apply(Ship& ship) override;
};

class AlterGravityTrigger : public Trigger
{
public:
    AlterGravityTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    Ogre::Vector3 gravityVector;
};

class DestroyAttachedToTrigger : public ObjectListTrigger
{
public:
    DestroyAttachedToTrigger(XmlNode& element, const TriggerContext& context);

private:
    void apply(PhysicalObject& object) override;
    bool bSilent;
};

class HealObjectTrigger : public ObjectListTrigger
{
public:
    HealObjectTrigger(XmlNode& element, const TriggerContext& context);

private:
    void apply(PhysicalObject& object) override;
    // "healPercent" as a fraction.
    float healFraction;
};

class MultiplyObjectMassTrigger : public ObjectListTrigger
{
public:
    MultiplyObjectMassTrigger(XmlNode& element, const TriggerContext& context);

private:
    void apply(PhysicalObject& object) override;
    float massMultiplier;
};

class DestroyNearbyObjectsTrigger : public ObjectListTrigger
{
public:
    DestroyNearbyObjectsTrigger(XmlNode& element, const TriggerContext& context);

private:
    // Only ships strictly closer than the distance are killed; a named ship itself among them.
    void apply(PhysicalObject& object) override;
    float distance;
};
