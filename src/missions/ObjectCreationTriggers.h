#pragma once
// The object creation and placement triggers: debris, cargo pods, other objects, suns, fields, pulling force
// effects, enemy spawners and the docking volumes of bases; a ship put at a gate's exit and ships sent into a
// gravity hop. Kept together: eleven kinds of a few lines each over the world's factories. The creations keep no
// link to what they make; an unknown definition makes nothing and the trigger stops there. Anchored positions
// and orientations of debris and pods are stored back, so a second execution anchors again from them.

#include "framework/XmlRead.h"
#include "missions/ListTriggers.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>
#include <string>
#include <vector>

class CreateDebrisTrigger : public Trigger
{
public:
    CreateDebrisTrigger(XmlNode& element, const TriggerContext& context);
    // With bReletiveToPlayer the anchor is the command ship only (none: a world position), never reletiveObject.
    void execute() override;

private:
    std::uint32_t debrisID;
    std::string name;
    Ogre::Vector3 position;
    Ogre::Quaternion orientation;
    Ogre::Vector3 angularVelocity;
    Ogre::Vector3 linearVelocity;
    bool bLimitLife;
    bool bReletiveToPlayer;
    std::string reletiveObject;
};

class CreateCargoPodTrigger : public Trigger
{
public:
    CreateCargoPodTrigger(XmlNode& element, const TriggerContext& context);
    // Anchored to the command ship and then, independently, to reletiveObject.
    void execute() override;

private:
    void anchorTo(const PhysicalObject& anchor);

    std::uint32_t cargoPodID;
    std::string name;
    std::string displayName;
    Ogre::Vector3 position;
    Ogre::Quaternion orientation;
    bool bFillToCapacity;
    // Without "factionID" the pod has no faction (0).
    std::uint32_t factionID;
    std::string reletiveObject;
    bool bReletiveToPlayer;
};

class CreateOtherTrigger : public Trigger
{
public:
    CreateOtherTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    std::uint32_t objectID;
    std::string name;
    // Without "displayName" the object shows its name.
    std::string displayName;
    std::uint32_t factionID;
    Ogre::Vector3 position;
    Ogre::Quaternion orientation;
};

class CreateSunTrigger : public Trigger
{
public:
    CreateSunTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    std::uint32_t objectID;
    std::string name;
    std::string displayName;
    Ogre::Vector3 position;
};

class PrepShipInGate : public Trigger
{
public:
    PrepShipInGate(XmlNode& element, const TriggerContext& context);
    // Both the gate and the ship must be found; otherwise neither changes.
    void execute() override;

private:
    std::string gateName;
    std::string shipName;
};

class TriggerAreaOfEffect : public Trigger
{
public:
    TriggerAreaOfEffect(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    std::uint32_t areaOFEffectID;
    Ogre::Vector3 position;
};

class GravityObjectTrigger : public Trigger
{
public:
    GravityObjectTrigger(XmlNode& element, const TriggerContext& context);
    // Only the simple kind pulls; the world makes nothing for the others.
    void execute() override;

private:
    std::string moverName;
    std::string anchorName;
    Ogre::Vector3 position;
    int gravityObjectType;
    float power;
};

class PlaceInGravityDriveTrigger : public ShipListTrigger
{
public:
    PlaceInGravityDriveTrigger(XmlNode& element, const TriggerContext& context);
    // Without a hop object each ship found aims beyond the one before it; the stored point does not change.
    void execute() override;

private:
    void apply(Ship& ship) override;

    std::string gravityHop;
    Ogre::Vector3 hopPosition;
    std::string reletiveObject;
    PhysicalObject* hopObject = nullptr;
    Ogre::Vector3 hopPoint;
};

class DestroyDockObjectTrigger : public Trigger
{
public:
    DestroyDockObjectTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    std::vector<std::string> baseNames;
};

class CreateDockObjectTrigger : public Trigger
{
public:
    CreateDockObjectTrigger(XmlNode& element, const TriggerContext& context);
    // A base that still has its docking volume is not changed.
    void execute() override;

private:
    std::vector<std::string> baseNames;
};

class CreateEnemyObjectTrigger : public Trigger
{
public:
    CreateEnemyObjectTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    // The enemy definition's faction, replaced by "faction" when that is given.
    std::uint32_t faction = 0;
    std::uint32_t enemyID;
    Ogre::Vector3 spawnPosition;
};
