/*
 * Runs the player's own ship, both on the map and in space. Map frames go through update(), which
 * carries out orders, scans for objects, checks for contacts and steps the missions; space frames
 * go through updateInSpace(), which enters or leaves places and keeps the ship near the origin of
 * the space world. Both store the frame times first, because the timers read them from members.
 * The encounter link decides whether a space frame checks for leaving a place or looks for one to
 * enter. Docking, hiring and purchases work on the same purse and mission lists.
 */
#include "overworld/objects/ships/PlayerOverworldObject.h"

#include "overworld/MapQueries.h"
#include "overworld/Overworld.h"
#include "overworld/commands/OverworldCommand.h"
#include "overworld/encounters/EncounterBuilder.h"
#include "overworld/encounters/MapFoldBack.h"
#include "overworld/missions/MissionEncounters.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/scene/MapMarkerView.h"

#include "data/Faction.h"
#include "data/Mission_LibraryObject.h"
#include "data/ShipClass.h"
#include "data/Ship_LibraryObject.h"
#include "ships/Ship.h"

#include <OgreBillboard.h>
#include <OgreBillboardSet.h>
#include <OgreLight.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <algorithm>

namespace {

const Ogre::Vector3 lightOffset(0.0f, 15000.0f, 0.0f);
constexpr float lightRange = 10000000.0f;
// The light reaches only objects whose own light mask shares this bit.
constexpr std::uint32_t lightMask = 4;
// The player's marker: green, just above the ship on screen (screen units).
const Ogre::ColourValue playerMarkerColour(0.1f, 0.9f, 0.1f, 1.0f);
constexpr float playerMarkerRaise = 0.07f;

// Other kinds are still discovered by the scan, but silently.
bool playsDetectionPing(MapObjectKind kind)
{
    return kind == MapObjectKind::Asteroid || kind == MapObjectKind::Debris || kind == MapObjectKind::CargoPod ||
           kind == MapObjectKind::Ship;
}

// The achievement a purchase of a ship of that class earns; null for the classes that earn none.
const char* purchaseAchievement(ShipClass shipClass)
{
    switch (shipClass) {
    case ShipClass::Fighter:
        return "Fighter";
    case ShipClass::Gunship:
        return "Gunship";
    case ShipClass::Corvette:
        return "Corvette";
    case ShipClass::Frigate:
        return "Frigate";
    case ShipClass::Destroyer:
        return "Destroyer";
    case ShipClass::Cruiser:
        return "Cruiser";
    case ShipClass::Carrier:
        return "Carrier";
    case ShipClass::Dreadnaught:
        return "Dreadnaught";
    default:
        return nullptr;
    }
}

} // namespace

// The purse gets a callback instead of a flag, so it can ask for the simulator state when it needs
// it rather than keep the state from construction. The player's ship starts out discovered, and
// the scan leaves objects of the player faction that way.
PlayerOverworldObject::PlayerOverworldObject(MapObjectParams params, const Ship_LibraryObject& definition,
                                             platform::UserStats* stats)
    : ShipOverworldObject(std::move(params), definition),
      purse([&map = overworld] { return map.frame().isSimulator(); }, stats), trace(sceneManager)
{
    detectionRange = playerDetectionRange;
    setDiscovered(true);
    createLight();
}

// This body runs before the base destructor, so the node and the scene manager inherited from it
// can still be used to take the light down.
PlayerOverworldObject::~PlayerOverworldObject()
{
    removePlayerMarker();
    destroyLight();
}

// Without a node no light is made and the pointer stays null, which destroyLight() takes as
// nothing to do.
void PlayerOverworldObject::createLight()
{
    if (!node)
        return;
    lightNode = node->createChildSceneNode(lightOffset);
    light = sceneManager->createLight(name + " overworld ship light");
    light->setType(Ogre::Light::LT_POINT);
    light->setCastShadows(true);
    light->setDiffuseColour(Ogre::ColourValue::White);
    light->setSpecularColour(Ogre::ColourValue::ZERO);
    light->setAttenuation(lightRange, 0.0f, 0.0f, 0.0f);
    light->setLightMask(lightMask);
    lightNode->attachObject(light);
}

void PlayerOverworldObject::destroyLight()
{
    if (!light)
        return;
    sceneManager->destroyLight(light);
    node->removeAndDestroyChild(lightNode);
    // With both pointers cleared, a second call returns at once.
    light = nullptr;
    lightNode = nullptr;
}

// A docked ship stops after the marker is removed, so orders, scans, contact checks, mission steps
// and the wanted timer do not run from here while it is docked. The return value passes on the
// request to remove the object.
bool PlayerOverworldObject::update(float dt, float scaledDt, const Ogre::Matrix4& viewProjection)
{
    storeTimes(dt, scaledDt);
    if (isDocked()) {
        removePlayerMarker();
        return removeRequested;
    }
    updateKindMarker(viewProjection);
    updatePlayerMarker(viewProjection);
    commandStep();
    updateAutoRepair();
    drawRouteLine();
    discoveryScan();
    updateMovementTrace();
    proximityCheck();
    interceptionCheck();
    overworld.missionLifeCycle().stepMissions(dt);
    updateWantedTimer();
    return removeRequested;
}

// The billboard is made on the first frame the ship is in view and dropped when it leaves the
// view. If there is no marker view or it gives no set, nothing is drawn and the next frame tries
// again.
void PlayerOverworldObject::updatePlayerMarker(const Ogre::Matrix4& viewProjection)
{
    if (!isInView()) {
        removePlayerMarker();
        return;
    }
    if (!marker) {
        MapMarkerView* view = overworld.getMarkerView();
        markerSet = view ? view->createPlayerMarker() : nullptr;
        if (!markerSet)
            return;
        marker = markerSet->createBillboard(Ogre::Vector3::ZERO, playerMarkerColour);
    }
    const Ogre::Vector3 screen = screenPosition(viewProjection);
    marker->setPosition(screen.x, screen.y + playerMarkerRaise, 0.0f);
}

// Clearing the pointer makes updatePlayerMarker() ask for a set and a new billboard the next time
// the ship is in view.
void PlayerOverworldObject::removePlayerMarker()
{
    if (markerSet && marker)
        markerSet->removeBillboard(marker);
    marker = nullptr;
}

// Without a ship in space only the times are stored. While linked to a place, the ship is checked
// for leaving it and nothing else is looked for, so a neighbouring place can be entered only on a
// later frame, once the link is gone.
void PlayerOverworldObject::updateInSpace(float frameDt, float frameScaledDt)
{
    storeTimes(frameDt, frameScaledDt);
    if (!getShip())
        return;
    logDriveRunEnd();
    updateWantedTimer();
    overworld.missionLifeCycle().stepMissions(dt);
    if (MapOverworldObject* place = getEncounterLink()) {
        checkLeavePlace(*place);
        return;
    }
    refreshEncounterLink();
    // The link is asked for again because the refresh may just have entered a place; recentring
    // now would pull the ship away from the position set for that place.
    if (!getEncounterLink())
        recentreWhenFar();
}

void PlayerOverworldObject::refreshEncounterLink()
{
    if (MapOverworldObject* landmark = overworld.queries().findNearestLandmarkTo(*this))
        enterPlace(*landmark);
}

// Does nothing when the ship is already linked to this place or is farther away than its radius
// plus the near range. Otherwise the ship is moved to its position relative to the place, the
// encounter is set up and a mission encounter may be launched.
void PlayerOverworldObject::enterPlace(MapOverworldObject& place)
{
    MapOverworldObject* current = getEncounterLink();
    EncounterBuilder& encounter = overworld.encounter();
    if (&place == current || getPosition().distance(place.getPosition()) > place.getRadius() + MapUnits::nearRange)
        return;
    // The old place must be left first: leavePlace() puts the ship at the origin, which would
    // overwrite the position set below for the new place.
    if (current)
        leavePlace(*current);
    recentreOn(encounter.toSpacePosition(*this, place));
    if (!encounter.enterPlace(place))
        return;
    MissionEncounters(overworld).launchEncounterForObject();
    if (!encounter.isSoloEncounter())
        return;
    // In a solo encounter the fleet is taken out of space and the player's ship flies on alone.
    for (ShipOverworldObject* member : collectFleet())
        overworld.foldBack().detachFromSpace(*member);
}

// Compares with the state of the previous space frame, so a run of engaged, engaged, released logs
// one line, on the third frame.
void PlayerOverworldObject::logDriveRunEnd()
{
    const bool engaged = getShip()->isGravityDriveEngaged();
    if (driveEngaged && !engaged)
        overworld.log().line("player ship's gravity drive let go of the controls");
    driveEngaged = engaged;
}

void PlayerOverworldObject::checkLeavePlace(MapOverworldObject& place)
{
    if (getPosition().distance(place.getPosition()) > place.getRadius() + placeLeaveMargin)
        leavePlace(place);
}

// The place and what belongs to it fold back (which lets go of every ship's encounter link, this one's too);
// the player's ship stays where it flies on the map and stands at the origin of what is left of the sector.
void PlayerOverworldObject::leavePlace(MapOverworldObject& place)
{
    overworld.foldBack().detachFromSpace(place);
    // The anchor is stored while the ship still has its old position in space; the next call moves
    // it to the origin.
    storeSpaceAnchor();
    recentreOn(Ogre::Vector3::ZERO);
}

// Applies only away from any place. A ship within the recentre distance is left alone; beyond it,
// the ship returns to the origin and a random event is rolled.
void PlayerOverworldObject::recentreWhenFar()
{
    const Ship* ship = getShip();
    if (!ship || ship->getPosition().length() <= recentreDistance)
        return;
    // The map position must be taken from space before the ship is reset, or the distance flown
    // since the last anchor would be lost.
    syncTransformFromSpace();
    storeSpaceAnchor();
    recentreOn(Ogre::Vector3::ZERO);
    overworld.worldLink().rollRandomEvent();
}

void PlayerOverworldObject::recentreOn(const Ogre::Vector3& point)
{
    Ship* ship = getShip();
    if (!ship)
        return;
    // Worked out before the ship moves, since afterwards the difference would be zero. A ship at
    // (12000, 0, 0) recentred on the origin passes on (-12000, 0, 0).
    const Ogre::Vector3 offset = point - ship->getPosition();
    ship->setPosition(point);
    overworld.worldLink().recentreWorld(offset);
}

// The mission test comes first, so a ship that an escort mission names is escorted even if it is
// hostile. An order on the player's own ship is ignored.
void PlayerOverworldObject::orderOnShip(ShipOverworldObject& target)
{
    if (&target == this)
        return;
    if (isEscortedByMission(target))
        orderEscort(target);
    else if (isHostileTo(target))
        orderPlayerAttackShip(target);
    else
        orderFollow(target);
}

// The mission names its ship in the location field, so the match is by object name and a renamed
// ship would no longer be found.
bool PlayerOverworldObject::isEscortedByMission(const ShipOverworldObject& ship) const
{
    for (MissionType type : {MissionType::Escort, MissionType::CommsEscort})
        for (const Mission_LibraryObject* mission : missionLists.getMissionsOfType(type))
            if (mission->missionLocation == ship.getName())
                return true;
    return false;
}

// The gap left between the two ranges, negative when they overlap. With ranges of 300 and 500, an
// object at 700 gives -100 and is detected, while one at 900 gives 100 and is out of reach.
float PlayerOverworldObject::detectionReachOver(const MapOverworldObject& object) const
{
    return getPosition().distance(object.getPosition()) - (object.getDiscoveryRange() + getDetectionRange());
}

// Runs once per scan period. Objects with a negative gap are discovered and those with a positive
// gap are lost again; a gap of exactly zero changes neither, so an object on the border keeps its
// state.
void PlayerOverworldObject::discoveryScan()
{
    discoveryTimer -= dt;
    if (discoveryTimer > 0.0f)
        return;
    discoveryTimer = discoveryScanPeriod;
    const MapQueries& queries = overworld.queries();
    for (MapOverworldObject* object : queries.collectUndiscoveredObjects()) {
        if (detectionReachOver(*object) >= 0.0f)
            continue;
        object->setDiscovered(true);
        if (playsDetectionPing(object->getKind()))
            object->playDetectionPing();
    }
    const auto loseSight = [this](MapOverworldObject& object) {
        // Ships and objects of the player faction stay discovered at any distance. Only discovered
        // ships and loose objects are passed in here, so other objects stay known once found.
        if (object.getFactionType() != FactionType::Player && detectionReachOver(object) > 0.0f)
            object.setDiscovered(false);
    };
    for (ShipOverworldObject* ship : queries.collectDiscoveredShips())
        loseSight(*ship);
    for (MapOverworldObject* object : queries.collectDiscoveredLooseObjects())
        loseSight(*object);
}

void PlayerOverworldObject::proximityCheck()
{
    proximityCheckTimer -= dt;
    if (proximityCheckTimer > 0.0f)
        return;
    proximityCheckTimer = proximityCheckPeriod;
    // Reset ahead of the checks below, so a value left from the previous period does not carry
    // over into this one.
    overworld.frame().proximitySeen = false;
    interceptionCheck();
    if (MapOverworldObject* nearest = overworld.queries().findNearestNonShipObjectTo(*this))
        overworld.encounterChecks().checkContact(*nearest);
}

// Passes on at most one ship per call: the nearest detected hostile whose current order targets
// the player. Nearer hostiles with another order, or with none, are skipped.
void PlayerOverworldObject::interceptionCheck()
{
    std::vector<ShipOverworldObject*> candidates = overworld.queries().getDetectedHostileShips(*this);
    // The loop depends on this call taking the found ship out of the candidates; otherwise the
    // same nearest ship would come back without end.
    while (ShipOverworldObject* ship = MapQueries::findNearestInList(candidates, getPosition(), true)) {
        const OverworldCommand* order = ship->commands().current();
        if (order && order->getTargetObject() == this) {
            overworld.encounterChecks().checkCollisionCourse(*ship);
            return;
        }
    }
}

void PlayerOverworldObject::updateMovementTrace()
{
    trace.update(isMoving(), getCurrentSpeed(), scaledDt, getPosition());
}

void PlayerOverworldObject::updateWantedTimer()
{
    if (!purse.updateWantedTimer(scaledDt))
        return;
    // Every ship on the map is told, not only hostile ones, and each has to decide whether its
    // orders are affected.
    for (ShipOverworldObject* ship : overworld.lists().ships)
        ship->notifyOrdersRansomPaid();
}

void PlayerOverworldObject::returnFromSpace()
{
    // Cleared even when docked, so the next flight does not log the end of a drive run from this
    // one.
    driveEngaged = false;
    if (isDocked())
        return;
    carryCourseOntoMap();
    purse.clearFractionalMoney();
}

// Gives the map ship a go-to order ahead of its present position, so it keeps heading the way it
// flew. A ship that has a target gets no such order.
void PlayerOverworldObject::carryCourseOntoMap()
{
    const Ship* ship = getShip();
    if (!ship || ship->getTarget())
        return;
    // The velocity is in space units: on the map the course points the same way, the look-ahead in map units.
    Ogre::Vector3 ahead = getPosition() + ship->getLinearVelocity() / MapUnits::unitScale * courseLookAhead;
    // Drops the climb or dive, so that the destination lies on the map plane.
    ahead.y = 0.0f;
    orderGoToPosition(ahead, true);
}

// The faction's mission level is the number of its ships the player may have hired at once: at
// level 2 a third is refused, at level 0 the first. Without a faction there is no limit.
bool PlayerOverworldObject::isHireLimitReached(const Faction* faction) const
{
    if (!faction)
        return false;
    const auto hired = std::count_if(overworld.lists().ships.begin(), overworld.lists().ships.end(),
                                     [faction](const ShipOverworldObject* ship) {
                                         return ship->isHiredByPlayer() && ship->getFaction() == faction;
                                     });
    return hired >= faction->getMissionLevel();
}

// Both conditions are tested before anything changes, so a refused hire costs nothing. Credits
// equal to the fee are enough.
bool PlayerOverworldObject::hireShip(ShipOverworldObject& ship, const Faction* limitFaction)
{
    const int fee = ship.getHireFee();
    if (purse.getCredits() < fee || isHireLimitReached(limitFaction))
        return false;
    purse.subtractCredits(fee);
    ship.setHiredByPlayer(true);
    ship.orderEscort(*this);
    return true;
}

// Ships are paid in list order, each from what the earlier ones left. With 100 credits and two
// combat ships at 80 and 50, the first is paid and the second, facing 20, is let go. A ship of a
// non-combat class is charged and kept whatever the balance.
void PlayerOverworldObject::payHiredShips()
{
    for (ShipOverworldObject* ship : overworld.lists().ships) {
        if (!ship->isHiredByPlayer())
            continue;
        const int fee = ship->getHireFee();
        if (purse.getCredits() >= fee || !ship->isCombatClass())
            purse.subtractCredits(fee);
        else
            ship->clearHiredByPlayer();
    }
}

// The base class handles the docking itself, also for a null base; the hired ships and missions
// are dealt with only at a real one.
void PlayerOverworldObject::dockAt(BaseOverworldObject* base)
{
    ShipOverworldObject::dockAt(base);
    if (!base)
        return;
    leaveHiredShipsAt(*base);
    endMissionsOnDocking(*base);
}

void PlayerOverworldObject::leaveHiredShipsAt(BaseOverworldObject& base)
{
    for (ShipOverworldObject* ship : overworld.queries().getHiredShipsOf(base))
        base.addDockedHiredShip(*ship);
}

// Each end takes its mission off the running list (and deletes a generated one), so each walk goes over a copy.
void PlayerOverworldObject::endMissionsOnDocking(const BaseOverworldObject& base)
{
    MissionLifeCycle& lifeCycle = overworld.missionLifeCycle();
    for (Mission_LibraryObject* mission : std::vector<Mission_LibraryObject*>(missionLists.getMissions())) {
        const MissionType type = missionTypeOf(*mission);
        // A courier mission succeeds only at the base it names, while a comms escort fails on
        // docking at any base.
        if (type == MissionType::Courier && mission->missionLocation == base.getName())
            lifeCycle.endMission(mission, true);
        else if (type == MissionType::CommsEscort)
            lifeCycle.endMission(mission, false);
    }
    // A fresh copy is needed, because the first walk may have deleted missions that its own copy
    // still points to.
    for (Mission_LibraryObject* mission : std::vector<Mission_LibraryObject*>(missionLists.getMissions())) {
        if (!mission->bCompleteOnNextDock)
            continue;
        // Taken off the running list first, so the list no longer holds the mission when its
        // clean-up starts.
        missionLists.removeMission(mission);
        lifeCycle.cleanUpMission(mission);
    }
}

// Classes without an achievement give null and leave the purse untouched, as does a null ship.
void PlayerOverworldObject::recordShipPurchase(const Ship_LibraryObject* ship)
{
    if (!ship)
        return;
    if (const char* achievement = purchaseAchievement(shipClassOf(ship->shipClass)))
        purse.setAchievement(achievement);
}

bool PlayerOverworldObject::isEscortTarget(const MapOverworldObject& object) const
{
    return missionLists.isEscortTarget(object.getName());
}
