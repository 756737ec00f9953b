#pragma once
// The planned rocks or wrecks of a space encounter at a field: one entry per object, with its place around the
// encounter's centre (space units), its orientation and its definition. A field plans it once and keeps it.
// While an encounter at the field runs, each entry is linked to the in-space object made for it; an object
// destroyed or mined away in space takes its entry with it, so a later encounter no longer makes it.
//
// Edge cases: placing with no definitions adds nothing. Orientations are drawn per component from 0 to 0.989
// and normalised, so every entry holds a true rotation; the (rare) all-zero draw gives the identity. Losing an
// object that no entry is linked to (or null) changes nothing.

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstddef>
#include <functional>
#include <vector>

class PhysicalObject;
class PhysicalObject_LibraryObject;

struct FieldSpaceObject
{
    Ogre::Vector3 position;
    Ogre::Quaternion orientation;
    const PhysicalObject_LibraryObject* definition;
    // The object made for the entry in the running encounter; null outside one or when none was made.
    const PhysicalObject* inSpace = nullptr;
};

class FieldSpaceLayout
{
public:
    // Adds `number` objects, each of a definition drawn from the list, within the field's half-width (map units,
    // scaled by 100 into space) along x and z and a quarter of it along y.
    void place(const std::vector<const PhysicalObject_LibraryObject*>& definitions, int number, int fieldSize);
    bool empty() const { return objects.empty(); }
    const std::vector<FieldSpaceObject>& getObjects() const { return objects; }

    void link(std::size_t index, const PhysicalObject* object) { objects.at(index).inSpace = object; }
    // The entry linked to the object leaves the layout; true when there was one.
    bool loseObject(const PhysicalObject* object);
    // Every entry forgets its in-space object (the encounter ended).
    void unlinkAll();
    // The field folded back while space goes on: every entry forgets its in-space object but those that stay in
    // the world (a rock that holds other objects), which keep their link, so that a later encounter at the field
    // makes no second one and a loss in space still reaches the layout.
    void unlinkUnless(const std::function<bool(const PhysicalObject&)>& staysInWorld);
    // Whether the entry's object still stands in space from an earlier encounter.
    static bool isInSpace(const FieldSpaceObject& entry) { return entry.inSpace != nullptr; }

    // Four components drawn in the order w, x, y, z and normalised; all zero gives the identity.
    static Ogre::Quaternion drawOrientation();

private:
    std::vector<FieldSpaceObject> objects;
};
