#pragma once
// The short-lived volume of an impact explosion: every object that touches it is damaged once and, with a
// push force above 0, pushed straight away from the volume's centre and given a small random spin. It
// remembers every object it touched for its whole life, so an object inside it for several frames is hit
// once. Made with its own scene node at the origin and its body parked until the explosion places it.

#include "objects/CollisionObject.h"

#include <vector>

class ImpactCollisionObject : public CollisionObject
{
public:
    ImpactCollisionObject(WorldFactory* world, const Ogre::Vector3& size, float damage, float pushForce,
                          float angularForce);

    void onContact(PhysicalObject* solid, const Ogre::Vector3& onSolid, const Ogre::Vector3& onVolume) override;
    const std::vector<PhysicalObject*>& getTouched() const { return touched; }

private:
    void push(PhysicalObject* solid, const Ogre::Vector3& spin);

    float damage;
    float pushForce;
    float angularForce;
    std::vector<PhysicalObject*> touched;
};
