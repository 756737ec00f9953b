/*
 * Answers nearest-ship searches by walking median-split trees stored as flat arrays without child
 * links. A search first brings the trees up to date, then walks the tree of each group that
 * passes, all feeding one sorted result list, so ships found in one group already narrow the walk
 * of the next. Since a node's place follows from its range alone, build and visit must halve the
 * ranges and turn through the axes in the same way.
 */
#include "world/NearestShips.h"

#include "ships/Ship.h"
#include "world/WorldFactory.h"

#include <algorithm>

namespace {

int nextAxis(int axis)
{
    return (axis + 1) % 3;
}

} // namespace

bool NearestShips::isCurrent() const
{
    return builtAt == world.getSectorTime() && builtVersion == world.getShipListVersion();
}

void NearestShips::refresh()
{
    if (isCurrent())
        return;
    const std::vector<Ship*>& ships = world.getShips();
    builtAt = world.getSectorTime();
    builtVersion = world.getShipListVersion();
    groups.clear();
    // The list index goes along as the tie-breaker. All ships are sorted into groups before any
    // tree is built, because build reorders the entries.
    for (size_t i = 0; i < ships.size(); ++i)
        groupOf(ships[i]).tree.push_back({ships[i]->getPosition(), ships[i], i});
    for (Group& group : groups)
        build(group.tree, 0, group.tree.size(), 0);
}

// A null faction is matched like any other, so ships without one are grouped by size class too.
NearestShips::Group& NearestShips::groupOf(const Ship* ship)
{
    const Faction* faction = ship->getFaction();
    const int sizeClass = ship->getSizeClass();
    for (Group& group : groups)
        if (group.faction == faction && group.sizeClass == sizeClass)
            return group;
    groups.push_back({faction, sizeClass, {}});
    return groups.back();
}

// Each range keeps its median (by the axis of its depth) in its middle slot, none greater before it and none
// smaller after it; that slot also holds the bounds of the range.
void NearestShips::build(std::vector<Entry>& tree, size_t begin, size_t end, int axis)
{
    if (begin >= end)
        return;
    Ogre::Vector3 low = tree[begin].position;
    Ogre::Vector3 high = low;
    for (size_t i = begin + 1; i < end; ++i) {
        low.makeFloor(tree[i].position);
        high.makeCeil(tree[i].position);
    }
    // Seven entries give middle 3 with three on each side; two give middle 1 and an empty right
    // side, which ends at the check above.
    const size_t middle = begin + (end - begin) / 2;
    std::nth_element(tree.begin() + static_cast<std::ptrdiff_t>(begin),
                     tree.begin() + static_cast<std::ptrdiff_t>(middle),
                     tree.begin() + static_cast<std::ptrdiff_t>(end),
                     [axis](const Entry& a, const Entry& b) { return a.position[axis] < b.position[axis]; });
    // Written only after nth_element, which decides the entry that sits in the middle.
    tree[middle].low = low;
    tree[middle].high = high;
    build(tree, begin, middle, nextAxis(axis));
    build(tree, middle + 1, end, nextAxis(axis));
}

std::vector<Ship*> NearestShips::find(const Ogre::Vector3& position, size_t count, const GroupTest& groupTest,
                                      const ShipTest& shipTest)
{
    refresh();
    Search search{position, count, shipTest, {}};
    // A count of 0 must not reach visit: keep would read the last element of an empty list.
    for (const Group& group : groups)
        if (count > 0 && groupTest(group.faction, group.sizeClass))
            visit(search, group.tree, 0, group.tree.size(), 0);
    std::vector<Ship*> ships;
    for (const Found& found : search.found)
        ships.push_back(found.ship);
    return ships;
}

// Keeps the list sorted and at most count long. With count 2 and squared distances 100 and 225, a
// candidate at 144 goes between them and 225 drops out.
void NearestShips::keep(Search& search, const Entry& entry)
{
    const Found candidate{entry.position.squaredDistance(search.position), entry.order, entry.ship};
    auto before = [](const Found& a, const Found& b) {
        return a.distance < b.distance || (a.distance == b.distance && a.order < b.order);
    };
    if (search.found.size() == search.count && !before(candidate, search.found.back()))
        return;
    search.found.insert(std::upper_bound(search.found.begin(), search.found.end(), candidate, before), candidate);
    if (search.found.size() > search.count)
        search.found.pop_back();
}

// With the count found, a range whose bounds lie farther than the last found ship holds none to keep (one as
// far can still come earlier in the list, so it is searched).
bool NearestShips::isBeyondFound(const Search& search, const Entry& entry)
{
    if (search.found.size() < search.count)
        return false;
    // Per axis, how far the position lies outside the bounds, 0 within them: bounds 10 to 20 and
    // position 4 give 6, so 36 once squared.
    Ogre::Vector3 outside = Ogre::Vector3::ZERO;
    for (int axis = 0; axis < 3; ++axis)
        outside[axis] =
            std::max({entry.low[axis] - search.position[axis], search.position[axis] - entry.high[axis], 0.0f});
    return outside.squaredLength() > search.found.back().distance;
}

void NearestShips::visit(Search& search, const std::vector<Entry>& tree, size_t begin, size_t end, int axis)
{
    if (begin >= end)
        return;
    const size_t middle = begin + (end - begin) / 2;
    const Entry& entry = tree[middle];
    if (isBeyondFound(search, entry))
        return;
    if (search.shipTest(entry.ship))
        keep(search, entry);
    // The nearer side goes first, so that close ships fill the list early and more of the other
    // side can be skipped.
    const bool lowFirst = search.position[axis] < entry.position[axis];
    visit(search, tree, lowFirst ? begin : middle + 1, lowFirst ? middle : end, nextAxis(axis));
    visit(search, tree, lowFirst ? middle + 1 : begin, lowFirst ? end : middle, nextAxis(axis));
}
