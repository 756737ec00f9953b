/*
 * Moves queued ships out of their owner along a straight path. Each update either advances the
 * current ship or, if there is none, takes the next one from the queue, and it returns a ship just
 * in the call that releases it. The exit is worked out anew in each step from the owner's present
 * place and attitude, so it follows an owner that moves. finishLaunch ends each launch and undoes
 * what startShip and moveShip changed on the ship.
 */
#include "stations/DockedShipLauncher.h"

#include "data/Ship_LibraryObject.h"
#include "objects/PhysicalObject.h"
#include "ships/Ship.h"
#include "world/WorldFactory.h"
#include "world/WorldServices.h"

#include <algorithm>

namespace {

constexpr float releaseMessageSeconds = 5.0f;

float cruiseSpeedOf(const Ship* ship)
{
    // Without a definition the speed is 0, which makes moveShip release the ship at once, with
    // zero velocity.
    const Ship_LibraryObject* definition = ship->getShipDefinition();
    return definition ? definition->cruiseSpeed : 0;
}

} // namespace

DockedShipLauncher::DockedShipLauncher(PhysicalObject* owner, WorldFactory* world, const Ogre::Vector3& launchPosition,
                                       const Ogre::Vector3& exitPoint)
    : owner(owner), world(world), launchPosition(launchPosition), exitPoint(exitPoint)
{}

void DockedShipLauncher::addShip(Ship* ship)
{
    if (ship)
        queue.push_back(ship);
}

Ship* DockedShipLauncher::update(float dt)
{
    if (current)
        return moveShip(dt);
    // Nothing leaves while something is docked inside (a base's bay is in use).
    if (!queue.empty() && !owner->hasDockedObjects())
        startShip();
    return nullptr;
}

void DockedShipLauncher::startShip()
{
    // Needs a non-empty queue, which update checks before the call.
    current = queue.front();
    queue.pop_front();
    const float length = current->getSize().z;
    // A ship 100 long adds -125 to the launch point's local z before the owner's rotation is
    // applied.
    current->setPosition(owner->getPosition() +
                         owner->getOrientation() * (launchPosition + Ogre::Vector3(0, 0, -length * entryLengths)));
    current->setOrientation(owner->getOrientation());
    current->setCollisionGroup(ObjectType::AsteroidBase);
}

Ship* DockedShipLauncher::moveShip(float dt)
{
    const float speed = cruiseSpeedOf(current);
    if (speed <= 0)
        return finishLaunch();
    current->setPosition(current->getPosition() + current->getOrientation() * Ogre::Vector3(0, 0, -speed * dt));
    current->setLinearVelocity(Ogre::Vector3::ZERO);
    current->setAngularVelocity(Ogre::Vector3::ZERO);
    current->setAIActive(false);
    const Ogre::Vector3 exit =
        owner->getPosition() +
        owner->getOrientation() * Ogre::Vector3(exitPoint.x, exitPoint.y, exitPoint.z - current->getSize().z);
    // Arms that end behind their start would never be reached: a ship that has passed the exit goes too.
    const Ogre::Vector3 ahead = current->getOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z;
    // Projects the way to the exit onto the heading: an exit 30 ahead gives 30, one 5 behind gives
    // -5 and ends the launch.
    const bool passed = (exit - current->getPosition()).dotProduct(ahead) <= 0;
    if (passed || current->getMinExtent() > current->getPosition().distance(exit))
        return finishLaunch();
    return nullptr;
}

Ship* DockedShipLauncher::finishLaunch()
{
    Ship* ship = current;
    // Frees the launcher, so the next update can start another ship.
    current = nullptr;
    ship->setLinearVelocity(ship->getOrientation() * Ogre::Vector3(0, 0, -cruiseSpeedOf(ship)));
    if (world && owner->getFactionType() == FactionType::Player)
        world->getMessages().set(WorldFactory::EconomyLine, "Ship launched: " + ship->getColouredName(),
                                 releaseMessageSeconds);
    ship->setAIActive(true);
    ship->setCollisionGroup(ObjectType::Ship);
    if (world && ship->isPlayerOwned())
        world->getWorldServices().greetAsHiredShip(ship);
    return ship;
}

void DockedShipLauncher::onObjectRemoved(const PhysicalObject* object)
{
    if (object == current)
        current = nullptr;
    // Removes every entry for the object, since addShip does not stop a ship from being queued
    // twice.
    queue.erase(std::remove(queue.begin(), queue.end(), object), queue.end());
}
