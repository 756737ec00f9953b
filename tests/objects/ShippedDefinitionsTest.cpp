// One object of every shipped environment, ship and station definition, built in a headless world, stepped,
// and then destroyed both ways the world does it: finished through the death sequence and removed, or deleted
// with the world. Run under AddressSanitizer, this shows that every engine object an object owns (node,
// entities, bodies, attached parts) is given back exactly once.

#include "data/AsteroidBase_LibraryObject.h"
#include "data/Asteroid_LibraryObject.h"
#include "data/CargoPod_LibraryObject.h"
#include "data/Debris_LibraryObject.h"
#include "data/Gate_LibraryObject.h"
#include "data/Other_LibraryObject.h"
#include "data/Planet_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "data/Sun_LibraryObject.h"
#include "objects/Asteroid.h"
#include "objects/CargoPod.h"
#include "objects/Debris.h"
#include "objects/Gate.h"
#include "objects/OtherPhysicalObject.h"
#include "objects/Planet.h"
#include "objects/Sun.h"
#include "stations/AsteroidBase.h"
#include "stations/Station.h"
#include "support/CombatWorld.h"

#include <functional>

namespace {

// 60 steps make one second, which is how the step counts in the tests are to be read.
constexpr float shippedFrame = 1.0f / 60;

// Builds every definition of ten library lists through the world's own factories, so that names,
// filing and removal run as in the game. Tests hold on to names and not to pointers, because the
// world deletes objects while it is stepped.
class ShippedDefinitionsTest : public CombatWorld
{
protected:
    ShippedDefinitionsTest()
    {
        // A set, because definitions may share a mesh and each name should be made into a box
        // once.
        std::set<std::string> meshes;
        // Generic because each list holds another record type. The types need nothing in common
        // but the two mesh names and the rotating elements read here.
        const auto collect = [&meshes](const auto& list) {
            for (const auto& definition : list) {
                meshes.insert(definition->meshName);
                meshes.insert(definition->collisionMeshName);
                for (const auto& part : definition->physicalRotatingElements)
                    meshes.insert(part.meshName);
            }
        };
        // The same ten lists are built in makeEverything(). A list added there has to be added
        // here too, so that its meshes exist before its objects are made.
        collect(library().suns);
        collect(library().planets);
        collect(library().asteroids);
        collect(library().debris);
        collect(library().others);
        collect(library().cargoPods);
        collect(library().gates);
        collect(library().asteroidBases);
        collect(library().stations);
        collect(library().ships);
        // An empty name means that a definition has no such mesh, so no box is made for it.
        for (const std::string& mesh : meshes)
            if (!mesh.empty())
                combat::boxMesh(mesh, Ogre::Vector3(40, 20, 60));
    }

    // Every definition of the list, made by the world's factory at its own place.
    template <class List>
    std::vector<std::string>
    makeAll(const List& list, const std::function<PhysicalObject*(const std::string& name, std::uint32_t id)>& make)
    {
        std::vector<std::string> names;
        for (const auto& definition : list) {
            // The running number keeps names apart even if two definitions share an ID: the first
            // of a list ends in 0, the next in 1.
            const std::string name = definition->objectID + " " + std::to_string(names.size());
            PhysicalObject* object = make(name, definition->objectIDHash);
            // The function returns a value, so a fatal assertion is not possible here. A factory
            // that fails is reported by its ID and the remaining definitions are still built.
            EXPECT_NE(object, nullptr) << definition->objectID;
            if (object)
                names.push_back(object->getName());
        }
        return names;
    }

    // The order of the blocks is the order of building, and one running position serves them all.
    std::vector<std::string> makeEverything()
    {
        const Ogre::Quaternion q = Ogre::Quaternion::IDENTITY;
        const std::uint32_t pirates = hashString("pirates");
        std::vector<std::string> names;
        const auto add = [&names](const std::vector<std::string>& more) {
            names.insert(names.end(), more.begin(), more.end());
        };
        Ogre::Vector3 at(0, 0, 0);
        // Moves on before it returns, so the first object stands at x = 500 and the second at
        // 1000. The boxes are at most 60 units long, so their centres are far enough apart that no
        // two boxes touch at the start.
        const auto next = [&at]() { return at += Ogre::Vector3(500, 0, 0); };
        // next() is called inside the lambda, once for each definition, so every object gets a
        // place of its own.
        add(makeAll(library().suns, [&](const std::string& n, std::uint32_t id) {
            return world->getFactories().createSun(n, n, id, next());
        }));
        add(makeAll(library().planets, [&](const std::string& n, std::uint32_t id) {
            return world->getFactories().addPlanet(n, n, id, q, next(), pirates);
        }));
        add(makeAll(library().asteroids, [&](const std::string& n, std::uint32_t id) {
            return world->getFactories().addAsteroid(n, n, id, q, next(), false);
        }));
        add(makeAll(library().debris, [&](const std::string& n, std::uint32_t id) {
            return world->getFactories().addDebris(n, id, q, next(), pirates, true, true);
        }));
        add(makeAll(library().others, [&](const std::string& n, std::uint32_t id) {
            return world->getFactories().addOtherObject(n, n, q, next(), id, pirates);
        }));
        add(makeAll(library().cargoPods, [&](const std::string& n, std::uint32_t id) {
            return world->getFactories().addCargoPod(n, n, q, next(), id, pirates);
        }));
        add(makeAll(library().gates, [&](const std::string& n, std::uint32_t id) {
            return world->getFactories().createGate(n, n, pirates, next(), q, id);
        }));
        add(makeAll(library().asteroidBases, [&](const std::string& n, std::uint32_t id) {
            return world->getFactories().createAsteroidBase(n, n, id, q, next(), true, pirates);
        }));
        add(makeAll(library().stations, [&](const std::string& n, std::uint32_t id) {
            return world->getFactories().createStation(nullptr, n, n, true, id, q, next(), pirates);
        }));
        // Ships come last, after the stations and the scenery have been placed.
        add(makeAll(library().ships, [&](const std::string& n, std::uint32_t id) {
            return world->getFactories().createShip(n, n, id, false, q, next(), pirates);
        }));
        return names;
    }

    void step(int frames)
    {
        for (int i = 0; i < frames; ++i)
            world->update(shippedFrame);
    }
};

TEST_F(ShippedDefinitionsTest, EveryDefinitionIsBuiltSteppedAndDeletedWithTheWorld)
{
    const std::vector<std::string> names = makeEverything();
    ASSERT_FALSE(names.empty());
    // Looked up before any step, so a name missing here was never filed by its factory.
    for (const std::string& name : names)
        EXPECT_NE(world->getQueries().findObjectByName(name), nullptr) << name;
    // Half a second of life, so that the objects are deleted after they have been updated and not
    // fresh from the factory.
    step(30);
    // Everything is still standing, so the world itself has to take the objects apart here.
    world.reset();
}

TEST_F(ShippedDefinitionsTest, EveryDestructibleDefinitionIsKilledFinishedAndRemoved)
{
    std::vector<std::string> names;
    for (const std::string& name : makeEverything()) {
        PhysicalObject* object = world->getQueries().findObjectByName(name);
        // Suns and planets are scenery that lasts as long as the sector.
        if (object->getObjectType() != ObjectType::Sun && object->getObjectType() != ObjectType::Planet)
            names.push_back(name);
    }
    // A few steps first, so that the kill meets objects that are already running.
    step(5);
    // Looked up afresh, because a step may have removed an object by now. A name that finds
    // nothing is passed over.
    for (const std::string& name : names)
        if (PhysicalObject* object = world->getQueries().findObjectByName(name))
            object->kill();
    // Death timers run up to their definition's time plus 2.5 s.
    step(60 * 15);
    // The 15 s stepped above leave room for a death time of up to 12.5 s in a definition. One with
    // a longer time would fail here though nothing is wrong with its removal, and the wait would
    // have to grow.
    for (const std::string& name : names)
        EXPECT_EQ(world->getQueries().findObjectByName(name), nullptr) << name << " was never removed";
}

} // namespace
