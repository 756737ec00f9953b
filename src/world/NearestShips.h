#pragma once
// The few nearest ships of the world that pass a test, without a walk over every ship: one k-d tree over the
// positions of the ships of each faction and size class, so that a search for hostiles of one class never
// walks the friends around the asker. The trees are built again on the first search after the world's ship list
// version (ships added, removed or changing sides) or the sector clock moved on; within one frame a ship moved after
// that search is still found at its place at that search. Answers are nearest first by squared distance; equal
// distances keep the world's list order, as the world's nearest-of-list queries do. Owned by the target choice, which
// asks it for its pools.

#include <OgreVector.h>

#include <cstddef>
#include <functional>
#include <vector>

class Faction;
class Ship;
class WorldFactory;

class NearestShips
{
public:
    using GroupTest = std::function<bool(const Faction* faction, int sizeClass)>;
    using ShipTest = std::function<bool(const Ship*)>;

    explicit NearestShips(const WorldFactory& world) : world(world) {}

    // Up to count of the ships nearest to the position whose group (faction and size class, as they were at the
    // last build) passes the group test and which then pass the ship test; nearest first.
    std::vector<Ship*> find(const Ogre::Vector3& position, size_t count, const GroupTest& groupTest,
                            const ShipTest& shipTest);

private:
    // One ship; as the middle of its range in the tree, also the bounds of that whole range.
    struct Entry
    {
        Ogre::Vector3 position;
        Ship* ship;
        size_t order;
        Ogre::Vector3 low = Ogre::Vector3::ZERO;
        Ogre::Vector3 high = Ogre::Vector3::ZERO;
    };
    struct Group
    {
        const Faction* faction;
        int sizeClass;
        std::vector<Entry> tree;
    };
    struct Found
    {
        float distance;
        size_t order;
        Ship* ship;
    };
    struct Search
    {
        Ogre::Vector3 position;
        size_t count;
        const ShipTest& shipTest;
        std::vector<Found> found;
    };

    bool isCurrent() const;
    void refresh();
    Group& groupOf(const Ship* ship);
    static void build(std::vector<Entry>& tree, size_t begin, size_t end, int axis);
    static void visit(Search& search, const std::vector<Entry>& tree, size_t begin, size_t end, int axis);
    static void keep(Search& search, const Entry& entry);
    static bool isBeyondFound(const Search& search, const Entry& entry);

    const WorldFactory& world;
    // The sector clock and the world's ship list version at the last build.
    float builtAt = -1;
    unsigned builtVersion = 0;
    std::vector<Group> groups;
};
