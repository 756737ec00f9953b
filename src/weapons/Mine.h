#pragma once
// A mine: an in-space object of kind 10 that arms after its definition's delay and explodes on ships and
// cargo pods that touch it. Mines live in their definition's pool in the world and go back to its idle list
// when finished.

#include "objects/PhysicalObject.h"

class Mine_LibraryObject;
namespace Ogre {
class SceneNode;
}

class Mine : public PhysicalObject
{
public:
    Mine(WorldFactory* world, const std::string& name, Mine_LibraryObject* definition);

    // Takes the owner's faction and a fresh life (the definition's plus up to 9.9 %); a pooled mine taken up
    // again starts unarmed and without the flags of its previous life.
    virtual void launch(PhysicalObject* owner, PhysicalObject* target, const Ogre::Vector3& launchVelocity,
                        const Ogre::Quaternion& orientation, Ogre::SceneNode* launcherNode,
                        const Ogre::Vector3& offset);
    // Places the mine directly with its velocity and life.
    virtual void place(PhysicalObject* owner, const Ogre::Vector3& velocity, const Ogre::Quaternion& orientation,
                       const Ogre::Vector3& position, float life);
    bool update(float seconds) override;
    void createBody() override;

    Mine_LibraryObject* getMineDefinition() const;
    PhysicalObject* getOwner() const { return owner; }
    PhysicalObject* getTarget() const override { return target; }
    void clearTarget() override { target = nullptr; }
    bool isArmed() const { return armed; }
    void setArmed(bool value) { armed = value; }
    void setNoLifeLimit(bool value) { noLifeLimit = value; }
    float getDamage() const;
    bool isAntiCapital() const;
    int getWeaponPush() const;
    int getInstantKillShipClass() const;
    void onObjectRemoved(PhysicalObject* object) override;
    // The generations a splitting munition may still split into; kept from the salvo that released it.
    int getGenerationCounter() const { return generationCounter; }
    void setGenerationCounter(int value) { generationCounter = value; }

private:
    void startLife(PhysicalObject* newOwner, float newLife);

    PhysicalObject* owner = nullptr;
    PhysicalObject* target = nullptr;
    float life = 0;
    int generationCounter = 0;
    float armingTime = 0;
    bool armed = false;
    bool noLifeLimit = false;
};
