#pragma once
// Pushes ships that are inside a station or base back out, one at a time. Its owner makes it, calls update
// once a frame, reports removed objects to it and deletes it.
// - A ship starts at the owner's dock entry (the launch point pushed back by 1.25 ship lengths, in world
//   space) facing the owner's way, with its AI off and in the collision group of bases, so that it clears
//   the owner's hull; it is moved straight out at its cruise speed (velocity held at zero).
// - Within its smallest extent of the exit point (moved back by the ship's length), or once past it, it is
//   released at full cruise velocity with its AI on and the ships' collision group. A ship without a cruise
//   speed is released where it stands, so the launcher never stays busy for good.
// Promises: a removed ship leaves the queue, and a ship being launched is dropped, before it is deleted.

#include <OgreVector.h>

#include <deque>

class PhysicalObject;
class Ship;
class WorldFactory;

class DockedShipLauncher
{
public:
    static constexpr float entryLengths = 1.25f;

    DockedShipLauncher(PhysicalObject* owner, WorldFactory* world, const Ogre::Vector3& launchPosition,
                       const Ogre::Vector3& exitPoint);

    void addShip(Ship* ship);
    // The ship released in this call, or null.
    Ship* update(float dt);
    bool isLaunching() const { return current != nullptr; }
    Ship* getCurrent() const { return current; }
    const std::deque<Ship*>& getQueue() const { return queue; }
    void onObjectRemoved(const PhysicalObject* object);

private:
    void startShip();
    Ship* moveShip(float dt);
    Ship* finishLaunch();

    PhysicalObject* owner;
    WorldFactory* world;
    Ogre::Vector3 launchPosition;
    Ogre::Vector3 exitPoint;
    std::deque<Ship*> queue;
    Ship* current = nullptr;
};
