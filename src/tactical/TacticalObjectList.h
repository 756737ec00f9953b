#pragma once
// The controller's proxies: one per world object shown on the map, the objective markers and the proxies
// set aside during a map change. Owns them all.
// - Before a proxy is deleted the map is told (TacticalMap::forgetTacticalObject), so the selection, the
//   groups, the hover and the camera drop it first; the lists never hand out a deleted proxy.
// - The proxy of a world object is made by the proxy factory (none for kinds the map does not show); an
//   object gets at most one.
// - find is one hash look-up (the hover test and every hook ask it); parked proxies are not found.
// - removeMarker acts only on a marker of this list; any other pointer is left alone.
// - park sets the proxies of the travelling ships and/or stations aside and deletes the rest; unpark
//   brings them back after the others, in order.
#include <memory>
#include <unordered_map>
#include <vector>

class PhysicalObject;
class TacticalMap;
class TacticalObject;

class TacticalObjectList
{
public:
    using Owned = std::vector<std::unique_ptr<TacticalObject>>;

    explicit TacticalObjectList(TacticalMap& map);
    ~TacticalObjectList();
    TacticalObjectList(const TacticalObjectList&) = delete;
    TacticalObjectList& operator=(const TacticalObjectList&) = delete;

    // The object's proxy, made when it has none; null for an object the map does not show.
    TacticalObject* add(PhysicalObject& object);
    // Files a proxy made elsewhere (tests, restored proxies); the list owns it from now on.
    TacticalObject* adopt(std::unique_ptr<TacticalObject> proxy);
    void remove(const PhysicalObject* object);
    TacticalObject* find(const PhysicalObject* object) const;
    const Owned& proxies() const { return worldProxies; }

    TacticalObject* addMarker(std::unique_ptr<TacticalObject> marker);
    bool removeMarker(const TacticalObject* marker);
    const Owned& markers() const { return objectiveMarkers; }

    void park(bool keepShips, bool keepStations);
    void unpark();
    void clear();

private:
    void release(std::unique_ptr<TacticalObject>& proxy);
    void releaseAll(Owned& list);

    void index(TacticalObject* proxy);

    TacticalMap& map;
    Owned worldProxies;
    std::unordered_map<const PhysicalObject*, TacticalObject*> byObject;
    Owned objectiveMarkers;
    Owned parkedProxies;
};
