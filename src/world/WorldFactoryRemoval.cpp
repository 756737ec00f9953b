/*
 * Takes objects out of the world's lists, has the holders of plain pointers let go of them, and
 * deletes them. There are two ways through: removeObject announces the removal in full, with
 * ransom, formations, debris and the overworld, while the functions for single kinds go through
 * the shorter removeListedByPointer or steps like it. Both mark the object first, then run
 * clearReferencesTo while it is still alive and listed, and delete it last. That order must stay,
 * because the holders are handed the pointer and may read the object. After a listed object is
 * removed, the caller's pointer to it is dead.
 */
#include "world/WorldFactory.h"

#include "ai/FormationList.h"
#include "data/DataLibrary.h"
#include "data/Debris_LibraryObject.h"
#include "data/Faction.h"
#include "data/UnlockManager.h"
#include "framework/Random.h"
#include "objects/AreaOfEffectObject.h"
#include "objects/Asteroid.h"
#include "objects/CargoPod.h"
#include "objects/Debris.h"
#include "objects/EnemySpawner.h"
#include "objects/Gate.h"
#include "objects/OtherPhysicalObject.h"
#include "objects/PhysicalAttachment.h"
#include "objects/Planet.h"
#include "objects/Sun.h"
#include "ships/Ship.h"
#include "stations/AsteroidBase.h"
#include "stations/OutOfSectorBase.h"
#include "stations/Station.h"
#include "weapons/Mine.h"
#include "weapons/Missile.h"
#include "weapons/Projectile.h"
#include "world/GameStateLink.h"
#include "world/OverworldLink.h"
#include "world/physics/ForceEffect.h"
#include "world/physics/SpacePhysics.h"

#include <algorithm>

// Removal of objects from the world's lists, and the notifications that go with it.

namespace {

constexpr float ransomMessageSeconds = 10;
// Changes to the pirate reputation: a positive number raises it and a negative one lowers it.
constexpr int ransomDenyerReputation = 3;
constexpr int ransomPayerReputation = -5;

} // namespace

// Runs while the object is still alive and in its list, so the walks in clearReferencesTo reach
// the object itself too. The ransom is settled first because it reads the object's faction and the
// player's record of it, before anything is told to forget the object. The silent flag leaves out
// only the debris; quiet is merely handed to the game state.
void WorldFactory::onObjectRemoved(PhysicalObject* object, bool silent, bool quiet)
{
    if (object->isPlayerKill())
        settleRansom(object);
    formations->onObjectRemoved(object);
    if (gameState)
        gameState->onObjectRemoved(object, quiet);
    clearReferencesTo(object);
    if (!silent)
        spawnDebrisFor(object);
    notifyOverworldRemoved(object);
}

// Finds the entry by address and deletes it through the list's own element type. The entry leaves
// the list before the delete, so a destructor that walks the list does not meet the dying object.
// Later entries move down one place, which index loops over the same list must allow for. Returns
// false, with nothing deleted, when the object is not listed.
template <class Object>
bool WorldFactory::deleteFromList(std::vector<Object*>& list, PhysicalObject* object)
{
    auto entry = std::find_if(list.begin(), list.end(), [object](Object* o) { return o == object; });
    if (entry == list.end())
        return false;
    Object* found = *entry;
    list.erase(entry);
    delete found;
    return true;
}

// The notifications come before the switch because the switch deletes the object. The object must
// not be null, and for the kinds kept in lists the pointer must not be used after the call.
void WorldFactory::removeObject(PhysicalObject* object, bool silent, bool quiet)
{
    object->markRemoved();
    onObjectRemoved(object, silent, quiet);
    switch (object->getObjectType()) {
    case ObjectType::Sun:
        deleteFromList(suns, object);
        break;
    case ObjectType::Planet:
        deleteFromList(planets, object);
        break;
    case ObjectType::Station:
        deleteFromList(stations, object);
        break;
    case ObjectType::Gate:
        deleteFromList(gates, object);
        break;
    case ObjectType::AsteroidBase:
        deleteFromList(asteroidBases, object);
        break;
    case ObjectType::Ship:
        // A ship a script or the game takes away keeps its place in the player's counts: only a ship that dies,
        // leaves by a gate or is handed over stops counting.
        if (deleteFromList(ships, object))
            ++shipListVersion;
        break;
    case ObjectType::Other:
        deleteFromList(otherObjects, object);
        break;
    case ObjectType::CargoPod:
        deleteFromList(cargoPods, object);
        break;
    case ObjectType::Asteroid:
        deleteFromList(asteroids, object);
        break;
    case ObjectType::Debris:
        deleteFromList(debris, object);
        break;
    // Munitions go back to their pools and attachments leave their list, so nothing is notified twice.
    case ObjectType::Missile:
    case ObjectType::Mine:
        pools.returnActive(object);
        break;
    case ObjectType::PhysicalAttachment:
        deleteFromList(attachments, object);
        break;
    // Any other kind has been marked and announced by now, but is neither taken from a list nor
    // deleted here.
    default:
        break;
    }
}

// The shorter removal: no ransom, debris, formation or overworld notice. Callers that need those
// must use removeObject.
template <class Object>
bool WorldFactory::removeListedByPointer(std::vector<Object*>& list, Object* object)
{
    // Membership is tested before the object is touched, so a null or unlisted pointer is only
    // compared and never followed.
    if (std::find(list.begin(), list.end(), object) == list.end())
        return false;
    object->markRemoved();
    clearReferencesTo(object);
    if (gameState)
        gameState->onObjectRemovedFromList(object);
    return deleteFromList(list, object);
}

void WorldFactory::removeAsteroid(Asteroid* asteroid)
{
    removeListedByPointer(asteroids, asteroid);
}
void WorldFactory::removeCargoPod(CargoPod* pod)
{
    removeListedByPointer(cargoPods, pod);
}
void WorldFactory::removeGate(Gate* gate)
{
    removeListedByPointer(gates, gate);
}
void WorldFactory::removeStation(Station* station)
{
    removeListedByPointer(stations, station);
}
void WorldFactory::removeSun(Sun* sun)
{
    removeListedByPointer(suns, sun);
}
void WorldFactory::removeAsteroidBase(AsteroidBase* base)
{
    removeListedByPointer(asteroidBases, base);
}
void WorldFactory::removeDebris(Debris* piece)
{
    removeListedByPointer(debris, piece);
}
// Attachments that have the ship as their main sub-object go first, while the ship still exists.
// This happens even if the ship turns out not to be listed. The rest repeats the steps of
// removeListedByPointer, with the formations told in between.
void WorldFactory::removeShip(Ship* ship)
{
    // Each removal shifts the later entries down, so the index stays put and the stored count
    // drops instead. With three attachments and the second one removed, the third moves to index
    // 1, n becomes 2, and index 1 is examined next. This relies on each call removing exactly one
    // entry.
    for (size_t i = 0, n = attachments.size(); i < n;) {
        if (attachments[i]->getMainSubObject() == ship) {
            removeListedByPointer(attachments, attachments[i]);
            --n;
        } else {
            ++i;
        }
    }
    if (std::find(ships.begin(), ships.end(), ship) == ships.end())
        return;
    ship->markRemoved();
    clearReferencesTo(ship);
    formations->onShipDestroyed(ship);
    if (gameState)
        gameState->onObjectRemovedFromList(ship);
    deleteFromList(ships, ship);
    // Raised only when a ship has really left the list, as in removeObject; the early return above
    // leaves the version unchanged.
    ++shipListVersion;
}

// Only the game state is told; clearReferencesTo is not run for a field. A field that is not
// listed is ignored.
void WorldFactory::removeAreaOfEffect(AreaOfEffectObject* field)
{
    auto entry = std::find(areaEffects.begin(), areaEffects.end(), field);
    if (entry == areaEffects.end())
        return;
    // The tactical view may hold a proxy of the field: it hears of the removal before the field is deleted.
    if (gameState)
        gameState->onAreaEffectRemoved(field);
    areaEffects.erase(entry);
    delete field;
}

// Removes the objects that pick chooses, walking by index because the list shrinks underneath. The
// count is read once and lowered by hand, so removing one object must not change the same list in
// any other way.
template <class Object, class Pick>
void WorldFactory::removeWhere(std::vector<Object*>& list, Pick pick)
{
    for (size_t i = 0, n = list.size(); i < n;) {
        // An object with something attached to it stays, even when pick chooses it.
        if (pick(list[i]) && !list[i]->hasAttachedObjects()) {
            removeListedByPointer(list, list[i]);
            --n;
        } else {
            ++i;
        }
    }
}

void WorldFactory::removeBonusAsteroids()
{
    removeWhere(asteroids, [](Asteroid* asteroid) { return asteroid->hasOreBonus(); });
}

void WorldFactory::removeWorldDebris()
{
    removeWhere(debris, [](Debris* piece) { return piece->isWorldCreated(); });
}

// The names are those to keep: a base survives only if its name matches one exactly, and an empty
// list drops every base. The index moves on only past a kept base, since erasing brings the next
// one to the same place.
void WorldFactory::dropUnlistedOutOfSectorBases(const std::vector<std::string>& names)
{
    // Nothing refers to a dropped base any more, so it is deleted rather than leaked.
    for (size_t i = 0; i < outOfSectorBases.size();) {
        OutOfSectorBase* base = outOfSectorBases[i];
        if (std::find(names.begin(), names.end(), base->getName()) != names.end()) {
            ++i;
            continue;
        }
        outOfSectorBases.erase(outOfSectorBases.begin() + static_cast<std::ptrdiff_t>(i));
        delete base;
    }
}

// The attachments are only told to finish or die; nothing is erased here. The loop walks the live
// list, so neither call may add or remove attachments while it runs.
void WorldFactory::destroyAttachmentsOf(PhysicalObject* parent, bool quietly)
{
    for (PhysicalAttachment* attachment : attachments) {
        if (attachment->getParent() != parent)
            continue;
        if (quietly)
            attachment->setFinished();
        else
            attachment->die();
    }
}

void WorldFactory::clearReferencesTo(PhysicalObject* object)
{
    clearReferencesTo(object, false);
}

// Tells everything that may hold a plain pointer to the object to let go. A new kind of holder has
// to be added here, or it keeps a dangling pointer once the object is deleted. The object must
// still be alive, since its type is read below. The flag is for emptying the whole world and
// leaves out some of the walks.
void WorldFactory::clearReferencesTo(PhysicalObject* object, bool everyListedObjectGoes)
{
    loader.forget(object);
    fleet.forget(object);
    encounterProps.erase(std::remove(encounterProps.begin(), encounterProps.end(), object), encounterProps.end());
    for (EnemySpawner* spawner : enemySpawners)
        spawner->onObjectRemoved(object);
    // When every listed object goes the ships have let go of everything first (Ship::releaseForTeardown), so a
    // ship that goes is not announced to every other ship, which would make emptying a sector quadratic.
    const bool shipsReleased = everyListedObjectGoes && object->getObjectType() == ObjectType::Ship;
    if (!shipsReleased) {
        for (Ship* ship : ships)
            ship->onObjectRemoved(object);
        // Departing ships use their gate every frame: removing the gate must reach them too.
        for (Ship* ship : departingShips)
            ship->onObjectRemoved(object);
    }
    for (Gate* gate : gates)
        gate->onObjectRemoved(object);
    for (AsteroidBase* base : asteroidBases)
        base->onObjectRemoved(object);
    for (OutOfSectorBase* base : outOfSectorBases)
        base->onObjectRemoved(object);
    for (Station* station : stations)
        station->forgetObject(object);
    // When every listed object goes, a pod or a wreck without turrets is deleted before anything reads what it
    // holds (a target and lists of plain pointers), so telling each of them about each other object, which
    // makes emptying a sector quadratic, is left out. Turrets are still told: their weapons may hold a weld or
    // a pull on the object that their deletion releases.
    if (!everyListedObjectGoes)
        for (CargoPod* pod : cargoPods)
            pod->onObjectRemoved(object);
    for (PhysicalAttachment* attachment : attachments)
        attachment->onObjectRemoved(object);
    for (Debris* piece : debris)
        if (!everyListedObjectGoes || !piece->getTurrets().empty())
            piece->onObjectRemoved(object);
    // Owner and target are tested separately because one projectile may hold the object as both.
    // The projectile itself stays active.
    for (ProjectilePool& pool : pools.projectiles())
        for (Projectile* projectile : pool.active) {
            if (projectile->getOwner() == object)
                projectile->clearOwner();
            if (projectile->getTarget() == object)
                projectile->clearTarget();
        }
    // Only active missiles and mines are told here, whereas dropLocksOn also goes through the idle
    // ones.
    for (auto& pool : pools.missiles())
        for (Missile* missile : pool.active)
            missile->onObjectRemoved(object);
    for (auto& pool : pools.mines())
        for (Mine* mine : pool.active)
            mine->onObjectRemoved(object);
    for (AreaOfEffectObject* field : areaEffects)
        field->onObjectRemoved(object);
    for (ForceEffect* effect : forceEffects)
        effect->forgetObject(object);
    gateTravel.forget(object);
}

// Unlock progress and the ransom effects are skipped in the simulator, but the bounty call at the
// end is made there too. Without an overworld the kill counts as a real one and no bounty is paid.
void WorldFactory::settleRansom(PhysicalObject* object)
{
    const bool simulator = overworld && overworld->isSimulator();
    if (!simulator) {
        if (unlocks)
            unlocks->advanceUnlockProgress(object->getObjectIdHash(), object->getObjectType());
        if (object->hasPaidRansom()) {
            if (gameState)
                gameState->changePirateReputation(ransomDenyerReputation);
            messages.set(EconomyLine, "Killed ransom denyer - pirate reputation increased...", ransomMessageSeconds);
        }
        Faction* player = getPlayerFaction();
        if (player && player->hasPaidRansomObject(object)) {
            if (gameState)
                gameState->changePirateReputation(ransomPayerReputation);
            messages.set(EconomyLine, "Killed ransom payer - pirate reputation decreased...", ransomMessageSeconds);
        }
        // This concerns the victim's own faction, not the player's: the message appears only if
        // endPaidRansom reports that it ended a payment.
        Faction* own = object->getFaction();
        if (own && own->endPaidRansom())
            messages.set(EconomyLine, "Ransom payment nullified...", ransomMessageSeconds);
    }
    if (overworld)
        overworld->payBounty(object);
}

void WorldFactory::notifyOverworldRemoved(PhysicalObject* object)
{
    if (overworld)
        overworld->onSpaceObjectUpdate(object);
}

// ---------------------------------------------------------------------------------------------------------
// Debris

namespace {
// base + a random integer below span per component; the zero vector when span is 0.
Ogre::Vector3 debrisPush(float share, int minimum)
{
    // A share of 0.25 gives a span of 25; with a minimum of 2 the base is 200, so each component
    // falls between 200 and 224. The caller's factor of 0.001 turns that into 0.2 to 0.224. A
    // share below 0.01 truncates to a span of 0, and then the minimum is ignored as well.
    const int span = static_cast<int>(share * 100);
    if (span == 0)
        return Ogre::Vector3::ZERO;
    const int base = minimum * 100;
    const float x = static_cast<float>(base + randomInt(span));
    const float y = static_cast<float>(base + randomInt(span));
    const float z = static_cast<float>(base + randomInt(span));
    return Ogre::Vector3(x, y, z);
}
} // namespace

// Only an object that is dying leaves debris, so one that is merely taken away leaves none even
// when the removal is not silent.
void WorldFactory::spawnDebrisFor(PhysicalObject* object)
{
    if (!object->isDying() || !object->getDefinition())
        return;
    const std::vector<DebrisSpawnRecord> entries = object->getDefinition()->debrisSpawns;
    if (entries.empty())
        return;
    const Ogre::Quaternion q = object->getOrientation();
    Ogre::Vector3 p = object->getPosition();
    const Ogre::Vector3 v = object->getLocalLinearVelocity();
    const Ogre::Vector3 w = object->getAngularVelocity();
    float sign = 1;
    for (const DebrisSpawnRecord& entry : entries) {
        // The running number keeps the names of pieces from the same object apart.
        const std::string name = object->getName() + "debris" + std::to_string(factories.nextDebrisNumber());
        const Debris_LibraryObject* kind = library ? library->getDebris(entry.debrisID) : nullptr;
        Debris* piece = kind ? factories.addDebris(name, entry.debrisID, q, p, kind->faction, false, false) : nullptr;
        // A skipped entry changes neither the position nor the sign, so the next piece takes its
        // place in the row.
        if (!piece)
            continue;
        const Debris_LibraryObject* definition = piece->getDebrisDefinition();
        // The piece inherits the object's motion and gets a random push on top. It was created
        // with the object's orientation, so the object's local velocity can be added in the
        // piece's own frame.
        piece->addRelativeLinearVelocity(v +
                                         sign * 0.001f * debrisPush(entry.debrisMomentum, definition->minimumMomentum));
        piece->addAngularVelocity(w + sign * 0.001f * debrisPush(entry.debrisAngular, definition->minimumRotation));
        // Each piece sets the place of the next one, along the object's local z axis: after a
        // piece with an extent of 10, the next starts 11 units further on. The first stands at the
        // object's own position.
        p += q * Ogre::Vector3(0, 0, 1.1f * piece->getMaxExtent());
        // Neighbouring pieces are pushed and spun in opposite senses, so they drift apart instead
        // of travelling together.
        sign = -sign;
    }
}
