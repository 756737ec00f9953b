#pragma once
// FlownShip: what the ship camera reads from the ship the player flies, answered from a `Ship`.
// Made by the ship controller for its controlled ship and dropped with it. A ship without a definition
// answers with a default definition's views; until ships keep their own turning and cruise state, the
// rates and speeds come from the definition and the body.
#include "view/CameraShip.h"

class Ship;

class FlownShip : public CameraShip
{
public:
    explicit FlownShip(Ship& ship);

    Ogre::SceneNode* sceneNode() const override;
    Ogre::Vector3 boundingBoxSize() const override;
    float maxExtent() const override;
    const Ship_LibraryObject& definition() const override;
    const Cockpit_LibraryObject* cockpit() const override;
    bool hasPrimaryWeapons() const override;
    float weaponRangeOr400() const override;
    Ogre::Vector3 localAngularVelocity() const override;
    float lastTimeStep() const override { return timeStep; }
    Ogre::Vector3 turnRateLimits() const override;
    float forwardSpeed() const override;
    float maxSpeed() const override;
    bool isGravityDriveEngaged() const override { return false; }
    void clearBoost() override;
    Ogre::Vector3 localLinearVelocity() const override;
    float deathTimer() const override;
    void setDeathTimer(float seconds) override;
    void setHullVisible(bool visible) override;
    void setWeaponEffectsVisible(bool visible) override;
    void setEngineEffectsVisible(bool visible) override;
    void setPropulsionVisible(bool visible) override;
    void setTurretsVisible(bool visible) override;
    void setFormationOffset(const Ogre::Vector3& point) override;

    // The frame time the ship last moved with; the controller sets it every frame.
    void setTimeStep(float seconds) { timeStep = seconds; }
    Ship& getShip() const { return ship; }

private:
    Ship& ship;
    float timeStep = 1.0f / 60.0f;
};
