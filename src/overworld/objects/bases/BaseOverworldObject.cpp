/*
 * Keeps a base's ships and children and feeds ships from the map into space. Ships wait in
 * launchQueue, and while the base has a station in space, updateInSpace takes them from the front
 * and hands them to it. Crew ships, platforms and asteroids are nested under the base, while the
 * other ship lists merely point at ships, so forgetObject must clear a ship from them before it is
 * destroyed. Loading has two passes: readXmlAttributes takes the base's own values, and
 * readXmlChildren later looks up ships by name.
 */
#include "overworld/objects/bases/BaseOverworldObject.h"

#include "overworld/objects/AsteroidOverworldObject.h"
#include "overworld/objects/PlatformOverworldObject.h"
#include "overworld/objects/bases/BaseShipLaunches.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "overworld/Overworld.h"

#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/Ship_LibraryObject.h"
#include "framework/NameTablesMissions.h"
#include "framework/Random.h"
#include "framework/XmlWrite.h"
#include "objects/PhysicalObject.h"
#include "stations/AsteroidBase.h"

#include <algorithm>

namespace {

void eraseAll(std::vector<ShipOverworldObject*>& ships, const MapOverworldObject& object)
{
    // Takes out repeated entries too, since a ship queued twice would otherwise leave one dead
    // pointer behind.
    ships.erase(std::remove(ships.begin(), ships.end(), &object), ships.end());
}

void eraseFirst(std::vector<ShipOverworldObject*>& ships, const ShipOverworldObject& ship)
{
    const auto found = std::find(ships.begin(), ships.end(), &ship);
    if (found != ships.end())
        ships.erase(found);
}

} // namespace

BaseOverworldObject::BaseOverworldObject(const MapObjectParams& params)
    : PhysicalOverworldObject(params.withKind(MapObjectKind::Base))
{
    discoveryRange = 500.0f;
    radius = 100.0f;
    faceTowards(Ogre::Vector3::ZERO);
    createGravityCircle();
    setDiscovered(false);
    // The pirate flag is derived from the faction, so it is set here once and again whenever
    // setFaction runs.
    followSideInMarket();
}

// Defaulted here, where the ship type is complete, because the owning pointers to the crew ships
// must be able to delete them.
BaseOverworldObject::~BaseOverworldObject() = default;

bool BaseOverworldObject::update(float frameDt, float frameScaledDt, const Ogre::Matrix4& viewProjection)
{
    // The times are stored first because the timers below advance by scaledDt. The cooldowns step
    // last, and only on this path; updateInSpace leaves them alone.
    storeTimes(frameDt, frameScaledDt);
    stepShipTimers();
    const bool removing = MapOverworldObject::update(frameDt, frameScaledDt, viewProjection);
    shipTimers.stepCooldowns(scaledDt);
    return removing;
}

void BaseOverworldObject::updateInSpace(float frameDt, float frameScaledDt)
{
    storeTimes(frameDt, frameScaledDt);
    stepShipTimers();
    launchQueuedShip();
}

void BaseOverworldObject::launchQueuedShip()
{
    PhysicalObject* inSpace = getPhysicalObject();
    // The type check is what makes the cast below valid: a base whose space object is of another
    // type launches nothing.
    if (!inSpace || inSpace->getObjectType() != ObjectType::AsteroidBase)
        return;
    auto& station = static_cast<AsteroidBase&>(*inSpace);
    ShipOverworldObject* ship = takeNextLaunch(getDt(), station.isIdle());
    // By now the ship has left the queue and the launch spacing has started, so a ship that
    // already has a space object is dropped from the queue without a second release.
    if (!ship || ship->getPhysicalObject())
        return;
    // The encounter supplies the ship's space object and the station receives it for release. Only
    // then is the ship undocked on the map.
    station.queueRelease(getOverworld().encounter().startEncounterAt(*ship, *this));
    ship->undock();
}

void BaseOverworldObject::stepShipTimers()
{
    // Both timers can fall due in one step, in which case the primary launch runs before the
    // secondary one.
    const BaseShipTimers::Due due = shipTimers.stepShips(scaledDt);
    BaseShipLaunches launches(getOverworld(), *this);
    if (due.primary)
        launches.run(BaseShipLaunches::LaunchTimer::Primary);
    if (due.secondary)
        launches.run(BaseShipLaunches::LaunchTimer::Secondary);
}

void BaseOverworldObject::setFaction(Faction* newFaction)
{
    // The parent call comes first, since the market flag is worked out from the faction now in
    // force.
    PhysicalOverworldObject::setFaction(newFaction);
    followSideInMarket();
}

void BaseOverworldObject::followSideInMarket()
{
    tradeRoles.setPirateBase(getFactionType() == FactionType::Pirate);
}

void BaseOverworldObject::show()
{
    PhysicalOverworldObject::show();
    showGravityCircle();
    for (auto& child : platformChildren)
        child->show();
    for (auto& child : asteroidChildren)
        child->show();
}

void BaseOverworldObject::readXmlAttributes(XmlNode* element)
{
    MapOverworldObject::readXmlAttributes(element);
    readPhysicalXml();
    shipTimers.readXml(element);
    // Sale factions and limits can be read at once, but the ships named in the same element are
    // left to resolveShipsXml.
    readShipsXml(element);
    playerHangar.readXml(element, getOverworld().library());
    readMissionDifficultyXml(element);
    tradeRoles.readXml(element);
}

// A text that names no difficulty keeps the one the base has, so the missions it offers stay on the scale.
void BaseOverworldObject::readMissionDifficultyXml(const XmlNode* element)
{
    const XmlNode* child = findChild(element, "missionDifficulty");
    if (!child)
        return;
    const int named = difficultyFromText(readXmlString(child));
    if (difficultyNames.holds(named))
        missionDifficulty = named;
}

void BaseOverworldObject::readShipsXml(const XmlNode* element)
{
    if (const XmlNode* child = findChild(element, "maxSpawnedShips"))
        maxSpawnedShips = static_cast<unsigned>(readXmlUnsigned(child));
    if (const XmlNode* child = findChild(element, "maxSentSpawnedShips"))
        maxSentSpawnedShips = static_cast<unsigned>(readXmlUnsigned(child));
    if (!element)
        return;
    MapFactions& factions = getOverworld().factions();
    for (XmlNode* sale = element->first_node("shipFactionSale"); sale; sale = sale->next_sibling("shipFactionSale")) {
        Faction* named = factions.findFactionByIdText(readXmlString(sale));
        // An unknown identifier stands for the default faction. Since addSaleFaction skips repeats
        // and the base's own faction, two unknown identifiers add at most one entry.
        addSaleFaction(named ? named : factions.getDefaultFaction());
    }
}

// Looks ships up by name, so they must already be in the registry; a name that finds no ship is
// skipped. The caller has checked that readElement is not null. Names are added in file order,
// which keeps the oldest guard at the front for sendOldestGuard.
void BaseOverworldObject::resolveShipsXml()
{
    MapObjectRegistry& registry = getOverworld().registry();
    for (const std::string& name : readChildXmlStringList(readElement, "spawnedShip"))
        if (ShipOverworldObject* ship = registry.findShipByName(name))
            spawnedShips.push_back(ship);
    for (XmlNode* docked = readElement->first_node("largeDockedShip"); docked;
         docked = docked->next_sibling("largeDockedShip")) {
        ShipOverworldObject* ship = registry.findShipByName(readChildXmlString(docked, "shipName"));
        if (ship)
            largeDockedShips.push_back({ship, readChildXmlVector3(docked, "dockedPosition"),
                                        readChildXmlQuaternion(docked, "dockedOrientation")});
    }
}

void BaseOverworldObject::readXmlChildren()
{
    if (!readElement)
        return;
    resolveShipsXml();
    for (auto* crew : {&defenseShips, &miningShips}) {
        for (auto& ship : *crew)
            ship->readXmlChildren();
    }
    for (auto& child : platformChildren)
        child->readXmlChildren();
    for (auto& child : asteroidChildren)
        child->readXmlChildren();
    // Clearing the element makes a repeated call return at once, so the ships found by name are
    // not added to the lists twice.
    readElement = nullptr;
}

void BaseOverworldObject::writeXml(std::ostream& out) const
{
    writeXmlOpenTag(out, "base_Object", 0);
    writeCommonXml(out, 0);
    writePhysicalXml(out, 0);
    shipTimers.writeShipXml(out, 1);
    writeXmlUnsigned(out, "maxSpawnedShips", maxSpawnedShips, 1);
    writeXmlUnsigned(out, "maxSentSpawnedShips", maxSentSpawnedShips, 1);
    for (const ShipOverworldObject* ship : spawnedShips)
        writeXmlString(out, "spawnedShip", ship->getName(), 1);
    // Crew ships are saved by the identifier of their definition, whereas spawned ships above are
    // saved by their own name for the registry lookup on loading.
    for (const auto& ship : defenseShips)
        writeXmlString(out, "defense_ship", ship->getShipDefinition().objectID, 1);
    for (const auto& ship : miningShips)
        writeXmlString(out, "mining_ship", ship->getShipDefinition().objectID, 1);
    for (const auto& child : platformChildren)
        child->writeXml(out);
    for (const auto& child : asteroidChildren)
        child->writeXml(out);
    writeShipsXml(out);
    // Written only when it differs from the default, because reading keeps the current difficulty
    // when the element is absent.
    if (missionDifficulty != defaultMissionDifficulty)
        writeXmlString(out, "missionDifficulty", difficultyToText(missionDifficulty), 1);
    shipTimers.writeAttackXml(out, 1);
    tradeRoles.writeXml(out, 1);
    writeXmlOpenTag(out, "/base_Object", 0);
}

void BaseOverworldObject::writeShipsXml(std::ostream& out) const
{
    for (const Faction* sale : saleFactions)
        writeXmlString(out, "shipFactionSale", sale->getFactionID(), 1);
    playerHangar.writeXml(out, 1);
    for (const LargeDockedShip& docked : largeDockedShips) {
        writeXmlOpenTag(out, "largeDockedShip", 1);
        writeXmlString(out, "shipName", docked.ship->getName(), 2);
        writeXmlQuaternion(out, "dockedOrientation", docked.orientation, 2);
        writeXmlVector3(out, "dockedPosition", docked.position, 2);
        writeXmlOpenTag(out, "/largeDockedShip", 1);
    }
}

void BaseOverworldObject::placeChild(MapOverworldObject& child, XmlNode* element)
{
    child.setParent(this);
    const Ogre::Vector3 relative = readChildXmlVector3(element, "reletivePosition");
    // The offset is in the base's own axes. For a base at (100, 0, 0) without rotation, an offset
    // of (10, 0, 5) puts the child at (110, 0, 5); with the base turned half round about the
    // vertical it lands at (90, 0, -5).
    child.setPosition(getPosition() + getOrientation() * relative);
    child.setRelativePosition(relative);
}

void BaseOverworldObject::addPlatformChild(PlatformOverworldObject* child, XmlNode* element)
{
    if (!child)
        return;
    placeChild(*child, element);
    platformChildren.emplace_back(child);
}

void BaseOverworldObject::addAsteroidChild(AsteroidOverworldObject* child, XmlNode* element)
{
    if (!child)
        return;
    placeChild(*child, element);
    asteroidChildren.emplace_back(child);
}

// Drops each pointer to an object that is about to go. The crew lists are not searched, because
// they own their ships and give them up through releaseCrewShip.
void BaseOverworldObject::forgetObject(const MapOverworldObject& object)
{
    for (auto& child : platformChildren)
        child->forgetObject(object);
    for (auto* list : {&launchQueue, &spawnedShips, &sentShips, &offers, &dockedHiredShips})
        eraseAll(*list, object);
    largeDockedShips.erase(std::remove_if(largeDockedShips.begin(), largeDockedShips.end(),
                                          [&object](const LargeDockedShip& docked) { return docked.ship == &object; }),
                           largeDockedShips.end());
}

void BaseOverworldObject::addDefenseShip(ShipOverworldObject* ship)
{
    if (!ship)
        return;
    ship->setParent(this);
    defenseShips.emplace_back(ship);
}

void BaseOverworldObject::addMiningShip(ShipOverworldObject* ship)
{
    if (!ship)
        return;
    ship->setParent(this);
    miningShips.emplace_back(ship);
}

// Hands a crew ship over to the caller, who owns it from then on. Defence ships are searched
// before mining ships, and null means that no crew ship is linked to the object.
ShipOverworldObject* BaseOverworldObject::releaseCrewShip(const PhysicalObject* object)
{
    if (!object)
        return nullptr;
    for (auto* crew : {&defenseShips, &miningShips}) {
        const auto found = std::find_if(crew->begin(), crew->end(), [object](const auto& ship) {
            return ship->getLinkedPhysicalObject() == object;
        });
        if (found == crew->end())
            continue;
        // Releasing before erasing matters: the erased pointer is then empty, and the ship
        // survives its removal from the list.
        ShipOverworldObject* ship = found->release();
        crew->erase(found);
        return ship;
    }
    return nullptr;
}

void BaseOverworldObject::addSaleFaction(Faction* saleFaction)
{
    // The base's own faction is left out because getShipsForSale already lists its ships first.
    if (!saleFaction || saleFaction == getFaction())
        return;
    if (std::find(saleFactions.begin(), saleFactions.end(), saleFaction) == saleFactions.end())
        saleFactions.push_back(saleFaction);
}

std::vector<const Ship_LibraryObject*> BaseOverworldObject::getShipsForSale() const
{
    std::vector<const Ship_LibraryObject*> ships;
    const DataLibrary& library = getOverworld().library();
    // The base's faction may be null, which the loop skips, so such a base still sells the ships
    // of its sale factions.
    std::vector<const Faction*> sellers = {getFaction()};
    sellers.insert(sellers.end(), saleFactions.begin(), saleFactions.end());
    for (const Faction* seller : sellers) {
        if (!seller)
            continue;
        for (const Ship_LibraryObject* ship : library.getShipsOfFaction(seller->getIdentifierHash()))
            ships.push_back(ship);
    }
    return ships;
}

std::vector<std::string> BaseOverworldObject::buildSellLines(const ShipOverworldObject& ship) const
{
    return tradeRoles.buildSellLines(ship.getCargoPods(), CommercePrices::tradingFactor(ship.hold().getTradingLevel()));
}

const std::vector<ShipOverworldObject*>& BaseOverworldObject::offersForHire()
{
    // Offers are made on first request and then kept until clearOffers. If filling yields none,
    // the next call tries again. The reference is to the live list, so its contents change when
    // the offers are cleared.
    if (offers.empty())
        BaseShipLaunches(getOverworld(), *this).fillOffers();
    return offers;
}

void BaseOverworldObject::clearOffers()
{
    // The loop walks a local list, so changes to offers while ships are being removed cannot
    // disturb it. The clear that follows guarantees an empty list after the move.
    const std::vector<ShipOverworldObject*> leaving = std::move(offers);
    offers.clear();
    MapObjectRegistry& registry = getOverworld().registry();
    for (ShipOverworldObject* ship : leaving) {
        // A hired ship lives on and leaves through the launch queue; the others are taken off the
        // ship list and then removed from the registry.
        if (ship->isHiredByPlayer()) {
            queueForLaunch(*ship);
            continue;
        }
        registry.removeFromShipList(ship);
        registry.removeObject(ship);
    }
}

void BaseOverworldObject::queueForLaunch(ShipOverworldObject& ship)
{
    // A queued ship counts as docked until launchQueuedShip or clearLaunchQueue undocks it. The
    // queue does not check for repeats.
    ship.setDocked(this);
    launchQueue.push_back(&ship);
}

void BaseOverworldObject::queueIfInSpace(ShipOverworldObject& ship)
{
    if (getPhysicalObject())
        queueForLaunch(ship);
}

void BaseOverworldObject::relaunchIfInSpace(ShipOverworldObject& ship)
{
    if (!getPhysicalObject())
        return;
    // The timer belongs to the base, not to the ship, so setting it affects the ships already
    // waiting as well.
    shipTimers.setLaunchTimer(relaunchSeconds);
    queueForLaunch(ship);
}

void BaseOverworldObject::placeAndQueue(ShipOverworldObject& ship)
{
    // The position is set even when the base has no space object; only the queueing depends on
    // that.
    ship.setPosition(getLaunchPoint());
    queueIfInSpace(ship);
}

Ogre::Vector3 BaseOverworldObject::getNearbyPoint() const
{
    // With a radius of 100 the reach is 50, so x and z each lie less than 50 units from the
    // centre, on either side. The offset follows the map's axes, and the height is the base's own.
    const int reach = static_cast<int>(0.5f * radius);
    const float x = static_cast<float>(randomSign() * randomInt(reach));
    const float z = static_cast<float>(randomSign() * randomInt(reach));
    return getPosition() + Ogre::Vector3(x, 0.0f, z);
}

Ogre::Vector3 BaseOverworldObject::getLaunchPoint() const
{
    const int reach = static_cast<int>(0.5f * radius);
    const float x = static_cast<float>(randomSign() * randomInt(reach));
    // Unlike in getNearbyPoint, z is never positive, which keeps the point on one side of the
    // base, and the offset turns with it. A drawn offset of (20, 0, -30) becomes (-20, 0, 30) when
    // the base is turned half round about the vertical.
    const float z = -static_cast<float>(randomInt(reach));
    return getPosition() + getOrientation() * Ogre::Vector3(x, 0.0f, z);
}

void BaseOverworldObject::clearLaunchQueue()
{
    for (ShipOverworldObject* ship : launchQueue)
        ship->undock();
    launchQueue.clear();
}

ShipOverworldObject* BaseOverworldObject::takeNextLaunch(float dt, bool stationCanLaunch)
{
    // The timer is asked first so that it receives dt on each call, even with an empty queue or a
    // busy station. Testing the queue first would withhold that time from it.
    if (!shipTimers.launchReady(dt) || launchQueue.empty() || !stationCanLaunch)
        return nullptr;
    // Spacing starts only when a ship really leaves, and ships leave in the order they were
    // queued.
    shipTimers.startLaunchSpacing();
    ShipOverworldObject* ship = launchQueue.front();
    launchQueue.erase(launchQueue.begin());
    return ship;
}

bool BaseOverworldObject::onDistressSignal(ShipOverworldObject& ship)
{
    if (shipTimers.isIgnoringDistress() || ship.isHostileTo(*this))
        return false;
    // The two ranges add up: a ship with range 300 and a base with range 500 can be up to 800
    // apart, that distance included.
    if (getPosition().distance(ship.getPosition()) > ship.getDiscoveryRange() + getDetectionRange())
        return false;
    if (getFactionType() == FactionType::Civilian && ship.getDistressType() == DistressType::Repair)
        BaseShipLaunches(getOverworld(), *this).repairShipsFor(ship);
    // Marked for each accepted signal, whether or not repair ships were called; a refused signal
    // returns earlier and leaves the timers as they were.
    shipTimers.markDistressAnswered();
    return true;
}

ShipOverworldObject* BaseOverworldObject::sendOldestGuard()
{
    if (spawnedShips.empty())
        return nullptr;
    // New guards join at the back, so the front one has served longest. It moves to sentShips and
    // no longer counts among the spawned ships.
    ShipOverworldObject* guard = spawnedShips.front();
    spawnedShips.erase(spawnedShips.begin());
    sentShips.push_back(guard);
    return guard;
}

bool BaseOverworldObject::isDockedHiredShip(const ShipOverworldObject& ship) const
{
    return std::find(dockedHiredShips.begin(), dockedHiredShips.end(), &ship) != dockedHiredShips.end();
}

void BaseOverworldObject::removeDockedHiredShip(const ShipOverworldObject& ship)
{
    eraseFirst(dockedHiredShips, ship);
}

void BaseOverworldObject::recordDockedShip(ShipOverworldObject& ship)
{
    const PhysicalObject* inSpace = ship.getPhysicalObject();
    if (!inSpace)
        return;
    // The place is copied from the ship's space object, so placeAtLaunchPoint can put the ship
    // back there later. A ship without such an object has no place to record.
    largeDockedShips.push_back({&ship, inSpace->getPosition(), inSpace->getOrientation()});
}

void BaseOverworldObject::removeDockedShip(const ShipOverworldObject& ship)
{
    const auto found = std::find_if(largeDockedShips.begin(), largeDockedShips.end(),
                                    [&ship](const LargeDockedShip& docked) { return docked.ship == &ship; });
    if (found != largeDockedShips.end())
        largeDockedShips.erase(found);
}

const LargeDockedShip* BaseOverworldObject::findDockedShip(const PhysicalObject& inSpace) const
{
    const auto found =
        std::find_if(largeDockedShips.begin(), largeDockedShips.end(), [&inSpace](const LargeDockedShip& docked) {
            return docked.ship->getPhysicalObject() == &inSpace;
        });
    // Points into the list, so the result holds only until a docked ship is added or removed.
    return found != largeDockedShips.end() ? &*found : nullptr;
}

void BaseOverworldObject::placeAtLaunchPoint(PhysicalObject* ship, bool largeDockOnly) const
{
    const PhysicalObject* station = getPhysicalObject();
    if (!station || !ship)
        return;
    // A recorded large ship returns to its exact berth, and one without a record gets the
    // station's launch point for its size. Without the flag, the ship is put at the dock entry
    // instead, even if a berth is recorded.
    if (largeDockOnly) {
        if (const LargeDockedShip* docked = findDockedShip(*ship)) {
            ship->setPosition(docked->position);
            ship->setOrientation(docked->orientation);
            return;
        }
        ship->setPosition(station->getLaunchPoint(ship->getSize()));
        ship->setOrientation(station->getLaunchOrientation());
        return;
    }
    ship->setPosition(station->getDockEntryPoint(ship));
    ship->setOrientation(station->getDockOrientation());
}
