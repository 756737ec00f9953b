/*
 * Turns queued requests into ships that fly out of an owner object, one at a time. A request waits
 * in the queue until it is due, then becomes the current one while a mock-up of its hull and
 * turrets glides towards the exit point, and is finally replaced by a real ship where the mock-up
 * was. update drives these steps and returns the ship on the frame it is made, otherwise null.
 * Without a scene, owner node or mesh there is no mock-up, so the steps also work with a null
 * launchNode.
 */
#include "stations/ShipLauncher.h"

#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/Ship_LibraryObject.h"
#include "data/Turret_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/NameTablesMissions.h"
#include "framework/Random.h"
#include "framework/SceneHelpers.h"
#include "framework/XmlWrite.h"
#include "objects/PhysicalObject.h"
#include "ships/Ship.h"
#include "stations/Shipyard.h"
#include "world/WorldFactory.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace {

constexpr float launchRenderingDistance = 1200.0f;
constexpr std::uint32_t launchVisibilityFlag = 8;
// A request with less than this many seconds left counts as due, and saveRequest leaves out waits
// that are not longer than this.
constexpr float dueDelay = 0.01f;
constexpr float launchMessageSeconds = 5.0f;
constexpr int launchHopRange = 100;

// Direction codes of a turret's mounting side that turn its mesh.
constexpr int mountBottom = 1;
constexpr int mountRight = 2;
constexpr int mountLeft = 3;
constexpr int mountFront = 7;

// Mounting codes without a case leave the mesh as it was modelled.
void turnForMount(Ogre::SceneNode* node, int orientation)
{
    switch (orientation) {
    case mountBottom:
        node->roll(Ogre::Degree(180));
        break;
    case mountRight:
        node->roll(Ogre::Degree(-90));
        break;
    case mountLeft:
        node->roll(Ogre::Degree(90));
        break;
    case mountFront:
        node->pitch(Ogre::Degree(-90));
        break;
    default:
        break;
    }
}

// Destroying an Ogre scene node does not destroy what is attached to it, so the entities go first;
// left behind, they would keep their names taken and the next launch could not reuse them. A null
// scene or node is accepted, which lets callers pass a mock-up that was never made.
void destroyNodeAndEntities(Ogre::SceneManager* scene, Ogre::SceneNode* node)
{
    if (!scene || !node)
        return;
    while (node->numAttachedObjects() > 0) {
        // Index 0 is right each time, because detaching shortens the list.
        Ogre::MovableObject* object = node->detachObject(static_cast<unsigned short>(0));
        scene->destroyMovableObject(object);
    }
    if (Ogre::SceneNode* parent = node->getParentSceneNode())
        parent->removeChild(node);
    scene->destroySceneNode(node);
}

} // namespace

ShipLauncher::ShipLauncher(PhysicalObject* owner, Shipyard* shipyard, WorldFactory* world,
                           const Ogre::Vector3& launchPosition, const Ogre::Vector3& exitPoint, const std::string& name,
                           Ogre::SceneManager* sceneManager, Ogre::SceneManager* tacticalSceneManager)
    : world(world), owner(owner), shipyard(shipyard), name(name), sceneManager(sceneManager),
      tacticalSceneManager(tacticalSceneManager), launchPosition(launchPosition), exitPoint(exitPoint)
{}

ShipLauncher::~ShipLauncher()
{
    // Only there to satisfy the output parameters; the pose is not used.
    Ogre::Vector3 position;
    Ogre::Quaternion orientation;
    destroyLaunchNodes(position, orientation);
}

// Requests.

std::string ShipLauncher::ownerFactionId() const
{
    const Faction* faction = owner ? owner->getFaction() : nullptr;
    return faction ? faction->getFactionID() : std::string();
}

void ShipLauncher::addBuiltShip(const Ship_LibraryObject* definition)
{
    // The empty faction becomes the owner's in addRequest, and the built flag later brings the
    // ship-built cue and the unit cap count for a player's owner.
    addRequest(definition, "", "", "", "", true, 0);
}

void ShipLauncher::addResourceRequest(const Ship_LibraryObject* definition, const std::string& target, int resource)
{
    if (!definition)
        return;
    queue.push_back({definition, "", "", ownerFactionId(), target, true, 0, true, resource});
}

void ShipLauncher::addRequest(const Ship_LibraryObject* definition, const std::string& optionalName,
                              const std::string& optionalDisplayName, const std::string& faction,
                              const std::string& target, bool built, float timeTillLaunch)
{
    if (!definition)
        return;
    // An empty faction is replaced when the request is queued, not at launch, so a later change of
    // the owner's faction does not alter requests already waiting.
    queue.push_back({definition, optionalName, optionalDisplayName, faction.empty() ? ownerFactionId() : faction,
                     target, built, timeTillLaunch});
}

void ShipLauncher::queueShip(std::uint32_t shipIdHash, const std::string& optionalName, const std::string& faction,
                             const std::string& target)
{
    DataLibrary* library = world ? world->getLibrary() : nullptr;
    // A hash the library does not know queues nothing.
    if (const Ship_LibraryObject* definition = library ? library->getShip(shipIdHash) : nullptr)
        addRequest(definition, optionalName, "", faction, target, false, 0);
}

void ShipLauncher::flush()
{
    // The ship already on its way out is created where its mock-up stands; requests still waiting
    // are dropped without a ship.
    if (isLaunching())
        completeLaunch();
    queue.clear();
}

// Frame.

Ship* ShipLauncher::update(float dt)
{
    // Waits keep running during a launch. With waits of 10 and 12 seconds and a first launch that
    // takes 5, the second request is due at 12 but starts only after the first is out, at about
    // 15.
    tickRequestTimers(dt);
    if (isLaunching())
        return moveLaunchNode(dt);
    // This frame only puts the mock-up in place; it first moves on the next update.
    if (!queue.empty())
        startNextRequest();
    return nullptr;
}

void ShipLauncher::tickRequestTimers(float dt)
{
    for (LaunchRequest& request : queue)
        if (request.timeTillLaunch > 0)
            request.timeTillLaunch -= dt;
}

void ShipLauncher::startNextRequest()
{
    // Ships coming in through the owner's docking arms go first.
    if (owner && owner->hasDockedObjects())
        return;
    // Takes the first request that is due, so a waiting one does not block those behind it: with
    // waits of 30 and 0 seconds in the queue, the second goes first.
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (it->timeTillLaunch >= dueDelay)
            continue;
        // Copied because erasing destroys the queued entry, and the loop must end afterwards since
        // the iterator is no longer valid.
        const LaunchRequest request = *it;
        queue.erase(it);
        startLaunch(request);
        return;
    }
}

void ShipLauncher::startLaunch(const LaunchRequest& request)
{
    // Set before the scene check, since moveLaunchNode and completeLaunch work from current even
    // when no mock-up is made.
    current = request;
    Ogre::SceneNode* ownerNode = owner ? owner->getNode() : nullptr;
    const std::string nodeName = name + "launchNode";
    const std::string& mesh = request.definition->meshName;
    if (!sceneManager || !ownerNode || !meshExists(mesh))
        return; // no scene to show it in: the ship comes out at once on the next update
    hullEntity = sceneManager->createEntity(nodeName, mesh);
    setQueryFlagsIgnored(hullEntity);
    hullEntity->setRenderingDistance(launchRenderingDistance);
    hullEntity->addVisibilityFlags(launchVisibilityFlag);
    applyHullMaterial(request);
    hullEntity->setCastShadows(false);
    // Places the middle of the hull, not the mesh's origin, at the launch position. With a launch
    // z of 50 and a box centre at z 10, the node goes to z 40.
    const Ogre::Vector3 offset = launchPosition - hullEntity->getBoundingBox().getCenter();
    launchNode = ownerNode->createChildSceneNode(nodeName, offset);
    launchNode->attachObject(hullEntity);
    attachTurretMeshes();
    // A world that shows both modes in one scene gets one mock-up, since names are unique per scene.
    if (!tacticalSceneManager || tacticalSceneManager == sceneManager)
        return;
    Ogre::Entity* twin = tacticalSceneManager->createEntity(nodeName, mesh);
    setQueryFlagsIgnored(twin);
    twin->setCastShadows(false);
    if (DataLibrary* library = world ? world->getLibrary() : nullptr) {
        const std::string material = library->getFactionTacticalMaterial(hashString(request.faction));
        if (!material.empty())
            twin->setMaterialName(material);
    }
    // Under the owner's tactical node the twin follows the owner. It starts at the parent's origin
    // and takes over launchNode's position with the first move.
    Ogre::SceneNode* tacticalParent = tacticalSceneManager->hasSceneNode(owner->getName())
                                          ? tacticalSceneManager->getSceneNode(owner->getName())
                                          : tacticalSceneManager->getRootSceneNode();
    tacticalNode = tacticalParent->createChildSceneNode(nodeName);
    tacticalNode->attachObject(twin);
}

void ShipLauncher::applyHullMaterial(const LaunchRequest& request)
{
    DataLibrary* library = world ? world->getLibrary() : nullptr;
    // A library is only found through a world, so testing it also guards the call on world.
    const bool bareBones = library && world->isBareBones();
    applyModelLook(hullEntity, bareBones,
                   bareBones ? library->getFactionBareBonesMaterial(hashString(request.faction)) : std::string(),
                   request.definition->materialName);
}

void ShipLauncher::attachTurretMeshes()
{
    DataLibrary* library = world ? world->getLibrary() : nullptr;
    if (!library)
        return;
    const std::vector<TurretMount>& mounts = current.definition->turretMounts;
    for (size_t i = 0; i < mounts.size(); ++i) {
        const Turret_LibraryObject* turret = library->getTurret(mounts[i].turretID);
        if (!turret || !meshExists(turret->meshName))
            continue;
        // The mount index keeps the names apart when several mounts carry the same turret.
        Ogre::Entity* entity = sceneManager->createEntity(name + "launchTurret" + std::to_string(i), turret->meshName);
        entity->setCastShadows(false);
        applyModelLook(entity, false, std::string(), turret->materialName);
        setQueryFlagsIgnored(entity);
        // As a child of launchNode the turret moves with the hull and needs no step of its own.
        Ogre::SceneNode* node = launchNode->createChildSceneNode(mounts[i].position);
        node->attachObject(entity);
        turnForMount(node, mounts[i].turretOrientation);
        turretNodes.push_back(node);
    }
}

float ShipLauncher::hullDepth() const
{
    return hullEntity ? hullEntity->getBoundingBox().getSize().z : 0;
}

Ship* ShipLauncher::moveLaunchNode(float dt)
{
    if (!launchNode)
        return completeLaunch();
    // Movement is along the owner's own negative z axis, so the path turns with the owner. At a
    // cruise speed of 60 and a frame of 0.05 seconds the step is 3 units.
    launchNode->translate(0, 0, -current.definition->cruiseSpeed * dt, Ogre::Node::TS_PARENT);
    if (tacticalNode)
        tacticalNode->setPosition(launchNode->getPosition());
    // The node must pass the exit point by the hull's full depth. With the exit at z -100 and a
    // hull 40 deep, the ship is made once the node is beyond z -140.
    if (exitPoint.z - hullDepth() > launchNode->getPosition().z)
        return completeLaunch();
    return nullptr;
}

Ship* ShipLauncher::completeLaunch()
{
    // This pose, the launch position carried into world space by the owner, is the fallback for a
    // launch without a mock-up; destroyLaunchNodes overwrites it with the mock-up's pose when
    // there is one.
    Ogre::Vector3 position = launchPosition;
    Ogre::Quaternion orientation = Ogre::Quaternion::IDENTITY;
    if (owner) {
        position = owner->getPosition() + owner->getOrientation() * launchPosition;
        orientation = owner->getOrientation();
    }
    destroyLaunchNodes(position, orientation);
    return createLaunchedShip(orientation, position);
}

void ShipLauncher::destroyLaunchNodes(Ogre::Vector3& position, Ogre::Quaternion& orientation)
{
    // Turret nodes are children of launchNode and must go before it, as destroying a parent would
    // leave them and their entities in the scene.
    for (Ogre::SceneNode* node : turretNodes)
        destroyNodeAndEntities(sceneManager, node);
    turretNodes.clear();
    if (launchNode) {
        // The world pose has to be read before the node is destroyed. Without a launchNode both
        // outputs keep the caller's values.
        position = launchNode->_getDerivedPosition();
        orientation = launchNode->_getDerivedOrientation();
        destroyNodeAndEntities(sceneManager, launchNode);
        launchNode = nullptr;
        // The entity was destroyed along with the node, so the pointer must not outlive it.
        hullEntity = nullptr;
    }
    destroyNodeAndEntities(tacticalSceneManager, tacticalNode);
    tacticalNode = nullptr;
}

// The ship.

std::string ShipLauncher::launchedShipName(const LaunchRequest& request)
{
    std::string shipName = request.optionalName;
    if (shipName.empty()) {
        shipName = request.definition->name + " " + world->getFactories().makeUniqueSuffix();
        // Counts only launches whose name is made up here, not those that bring their own.
        ++launchCount;
    }
    // A name already in use gets a numbered ending: if "Falcon" is taken and the next number is 7,
    // the ship becomes "Falcon conflict 7".
    if (world->getQueries().findObjectByName(shipName))
        shipName += " conflict " + std::to_string(world->getFactories().nextLaunchNumber());
    return shipName;
}

Ship* ShipLauncher::createLaunchedShip(const Ogre::Quaternion& orientation, const Ogre::Vector3& position)
{
    // The request is copied and current cleared before anything can fail, so a missing world or a
    // ship that cannot be created does not leave the launcher stuck on the same request.
    const LaunchRequest request = current;
    current = LaunchRequest();
    if (!world)
        return nullptr;
    const std::string displayName =
        request.optionalDisplayName.empty() ? request.definition->displayName : request.optionalDisplayName;
    Ship* ship =
        world->getFactories().createShip(launchedShipName(request), displayName, request.definition->objectIDHash,
                                         false, orientation, position, hashString(request.faction));
    if (!ship)
        return nullptr;
    // This goes by the ship's faction while the message below goes by the owner's; the two differ
    // when a request names another faction.
    if (ship->getFactionType() == FactionType::Player)
        world->getFactories().assignPilotName(ship);
    // For a delivery the target is passed on with the resource instead of becoming an order on
    // that object.
    if (request.bResourceRequest)
        world->getWorldServices().startResourceDelivery(ship, owner, request.resource, request.target);
    else
        orderLaunchedShip(ship, request.target);
    // The ship starts at the speed the mock-up had, along its own forward direction, so the change
    // from one to the other shows no jump in speed.
    ship->setLinearVelocity(orientation * Ogre::Vector3(0, 0, -request.definition->cruiseSpeed));
    if (owner && owner->getFactionType() == FactionType::Player) {
        world->getMessages().set(WorldFactory::EconomyLine, "Ship launched: " + ship->getColouredName(),
                                 launchMessageSeconds);
        if (request.bBuilt) {
            world->getStationServices().playShipBuiltCue();
            ship->setCountsAgainstUnitCap(true);
        }
    }
    return ship;
}

void ShipLauncher::orderLaunchedShip(Ship* ship, const std::string& target)
{
    // The target is looked up by name only now, so one that has vanished since the request was
    // queued leads to the choices below.
    if (PhysicalObject* object = target.empty() ? nullptr : world->getQueries().findObjectByName(target)) {
        ship->setAIActive(true);
        ship->orderOnObject(object, false, false);
        return;
    }
    // A ship launched for another faction is not sent to this shipyard's rally.
    if (shipyard && owner && ship->getFactionIdHash() == owner->getFactionIdHash()) {
        shipyard->sendToRally(ship);
        return;
    }
    // The last choice is a short hop that clears the exit. Values of 40 ahead, 30 up and a sign of
    // -1 give the offset (0, -30, -40) in the ship's own axes, a point 50 units away.
    const int ahead = randomInt(launchHopRange);
    const int up = randomInt(launchHopRange);
    const int side = randomSign();
    ship->orderGoToPosition(ship->getPosition() + ship->getOrientation() * Ogre::Vector3(0,
                                                                                         static_cast<float>(side * up),
                                                                                         -static_cast<float>(ahead)),
                            false, false, false);
}

// Saved state.

void ShipLauncher::saveRequest(std::ostream& stream, const LaunchRequest& request, int depth)
{
    // The text id is written rather than the pointer, and loadRequest hashes it to find the
    // definition again.
    writeXmlString(stream, "shipID", request.definition->objectID, depth);
    const std::pair<const char*, const std::string*> texts[] = {{"optionalName", &request.optionalName},
                                                                {"optionalDisplayName", &request.optionalDisplayName},
                                                                {"faction", &request.faction},
                                                                {"target", &request.target}};
    for (const auto& [key, value] : texts)
        if (!value->empty())
            writeXmlString(stream, key, *value, depth);
    if (request.bBuilt)
        writeXmlBool(stream, "bBuilt", true, depth);
    if (request.timeTillLaunch > dueDelay)
        writeXmlReal(stream, "timeTillLaunch", request.timeTillLaunch, depth);
    if (request.bResourceRequest) {
        writeXmlBool(stream, "bResourceRequest", true, depth);
        writeXmlString(stream, "resource", resourceTypeToText(request.resource), depth);
    }
}

void ShipLauncher::save(std::ostream& stream) const
{
    writeXmlOpenTag(stream, "shipLauncher", 1);
    if (isLaunching()) {
        writeXmlOpenTag(stream, "launchingShip", 2);
        saveRequest(stream, current, 3);
        if (launchNode) {
            // The position is relative to the owner's node, so it still fits if the owner stands
            // elsewhere when it is loaded.
            writeXmlVector3(stream, "position", launchNode->getPosition(), 3);
            writeXmlQuaternion(stream, "orientation", launchNode->getOrientation(), 3);
        }
        writeXmlOpenTag(stream, "/launchingShip", 2);
    }
    if (!queue.empty()) {
        writeXmlOpenTag(stream, "launchQueue", 2);
        for (const LaunchRequest& request : queue) {
            writeXmlOpenTag(stream, "queuedShip", 3);
            saveRequest(stream, request, 4);
            writeXmlOpenTag(stream, "/queuedShip", 3);
        }
        writeXmlOpenTag(stream, "/launchQueue", 2);
    }
    if (launchCount > 0)
        writeXmlInt(stream, "launchCount", launchCount, 2);
    writeXmlOpenTag(stream, "/shipLauncher", 1);
}

void ShipLauncher::loadRequest(const XmlNode* element)
{
    DataLibrary* library = world ? world->getLibrary() : nullptr;
    const Ship_LibraryObject* definition =
        library ? library->getShip(hashString(readChildXmlString(element, "shipID"))) : nullptr;
    // A request for a ship the library no longer knows is dropped.
    if (readChildXmlBool(element, "bResourceRequest")) {
        // The faction is not read back here: addResourceRequest takes the owner's, so the owner
        // needs its faction before loading.
        addResourceRequest(definition, readChildXmlString(element, "target"),
                           resourceTypeFromText(readChildXmlString(element, "resource")));
        return;
    }
    addRequest(definition, readChildXmlString(element, "optionalName"),
               readChildXmlString(element, "optionalDisplayName"), readChildXmlString(element, "faction"),
               readChildXmlString(element, "target"), readChildXmlBool(element, "bBuilt"),
               readChildXmlReal(element, "timeTillLaunch"));
}

void ShipLauncher::load(XmlNode* ownerElement)
{
    XmlNode* launcher = ownerElement ? findChild(ownerElement, "shipLauncher") : nullptr;
    if (!launcher)
        return;
    if (const XmlNode* launching = findChild(launcher, "launchingShip")) {
        // The interrupted launch passes through the queue: loadRequest appends it, and it is taken
        // off the back again. It has to come before the saved queue is read, or back() would give
        // another request.
        loadRequest(launching);
        // The launch resumes at once, ahead of any queued request.
        if (!queue.empty()) {
            const LaunchRequest request = queue.back();
            queue.pop_back();
            startLaunch(request);
        }
        if (launchNode) {
            // startLaunch has put the mock-up at the start of its path; the saved pose moves it to
            // where it was.
            if (const XmlNode* saved = findChild(launching, "position"))
                launchNode->setPosition(readXmlVector3(saved));
            if (const XmlNode* saved = findChild(launching, "orientation"))
                launchNode->setOrientation(readXmlQuaternion(saved));
            if (tacticalNode)
                tacticalNode->setPosition(launchNode->getPosition());
        }
    }
    if (const XmlNode* launchQueue = findChild(launcher, "launchQueue"))
        for (const XmlNode* queued = launchQueue->first_node("queuedShip"); queued;
             queued = queued->next_sibling("queuedShip"))
            loadRequest(queued);
    // A negative saved count is raised to zero.
    if (const XmlNode* saved = findChild(launcher, "launchCount"))
        launchCount = std::max(0, readXmlInt(saved));
}
