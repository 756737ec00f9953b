/*
 * Runs a map ship: its orders, docking, distress calls and slow self-repair. Each frame enters
 * through update() on the map or updateInSpace() in space, which store the frame times the later
 * steps read. A ship without an in-space ship goes through runMapSteps(), while one in the
 * encounter only has its order driven by encounterStep(). Orders live in the command slots:
 * giveOrder() places them, commandStep() updates, finishes and resumes them, and the order queries
 * read both slots or the current one. Docked ships skip all map steps.
 */
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "framework/ListHelpers.h"
#include "overworld/Overworld.h"
#include "overworld/objects/AsteroidOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "overworld/scene/MapEffects.h"
#include "overworld/scene/MapMarkerView.h"

#include "data/Faction.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/UpgradeSlots.h"
#include "ships/Ship.h"

#include <OgreBillboard.h>
#include <OgreParticleSystem.h>
#include <algorithm>

namespace {

constexpr float shipRadius = 20.0f;
// Counted in scaled time, like the repair period below.
constexpr float distressSeconds = 5.0f;
constexpr float autoRepairPeriod = 10.0f;
constexpr float autoRepairShare = 0.005f;
// Health fractions at or below which a ship calls for help: attacked combat ships, other attacked ships, and
// ships that are not attacked.
constexpr float combatShipDistressHealth = 0.5f;
constexpr float otherShipDistressHealth = 0.75f;
constexpr float repairDistressHealth = 0.33f;
const Ogre::ColourValue hiredMarkerColour(0.025f, 0.4f, 0.1f, 1.0f);
const Ogre::ColourValue playerSideMarkerColour(0.1f, 0.9f, 0.1f, 1.0f);

// Called while the base class is being initialised, so the base constructor already receives the
// ship kind and the definition.
MapObjectParams shipParams(MapObjectParams params, const Ship_LibraryObject& definition)
{
    params.kind = MapObjectKind::Ship;
    params.definition = &definition;
    return params;
}

} // namespace

ShipOverworldObject::ShipOverworldObject(MapObjectParams params, const Ship_LibraryObject& definition)
    : PhysicalOverworldObject(shipParams(std::move(params), definition)), shipDefinition(&definition),
      route(sceneManager)
{
    radius = shipRadius;
    health = static_cast<float>(definition.health);
    setDiscovered(false);
}

// Fleet members still listed in a group and the carried asteroid are deleted with the ship. One
// that is deleted elsewhere must pass through forgetMapObject() first, or it would be freed twice.
ShipOverworldObject::~ShipOverworldObject()
{
    destroyDistressPing();
    for (FleetGroup& group : fleetGroups)
        for (ShipOverworldObject* member : group.members)
            delete member;
    delete carriedAsteroid;
}

bool ShipOverworldObject::update(float dt, float scaledDt, const Ogre::Matrix4& viewProjection)
{
    storeTimes(dt, scaledDt);
    // A docked ship still reports a removal request, so it can be taken off the map without
    // undocking.
    if (isDocked())
        return removeRequested;
    MapOverworldObject::update(dt, scaledDt, viewProjection);
    runMapSteps();
    return removeRequested;
}

// Outside the encounter the ship lives on the map while space is shown, and joins once it comes within reach.
void ShipOverworldObject::updateInSpace(float frameDt, float frameScaledDt)
{
    storeTimes(frameDt, frameScaledDt);
    if (getShip()) {
        encounterStep();
        return;
    }
    if (isDocked())
        return;
    runMapSteps();
    if (shouldJoinEncounter())
        joinEncounter();
}

void ShipOverworldObject::encounterStep()
{
    if (OverworldCommand* command = slots.current()) {
        command->updateInSpace(scaledDt);
    } else {
        // Here a suspended order comes back before an idle one is considered. Whichever becomes
        // current gets its first in-space update on the next frame.
        slots.resumeStoredCommand();
        pickIdleOrder();
    }
    refreshEncounterLink();
    checkLeaveSpace();
}

// The idle order is picked first so that it is already updated in this step, and the route line
// follows the command step so that it starts at the ship's new position. The distress countdown
// runs only in steps where checkAutoDistress() finds no reason to call, so a call lasts as long as
// its cause and then runs out.
void ShipOverworldObject::runMapSteps()
{
    pickIdleOrder();
    commandStep();
    updateRouteLine();
    updateAutoRepair();
    if (!checkAutoDistress())
        tickDistress();
    updateAttacks();
}

void ShipOverworldObject::deselect()
{
    selected = false;
    MapOverworldObject::deselect();
    if (!isPlayer())
        hideRouteLine();
}

Ogre::BillboardSet* ShipOverworldObject::kindMarkerSet()
{
    MapMarkerView* view = overworld.getMarkerView();
    return view ? view->getShipClassMarkerSet(getShipClass()) : nullptr;
}

void ShipOverworldObject::colourKindMarker()
{
    if (!kindMarker)
        return;
    if (hiredByPlayer)
        kindMarker->setColour(hiredMarkerColour);
    // Set after the hired colour on purpose: a ship that is both shows the player side's colour.
    if (isPlayerSide())
        kindMarker->setColour(playerSideMarkerColour);
}

bool ShipOverworldObject::isMoving() const
{
    return slots.current() && slots.current()->isMoving();
}

// Command state.

void ShipOverworldObject::giveOrder(std::unique_ptr<OverworldCommand> command, bool replaceAll)
{
    // The line on show belongs to the outgoing order, so it goes before the slots change.
    if (slots.current())
        hideRouteLine();
    slots.place(std::move(command), replaceAll, isPlayer());
    orderStartPosition = getPosition();
}

void ShipOverworldObject::endCurrentCommand()
{
    hideRouteLine();
    slots.endCurrentCommand();
}

void ShipOverworldObject::commandStep()
{
    // Has to come before any command is updated, as commands retired during this step must stay
    // alive until the next one. encounterStep() does not free them, so orders that end there are
    // kept meanwhile.
    slots.retireEnded();
    // The stored order can ask to come back while another is still running; the running one is
    // then ended, not suspended in turn.
    if (slots.stored() && slots.stored()->shouldResume(scaledDt)) {
        endCurrentCommand();
        slots.resumeStoredCommand();
    }
    if (slots.current() && !isPlayer())
        checkRepairTrip();
    if (OverworldCommand* command = slots.current()) {
        // A command replaced from inside its own update is no longer current: only the current one finishes.
        if (command->update(scaledDt) && slots.current() == command)
            finishCommand(*command);
    }
    // A resumed order becomes current now but is first updated in the next step.
    if (!slots.current())
        slots.resumeStoredCommand();
    placeCarriedObjects();
}

void ShipOverworldObject::finishCommand(OverworldCommand& command)
{
    // A finished order has three outcomes. Trading and mining orders on the player's side stay
    // current and are updated again next step. A ship of that side that reached its base with a
    // GoToBase order is handed to the hangar and leaves the map. Another side's ship is removed if
    // its command asks for it, unless the player has hired it. Apart from the first case the order
    // ends.
    if (isPlayerSide()) {
        const OverworldCommandType type = command.getType();
        if (type == OverworldCommandType::PlayerTradingShip || type == OverworldCommandType::MiningShip)
            return;
        if (parkAtBase(command))
            markRemoved();
    } else if (command.getDeactivateOnEnd() && !hiredByPlayer) {
        markRemoved();
    }
    endCurrentCommand();
}

// Turns the map ship into a hangar entry made of its definition and fitted upgrades; health and
// cargo are not passed on. The caller must remove the ship when this returns true, or it would
// exist twice.
bool ShipOverworldObject::parkAtBase(const OverworldCommand& command)
{
    if (isPlayer() || command.getType() != OverworldCommandType::GoToBase)
        return false;
    auto* base = dynamic_cast<BaseOverworldObject*>(command.getTargetObject());
    if (!base)
        return false;
    base->hangar().addShip(*shipDefinition, fittedUpgrades);
    return true;
}

OverworldCommandType ShipOverworldObject::getCommandKind() const
{
    return slots.current() ? slots.current()->getType() : OverworldCommandType::None;
}

MapOverworldObject* ShipOverworldObject::getCurrentTarget() const
{
    return slots.current() ? slots.current()->getTargetObject() : nullptr;
}

// Falls back to the stored order also when the current one has no target. getOrderDistance()
// differs: there a current order decides alone, even if its distance is 0.
MapOverworldObject* ShipOverworldObject::getOrderTarget() const
{
    if (MapOverworldObject* target = getCurrentTarget())
        return target;
    return slots.stored() ? slots.stored()->getTargetObject() : nullptr;
}

float ShipOverworldObject::getOrderDistance() const
{
    if (slots.current())
        return slots.current()->getRemainingDistance();
    return slots.stored() ? slots.stored()->getRemainingDistance() : 0.0f;
}

float ShipOverworldObject::getCurrentSpeed() const
{
    return slots.current() ? slots.current()->getSpeed() : 0.0f;
}

bool ShipOverworldObject::hasOrderOn(const MapOverworldObject& object) const
{
    return slots.anyCommand([&](const OverworldCommand& command) { return command.getTargetObject() == &object; });
}

bool ShipOverworldObject::hasPrimaryCommand() const
{
    return slots.anyCommand([](const OverworldCommand& command) { return command.isPrimary(); });
}

bool ShipOverworldObject::isEscortTarget(const MapOverworldObject& object) const
{
    return slots.anyCommand([&](const OverworldCommand& command) {
        return isOneOf(command.getType(), {OverworldCommandType::EscortShip, OverworldCommandType::Formation}) &&
               command.getTargetObject() == &object;
    });
}

bool ShipOverworldObject::hasEscortMission() const
{
    return slots.anyCommand([](const OverworldCommand& command) {
        return isOneOf(command.getType(), {OverworldCommandType::EscortShip, OverworldCommandType::Formation});
    });
}

void ShipOverworldObject::setOverrideResumeCheck(bool value)
{
    if (slots.current())
        slots.current()->setOverrideResumeStoredCommandCheck(value);
}

void ShipOverworldObject::notifyOrdersRansomPaid()
{
    if (slots.current())
        slots.current()->recheckHostility();
    if (slots.stored() && slots.stored()->recheckHostility())
        slots.deleteStoredCommand();
}

// Must run before the object is freed, because orders, fleet groups, the carried asteroid and the
// docked platform are plain pointers to it. Nothing is deleted here except through the command
// slots.
void ShipOverworldObject::forgetMapObject(const MapOverworldObject& object)
{
    if (slots.stored() && slots.stored()->onObjectRemoved(object))
        slots.deleteStoredCommand();
    if (slots.current() && slots.current()->onObjectRemoved(object))
        endCurrentCommand();
    for (FleetGroup& group : fleetGroups)
        group.members.erase(std::remove(group.members.begin(), group.members.end(), &object), group.members.end());
    if (carriedAsteroid == &object)
        carriedAsteroid = nullptr;
    if (dockedPlatform == &object)
        dockedPlatform = nullptr;
}

// Each fitted upgrade's speed factor; one too close to zero to be meant as a factor is left out.
float ShipOverworldObject::getMapSpeed() const
{
    constexpr float noFactor = 0.001f;
    float speed = shipDefinition->cruiseSpeed;
    for (const ShipUpgrade_LibraryObject* upgrade : fittedUpgrades) {
        // Factors multiply: a cruise speed of 100 with upgrades of 1.2 and 0 gives 120, because
        // the 0 is skipped and does not stop the ship.
        if (upgrade->speedChangePercent <= -noFactor || upgrade->speedChangePercent >= noFactor)
            speed *= upgrade->speedChangePercent;
    }
    return speed;
}

// Returns false and changes nothing when the upgrade does not fit beside those already fitted.
// Only its address is kept, so the upgrade must outlive the ship.
bool ShipOverworldObject::addUpgrade(const ShipUpgrade_LibraryObject& upgrade)
{
    if (!UpgradeSlots(*shipDefinition, fittedUpgrades).canInstall(upgrade))
        return false;
    fittedUpgrades.push_back(&upgrade);
    return true;
}

int ShipOverworldObject::getShipClass() const
{
    return shipDefinition->shipClass;
}

// The ship and its base class each hold a pointer to the definition, and both must change
// together. Damage is not carried over, as health is set to the new maximum, and the list of
// fitted upgrades is left alone.
void ShipOverworldObject::changeShipDefinition(const Ship_LibraryObject& ship)
{
    shipDefinition = &ship;
    definition = &ship;
    replaceModel();
    setHealth(getMaxHealth());
}

bool ShipOverworldObject::isCombatClass() const
{
    return isCombatShipClass(getShipClass());
}

bool ShipOverworldObject::isPlayerSide() const
{
    return getFactionType() == FactionType::Player;
}

// Docking.

void ShipOverworldObject::dockAt(BaseOverworldObject* base)
{
    // A ship never docks at no base (a save naming a base that is gone).
    if (!base)
        return;
    // Docking lets go of the in-space ship; where it lay is read before.
    const PhysicalObject* inSpace = physicalObject;
    setDocked(base);
    // Comes after setDocked(), which first fetches the health left in space, so the price is
    // worked out from the real damage.
    if (isPlayerSide())
        repairAtPlayersCost();
    overworld.registry().unregisterObject(*this);
    // A ship of the large bay comes out again where it lay in the bay; recorded once the map's objects have
    // dropped theirs, which takes the old record too.
    if (getShipDefinition().bLargeDockOnly)
        base->recordDockedShip(*this, inSpace);
    if (slots.current())
        slots.current()->onShipDocked(base);
    if (slots.stored())
        slots.stored()->onShipDocked(base);
}

// All or nothing, at one credit per missing point with the fraction dropped. With a maximum of 500
// and 349.5 left the price is 150; a player with 149 credits gets no repair and pays nothing. Less
// than one missing point costs 0.
void ShipOverworldObject::repairAtPlayersCost()
{
    PlayerOverworldObject* player = overworld.lists().playerShip;
    if (!player)
        return;
    const int missing = static_cast<int>(getMaxHealth() - health);
    if (missing > player->account().getCredits())
        return;
    player->account().subtractCredits(missing);
    health = getMaxHealth();
}

// A ship that docks from space brings in what it had there; its in-space ship is the world's to end, no longer
// the map's, so the map ship outlives it.
void ShipOverworldObject::setDocked(BaseOverworldObject* base)
{
    if (!base)
        return;
    // Cargo and health are read from the in-space ships, so both must be fetched before
    // releaseSpaceLinks() below cuts the connection.
    pullFleetCargoFromSpace();
    pullFleetHealthFromSpace();
    if (Ship* ship = getShip()) {
        ship->setPodDocksOpen(false);
        ship->setOreDocksOpen(false);
    }
    if (discovered)
        hide();
    releaseSpaceLinks();
    dockedBase = base;
}

void ShipOverworldObject::undock()
{
    dockedBase = nullptr;
    if (discovered)
        show();
}

// Distress.

void ShipOverworldObject::setDistressSignal(bool on)
{
    // Switching on a signal that is already on keeps its type, so a running attack or repair call
    // is not turned into a last resort one.
    if (on == distressOn)
        return;
    if (on)
        startDistress(DistressType::LastResort, true);
    else
        stopDistress();
}

void ShipOverworldObject::startDistress(DistressType type, bool alertBases)
{
    // A repeated call of the same type neither restarts the timer nor alerts the bases again,
    // which matters because checkAutoDistress() calls this in each step while the cause lasts. A
    // change of type, such as repair to attack, does both.
    if (distressOn && distressType == type)
        return;
    distressOn = true;
    distressTimer = distressSeconds;
    showDistressPing();
    distressType = type;
    if (alertBases)
        alertBasesOfDistress();
}

// Asks the bases in list order and stops at the first that answers. A base may change the list
// while it is being asked, hence the index and the two bounds: bases added meanwhile are not
// asked, and a shorter list is not overrun.
void ShipOverworldObject::alertBasesOfDistress()
{
    std::vector<BaseOverworldObject*>& bases = overworld.lists().bases;
    const std::size_t count = bases.size();
    for (std::size_t index = 0; index < count && index < bases.size(); ++index)
        if (bases[index]->onDistressSignal(*this))
            return;
}

void ShipOverworldObject::stopDistress()
{
    distressOn = false;
    distressTimer = 0.0f;
    distressType = DistressType::LastResort;
    destroyDistressPing();
}

// Returns true in each step in which the ship has a reason to call, not only when the call starts.
// Under attack, ships that fight, escort or have escorts stay silent, and the repair check is not
// reached.
bool ShipOverworldObject::checkAutoDistress()
{
    const OverworldCommandType type = getCommandKind();
    if (isUnderAttack()) {
        if (isOneOf(type, {OverworldCommandType::EscortShip, OverworldCommandType::Formation,
                           OverworldCommandType::AttackShip, OverworldCommandType::PirateAttackShip,
                           OverworldCommandType::Attack}) ||
            hasEscorts())
            return false;
        // At 600 of 1000 health the fraction is 0.6: a combat ship stays silent (0.5), while
        // another ship calls (0.75).
        const float threshold = isCombatClass() ? combatShipDistressHealth : otherShipDistressHealth;
        if (getHealthFraction() > threshold)
            return false;
        startDistress(DistressType::Attack, true);
        return true;
    }
    // A ship already on its way to repair or being repaired does not call again.
    if (getHealthFraction() > repairDistressHealth ||
        isOneOf(type, {OverworldCommandType::GoToRepair, OverworldCommandType::BeingRepaired}))
        return false;
    startDistress(DistressType::Repair, true);
    return true;
}

void ShipOverworldObject::tickDistress()
{
    if (!distressOn)
        return;
    distressTimer -= scaledDt;
    if (distressTimer <= 0.0f)
        setDistressSignal(false);
}

void ShipOverworldObject::showDistressPing()
{
    MapEffects* effects = overworld.getEffects();
    // Without map effects or a scene node there is no ping, but the distress state still runs. An
    // existing ping is reused when the type changes.
    if (!distressPing && effects && node)
        distressPing = effects->createParticleSystem("distress signal" + name, "kvp_distress_signal_ping", node);
    if (distressPing)
        distressPing->setEmitting(true);
}

void ShipOverworldObject::destroyDistressPing()
{
    if (!distressPing)
        return;
    if (MapEffects* effects = overworld.getEffects())
        effects->destroyParticleSystem(distressPing);
    distressPing = nullptr;
}

// Upkeep.

void ShipOverworldObject::updateAutoRepair()
{
    // An attack pauses the countdown and does not restart it.
    if (isUnderAttack())
        return;
    repairDelay -= scaledDt;
    if (repairDelay > 0.0f)
        return;
    // Time past the end is dropped, so a long frame brings one repair, not several.
    repairDelay = autoRepairPeriod;
    repairFraction(autoRepairShare);
}

void ShipOverworldObject::updateRouteLine()
{
    const OverworldCommand* command = slots.current();
    if (!command) {
        hideRouteLine();
        return;
    }
    const bool attackOnPlayer =
        isOneOf(command->getType(), {OverworldCommandType::AttackShip, OverworldCommandType::PirateAttackShip}) &&
        command->getTargetObject() == overworld.lists().playerShip;
    // A line that is no longer wanted is not hidden here; that happens on deselection, on a new
    // order or when the order ends.
    if (selected || attackOnPlayer)
        drawRouteLine();
}

void ShipOverworldObject::drawRouteLine()
{
    const OverworldCommand* command = slots.current();
    // Lets callers ask for the line without checking for an order first.
    if (!command) {
        hideRouteLine();
        return;
    }
    route.draw(getPosition(), getOrientation(), command->getWaypoints(), command->getType());
}
