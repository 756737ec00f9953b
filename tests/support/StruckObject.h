#pragma once
// An object of any kind with a 10-unit box body, built on the shipped "hornet" definition, that adds up the
// damage and the push it is given: the target of the weapon tests.

#include "framework/Hash.h"
#include "objects/PhysicalObject.h"
#include "support/CombatWorld.h"
#include "world/WorldFactory.h"
#include "world/physics/SpacePhysics.h"

#include <string>

class StruckObject : public PhysicalObject
{
public:
    StruckObject(WorldFactory* world, const std::string& name, ObjectType kind, const Ogre::Vector3& position)
        : PhysicalObject(world, name, name, kind, combat::engine().library->getShip(hashString("hornet")), position,
                         Ogre::Quaternion::IDENTITY)
    {}
    void createBody() override { body = world->getPhysics()->addBoxMover(this, 10, 10, 10, false); }
    void takeDamage(float amount, bool, PhysicalObject*, const Ogre::Vector3&, const Ogre::Quaternion&, PhysicalObject*,
                    WeaponType) override
    {
        damage += amount;
    }
    void applyImpulse(const Ogre::Vector3& impulse, const Ogre::Vector3&) override { push += impulse.length(); }

    float damage = 0;
    float push = 0;
};
