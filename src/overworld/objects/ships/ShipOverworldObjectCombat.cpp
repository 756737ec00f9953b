// ShipOverworldObject: how far the ship is seen, whom it treats as hostile, the fire strengths with which map
// fights are settled, and the pirates' ransom request.
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "overworld/MapUnits.h"
#include "overworld/Overworld.h"

#include "data/Beam_LibraryObject.h"
#include "data/CollisionWeapon_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/Turret_LibraryObject.h"
#include "framework/Random.h"
#include "objects/PhysicalObject.h"

#include <algorithm>

namespace {

// Turret roles of a mount ("turretRole").
constexpr int pointDefenceRole = 0;
constexpr int defenceRole = 1;
// The upgrade category whose turret mounts replace the ship's own.
constexpr int weaponUpgradeCategory = 0;
// These shares apply only when turrets attack. In defence, turrets of these two roles count in
// full.
constexpr float pointDefenceShare = 0.25f;
constexpr float defenceShare = 0.5f;
// Per size class of difference, a hit loses a tenth of its damage; anti-capital fire doubles above class 3.
constexpr float sizeStepLoss = 0.1f;
constexpr int capitalSizeClass = 3;
constexpr float antiCapitalFactor = 2.0f;
// A ship in combat is seen from five times as far; a moving one from its range farther.
constexpr float combatDiscoveryFactor = 5.0f;
// Percentage points of hostility for each step of wanted level or class difference.
constexpr int wantedChancePerStep = 5;
constexpr int pirateRansomBase = 25;
constexpr int combatRansomPerClass = 20;
constexpr float damageRansomShare = 0.5f;
// Bounty hunters leave alone a player whose ship is this many classes above theirs; pirates shy away from
// smaller ships below this class.
constexpr int hunterClassMargin = 2;
constexpr int pirateShyClass = 4;
// A ship already attacking something else keeps that target when a draw of 0 to 99 is below this.
constexpr int keepTargetDraw = 80;
// Ships marked for the player's escort missions never pay.
constexpr int escortMissionMarker = 6;
constexpr int escortedMissionMarker = 7;

// Keeps a weapon with a large size loss from lowering the sum of the others. A NaN also becomes
// zero, because the comparison is then false.
float positiveOrZero(float value)
{
    return value > 0.0f ? value : 0.0f;
}

bool isDefenceRole(int role)
{
    return role == pointDefenceRole || role == defenceRole;
}

// The part of a turret's damage that counts in attack: a quarter for point defence, half for
// defence and all of it for other roles.
float roleShare(int role)
{
    if (role == pointDefenceRole)
        return pointDefenceShare;
    if (role == defenceRole)
        return defenceShare;
    return 1.0f;
}

} // namespace

// Fighting replaces the base range, while movement and distress add to it. With a base of 1000, a
// fighting ship is seen from 5000 and a fighting ship on the move from 6000. A distress call adds
// one map unit.
float ShipOverworldObject::getDiscoveryRange() const
{
    float range = discoveryRange;
    if (isAttackingShip() || isUnderAttack())
        range = combatDiscoveryFactor * discoveryRange;
    if (isMoving())
        range += discoveryRange;
    if (distressOn)
        range += MapUnits::unitScale;
    return range;
}

// Only the two orders against ships count. An AttackObject order does not make this true.
bool ShipOverworldObject::isAttackingShip() const
{
    const OverworldCommandType kind = getCommandKind();
    return kind == OverworldCommandType::AttackShip || kind == OverworldCommandType::PirateAttackShip;
}

// Adds up the damage values of the mounts marked as repairing. Mounts of other weapon types, and
// those the library does not know, add nothing.
float ShipOverworldObject::getRepairRate() const
{
    const DataLibrary& library = overworld.library();
    float rate = 0.0f;
    for (const WeaponMount& mount : shipDefinition->weaponMounts) {
        if (mount.weaponType == WeaponType::Beam) {
            const Beam_LibraryObject* beam = library.getBeam(mount.hardpointID);
            if (beam && beam->bRepair)
                rate += beam->damage.damage;
        } else if (mount.weaponType == WeaponType::Collision) {
            const CollisionWeapon_LibraryObject* weapon = library.getCollisionWeapon(mount.hardpointID);
            if (weapon && weapon->bRepair)
                rate += weapon->damage;
        }
    }
    return rate;
}

// Goes by the size class of the definition: two for a corvette, three for a frigate, four from
// destroyer to dreadnaught and one for the rest.
int ShipOverworldObject::getRepairersNeeded() const
{
    const int size = shipDefinition->sizeShipClass;
    if (size == shipClassCode(ShipClass::Corvette))
        return 2;
    if (size == shipClassCode(ShipClass::Frigate))
        return 3;
    if (size >= shipClassCode(ShipClass::Destroyer) && size <= shipClassCode(ShipClass::Dreadnaught))
        return 4;
    return 1;
}

// A ransom paid in either direction is tested first and so overrides a wanted level as well as the
// general rules. For military ships and bounty hunters the answer includes a random draw, so two
// calls about the same ship can differ.
bool ShipOverworldObject::isHostileTo(const MapOverworldObject& other) const
{
    if (other.getKind() == MapObjectKind::Ship) {
        const auto& ship = static_cast<const ShipOverworldObject&>(other);
        if ((faction && faction->hasPaidRansom(&ship)) || (ship.getFaction() && ship.getFaction()->hasPaidRansom(this)))
            return false;
        const FactionType type = getFactionType();
        // The draw can only add hostility. When it fails, the general rules below still decide.
        if ((type == FactionType::Military || type == FactionType::BountyHunter) && rollWantedHostility(ship))
            return true;
    }
    return MapOverworldObject::isHostileTo(other);
}

// The chance grows with the wanted level and with how far the other ship's class is above this
// one's. At wanted level 2 and two classes above, it is (2 + 2) * 5 = 20 in 100. A much smaller
// ship can bring it to zero or below, which never succeeds.
bool ShipOverworldObject::rollWantedHostility(const ShipOverworldObject& other) const
{
    const int wanted = other.getWantedLevel();
    if (wanted < 1)
        return false;
    return randomInt(100) < (wanted + other.getShipClass() - getShipClass()) * wantedChancePerStep;
}

// Here this ship is the possible prey and the argument is the one patrolling.
bool ShipOverworldObject::isPatrolTargetFor(const ShipOverworldObject& patrol) const
{
    const int own = getShipClass();
    const int theirs = patrol.getShipClass();
    switch (patrol.getFactionType()) {
    case FactionType::BountyHunter:
        // A hunter of class 5 goes after class 6, one above, but leaves class 7 alone.
        return own - theirs < hunterClassMargin;
    case FactionType::Pirate:
        // A ship is spared only when it is both smaller than the pirate and below class 4. A class
        // 5 pirate passes over class 3 but takes class 4, and a class 2 pirate takes another class
        // 2.
        return !(own < theirs && own < pirateShyClass);
    default:
        return true;
    }
}

// Settles one exchange of fire: this ship takes the attacker's full attack and answers with its
// defence turrets. Both strengths are zero against anything that is not a ship.
void ShipOverworldObject::takeHitFrom(PhysicalOverworldObject* attacker)
{
    if (!attacker)
        return;
    takeHit(attacker->getAttackStrength(this));
    attacker->takeHit(getDefenceStrength(attacker));
    // Asked after both hits, as turnsOnAttacker decides from the order the ship holds at that
    // moment.
    if (turnsOnAttacker())
        orderAttack(*attacker);
}

// A combat ship on any other order turns on its attacker; one already attacking keeps a target that attacks it
// too, and otherwise switches in one landing out of five. Ships of the player's side choose their own fights.
bool ShipOverworldObject::turnsOnAttacker() const
{
    // A ship without a current order does not turn, even if it is a combat ship.
    const OverworldCommand* command = slots.current();
    if (!isCombatClass() || !command)
        return false;
    switch (command->getType()) {
    case OverworldCommandType::AttackObject:
    case OverworldCommandType::AttackShip:
    case OverworldCommandType::PirateAttackShip:
        break;
    default:
        return true;
    }
    // Reached only when the ship is already attacking. On any other order a hired combat ship
    // turns on its attacker like the rest.
    if (hiredByPlayer || getFactionType() == FactionType::Player)
        return false;
    // The cast gives null for a missing target or one that is not physical, and the draw below
    // then decides.
    const auto* target = dynamic_cast<const PhysicalOverworldObject*>(command->getTargetObject());
    if (target && hasPendingAttack(target))
        return false;
    // Draws 80 to 99 switch the target, which is 20 in 100.
    return randomInt(100) >= keepTargetDraw;
}

// The kind is checked first because the static cast is valid only for a ship.
float ShipOverworldObject::getAttackStrength(const PhysicalOverworldObject* target) const
{
    if (!target || target->getKind() != MapObjectKind::Ship)
        return 0.0f;
    return getShipAttackAgainst(static_cast<const ShipOverworldObject&>(*target));
}

// Counts turrets in the defence roles only. Hardpoint weapons take no part in return fire.
float ShipOverworldObject::getDefenceStrength(const PhysicalOverworldObject* attacker) const
{
    if (!attacker || attacker->getKind() != MapObjectKind::Ship)
        return 0.0f;
    return getTurretDefenceAgainst(static_cast<const ShipOverworldObject&>(*attacker));
}

float ShipOverworldObject::getShipAttackAgainst(const ShipOverworldObject& target) const
{
    return getTurretAttackAgainst(target) + getHardpointAttackAgainst(target);
}

// Starts from the ship's own mounts and lets weapon upgrades replace them position by position. If
// the ship has positions 1 and 2 and an upgrade brings 2 and 3, the result is the ship's 1 with
// the upgrade's 2 and 3.
std::vector<TurretMount> ShipOverworldObject::getTurretList() const
{
    std::vector<TurretMount> mounts = shipDefinition->turretMounts;
    for (const ShipUpgrade_LibraryObject* upgrade : fittedUpgrades) {
        if (upgrade->upgradeCategory != weaponUpgradeCategory)
            continue;
        for (const TurretMount& mount : upgrade->turretMounts) {
            const auto samePosition = [&mount](const TurretMount& kept) {
                return kept.weaponPositionID == mount.weaponPositionID;
            };
            // The old mount is removed before the new one is added, so a position never holds two
            // turrets. When upgrades share a position, the later one in the list stays.
            mounts.erase(std::remove_if(mounts.begin(), mounts.end(), samePosition), mounts.end());
            mounts.push_back(mount);
        }
    }
    return mounts;
}

// Serves both attack and defence. With three turrets worth 100 each, in point defence, defence and
// another role, attack gives 25 + 50 + 100 = 175 and defence gives 100 + 100 = 200.
float ShipOverworldObject::sumTurrets(const ShipOverworldObject& other, bool defenceOnly) const
{
    const DataLibrary& library = overworld.library();
    const int targetSize = other.shipDefinition->sizeShipClass;
    float sum = 0.0f;
    for (const TurretMount& mount : getTurretList()) {
        const Turret_LibraryObject* turret = library.getTurret(mount.turretID);
        // A turret the library does not know adds nothing. In defence, turrets of other roles are
        // skipped too.
        if (!turret || (defenceOnly && !isDefenceRole(mount.turretRole)))
            continue;
        const float share = defenceOnly ? 1.0f : roleShare(mount.turretRole);
        sum += getTurretDamageAgainst(library, *turret, targetSize) * share;
    }
    return sum;
}

float ShipOverworldObject::getTurretAttackAgainst(const ShipOverworldObject& target) const
{
    return sumTurrets(target, false);
}

float ShipOverworldObject::getTurretDefenceAgainst(const ShipOverworldObject& attacker) const
{
    return sumTurrets(attacker, true);
}

// Adjusts the turret's damage rate for the size of the target. The first entry of its priority
// list is taken as the size it is meant for, and an empty list means no loss.
float ShipOverworldObject::getTurretDamageAgainst(const DataLibrary& library, const Turret_LibraryObject& turret,
                                                  int targetSize)
{
    float damage = turret.mountDamageRate(library);
    // Only a target smaller than that entry lowers the damage. For entry 5 against size 2 the
    // factor is 1 - 0.1 * 3 = 0.7.
    if (!turret.targetPriorityList.empty() && turret.targetPriorityList.front() > targetSize)
        damage *= 1.0f - sizeStepLoss * static_cast<float>(turret.targetPriorityList.front() - targetSize);
    if (turret.isAntiCapital(library) && targetSize > capitalSizeClass)
        damage *= antiCapitalFactor;
    // A difference of more than ten would make the factor negative, so the result is held at zero.
    return positiveOrZero(damage);
}

// Here the loss depends on the size of the firing ship, not on a priority list as with turrets. A
// ship of size 6 against size 2 keeps 0.6 of its damage, and an equal or larger target costs
// nothing.
float ShipOverworldObject::getHardpointAttackAgainst(const ShipOverworldObject& target) const
{
    const DataLibrary& library = overworld.library();
    const int targetSize = target.shipDefinition->sizeShipClass;
    const int sizeLead = shipDefinition->sizeShipClass - targetSize;
    float sum = 0.0f;
    for (const WeaponMount& mount : shipDefinition->weaponMounts) {
        // The number of weapon positions in the mount is passed along with its barrel delay.
        float damage = library.weaponDamageRate(mount.hardpointID, mount.weaponType,
                                                static_cast<int>(mount.weaponPosition.size()), mount.barrelDelay);
        if (sizeLead > 0)
            damage *= 1.0f - sizeStepLoss * static_cast<float>(sizeLead);
        if (library.isWeaponAntiCapital(mount.hardpointID, mount.weaponType) && targetSize > capitalSizeClass)
            damage *= antiCapitalFactor;
        // Each weapon is limited to zero by itself, before it joins the sum.
        sum += positiveOrZero(damage);
    }
    return sum;
}

// Rules out ships that already paid this faction or belong to it, those with escort markers and
// the factions listed below. What remains must not be hired, on an escort mission or escorted.
bool ShipOverworldObject::canPayRansomTo(const Faction* pirates) const
{
    if (!pirates || pirates == faction || pirates->hasPaidRansom(this))
        return false;
    if (getMissionMarkerType() == escortMissionMarker || getMissionMarkerType() == escortedMissionMarker)
        return false;
    switch (getFactionType()) {
    case FactionType::Player:
    case FactionType::Military:
    case FactionType::BountyHunter:
    case FactionType::Pirate:
    case FactionType::EnemyToPlayer:
    case FactionType::EnemyToAll:
    case FactionType::NoFaction:
        return false;
    default:
        break;
    }
    return !hiredByPlayer && !hasEscortMission() && !hasEscorts();
}

// Walks all ships on the map each time, since no count of escorts is kept here. The ship itself is
// skipped.
bool ShipOverworldObject::hasEscorts() const
{
    const auto& ships = overworld.lists().ships;
    return std::any_of(ships.begin(), ships.end(),
                       [this](const ShipOverworldObject* ship) { return ship != this && ship->isEscortTarget(*this); });
}

// The value that requestRansomFrom compares with a draw of 0 to 99. A victim at half health gives
// 25 + 50 * 0.5 = 50 for a ship that is not of a combat class.
int ShipOverworldObject::ransomThresholdFor(const ShipOverworldObject& victim) const
{
    int base = pirateRansomBase;
    // For a combat ship the class difference replaces the base of 25. Two classes above the victim
    // gives 40, and a larger victim makes it negative.
    if (isCombatClass())
        base = (getShipClass() - victim.getShipClass()) * combatRansomPerClass;
    // Whole percent of health lost, with the fraction cut off.
    const int damage = static_cast<int>(100.0f - 100.0f * victim.getHealthFraction());
    return static_cast<int>(static_cast<float>(base) + static_cast<float>(damage) * damageRansomShare);
}

// Does nothing unless the victim is a ship, this ship has a faction and the victim passes
// canPayRansomTo.
void ShipOverworldObject::requestRansomFrom(MapOverworldObject& victim)
{
    if (victim.getKind() != MapObjectKind::Ship || !faction)
        return;
    auto& ship = static_cast<ShipOverworldObject&>(victim);
    if (!ship.canPayRansomTo(faction))
        return;
    // The victim pays when the draw is above the threshold, so at 50 the draws 51 to 99 lead to
    // payment.
    if (randomInt(100) > ransomThresholdFor(ship))
        ship.payRansomTo(*faction);
}

// The faction's ships stop their hostilities against this ship: in space its in-space ship is told; on the
// map an object of another side is covered by the faction's paid ransom.
void ShipOverworldObject::payRansomTo(Faction& pirates)
{
    if (physicalObject)
        physicalObject->onCapturedBy(&pirates);
    // Other ships are recorded one by one with the faction, and hasPaidRansom is then asked about
    // them in isHostileTo. For the player's side the faction itself is told instead.
    if (getFactionType() != FactionType::Player) {
        pirates.addPaidRansomObject(this);
        return;
    }
    pirates.payRansom();
}
