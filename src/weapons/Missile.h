#pragma once
// A guided missile: an in-space object of kind 9 with a box body that moves its own node. Missiles live in
// their definition's pool in the world and go back to its idle list when finished. Subclasses differ in
// what a strike and a meeting with another missile do.

#include "objects/PhysicalObject.h"

class Missile_LibraryObject;
namespace Ogre {
class SceneNode;
}

class Missile : public PhysicalObject
{
public:
    // Missile types of the definition.
    enum MissileType { BasicMissile = 1, TorpedoMissile = 2, EnergyMissileType = 3, AreaMissile = 4 };

    Missile(WorldFactory* world, const std::string& name, Missile_LibraryObject* definition);

    // Takes the owner's faction and a fresh life (the definition's plus up to 9.9 %) and starts clean: a
    // pooled missile taken up again has none of the flags of its previous flight.
    virtual void launch(PhysicalObject* owner, PhysicalObject* target, const Ogre::Vector3& launchVelocity,
                        const Ogre::Quaternion& orientation, Ogre::SceneNode* launcherNode,
                        const Ogre::Vector3& offset);
    bool update(float seconds) override;
    void createBody() override;

    Missile_LibraryObject* getMissileDefinition() const;
    int getMissileType() const;
    PhysicalObject* getParent() const { return parent; }
    PhysicalObject* getTarget() const override { return target; }
    void clearTarget() override { target = nullptr; }
    float getDamage() const;
    bool isAntiCapital() const;
    float getHeatTimer() const;
    int getWeaponPush() const;
    float getLife() const { return life; }

    // Striking a solid object: a plain missile destroys itself.
    virtual void onImpactStep();
    // Meeting another missile: a missile shoots down a torpedo and is spent.
    virtual void onMissileContact(Missile* other);
    void takeMunitionHit(float damage, bool antiCapital, PhysicalObject* attacker);
    void onObjectRemoved(PhysicalObject* object) override;
    // The generations a splitting munition may still split into; kept from the salvo that released it.
    int getGenerationCounter() const { return generationCounter; }
    void setGenerationCounter(int value) { generationCounter = value; }

private:
    PhysicalObject* parent = nullptr;
    PhysicalObject* target = nullptr;
    float life = 0;
    int generationCounter = 0;
};

// A torpedo is shot down by plain missiles: meeting one, it takes that missile's damage and is spent.
class Torpedo : public Missile
{
public:
    using Missile::Missile;
    void onMissileContact(Missile* other) override;
};

// An area-of-effect missile does nothing when it strikes; its field does the work.
class AreaOfEffectMissile : public Missile
{
public:
    using Missile::Missile;
    void onImpactStep() override {}
};
