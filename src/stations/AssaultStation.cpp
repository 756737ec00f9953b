/*
 * Controls the targeting of a station whose no-auto-target turrets all fire at one shared target.
 * Each frame operate updates the turrets, counts down the patience for a blocked target and, while
 * a target is wanted, runs the scan that ends in setAttackTarget. bAcquireNewTarget ties these
 * together: setAttackTarget clears it, while retarget and the loss of the target set it again.
 */
#include "stations/AssaultStation.h"

#include "framework/Random.h"
#include "framework/XmlWrite.h"
#include "weapons/Turret.h"
#include "world/WorldFactory.h"
#include "world/physics/SpacePhysics.h"

#include <algorithm>

namespace {

// Frigate, destroyer, cruiser, carrier and dreadnaught: the ship sizes worth a platform's long-range guns.
constexpr int capitalSizeClasses[] = {8, 12, 13, 14, 15};

} // namespace

AssaultStation::AssaultStation(WorldFactory* world, const std::string& name, const std::string& displayName,
                               Base* parentBase, Station_LibraryObject* definition, bool built,
                               const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
                               std::uint32_t factionId)
    : Station(DeferredStart{}, world, name, displayName, parentBase, definition, built, orientation, position,
              factionId)
{
    // Started here and not in the Station constructor, where virtual calls would not yet reach
    // this class and its own members would not be initialised.
    start();
}

void AssaultStation::onConstructionFinished()
{
    commission();
    // Stays 0 without a no-auto-target turret; pickInRange then rejects everything, as no distance
    // is below 0.
    maxDirectRange = 0;
    for (const Turret* turret : turrets)
        if (turret->isNoAutoTarget())
            maxDirectRange = std::max(maxDirectRange, turret->getRange());
    bAcquireNewTarget = true;
    scanForEnemiesTimer = 0;
    targetAquiredTimer = 0;
}

void AssaultStation::setAttackTarget(PhysicalObject* object, bool direct)
{
    if (isOwnSide(object) || object == getTarget())
        return;
    setTargetFields(object, direct);
    for (Turret* turret : turrets)
        if (turret->isNoAutoTarget())
            turret->setTarget(object, direct);
    // Patience starts afresh only when a target was being sought; replacing a held target leaves
    // the running countdown alone.
    if (bAcquireNewTarget)
        targetAquiredTimer = patience;
    bAcquireNewTarget = false;
}

void AssaultStation::forgetObject(PhysicalObject* object)
{
    if (!isBuilt()) {
        Station::forgetObject(object);
        return;
    }
    // Compared before Station::forgetObject runs, since that call may clear the target and the
    // match would be missed.
    if (object == getTarget())
        bAcquireNewTarget = true;
    Station::forgetObject(object);
}

void AssaultStation::operate(float seconds)
{
    const bool blocked = updateTurrets(seconds);
    if (hasTarget() && !bAcquireNewTarget && !isDirectCommand() && blocked) {
        // Only blocked frames use up patience, and a free frame does not refill it: 6 s blocked, a
        // pause and 5 s blocked add up to a drop.
        targetAquiredTimer -= seconds;
        if (targetAquiredTimer < 0)
            retarget();
    }
    if (bAcquireNewTarget || !hasTarget())
        scanForTarget(seconds);
}

bool AssaultStation::updateTurrets(float seconds)
{
    bool blocked = false;
    bool dropTarget = false;
    for (Turret* turret : turrets) {
        turret->update(seconds, Ogre::Vector3::ZERO);
        if (!turret->isNoAutoTarget() || !hasTarget())
            continue;
        if (!turret->getTarget())
            turret->setTarget(getTarget(), false);
        blocked = blocked || turret->isAtTurnLimit();
        dropTarget = dropTarget || turret->isWeaponReloading();
    }
    // Done after the loop so that every turret is updated against the same target and the drop
    // happens once, however many turrets are reloading.
    if (dropTarget)
        retarget();
    return blocked;
}

void AssaultStation::retarget()
{
    clearTarget();
    resetTurretTargets();
    bAcquireNewTarget = true;
    scanForEnemiesTimer = retargetPause;
}

void AssaultStation::scanForTarget(float seconds)
{
    scanForEnemiesTimer -= seconds;
    if (scanForEnemiesTimer > 0)
        return;
    // Rearmed before the checks, so a scan that ends early still waits a full period.
    scanForEnemiesTimer = scanPeriod;
    if (directTurretReloading())
        return;
    // Nothing within reach waits the whole period; a candidate behind cover is tried again sooner.
    PhysicalObject* candidate = chooseCandidate();
    if (!candidate)
        return;
    if (!hasLineOfFire(candidate)) {
        scanForEnemiesTimer = blockedScanPeriod;
        return;
    }
    setAttackTarget(candidate, false);
}

bool AssaultStation::directTurretReloading() const
{
    return std::any_of(turrets.begin(), turrets.end(),
                       [](const Turret* turret) { return turret->isNoAutoTarget() && turret->isWeaponReloading(); });
}

PhysicalObject* AssaultStation::chooseCandidate()
{
    if (!world)
        return nullptr;
    const WorldQueries& queries = world->getQueries();
    const int draw = randomInt(100);
    PhysicalObject* candidate = nullptr;
    // A draw of 75 tries stations, then capital ships, then bases, stopping at the first find. A
    // draw of 30 skips the stations. A draw of 5 also looks at capital ships, but its answer is
    // the base pick.
    if (draw >= capitalFirstBelow)
        candidate = pickInRange(queries.getHostileStations(getFaction()));
    if (draw < capitalFirstBelow || !candidate) {
        std::vector<PhysicalObject*> capitals;
        for (int size : capitalSizeClasses) {
            const std::vector<PhysicalObject*> ofSize = queries.getHostileShipsOfSize(getFaction(), size);
            capitals.insert(capitals.end(), ofSize.begin(), ofSize.end());
        }
        candidate = pickInRange(std::move(capitals));
    }
    if (draw < basesFirstBelow || !candidate)
        candidate = pickInRange(queries.getHostileBases(getFaction()));
    return candidate;
}

// Draws without replacement until a candidate is in range, so each one in range is equally likely.
// The list is passed by value, which keeps the erasing away from the caller's list, and it shrinks
// with every miss, so the loop ends.
PhysicalObject* AssaultStation::pickInRange(std::vector<PhysicalObject*> candidates) const
{
    while (!candidates.empty()) {
        const auto index = static_cast<size_t>(randomInt(static_cast<int>(candidates.size())));
        PhysicalObject* candidate = candidates[index];
        if (candidate->getPosition().distance(getPosition()) < maxDirectRange)
            return candidate;
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return nullptr;
}

bool AssaultStation::hasLineOfFire(PhysicalObject* candidate) const
{
    SpacePhysics* physics = world->getPhysics();
    if (!physics)
        return false;
    // One turret is enough: the first object its ray meets must be the candidate itself. The world
    // is not checked here because a candidate can only come from chooseCandidate, which needs one.
    return std::any_of(turrets.begin(), turrets.end(), [&](const Turret* turret) {
        if (!turret->isNoAutoTarget())
            return false;
        Ogre::Vector3 hitPoint;
        Ogre::Vector3 hitNormal;
        const PhysicalObject* first =
            physics->rayTestAllFiltered(turret->getWorldPosition(), candidate->getPosition(), hitPoint, hitNormal,
                                        const_cast<AssaultStation*>(this));
        return first == candidate;
    });
}

void AssaultStation::saveKind(std::ostream& stream) const
{
    // Must match the same test in loadKind: an unfinished station neither writes nor reads these
    // keys. maxDirectRange is not saved, as it is worked out from the turrets.
    if (!isBuilt())
        return;
    saveTurrets(stream);
    writeXmlBool(stream, "bAcquireNewTarget", bAcquireNewTarget, 1);
    if (targetAquiredTimer > 0)
        writeXmlReal(stream, "targetAquiredTimer", targetAquiredTimer, 1);
    if (scanForEnemiesTimer > 0)
        writeXmlReal(stream, "scanForEnemiesTimer", scanForEnemiesTimer, 1);
}

void AssaultStation::loadKind(XmlNode* element)
{
    if (!isBuilt())
        return;
    loadTurrets(element);
    bAcquireNewTarget = readChildXmlBool(element, "bAcquireNewTarget");
    targetAquiredTimer = readChildXmlReal(element, "targetAquiredTimer");
    scanForEnemiesTimer = readChildXmlReal(element, "scanForEnemiesTimer");
}
