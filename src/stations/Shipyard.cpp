/*
 * Carries ship orders from queue to finished definition, then finds places for the launched ships
 * to gather. Each update first tries to turn a queue entry into a paid job, by one line or two
 * depending on the home, then counts the job timers down and returns a definition whose time has
 * run out. Repeat entries reach a job by way of the build queue, where they are tested for
 * buildability again. New and loaded jobs share startJob, which takes no payment itself. Rally
 * slots are independent of production: sendToRally hands them out, and a new rally point deals
 * them out afresh.
 */
#include "stations/Shipyard.h"

#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/ShipClass.h"
#include "data/Ship_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/Random.h"
#include "framework/SceneHelpers.h"
#include "framework/XmlWrite.h"
#include "objects/Gate.h"
#include "objects/PhysicalObject.h"
#include "ships/Ship.h"
#include "stations/Base.h"
#include "world/WorldFactory.h"

#include <OgreMeshManager.h>

#include <algorithm>
#include <cmath>

namespace {

// Multiplied by the home's x size, so a home 400 wide puts the default rally point 500 from its
// position.
constexpr float rallyHomeWidths = 1.25f;
// Multiplied by the summed widths of two neighbours in the line, which leaves a gap that grows
// with the ships.
constexpr float rallyLineSpacing = 1.1f;
constexpr float rallyFanStep = 50.0f;
constexpr float rallyPatrolRadius = 500.0f;

bool isFighter(const Ship_LibraryObject* definition)
{
    return definition->shipClass == Shipyard::fighterClass;
}

// Writes the definitions' text IDs, which findDefinition hashes again on loading. An empty list
// leaves no element at all, so a reader has to accept that it is absent.
void writeShipIdList(std::ostream& stream, const char* listName,
                     const std::vector<const Ship_LibraryObject*>& definitions)
{
    if (definitions.empty())
        return;
    writeXmlOpenTag(stream, listName, 2);
    for (const Ship_LibraryObject* definition : definitions)
        writeXmlString(stream, "shipID", definition->objectID, 3);
    // The closing tag is made by handing the open-tag writer a name with a leading slash.
    writeXmlOpenTag(stream, std::string("/") + listName, 2);
}

template <class List>
bool listHas(const List& list, const Ship_LibraryObject* definition)
{
    return std::find(list.begin(), list.end(), definition) != list.end();
}

} // namespace

// The given IDs skip the ship class check, so maxShipClass limits only later calls that ask for
// it. Without a world or its library the buildable list stays empty, and addToQueue then refuses
// everything.
Shipyard::Shipyard(PhysicalObject* owner, Base* base, WorldFactory* world, const Faction* faction, int maxShipClass,
                   const std::vector<std::uint32_t>& shipIds, const std::string& name)
    : owner(owner), base(base), world(world), faction(faction), maxShipClass(maxShipClass), name(name)
{
    DataLibrary* library = world ? world->getLibrary() : nullptr;
    if (!library)
        return;
    for (std::uint32_t id : shipIds)
        if (const Ship_LibraryObject* definition = library->getShip(id))
            addBuildableShip(definition, false, false);
}

Shipyard::~Shipyard()
{
    // Cancelling the jobs calls into the base and the world's fleet. Both must still be alive
    // here, or the base must have been set to null through setBase, in which case the refund is
    // left out.
    clearQueues();
}

PhysicalObject* Shipyard::getHomeObject() const
{
    if (owner)
        return owner;
    return world ? world->getPlayerGate() : nullptr;
}

// Decides between the one-line and two-line rules for both update and hasLineFor. It dereferences
// the home, so callers test for null first.
bool Shipyard::isTwoLineHome(const PhysicalObject* home)
{
    const ObjectType kind = home->getObjectType();
    return kind == ObjectType::Gate || kind == ObjectType::AsteroidBase;
}

bool Shipyard::isPlayerSide() const
{
    return faction && faction->getType() == FactionType::Player;
}

// Adding.

bool Shipyard::addToQueue(const Ship_LibraryObject* definition, bool refuseDuplicates)
{
    // The duplicate test looks at the queue alone: a definition that is already under manufacture
    // can still be queued.
    if (!definition || (refuseDuplicates && listHas(queue, definition)) || !canBuild(definition))
        return false;
    queue.push_back(definition);
    return true;
}

bool Shipyard::addToRepeatQueue(const Ship_LibraryObject* definition)
{
    // Duplicates are refused here without exception, so one turn of the rotation gives each
    // definition a single place.
    if (!definition || !canBuild(definition) || listHas(repeatQueue, definition))
        return false;
    repeatQueue.push_back(definition);
    return true;
}

void Shipyard::addBuildableShip(const Ship_LibraryObject* definition, bool checkShipClass, bool fromTrigger)
{
    if (!definition || canBuild(definition))
        return;
    // A ship is too large only if both of its classes exceed the limit. With a limit of 3, classes
    // 5 and 3 pass, while 5 and 4 are turned away unless the definition is allowed in every
    // shipyard.
    const bool tooLarge = maxShipClass < definition->shipClass && maxShipClass < definition->sizeShipClass;
    if (checkShipClass && !definition->bEveryShipyardOk && tooLarge)
        return;
    buildableShips.push_back(definition);
    // Recorded separately because save writes this list and not the whole buildable list. A
    // trigger for a definition that is already buildable returns above and is not recorded.
    if (fromTrigger)
        triggerShips.push_back(definition);
}

// Paying.

bool Shipyard::canBuild(const Ship_LibraryObject* definition) const
{
    return listHas(buildableShips, definition);
}

bool Shipyard::canAfford(const Ship_LibraryObject* definition) const
{
    const BuildCostRecord& cost = definition->buildCost;
    return base && base->canAfford(cost.energy, cost.food, cost.ore, cost.crew);
}

// True means the cost has been taken, so the caller has to start the job at once. Without a base
// it is false and nothing new starts.
bool Shipyard::tryPay(const Ship_LibraryObject* definition)
{
    const BuildCostRecord& cost = definition->buildCost;
    return base && base->spend(cost.energy, cost.food, cost.ore, cost.crew);
}

// Frame.

const Ship_LibraryObject* Shipyard::update(float dt)
{
    lastFrameTime = dt;
    const PhysicalObject* home = getHomeObject();
    // Without a home everything stands still: no job starts and no timer runs.
    if (!home)
        return nullptr;
    if (isTwoLineHome(home))
        updateTwoLines();
    else
        updateSingleLine();
    // A job started just above is already in this list, so the current frame counts towards its
    // build time.
    for (size_t i = 0; i < jobs.size(); ++i) {
        jobs[i].manufacturingTimer -= lastFrameTime;
        // The test is strict: a timer at exactly 0 finishes in the next frame that has time to
        // subtract. finishJob erases from the list being walked, so the loop must be left at once.
        if (jobs[i].manufacturingTimer < 0)
            return finishJob(i);
        if (buildVisual)
            buildVisual->step(lastFrameTime);
    }
    return nullptr;
}

void Shipyard::updateSingleLine()
{
    if (queue.empty()) {
        // The fed entry is not started in this call; the next update finds it in the queue.
        feedRepeat();
        return;
    }
    if (!jobs.empty())
        return;
    // Every definition is accepted, so for a side without caps this is simply the front of the
    // queue. On the player's side null means that each queued class is at its cap, and the repeat
    // queue may then offer another class.
    const Ship_LibraryObject* next = pickFirst([](const Ship_LibraryObject*) { return true; });
    if (!next) {
        feedRepeat();
        return;
    }
    if (tryPay(next))
        startJob(next);
}

void Shipyard::updateTwoLines()
{
    // Feeding comes before the empty test so that a repeat entry can be paid and started in the
    // same frame.
    feedRepeatTwoLines();
    if (queue.empty() || jobs.size() >= 2)
        return;
    if (!isBuildingClass(fighterClass)) {
        const Ship_LibraryObject* fighter = pickFirst(isFighter);
        // At most one job starts per call. A fighter the base cannot pay does not return here, so
        // the other line still gets its chance below.
        if (fighter && tryPay(fighter)) {
            startJob(fighter);
            return;
        }
    }
    if (isBuildingNonFighter())
        return;
    const Ship_LibraryObject* other = pickFirst([](const Ship_LibraryObject* d) { return !isFighter(d); });
    if (!other) {
        feedRepeat();
        return;
    }
    if (tryPay(other))
        startJob(other);
}

// Accepts narrows the search to one line's ships. The result stays in the queue, because payment
// may still fail; startJob takes it out.
template <class Accepts>
const Ship_LibraryObject* Shipyard::pickFirst(Accepts accepts)
{
    if (!isPlayerSide() || !world) {
        const auto found = std::find_if(queue.begin(), queue.end(), accepts);
        return found == queue.end() ? nullptr : *found;
    }
    // The player's side passes over candidates whose class is at its cap; the first one the cap allows moves to
    // the front of the queue.
    const auto found = std::find_if(queue.begin(), queue.end(), [&](const Ship_LibraryObject* definition) {
        return accepts(definition) && world->canAddShipOfClass(definition->shipClass);
    });
    if (found == queue.end())
        return nullptr;
    // The skipped entries keep their order: with C chosen, A, B, C becomes C, A, B. The move
    // remains even if the payment then fails.
    std::rotate(queue.begin(), found, found + 1);
    return queue.front();
}

// Offers the front repeat entry to the build queue and moves it to the back, whether or not it was
// accepted: A, B, C becomes B, C, A. Refusing duplicates matters because this can run every frame
// while caps block the queue, which would otherwise grow without end.
void Shipyard::feedRepeat()
{
    if (repeatQueue.empty() || !jobs.empty())
        return;
    addToQueue(repeatQueue.front(), true);
    std::rotate(repeatQueue.begin(), repeatQueue.begin() + 1, repeatQueue.end());
}

// Feeds at most one entry per call, fighters first, and only to a line with nothing queued or
// under manufacture. That is why duplicates need no refusal here.
void Shipyard::feedRepeatTwoLines()
{
    if (repeatQueue.empty())
        return;
    const auto firstFighter = std::find_if(repeatQueue.begin(), repeatQueue.end(), isFighter);
    if (firstFighter != repeatQueue.end() && !isBuildingClass(fighterClass) && countQueuedOfClass(fighterClass) == 0) {
        addToQueue(*firstFighter, false);
        // Rotating from the found entry sends it to the end and leaves those before it alone. With
        // fighters F1, F2 and another ship N, the list F1, N, F2 becomes N, F2, F1, so F2 is next
        // in the fighter line.
        std::rotate(firstFighter, firstFighter + 1, repeatQueue.end());
        return;
    }
    if (isBuildingNonFighter() || countQueuedNotOfClass(fighterClass) > 0)
        return;
    const auto firstOther =
        std::find_if(repeatQueue.begin(), repeatQueue.end(), [](const Ship_LibraryObject* d) { return !isFighter(d); });
    if (firstOther == repeatQueue.end())
        return;
    addToQueue(*firstOther, false);
    std::rotate(firstOther, firstOther + 1, repeatQueue.end());
}

// Jobs.

bool Shipyard::hasLineFor(const Ship_LibraryObject* definition) const
{
    const PhysicalObject* home = getHomeObject();
    if (!home || !isTwoLineHome(home))
        return jobs.empty();
    return isFighter(definition) ? !isBuildingClass(fighterClass) : !isBuildingNonFighter();
}

// Expects the job to be paid for and its line to be free; neither is tested here. A loaded job may
// have no queue entry, so a failed search is normal.
void Shipyard::startJob(const Ship_LibraryObject* definition)
{
    BuildJob job{definition, false, definition->buildCost.buildTime};
    const auto queued = std::find(queue.begin(), queue.end(), definition);
    if (queued != queue.end())
        queue.erase(queued);
    if (isPlayerSide() && world) {
        // The flag remembers that a place was taken under the cap, so that cancelLastJob gives
        // back exactly what this job holds.
        job.countedAgainstCap = true;
        world->getFleet().incrementShipCountOfClass(definition->shipClass);
    }
    jobs.push_back(job);
    startBuildVisual();
}

void Shipyard::startBuildVisual()
{
    // The old visual goes before any of the early returns, so none is left over from an earlier
    // job when a new one cannot be shown.
    buildVisual.reset();
    if (!buildVisualEnabled || !owner || !world || jobs.empty())
        return;
    const Ship_LibraryObject* definition = jobs.front().definition;
    Ogre::MeshManager& meshes = Ogre::MeshManager::getSingleton();
    // Tested before loading, since Ogre throws when asked to load a mesh it cannot find. The job
    // itself runs on without a visual.
    if (!meshExists(definition->meshName))
        return;
    const Ogre::MeshPtr mesh =
        meshes.load(definition->meshName, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    StationConstruction::Placement placement;
    placement.shipScene = world->getShipSceneManager();
    placement.tacticalScene = world->getTacticalSceneManager();
    if (faction)
        placement.tacticalMaterial = faction->getBuildTacticalMaterial();
    placement.position = owner->getPosition();
    placement.orientation = owner->getOrientation();
    buildVisual = std::make_unique<StationConstruction>("ship build manual" + owner->getName(), mesh.get(),
                                                        definition->buildCost.buildTime, placement);
}

// Unlike a cancel, this gives back neither the cost nor the place under the class cap.
const Ship_LibraryObject* Shipyard::finishJob(size_t index)
{
    ++builtCount;
    // Copied out before the erase, which destroys the job it is read from.
    const Ship_LibraryObject* definition = jobs[index].definition;
    jobs.erase(jobs.begin() + static_cast<std::ptrdiff_t>(index));
    buildVisual.reset();
    return definition;
}

// Removing.

void Shipyard::removeLast()
{
    if (!repeatQueue.empty())
        repeatQueue.pop_back();
    else if (!queue.empty())
        queue.pop_back();
    else
        cancelLastJob();
}

void Shipyard::cancelLastJob()
{
    if (jobs.empty())
        return;
    // This reference points into the vector, so the refund and the cap count must be settled
    // before pop_back.
    const BuildJob& job = jobs.back();
    const BuildCostRecord& cost = job.definition->buildCost;
    if (base)
        base->addResources(cost.energy, cost.food, cost.ore, cost.crew);
    if (job.countedAgainstCap && world)
        world->getFleet().decrementShipCountOfClass(job.definition->shipClass);
    jobs.pop_back();
    buildVisual.reset();
}

void Shipyard::clearQueue()
{
    queue.clear();
}

void Shipyard::clearQueues()
{
    clearQueue();
    // removeLast takes repeat entries before jobs, so with two repeat entries and one job the
    // first two calls empty the repeat queue and the third cancels the job. Every call removes
    // something, so the loop ends.
    while (!jobs.empty())
        removeLast();
    repeatQueue.clear();
}

// Queries.

bool Shipyard::isBuildingNonFighter() const
{
    return std::any_of(jobs.begin(), jobs.end(), [](const BuildJob& job) { return !isFighter(job.definition); });
}

int Shipyard::countJobsOfClass(int shipClass) const
{
    return static_cast<int>(std::count_if(
        jobs.begin(), jobs.end(), [shipClass](const BuildJob& job) { return job.definition->shipClass == shipClass; }));
}

int Shipyard::countQueuedOfClass(int shipClass) const
{
    return static_cast<int>(std::count_if(
        queue.begin(), queue.end(), [shipClass](const Ship_LibraryObject* d) { return d->shipClass == shipClass; }));
}

int Shipyard::countQueuedNotOfClass(int shipClass) const
{
    return static_cast<int>(queue.size()) - countQueuedOfClass(shipClass);
}

const Ship_LibraryObject* Shipyard::pickRandomBuildableOfClass(int shipClass) const
{
    std::vector<const Ship_LibraryObject*> matching;
    for (const Ship_LibraryObject* definition : buildableShips)
        if (definition->shipClass == shipClass)
            matching.push_back(definition);
    // An empty list has no valid index to draw, so it is answered with null before the random
    // pick.
    if (matching.empty())
        return nullptr;
    return matching[static_cast<size_t>(randomInt(static_cast<int>(matching.size())))];
}

// Running jobs are left out because their cost was taken when they started. The counters are added
// to, not reset, so the caller sets their starting values.
void Shipyard::sumQueueCosts(int& energy, int& ore, int& crew) const
{
    for (const Ship_LibraryObject* definition : queue) {
        energy += definition->buildCost.energy;
        ore += definition->buildCost.ore;
        crew += definition->buildCost.crew;
    }
}

std::vector<std::string> Shipyard::getJobLines() const
{
    std::vector<std::string> lines;
    for (const BuildJob& job : jobs) {
        // Rounding up keeps a job with time left from reading zero: 0.001 becomes 0.01, and 12.341
        // becomes 12.35.
        const float rounded = std::ceil(job.manufacturingTimer * 100.0f) * 0.01f;
        lines.push_back(job.definition->name + " - " + formatReal(rounded));
    }
    return lines;
}

std::vector<std::string> Shipyard::getProductionLines() const
{
    std::vector<std::string> lines;
    for (const BuildJob& job : jobs)
        lines.push_back("Building: " + job.definition->name + " " + formatReal(job.manufacturingTimer));
    for (const Ship_LibraryObject* definition : queue)
        lines.push_back(definition->name);
    return lines;
}

// Saved state.

void Shipyard::save(std::ostream& stream) const
{
    writeXmlOpenTag(stream, "shipyard", 1);
    for (const BuildJob& job : jobs) {
        writeXmlOpenTag(stream, "shipBeingBuilt", 2);
        writeXmlString(stream, "shipID", job.definition->objectID, 3);
        writeXmlReal(stream, "manufacturingTimer", job.manufacturingTimer, 3);
        writeXmlOpenTag(stream, "/shipBeingBuilt", 2);
    }
    writeXmlInt(stream, "builtCount", builtCount, 2);
    writeShipIdList(stream, "queue", queue);
    writeShipIdList(stream, "repeatQueue", repeatQueue);
    saveRally(stream);
    writeShipIdList(stream, "triggerShipListForBuilding", triggerShips);
    writeXmlOpenTag(stream, "/shipyard", 1);
}

const Ship_LibraryObject* Shipyard::findDefinition(const std::string& id) const
{
    DataLibrary* library = world ? world->getLibrary() : nullptr;
    return library && !id.empty() ? library->getShip(hashString(id)) : nullptr;
}

// No payment is taken for a loaded job. startJob sets the full build time, which the saved timer
// then replaces; without a saved timer the job starts from the beginning.
void Shipyard::loadJob(const XmlNode* shipId, const XmlNode* timer)
{
    const Ship_LibraryObject* definition = findDefinition(readXmlString(shipId));
    // A job for a line that already runs one would build two ships at once on it: it is dropped.
    if (!definition || !hasLineFor(definition))
        return;
    startJob(definition);
    if (timer)
        jobs.back().manufacturingTimer = readXmlReal(timer);
}

void Shipyard::load(XmlNode* ownerElement)
{
    XmlNode* element = findChild(ownerElement, "shipyard");
    if (!element)
        return;
    // A single job may also stand directly in the element, as a bare ID and timer. It is read
    // first and so takes its line ahead of the listed jobs.
    if (const XmlNode* olderJob = findChild(element, "shipID"))
        loadJob(olderJob, findChild(element, "manufacturingTimer"));
    // Jobs are read before the queue because startJob removes a matching queue entry: in the other
    // order, a queued ship of the same definition would be lost.
    while (XmlNode* saved = findChild(element, "shipBeingBuilt")) {
        loadJob(findChild(saved, "shipID"), findChild(saved, "manufacturingTimer"));
        // Removing the element that was just read is what moves the loop on. It also changes the
        // caller's tree, so these jobs cannot be read from it a second time.
        element->remove_node(saved);
    }
    // A negative saved count is raised to 0.
    if (const XmlNode* saved = findChild(element, "builtCount"))
        builtCount = std::max(readXmlInt(saved), 0);
    // Pushed directly rather than through addToQueue, whose buildable test would refuse trigger
    // definitions that are restored only further down. IDs the library does not know are skipped.
    for (const std::string& id : readChildXmlStringList(findChild(element, "queue"), "shipID"))
        if (const Ship_LibraryObject* definition = findDefinition(id))
            queue.push_back(definition);
    if (XmlNode* rally = findChild(element, "rally"))
        loadRally(rally);
    // Trigger definitions are buildable again before the repeat orders that name them are read back.
    for (const std::string& id : readChildXmlStringList(findChild(element, "triggerShipListForBuilding"), "shipID"))
        addBuildableShip(findDefinition(id), false, true);
    for (const std::string& id : readChildXmlStringList(findChild(element, "repeatQueue"), "shipID"))
        addToRepeatQueue(findDefinition(id));
}

// Rally.

void Shipyard::setRallyPoint(const Ogre::Vector3& point)
{
    clearRallyShip();
    rallyPointSet = true;
    rallyPoint = point;
    reassignRallies();
}

// Ships already in slots keep them and get no new order here; ships sent afterwards form up on
// this one and take no slot. Passing null leaves neither a point nor a ship.
void Shipyard::setRallyShip(Ship* ship)
{
    clearRallyPoint();
    rallyShip = ship;
}

void Shipyard::clearRally()
{
    clearRallyShip();
    clearRallyPoint();
    clearRallySlots();
}

void Shipyard::clearRallyPoint()
{
    rallyPointSet = false;
    rallyPoint = Ogre::Vector3::ZERO;
}

void Shipyard::clearRallyShip()
{
    rallyShip = nullptr;
}

Ogre::Vector3 Shipyard::getRallyPoint() const
{
    // Without a home there is nothing to stand beside: the unset point (zero) is answered.
    const PhysicalObject* home = getHomeObject();
    if (rallyPointSet || !home)
        return rallyPoint;
    return home->getPosition() + home->getOrientation() * Ogre::Vector3(rallyHomeWidths * home->getSize().x, 0, 0);
}

Ogre::Vector3 Shipyard::getRallyTarget() const
{
    return rallyShip ? rallyShip->getPosition() : getRallyPoint();
}

// The order of the tests sets the priority: no home means patrolling on the spot, fighters and
// gunships without a set rally guard the home, and a rally ship comes before slots. Only the last
// case reserves a slot.
void Shipyard::sendToRally(Ship* ship)
{
    PhysicalObject* home = getHomeObject();
    if (!home) {
        ship->orderPatrolPosition(ship->getPosition(), rallyPatrolRadius, false);
        return;
    }
    const ShipClass sizeClass = shipClassOf(ship->getSizeClass());
    if ((sizeClass == ShipClass::Fighter || sizeClass == ShipClass::Gunship) && !rallyPointSet && !rallyShip) {
        ship->orderPatrolObject(home, false);
        return;
    }
    if (rallyShip) {
        ship->orderFormUp(rallyShip);
        return;
    }
    ship->orderRally(home, reserveRallyPosition(ship), false);
}

// Takes a free slot first, then the one the ship already holds, and adds a slot only when neither
// exists. The position is returned by value, so it stays good when the slot list grows.
Ogre::Vector3 Shipyard::reserveRallyPosition(Ship* ship)
{
    auto slot = std::find_if(rallySlots.begin(), rallySlots.end(), [](const RallySlot& s) { return !s.ship; });
    if (slot == rallySlots.end())
        slot =
            std::find_if(rallySlots.begin(), rallySlots.end(), [ship](const RallySlot& s) { return s.ship == ship; });
    RallySlot& chosen = slot != rallySlots.end() ? *slot : addRallySlot(ship->getSize().x);
    chosen.ship = ship;
    return chosen.position;
}

// The returned reference points into the vector and holds only until the next slot is added.
Shipyard::RallySlot& Shipyard::addRallySlot(float width)
{
    if (rallySlots.empty()) {
        rallySlots.push_back({getRallyPoint(), nullptr});
        return rallySlots.back();
    }
    if (rallyPointSet) {
        addFannedRallySlot();
        return rallySlots.back();
    }
    // Lined up along the home's x axis, each step 1.1 times the two neighbouring ships' widths.
    const RallySlot& last = rallySlots.back();
    // For a new ship 40 wide beside one 60 wide the step is 100, and the new slot lies 110 beyond
    // the last.
    const float step = width + (last.ship ? last.ship->getSize().x : 0.0f);
    // Worked out before the push, which may move the vector's storage and leave the reference to
    // the last slot dangling.
    const Ogre::Vector3 position = last.position + homeTurn() * Ogre::Vector3(rallyLineSpacing * step, 0, 0);
    rallySlots.push_back({position, nullptr});
    return rallySlots.back();
}

void Shipyard::addFannedRallySlot()
{
    // Around the point: 0, +50, -50, -50, +100, -100, +150, ... along the home's x axis.
    const int a = static_cast<int>(rallySlots.size()) - 1;
    float offset = 0;
    if (a == 0)
        offset = rallyFanStep;
    else if (a == 1)
        offset = -rallyFanStep;
    else if (a % 2 == 0)
        offset = -rallyFanStep * static_cast<float>(a / 2);
    else
        offset = rallyFanStep * static_cast<float>(a - a / 2);
    rallySlots.push_back({getRallyPoint() + homeTurn() * Ogre::Vector3(offset, 0, 0), nullptr});
}

Ogre::Quaternion Shipyard::homeTurn() const
{
    const PhysicalObject* home = getHomeObject();
    return home ? home->getOrientation() : Ogre::Quaternion::IDENTITY;
}

void Shipyard::reassignRallies()
{
    // The ships are collected first because sendToRally refills the slot list. A ship that held
    // two slots is listed twice, but its second turn finds its own new slot and reuses it.
    std::vector<Ship*> rallying;
    for (const RallySlot& slot : rallySlots)
        if (slot.ship)
            rallying.push_back(slot.ship);
    rallySlots.clear();
    for (Ship* ship : rallying)
        sendToRally(ship);
}

// The slot stays in the list with its position, ready for the next ship that reserveRallyPosition
// serves.
void Shipyard::releaseRallySlot(const PhysicalObject* object)
{
    const auto held =
        std::find_if(rallySlots.begin(), rallySlots.end(), [object](const RallySlot& s) { return s.ship == object; });
    if (held != rallySlots.end())
        held->ship = nullptr;
}

void Shipyard::onObjectRemoved(PhysicalObject* object)
{
    // A ship can come to hold two slots (a free one is taken before its own): every one is freed, so no
    // pointer to the removed ship stays behind.
    for (RallySlot& slot : rallySlots)
        if (slot.ship == object)
            slot.ship = nullptr;
    if (rallyShip == object)
        clearRallyShip();
}

void Shipyard::saveRally(std::ostream& stream) const
{
    writeXmlOpenTag(stream, "rally", 2);
    if (rallyPointSet)
        writeXmlVector3(stream, "baseRallyPoint", rallyPoint, 3);
    // Ships are saved by name and looked up by name on loading, so a name has to identify its
    // ship.
    if (rallyShip)
        writeXmlString(stream, "rallyShip", rallyShip->getName(), 3);
    for (const RallySlot& slot : rallySlots) {
        writeXmlOpenTag(stream, "rallyPoint", 3);
        writeXmlVector3(stream, "position", slot.position, 4);
        if (slot.ship)
            writeXmlString(stream, "ship", slot.ship->getName(), 4);
        writeXmlOpenTag(stream, "/rallyPoint", 3);
    }
    writeXmlOpenTag(stream, "/rally", 2);
}

void Shipyard::loadRally(XmlNode* rally)
{
    // Saved slots are placed as saved; the ships holding them already carry their rally orders.
    if (const XmlNode* point = findChild(rally, "baseRallyPoint")) {
        // Set directly rather than through setRallyPoint, which would send the slot holders out
        // again with new orders.
        clearRallyShip();
        rallyPointSet = true;
        rallyPoint = readXmlVector3(point);
    }
    if (const XmlNode* named = findChild(rally, "rallyShip"))
        if (Ship* ship = world ? world->getQueries().findShipByName(readXmlString(named)) : nullptr)
            setRallyShip(ship);
    while (XmlNode* saved = findChild(rally, "rallyPoint")) {
        const XmlNode* holder = findChild(saved, "ship");
        Ship* ship = holder && world ? world->getQueries().findShipByName(readXmlString(holder)) : nullptr;
        // If the holder is not named or not found, the slot comes back free at its saved position.
        rallySlots.push_back({readChildXmlVector3(saved, "position"), ship});
        rally->remove_node(saved);
    }
}
