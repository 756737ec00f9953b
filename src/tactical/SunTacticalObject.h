#pragma once
// SunTacticalObject: a sun on the tactical map, scaled like its definition, with a point light that reaches
// the whole tactical scene. Suns stay where they are: no movement, hit cue or lines.
#include "tactical/PhysicalTacticalObject.h"

class Sun;
class Sun_LibraryObject;
namespace Ogre {
class Light;
}

class SunTacticalObject : public PhysicalTacticalObject
{
public:
    SunTacticalObject(TacticalMap& map, Sun& sun);
    ~SunTacticalObject() override;

    void update(float seconds, const Ogre::Matrix4& viewProjection) override;
    void select() override { TacticalObject::select(); }

    Ogre::Light* getLight() const { return light; }

private:
    Ogre::Light* light = nullptr;
    Sun_LibraryObject* sunDefinition = nullptr;
};
