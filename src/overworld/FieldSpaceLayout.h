#pragma once
// The planned rocks or wrecks of a space encounter at a field: one entry per object, with its place around the
// encounter's centre (space units), its orientation and its definition. A field plans it once and keeps it.
//
// Edge cases: placing with no definitions adds nothing. Orientations are drawn per component from 0 to 0.989
// and normalised, so every entry holds a true rotation; the (rare) all-zero draw gives the identity.

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <vector>

class PhysicalObject_LibraryObject;

struct FieldSpaceObject
{
    Ogre::Vector3 position;
    Ogre::Quaternion orientation;
    const PhysicalObject_LibraryObject* definition;
};

class FieldSpaceLayout
{
public:
    // Adds `number` objects, each of a definition drawn from the list, within the field's half-width (map units,
    // scaled by 100 into space) along x and z and a quarter of it along y.
    void place(const std::vector<const PhysicalObject_LibraryObject*>& definitions, int number, int fieldSize);
    bool empty() const { return objects.empty(); }
    const std::vector<FieldSpaceObject>& getObjects() const { return objects; }

    // Four components drawn in the order w, x, y, z and normalised; all zero gives the identity.
    static Ogre::Quaternion drawOrientation();

private:
    std::vector<FieldSpaceObject> objects;
};
