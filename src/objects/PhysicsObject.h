#pragma once
// Root of every owner of a physics body or collision volume. Every Bullet object registered with a
// sector world carries its owner as user pointer (always stored as PhysicsObject*); the contact rules and
// the ray tests read the physics type through it: 1 a solid PhysicalObject, 0 a CollisionObject volume.

class Projectile;

class PhysicsObject
{
public:
    enum PhysicsType { Volume = 0, Solid = 1 };

    explicit PhysicsObject(int physicsType) : physicsType(physicsType) {}
    virtual ~PhysicsObject() = default;

    bool isSolid() const { return physicsType == Solid; }

    // Whether shots stop at this object; a volume decides per projectile whether it stops that shot.
    virtual bool blocksProjectiles() const = 0;
    virtual bool onProjectileHit(Projectile*) { return blocksProjectiles(); }
    virtual void showHit() {}

private:
    int physicsType;
};
