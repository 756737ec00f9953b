#pragma once
// Shared pieces of the AI tests: a world of shipped definitions (CombatWorld), ships driven by the kinematic
// mover stand-in, a frame step, and a scripted node that records what the manager does with it.

#include "ai/AINode.h"
#include "ai/ShipAIManager.h"
#include "framework/Random.h"
#include "framework/XmlDocument.h"
#include "objects/Asteroid.h"
#include "support/CombatWorld.h"
#include "support/KinematicMotion.h"

#include <memory>
#include <string>
#include <vector>

// A node whose flags and completion the test sets, logging its starts, finishes and updates by name.
class ScriptedNode : public AINode
{
public:
    ScriptedNode(Ship* ship, std::vector<std::string>& log, std::string name, bool persistentNode = false,
                 bool temporaryNode = false, bool idleNode = false)
        : AINode(nullptr, ship, AINodeType::Wait), log(log), name(std::move(name))
    {
        persistent = persistentNode;
        temporary = temporaryNode;
        reportsIdle = idleNode;
    }
    ~ScriptedNode() override { log.push_back("delete " + name); }
    bool update(float seconds) override
    {
        AINode::update(seconds);
        log.push_back("update " + name);
        return done;
    }
    void start() override
    {
        AINode::start();
        log.push_back("start " + name);
    }
    void finish() override
    {
        AINode::finish();
        log.push_back("finish " + name);
    }
    PhysicalObject* getTargetObject() const override { return target; }

    std::vector<std::string>& log;
    std::string name;
    bool done = false;
    PhysicalObject* target = nullptr;
};

// A gravity drive the test scripts: whether a start is accepted, and the stage the drive is in.
class ScriptedDrive : public KinematicMotion
{
public:
    using KinematicMotion::KinematicMotion;

    bool startGravityDrive(PhysicalObject* destination) override
    {
        ++starts;
        startedToward = destination;
        starting = acceptsStart;
        return acceptsStart;
    }
    void toggleGravityDrive() override
    {
        ++toggles;
        starting = engaged = false;
    }
    bool isGravityDriveEngaged() const override { return engaged; }
    bool isGravityDriveStarting() const override { return starting; }
    Ogre::Vector3 getGravityHopPosition() const override { return hopPosition; }

    bool acceptsStart = false;
    bool starting = false;
    bool engaged = false;
    Ogre::Vector3 hopPosition = Ogre::Vector3::ZERO;
    PhysicalObject* startedToward = nullptr;
    int starts = 0;
    int toggles = 0;
};

class AIWorld : public CombatWorld
{
protected:
    static constexpr float frameTime = 1.0f / 60;

    AIWorld() { seedRandom(7); }
    // The world goes first: its ships use the definitions made here.
    ~AIWorld() override { world.reset(); }

    // A ship of a shipped definition, driven by the kinematic mover stand-in.
    Ship* aiShip(const std::string& id, const std::string& name, const std::string& faction,
                 const Ogre::Vector3& position = Ogre::Vector3::ZERO,
                 const Ogre::Quaternion& orientation = Ogre::Quaternion::IDENTITY)
    {
        Ship* ship = addShip(id, name, faction, position, orientation);
        ship->getAIManager()->setMotion(std::make_unique<KinematicMotion>(ship));
        return ship;
    }
    // A ship of that class and size class with one primary pulse gun (the shipped big ships carry turrets
    // only), driven by the kinematic mover stand-in.
    Ship* armed(const std::string& shipClass, const std::string& name, const std::string& faction,
                const Ogre::Vector3& position = Ogre::Vector3::ZERO,
                const Ogre::Quaternion& orientation = Ogre::Quaternion::IDENTITY, int health = 3000)
    {
        XmlDocument document;
        document.parse("<objectType attr1=\"ship\"/><objectID attr1=\"armed " + shipClass +
                           "\"/><meshName attr1=\"shipBox.mesh\"/><health attr1=\"" + std::to_string(health) +
                           "\"/>"
                           "<cruiseSpeed attr1=\"60\"/><shipClass attr1=\"" +
                           shipClass +
                           "\"/><weapon><weaponType attr1=\"projectile\"/><hardpointID attr1=\"pulseGun01\"/>"
                           "<weaponFire attr1=\"primary\"/></weapon>",
                       "armed");
        definitions.push_back(std::make_unique<Ship_LibraryObject>(&document.document()));
        Ship* ship = file(new Ship(world.get(), name, name, definitions.back().get(), false, orientation, position,
                                   hashString(faction)));
        ship->getAIManager()->setMotion(std::make_unique<KinematicMotion>(ship));
        return ship;
    }
    // A hop object: a large asteroid marked as a gravity hop.
    Asteroid* hop(const Ogre::Vector3& position)
    {
        Asteroid* rock = world->getFactories().createAsteroid(hashString("asteroidLarge01"), Ogre::Quaternion::IDENTITY,
                                                              position, false);
        rock->setGravityHop(true);
        return rock;
    }
    // The ship's controls become a scripted gravity drive.
    static ScriptedDrive& drive(Ship* ship)
    {
        auto controls = std::make_unique<ScriptedDrive>(ship);
        ScriptedDrive& made = *controls;
        ship->getAIManager()->setMotion(std::move(controls));
        return made;
    }
    static KinematicMotion& controls(Ship* ship)
    {
        return static_cast<KinematicMotion&>(ship->getAIManager()->getMotion());
    }
    void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            world->update(frameTime);
    }

    // Kept beyond the world, which deletes the ships made from them first.
    std::vector<std::unique_ptr<Ship_LibraryObject>> definitions;
};
