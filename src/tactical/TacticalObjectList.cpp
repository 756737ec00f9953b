/*
 * Keeps the map's proxies in four owning lists and deletes each one through release, which tells
 * the map while the proxy is still whole. World proxies are also entered in a hash index that owns
 * nothing, so filing and removing touch both. A turret proxy has its carrier's proxy as parent, so
 * removeTurretsOf runs before that carrier is deleted. Around a map change, park comes first and
 * unpark last.
 */
#include "tactical/TacticalObjectList.h"

#include "data/ObjectType.h"
#include "objects/PhysicalObject.h"
#include "tactical/PhysicalTacticalObject.h"
#include "tactical/TacticalMap.h"
#include "tactical/TacticalObject.h"
#include "tactical/TacticalProxyFactory.h"
#include "tactical/TurretTacticalObject.h"
#include "weapons/Turret.h"

#include <algorithm>

TacticalObjectList::TacticalObjectList(TacticalMap& map) : map(map) {}

TacticalObjectList::~TacticalObjectList()
{
    // Turret proxies go first because each has a carrier proxy as its parent; the parked ones need
    // their own release, since clear leaves them alone.
    releaseAll(turretProxies);
    clear();
    releaseAll(parkedProxies);
}

template <class Proxy>
void TacticalObjectList::release(std::unique_ptr<Proxy>& proxy)
{
    if (!proxy)
        return;
    map.forgetTacticalObject(*proxy);
    proxy.reset();
}

template <class List>
void TacticalObjectList::releaseAll(List& list)
{
    for (auto& proxy : list)
        release(proxy);
    list.clear();
}

TurretTacticalObject* TacticalObjectList::findOrCreateTurret(Turret& turret, TacticalObject& owner)
{
    const auto found = std::find_if(turretProxies.begin(), turretProxies.end(),
                                    [&turret](const auto& proxy) { return &proxy->getTurret() == &turret; });
    if (found != turretProxies.end())
        return found->get();
    std::unique_ptr<TurretTacticalObject> made = tactical::makeTurretProxy(map, turret, owner);
    if (!made)
        return nullptr;
    turretProxies.push_back(std::move(made));
    return turretProxies.back().get();
}

void TacticalObjectList::showTurrets(const std::vector<Turret*>& turrets, TacticalObject& owner,
                                     std::uint32_t factionId)
{
    removeTransientTurrets();
    // Only the first turret's carrier is compared with the faction. An empty list ends here, after
    // the transient proxies have gone.
    const PhysicalObject* carrier = turrets.empty() ? nullptr : turrets.front()->getOwner();
    if (!carrier || carrier->getFactionIdHash() != factionId)
        return;
    for (Turret* turret : turrets)
        findOrCreateTurret(*turret, owner);
}

void TacticalObjectList::removeTransientTurrets()
{
    // release leaves a null pointer in its slot, so the vector keeps its size during the loop and
    // the nulls are swept out in one pass afterwards.
    for (auto& proxy : turretProxies) {
        if (!proxy->getTurret().alwaysShowInTactical())
            release(proxy);
    }
    turretProxies.erase(std::remove(turretProxies.begin(), turretProxies.end(), nullptr), turretProxies.end());
}

void TacticalObjectList::removeTurretsOf(const PhysicalObject* object)
{
    for (auto& proxy : turretProxies) {
        // getParent leads to the carrier's proxy, so that proxy must still exist when this runs.
        if (proxy->getParent().getPhysicalObject() == object)
            release(proxy);
    }
    turretProxies.erase(std::remove(turretProxies.begin(), turretProxies.end(), nullptr), turretProxies.end());
}

TacticalObject* TacticalObjectList::find(const PhysicalObject* object) const
{
    const auto found = byObject.find(object);
    return found == byObject.end() ? nullptr : found->second;
}

void TacticalObjectList::index(TacticalObject* proxy)
{
    // emplace keeps an entry that is already there, so the first proxy filed for an object stays
    // the one find returns. A proxy without an object is owned but not indexed.
    if (const PhysicalObject* object = proxy->getPhysicalObject())
        byObject.emplace(object, proxy);
}

TacticalObject* TacticalObjectList::add(PhysicalObject& object)
{
    if (TacticalObject* existing = find(&object))
        return existing;
    TacticalObject* proxy = adopt(tactical::makeWorldProxy(map, object));
    for (Turret* turret : tactical::turretsAlwaysShown(object))
        findOrCreateTurret(*turret, *proxy);
    return proxy;
}

TacticalObject* TacticalObjectList::adopt(std::unique_ptr<TacticalObject> proxy)
{
    if (!proxy)
        return nullptr;
    index(proxy.get());
    worldProxies.push_back(std::move(proxy));
    return worldProxies.back().get();
}

void TacticalObjectList::remove(const PhysicalObject* object)
{
    const TacticalObject* shown = find(object);
    if (!shown)
        return;
    const auto found = std::find_if(worldProxies.begin(), worldProxies.end(),
                                    [shown](const auto& proxy) { return proxy.get() == shown; });
    removeTurretsOf(object);
    // The proxy leaves both the list and the index before release, so a look-up made while the map
    // is being told no longer finds it.
    std::unique_ptr<TacticalObject> proxy = std::move(*found);
    worldProxies.erase(found);
    byObject.erase(object);
    release(proxy);
}

TacticalObject* TacticalObjectList::addMarker(std::unique_ptr<TacticalObject> marker)
{
    if (!marker)
        return nullptr;
    objectiveMarkers.push_back(std::move(marker));
    return objectiveMarkers.back().get();
}

bool TacticalObjectList::removeMarker(const TacticalObject* marker)
{
    // A null marker matches nothing, and the comparison is by address alone, so a pointer foreign
    // to this list is never dereferenced.
    const auto found = std::find_if(objectiveMarkers.begin(), objectiveMarkers.end(),
                                    [marker](const auto& owned) { return marker && owned.get() == marker; });
    if (found == objectiveMarkers.end())
        return false;
    std::unique_ptr<TacticalObject> owned = std::move(*found);
    objectiveMarkers.erase(found);
    release(owned);
    return true;
}

void TacticalObjectList::park(bool keepShips, bool keepStations)
{
    Owned kept;
    for (auto& proxy : worldProxies) {
        const PhysicalObject* object = proxy->getPhysicalObject();
        const ObjectType type = object ? object->getObjectType() : ObjectType::Other;
        const bool travels = (keepShips && type == ObjectType::Ship) || (keepStations && type == ObjectType::Station);
        if (travels) {
            // Moving the owning pointer does not move the proxy itself, so the turret proxies of a
            // travelling carrier keep a valid parent and stay in turretProxies.
            kept.push_back(std::move(proxy));
            continue;
        }
        removeTurretsOf(object);
        release(proxy);
    }
    worldProxies.clear();
    byObject.clear();
    for (auto& proxy : kept)
        parkedProxies.push_back(std::move(proxy));
}

void TacticalObjectList::unpark()
{
    for (auto& proxy : parkedProxies) {
        // park emptied the index, so each returning proxy has to be entered again before find can
        // see it.
        index(proxy.get());
        worldProxies.push_back(std::move(proxy));
    }
    parkedProxies.clear();
}

void TacticalObjectList::clear()
{
    for (const auto& proxy : worldProxies)
        removeTurretsOf(proxy->getPhysicalObject());
    releaseAll(objectiveMarkers);
    byObject.clear();
    releaseAll(worldProxies);
}
