#pragma once
// Pulls one object towards an attach point, optionally riding on an anchor object, by setting the target
// body's own gravity every update to (attach point - target position) x strength. Ends when its target or
// anchor leaves the world (forgetObject); its owner (the world's force-effect list or a tractor beam)
// releases and deletes it.

#include <OgreVector.h>

class PhysicalObject;
class WorldFactory;

// Gravity object kinds, in the order of the "gravityObjectType" name table.
enum GravityObjectKind {
    GravitySimple = 0,
    GravityCloserStronger = 1,
    GravityFurtherStronger = 2,
    GravityRockPuller = 3,
};

class ForceEffect
{
public:
    ForceEffect(WorldFactory* world, PhysicalObject* target, PhysicalObject* anchor, const Ogre::Vector3& offset,
                float strength, int kind);

    // True once the effect has ended and is to be discarded.
    bool update(float seconds);
    void release();
    void scaleTargetVelocity(float factor);
    Ogre::Vector3 getTargetDelta() const;
    void forgetObject(PhysicalObject* object);

    const Ogre::Vector3& getOffset() const { return offset; }
    void setOffset(const Ogre::Vector3& value) { offset = value; }
    PhysicalObject* getTarget() const { return target; }
    PhysicalObject* getAnchor() const { return anchor; }
    int getKind() const { return kind; }
    bool hasEnded() const { return ended; }

private:
    void setTargetGravity(const Ogre::Vector3& gravity);

    WorldFactory* world;
    int kind;
    PhysicalObject* target;
    PhysicalObject* anchor;
    Ogre::Vector3 offset;
    float strength;
    bool ended = false;
};
