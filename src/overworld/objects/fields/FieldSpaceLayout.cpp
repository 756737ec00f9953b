/*
 * Scatters an encounter's objects at random around its centre and keeps track of which planned
 * entry belongs to which object in space. Placing only appends entries without a link; losing an
 * object erases its entry, while the two unlink calls keep the entries and clear only their
 * pointers.
 */
#include "overworld/objects/fields/FieldSpaceLayout.h"

#include "overworld/MapUnits.h"

#include "framework/Random.h"

#include <algorithm>

Ogre::Quaternion FieldSpaceLayout::drawOrientation()
{
    // Separate statements fix the draw order; written as constructor arguments, the calls could be
    // evaluated in any order.
    const float w = randomReal(0.99f);
    const float x = randomReal(0.99f);
    const float y = randomReal(0.99f);
    const float z = randomReal(0.99f);
    Ogre::Quaternion orientation(w, x, y, z);
    // A zero quaternion is no rotation at all; an encounter object built from it would collapse.
    if (orientation.Norm() <= 0.0f)
        return Ogre::Quaternion::IDENTITY;
    orientation.normalise();
    return orientation;
}

void FieldSpaceLayout::place(const std::vector<const PhysicalObject_LibraryObject*>& definitions, int number,
                             int fieldSize)
{
    if (definitions.empty())
        return;
    // A field size of 100 at 100 space units per map unit gives a reach of 10000.
    const int reach = static_cast<int>(static_cast<float>(fieldSize) * MapUnits::scaledUnit);
    for (int index = 0; index < number; ++index) {
        const PhysicalObject_LibraryObject* definition =
            definitions[static_cast<std::size_t>(randomInt(static_cast<int>(definitions.size())))];
        // Sign, then amount, per axis in x, y, z order.
        Ogre::Vector3 position = randomVector3Signed(reach);
        // Flattens the cloud: a drawn height of 8000 becomes 2000.
        position.y *= 0.25f;
        objects.push_back({position, drawOrientation(), definition});
    }
}

bool FieldSpaceLayout::loseObject(const PhysicalObject* object)
{
    if (!object)
        return false;
    const auto found = std::find_if(objects.begin(), objects.end(),
                                    [object](const FieldSpaceObject& entry) { return entry.inSpace == object; });
    if (found == objects.end())
        return false;
    // Later entries move down one place, so indices noted before this no longer match them.
    objects.erase(found);
    return true;
}

void FieldSpaceLayout::unlinkAll()
{
    for (FieldSpaceObject& entry : objects)
        entry.inSpace = nullptr;
}

void FieldSpaceLayout::unlinkUnless(const std::function<bool(const PhysicalObject&)>& staysInWorld)
{
    for (FieldSpaceObject& entry : objects) {
        if (entry.inSpace && !staysInWorld(*entry.inSpace))
            entry.inSpace = nullptr;
    }
}
