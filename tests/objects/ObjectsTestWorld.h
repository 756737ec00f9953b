#pragma once
// Shared pieces of the object tests: a box solid of any kind with a 2-unit body that records what it
// collided with, and definitions made from XML text and added once to the shared definition library.

#include "data/PhysicalObject_LibraryObject.h"
#include "framework/XmlDocument.h"
#include "objects/PhysicalObject.h"
#include "support/CombatWorld.h"
#include "world/physics/SpacePhysics.h"

#include <memory>
#include <string>
#include <vector>

namespace objectstest {

class Solid : public PhysicalObject
{
public:
    Solid(WorldFactory* world, ObjectType kind, PhysicalObject_LibraryObject* definition, const std::string& name,
          const Ogre::Vector3& position = Ogre::Vector3::ZERO)
        : PhysicalObject(world, name, name, kind, definition, position, Ogre::Quaternion::IDENTITY)
    {
        body = world->getPhysics()->addBoxMover(this, 2, 2, 2, false);
        maxHealth = health = 100;
    }
    void onCollision(PhysicalObject* other) override { collided.push_back(other); }
    void enterDockingArea(PhysicalObject* dock, bool extraArea) override
    {
        docks.push_back(dock);
        extraAreas.push_back(extraArea);
    }

    std::vector<PhysicalObject*> collided;
    std::vector<PhysicalObject*> docks;
    std::vector<bool> extraAreas;
};

// A record of the library's kind made from the XML text, added to the shared library the first time its
// identifier is asked for.
template <class Record>
Record* defineOnce(DefinitionList<Record>& list, const std::string& id, const std::string& keys)
{
    for (const auto& record : list)
        if (record->objectIDHash == hashString(id))
            return record.get();
    XmlDocument document;
    document.parse(keys, id);
    list.push_back(std::make_unique<Record>(&document.document()));
    return list.back().get();
}

} // namespace objectstest
