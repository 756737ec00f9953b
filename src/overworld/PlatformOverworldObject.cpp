/*
 * Keeps a platform's place on the map, its nested platforms and its two ship lists, and saves and
 * restores them. Loading takes two passes: the first reads the platform's own keys, the second
 * resolves the repair queue by ship name and then passes on to the children. Writing, the second
 * pass and forgetting a removed object all recurse through the children. The ship lists hold plain
 * pointers, so forgetObject has to run before a listed ship is destroyed.
 */
#include "overworld/PlatformOverworldObject.h"

#include "overworld/Overworld.h"
#include "overworld/ShipOverworldObject.h"

#include "framework/XmlWrite.h"

#include <algorithm>

namespace {

// Erasing one entry is enough because requestRepair and addRepairShip keep each ship at most once
// in its list. A ship that is not listed changes nothing.
void eraseFirst(std::vector<ShipOverworldObject*>& ships, const ShipOverworldObject& ship)
{
    const auto found = std::find(ships.begin(), ships.end(), &ship);
    if (found != ships.end())
        ships.erase(found);
}

bool holds(const std::vector<ShipOverworldObject*>& ships, const ShipOverworldObject& ship)
{
    return std::find(ships.begin(), ships.end(), &ship) != ships.end();
}

} // namespace

PlatformOverworldObject::PlatformOverworldObject(const MapObjectParams& params, bool nested)
    : PhysicalOverworldObject(params.withKind(MapObjectKind::Platform))
{
    radius = 50.0f;
    faceTowards(Ogre::Vector3::ZERO);
    attached = nested;
    if (!nested)
        createGravityCircle();
    setDiscovered(false);
    discoveryRange = 250.0f;
}

PlatformOverworldObject::~PlatformOverworldObject() = default;

void PlatformOverworldObject::show()
{
    PhysicalOverworldObject::show();
    showGravityCircle();
}

void PlatformOverworldObject::readXmlAttributes(XmlNode* element)
{
    MapOverworldObject::readXmlAttributes(element);
    readPhysicalXml();
}

void PlatformOverworldObject::readXmlChildren()
{
    // The element is dropped at the end of this pass, so a second call returns here and the queue
    // is not read twice.
    if (!readElement)
        return;
    readRepairQueue();
    for (auto& child : children)
        child->readXmlChildren();
    readElement = nullptr;
}

void PlatformOverworldObject::writeXml(std::ostream& out) const
{
    const int level = elementLevel();
    writeXmlOpenTag(out, "platform_Object", static_cast<unsigned>(level));
    writeCommonXml(out, level);
    writePhysicalXml(out, level);
    const auto inner = static_cast<unsigned>(level + 1);
    // An empty queue writes no element, and readRepairQueue takes a missing element as an empty
    // queue. The repair ships are not written here.
    if (!repairQueue.empty()) {
        writeXmlOpenTag(out, "repairQueue", inner);
        for (const ShipOverworldObject* ship : repairQueue)
            writeXmlString(out, "mapObject", ship->getName(), inner + 1);
        writeXmlOpenTag(out, "/repairQueue", inner);
    }
    for (const auto& child : children)
        child->writeXml(out);
    writeXmlOpenTag(out, "/platform_Object", static_cast<unsigned>(level));
}

void PlatformOverworldObject::addChild(PlatformOverworldObject* child, XmlNode* element)
{
    if (!child)
        return;
    child->setParent(this);
    const Ogre::Vector3 relative = readChildXmlVector3(element, "reletivePosition");
    // The offset is in the parent's axes, so it is turned before it is added. A parent at (100, 0,
    // 0) turned 90 degrees about Y places a child with offset (0, 0, -10) at (90, 0, 0). The
    // parent's own position and orientation must be set by then.
    child->setPosition(getPosition() + getOrientation() * relative);
    child->setRelativePosition(relative);
    children.emplace_back(child);
}

void PlatformOverworldObject::forgetObject(const MapOverworldObject& object)
{
    for (auto& child : children)
        child->forgetObject(object);
    for (auto* list : {&repairQueue, &repairShips})
        list->erase(std::remove(list->begin(), list->end(), &object), list->end());
}

void PlatformOverworldObject::readRepairQueue()
{
    XmlNode* queue = findChild(readElement, "repairQueue");
    if (!queue)
        return;
    MapObjectRegistry& registry = getOverworld().registry();
    // Goes through requestRepair so that the saved order is kept and a name listed twice queues
    // its ship once.
    for (const std::string& name : readChildXmlStringList(queue, "mapObject"))
        if (ShipOverworldObject* ship = registry.findShipByName(name))
            requestRepair(*ship);
}

bool PlatformOverworldObject::requestRepair(ShipOverworldObject& ship)
{
    if (!holds(repairQueue, ship))
        repairQueue.push_back(&ship);
    // The queue cannot be empty here, since the ship was either found in it or just added. A
    // waiting ship may ask again: it keeps its place, and the answer turns true once those ahead
    // have left.
    return repairQueue.front() == &ship;
}

void PlatformOverworldObject::removeFromRepairQueue(const ShipOverworldObject& ship)
{
    eraseFirst(repairQueue, ship);
}

void PlatformOverworldObject::addRepairShip(ShipOverworldObject& ship)
{
    if (!holds(repairShips, ship))
        repairShips.push_back(&ship);
}

void PlatformOverworldObject::removeRepairShip(const ShipOverworldObject& ship)
{
    eraseFirst(repairShips, ship);
}
