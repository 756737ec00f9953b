// The world's operations that its owned services carry out, passed on unchanged (the signatures too long to
// pass on in the header).

#include "world/WorldFactory.h"

// The weapon type is an argument here, while each function below fixes the kind by its name. This
// method goes straight to weapons and not through those functions, so a step added to
// createBeamWeapon in this class would not be run by this method. Mount angles are asked for
// whatever the type; of the functions below only the missile and mine versions take them.
Hardpoint* WorldFactory::createHardpoint(WeaponType type, const std::string& name, PhysicalObject* owner,
                                         Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                                         std::uint32_t definitionHash, bool onTurret, const Ogre::Vector3& mountAngles)
{
    return weapons.createHardpoint(type, name, owner, mountNode, barrels, definitionHash, onTurret, mountAngles);
}

// definitionHash and onTurret stand side by side and convert into each other without an error.
// Swapped, a non-zero hash becomes onTurret = true and the flag becomes a hash of 0 or 1, so check
// the order at each call.
Hardpoint* WorldFactory::createProjectileWeapon(const std::string& name, PhysicalObject* owner,
                                                Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                                                std::uint32_t definitionHash, bool onTurret)
{
    return weapons.createProjectileWeapon(name, owner, mountNode, barrels, definitionHash, onTurret);
}

Hardpoint* WorldFactory::createInstantWeapon(const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
                                             const std::vector<Ogre::Vector3>& barrels, std::uint32_t definitionHash,
                                             bool onTurret)
{
    return weapons.createInstantWeapon(name, owner, mountNode, barrels, definitionHash, onTurret);
}

// The pointer comes back just as weapons returned it. Nothing is registered or tested in this
// layer, so a null result would reach the caller as it is.
Hardpoint* WorldFactory::createCollisionWeapon(const std::string& name, PhysicalObject* owner,
                                               Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                                               std::uint32_t definitionHash, bool onTurret)
{
    return weapons.createCollisionWeapon(name, owner, mountNode, barrels, definitionHash, onTurret);
}

Hardpoint* WorldFactory::createBeamWeapon(const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
                                          const std::vector<Ogre::Vector3>& barrels, std::uint32_t definitionHash,
                                          bool onTurret)
{
    return weapons.createBeamWeapon(name, owner, mountNode, barrels, definitionHash, onTurret);
}

// mountAngles comes last, after onTurret, in the same place as in createMineWeapon and
// createHardpoint. Keep the three alike when a parameter is added.
Hardpoint* WorldFactory::createMissileWeapon(const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
                                             const std::vector<Ogre::Vector3>& barrels, std::uint32_t definitionHash,
                                             bool onTurret, const Ogre::Vector3& mountAngles)
{
    return weapons.createMissileWeapon(name, owner, mountNode, barrels, definitionHash, onTurret, mountAngles);
}

Hardpoint* WorldFactory::createMineWeapon(const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
                                          const std::vector<Ogre::Vector3>& barrels, std::uint32_t definitionHash,
                                          bool onTurret, const Ogre::Vector3& mountAngles)
{
    return weapons.createMineWeapon(name, owner, mountNode, barrels, definitionHash, onTurret, mountAngles);
}

Hardpoint* WorldFactory::createReleaseAttachedShipWeapon(const std::string& name, PhysicalObject* owner,
                                                         Ogre::SceneNode* mountNode,
                                                         const std::vector<Ogre::Vector3>& barrels,
                                                         std::uint32_t definitionHash, bool onTurret)
{
    return weapons.createReleaseAttachedShipWeapon(name, owner, mountNode, barrels, definitionHash, onTurret);
}

Hardpoint* WorldFactory::createTractorBeamWeapon(const std::string& name, PhysicalObject* owner,
                                                 Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                                                 std::uint32_t definitionHash, bool onTurret)
{
    return weapons.createTractorBeamWeapon(name, owner, mountNode, barrels, definitionHash, onTurret);
}

// owner and target have the same type, so a call with the two reversed still compiles. The owner
// comes first, here and in dropMine. The two vectors have the same trap: velocity stands before
// the orientation and offset at the very end.
Missile* WorldFactory::launchMissile(std::uint32_t definitionKey, PhysicalObject* owner, PhysicalObject* target,
                                     const Ogre::Vector3& velocity, const Ogre::Quaternion& orientation,
                                     Ogre::SceneNode* launcherNode, const Ogre::Vector3& offset)
{
    return firing.launchMissile(definitionKey, owner, target, velocity, orientation, launcherNode, offset);
}

Mine* WorldFactory::dropMine(std::uint32_t definitionKey, PhysicalObject* owner, PhysicalObject* target,
                             const Ogre::Vector3& velocity, const Ogre::Quaternion& orientation,
                             Ogre::SceneNode* launcherNode, const Ogre::Vector3& offset)
{
    return firing.dropMine(definitionKey, owner, target, velocity, orientation, launcherNode, offset);
}

// Unlike dropMine, this takes no target and no launcher node. The caller gives a position in place
// of the launcher offset and also sets the life itself.
Mine* WorldFactory::createMine(std::uint32_t definitionKey, PhysicalObject* owner, const Ogre::Vector3& velocity,
                               const Ogre::Quaternion& orientation, const Ogre::Vector3& position, float life)
{
    return firing.createMine(definitionKey, owner, velocity, orientation, position, life);
}

// generationCounter is a plain reference handed straight through, so whatever firing writes to it
// lands in the caller's own variable; it must be a real int that lives through the call, not a
// temporary. limitGenerations, count and kind convert silently: a count of 8 put in the place of
// the flag would just read as true.
void WorldFactory::spawnSwarm(PhysicalObject* launcher, PhysicalObject* owner, const Ogre::Vector3& baseVelocity,
                              PhysicalObject* target, bool limitGenerations, int count, int kind,
                              std::uint32_t definitionKey, float exitSpeed, int& generationCounter)
{
    firing.spawnSwarm(launcher, owner, baseVelocity, target, limitGenerations, count, kind, definitionKey, exitSpeed,
                      generationCounter);
}

// Two rotations and three vectors share their types, so only the order tells them apart: mount
// before aim, then owner velocity, mount position and barrel offset. The target stands last here,
// not next to the owner as in launchMissile.
Projectile* WorldFactory::fireProjectile(std::uint32_t definitionKey, PhysicalObject* owner,
                                         const Ogre::Vector3& ownerVelocity, const Ogre::Quaternion& mountOrientation,
                                         const Ogre::Quaternion& aimOrientation, const Ogre::Vector3& mountPosition,
                                         const Ogre::Vector3& barrelOffset, PhysicalObject* target)
{
    return firing.fireProjectile(definitionKey, owner, ownerVelocity, mountOrientation, aimOrientation, mountPosition,
                                 barrelOffset, target);
}

// name and displayName are both strings, and the name comes first, as in the planet, asteroid,
// cargo pod, gate, ship and station functions.
Sun* WorldFactory::createSun(const std::string& name, const std::string& displayName, std::uint32_t definition,
                             const Ogre::Vector3& position)
{
    return factories.createSun(name, displayName, definition, position);
}

// This form takes no scale, createDistantSun does. Neither calls the other in this layer, so a
// change meant for both kinds of call has to be made twice.
DistantSun* WorldFactory::addDistantSun(std::uint32_t definition, const Ogre::Vector3& position,
                                        const Ogre::Quaternion& q)
{
    return factories.addDistantSun(definition, position, q);
}

DistantSun* WorldFactory::createDistantSun(std::uint32_t definition, const Ogre::Vector3& position,
                                           const Ogre::Quaternion& q, int scale)
{
    return factories.createDistantSun(definition, position, q, scale);
}

Planet* WorldFactory::addPlanet(const std::string& name, const std::string& displayName, std::uint32_t definition,
                                const Ogre::Quaternion& q, const Ogre::Vector3& position, std::uint32_t faction)
{
    return factories.addPlanet(name, displayName, definition, q, position, faction);
}

// The add forms for asteroids, cargo pods and debris take a name from the caller, the create forms
// do not. An object that is to be found later by a chosen name, as markAsteroidTarget does, has to
// come in through the add form.
Asteroid* WorldFactory::addAsteroid(const std::string& name, const std::string& displayName, std::uint32_t definition,
                                    const Ogre::Quaternion& q, const Ogre::Vector3& position, bool oreBonus)
{
    return factories.addAsteroid(name, displayName, definition, q, position, oreBonus);
}

Asteroid* WorldFactory::createAsteroid(std::uint32_t definition, const Ogre::Quaternion& q,
                                       const Ogre::Vector3& position, bool oreBonus)
{
    return factories.createAsteroid(definition, q, position, oreBonus);
}

// The order differs from createAsteroid: position comes first and the definition after the
// rotation. definition and explosion are both 32-bit numbers, and position and spread both
// vectors, so a mix-up within either pair compiles.
Asteroid* WorldFactory::createBabyAsteroid(const Ogre::Vector3& position, const Ogre::Quaternion& q,
                                           std::uint32_t definition, const Ogre::Vector3& spread,
                                           std::uint32_t explosion)
{
    return factories.createBabyAsteroid(position, q, definition, spread, explosion);
}

CargoPod* WorldFactory::addCargoPod(const std::string& name, const std::string& displayName, const Ogre::Quaternion& q,
                                    const Ogre::Vector3& position, std::uint32_t definition, std::uint32_t faction)
{
    return factories.addCargoPod(name, displayName, q, position, definition, faction);
}

CargoPod* WorldFactory::createCargoPod(const Ogre::Quaternion& q, const Ogre::Vector3& position,
                                       std::uint32_t definition, std::uint32_t faction)
{
    return factories.createCargoPod(q, position, definition, faction);
}

// permanent and removable are passed on as they come. No combination is ruled out here, not even
// both true, and a call with the two reversed compiles as well.
Debris* WorldFactory::addDebris(const std::string& name, std::uint32_t definition, const Ogre::Quaternion& q,
                                const Ogre::Vector3& position, std::uint32_t faction, bool permanent, bool removable)
{
    return factories.addDebris(name, definition, q, position, faction, permanent, removable);
}

Debris* WorldFactory::createDebris(std::uint32_t definition, const Ogre::Quaternion& q, const Ogre::Vector3& position,
                                   std::uint32_t faction, bool permanent, bool removable)
{
    return factories.createDebris(definition, q, position, faction, permanent, removable);
}

// The definition follows the position, as in addCargoPod, while addPlanet and addAsteroid take it
// before the rotation.
OtherPhysicalObject* WorldFactory::addOtherObject(const std::string& name, const std::string& displayName,
                                                  const Ogre::Quaternion& q, const Ogre::Vector3& position,
                                                  std::uint32_t definition, std::uint32_t faction)
{
    return factories.addOtherObject(name, displayName, q, position, definition, faction);
}

// The faction comes before the position and the definition last, the other way round from
// createShip, createStation and addPlanet. Both are 32-bit numbers, so a call copied from one of
// those would compile and ask for the wrong definition and faction.
Gate* WorldFactory::createGate(const std::string& name, const std::string& displayName, std::uint32_t faction,
                               const Ogre::Vector3& position, const Ogre::Quaternion& q, std::uint32_t definition)
{
    return factories.createGate(name, displayName, faction, position, q, definition);
}

// Of the three flags, playerShip stands in the middle while finish and pushClear close the list
// side by side. A call that swaps the last two still compiles.
Ship* WorldFactory::createShip(const std::string& name, const std::string& displayName, std::uint32_t definition,
                               bool playerShip, const Ogre::Quaternion& q, const Ogre::Vector3& position,
                               std::uint32_t faction, bool finish, bool pushClear)
{
    return factories.createShip(name, displayName, definition, playerShip, q, position, faction, finish, pushClear);
}

Station* WorldFactory::createStation(Base* parent, const std::string& name, const std::string& displayName, bool built,
                                     std::uint32_t definition, const Ogre::Quaternion& q, const Ogre::Vector3& position,
                                     std::uint32_t faction, bool pushClear)
{
    return factories.createStation(parent, name, displayName, built, definition, q, position, faction, pushClear);
}

// This goes through createStation and not straight to factories, so a step added there holds for
// both. createStation must not be made to call this one, or the two would call each other without
// end.
Station* WorldFactory::spawnStation(Base* parent, const std::string& name, const std::string& displayName, bool built,
                                    std::uint32_t definition, const Ogre::Quaternion& q, const Ogre::Vector3& position,
                                    std::uint32_t faction, bool pushClear)
{
    return createStation(parent, name, displayName, built, definition, q, position, faction, pushClear);
}

PhysicalAttachment* WorldFactory::createPhysicalAttachment(PhysicalObject* parent, const std::string& name,
                                                           std::uint32_t definition, const Ogre::Quaternion& q,
                                                           const Ogre::Vector3& position)
{
    return factories.createPhysicalAttachment(parent, name, definition, q, position);
}

// Nothing here ties occupied to faction: an unoccupied base with a faction id is passed on just as
// given, so the caller has to keep the two in agreement.
AsteroidBase* WorldFactory::createAsteroidBase(const std::string& name, const std::string& displayName,
                                               std::uint32_t definition, const Ogre::Quaternion& q,
                                               const Ogre::Vector3& position, bool occupied, std::uint32_t faction)
{
    return factories.createAsteroidBase(name, displayName, definition, q, position, occupied, faction);
}

// The faction leads and the definition closes the list, as in createGate. Both are plain numbers,
// so the compiler does not notice a swap.
EnemySpawner* WorldFactory::createEnemySpawner(std::uint32_t faction, const Ogre::Vector3& position,
                                               std::uint32_t definition)
{
    return factories.createEnemySpawner(faction, position, definition);
}

AreaOfEffectObject* WorldFactory::createAreaOfEffect(std::uint32_t definition, const Ogre::Vector3& position,
                                                     const Ogre::Vector3& size)
{
    return factories.createAreaOfEffect(definition, position, size);
}

// This takes the library object itself, where createAreaOfEffect takes the number of a definition.
// The pointer is not tested here. In both functions position and size are vectors, position first.
AreaOfEffectObject* WorldFactory::addAreaOfEffect(AreaOfEffect_LibraryObject* definition, const Ogre::Vector3& position,
                                                  const Ogre::Vector3& size)
{
    return factories.addAreaOfEffect(definition, position, size);
}

// The document is a non-const reference, so the loader may change the caller's tree while it
// reads. Do not count on the tree being unchanged afterwards.
bool WorldFactory::loadSector(XmlDocumentNode& document, const std::string& sourceName)
{
    return loader.loadSector(document, sourceName);
}

std::vector<PhysicalObject*> WorldFactory::sortByDistanceFrom(std::vector<PhysicalObject*> objects,
                                                              const Ogre::Vector3& position)
{
    // The list came in by value, so the caller's own list keeps its order and the sorted one is
    // the return value. The move lets that copy be handed on without copying it again; objects
    // must not be read after this point.
    return WorldQueries::sortByDistance(std::move(objects), position);
}

// The caller gets a reference and not a list of its own. Take a copy before holding it across
// anything that may change the preloads or end the world.
const std::vector<platform::ParticleSystem*>& WorldFactory::getPreloadedParticleSystems() const
{
    return preloads.getParticleSystems();
}

OutOfSectorBase* WorldFactory::findOutOfSectorBaseByName(const std::string& name) const
{
    return lookups.findOutOfSectorBaseByName(name);
}

Turret* WorldFactory::createTurret(PhysicalObject* owner, const std::string& name, const TurretMount& record)
{
    return weapons.createTurret(owner, name, record);
}

// Takes the library object where createMine takes a key, and passes no owner, velocity or life.
Mine* WorldFactory::createDefenseMine(Mine_LibraryObject* definition, const Ogre::Vector3& position)
{
    return firing.createDefenseMine(definition, position);
}

// The method is const but the object it returns is not, since const protects the world's own
// members and not what they point to. Callers can therefore change what a query gives them.
PhysicalObject* WorldFactory::getNearestIncomingMissile(PhysicalObject* object, bool onlyAimedAtIt) const
{
    return queries.getNearestIncomingMissile(object, onlyAimedAtIt);
}

PhysicalObject* WorldFactory::getNearestShipMatching(PhysicalObject* object, bool onlyTargetingIt) const
{
    return queries.getNearestShipMatching(object, onlyTargetingIt);
}

PhysicalObject* WorldFactory::getBestTarget(PhysicalObject* asker, const TargetPriorityList& priorities,
                                            float range) const
{
    return targetChoice.getBestTarget(asker, priorities, range);
}

// The friend comes first in this signature but second in the call, so the arguments cross over on
// purpose. A caller that writes them in the order of getBestTargetNear can still compile, as both
// are object pointers, and would then search around the wrong one.
PhysicalObject* WorldFactory::findTargetNearFriend(const PhysicalObject* friendObject, PhysicalObject* ship,
                                                   const TargetPriorityList& priorities, float range) const
{
    return targetChoice.getBestTargetNear(ship, friendObject, priorities, range);
}

// No range is passed, unlike getBestTarget and findTargetNearFriend, so a caller cannot narrow the
// search by distance through this call.
PhysicalObject* WorldFactory::getBestTargetOfFaction(PhysicalObject* asker, const Faction* faction,
                                                     const TargetPriorityList& priorities) const
{
    return targetChoice.getBestTargetOfFaction(asker, faction, priorities);
}

// Takes a range but no priorities. Nothing in this layer tries it when getBestTarget finds
// nothing, so a caller that wants both steps makes both calls.
PhysicalObject* WorldFactory::getFallbackTarget(PhysicalObject* asker, float range) const
{
    return targetChoice.getFallbackTarget(asker, range);
}

PhysicalObject* WorldFactory::getAttackerByPriority(PhysicalObject* asker, const PhysicalObject* positionObject,
                                                    const TargetPriorityList& priorities) const
{
    return targetChoice.getAttackerByPriority(asker, positionObject, priorities);
}

// There is no asker here: the faction is an argument of its own and is not compared with that of
// positionObject, so the two may differ.
PhysicalObject* WorldFactory::getFriendlyByPriority(const PhysicalObject* positionObject, const Faction* faction,
                                                    const TargetPriorityList& priorities) const
{
    return targetChoice.getFriendlyByPriority(positionObject, faction, priorities);
}

bool WorldFactory::canAddShipOfClass(int shipClass) const
{
    return getShipCountOfClass(shipClass) < getShipCapOfClass(shipClass);
}

// Not const, unlike the hop planning below, so two calls with the same arguments need not give the
// same place. Ask once for each arrival and keep the result.
Ogre::Vector3 WorldFactory::addArrivalOffset(const PhysicalObject* destination, const Ogre::Vector3& size)
{
    return fleet.addArrivalOffset(destination, size);
}

// Both ends are plain vectors, start first; reversed, the call asks for the way back. The list
// returned is the caller's own and is not updated later, so a kept chain can name objects that
// have since left the world.
std::vector<PhysicalObject*> WorldFactory::planGravityHopChain(const Ogre::Vector3& start,
                                                               const Ogre::Vector3& end) const
{
    return hops.planGravityHopChain(start, end);
}

std::vector<PhysicalObject*> WorldFactory::getGravityHopRoute(const PhysicalObject* ship,
                                                              const Ogre::Vector3& end) const
{
    return hops.getGravityHopRoute(ship, end);
}

// Hop arrivals go to hopArrivals and not to fleet, so a change to addArrivalOffset does not reach
// them.
Ogre::Vector3 WorldFactory::addHopArrival(const PhysicalObject* target, const Ogre::Vector3& shipSize)
{
    return hopArrivals.add(target, shipSize);
}

std::vector<PhysicalObject*> WorldFactory::getGravityHopTargets(const PhysicalObject* ship) const
{
    return hops.getGravityHopTargets(ship);
}

bool WorldFactory::hasReward(RewardType type, std::uint32_t identifierHash) const
{
    return rewards.hasReward(type, identifierHash);
}

Ogre::RibbonTrail* WorldFactory::createRibbonTrail(Ogre::SceneNode* node, std::uint32_t definition)
{
    return sceneResources.createRibbonTrail(node, definition);
}

// An Ogre ribbon trail can follow several nodes, so the node to drop has to be named along with
// the trail.
void WorldFactory::removeRibbonTrailNode(Ogre::RibbonTrail* trail, Ogre::SceneNode* node)
{
    sceneResources.removeRibbonTrailNode(trail, node);
}

void WorldFactory::createNearRangeMarker(float scale, const Ogre::Quaternion& orientation)
{
    sceneResources.createNearRangeMarker(scale, orientation);
}

// The request is made by definition and not by projectile, so projectiles that share a definition
// ask for the same thing. An Ogre billboard set draws with one material, and head and tail are
// fetched separately.
Ogre::BillboardSet* WorldFactory::getProjectileHeadBillboards(const Projectile_LibraryObject* definition) const
{
    return pools.getProjectileHeadBillboards(definition);
}

Ogre::BillboardSet* WorldFactory::getProjectileTailBillboards(const Projectile_LibraryObject* definition) const
{
    return pools.getProjectileTailBillboards(definition);
}

// This is dispatchCargo under other parameter names: owner is passed as the source, resource as
// the cargo type and target as the destination name. It goes through the world's own method, so a
// step added there covers both.
void WorldFactory::startResourceDelivery(Ship* ship, PhysicalObject* owner, int resource, const std::string& target)
{
    dispatchCargo(ship, owner, resource, target);
}

void WorldFactory::orderTransportsForFaction(std::uint32_t factionIdHash)
{
    stationServices.orderTransportsForFaction(factionIdHash);
}

// Although it reads like a question, this is not const, so const methods of the world cannot call
// it.
bool WorldFactory::canDockAtBase(PhysicalObject* object, PhysicalObject* base)
{
    return stationServices.canDockAtBase(object, base);
}

void WorldFactory::stopAttacksOnCaptured(PhysicalObject* object, const Faction* capturer)
{
    ownership.stopAttacksOnCaptured(object, capturer);
}

// The one who acts comes first here, while onAttackedByPlayer takes the attacked object first and
// the attacker second. All four are plain object pointers, so only the order keeps the roles
// apart.
void WorldFactory::reportRepair(PhysicalObject* repairer, PhysicalObject* repaired, float amount)
{
    notices.reportRepair(repairer, repaired, amount);
}

void WorldFactory::onAttackedByPlayer(PhysicalObject* object, PhysicalObject* attacker)
{
    notices.onAttackedByPlayer(object, attacker);
}

void WorldFactory::sendComms(PhysicalObject* sender, int messageKind, bool dyingCheck)
{
    notices.sendComms(sender, messageKind, dyingCheck);
}

Ship* WorldFactory::replaceCommandShip(std::uint32_t definition, const std::string& displayName)
{
    return shipServices.replaceCommandShip(definition, displayName);
}

void WorldFactory::applyShipModules(const std::vector<ShipUpgrade_LibraryObject*>& modules)
{
    shipServices.applyShipModules(modules);
}

std::vector<PhysicalOverworldObject*> WorldFactory::getShipOverworldLinks(const Ship* ship) const
{
    return shipServices.getShipOverworldLinks(ship);
}

void WorldFactory::placeAtLaunchPoint(PhysicalObject* source, PhysicalObject* object)
{
    shipServices.placeAtLaunchPoint(source, object);
}

bool WorldFactory::saveGame(const std::string& name, bool resetAutosaveTimer)
{
    return gameRelays.saveGame(name, resetAutosaveTimer);
}

void WorldFactory::completeResearch(const std::vector<const Research_LibraryObject*>& items)
{
    gameRelays.completeResearch(items);
}

void WorldFactory::reportStationEvent(PhysicalObject* object, PhysicalObject* station)
{
    overworldRelays.reportStationEvent(object, station);
}

void WorldFactory::reportDebrisDocked(const std::string& name, PhysicalObject* object)
{
    overworldRelays.reportDebrisDocked(name, object);
}

void WorldFactory::reportCargoPodTaken(PhysicalObject* carrier, PhysicalObject* pod)
{
    overworldRelays.reportCargoPodTaken(carrier, pod);
}

void WorldFactory::setFactionOfFollowers(Ship* leader, Faction* faction)
{
    overworldRelays.setFactionOfFollowers(leader, faction);
}

// The results come back through the two vectors, which is why the method can be const and still
// fill them. They are not cleared in this layer, so hand in empty ones if old entries would
// matter.
void WorldFactory::fillEncounterLists(std::vector<Ogre::Vector3>& positions, std::vector<int>& codes) const
{
    overworldRelays.fillEncounterLists(positions, codes);
}

void WorldFactory::fillLandmarkLists(std::vector<Ogre::Vector3>& positions, std::vector<int>& codes) const
{
    overworldRelays.fillLandmarkLists(positions, codes);
}

void WorldFactory::dispatchCargo(Ship* ship, PhysicalObject* source, int cargoType, const std::string& destinationName)
{
    services.dispatchCargo(ship, source, cargoType, destinationName);
}

// The source is a base known by its name, since no object for it is passed, and there is no
// destination argument as there is in dispatchCargo.
void WorldFactory::dispatchCargoFromOutOfSectorBase(Ship* ship, const std::string& baseName, int cargoType)
{
    services.dispatchCargoFromOutOfSectorBase(ship, baseName, cargoType);
}

void WorldFactory::forwardToGameState(PhysicalObject* object, const std::vector<int>& selectionGroups)
{
    eventRelays.forwardToGameState(object, selectionGroups);
}

// The ships flag comes before the stations flag. mapName is only a reference, so it should not be
// a string owned by something the map change might remove while the call runs.
void WorldFactory::changeMap(const std::string& mapName, bool preserveShips, bool preserveStations)
{
    eventRelays.changeMap(mapName, preserveShips, preserveStations);
}

// Takes the hash of a faction id, where setFactionOfFollowers takes the faction itself.
void WorldFactory::setObjectFactionById(PhysicalObject* object, std::uint32_t factionIdHash)
{
    ownership.setObjectFactionById(object, factionIdHash);
}

// amount is signed and is not limited here, so a negative value is passed on as it is.
void WorldFactory::addLinkedScore(std::uint32_t factionIdHash, int amount)
{
    overworldRelays.addLinkedScore(factionIdHash, amount);
}

Formation* WorldFactory::createFormation(Ship* lead, FormationType formationType)
{
    return shipServices.createFormation(lead, formationType);
}

void WorldFactory::placeDustClouds(const Ogre::Vector3& position, const Ogre::Quaternion& orientation)
{
    listServices.placeDustClouds(position, orientation);
}

// The caller gives an object in place of the position and size that createAreaOfEffect asks for.
// spawnFrigateSelfDestruct leaves out the definition as well.
AreaOfEffectObject* WorldFactory::spawnAreaOfEffectAt(PhysicalObject* object, std::uint32_t definitionHash, bool owned)
{
    return listServices.spawnAreaOfEffectAt(object, definitionHash, owned);
}

AreaOfEffectObject* WorldFactory::spawnFrigateSelfDestruct(PhysicalObject* object, bool owned)
{
    return listServices.spawnFrigateSelfDestruct(object, owned);
}

// What goes in is a definition and not a ship, unlike dispatchCargo, and nothing is returned, so
// the caller gets no pointer to the ship. baseName and targetName are both strings, the base
// first.
void WorldFactory::deliverBuiltShip(Ship_LibraryObject* definition, const std::string& baseName,
                                    const std::string& targetName, int cargoType)
{
    listServices.deliverBuiltShip(definition, baseName, targetName, cargoType);
}
