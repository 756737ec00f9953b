#include "tactical/TacticalObjectList.h"

#include "data/ObjectType.h"
#include "objects/PhysicalObject.h"
#include "tactical/PhysicalTacticalObject.h"
#include "tactical/TacticalMap.h"
#include "tactical/TacticalObject.h"
#include "tactical/TacticalProxyFactory.h"

#include <algorithm>

TacticalObjectList::TacticalObjectList(TacticalMap& map) : map(map) {}

TacticalObjectList::~TacticalObjectList()
{
    clear();
}

void TacticalObjectList::release(std::unique_ptr<TacticalObject>& proxy)
{
    if (!proxy)
        return;
    map.forgetTacticalObject(*proxy);
    proxy.reset();
}

void TacticalObjectList::releaseAll(Owned& list)
{
    for (auto& proxy : list)
        release(proxy);
    list.clear();
}

TacticalObject* TacticalObjectList::find(const PhysicalObject* object) const
{
    const auto found = byObject.find(object);
    return found == byObject.end() ? nullptr : found->second;
}

void TacticalObjectList::index(TacticalObject* proxy)
{
    if (const PhysicalObject* object = proxy->getPhysicalObject())
        byObject.emplace(object, proxy);
}

TacticalObject* TacticalObjectList::add(PhysicalObject& object)
{
    if (TacticalObject* existing = find(&object))
        return existing;
    return adopt(tactical::makeWorldProxy(map, object));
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
        if (travels)
            kept.push_back(std::move(proxy));
        else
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
        index(proxy.get());
        worldProxies.push_back(std::move(proxy));
    }
    parkedProxies.clear();
}

void TacticalObjectList::clear()
{
    releaseAll(objectiveMarkers);
    byObject.clear();
    releaseAll(worldProxies);
    releaseAll(parkedProxies);
}
