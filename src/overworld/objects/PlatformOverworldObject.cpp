/*
 * Runs a map platform that queues ships for repair, sends out its own repair ships and carries
 * nested platforms. A call for help goes to assignRepairShips, which uses idle repair ships first
 * and has spawnRepairShip make more. If the platform is in space, a new ship also enters the
 * launch queue, and updateInSpace releases it when the station's bay is idle. The three ship lists
 * hold plain pointers to ships owned elsewhere, so forgetObject has to run before such a ship is
 * destroyed. Loading takes two passes: attributes first, then children and the repair queue, whose
 * names are looked up among the registered ships.
 */
#include "overworld/objects/PlatformOverworldObject.h"

#include "overworld/Overworld.h"
#include "overworld/objects/MapObjectFactories.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "data/DataLibrary.h"
#include "data/ShipClass.h"
#include "data/Station_LibraryObject.h"
#include "framework/Random.h"
#include "framework/XmlWrite.h"
#include "stations/Station.h"

#include <algorithm>

namespace {

// Repair ships a platform makes are of this size class.
constexpr int repairShipSize = 3;
// New repair ships appear within this share of the platform's radius on each axis.
constexpr float repairShipSpread = 0.85f;

// Ships are compared by address, and a ship that is not listed is ignored. Removing one match is
// enough for the repair queue and the repair ship list, which both refuse duplicates.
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
    // A nested platform relies on its parent's circle, so only a free-standing one creates its
    // own.
    if (!nested)
        createGravityCircle();
    setDiscovered(false);
    discoveryRange = 250.0f;
}

PlatformOverworldObject::~PlatformOverworldObject() = default;

void PlatformOverworldObject::updateInSpace(float frameDt, float frameScaledDt)
{
    storeTimes(frameDt, frameScaledDt);
    if (getPhysicalObject())
        launchNextRepairShip();
}

void PlatformOverworldObject::show()
{
    PhysicalOverworldObject::show();
    showGravityCircle();
}

void PlatformOverworldObject::readXmlAttributes(XmlNode* element)
{
    MapOverworldObject::readXmlAttributes(element);
    // The physical values come from the stored readElement, not from the argument, so this follows
    // the base class's reading.
    readPhysicalXml();
}

// Ships named in the saved queue must be registered before this runs, as a name that finds no ship
// is skipped. Clearing readElement at the end makes a second call do nothing.
void PlatformOverworldObject::readXmlChildren()
{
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
    if (!repairQueue.empty()) {
        writeXmlOpenTag(out, "repairQueue", inner);
        for (const ShipOverworldObject* ship : repairQueue)
            writeXmlString(out, "mapObject", ship->getName(), inner + 1);
        writeXmlOpenTag(out, "/repairQueue", inner);
    }
    // Children are written before the closing tag, which nests their elements inside this one. The
    // repair ship list and the launch queue are not written here.
    for (const auto& child : children)
        child->writeXml(out);
    writeXmlOpenTag(out, "/platform_Object", static_cast<unsigned>(level));
}

StationType PlatformOverworldObject::getStationType() const
{
    const PhysicalObject_LibraryObject* definition = getDefinition();
    // The object type is checked before the cast because only a station definition has a station
    // class. Any other definition also counts as a transfer platform, so assignRepairShips refuses
    // it.
    if (!definition || definition->objectType != ObjectType::Station)
        return StationType::TransferPlatform;
    return static_cast<StationType>(static_cast<const Station_LibraryObject*>(definition)->stationClass);
}

void PlatformOverworldObject::addChild(PlatformOverworldObject* child, XmlNode* element)
{
    if (!child)
        return;
    child->setParent(this);
    const Ogre::Vector3 relative = readChildXmlVector3(element, "reletivePosition");
    // The offset turns with this platform. With the parent at (100, 0, 0) and unrotated, an offset
    // of (5, 0, 3) puts the child at (105, 0, 3).
    child->setPosition(getPosition() + getOrientation() * relative);
    child->setRelativePosition(relative);
    children.emplace_back(child);
}

// Clears the ship lists of this platform and, recursively, of its children. Pending attacks are
// not touched; forgetAttacker handles those.
void PlatformOverworldObject::forgetObject(const MapOverworldObject& object)
{
    for (auto& child : children)
        child->forgetObject(object);
    for (auto* list : {&repairQueue, &repairShips, &launchQueue})
        list->erase(std::remove(list->begin(), list->end(), &object), list->end());
}

void PlatformOverworldObject::readRepairQueue()
{
    XmlNode* queue = findChild(readElement, "repairQueue");
    if (!queue)
        return;
    MapObjectRegistry& registry = getOverworld().registry();
    // Going through requestRepair keeps the saved order and folds a repeated name into one entry.
    for (const std::string& name : readChildXmlStringList(queue, "mapObject"))
        if (ShipOverworldObject* ship = registry.findShipByName(name))
            requestRepair(*ship);
}

bool PlatformOverworldObject::requestRepair(ShipOverworldObject& ship)
{
    if (!holds(repairQueue, ship))
        repairQueue.push_back(&ship);
    // The queue cannot be empty here, since the ship was either found in it or just added.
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

// Fills the caller's need in two steps. If it needs 3 and the platform has one ship already
// repairing it, one idle and one busy elsewhere, the first two count and one new ship is made. A
// caller that needs none gets true with nobody sent.
bool PlatformOverworldObject::assignRepairShips(ShipOverworldObject& caller)
{
    if (getStationType() != StationType::RepairPlatform)
        return false;
    int needed = caller.getRepairersNeeded();
    // Ordering a repair ship away changes its commands, which may change this list: walk a copy.
    const std::vector<ShipOverworldObject*> own = repairShips;
    for (ShipOverworldObject* repairer : own) {
        if (needed < 1)
            break;
        const OverworldCommandType order = repairer->getCommandKind();
        if (order == OverworldCommandType::Repair && repairer->getCurrentTarget() == &caller) {
            --needed;
        } else if (order == OverworldCommandType::PlatformRepairShip) {
            repairer->orderRepair(caller, false);
            --needed;
        }
    }
    // A failed attempt counts toward the needed ships, so the making ends, but it sent nobody.
    int unsent = 0;
    // The limit covers every ship the platform owns, including busy ones, so a full list of 5 can
    // end the loop with ships still needed.
    while (needed > 0 && repairShips.size() < maxOwnRepairShips) {
        if (ShipOverworldObject* repairer = spawnRepairShip()) {
            repairer->orderRepair(caller, false);
            addRepairShip(*repairer);
        } else {
            ++unsent;
        }
        --needed;
    }
    // Failed attempts are added back in: needing 2 and failing twice leaves needed at 0 but unsent
    // at 2, so the answer is false.
    return needed + unsent < 1;
}

ShipOverworldObject* PlatformOverworldObject::spawnRepairShip()
{
    Overworld& map = getOverworld();
    const Ship_LibraryObject* definition = map.library().pickShipExactFirst(
        getFactionHash(), shipClassCode(ShipClass::Repair), repairShipSize, false, true);
    // The fallback is used only when the library has no match for the platform's own faction.
    if (!definition)
        definition = map.library().randomCivilianRepairShip();
    ShipOverworldObject* ship = map.factories().createShipAtBase(*this, definition);
    if (!ship)
        return nullptr;
    // The reach is cut to whole units: a radius of 50 gives 42.5, which becomes 42.
    const int reach = static_cast<int>(radius * repairShipSpread);
    const auto spread = [reach] {
        const int sign = randomSign();
        return static_cast<float>(sign * randomInt(reach));
    };
    // The draws are separate statements because C++ does not fix the order in which function
    // arguments are evaluated; x is always drawn before z.
    const float x = spread();
    const float z = spread();
    ship->setPosition(getPosition() + Ogre::Vector3(x, 0.0f, z));
    // This is the standing order that assignRepairShips recognises as idle. When that method made
    // the ship, it replaces the order with a repair straight away.
    ship->orderPlatformRepairShip(*this);
    if (map.frame().isBaseInSpace(this)) {
        launchQueue.push_back(ship);
        ship->setDockedPlatform(this);
    }
    return ship;
}

Station* PlatformOverworldObject::inSpaceStation() const
{
    PhysicalObject* inSpace = getPhysicalObject();
    // An asteroid base can also be the in-space object, so the type is checked before the
    // downcast.
    if (!inSpace || inSpace->getObjectType() != ObjectType::Station)
        return nullptr;
    return static_cast<Station*>(inSpace);
}

void PlatformOverworldObject::clearLaunchQueue()
{
    for (ShipOverworldObject* ship : launchQueue)
        ship->clearDockedPlatform();
    launchQueue.clear();
}

void PlatformOverworldObject::launchNextRepairShip()
{
    Station* station = inSpaceStation();
    if (launchQueue.empty() || !station || !station->isRepairBayIdle())
        return;
    ShipOverworldObject* ship = launchQueue.front();
    // The ship leaves the queue before the calls below, so it is handed over once. It stays docked
    // until the encounter and the station have taken it, and is released last.
    launchQueue.erase(launchQueue.begin());
    station->requestRepair(getOverworld().encounter().startEncounterAt(*ship, *this));
    ship->clearDockedPlatform();
}
