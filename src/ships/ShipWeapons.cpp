/*
 * Builds a ship's hardpoints and turrets from mount records, sorts them into lists by fire group
 * and steps them each frame. createWeapons fills the lists through the world's weapon factory, but
 * the ranges stay at 0 until updateRanges runs. The fire calls raise a group's flag and triggers;
 * update passes them to the weapons and then lowers them, so a caller who wants steady fire has to
 * ask again before each update. Target, role and aim changes walk the same lists, and some turret
 * switches go on to the formation, where each member runs the same method on its own weapons.
 */
#include "ships/ShipWeapons.h"

#include "data/Ship_LibraryObject.h"
#include "ships/Ship.h"
#include "ships/ShipFormations.h"
#include "ships/ShipHangars.h"
#include "weapons/Hardpoint.h"
#include "weapons/TractorBeamWeapon.h"
#include "weapons/Turret.h"
#include "world/ShipServices.h"
#include "world/WorldFactory.h"

#include <algorithm>
#include <limits>

namespace {

// The values of a record's weaponFire. For hardpoints whatever is not 2 counts as primary; for
// turrets a value that is neither 1 nor 2 means an auto turret.
constexpr int secondaryGroup = 2;
constexpr int primaryGroup = 1;
// An engage range below 1 counts as no range and is replaced by 300.
constexpr float minimumEngageRange = 1;
constexpr float defaultEngageRange = 300;
constexpr float noWeaponRange = 400;

// The name letters of the weapon kinds a ship mounts; none for kinds that make no hardpoint.
const char* nameLetters(WeaponType type)
{
    switch (type) {
    case WeaponType::Projectile:
        return "p";
    case WeaponType::Instant:
        return "i";
    case WeaponType::Missile:
        return "m";
    case WeaponType::Mine:
        return "mine";
    case WeaponType::Beam:
        return "b";
    case WeaponType::Collision:
        return "c";
    // Both kinds share one tag; the names still differ because createHardpoint adds the group and
    // the place in the list.
    case WeaponType::ReleaseAttachedShip:
    case WeaponType::TractorBeam:
        return "rel";
    default:
        return nullptr;
    }
}

// The smallest range of the turrets whose targeting role is one of the two.
float smallestRange(const std::vector<Turret*>& turrets, int roleA, int roleB)
{
    // The search starts at the largest float so that the first match replaces it; without the
    // found flag a ship with no matching turret would report that huge number instead of 0.
    // Matching turrets of 500 and 350 give 350.
    float best = std::numeric_limits<float>::max();
    bool found = false;
    for (const Turret* turret : turrets) {
        if (turret->getTargetingRole() != roleA && turret->getTargetingRole() != roleB)
            continue;
        best = std::min(best, turret->getRange());
        found = true;
    }
    return found ? best : 0;
}

} // namespace

ShipWeapons::ShipWeapons(Ship& ship, WorldFactory* world, const ShipHangars& hangars, ShipFormations& formations)
    : ship(ship), world(world), hangars(hangars), formations(formations)
{}

// The hardpoint lists are not cleared, as they go away with the object; destroyTurrets also
// empties its lists because it can be called while the ship lives on.
ShipWeapons::~ShipWeapons()
{
    for (Hardpoint* hardpoint : primaryHardpoints)
        delete hardpoint;
    for (Hardpoint* hardpoint : secondaryHardpoints)
        delete hardpoint;
    destroyTurrets();
}

// The ship must have a definition here, as it is read without a test. Both kinds are made with
// recomputeRanges off, so the ranges are left for a later updateRanges. The tolerance is set at
// the end as well because createHardpoint does not update it, and a ship without turrets would
// otherwise keep 0.
void ShipWeapons::createWeapons()
{
    for (const WeaponMount& record : ship.getShipDefinition()->weaponMounts)
        createHardpoint(record, false);
    createTurrets();
    updateAimTolerance();
}

void ShipWeapons::preloadEffects()
{
    const auto preloadWeapons = [](const std::vector<Hardpoint*>& hardpoints, const std::vector<Turret*>& turrets) {
        for (Hardpoint* hardpoint : hardpoints)
            hardpoint->preloadEffects();
        for (Turret* turret : turrets)
            turret->reloadWeaponDefinition();
    };
    preloadWeapons(primaryHardpoints, primaryTurrets);
    preloadWeapons(secondaryHardpoints, secondaryTurrets);
}

std::vector<Hardpoint*>& ShipWeapons::hardpointListFor(int weaponFire)
{
    return weaponFire == secondaryGroup ? secondaryHardpoints : primaryHardpoints;
}

std::vector<Turret*>& ShipWeapons::turretListFor(int weaponFire)
{
    if (weaponFire == primaryGroup)
        return primaryTurrets;
    return weaponFire == secondaryGroup ? secondaryTurrets : autoTurrets;
}

Hardpoint* ShipWeapons::createHardpoint(const WeaponMount& record, bool recomputeRanges)
{
    // The record stores the kind as a plain number. A kind without letters, or a ship without a
    // world, gives null before a list is touched.
    const WeaponType type = static_cast<WeaponType>(record.weaponType);
    const char* letters = nameLetters(type);
    if (!letters || !world)
        return nullptr;
    std::vector<Hardpoint*>& list = hardpointListFor(record.weaponFire);
    // The number is the list's size before the new one joins, so names within a group stay apart:
    // a missile that finds two secondary hardpoints gets the ship's name plus "ms2", and the first
    // primary projectile weapon "pp0". A failed creation leaves the size, and so the number, for
    // the next one.
    const std::string slot = (record.weaponFire == secondaryGroup ? "s" : "p") + std::to_string(list.size());
    Hardpoint* hardpoint = world->getWeaponFactory().createHardpoint(
        type, ship.getName() + letters + slot, &ship, ship.getNode(), record.weaponPosition, record.hardpointID, false,
        Ogre::Vector3(record.pitch, record.yaw, record.roll));
    if (!hardpoint)
        return nullptr;
    hardpoint->setBarrelDelay(record.barrelDelay);
    hardpoint->setPlayerControlled(ship.isPlayerControlled());
    list.push_back(hardpoint);
    // The weapon has to be in its list first, so that the target set again by retarget can reach
    // the whole list.
    retarget();
    if (recomputeRanges)
        updateRanges();
    return hardpoint;
}

// New turrets are added to whatever the lists hold, so a rebuild has to call destroyTurrets first
// or the ship carries both sets. Overrides replace the definition's records as a whole; the two
// are not merged.
void ShipWeapons::createTurrets()
{
    turretCounter = 0;
    // The map may keep its own turret records for the ship; without any, the definition's are used.
    turretOverrides = world ? world->getShipServices().getTurretMounts(&ship) : std::vector<TurretMount>{};
    hasTurretOverrides = !turretOverrides.empty();
    for (const TurretMount& record : getTurretRecords())
        createTurret(record, false);
}

std::vector<TurretMount> ShipWeapons::getTurretRecords() const
{
    return hasTurretOverrides ? turretOverrides : ship.getShipDefinition()->turretMounts;
}

void ShipWeapons::updateWeaponCockpitState()
{
    // getTurretRecords reads the definition without a test when there are no overrides, so this
    // check has to come before it.
    if (!hasTurretOverrides && !ship.getShipDefinition())
        return;
    std::size_t primaryAt = 0;
    std::size_t secondaryAt = 0;
    std::size_t autoAt = 0;
    for (const TurretMount& record : getTurretRecords()) {
        if (!record.bShowInCockpit)
            continue;
        std::vector<Turret*>& list = turretListFor(record.weaponFire);
        // Picks the counter that belongs to the chosen list, by reference, so that the increment
        // below moves that group alone. With flagged records of the groups primary, auto and
        // primary, the third takes primary turret 1, not 2.
        std::size_t& at = &list == &primaryTurrets ? primaryAt : (&list == &secondaryTurrets ? secondaryAt : autoAt);
        // A turret the factory could not make is not in its list, so there can be more records
        // than turrets; the test keeps the index inside the list.
        if (at < list.size()) {
            list[at]->showEntity();
            list[at]->setEffectsHidden(false);
        }
        ++at;
    }
}

Turret* ShipWeapons::createTurret(const TurretMount& record, bool recomputeRanges)
{
    // Counts attempts, failed ones too, and only createTurrets sets it back to 0. The first turret
    // of a ship, if primary, is named after the ship followed by " t p0 1".
    ++turretCounter;
    std::vector<Turret*>& list = turretListFor(record.weaponFire);
    const char* letter = &list == &primaryTurrets ? "p" : (&list == &secondaryTurrets ? "s" : "a");
    const std::string tag = letter + std::to_string(list.size());
    Turret* turret = world ? world->getWeaponFactory().createTurret(
                                 &ship, ship.getName() + " t " + tag + " " + std::to_string(turretCounter), record)
                           : nullptr;
    if (!turret)
        return nullptr;
    turret->setWeaponPlayerControlled(ship.isPlayerControlled());
    list.push_back(turret);
    retarget();
    updateAimTolerance();
    if (recomputeRanges)
        updateRanges();
    return turret;
}

void ShipWeapons::retarget()
{
    // The pointer is kept in a local because clearTarget comes before it is set again. Without a
    // target there is nothing to hand to the new weapon.
    PhysicalObject* current = ship.getTarget();
    if (!current)
        return;
    ship.clearTarget();
    ship.setTargetDirect(current);
}

// The first weapon stands for the whole ship. A ship whose only primary weapon is a hangar takes
// the primary branch, finds no hardpoint there and keeps 0, even when it has secondary weapons.
void ShipWeapons::updateAimTolerance()
{
    aimTolerance = 0;
    const Hardpoint* weapon = hasPrimaryWeapons() ? getPrimaryHardpoint() : getSecondaryHardpoint();
    if (weapon)
        aimTolerance = weapon->getAimTolerance();
}

// Each source is asked only when the one before gave 0 or less. With no launch range, a primary
// weapon of 250 and defensive turrets of 400, the weapon range is 250 and the engage range 400.
// With no weapon at all they are 0 and 300. Call it again after weapons come or go, since the
// results are stored.
void ShipWeapons::updateRanges()
{
    weaponRange = hangars.getLaunchRange();
    if (weaponRange <= 0)
        weaponRange = getPrimaryRange();
    if (weaponRange <= 0)
        weaponRange = getOffenceTurretRange();
    engageRange = weaponRange;
    const float defence = getDefenceTurretRange();
    if (defence > 1 && defence > engageRange)
        engageRange = defence;
    if (engageRange < minimumEngageRange)
        engageRange = defaultEngageRange;
}

float ShipWeapons::getOffenceTurretRange() const
{
    return smallestRange(autoTurrets, Turret::ParentsTargetRole, Turret::OffenseRole);
}

float ShipWeapons::getDefenceTurretRange() const
{
    return smallestRange(autoTurrets, Turret::PointDefenseRole, Turret::DefenseRole);
}

float ShipWeapons::getWeaponRangeOr400() const
{
    return weaponRange > 0 ? weaponRange : noWeaponRange;
}

// Takes the first weapon of the list, not the longest or shortest; a hardpoint goes before a
// turret.
float ShipWeapons::getPrimaryRange() const
{
    if (!primaryHardpoints.empty())
        return primaryHardpoints.front()->getRange();
    if (!primaryTurrets.empty())
        return primaryTurrets.front()->getRange();
    return 0;
}

float ShipWeapons::getMinWeaponRange() const
{
    float shortest = 0;
    // A shortest of 0 means that nothing has been taken yet, so the first positive range is
    // accepted whatever its size. Ranges of 600, 0 and 350 give 350: the 0 is passed over instead
    // of winning.
    auto consider = [&shortest](float range) {
        if (range > 0 && (shortest <= 0 || range < shortest))
            shortest = range;
    };
    for (const Hardpoint* hardpoint : primaryHardpoints)
        consider(hardpoint->getRange());
    for (const Turret* turret : primaryTurrets)
        consider(turret->getRange());
    return shortest;
}

// Both angles must lie strictly inside the limits: with a tolerance of 5, 4.9 passes and 5 does
// not. A tolerance of 0 refuses even a perfect aim of 0 and 0.
bool ShipWeapons::isWithinAimTolerance(float yawDegrees, float pitchDegrees) const
{
    return -aimTolerance < yawDegrees && yawDegrees < aimTolerance && -aimTolerance < pitchDegrees &&
           pitchDegrees < aimTolerance;
}

bool ShipWeapons::hasPrimaryWeapons() const
{
    return !primaryHardpoints.empty() || !primaryTurrets.empty() || hangars.hasPrimaryHangar();
}

bool ShipWeapons::hasSecondaryWeapons() const
{
    return !secondaryHardpoints.empty() || !secondaryTurrets.empty() || hangars.hasSecondaryHangar();
}

// For a ship with turrets only, this is the weapon inside the first turret. The result can be null
// even when hasPrimaryWeapons is true, because that also counts a hangar, so callers test it.
Hardpoint* ShipWeapons::getPrimaryHardpoint() const
{
    if (!primaryHardpoints.empty())
        return primaryHardpoints.front();
    return primaryTurrets.empty() ? nullptr : primaryTurrets.front()->getWeapon();
}

Hardpoint* ShipWeapons::getSecondaryHardpoint() const
{
    if (!secondaryHardpoints.empty())
        return secondaryHardpoints.front();
    return secondaryTurrets.empty() ? nullptr : secondaryTurrets.front()->getWeapon();
}

// A hangar wins over mounted weapons: a ship with both reports Hangar.
WeaponType ShipWeapons::getPrimaryWeaponType() const
{
    if (hangars.hasPrimaryHangar())
        return WeaponType::Hangar;
    const Hardpoint* weapon = getPrimaryHardpoint();
    return weapon ? weapon->getWeaponType() : WeaponType::None;
}

bool ShipWeapons::hasTractorBeam() const
{
    const auto isTractor = [](const Hardpoint* hardpoint) {
        return hardpoint->getWeaponType() == WeaponType::TractorBeam;
    };
    return std::any_of(primaryHardpoints.begin(), primaryHardpoints.end(), isTractor) ||
           std::any_of(secondaryHardpoints.begin(), secondaryHardpoints.end(), isTractor);
}

void ShipWeapons::setPrimaryTurretsMining(bool on)
{
    for (Turret* turret : primaryTurrets)
        turret->setMining(on);
}

void ShipWeapons::attachTractorTarget(PhysicalObject* target)
{
    for (Hardpoint* hardpoint : secondaryHardpoints)
        if (hardpoint->getWeaponType() == WeaponType::TractorBeam)
            static_cast<TractorBeamWeapon*>(hardpoint)->attach(target);
}

std::vector<Turret*> ShipWeapons::getArmedTurrets() const
{
    std::vector<Turret*> armed;
    for (Turret* turret : getTurrets())
        if (turret->hasEntity())
            armed.push_back(turret);
    return armed;
}

std::vector<Turret*> ShipWeapons::getParentsTargetTurrets() const
{
    std::vector<Turret*> following;
    // Goes by the standing role and not the current one, so a turret that onAIActivated moved to
    // point defence is still listed.
    for (Turret* turret : getArmedTurrets())
        if (turret->getStandingRole() == Turret::ParentsTargetRole)
            following.push_back(turret);
    return following;
}

bool ShipWeapons::hasTurretWithEntity() const
{
    const std::vector<Turret*> turrets = getTurrets();
    return std::any_of(turrets.begin(), turrets.end(), [](const Turret* turret) { return turret->hasEntity(); });
}

bool ShipWeapons::hasOnlyTopOrBottomTurrets() const
{
    // The test for an empty list matters because all_of is true for an empty range, and a ship
    // without primary turrets would pass.
    if (!primaryHardpoints.empty() || primaryTurrets.empty())
        return false;
    return std::all_of(primaryTurrets.begin(), primaryTurrets.end(), [](const Turret* turret) {
        const Direction direction = directionFromCode(turret->getMountDirection());
        return direction == Direction::Top || direction == Direction::Bottom;
    });
}

float ShipWeapons::getHangarLaunchRange() const
{
    const float offence = getOffenceTurretRange();
    return offence < 1 ? getDefenceTurretRange() : offence;
}

void ShipWeapons::onMunitionRemoved(std::uint32_t munitionId)
{
    tellMunitionChange(&Hardpoint::onMunitionRemoved, &Turret::onMunitionRemoved, munitionId);
}

void ShipWeapons::onMunitionAdded(std::uint32_t munitionId)
{
    tellMunitionChange(&Hardpoint::onMunitionAdded, &Turret::onMunitionAdded, munitionId);
}

// One walk serves both events; the caller picks the event by the pair of member pointers, one for
// each weapon class.
void ShipWeapons::tellMunitionChange(void (Hardpoint::*toHardpoint)(std::uint32_t),
                                     void (Turret::*toTurret)(std::uint32_t), std::uint32_t munitionId)
{
    for (Turret* turret : autoTurrets)
        (turret->*toTurret)(munitionId);
    for (Hardpoint* hardpoint : primaryHardpoints)
        (hardpoint->*toHardpoint)(munitionId);
    for (Turret* turret : primaryTurrets)
        (turret->*toTurret)(munitionId);
    for (Turret* turret : secondaryTurrets)
        (turret->*toTurret)(munitionId);
}

// Letting go lowers the flag and the hardpoint triggers but takes back no request already given to
// a turret; for turrets there is only the call that raises one.
void ShipWeapons::firePrimaryWeapons(bool on)
{
    primaryFire = on;
    for (Hardpoint* hardpoint : primaryHardpoints)
        hardpoint->setTrigger(on);
    if (on)
        for (Turret* turret : primaryTurrets)
            turret->setFireRequested();
}

void ShipWeapons::fireSecondaryWeapons(bool on)
{
    secondaryFire = on;
    for (Hardpoint* hardpoint : secondaryHardpoints)
        hardpoint->setTrigger(on);
    if (on)
        for (Turret* turret : secondaryTurrets)
            turret->setFireRequested();
}

// Returns a new list of the same pointers, so a caller may keep or change it without touching the
// groups. The turrets still belong to this object and the pointers die with destroyTurrets.
std::vector<Turret*> ShipWeapons::getTurrets() const
{
    std::vector<Turret*> all = primaryTurrets;
    all.insert(all.end(), secondaryTurrets.begin(), secondaryTurrets.end());
    all.insert(all.end(), autoTurrets.begin(), autoTurrets.end());
    return all;
}

void ShipWeapons::destroyTurrets()
{
    for (auto* list : {&autoTurrets, &primaryTurrets, &secondaryTurrets}) {
        for (Turret* turret : *list)
            delete turret;
        list->clear();
    }
}

// Each member calls this same method, so a member that leads ships of its own passes the point on
// to them too.
void ShipWeapons::aimTurretsAt(const Ogre::Vector3& point)
{
    for (Turret* turret : getTurrets())
        turret->setAimPoint(point);
    formations.passToFormation([&point](Ship& member) { member.weapons().aimTurretsAt(point); });
}

void ShipWeapons::setTurretsDefenseFire(bool on)
{
    for (Turret* turret : getTurrets()) {
        if (turret->getDefenseFireRequest() == on)
            return;
        turret->setDefenseFireRequest(on);
    }
    formations.passToFormation([on](Ship& member) { member.weapons().setTurretsDefenseFire(on); });
}

void ShipWeapons::setTurretsDefensive(bool on)
{
    // A ship without turrets returns before the flag is stored, so the same call still counts as a
    // change once it has turrets.
    const std::vector<Turret*> turrets = getTurrets();
    if (on == turretsDefensive || turrets.empty())
        return;
    turretsDefensive = on;
    for (Turret* turret : turrets)
        turret->setRole(on ? Turret::DefenseRole : Turret::StandingRole);
    formations.passToFormation([on](Ship& member) { member.weapons().setTurretsDefensive(on); });
}

void ShipWeapons::setWeaponsHold(bool on)
{
    if (on == weaponsHold)
        return;
    // The flag is stored before the formation is told, so a ship reached twice by the same order
    // returns at once.
    weaponsHold = on;
    for (Turret* turret : getTurrets())
        turret->setHoldFire(on);
    formations.passToFormation([on](Ship& member) { member.weapons().setWeaponsHold(on); });
}

void ShipWeapons::setTurretsFreeFire(bool hold)
{
    setWeaponsHold(hold);
}

void ShipWeapons::resetTurretTargets()
{
    for (Turret* turret : getTurrets())
        turret->resetTargets();
}

void ShipWeapons::forgetFactionOnTurrets(const Faction* forgotten)
{
    for (Turret* turret : getTurrets())
        turret->forgetFaction(forgotten);
}

void ShipWeapons::setTurretsGroup(bool fire)
{
    if (!fire)
        return;
    for (Turret* turret : getTurrets())
        turret->setFireRequested();
}

void ShipWeapons::setTurretsManualAim(bool manual)
{
    if (manual == turretsManualAim)
        return;
    turretsManualAim = manual;
    for (Turret* turret : getTurrets())
        turret->setManualControl(manual);
}

void ShipWeapons::update(float seconds, const Ogre::Vector3& velocity, const Ogre::Vector3& aimPoint,
                         PhysicalObject* target, bool aiActive)
{
    // This has to come before the hardpoint loops, which take the flags as arguments. Without the
    // AI a hold leaves the flags alone, and a player's own request still gets through here.
    if (weaponsHold && aiActive)
        primaryFire = secondaryFire = false;
    for (Hardpoint* hardpoint : primaryHardpoints)
        hardpoint->update(seconds, velocity, aimPoint, target, primaryFire);
    for (Hardpoint* hardpoint : secondaryHardpoints)
        hardpoint->update(seconds, velocity, aimPoint, target, secondaryFire);
    updateTurrets(seconds, velocity);
    // Fire requests last one frame: a launcher also counts its trigger as fire, so a trigger left set would
    // go on launching after the player has let go.
    primaryFire = secondaryFire = false;
    for (const std::vector<Hardpoint*>* hardpoints : {&primaryHardpoints, &secondaryHardpoints})
        for (Hardpoint* hardpoint : *hardpoints)
            hardpoint->setTrigger(false);
}

// The request goes in before the turret's own update so that it counts in this frame. Auto turrets
// have no flag of their own and listen to the primary one; update must not lower the flags until
// this has run.
void ShipWeapons::updateTurrets(float seconds, const Ogre::Vector3& velocity)
{
    for (Turret* turret : autoTurrets) {
        turret->setFireRequestedIfRole(primaryFire);
        turret->update(seconds, velocity);
    }
    for (Turret* turret : primaryTurrets) {
        turret->setFireRequestedIfRole(primaryFire);
        turret->update(seconds, velocity);
    }
    for (Turret* turret : secondaryTurrets) {
        turret->setFireRequestedIfRole(secondaryFire);
        turret->update(seconds, velocity);
    }
}

void ShipWeapons::onObjectRemoved(PhysicalObject* object)
{
    for (Hardpoint* hardpoint : primaryHardpoints)
        hardpoint->onObjectRemoved(object);
    for (Hardpoint* hardpoint : secondaryHardpoints)
        hardpoint->onObjectRemoved(object);
    for (Turret* turret : getTurrets())
        turret->onObjectRemoved(object);
}

void ShipWeapons::releaseHolds()
{
    for (Hardpoint* hardpoint : primaryHardpoints)
        hardpoint->releaseHolds();
    for (Hardpoint* hardpoint : secondaryHardpoints)
        hardpoint->releaseHolds();
    for (Turret* turret : getTurrets())
        turret->releaseHolds();
}

// The primary and auto turrets are filtered by the turret's own isPrimary, not by the list they
// are in; the secondary ones take the target without a test.
void ShipWeapons::setTarget(PhysicalObject* object, bool aiActive)
{
    if (!aiActive)
        for (Turret* turret : primaryTurrets)
            if (turret->isPrimary())
                turret->setTarget(object, false);
    for (Turret* turret : secondaryTurrets)
        turret->setTarget(object, false);
    for (Turret* turret : autoTurrets)
        if (turret->isPrimary())
            turret->setTarget(object, false);
}

void ShipWeapons::clearTarget()
{
    for (Turret* turret : primaryTurrets)
        turret->clearTarget();
    for (Turret* turret : secondaryTurrets)
        turret->clearTarget();
}

void ShipWeapons::setPlayerControlled(bool flag)
{
    for (Turret* turret : autoTurrets)
        turret->setWeaponPlayerControlled(flag);
    for (Hardpoint* hardpoint : primaryHardpoints)
        hardpoint->setPlayerControlled(flag);
    for (Turret* turret : primaryTurrets)
        turret->setWeaponPlayerControlled(flag);
    for (Hardpoint* hardpoint : secondaryHardpoints)
        hardpoint->setPlayerControlled(flag);
    for (Turret* turret : secondaryTurrets)
        turret->setWeaponPlayerControlled(flag);
}

void ShipWeapons::setEffectsHidden(bool hidden)
{
    for (Hardpoint* hardpoint : primaryHardpoints)
        hardpoint->setEffectsHidden(hidden);
    for (Hardpoint* hardpoint : secondaryHardpoints)
        hardpoint->setEffectsHidden(hidden);
    for (const auto* turrets : {&autoTurrets, &primaryTurrets, &secondaryTurrets})
        for (Turret* turret : *turrets)
            if (turret->getWeapon())
                turret->getWeapon()->setEffectsHidden(hidden);
}

void ShipWeapons::syncTurretBodies()
{
    for (Turret* turret : getTurrets())
        turret->syncBody();
}

void ShipWeapons::onAIActivated()
{
    // The fire methods are used instead of just lowering the flags, because they also release the
    // triggers of the hardpoints.
    firePrimaryWeapons(false);
    fireSecondaryWeapons(false);
    for (Turret* turret : autoTurrets)
        if (turret->getRole() != Turret::OffenseRole)
            turret->setRole(Turret::PointDefenseRole);
    for (Turret* turret : primaryTurrets)
        turret->setRole(Turret::PointDefenseRole);
    for (Turret* turret : secondaryTurrets)
        turret->setRole(Turret::PointDefenseRole);
    // The targets are checked only after all roles are set, so each turret judges its target under
    // its new role.
    for (Turret* turret : getTurrets())
        turret->validateTarget();
}

// Turrets of all three lists are asked, but only those that call themselves primary change; the
// others keep the role the AI left them with.
void ShipWeapons::onAIDeactivated()
{
    primaryFire = secondaryFire = false;
    for (Turret* turret : getTurrets())
        if (turret->isPrimary())
            turret->setRole(Turret::ParentsTargetRole);
}

void ShipWeapons::reloadWeapons()
{
    for (const std::vector<Hardpoint*>* hardpoints : {&primaryHardpoints, &secondaryHardpoints})
        for (Hardpoint* hardpoint : *hardpoints)
            hardpoint->resetMagazine();
    for (const std::vector<Turret*>* turrets : {&autoTurrets, &primaryTurrets, &secondaryTurrets})
        for (Turret* turret : *turrets)
            turret->resetWeaponMagazine();
}
