/*
 * Builds craft over time, launches them through tubes and takes them back in. update works as a
 * state machine: an idle frame picks a mode, and later frames take a tube, slide a model along it
 * and at last put a real ship in the model's place. Docking uses the same tubes: getDockApproach
 * reserves one, releaseCraftSlot marks it for release, and freePendingTubes reopens it in the next
 * update. Docked craft exist just as counts, while launched ones are pointers to ships of the
 * world, so onObjectRemoved must hear of each ship that goes.
 */
#include "stations/Hangar.h"

#include "data/AIPosture.h"
#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/Hangar_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/SceneHelpers.h"
#include "framework/XmlWrite.h"
#include "platform/ParticleSystem.h"
#include "ships/Ship.h"
#include "world/WorldFactory.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>

namespace {
// A missing world or library gives null, which the launch decisions read as a bay without that
// kind of craft.
Ship_LibraryObject* findShipDefinition(const WorldFactory* world, std::uint32_t hash)
{
    const DataLibrary* library = world ? world->getLibrary() : nullptr;
    return library ? library->getShip(hash) : nullptr;
}

void eraseFirst(std::vector<Ship*>& list, const Ship* ship)
{
    const auto found = std::find(list.begin(), list.end(), ship);
    if (found != list.end())
        list.erase(found);
}

void writeNameList(std::ostream& stream, const std::vector<Ship*>& list, const std::string& listName,
                   const std::string& entryName)
{
    if (list.empty())
        return;
    writeXmlOpenTag(stream, listName, 2);
    for (const Ship* ship : list)
        writeXmlString(stream, entryName, ship->getName(), 3);
    // The closing tag is written as an opening tag whose name starts with a slash.
    writeXmlOpenTag(stream, "/" + listName, 2);
}

constexpr std::uint32_t hangarLaunchVisibilityFlag = 8;
constexpr float hangarLaunchRenderingDistance = 2000.0f;
// Multiplied by the fighter's cruise speed, this gives the distance it covers in 20 s: a speed of
// 100 gives a range of 2000.
constexpr float hangarAutoLaunchRangeFactor = 20.0f;
constexpr float hangarLaunchMessageSeconds = 5.0f;

// The carrier's fighting postures its craft fly with; holding or patrolling craft keep their own.
bool sharesPosture(AIPosture posture)
{
    switch (posture) {
    case AIPosture::Pursue:
    case AIPosture::Engage:
    case AIPosture::Defend:
    case AIPosture::SearchAndDestroy:
        return true;
    default:
        return false;
    }
}

// Takes the pointer by reference and nulls it, so a second call does nothing. The entity is
// destroyed through its own manager, because the tactical model can belong to another scene than
// the launch model.
void destroyHangarModel(Ogre::SceneNode* node, Ogre::Entity*& model)
{
    if (!model)
        return;
    if (node)
        node->detachObject(model);
    model->_getManager()->destroyEntity(model);
    model = nullptr;
}
} // namespace

// A new bay starts with all its craft docked; load replaces these counts. getMaxFighters reads the
// member definition, not the parameter, so the class must declare definition before
// fighterDockedCount.
Hangar::Hangar(WorldFactory* world, const std::string& name, PhysicalObject* owner, Hangar_LibraryObject* definition)
    : world(world), name(name), owner(owner), definition(definition),
      fighterDefinition(definition ? findShipDefinition(world, definition->fighterShipID) : nullptr),
      oreDroneDefinition(definition ? findShipDefinition(world, definition->oreDroneShipID) : nullptr),
      fighterDockedCount(getMaxFighters()), oreDroneDockedCount(definition ? definition->maxOreDrones : 0)
{
    if (!definition)
        return;
    for (const LaunchTube& tube : definition->launchTube)
        tubes.emplace_back(tube);
    launchSpeedMultiplier = definition->launchSpeedMultiplier;
    if (fighterDefinition)
        autoLaunchRange = fighterDefinition->cruiseSpeed * hangarAutoLaunchRangeFactor;
    Ogre::SceneNode* ownerNode = owner ? owner->getNode() : nullptr;
    if (!ownerNode)
        return;
    // makeLaunchModels names its entities after these nodes, and Ogre wants such names to be
    // unique within a scene manager, so two bays of one owner need different names.
    const std::string nodeName = owner->getName() + name + "hangar_launch";
    const Ogre::Vector3 start = tubes.empty() ? Ogre::Vector3::ZERO : tubes.front().record.launchDeckBeg;
    launchNode = ownerNode->createChildSceneNode(nodeName, start);
    // A world that shows both modes in one scene gets one launch model, since names are unique per scene.
    Ogre::SceneManager* tactical = world ? world->getTacticalSceneManager() : nullptr;
    if (tactical && tactical != launchNode->getCreator())
        tacticalNode = tactical->getRootSceneNode()->createChildSceneNode(nodeName);
    createTubeEffects(ownerNode);
}

void Hangar::createTubeEffects(Ogre::SceneNode* ownerNode)
{
    for (size_t i = 0; i < tubes.size(); ++i) {
        HangarLaunchTube& tube = tubes[i];
        if (tube.record.particleSystemName.empty())
            continue;
        // Named after the owner, the bay and the tube, so that every tube's effect has a name of its own.
        const std::string nodeName = owner->getName() + " " + name + " tube " + std::to_string(i);
        tube.particleNode = ownerNode->createChildSceneNode(nodeName, tube.record.particlePosition, tube.getTurn());
        tube.particleSystem =
            world ? world->createParticleSystem(nodeName + "h l particle", tube.record.particleSystemName) : nullptr;
        if (tube.particleSystem)
            tube.particleNode->attachObject(tube.particleSystem->getOgreSystem());
    }
}

void Hangar::destroyTubeEffects()
{
    for (HangarLaunchTube& tube : tubes) {
        // A particle system exists only if world was set when it was made, so world needs no check
        // here. It goes before the node that it is attached to.
        if (tube.particleSystem)
            world->destroyParticleSystem(tube.particleSystem);
        tube.particleSystem = nullptr;
        if (tube.particleNode)
            tube.particleNode->getCreator()->destroySceneNode(tube.particleNode);
        tube.particleNode = nullptr;
    }
}

Hangar::~Hangar()
{
    // The models go before the nodes, since removing a model detaches it from its node.
    removeLaunchModels();
    destroyTubeEffects();
    if (launchNode)
        launchNode->getCreator()->destroySceneNode(launchNode);
    if (tacticalNode)
        tacticalNode->getCreator()->destroySceneNode(tacticalNode);
}

int Hangar::getMaxFighters() const
{
    return definition ? definition->maxFighters : 0;
}

bool Hangar::isPrimary() const
{
    // A bay that is not primary looks for hostile ships by itself in decideLaunch; one without a
    // definition counts as primary.
    return !definition || definition->bPrimary;
}

float Hangar::getBuildProgress() const
{
    if (!definition || definition->fighterBuildTime <= 0)
        return 1;
    // The timer runs down, so a build time of 20 with 5 left gives 0.75.
    return 1 - fighterBuildTimer / definition->fighterBuildTime;
}

float Hangar::getDockedRatio() const
{
    const int maxFighters = getMaxFighters();
    return maxFighters > 0 ? static_cast<float>(fighterDockedCount) / static_cast<float>(maxFighters) : 0;
}

float Hangar::getLaunchedRatio() const
{
    const int maxFighters = getMaxFighters();
    return maxFighters > 0 ? static_cast<float>(getLaunchedCount()) / static_cast<float>(maxFighters) : 0;
}

// Sets a wish that the next idle step either turns into a launch or drops. force gets it through
// even when auto launch is off.
void Hangar::requestLaunch(bool force)
{
    if (force || bAutoLaunch)
        bLaunch = true;
}

void Hangar::requestLaunchAll(bool force)
{
    // finishLaunch leaves this flag set, so craft follow one another until decideLaunch finds no
    // docked fighter or the launch limit reached, and clears it.
    if (force || bAutoLaunch)
        bLaunchAll = true;
}

void Hangar::update(float dt)
{
    if (!definition)
        return;
    frameTime = dt;
    // Runs in idle and launching frames alike, and before startLaunch looks for a tube, so a tube
    // released since the last update can be used in this one.
    freePendingTubes();
    // An idle frame does no more than choose the mode; the launch itself starts with the next
    // update.
    if (mode == Idle) {
        idleStep();
        return;
    }
    // The owner is asked only before a launch starts. A craft already in the tube is brought out
    // even if the owner becomes unable to launch meanwhile.
    if (launching)
        launchStep();
    else if (ownerCanLaunch())
        startLaunch();
}

bool Hangar::ownerCanLaunch() const
{
    // A carrier holds its craft while it is disabled, riding another carrier or under its gravity drive.
    return !owner || (!owner->isUntargetable() && owner->canLaunchFromHangar());
}

void Hangar::freePendingTubes()
{
    for (HangarLaunchTube& tube : tubes) {
        if (!tube.releasePending)
            continue;
        tube.dockingVolume.reset();
        tube.dockingCraft = nullptr;
        tube.releasePending = false;
        tube.ready = true;
    }
}

void Hangar::idleStep()
{
    if (decideLaunch())
        return;
    // Choosing an ore drone launch still leaves this frame's building and drops a single request.
    checkOreDrones();
    buildCraft();
    bLaunch = false;
}

bool Hangar::decideLaunch()
{
    if (!fighterDefinition)
        return false;
    // Queued ships come first and are held back neither by the docked count nor by the launch
    // limit. They still need a fighter definition, because launchDefinition falls back to it.
    if (!triggerFighterQueue.empty()) {
        mode = LaunchQueued;
        return true;
    }
    // A hostile in range sets the same flag as requestLaunch, so each successful scan sends out at
    // most one craft.
    if (!isPrimary() && scanForHostiles())
        bLaunch = true;
    if (!bLaunch && !bLaunchAll)
        return false;
    // With maxFighters 4, three fighters out and two docked, one more may leave; the other waits
    // until a launched one is gone.
    if (fighterDockedCount > 0 && getLaunchedCount() < definition->maxFighters) {
        mode = LaunchFighter;
        return true;
    }
    bLaunchAll = false;
    return false;
}

bool Hangar::scanForHostiles()
{
    if (!bAutoLaunch)
        return false;
    // Reached through idleStep, so the timer stands still while a launch is under way.
    autoLaunchTimer -= frameTime;
    if (autoLaunchTimer > 0 || !owner || !world)
        return false;
    autoLaunchTimer = autoLaunchPeriod;
    const PhysicalObject* hostile =
        world->getQueries().getNearestHostileShip(owner->getFaction(), owner->getPosition());
    return hostile && hostile->getPosition().distance(owner->getPosition()) <= autoLaunchRange;
}

void Hangar::checkOreDrones()
{
    if (!oreDroneDefinition)
        return;
    if (oreDroneScanTimer > 0) {
        oreDroneScanTimer -= frameTime;
        return;
    }
    // Restarted before the checks below, so a search that finds no asteroid or no free drone also
    // waits a full period for the next one.
    oreDroneScanTimer = oreScanPeriod;
    if (!owner || !world || world->getQueries().countAsteroidsInRange(owner->getPosition(), oreScanRange) < 1)
        return;
    if (oreDroneDockedCount <= 0 || static_cast<int>(launchedOreDrones.size()) >= definition->maxOreDrones)
        return;
    mode = LaunchOreDrone;
}

void Hangar::buildCraft()
{
    // Just the docked craft are held against the cap: a bay for 4 whose 4 fighters are all out
    // builds replacements.
    building = fighterDockedCount < definition->maxFighters;
    // countDown comes second in the condition on purpose: a full bay must neither run its timer
    // nor pay. The timer keeps its value and goes on from there once a place is free.
    if (building && countDown(fighterBuildTimer, frameTime))
        ++fighterDockedCount;
    if (oreDroneDockedCount < definition->maxOreDrones && countDown(oreDroneBuildTimer, frameTime))
        ++oreDroneDockedCount;
}

// Launching.

bool Hangar::reclaimIfFree(HangarLaunchTube& tube)
{
    if (tube.ready)
        return true;
    // A craft that was given the tube but no longer flies in to dock gives its place up.
    if (!tube.dockingCraft || tube.dockingCraft->isDockingWith(owner))
        return false;
    // This only marks the tube for release. Its docking volume stays until freePendingTubes runs,
    // and getDockApproach has to allow for that.
    releaseCraftSlot(tube.dockingCraft);
    return true;
}

HangarLaunchTube* Hangar::findReadyTube()
{
    // finishLaunch has moved currentTube on by one, so the tubes take turns; the search from the
    // first tube is for when that one is taken.
    if (currentTube < tubes.size() && reclaimIfFree(tubes[currentTube]))
        return &tubes[currentTube];
    for (size_t i = 0; i < tubes.size(); ++i) {
        if (reclaimIfFree(tubes[i])) {
            // launchStep and finishLaunch find the tube in use through currentTube, so it must
            // match the tube returned here.
            currentTube = i;
            return &tubes[i];
        }
    }
    return nullptr;
}

const Ship_LibraryObject* Hangar::launchDefinition() const
{
    switch (mode) {
    case LaunchOreDrone:
        return oreDroneDefinition;
    case LaunchQueued:
        // An override that the library does not know falls through to the bay's own fighter.
        if (!triggerShipIdOverride.empty())
            if (const Ship_LibraryObject* chosen = findShipDefinition(world, hashString(triggerShipIdOverride)))
                return chosen;
        return fighterDefinition;
    default:
        return fighterDefinition;
    }
}

void Hangar::startLaunch()
{
    launchRetryTimer -= frameTime;
    if (launchRetryTimer > 0)
        return;
    if (tubes.empty()) {
        // A bay without tubes lets its craft out at once from the owner's centre.
        craftDefinition = launchDefinition();
        finishLaunch();
        return;
    }
    HangarLaunchTube* tube = findReadyTube();
    if (!tube) {
        // The mode is kept, so the same launch is tried again after the delay.
        launchRetryTimer = retryDelay;
        return;
    }
    // Chosen once per launch, so the model in the tube and the ship made at its end are of the
    // same kind. It is not null here, since a mode is set only after its definition was checked.
    craftDefinition = launchDefinition();
    makeLaunchModels(tube->record.launchDeckBeg, tube->getTurn());
    launching = true;
    tube->ready = false;
    launchRetryTimer = 0;
    if (tube->particleSystem)
        tube->particleSystem->start();
}

void Hangar::makeLaunchModels(const Ogre::Vector3& position, const Ogre::Quaternion& orientation)
{
    if (!launchNode)
        return;
    launchNode->setPosition(position);
    launchNode->setOrientation(orientation);
    const std::string& mesh = craftDefinition->meshName;
    // Without a mesh the bare node still travels down the tube, so the launch takes the same time
    // and ends in the same place.
    if (!meshExists(mesh))
        return;
    // The entity name is the same for each launch of this bay, so the earlier model must be gone
    // by now; finishLaunch sees to that.
    craftModel = launchNode->getCreator()->createEntity(launchNode->getName(), mesh);
    craftModel->addVisibilityFlags(hangarLaunchVisibilityFlag);
    craftModel->setRenderingDistance(hangarLaunchRenderingDistance);
    setQueryFlagsIgnored(craftModel);
    craftModel->setCastShadows(false);
    const Faction* faction = owner->getFaction();
    const bool bareBones = world && world->isBareBones() && faction;
    applyModelLook(craftModel, bareBones, bareBones ? faction->getBareBonesMaterialName() : std::string(),
                   craftDefinition->materialName);
    launchNode->attachObject(craftModel);
    if (!tacticalNode)
        return;
    tacticalModel = tacticalNode->getCreator()->createEntity(tacticalNode->getName(), mesh);
    setQueryFlagsIgnored(tacticalModel);
    tacticalModel->setCastShadows(false);
    if (faction && world->getLibrary()) {
        const std::string material = world->getLibrary()->getFactionTacticalMaterial(faction->getIdentifierHash());
        if (!material.empty())
            tacticalModel->setMaterialName(material);
    }
    // The tactical node hangs from the root of its own scene rather than from the owner, so it
    // needs the launch node's world position and orientation.
    tacticalNode->setPosition(launchNode->_getDerivedPosition());
    tacticalNode->setOrientation(launchNode->_getDerivedOrientation());
    tacticalNode->attachObject(tacticalModel);
}

void Hangar::removeLaunchModels()
{
    destroyHangarModel(launchNode, craftModel);
    destroyHangarModel(tacticalNode, tacticalModel);
}

void Hangar::launchStep()
{
    if (!launchNode) {
        finishLaunch(); // no scene to show the launch in
        return;
    }
    const float speed = craftDefinition->cruiseSpeed * launchSpeedMultiplier;
    // Moves along the node's own -Z, and so along the tube's turn: speed 100, multiplier 2 and a
    // 0.05 s frame give 10 units. The node's position stays relative to the owner, so the owner's
    // own movement does not count as progress in the tube.
    launchNode->translate(0, 0, -speed * frameTime, Ogre::Node::TS_LOCAL);
    if (tacticalNode)
        tacticalNode->setPosition(launchNode->_getDerivedPosition());
    if (tubes[currentTube].hasLeft(launchNode->getPosition()))
        finishLaunch();
}

void Hangar::finishLaunch()
{
    std::string craftName = owner->getName() + " " + name + " HL  " + world->getFactories().makeUniqueSuffix();
    std::uint32_t faction = owner->getFactionIdHash();
    // The counts drop here and not at the start of the launch. Queued ships are extra and take
    // nothing from the docked craft.
    if (mode == LaunchFighter)
        --fighterDockedCount;
    if (mode == LaunchOreDrone)
        --oreDroneDockedCount;
    if (mode == LaunchQueued) {
        craftName = triggerFighterQueue.front();
        triggerFighterQueue.erase(triggerFighterQueue.begin());
        if (!triggerFaction.empty())
            faction = hashString(triggerFaction);
    }
    Ogre::Vector3 position = owner->getPosition();
    Ogre::Quaternion orientation = owner->getOrientation();
    // launchNode can exist in a bay without tubes too, so launching has to be checked as well.
    if (launchNode && launching) {
        position = launchNode->_getDerivedPosition();
        orientation = launchNode->_getDerivedOrientation();
    }
    Ship* craft = world->getFactories().createShip(
        craftName, craftDefinition->displayName, craftDefinition->objectIDHash, false, orientation, position, faction);
    lastLaunched = craft;
    if (craft) {
        // Unless the hangar's craft fly on their own, they go down with what launched them.
        if (!definition->bIndependent)
            craft->setParentObject(owner);
        craft->setAIActive(true);
        // Queued ships enter neither list, so findLaunchedCraft does not find them and save does
        // not list them as launched.
        if (mode == LaunchFighter)
            launchedFighters.push_back(craft);
        if (mode == LaunchOreDrone)
            launchedOreDrones.push_back(craft);
        if (mode != LaunchOreDrone)
            giveFirstOrder(craft);
        craft->addRelativeLinearVelocity(Ogre::Vector3(0, 0, -craftDefinition->cruiseSpeed * launchSpeedMultiplier));
        // Adds the owner's motion to the launch speed: cruise speed 100, multiplier 2 and an owner
        // flying the same way at 30 give 230 for a craft made at rest.
        craft->setLinearVelocity(craft->getLinearVelocity() + owner->getLinearVelocity());
        if (owner->getFactionType() == FactionType::Player)
            world->getMessages().set(WorldFactory::CombatLine, owner->getColouredName() + " is launching ships!",
                                     hangarLaunchMessageSeconds);
    }
    // Faction, target and override hold for every name in the queue, so they are cleared only
    // after the last one has left.
    if (mode == LaunchQueued && triggerFighterQueue.empty()) {
        triggerFaction.clear();
        triggerTarget.clear();
        triggerShipIdOverride.clear();
    }
    removeLaunchModels();
    if (!tubes.empty()) {
        HangarLaunchTube& tube = tubes[currentTube];
        tube.ready = true;
        if (tube.particleSystem)
            tube.particleSystem->stopFade();
        // Wraps round: with three tubes, tube 2 is followed by tube 0.
        currentTube = (currentTube + 1) % tubes.size();
    }
    mode = Idle;
    launching = false;
    // One request gives one craft, so a request made again during the launch is dropped as well.
    bLaunch = false;
}

// Later choices override earlier ones: the owner itself, then the carrier's target, then the
// target named for the queue or set for the next fighter. The last two make the order a direct
// one.
void Hangar::giveFirstOrder(Ship* craft)
{
    PhysicalObject* target = owner;
    bool direct = false;
    if (owner->getObjectType() == ObjectType::Ship) {
        // The object type was checked just above, which is what allows the static cast.
        const auto* carrier = static_cast<const Ship*>(owner);
        if (carrier->getTarget())
            target = carrier->getTarget();
        if (sharesPosture(carrier->getAIPosture()))
            craft->setAIPosture(carrier->getAIPosture());
    }
    if (mode == LaunchQueued) {
        // If no object has that name, the order falls back to the target chosen above and is not
        // direct.
        if (PhysicalObject* named =
                triggerTarget.empty() ? nullptr : world->getQueries().findObjectByName(triggerTarget)) {
            target = named;
            direct = true;
        }
    }
    if (mode == LaunchFighter && launchTarget) {
        target = launchTarget;
        direct = true;
        // Used up by one fighter. Those that follow in a launch of all craft take the carrier's
        // target, unless launchTarget is set again.
        launchTarget = nullptr;
    }
    craft->orderOnObject(target, direct, false);
}

// Docking.

bool Hangar::getDockApproach(Ship* craft, Ogre::Vector3& position, Ogre::Vector3& direction)
{
    // A launch in one tube stops docking at all tubes of the bay.
    if (launching)
        return false;
    auto tube = std::find_if(tubes.begin(), tubes.end(), [this](HangarLaunchTube& t) { return reclaimIfFree(t); });
    if (tube == tubes.end())
        return false;
    if (!tube->dockingVolume) {
        // Keeps launches out of this tube until the craft has docked, gone or given up its place.
        tube->ready = false;
        tube->dockingVolume =
            std::make_unique<DockingCollisionObject>(world, tube->record.dockPosition, tube->record.dockSize, owner);
    } else {
        // A tube reclaimed before freePendingTubes ran still has its volume. It is used again and
        // the pending release is cancelled, or the next update would take the tube away from the
        // new craft.
        tube->releasePending = false;
    }
    tube->dockingCraft = craft;
    position = tube->record.dockPosition;
    direction = tube->getDockDirection();
    return true;
}

// Must not be called with null: each tube without a docking craft would match and be marked for
// release. Both dockCraft and onObjectRemoved check for that first.
void Hangar::releaseCraftSlot(const Ship* craft)
{
    for (HangarLaunchTube& tube : tubes) {
        if (tube.dockingCraft != craft)
            continue;
        tube.dockingCraft = nullptr;
        tube.releasePending = true;
    }
}

bool Hangar::countDown(float& timer, float dt)
{
    timer -= dt;
    if (timer >= 0)
        return false;
    // Fighters and ore drones share this build time, as both timers come through here. The
    // overshoot is dropped: with a build time of 10, 0.01 left and a 0.02 s frame, the timer is
    // set to 10 again.
    timer = definition->fighterBuildTime;
    payForCraft();
    return true;
}

void Hangar::payForCraft()
{
    // The owner pays as its kind does (a station or an asteroid base from its base, a ship not at all); a craft is
    // counted whether or not it could.
    if (owner)
        owner->addResource(std::max(definition->oreCost, 0), std::max(definition->energyCost, 0));
}

// Compares addresses and does not look into the object, so any kind of object can be asked about.
Ship* Hangar::findLaunchedCraft(const PhysicalObject* object) const
{
    for (const std::vector<Ship*>* launched : {&launchedFighters, &launchedOreDrones})
        for (Ship* craft : *launched)
            if (craft == object)
                return craft;
    return nullptr;
}

void Hangar::dockCraft(Ship* craft)
{
    if (!craft)
        return;
    // This local hides the member of the same name, which belongs to the craft being launched.
    const Ship_LibraryObject* craftDefinition = craft->getShipDefinition();
    // Goes by the kind of craft and not by the launched lists, so a fighter that came from
    // elsewhere fills a place too. In a bay for 4 that already holds 4, the count stays 4 and the
    // craft is still taken in.
    if (craftDefinition && craftDefinition == fighterDefinition)
        fighterDockedCount = std::min(fighterDockedCount + 1, definition->maxFighters);
    else if (craftDefinition && craftDefinition == oreDroneDefinition)
        oreDroneDockedCount = std::min(oreDroneDockedCount + 1, definition->maxOreDrones);
    releaseCraftSlot(craft);
    // The launched lists keep the craft until onObjectRemoved reports it.
    craft->setFinished();
}

void Hangar::onObjectRemoved(PhysicalObject* object)
{
    if (object == launchTarget)
        launchTarget = nullptr;
    // The type check has to come before the cast. launchTarget is handled above it, because a
    // target need not be a ship.
    if (!object || object->getObjectType() != ObjectType::Ship)
        return;
    auto* ship = static_cast<Ship*>(object);
    if (ship == lastLaunched)
        lastLaunched = nullptr;
    if (std::find(launchedFighters.begin(), launchedFighters.end(), ship) != launchedFighters.end())
        eraseFirst(launchedFighters, ship);
    else
        eraseFirst(launchedOreDrones, ship);
    // A craft lost on its way in would otherwise keep its tube reserved.
    releaseCraftSlot(ship);
}

// The craft themselves fly on; the bay just forgets them, so they no longer appear in its saved
// lists. Their tubes reopen in the next update.
void Hangar::releaseLaunchedCraft()
{
    launchedFighters.clear();
    launchedOreDrones.clear();
    lastLaunched = nullptr;
    for (HangarLaunchTube& tube : tubes)
        if (tube.dockingCraft)
            tube.releasePending = true;
    removeLaunchModels();
}

// The mode and the craft in the tube are not written. A fighter is deducted only in finishLaunch,
// so one saved halfway down the tube still counts as docked.
void Hangar::save(std::ostream& stream) const
{
    writeXmlOpenTag(stream, "hangar", 1);
    if (!bAutoLaunch)
        writeXmlBool(stream, "bAutoLaunch", false, 2);
    if (bLaunch)
        writeXmlBool(stream, "bLaunch", true, 2);
    if (bLaunchAll)
        writeXmlBool(stream, "bLaunchAll", true, 2);
    if (fighterBuildTimer > 0)
        writeXmlReal(stream, "fighterBuildTimer", fighterBuildTimer, 2);
    writeNameList(stream, launchedFighters, "launchedFighters", "launchedFighter");
    if (fighterDockedCount != 0)
        writeXmlInt(stream, "fighterDockedCount", fighterDockedCount, 2);
    if (oreDroneBuildTimer > 0)
        writeXmlReal(stream, "oreDroneBuildTimer", oreDroneBuildTimer, 2);
    writeNameList(stream, launchedOreDrones, "launchedOreDrones", "launchedOreDrone");
    if (oreDroneDockedCount != 0)
        writeXmlInt(stream, "oreDroneDockedCount", oreDroneDockedCount, 2);
    if (!triggerFighterQueue.empty()) {
        writeXmlOpenTag(stream, "triggerFighterQueue", 2);
        writeXmlString(stream, "faction", triggerFaction, 3);
        writeXmlString(stream, "target", triggerTarget, 3);
        writeXmlString(stream, "shipIDOverride", triggerShipIdOverride, 3);
        for (const std::string& queued : triggerFighterQueue)
            writeXmlString(stream, "shipName", queued, 3);
        writeXmlOpenTag(stream, "/triggerFighterQueue", 2);
    }
    writeXmlOpenTag(stream, "/hangar", 1);
}

void Hangar::load(XmlNode* ownerElement)
{
    XmlNode* hangar = findChild(ownerElement, "hangar");
    if (!hangar)
        return;
    // A build time shortened since the save cuts the saved timers; counts stay within the caps.
    const float buildTime = definition ? definition->fighterBuildTime : 0;
    // A saved timer of 30 with a build time of 20 becomes 20, which also keeps getBuildProgress
    // from going below 0.
    fighterBuildTimer = std::min(readChildXmlReal(hangar, "fighterBuildTimer"), buildTime);
    oreDroneBuildTimer = std::min(readChildXmlReal(hangar, "oreDroneBuildTimer"), buildTime);
    // Read only if present, because save writes this flag just when it is false.
    if (findChild(hangar, "bAutoLaunch"))
        bAutoLaunch = readChildXmlBool(hangar, "bAutoLaunch");
    bLaunch = readChildXmlBool(hangar, "bLaunch");
    bLaunchAll = readChildXmlBool(hangar, "bLaunchAll");
    launchedFighters = readLaunchedList(hangar, "launchedFighters", "launchedFighter");
    // Read without looking for the element first, because save leaves out a count of 0 while the
    // constructor has filled the bay.
    fighterDockedCount = std::clamp(readChildXmlInt(hangar, "fighterDockedCount"), 0, getMaxFighters());
    launchedOreDrones = readLaunchedList(hangar, "launchedOreDrones", "launchedOreDrone");
    const int maxOreDrones = definition ? definition->maxOreDrones : 0;
    oreDroneDockedCount = std::clamp(readChildXmlInt(hangar, "oreDroneDockedCount"), 0, maxOreDrones);
    readTriggerQueue(hangar);
    // Taking the element out lets the next bay of the same owner find its own, so bays have to be
    // loaded in the order in which they were saved.
    ownerElement->remove_node(hangar);
}

std::vector<Ship*> Hangar::readLaunchedList(XmlNode* hangar, const char* listName, const char* entryName) const
{
    std::vector<Ship*> ships;
    // Ships are found by name, so they must be in the world before the bay is loaded; names that
    // are not found are left out.
    for (const std::string& shipName : readChildXmlStringList(findChild(hangar, listName), entryName))
        if (Ship* ship = world ? world->getQueries().findShipByName(shipName) : nullptr)
            ships.push_back(ship);
    return ships;
}

void Hangar::readTriggerQueue(XmlNode* hangar)
{
    XmlNode* queue = findChild(hangar, "triggerFighterQueue");
    if (!queue)
        return;
    triggerFaction = readChildXmlString(queue, "faction");
    triggerTarget = readChildXmlString(queue, "target");
    triggerShipIdOverride = readChildXmlString(queue, "shipIDOverride");
    // The names are added behind those already queued, in their saved order, which is the order in
    // which they will launch.
    for (std::string& queued : readChildXmlStringList(queue, "shipName"))
        triggerFighterQueue.push_back(std::move(queued));
}
