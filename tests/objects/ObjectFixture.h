#pragma once
// Objects of a hand-made definition in a fresh combat world (factions "player", "pirates", "neutral"), for
// the object-core tests. The definition starts as 100 health with nothing else; each test shapes it first.

#include "data/PhysicalObject_LibraryObject.h"
#include "support/CombatWorld.h"

#include <memory>
#include <string>

class ObjectFixture : public CombatWorld
{
protected:
    ObjectFixture() : definition(ObjectType::Other) { definition.health = 100; }

    // An object of the definition, filed in no list: the test owns it.
    std::unique_ptr<PhysicalObject> make(const std::string& name, const std::string& faction = "neutral")
    {
        auto object = std::make_unique<PhysicalObject>(world.get(), name, name, ObjectType::Other, &definition,
                                                       Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
        object->setFactionById(hashString(faction));
        return object;
    }

    static void hit(PhysicalObject& object, float amount, PhysicalObject* attacker = nullptr,
                    WeaponType type = WeaponType::None, bool doubled = false)
    {
        object.takeDamage(amount, doubled, attacker, Ogre::Vector3(1, 2, 3), Ogre::Quaternion::IDENTITY, nullptr, type);
    }

    PhysicalObject_LibraryObject definition;
};
