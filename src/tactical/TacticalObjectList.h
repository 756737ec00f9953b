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
// - Turret proxies hang under their carrier's proxy: a turret has at most one, and none without a model
//   entity. Those of turrets always shown on the map come with the carrier's proxy; the others (transient)
//   are made on demand and go with removeTransientTurrets. Every turret proxy is deleted before its carrier's.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class PhysicalObject;
class TacticalMap;
class TacticalObject;
class Turret;
class TurretTacticalObject;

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

    using OwnedTurrets = std::vector<std::unique_ptr<TurretTacticalObject>>;
    // The turret's proxy under the owner, made when it has none; null for a turret without a model entity.
    TurretTacticalObject* findOrCreateTurret(Turret& turret, TacticalObject& owner);
    // The transient turret proxies go; then, when the first turret's carrier is the faction's, every turret of
    // the list gets its proxy under the owner.
    void showTurrets(const std::vector<Turret*>& turrets, TacticalObject& owner, std::uint32_t factionId);
    void removeTransientTurrets();
    const OwnedTurrets& turrets() const { return turretProxies; }

    void park(bool keepShips, bool keepStations);
    void unpark();
    // Every proxy goes but the parked ones, which wait for unpark through the map change.
    void clear();

private:
    template <class Proxy>
    void release(std::unique_ptr<Proxy>& proxy);
    template <class List>
    void releaseAll(List& list);
    void removeTurretsOf(const PhysicalObject* object);

    void index(TacticalObject* proxy);

    TacticalMap& map;
    Owned worldProxies;
    std::unordered_map<const PhysicalObject*, TacticalObject*> byObject;
    Owned objectiveMarkers;
    Owned parkedProxies;
    OwnedTurrets turretProxies;
};
