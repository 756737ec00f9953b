/*
 * Builds a ship from its definition, runs its frame step and takes it down again, leaving most of
 * the work to the parts it owns. The frame step stores the frame time and clears some per-frame
 * state first, because the pieces it calls read members instead of taking parameters. Control runs
 * ahead of the weapons, which use the aim point and target it leaves behind. Removal notices are
 * passed on to the AI manager, drive, hangars, abilities, weapons and docks. Teardown keeps an
 * order too: abilities, orders, sounds, hangars, then weapons.
 */
#include "ships/Ship.h"

#include "ai/AIManagerFactory.h"
#include "ai/ShipAIManager.h"
#include "data/DataLibrary.h"
#include "data/Debris_LibraryObject.h"
#include "data/DefinitionLabels.h"
#include "data/Effect_LibraryObject.h"
#include "data/Explosion_LibraryObject.h"
#include "data/Faction.h"
#include "data/Shield_LibraryObject.h"
#include "data/ShipClass.h"
#include "data/Ship_LibraryObject.h"
#include "framework/Hash.h"
#include "objects/BlinkShield.h"
#include "objects/OreDock.h"
#include "objects/PodDock.h"
#include "ships/Afterburner.h"
#include "ships/GravityDrive.h"
#include "ships/ShipActiveUpgrade.h"
#include "ships/ShipDocks.h"
#include "ships/ShipFormations.h"
#include "ships/ShipHangars.h"
#include "ships/ShipPropulsion.h"
#include "ships/ShipWeapons.h"
#include "world/WorldFactory.h"

namespace {

// Compared with a shield definition's type: 1 builds a BlinkShield, any other value a HardShield.
constexpr int blinkShieldType = 1;
// How long each engine sound keeps on after its thrust stops.
constexpr float mainEngineLinger = 0.5f;
constexpr float lateralEngineLinger = 0.55f;

// Called from the constructor's initialiser list, ahead of the body's check for a definition, so a
// null one has to be handled here.
std::uint32_t mainEngineSoundId(const Ship_LibraryObject* definition)
{
    return definition ? definition->engineSoundID : 0;
}

// Names the classes whose size comes from a separate field of the definition; for the others the
// ship class doubles as the size class.
bool takesSizeClass(int shipClass)
{
    switch (shipClassOf(shipClass)) {
    case ShipClass::Repair:
    case ShipClass::Mining:
    case ShipClass::Shuttle:
    case ShipClass::Capture:
    case ShipClass::Transport:
    case ShipClass::Tug:
        return true;
    default:
        return false;
    }
}

} // namespace

// Members are initialised in the order the header declares them, so hangars and formationsPart
// must stay declared before weaponsPart, which is given references to both. The AI manager and the
// docks are still null until the end of the body, so nothing called before then may rely on them.
Ship::Ship(WorldFactory* world, const std::string& name, const std::string& displayName, Ship_LibraryObject* definition,
           bool playerShip, const Ogre::Quaternion& orientation, const Ogre::Vector3& position, std::uint32_t factionId)
    : Mover(world, name, displayName, ObjectType::Ship, definition, position, orientation),
      sizeClass(definition ? definition->shipClass : shipClassCode(ShipClass::FighterDrone)),
      playerControlled(playerShip), hangars(std::make_unique<ShipHangars>(*this, world)),
      formationsPart(std::make_unique<ShipFormations>(*this, world)),
      weaponsPart(std::make_unique<ShipWeapons>(*this, world, *hangars, *formationsPart)),
      propulsion(std::make_unique<ShipPropulsion>(*this, world)),
      mainEngineSound(name + "engineSound", mainEngineSoundId(definition), mainEngineLinger),
      lateralEngineSound(name + "engineLateralSound", hashString("engLat-00"), lateralEngineLinger)
{
    setPlayerShipFlag(playerShip);
    setFactionById(factionId);
    setBraking(true);
    setupNodeUserData();
    applyFactionMaterial();
    setupEntityQueryFlags();
    createDamageEffects();
    // Hand-made test and editor ships may come without a definition: they carry nothing.
    if (definition) {
        crew = definition->buildCost.crew;
        applyMotionDefinition(*definition);
        lateralBoost = definition->lateralBoost;
        engineFallOff = definition->engineFallOffModifier;
        weaponsPart->createWeapons();
        createHangars();
        createShields();
        createAlwaysOnParticles();
        createBoneMovers();
        createBoneRotators();
        createPropulsionEffects();
        if (definition->hasAfterburner)
            afterburner = std::make_unique<Afterburner>(*this);
        if (definition->bGravityDrive) {
            gravityDrive = std::make_unique<GravityDrive>(*this, definition->gravityDriveRecharge);
            // Only a ship with a drive may be let use it: others of the player's side ask first.
            canUseGravityDriveNonPlayer = true;
        }
    }
    // Made with or without a definition, since the frame step and the collision handling use docks
    // without a null check.
    docks = std::make_unique<ShipDocks>(*this, world, definition);
    weaponsPart->updateRanges();
    // The manager is chosen by the definition's class; support ships then take their size class.
    aiManager = createAIManager(world, this, sizeClass);
    if (definition && takesSizeClass(sizeClass))
        sizeClass = definition->sizeShipClass;
    // Read once the size class is settled, so a support ship gets the title that goes with its
    // size instead of its ship class.
    pilotRankTitle = crewRankTitle(sizeClass);
}

Ship::~Ship()
{
    // The abilities go first, one by one, while everything they switch off is still there.
    while (!activeUpgrades.empty())
        activeUpgrades.erase(activeUpgrades.begin());
    // Orders stop what they steer as they go (a drive hop drops out, for one): they go while the drive,
    // afterburner and docks are still there.
    if (aiManager)
        aiManager->discardOrders();
    ObjectSoundLink* link = world ? world->getObjectSoundLink() : nullptr;
    mainEngineSound.release(link);
    lateralEngineSound.release(link);
    // Left to member destruction, which runs in reverse order of declaration, weaponsPart would go
    // before hangars, and both only after the shields. Resetting them here fixes the order by
    // hand.
    hangars.reset();
    weaponsPart.reset();
}

// Does the ability and order steps of the destructor early, so a later deletion finds the ability
// list already empty. The sounds, hangars and weapons themselves stay until the destructor runs.
void Ship::releaseForTeardown()
{
    while (!activeUpgrades.empty())
        activeUpgrades.erase(activeUpgrades.begin());
    aiManager->discardOrders();
    weaponsPart->releaseHolds();
}

void Ship::createShields()
{
    const DataLibrary* library = world ? world->getLibrary() : nullptr;
    if (!library)
        return;
    const std::vector<ShieldMountRecord>& records = getShipDefinition()->shieldMounts;
    // The index counts records, not shields made, so a name keeps its number when an unknown id is
    // skipped. With three records and the second unknown, a ship named "A" gets "A0shield" and
    // "A2shield", at places 0 and 1 of the list.
    for (size_t i = 0; i < records.size(); ++i) {
        const ShieldMountRecord& record = records[i];
        Shield_LibraryObject* shield = library->getShield(record.shieldID);
        if (!shield)
            continue;
        const std::string shieldName = getName() + std::to_string(i) + "shield";
        if (shield->shieldType == blinkShieldType)
            shields.push_back(std::make_unique<BlinkShield>(world, shieldName, this, record.shieldOrientation,
                                                            record.pitch, record.yaw, record.roll,
                                                            record.shieldPosition, shield));
        else
            shields.push_back(std::make_unique<HardShield>(world, shieldName, this, record.shieldOrientation,
                                                           record.pitch, record.yaw, record.roll, record.shieldPosition,
                                                           shield));
    }
}

void Ship::updateHangars()
{
    // The hold counts only while the AI runs: with the AI off the bays go on updating even if the
    // hold is set.
    if (weaponsPart->isWeaponsHold() && aiManager->isActive())
        return;
    hangars->update(frameTime);
}

void Ship::updateDocks()
{
    docks->update(frameTime);
}

void Ship::updateActiveUpgrades()
{
    // An ability's update must not store or release abilities on this ship, as a change to the
    // list would invalidate this loop.
    for (const auto& upgrade : activeUpgrades)
        upgrade->update(frameTime);
}

void Ship::updateShields()
{
    for (const auto& shield : shields)
        shield->update(frameTime);
}

Ship_LibraryObject* Ship::getShipDefinition() const
{
    // The cast is unchecked. It holds because the constructor accepts only a Ship_LibraryObject
    // and hands that to the base class; a null definition stays null.
    return static_cast<Ship_LibraryObject*>(definition);
}

// Reads the definition each time, so a support ship still answers with its own class after
// sizeClass has taken another value. Without a definition the answer is 1.
int Ship::getShipClass() const
{
    return definition ? getShipDefinition()->shipClass : 1;
}

bool Ship::isCombatShip() const
{
    return isCombatShipClass(getShipClass());
}

bool Ship::canAttack() const
{
    // Mining, shuttle, transport and tug ships answer false even with primary weapons fitted. A
    // class outside this list that is not a combat class still answers true once it has some.
    switch (shipClassOf(getShipClass())) {
    case ShipClass::Mining:
    case ShipClass::Shuttle:
    case ShipClass::Transport:
    case ShipClass::Tug:
        return false;
    default:
        return isCombatShip() || weapons().hasPrimaryWeapons();
    }
}

bool Ship::update(float seconds)
{
    frameTime = seconds;
    // Last frame's distance counts as stale from here until a step of this frame works it out
    // again.
    targetDistanceValid = false;
    missileHitThisFrame = false;
    heavyHit = false;
    updateControl();
    if (gravityDrive)
        gravityDrive->update(seconds);
    if (afterburner)
        afterburner->update(seconds);
    updateAngularMotion();
    if (!boosting)
        updateSpeedControl();
    updateEngineEffects();
    updateWeapons();
    updateHangars();
    updateShields();
    updateDocks();
    updateLinearMotion();
    updateDamageOverTime();
    // Comes after the damage-over-time step, so health lost there is judged in this frame and not
    // the next.
    checkHealth();
    updateDamageEffects();
    updateAutoRepair();
    updateShieldRecharge();
    // The common step: the death timer, and this frame's impact record cleared.
    PhysicalObject::update(seconds);
    updateHitWindow();
    updateHeat();
    updateHitTimer();
    updateAttackers();
    updateBoneMovers();
    updateBoneRotators();
    // Stored abilities run last, so what they change on the ship reaches the steps above only in
    // the next frame.
    updateActiveUpgrades();
    return isFinished();
}

void Ship::updateControl()
{
    if (aiManager->isActive()) {
        aiManager->update(frameTime);
    } else if (target && playerControlled) {
        // A ship with its AI off and no target, or one not flown by the player, skips both calls
        // and keeps its last aim point.
        computeTargetDistance();
        updateAimPoint();
    }
}

void Ship::updateWeapons()
{
    weaponsPart->update(frameTime, getLinearVelocity(), aimPoint, target, aiManager->isActive());
}

void Ship::updateHitWindow()
{
    // With 0.05 s left, a frame of 0.1 s takes the timer to -0.05, and both the timer and the
    // damage sum go back to 0. A timer that lands exactly on 0 keeps the sum for one more frame.
    hitWindowTimer -= frameTime;
    if (hitWindowTimer < 0)
        recentDamage = hitWindowTimer = 0;
}

void Ship::onObjectRemoved(PhysicalObject* object)
{
    if (object == this)
        return;
    PhysicalObject::onObjectRemoved(object);
    aiManager->onObjectRemoved(object);
    if (gravityDrive)
        gravityDrive->onObjectRemoved(object);
    hangars->onObjectRemoved(object);
    for (const auto& upgrade : activeUpgrades)
        upgrade->onObjectRemoved(object);
    if (target == object) {
        target = nullptr;
        targetDistance = 0;
    }
    if (attachedTo == object)
        setAttachedTo(nullptr);
    if (parentLink == object) {
        // Cleared before kill(), so that nothing run by the death can reach the removed carrier
        // through this pointer.
        parentLink = nullptr;
        kill();
    }
    weaponsPart->onObjectRemoved(object);
    docks->onObjectRemoved(object);
}

void Ship::onCollision(PhysicalObject* other)
{
    // Touching the carrier that holds this ship changes nothing.
    if (other && other->isAttachedObject(this))
        return;
    if (aiManager->isActive())
        aiManager->onCollision(other);
    PhysicalObject::onCollision(other);
    docks->onCollision(other);
}

void Ship::onPositionSet()
{
    // The docks are made near the end of the constructor; a position set before that has nothing
    // carried to move. The weapons part exists from the initialiser list on.
    if (docks)
        docks->placeCarriedPositions();
    weaponsPart->syncTurretBodies();
}

void Ship::onOrientationSet()
{
    if (docks)
        docks->placeCarriedOrientations();
    weaponsPart->syncTurretBodies();
}

std::string Ship::getPilotName() const
{
    // A ship without a surname answers with an empty name, not a bare rank title. The two strings
    // are joined with no separator added.
    return pilotSurname.empty() ? std::string() : pilotRankTitle + pilotSurname;
}

bool Ship::isCommandable() const
{
    return getFactionType() == FactionType::Player && !isPlayerOwned() && !isDying() && !attached;
}

void Ship::resetForTransfer()
{
    setLinearVelocity(Ogre::Vector3::ZERO);
    setAngularVelocity(Ogre::Vector3::ZERO);
    toggleGravityDrive();
    aiManager->clearOrders(true);
    clearTarget();
    weapons().resetTurretTargets();
    resetHangars();
    setAttachedTo(nullptr);
    disabled = false;
}

void Ship::setOreDocksOpen(bool open)
{
    for (const auto& dock : docks->getOreDocks())
        dock->setOpen(open);
}

void Ship::setPodDocksOpen(bool open)
{
    for (const auto& dock : docks->getPodDocks())
        dock->setOpen(open);
}

void Ship::preloadAssets()
{
    const DataLibrary* library = world ? world->getLibrary() : nullptr;
    // Past this check, an explosion, debris or effect id the library does not know is simply
    // passed over, so the remaining assets are still readied.
    if (!library || !definition)
        return;
    const Ship_LibraryObject& ship = *getShipDefinition();
    if (const Explosion_LibraryObject* explosion = library->getExplosion(ship.explosionID))
        world->getPreloads().preloadParticleSystem(explosion->particleSystemName);
    for (const DebrisSpawnRecord& record : ship.debrisSpawns)
        if (const Debris_LibraryObject* debris = library->getDebris(record.debrisID))
            world->getPreloads().preloadEntity(debris->meshName);
    weaponsPart->preloadEffects();
    for (const PropulsionEffectRecord& record : ship.propulsionEffects)
        if (const Effect_LibraryObject* effect = library->getEffect(record.propulsionEffectID))
            world->getPreloads().preloadParticleSystem(effect->systemName);
}
