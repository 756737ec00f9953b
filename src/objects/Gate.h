#pragma once
// A gate of the sector: ships leaving the sector enter it, ships arriving after gate travel wait in its
// arrival queue. It holds the queue of existing ships; it does not yet open, close, send ships through or
// show effects.

#include "objects/PhysicalObject.h"

#include <vector>

class Gate_LibraryObject;
class Ship;

class Gate : public PhysicalObject
{
public:
    Gate(WorldFactory* world, const std::string& name, const std::string& displayName, std::uint32_t factionId,
         const Ogre::Vector3& position, const Ogre::Quaternion& orientation, Gate_LibraryObject* definition);

    void queueExistingShips(Ship* ship, const std::vector<int>& selectionGroups);
    const std::vector<Ship*>& getQueuedShips() const { return queuedShips; }
    // A queued ship that leaves the world leaves the queue.
    void onObjectRemoved(PhysicalObject* object) override;

private:
    std::vector<Ship*> queuedShips;
};
