/*
 * Runs an asteroid base as a world object wrapped around its economy: ship production, deliveries,
 * docking, stations, invasion and changes of owner. Each frame update fights any invasion first
 * and then, for an active base that is alive, advances the economy, the threat check, the hangar
 * and production. Crews of other factions that are taken in become invader groups; once the base's
 * crew is gone, the largest group takes over through changeOwner, or the base is abandoned if no
 * group is left. Shipyard, launcher and releaser are created together and only with a definition,
 * so a check for one covers the others.
 */
#include "stations/AsteroidBase.h"

#include "data/AsteroidBase_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/DefinitionLabels.h"
#include "data/Faction.h"
#include "data/ShipClass.h"
#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "framework/ListHelpers.h"
#include "framework/Random.h"
#include "objects/DockingCollisionObject.h"
#include "ships/Ship.h"
#include "ships/ShipDocks.h"
#include "stations/DockedShipLauncher.h"
#include "stations/Hangar.h"
#include "stations/ShipLauncher.h"
#include "stations/Shipyard.h"
#include "stations/ShipyardStation.h"
#include "stations/Station.h"
#include "world/GameStateLink.h"
#include "world/OverworldRelays.h"
#include "world/WorldFactory.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>

namespace {

constexpr int startingCrewSpread = 400;
constexpr int startingCrewBonus = 100;
constexpr float baseMessageSeconds = 5.0f;
constexpr float capturedShipTimer = 20.0f;
constexpr float capturedStationTimer = 60.0f;
constexpr float lostStationTimer = 300.0f;
constexpr float threatShipTimer = 1.0f;
constexpr float dockEntryLengths = 1.25f;
constexpr float dockingGapExtents = 5.0f;
// Size groups up to that of corvettes fit through the docking arms.
constexpr int largestDockingSizeGroup = 3;
constexpr std::uint32_t dockingArrowsVisibility = 3;
constexpr float dockingArrowsScale = 45.0f;

} // namespace

AsteroidBase::AsteroidBase(WorldFactory* world, const std::string& name, const std::string& displayName,
                           AsteroidBase_LibraryObject* definition, const Ogre::Quaternion& orientation,
                           const Ogre::Vector3& position, bool occupied, std::uint32_t factionId)
    : PhysicalObject(world, name, displayName, ObjectType::AsteroidBase, definition, position, orientation),
      definition(definition), base(*this, name, displayName), occupied(occupied)
{
    // The faction comes first because the material, the occupied flag, the shipyard and the
    // economy below all depend on it.
    setFactionById(factionId);
    applyFactionMaterial();
    setupEntityQueryFlags();
    setupNodeUserData();
    // The constructor parameter hides the member of the same name, hence the explicit this. A base
    // without a faction counts as unoccupied, so setUpEconomy gives it neither crew nor stocks.
    if (getFactionType() == FactionType::NoFaction)
        this->occupied = false;
    // Without a definition the hangar, shipyard, launcher, releaser and docks stay null, which is
    // why the other methods test for them.
    if (!definition)
        return;
    forcePlan = ForcePlan::fromDefinition(*definition);
    DataLibrary* library = world ? world->getLibrary() : nullptr;
    if (Hangar_LibraryObject* bay = library ? library->getHangar(definition->hangarID) : nullptr)
        hangar = std::make_unique<Hangar>(world, "base", this, bay);
    const ShipyardRecord& record = definition->shipyard;
    shipyard = std::make_unique<Shipyard>(this, &base, world, getFaction(), record.maxBuildShipClass,
                                          record.shipBuildList, base.getDisplayName() + " Shipyard");
    // Receives a raw pointer to the shipyard, so the shipyard has to be created first.
    launcher = std::make_unique<ShipLauncher>(this, shipyard.get(), world, record.dockingArms, record.dockingArmsEnd,
                                              name, world ? world->getShipSceneManager() : nullptr,
                                              world ? world->getTacticalSceneManager() : nullptr);
    releaser = std::make_unique<DockedShipLauncher>(this, world, record.dockingArms, record.dockingArmsEnd);
    createDockingVolumes();
    refreshResearchLink();
    offerPlayerSideShips();
    setUpEconomy();
    createRotatingParts();
    createAlwaysOnParticles();
}

void AsteroidBase::createDockingVolumes()
{
    if (!world)
        return;
    // The single dock and the large docks are kept apart: only the large ones carry the docking
    // flag, while getDockApproach depends on the single one.
    if (definition->hasDock)
        dockingVolume =
            std::make_unique<DockingCollisionObject>(world, definition->dockPosition, definition->dockSize, this);
    for (const LargeDockRecord& dock : definition->largeDocks) {
        largeDockVolumes.push_back(
            std::make_unique<DockingCollisionObject>(world, dock.dockPosition, dock.dockSize, this));
        largeDockVolumes.back()->setDockingFlag(true);
    }
}

AsteroidBase::~AsteroidBase()
{
    // The arrows hang from the base's scene node and have to be taken down while that node still
    // exists.
    removeDockingArrows();
    dockingVolume.reset();
    largeDockVolumes.clear();
    hangar.reset();
    shipyard.reset();
    launcher.reset();
    releaser.reset();
}

void AsteroidBase::queueRelease(Ship* ship)
{
    if (releaser)
        releaser->addShip(ship);
}

void AsteroidBase::setUpEconomy()
{
    base.setCrewCapacity(definition->maxCrew);
    base.setBaseRates(definition->energyProductionModifier, definition->foodProductionModifier,
                      definition->oreProductionModifier);
    base.setCanResearch(definition->bCanResearch);
    base.redistributeShares();
    if (!occupied)
        return;
    // The starting crew is a random part plus a fixed bonus, so a draw of 250 asks for 350 in all.
    // Stocks scale with housing: a maxCrew of 1000 and modifiers of 1 give 4500 energy, 2500 food
    // and 4500 ore, with fractions cut off.
    base.setCrewClamped(randomInt(startingCrewSpread));
    const float housing = static_cast<float>(definition->maxCrew);
    base.addResources(static_cast<int>(housing * definition->energyProductionModifier * 4.5f),
                      static_cast<int>(housing * definition->foodProductionModifier * 2.5f),
                      static_cast<int>(housing * definition->oreProductionModifier * 4.5f), 0);
    // Only an occupied base that is not the player's has its shares managed by rebalanceShares.
    aiEconomy = getFactionType() != FactionType::Player;
    base.addCrew(startingCrewBonus);
    base.setAlive(true);
}

// Saved and sector keys.

void AsteroidBase::loadForcePlan(const XmlNode* element)
{
    forcePlan.load(element);
}

// A key that is absent leaves the present value alone, so these keys act as overrides on what the
// constructor set up.
void AsteroidBase::loadBaseKeys(const XmlNode* element)
{
    if (!element)
        return;
    if (const XmlNode* saved = findChild(element, "maxDefenseStations"))
        maxDefenseStations = readXmlInt(saved);
    if (const XmlNode* saved = findChild(element, "aiShipTimer"))
        aiShipTimer = readXmlReal(saved);
    if (const XmlNode* saved = findChild(element, "aiStationTimer"))
        aiStationTimer = readXmlReal(saved);
    if (const XmlNode* saved = findChild(element, "startingCrew"))
        base.setCrewClamped(readXmlInt(saved));
    // Indexed by resource kind, so the order of the names must follow the Base enumeration from
    // Energy to Ore.
    const char* stocks[] = {"energy", "food", "ore"};
    for (int kind = Base::Energy; kind <= Base::Ore; ++kind) {
        const XmlNode* saved = findChild(element, stocks[kind]);
        if (!saved)
            continue;
        // The base takes changes and not totals, so the difference is added: a stock of 1200 and a
        // saved 900 add -300. Clamping first keeps the result between 0 and the stock cap.
        const int wanted = std::clamp(readXmlInt(saved), 0, Base::stockCap);
        base.addResourceByType(kind, wanted - base.getResource(kind));
    }
}

// Turns saved names back into pointers, so the ships and stations must already exist in the world;
// names without a match are dropped. Each list is removed from the element once read, so a second
// call with the same element adds nothing twice. Both station keys feed the same list.
void AsteroidBase::loadBuiltRecord(XmlNode* element)
{
    if (!element || !world)
        return;
    const std::pair<const char*, std::vector<Ship*>*> shipLists[] = {{"builtCombatShips", &combatShips},
                                                                     {"builtDefenseShips", &defenseShips},
                                                                     {"builtMarineShips", &marineShips},
                                                                     {"transportShips", &transportShips}};
    for (const auto& [key, list] : shipLists) {
        XmlNode* saved = findChild(element, key);
        if (!saved)
            continue;
        for (const std::string& shipName : readChildXmlStringList(saved, "shipName"))
            if (Ship* ship = world->getQueries().findShipByName(shipName))
                list->push_back(ship);
        element->remove_node(saved);
    }
    for (const char* key : {"builtStations", "defenseStations"}) {
        XmlNode* saved = findChild(element, key);
        if (!saved)
            continue;
        for (const std::string& stationName : readChildXmlStringList(saved, "stationName"))
            for (Station* station : world->getStations())
                if (station->getName() == stationName)
                    builtStations.push_back(station);
        element->remove_node(saved);
    }
}

// Frame.

bool AsteroidBase::update(float seconds)
{
    setFrameTime(seconds);
    // Cleared before checkThreat can raise it, so the flag seen by produce later in this frame
    // belongs to this frame alone.
    underThreat = false;
    // Comes before the active check, so an invasion also goes on in an inactive base.
    if (!invaders.empty())
        invasionStep(seconds);
    if (!isActive())
        return PhysicalObject::update(seconds);
    // Tested after the invasion step, which may have ended the base's life or, through
    // changeOwner, restored it. A base that is not alive skips economy, threat check and
    // production.
    if (!base.isAlive()) {
        abandon();
        return PhysicalObject::update(seconds);
    }
    base.update(seconds);
    dispatchDeliveries(seconds);
    checkThreat(seconds);
    if (hangar)
        hangar->update(seconds);
    if (aiEconomy)
        rebalanceShares(seconds);
    produce(seconds);
    updateRotatingParts();
    return PhysicalObject::update(seconds);
}

void AsteroidBase::checkThreat(float seconds)
{
    // The search for the nearest hostile ship runs only once the timer is spent, not every frame.
    if (threatTimer > 0) {
        threatTimer -= seconds;
        return;
    }
    threatTimer = threatPeriod;
    const PhysicalObject* hostile =
        world ? world->getQueries().getNearestHostileShip(getFaction(), getPosition()) : nullptr;
    if (!hostile || hostile->getPosition().distance(getPosition()) > threatRange)
        return;
    underThreat = true;
    // Can only shorten the wait for the next ship: 20 s left becomes 1 s, while 0.4 s left stays
    // as it is.
    aiShipTimer = std::min(aiShipTimer, threatShipTimer);
    if (hangar)
        hangar->requestLaunch(false);
}

void AsteroidBase::rebalanceShares(float seconds)
{
    shareTimer -= seconds;
    if (shareTimer > 0)
        return;
    shareTimer = sharePeriod;
    // Each rule moves a share from one resource to others, so the sum stays at 0.999. With 1500
    // food, 2500 energy and 300 ore, food drops to 0.183, energy goes to 0.408, 0.258 and then
    // 0.108, and ore rises to 0.408, 0.558 and then 0.708. A new rule should give back what it
    // takes.
    float energy = 0.333f;
    float food = 0.333f;
    float ore = 0.333f;
    const int energyStock = base.getResource(Base::Energy);
    const int oreStock = base.getResource(Base::Ore);
    if (base.getResource(Base::Food) > 1000) {
        food -= 0.15f;
        energy += 0.075f;
        ore += 0.075f;
    }
    if (energyStock > 2000) {
        energy -= 0.15f;
        ore += 0.15f;
    }
    if (oreStock < 500 && energyStock > 2000) {
        energy -= 0.15f;
        ore += 0.15f;
    }
    if (energyStock < 500 && oreStock > 2000) {
        ore -= 0.15f;
        energy += 0.15f;
    }
    base.setShare(Base::Energy, energy);
    base.setShare(Base::Food, food);
    base.setShare(Base::Ore, ore);
}

void AsteroidBase::produce(float seconds)
{
    if (!shipyard)
        return;
    // The shipyard makes no progress while the launcher is busy, so a finished ship is handed over
    // only when the launcher is free to take it.
    if (!launcher->isLaunching())
        if (const Ship_LibraryObject* finished = shipyard->update(seconds))
            launcher->addBuiltShip(finished);
    Ship* launched = launcher->update(seconds);
    // A ship launched under another faction than the base now has joins none of its groups.
    if (launched && launched->getFactionIdHash() == getFactionIdHash())
        assignBuiltShip(launched);
    releaser->update(seconds);
}

// Production.

ShipLauncher* AsteroidBase::getActiveLauncher() const
{
    // Null for an inactive base or one that is not alive, even though the launcher itself still
    // exists.
    return base.isAlive() && isActive() ? launcher.get() : nullptr;
}

// Busy means a ship in the docking line, a newly built ship launching or a docked ship being
// released.
bool AsteroidBase::isIdle() const
{
    const bool launching = launcher && launcher->isLaunching();
    const bool releasing = releaser && releaser->isLaunching();
    return dockingShips.empty() && !launching && !releasing;
}

void AsteroidBase::stopProduction()
{
    if (!shipyard)
        return;
    shipyard->clearRally();
    shipyard->removeLast();
    shipyard->clearQueue();
}

void AsteroidBase::registerFactionShip(const Ship_LibraryObject* ship)
{
    // Ships of other factions are ignored, as is any call on a base without a shipyard.
    if (shipyard && ship && ship->faction == getFactionIdHash())
        shipyard->addBuildableShip(ship, false, false);
}

void AsteroidBase::registerFriendly(const Station_LibraryObject* station)
{
    // Platforms go with the faction of the base's definition, not with whoever holds the base now: the shipped
    // definitions name no faction, so a base the player holds builds them as well.
    const std::uint32_t designer = definition ? definition->faction : 0;
    if (!station || station->faction != designer)
        return;
    // Keeps each definition in the list once, however often it is registered.
    if (std::find(friendlyStationDefinitions.begin(), friendlyStationDefinitions.end(), station) ==
        friendlyStationDefinitions.end())
        friendlyStationDefinitions.push_back(station);
}

void AsteroidBase::restockShipyard()
{
    if (!shipyard)
        return;
    // Emptied first, so ships added through registerFactionShip are gone afterwards and just the
    // definition's own list is offered. IDs the library does not know are skipped.
    shipyard->clearBuildableShips();
    DataLibrary* library = world ? world->getLibrary() : nullptr;
    if (!library || !definition)
        return;
    for (std::uint32_t id : definition->shipyard.shipBuildList)
        if (const Ship_LibraryObject* ship = library->getShip(id))
            shipyard->addBuildableShip(ship, false, false);
}

void AsteroidBase::dispatchDeliveries(float seconds)
{
    if (!launcher || !world)
        return;
    // The base's own rule caps deliveries by every ship of its side, not only by the temporary transports the
    // world's rule counts, so that a side already in strength is not sent more.
    const auto request = base.takeDueRequest(seconds, deliveryPeriod, [this] {
        return world->getQueries().countShipsOfFactionAll(getFaction()) < deliveryShipLimit;
    });
    // A request whose transport cannot be found is dropped all the same.
    const Ship_LibraryObject* transport = request && request->requester ? chooseTransport() : nullptr;
    if (transport)
        launcher->addResourceRequest(transport, request->requester->getName(), request->kind);
}

// Prefers a random transport that the base's shipyard can build and falls back on the library's
// transport for the faction. The result is null when neither source has one, and callers must
// check for it.
const Ship_LibraryObject* AsteroidBase::chooseTransport() const
{
    if (const Ship_LibraryObject* own =
            shipyard ? shipyard->pickRandomBuildableOfClass(shipClassCode(ShipClass::Transport)) : nullptr)
        return own;
    const DataLibrary* library = world ? world->getLibrary() : nullptr;
    return library ? library->getTransportFor(getFactionIdHash()) : nullptr;
}

// Looks for an idle site before a queue: with the base's own yard at work and the second one free,
// the order goes to the second. Null means that neither can take the order now.
Shipyard* AsteroidBase::productionSite(const Ship_LibraryObject* definition) const
{
    const bool ownCanBuild = shipyard && shipyard->canBuild(definition);
    if (ownCanBuild && shipyard->isIdle() && !launcher->isLaunching())
        return shipyard.get();
    // The second site must be able to build it too, or the order would be lost there.
    if (altShipyard && altShipyard->canBuild(definition) && altShipyard->isIdle() &&
        !(altLauncher && altLauncher->isLaunching()))
        return altShipyard;
    // A busy yard still takes the order into its queue.
    return ownCanBuild ? shipyard.get() : nullptr;
}

// All three pointers are borrowed from the station and change together. They must not outlive it,
// so onObjectRemoved and releaseStations both clear them.
void AsteroidBase::setAltProductionSite(ShipyardStation* station)
{
    altSite = station;
    altShipyard = station ? station->getShipyard() : nullptr;
    altLauncher = station ? station->getShipLauncher() : nullptr;
}

void AsteroidBase::clearAltProductionSite()
{
    setAltProductionSite(nullptr);
}

// Orders one transport per call at most, and none when no type or no site is found.
void AsteroidBase::ensureTransport()
{
    if (static_cast<int>(transportShips.size()) >= forcePlan.maxTransports)
        return;
    const Ship_LibraryObject* transport = chooseTransport();
    if (Shipyard* site = transport ? productionSite(transport) : nullptr)
        site->addToQueue(transport, false);
}

// Capture ships and transports have lists of their own. The force plan splits all others between
// attack and defence, and is told whether this frame's check found a threat.
void AsteroidBase::assignBuiltShip(Ship* ship)
{
    if (!ship)
        return;
    if (shipClassOf(ship->getShipClass()) == ShipClass::Capture) {
        marineShips.push_back(ship);
        return;
    }
    if (shipClassOf(ship->getShipClass()) == ShipClass::Transport) {
        transportShips.push_back(ship);
        return;
    }
    if (forcePlan.chooseGroup(*ship, combatShips, defenseShips, shipyard.get(), underThreat) == ForcePlan::Defense)
        defenseShips.push_back(ship);
    else
        combatShips.push_back(ship);
}

Station* AsteroidBase::buildStation(std::uint32_t stationIdHash, const Ogre::Vector3& position,
                                    const Ogre::Quaternion& orientation)
{
    DataLibrary* library = world ? world->getLibrary() : nullptr;
    const Station_LibraryObject* station = library ? library->getStation(stationIdHash) : nullptr;
    // An ID the library does not know builds nothing (and costs nothing).
    if (!station)
        return nullptr;
    const BuildCostRecord& cost = station->buildCost;
    // Payment is taken before the station is created; a refused payment leaves nothing to undo.
    if (!base.spend(cost.energy, cost.food, cost.ore, cost.crew))
        return nullptr;
    ++stationsBuilt;
    const std::vector<AsteroidBase*>& bases = world->getAsteroidBases();
    const auto index = std::find(bases.begin(), bases.end(), this) - bases.begin();
    // Built from the base's position in the world's list and its running count: the fifth station
    // of the base at index 2 ends in " A25". The count is not lowered when creation fails, so the
    // next attempt gets another number.
    const std::string stationName = station->name + " A" + std::to_string(index) + std::to_string(stationsBuilt);
    Station* built = world->getFactories().createStation(&base, stationName, station->name, false, stationIdHash,
                                                         orientation, position, getFactionIdHash());
    if (built)
        builtStations.push_back(built);
    else
        base.addResources(cost.energy, cost.food, cost.ore, cost.crew);
    // A failed creation returns null after the full cost has been given back.
    return built;
}

// A missing definition and every class without a case here give a cap of 0.
int AsteroidBase::unitCapOf(const AsteroidBase_LibraryObject* definition, int shipClass)
{
    if (!definition)
        return 0;
    switch (shipClassOf(shipClass)) {
    case ShipClass::Fighter:
        return definition->fighterUnitMax;
    case ShipClass::Corvette:
        return definition->corvetteUnitMax;
    case ShipClass::Repair:
        return definition->repairUnitMax;
    case ShipClass::Mining:
        return definition->miningUnitMax;
    case ShipClass::Frigate:
        return definition->frigateUnitMax;
    case ShipClass::Capture:
        return definition->captureUnitMax;
    case ShipClass::Transport:
        return definition->transportUnitMax;
    case ShipClass::Tug:
        return definition->tugUnitMax;
    case ShipClass::Destroyer:
        return definition->destroyerUnitMax;
    default:
        return 0;
    }
}

// Looked up by the faction the base has now, so it has to be called again after each change of
// owner. Without a game state the link is set to null.
void AsteroidBase::refreshResearchLink()
{
    GameStateLink* game = world ? world->getGameState() : nullptr;
    base.setResearchManager(game ? game->getResearchManagerFor(getFactionIdHash()) : nullptr);
}

// Docking services of the missions and the modes.

void AsteroidBase::createDockObject()
{
    // An existing volume is kept, so repeated calls do not replace it.
    if (!dockingVolume && world && definition && definition->hasDock)
        dockingVolume =
            std::make_unique<DockingCollisionObject>(world, definition->dockPosition, definition->dockSize, this);
}

void AsteroidBase::destroyDockObject()
{
    // While the volume is gone getDockApproach refuses every ship, the hangar's own craft
    // included.
    dockingVolume.reset();
}

void AsteroidBase::toggleDockingArrows()
{
    if (arrowsNode)
        removeDockingArrows();
    else
        createDockingArrows();
}

void AsteroidBase::createDockingArrows()
{
    Ogre::SceneManager* scene = node ? node->getCreator() : nullptr;
    if (arrowsNode || !scene || !definition)
        return;
    // Ogre needs entity names to be unique within a scene, so the check above that no arrows exist
    // also prevents a clash of names.
    arrowsEntity = scene->createEntity(name + "dockingArrows", "dockingArrows.mesh");
    arrowsEntity->setCastShadows(false);
    arrowsEntity->setVisibilityFlags(dockingArrowsVisibility);
    arrowsEntity->setMaterialName("Line/Green");
    // With no query flags the arrows match no mask in Ogre scene queries, so they cannot be picked
    // in place of the base.
    arrowsEntity->setQueryFlags(0);
    // Moves the arrows from the docking arms along the negative Z axis by half the base's extent:
    // an extent of 400 puts them 200 units out.
    const Ogre::Vector3 offset(0, 0, -getMaxExtent() * 0.5f);
    arrowsNode = node->createChildSceneNode(definition->shipyard.dockingArms + offset);
    arrowsNode->yaw(Ogre::Degree(180));
    arrowsNode->setScale(dockingArrowsScale, dockingArrowsScale, dockingArrowsScale);
    arrowsNode->attachObject(arrowsEntity);
}

void AsteroidBase::removeDockingArrows()
{
    if (!arrowsNode)
        return;
    Ogre::SceneManager* scene = arrowsNode->getCreator();
    // Detached first so that the node does not hold an entity that is already destroyed.
    arrowsNode->detachAllObjects();
    scene->destroyEntity(arrowsEntity);
    arrowsNode->getParentSceneNode()->removeAndDestroyChild(arrowsNode);
    // Cleared because toggleDockingArrows reads this pointer to tell whether arrows are shown.
    arrowsNode = nullptr;
    arrowsEntity = nullptr;
}

bool AsteroidBase::allowsDockingOf(PhysicalObject* object) const
{
    // Hostile objects are refused here; for all others the station services decide.
    if (!object || !world || isHostileTo(object))
        return false;
    return world->getStationServices().canDockAtBase(object, const_cast<AsteroidBase*>(this));
}

void AsteroidBase::notifyOverworld()
{
    if (world)
        world->getStationServices().handleSpaceObjectEvent(this);
}

void AsteroidBase::kill()
{
    explodeAndRemove();
    markDirectlyKilled();
}

// Damage.

void AsteroidBase::takeDamage(float, bool, PhysicalObject* attacker, const Ogre::Vector3&, const Ogre::Quaternion&,
                              PhysicalObject*, WeaponType)
{
    // Of the whole hit only the attacker's faction is used, and a hit without an attacker records
    // none. The amount of damage has no effect here.
    setLastAttackerFaction(attacker ? attacker->getFaction() : nullptr);
}

void AsteroidBase::takeCrewDamage(int count)
{
    int lost = std::max(count, 0);
    base.removeCrew(lost);
    if (invaders.empty())
        return;
    // The loss strikes both sides: the base's crew and one random invader group lose the same
    // count. A count of 5 removes a group of 3 altogether, so the groups that remain are always
    // above zero.
    InvaderGroup& group = invaders[static_cast<size_t>(randomInt(static_cast<int>(invaders.size())))];
    group.count -= count;
    invaders.erase(std::remove_if(invaders.begin(), invaders.end(), [](const InvaderGroup& g) { return g.count <= 0; }),
                   invaders.end());
}

// Docking.

Ship* AsteroidBase::ownCraft(const PhysicalObject* object) const
{
    return hangar ? hangar->findLaunchedCraft(object) : nullptr;
}

bool AsteroidBase::canDock(PhysicalObject* object) const
{
    if (!object || object->getObjectType() != ObjectType::Ship)
        return false;
    // Tested before the size, so craft launched from the base's own hangar may return whatever
    // their size group.
    if (ownCraft(object))
        return true;
    return shipClassSizeGroup(static_cast<const Ship*>(object)->getSizeClass()) <= largestDockingSizeGroup;
}

// Grants an approach or tells the ship to wait. The hangar guides its own craft; other ships form
// a line in which each keeps its distance from those ahead. Position and direction are given in
// the base's own frame, unlike the world point from entryPointFor.
bool AsteroidBase::getDockApproach(PhysicalObject* object, Ogre::Vector3& position, Ogre::Vector3& direction) const
{
    if (!dockingVolume || !object || object->getObjectType() != ObjectType::Ship)
        return false;
    auto* ship = static_cast<Ship*>(object);
    if (Ship* craft = ownCraft(ship))
        return hangar->getDockApproach(craft, position, direction);
    // Only the ships ahead in the docking order hold a ship back.
    const auto own = std::find(dockingShips.begin(), dockingShips.end(), ship);
    // A ship with an extent of 20 needs 100 units to every ship ahead of it. One not yet in line
    // has the whole line ahead, as the search then yields the end.
    const float gap = dockingGapExtents * ship->getMaxExtent();
    for (auto ahead = dockingShips.begin(); ahead != own; ++ahead)
        if ((*ahead)->getPosition().squaredDistance(ship->getPosition()) < gap * gap)
            return false;
    // A ship joins the line only once it is granted an approach, so a waiting ship does not block
    // others. The search result must not be used after this, because push_back can invalidate it.
    if (own == dockingShips.end())
        dockingShips.push_back(ship);
    position = definition->shipyard.dockingArms;
    direction = Ogre::Vector3::NEGATIVE_UNIT_Z;
    return true;
}

void AsteroidBase::onDocked(PhysicalObject* object)
{
    // Leaving the line frees the gap for the ships behind.
    eraseFirst(dockingShips, object);
    if (const Ship* craft = ownCraft(object))
        hangar->releaseCraftSlot(craft);
}

// Takes a docked ship in for good: its crew joins the base if both are of one faction and
// otherwise fights it as invaders, and the ship itself is finished.
void AsteroidBase::undock(PhysicalObject* object)
{
    if (!object || object->getObjectType() != ObjectType::Ship)
        return;
    // The base's own craft go back into its bay, an ore drone handing over its load first; absorbing them
    // would lose the ore and leave the bay short of a craft for good.
    if (Ship* craft = ownCraft(object)) {
        takeBackCraft(*craft);
        return;
    }
    auto* ship = static_cast<Ship*>(object);
    if (ship->getFactionIdHash() == getFactionIdHash())
        base.addCrew(ship->getCrew());
    else
        addInvaders(ship->getCrew(), ship->getFactionIdHash());
    // Marked before the overworld hears of the docking, so that its record of the ship sees it.
    ship->setTakenInByStation();
    if (world)
        world->getOverworldRelays().reportStationEvent(ship, this);
    ship->setFinished();
}

void AsteroidBase::takeBackCraft(Ship& craft)
{
    // Read before the rocks are destroyed, since the load may no longer be known afterwards.
    const int ore = craft.getOreLoad();
    if (craft.isCarryingOre()) {
        // The rocks are used up here: left floating they could be mined and delivered a second time.
        craft.getDocks().destroyCarriedOreRocks(true);
        base.addResourceByType(Base::Ore, ore);
    }
    hangar->dockCraft(&craft);
}

// Gives a world point in front of the docking arms, further out for longer ships: a length of 40
// puts it 50 units along the base's negative Z axis. The offset is built in the base's frame and
// then turned by its orientation.
Ogre::Vector3 AsteroidBase::entryPointFor(float length) const
{
    const Ogre::Vector3 arms = definition ? definition->shipyard.dockingArms : Ogre::Vector3::ZERO;
    return getPosition() + getOrientation() * (arms + Ogre::Vector3(0, 0, -length * dockEntryLengths));
}

Ogre::Vector3 AsteroidBase::getDockEntryPoint(PhysicalObject* object) const
{
    // No object counts as length 0, which gives the docking arms themselves.
    return entryPointFor(object ? object->getSize().z : 0);
}

Ogre::Vector3 AsteroidBase::getLaunchPoint(const Ogre::Vector3& size) const
{
    return entryPointFor(size.z);
}

Ogre::Vector3 AsteroidBase::getLaunchPosition(PhysicalObject* object) const
{
    if (!shipyard || !object || object->getObjectType() != ObjectType::Ship)
        return Ogre::Vector3::ZERO;
    // This call reserves a rally slot for the ship and does not merely read a position;
    // releaseRallyPoint gives the slot back.
    return shipyard->reserveRallyPosition(static_cast<Ship*>(object));
}

void AsteroidBase::releaseRallyPoint(PhysicalObject* object)
{
    if (shipyard)
        shipyard->releaseRallySlot(object);
}

// Removal.

void AsteroidBase::eraseFromGroups(const PhysicalObject* object)
{
    // Stops at the first list that held the ship, relying on assignBuiltShip putting each ship in
    // just one.
    for (std::vector<Ship*>* group : {&combatShips, &defenseShips, &marineShips, &transportShips})
        if (eraseFirst(*group, object))
            return;
}

// The base keeps plain pointers to ships and stations, so each list and helper has to drop an
// object here before it is gone. A new member that holds such pointers needs its own line.
void AsteroidBase::onObjectRemoved(PhysicalObject* object)
{
    PhysicalObject::onObjectRemoved(object);
    if (object == this)
        return;
    if (hangar)
        hangar->onObjectRemoved(object);
    eraseFromGroups(object);
    // The second site goes with its station, whatever list the station was in.
    if (object == altSite)
        clearAltProductionSite();
    // This branch returns early, so the second production site has to be cleared before it. Losing
    // a station sets the wait for the next one to 300 s.
    if (eraseFirst(builtStations, object)) {
        aiStationTimer = lostStationTimer;
        return;
    }
    eraseFirst(dockingShips, object);
    if (shipyard)
        shipyard->onObjectRemoved(object);
    if (releaser)
        releaser->onObjectRemoved(object);
    base.removeDeliveryRequestsOf(object);
}

// Invasion and owners.

void AsteroidBase::setFaction(Faction* faction)
{
    // Done first so that the faction type tested below is already the new one.
    PhysicalObject::setFaction(faction);
    if (getFactionType() != FactionType::Player)
        return;
    // A player decides the shares himself, so rebalanceShares must stop, and the base is made
    // active for him.
    aiEconomy = false;
    setActive(true);
}

// Keeps one group per faction, so crews that arrive in several ships fight as one: 20 and later 15
// of the same faction make a group of 35.
void AsteroidBase::addInvaders(int count, std::uint32_t factionIdHash)
{
    if (count <= 0)
        return;
    for (InvaderGroup& group : invaders) {
        if (group.faction == factionIdHash) {
            group.count += count;
            return;
        }
    }
    invaders.push_back({count, factionIdHash});
}

int AsteroidBase::getInvaderCount() const
{
    int total = 0;
    for (const InvaderGroup& group : invaders)
        total += group.count;
    return total;
}

void AsteroidBase::switchStationForUpkeep(bool paid)
{
    if (!world)
        return;
    // The base's stations walked here: the world's station query filters by a flag the upkeep rule does not use.
    std::vector<Station*> candidates;
    // Picks stations whose state disagrees with the payment: paid looks for those switched off,
    // unpaid for those still running. One of them at random is then switched, so each call changes
    // one station at most.
    for (Station* station : world->getStations())
        if (station->getBase() == &base && !station->isRemoved() && !station->isFinished() &&
            station->isDisabledDueToUpkeep() == paid)
            candidates.push_back(station);
    if (!candidates.empty())
        candidates[static_cast<size_t>(randomInt(static_cast<int>(candidates.size())))]->setDisabledDueToUpkeep(!paid);
}

void AsteroidBase::offerPlayerSideShips()
{
    if (!world)
        return;
    world->getStationServices().onStationBuilt(this);
    world->getStationServices().onPlayerStationLost(this);
}

std::string AsteroidBase::getInvaderLine() const
{
    return hasInvaders() ? "Invaders: " + std::to_string(getInvaderCount()) + "\n" : std::string();
}

void AsteroidBase::invasionStep(float seconds)
{
    // Renewed in every frame with invaders, so the crew does not grow while the fighting lasts.
    base.suspendGrowth(invasionGrowthPause);
    invasionTimer -= seconds;
    if (invasionTimer > 0)
        return;
    invasionTimer = invasionPeriod;
    invasionRound();
}

void AsteroidBase::invasionRound()
{
    // Neighbouring groups fight each other, and each such fight also costs the base crew. With
    // three groups the middle one fights twice; a single group skips this loop.
    for (size_t i = 0; i + 1 < invaders.size(); ++i) {
        invaders[i].count -= randomInt(10);
        invaders[i + 1].count -= randomInt(10);
        int lost = randomInt(10);
        base.removeCrew(lost);
    }
    if (base.getCrew() >= 1) {
        // While crew remains, each group loses 4 to 6 and costs the base 10 to 14, so two groups
        // together take 20 to 28 per round.
        for (InvaderGroup& group : invaders) {
            group.count -= randomInt(3) + 4;
            int lost = randomInt(5) + 10;
            base.removeCrew(lost);
        }
    }
    // Beaten groups are removed before a winner is sought, so only a group with survivors can take
    // the base.
    invaders.erase(std::remove_if(invaders.begin(), invaders.end(), [](const InvaderGroup& g) { return g.count <= 0; }),
                   invaders.end());
    // The base holds out while it has any crew left, whatever the strength of the invaders.
    if (base.getTotalCrew() > 0)
        return;
    if (invaders.empty()) {
        abandon();
        return;
    }
    // Ties go to the group that came first.
    const auto winner =
        std::max_element(invaders.begin(), invaders.end(),
                         [](const InvaderGroup& a, const InvaderGroup& b) { return a.count < b.count; });
    takeOver(winner->faction);
}

// Turns the winning group into the base's crew and then changes the owner. Other groups stay in
// the list and go on fighting the new owner. A faction without a group here adds no crew but can
// still take the base.
void AsteroidBase::takeOver(std::uint32_t factionIdHash)
{
    const auto group = std::find_if(invaders.begin(), invaders.end(),
                                    [factionIdHash](const InvaderGroup& g) { return g.faction == factionIdHash; });
    if (group != invaders.end()) {
        base.addCrew(group->count);
        invaders.erase(group);
    }
    if (launcher)
        launcher->flush();
    changeOwner(factionIdHash);
}

void AsteroidBase::releaseStations()
{
    // The world releases the stations that belong to the base; a listed station that does not point back at it
    // (one read back from a save) is released here too.
    std::vector<Station*> strays;
    // Gathered before the world releases its stations, as that may change the base a station
    // points at. Without a world every listed station counts as a stray.
    for (Station* station : builtStations)
        if (!world || station->getBase() != &base)
            strays.push_back(station);
    if (world)
        world->getOwnership().releaseStationsOfBase(&base);
    for (Station* station : strays)
        station->abandon();
    builtStations.clear();
    // A released station builds for the base no more.
    clearAltProductionSite();
}

// Hands the base to another faction and resets what belonged to the old one. The order matters:
// stations are released under the old faction, while the research link, the shipyard stock and the
// economy mode are read from the new one. Naming the present owner changes nothing.
void AsteroidBase::changeOwner(std::uint32_t factionIdHash)
{
    if (getFactionIdHash() == factionIdHash)
        return;
    // A faction the world does not know takes nothing over.
    if (world && !world->getFaction(factionIdHash, false))
        return;
    // The stations go first, while they still belong to the base: its change of sides makes them let go of it.
    releaseStations();
    if (world)
        world->getOwnership().setObjectFactionById(this, factionIdHash);
    else
        setFactionById(factionIdHash);
    // A faction the world does not know takes nothing over.
    if (getFactionIdHash() != factionIdHash)
        return;
    if (world)
        world->getOwnership().onBaseCaptured(this, getFaction());
    // With plain faction materials the hull shows its new owner.
    if (world && world->isBareBones())
        applyFactionMaterial();
    // The new owner starts with the first attack period again and waits 20 s for ships and 60 s
    // for stations.
    attackPeriod = initialAttackPeriod;
    aiShipTimer = capturedShipTimer;
    aiStationTimer = capturedStationTimer;
    combatShips.clear();
    // Evaluated after the change, so it follows the new owner's type.
    aiEconomy = getFactionType() != FactionType::Player;
    if (aiEconomy)
        bOffensive = true;
    refreshResearchLink();
    friendlyStationDefinitions.clear();
    // Starts again from the definition's build list, since ships registered for the former faction
    // should no longer be offered.
    restockShipyard();
    if (world)
        world->showEconomyMessage("Asteroid base: " + getColouredName() + " is under new ownership.",
                                  baseMessageSeconds, getFactionIdHash());
    if (shipyard) {
        shipyard->clearRally();
        shipyard->clearQueues();
    }
    if (hangar)
        hangar->setAutoLaunch(true);
    offerPlayerSideShips();
    // Without this the next update of an active base would abandon it at once if it had died
    // before. Resuming growth ends the pause that invasionStep keeps renewing.
    base.setAlive(true);
    base.resumeGrowth();
}

void AsteroidBase::abandon()
{
    // A base of the player is not abandoned, even when its crew is gone.
    if (getFactionType() == FactionType::Player)
        return;
    if (world)
        setFactionPointer(world->getPlayerFaction());
    base.setResearchManager(nullptr);
    if (world) {
        world->getEventRelays().refreshTacticalObject(this);
        world->showEconomyMessage("Asteroid base: " + getColouredName() + " has been abandoned.", baseMessageSeconds,
                                  getFactionIdHash());
    }
    if (launcher)
        launcher->flush();
    // Also clears the second production site, so no order can go to a station that has left the
    // base.
    releaseStations();
    // From here on update skips economy and production, and getActiveLauncher returns null, until
    // changeOwner sets the base alive again.
    base.setAlive(false);
}
