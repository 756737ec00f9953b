/*
 * Drives the map's frame in two ways: update steps the whole map while it is active, and
 * updateInSpace keeps it going at a reduced pace during space flight. Both store the frame times
 * in members that the step functions read, and both finish object stepping with the registry's
 * deferred removals. The view and the host are optional, so drawing and mode changes are skipped
 * when they are not set.
 */
#include "overworld/MapFrame.h"

#include "overworld/MapFrameView.h"
#include "overworld/MapModeHost.h"
#include "overworld/MapObjectLists.h"
#include "overworld/MapObjectRegistry.h"
#include "overworld/economy/MapFactions.h"
#include "overworld/objects/AsteroidOverworldObject.h"
#include "overworld/objects/CargoPodOverworldObject.h"
#include "overworld/objects/DebrisOverworldObject.h"
#include "overworld/objects/GateOverworldObject.h"
#include "overworld/objects/MiscOverworldObject.h"
#include "overworld/objects/MissionSpaceOverworldObject.h"
#include "overworld/objects/PlatformOverworldObject.h"
#include "overworld/objects/SunOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "overworld/objects/fields/DebrisFieldOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

namespace {

// Share of the scaled frame time that the map receives during space flight: 0.05 seconds become
// 0.005.
constexpr float inSpaceTimeShare = 0.1f;
constexpr float encounterCheckPeriod = 1.0f;

} // namespace

MapFrame::MapFrame(MapObjectLists& lists, MapObjectRegistry& registry, MapFactions& factions)
    : lists(lists), registry(registry), factions(factions)
{}

void MapFrame::update(float frameDt, float frameScaledDt)
{
    if (!active)
        return;
    if (view)
        view->clearRenderQueues();
    dt = frameDt;
    scaledDt = frameScaledDt;
    // The delay runs on unscaled time and only while the map is active. The pending flag is
    // dropped before the start, so each arming starts compression once.
    if (timeCompressionPending) {
        timeCompressionDelay -= dt;
        if (timeCompressionDelay <= 0.0f) {
            timeCompressionPending = false;
            if (view)
                view->startTimeCompression();
        }
    }
    // The tick runs on the frame after the countdown has fallen below zero. With 0.01 left and a
    // frame of 0.016, this frame leaves -0.006 and the next one resets the period and runs the
    // tick.
    if (interfaceTick < 0.0f) {
        interfaceTick = interfaceTickPeriod;
        runInterfaceTick();
    } else {
        interfaceTick -= dt;
    }
    if (view && mouseMode == MapMouseMode::RoutePlanning)
        view->drawPlannedRoute();
    if (view)
        view->updateGrid(dt);
    if (pressClockRunning)
        pressClock += dt;
    // The map itself stands still on the two extra screens and in the object details; the camera
    // is still updated.
    switch (subState) {
    case MapSubState::Screen2:
    case MapSubState::Screen3:
        break;
    case MapSubState::ObjectDetails:
        if (view)
            view->updateObjectDetails(dt);
        break;
    default:
        updateMap();
        break;
    }
    if (view)
        view->updateCamera(dt);
}

void MapFrame::runInterfaceTick()
{
    if (subState == MapSubState::ObjectDetails || !view)
        return;
    if (subState == MapSubState::Plain)
        view->refreshStatusPanel();
    // Hovering is evaluated in every sub-state that gets this far, while the status panel is
    // refreshed in the plain one only.
    setHovering(view->evaluateMouseOver());
}

void MapFrame::setHovering(bool value)
{
    if (value == hovering)
        return;
    hovering = value;
    // The new state is kept in every mouse mode, but the cursor changes only in the plain one.
    if (view && mouseMode == MapMouseMode::Plain)
        view->setHoverCursor(value);
}

void MapFrame::updateMap()
{
    if (view)
        view->countDownMessage(dt);
    factions.update(scaledDt);
    // Taken once, before the objects are stepped, so that all of them work with the same matrix;
    // without a view it is the identity.
    viewProjection = view ? view->getViewProjection() : Ogre::Matrix4::IDENTITY;
    const auto step = [this](MapOverworldObject* object) { return object->update(dt, scaledDt, viewProjection); };
    const auto remove = [this](MapOverworldObject* object) { registry.removeObject(object); };
    lists.walkPlaces(step);
    MapObjectLists::walk(lists.cargoPods, step);
    // The step's result decides which objects are removed here, unlike the plain walk used for
    // cargo pods and misc objects.
    MapObjectLists::walkRemoving(lists.debris, step, remove);
    MapObjectLists::walkRemoving(lists.asteroids, step, remove);
    MapObjectLists::walkRemoving(
        lists.missionSpaces, [this](MissionSpaceOverworldObject* space) { return space->mapStep(dt, viewProjection); },
        remove);
    MapObjectLists::walk(lists.miscObjects, step);
    MapObjectLists::walkRemoving(lists.ships, step, [this](ShipOverworldObject* ship) {
        // The player pointer is cleared before the ship is removed, so later code sees no player
        // rather than a pointer to a removed ship.
        if (ship == lists.playerShip)
            lists.playerShip = nullptr;
        registry.removeObject(ship);
    });
    registry.processDeferredRemovals();
    if (view) {
        view->updateExplosions(dt);
        view->endProximityAlert();
    }
}

// Does nothing in the simulator, without a player ship or while it is docked.
void MapFrame::updateInSpace(float frameDt, float frameScaledDt)
{
    if (simulator || !lists.playerShip || lists.playerShip->isDocked())
        return;
    dt = frameDt;
    scaledDt = frameScaledDt * inSpaceTimeShare;
    encounterCheckTimer -= dt;
    // About once a second of unscaled time the map takes over the transforms from space. This
    // comes before the objects are stepped, so they start from the fresh places.
    if (encounterCheckTimer < 0.0f) {
        syncMapFromSpace();
        encounterCheckTimer = encounterCheckPeriod;
    }
    factions.update(scaledDt);
    updateObjectsInSpace();
    registry.processDeferredRemovals();
}

// Covers ships, asteroids, debris and cargo pods; suns, fields, bases and platforms keep their map
// places.
void MapFrame::syncMapFromSpace()
{
    const auto sync = [](PhysicalOverworldObject* object) { object->syncTransformFromSpace(); };
    MapObjectLists::walk(lists.ships, sync);
    MapObjectLists::walk(lists.asteroids, sync);
    MapObjectLists::walk(lists.debris, sync);
    MapObjectLists::walk(lists.cargoPods, sync);
}

void MapFrame::updateObjectsInSpace()
{
    const auto step = [this](MapOverworldObject* object) { object->updateInSpace(dt, scaledDt); };
    MapObjectLists::walk(lists.suns, step);
    MapObjectLists::walk(lists.asteroidFields, step);
    MapObjectLists::walk(lists.debrisFields, step);
    MapObjectLists::walk(lists.bases, step);
    MapObjectLists::walk(lists.platforms, step);
    MapObjectLists::walk(lists.ships, step);
    MapObjectLists::walk(lists.asteroids, step);
    MapObjectLists::walk(lists.debris, step);
    MapObjectLists::walk(lists.cargoPods, step);
}

// True only while the map is inactive and outside the simulator, and the base has a space object.
// A null base gives false.
bool MapFrame::isBaseInSpace(const MapOverworldObject* base) const
{
    return !active && !simulator && base && base->getPhysicalObject();
}

bool MapFrame::playerDocked() const
{
    return lists.playerShip && lists.playerShip->isDocked();
}

// Being docked is decided first, then the forced switch picks the space variant: a docked player
// launches or stays in docked mode, and any other goes to space or to the map.
void MapFrame::enterStartMode()
{
    if (!host)
        return;
    if (playerDocked()) {
        if (forceSwitchToSpace)
            host->launchFromDockIntoSpace();
        else
            host->enterDockedMode();
        return;
    }
    if (forceSwitchToSpace)
        host->switchFromMapToSpace(true);
    else
        host->enterOverworldMode();
}

// Arming again while a delay is running replaces it. A delay of zero or less starts compression on
// the next active map update.
void MapFrame::armTimeCompression(float delay)
{
    timeCompressionPending = true;
    timeCompressionDelay = delay;
}

void MapFrame::requestEncounter()
{
    // Ignored unless the map is active, so a request made during space flight has no effect.
    if (active && host)
        host->switchFromMapToSpace(true);
}

void MapFrame::raiseProximityAlert()
{
    if (view)
        view->raiseProximityAlert();
}

// Restarts from zero even if already running; the time is added in update, so it advances only
// while the map is active.
void MapFrame::startPressClock()
{
    pressClock = 0.0f;
    pressClockRunning = true;
}
