// The ship's weapon set-up, ranges, fire requests and the operations on all its turrets.

#include "ships/Ship.h"

#include "ai/Formation.h"
#include "ai/ShipAIManager.h"
#include "data/DataLibrary.h"
#include "data/Debris_LibraryObject.h"
#include "data/Effect_LibraryObject.h"
#include "data/Explosion_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "ships/ShipFormations.h"
#include "ships/ShipHangars.h"
#include "weapons/Hardpoint.h"
#include "weapons/TractorBeamWeapon.h"
#include "weapons/Turret.h"
#include "world/WorldFactory.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace {

constexpr int secondaryGroup = 2;
constexpr int primaryGroup = 1;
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

void Ship::createWeapons()
{
    for (const WeaponMount& record : getShipDefinition()->weaponMounts)
        createHardpoint(record, false);
    createTurrets();
    updateAimTolerance();
}

void Ship::preloadAssets()
{
    const DataLibrary* library = world ? world->getLibrary() : nullptr;
    if (!library || !definition)
        return;
    const Ship_LibraryObject& ship = *getShipDefinition();
    if (const Explosion_LibraryObject* explosion = library->getExplosion(ship.explosionID))
        world->preloadParticleSystem(explosion->particleSystemName);
    for (const DebrisSpawnRecord& record : ship.debrisSpawns)
        if (const Debris_LibraryObject* debris = library->getDebris(record.debrisID))
            world->preloadEntity(debris->meshName);
    const auto preloadWeapons = [](const std::vector<Hardpoint*>& hardpoints, const std::vector<Turret*>& turrets) {
        for (Hardpoint* hardpoint : hardpoints)
            hardpoint->preloadEffects();
        for (Turret* turret : turrets)
            turret->reloadWeaponDefinition();
    };
    preloadWeapons(primaryHardpoints, primaryTurrets);
    preloadWeapons(secondaryHardpoints, secondaryTurrets);
    for (const PropulsionEffectRecord& record : ship.propulsionEffects)
        if (const Effect_LibraryObject* effect = library->getEffect(record.propulsionEffectID))
            world->preloadParticleSystem(effect->systemName);
}

std::vector<Hardpoint*>& Ship::hardpointListFor(int weaponFire)
{
    return weaponFire == secondaryGroup ? secondaryHardpoints : primaryHardpoints;
}

std::vector<Turret*>& Ship::turretListFor(int weaponFire)
{
    if (weaponFire == primaryGroup)
        return primaryTurrets;
    return weaponFire == secondaryGroup ? secondaryTurrets : autoTurrets;
}

Hardpoint* Ship::createHardpoint(const WeaponMount& record, bool recomputeRanges)
{
    const WeaponType type = static_cast<WeaponType>(record.weaponType);
    const char* letters = nameLetters(type);
    if (!letters || !world)
        return nullptr;
    std::vector<Hardpoint*>& list = hardpointListFor(record.weaponFire);
    const std::string slot = (record.weaponFire == secondaryGroup ? "s" : "p") + std::to_string(list.size());
    Hardpoint* hardpoint =
        world->createHardpoint(type, name + letters + slot, this, node, record.weaponPosition, record.hardpointID,
                               false, Ogre::Vector3(record.pitch, record.yaw, record.roll));
    if (!hardpoint)
        return nullptr;
    hardpoint->setBarrelDelay(record.barrelDelay);
    hardpoint->setPlayerControlled(playerControlled);
    list.push_back(hardpoint);
    retarget();
    if (recomputeRanges)
        updateRanges();
    return hardpoint;
}

void Ship::createTurrets()
{
    turretCounter = 0;
    // The overworld keeps no turret records of its own for ships yet: the definition's records are used.
    hasTurretOverrides = !turretOverrides.empty();
    for (const TurretMount& record : getTurretRecords())
        createTurret(record, false);
}

std::vector<TurretMount> Ship::getTurretRecords() const
{
    return hasTurretOverrides ? turretOverrides : getShipDefinition()->turretMounts;
}

void Ship::updateWeaponCockpitState()
{
    if (!hasTurretOverrides && !getShipDefinition())
        return;
    std::size_t primaryAt = 0;
    std::size_t secondaryAt = 0;
    std::size_t autoAt = 0;
    for (const TurretMount& record : getTurretRecords()) {
        if (!record.bShowInCockpit)
            continue;
        std::vector<Turret*>& list = turretListFor(record.weaponFire);
        std::size_t& at = &list == &primaryTurrets ? primaryAt : (&list == &secondaryTurrets ? secondaryAt : autoAt);
        if (at < list.size()) {
            list[at]->showEntity();
            list[at]->setEffectsHidden(false);
        }
        ++at;
    }
}

Turret* Ship::createTurret(const TurretMount& record, bool recomputeRanges)
{
    ++turretCounter;
    std::vector<Turret*>& list = turretListFor(record.weaponFire);
    const char* letter = &list == &primaryTurrets ? "p" : (&list == &secondaryTurrets ? "s" : "a");
    const std::string tag = letter + std::to_string(list.size());
    Turret* turret =
        world ? world->createTurret(this, name + " t " + tag + " " + std::to_string(turretCounter), record) : nullptr;
    if (!turret)
        return nullptr;
    turret->setWeaponPlayerControlled(playerControlled);
    list.push_back(turret);
    retarget();
    updateAimTolerance();
    if (recomputeRanges)
        updateRanges();
    return turret;
}

void Ship::retarget()
{
    PhysicalObject* current = target;
    if (!current)
        return;
    clearTarget();
    setTargetDirect(current);
}

void Ship::updateAimTolerance()
{
    aimTolerance = 0;
    const Hardpoint* weapon = hasPrimaryWeapons() ? getPrimaryHardpoint() : getSecondaryHardpoint();
    if (weapon)
        aimTolerance = weapon->getAimTolerance();
}

void Ship::updateRanges()
{
    weaponRange = hangars->getLaunchRange();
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

float Ship::getOffenceTurretRange() const
{
    return smallestRange(autoTurrets, Turret::ParentsTargetRole, Turret::OffenseRole);
}

float Ship::getDefenceTurretRange() const
{
    return smallestRange(autoTurrets, Turret::PointDefenseRole, Turret::DefenseRole);
}

float Ship::getWeaponRangeOr400() const
{
    return weaponRange > 0 ? weaponRange : noWeaponRange;
}

float Ship::getPrimaryRange() const
{
    if (!primaryHardpoints.empty())
        return primaryHardpoints.front()->getRange();
    if (!primaryTurrets.empty())
        return primaryTurrets.front()->getRange();
    return 0;
}

float Ship::getMinWeaponRange() const
{
    float shortest = 0;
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

bool Ship::isWithinAimTolerance(float yawDegrees, float pitchDegrees) const
{
    return -aimTolerance < yawDegrees && yawDegrees < aimTolerance && -aimTolerance < pitchDegrees &&
           pitchDegrees < aimTolerance;
}

bool Ship::hasPrimaryWeapons() const
{
    return !primaryHardpoints.empty() || !primaryTurrets.empty() || hangars->hasPrimaryHangar();
}

bool Ship::hasSecondaryWeapons() const
{
    return !secondaryHardpoints.empty() || !secondaryTurrets.empty() || hangars->hasSecondaryHangar();
}

Hardpoint* Ship::getPrimaryHardpoint() const
{
    if (!primaryHardpoints.empty())
        return primaryHardpoints.front();
    return primaryTurrets.empty() ? nullptr : primaryTurrets.front()->getWeapon();
}

Hardpoint* Ship::getSecondaryHardpoint() const
{
    if (!secondaryHardpoints.empty())
        return secondaryHardpoints.front();
    return secondaryTurrets.empty() ? nullptr : secondaryTurrets.front()->getWeapon();
}

WeaponType Ship::getPrimaryWeaponType() const
{
    if (hangars->hasPrimaryHangar())
        return WeaponType::Hangar;
    const Hardpoint* weapon = getPrimaryHardpoint();
    return weapon ? weapon->getWeaponType() : WeaponType::None;
}

bool Ship::hasTractorBeam() const
{
    const auto isTractor = [](const Hardpoint* hardpoint) {
        return hardpoint->getWeaponType() == WeaponType::TractorBeam;
    };
    return std::any_of(primaryHardpoints.begin(), primaryHardpoints.end(), isTractor) ||
           std::any_of(secondaryHardpoints.begin(), secondaryHardpoints.end(), isTractor);
}

void Ship::attachTractorTarget(Ship* ship)
{
    for (Hardpoint* hardpoint : secondaryHardpoints)
        if (hardpoint->getWeaponType() == WeaponType::TractorBeam)
            static_cast<TractorBeamWeapon*>(hardpoint)->attach(ship);
}

std::vector<Turret*> Ship::getArmedTurrets() const
{
    std::vector<Turret*> armed;
    for (Turret* turret : getTurrets())
        if (turret->hasEntity())
            armed.push_back(turret);
    return armed;
}

std::vector<Turret*> Ship::getParentsTargetTurrets() const
{
    std::vector<Turret*> following;
    for (Turret* turret : getArmedTurrets())
        if (turret->getStandingRole() == Turret::ParentsTargetRole)
            following.push_back(turret);
    return following;
}

bool Ship::hasTurretWithEntity() const
{
    const std::vector<Turret*> turrets = getTurrets();
    return std::any_of(turrets.begin(), turrets.end(), [](const Turret* turret) { return turret->hasEntity(); });
}

bool Ship::hasOnlyTopOrBottomTurrets() const
{
    if (!primaryHardpoints.empty() || primaryTurrets.empty())
        return false;
    return std::all_of(primaryTurrets.begin(), primaryTurrets.end(), [](const Turret* turret) {
        const Direction direction = directionFromCode(turret->getMountDirection());
        return direction == Direction::Top || direction == Direction::Bottom;
    });
}

float Ship::getHangarLaunchRange() const
{
    const float offence = getOffenceTurretRange();
    return offence < 1 ? getDefenceTurretRange() : offence;
}

void Ship::onMunitionRemoved(std::uint32_t munitionId)
{
    tellMunitionChange(&Hardpoint::onMunitionRemoved, &Turret::onMunitionRemoved, munitionId);
}

void Ship::onMunitionAdded(std::uint32_t munitionId)
{
    tellMunitionChange(&Hardpoint::onMunitionAdded, &Turret::onMunitionAdded, munitionId);
}

void Ship::tellMunitionChange(void (Hardpoint::*toHardpoint)(std::uint32_t), void (Turret::*toTurret)(std::uint32_t),
                              std::uint32_t munitionId)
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

void Ship::firePrimaryWeapons(bool on)
{
    primaryFire = on;
    for (Hardpoint* hardpoint : primaryHardpoints)
        hardpoint->setTrigger(on);
    if (on)
        for (Turret* turret : primaryTurrets)
            turret->setFireRequested();
}

void Ship::fireSecondaryWeapons(bool on)
{
    secondaryFire = on;
    for (Hardpoint* hardpoint : secondaryHardpoints)
        hardpoint->setTrigger(on);
    if (on)
        for (Turret* turret : secondaryTurrets)
            turret->setFireRequested();
}

std::vector<Turret*> Ship::getTurrets() const
{
    std::vector<Turret*> all = primaryTurrets;
    all.insert(all.end(), secondaryTurrets.begin(), secondaryTurrets.end());
    all.insert(all.end(), autoTurrets.begin(), autoTurrets.end());
    return all;
}

void Ship::destroyTurrets()
{
    for (auto* list : {&autoTurrets, &primaryTurrets, &secondaryTurrets}) {
        for (Turret* turret : *list)
            delete turret;
        list->clear();
    }
}

void Ship::aimTurretsAt(const Ogre::Vector3& point)
{
    for (Turret* turret : getTurrets())
        turret->setAimPoint(point);
    formationsPart->passToFormation([&point](Ship& member) { member.aimTurretsAt(point); });
}

void Ship::setTurretsDefenseFire(bool on)
{
    for (Turret* turret : getTurrets()) {
        if (turret->getDefenseFireRequest() == on)
            return;
        turret->setDefenseFireRequest(on);
    }
    formationsPart->passToFormation([on](Ship& member) { member.setTurretsDefenseFire(on); });
}

void Ship::setTurretsDefensive(bool on)
{
    const std::vector<Turret*> turrets = getTurrets();
    if (on == turretsDefensive || turrets.empty())
        return;
    turretsDefensive = on;
    for (Turret* turret : turrets)
        turret->setRole(on ? Turret::DefenseRole : Turret::StandingRole);
    formationsPart->passToFormation([on](Ship& member) { member.setTurretsDefensive(on); });
}

void Ship::setWeaponsHold(bool on)
{
    if (on == weaponsHold)
        return;
    weaponsHold = on;
    for (Turret* turret : getTurrets())
        turret->setHoldFire(on);
    formationsPart->passToFormation([on](Ship& member) { member.setWeaponsHold(on); });
}

void Ship::setTurretsFreeFire(bool hold)
{
    setWeaponsHold(hold);
}

void Ship::resetTurretTargets()
{
    for (Turret* turret : getTurrets())
        turret->resetTargets();
}

void Ship::forgetFactionOnTurrets(const Faction* forgotten)
{
    for (Turret* turret : getTurrets())
        turret->forgetFaction(forgotten);
}
