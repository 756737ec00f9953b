/*
 * Moves the player's camera between the views of a ship: cockpit, near and far chase, orbit,
 * single turret, all turrets and death. The enter methods switch to a view directly, while the to
 * methods set a goal and a return mode, let `transitionStep` fly the rig there, and
 * `endTransition` then calls the matching enter method. `update` runs one step for the current
 * mode. The near view is no mode of its own but chase with `nearView` set. Ship, turrets and
 * controller are borrowed, so `releaseShip` has to run before the ship goes.
 */
#include "view/ShipCam.h"

#include <OgreCamera.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <cmath>

#include "data/Ship_LibraryObject.h"
#include "framework/MathHelpers.h"
#include "view/CameraEnvironment.h"
#include "view/CameraMotion.h"
#include "view/CameraShip.h"
#include "view/CameraTurret.h"
#include "view/CockpitModel.h"
#include "view/DustField.h"
#include "view/HudSway.h"
#include "view/ShipCamController.h"

namespace {

const double twoPi = 2.0 * Ogre::Math::PI;
// At a quarter turn the cosine is 0 and the sine 1, so an orbit position lies on the positive z
// axis: behind the ship, whose look-ahead point is at negative z.
const double quarterTurn = 0.5 * Ogre::Math::PI;

// Turret mount directions that roll the turret views.
const int mountBottom = 1;
const int mountRight = 2;
const int mountLeft = 3;

} // namespace

ShipCam::ShipCam(Ogre::SceneManager* sceneManager, const std::string& name, ShipCamController& controller,
                 CameraShip* ship, const CameraEnvironment& environment)
    : OmniCam(sceneManager, name, environment), controller(controller), ship(ship),
      cockpitModel(std::make_unique<CockpitModel>(sceneManager)),
      dustField(std::make_unique<DustField>(sceneManager, environment.particles())),
      hudSway(std::make_unique<HudSway>())
{
    defaultMode = CameraMode::Cockpit;
    zoomSpeed = 75.0f;
    // Without a ship the camera stays without a look-at node and view; a later `setShip` does the
    // set-up.
    if (!ship)
        return;
    shipSetup();
    attachTo(ship->sceneNode());
    mainNode->setPosition(cockpitInitPos);
    // The look-at node was made by `shipSetup`, and the aim depends on where the rig stands, so
    // set-up, attaching and placing come first.
    pointMainNodeAt(lookAtNode, Ogre::Node::TS_WORLD);
    enterCockpit();
}

ShipCam::~ShipCam()
{
    dustField.reset();
    cockpitModel.reset();
    destroyLookAtNode();
}

// ---------------------------------------------------------------------------------------------
// Ship set-up and changes.

void ShipCam::shipSetup()
{
    // Ogre refuses a second node of the same name in a scene, so the old look-at node must go
    // before the new one is made.
    destroyLookAtNode();
    const Ogre::Vector3 size = ship->boundingBoxSize();
    // A ship 50 long looks 450 ahead. Primary weapons with a range of 1200 make it 1200, but a
    // range of 80 is not above 100 and leaves the 450.
    lookAheadDistance = 400.0f + size.z;
    if (ship->hasPrimaryWeapons() && ship->weaponRangeOr400() > 100.0f)
        lookAheadDistance = ship->weaponRangeOr400();
    lookAtNode = ship->sceneNode()->createChildSceneNode("lookAtNode");
    lookAtNode->translate(0.0f, 0.0f, -lookAheadDistance, Ogre::Node::TS_PARENT);

    const Ship_LibraryObject& definition = ship->definition();
    cockpitInitPos = definition.cockpitInitPos;
    cockpitTransLimit = definition.cockpitTransLimit;
    chaseInitPos = definition.chaseInitPos;
    chaseTransLimit = definition.chaseTransLimit;
    cockpitActualPos = definition.cockpitActualPos;

    // The zoom range scales with the ship: an extent of 20 allows distances from 20 to 700, and a
    // height of 10 gives a vertical limit of 35.
    minDistance = ship->maxExtent();
    maxDistance = 35.0f * minDistance;
    verticalLimit = 3.5f * size.y;
    resetHudSway();
    currentTurret = nullptr;
    turretSight = false;
}

void ShipCam::destroyLookAtNode()
{
    if (!lookAtNode)
        return;
    if (lookAtNode->getParent())
        lookAtNode->getParent()->removeChild(lookAtNode);
    sceneManager->destroySceneNode(lookAtNode);
    lookAtNode = nullptr;
}

void ShipCam::setShip(CameraShip* newShip, bool switchTransition)
{
    cockpitModel->destroy();
    ship = newShip;
    if (!ship)
        return;
    shipSetup();
    // Idle keeps the guards of the enter methods from taking the old view for the wanted one;
    // otherwise a camera in chase would return early and stay attached to the former ship.
    mode = CameraMode::Idle;
    if (dustEnabled)
        dustField->restart(ship->sceneNode());
    if (switchTransition)
        startShipSwitch();
    else
        endTransition();
}

void ShipCam::releaseShip()
{
    cockpitModel->destroy();
    dustField->stop();
    // The look-at node hung on the ship's node, which goes with the ship.
    if (lookAtNode && lookAtNode->getParent())
        lookAtNode->getParent()->removeChild(lookAtNode);
    // A rig still hanging on the ship's node is moved to the root, so that it does not go with
    // that node.
    if (parentNode() != pivotNode)
        detachToRoot();
    ship = nullptr;
    currentTurret = nullptr;
    turrets.clear();
}

void ShipCam::leaveShipViews()
{
    // The cockpit is left by way of the chase view, and this must happen while the look-at node
    // that view aims at still exists.
    if (mode == CameraMode::Cockpit) {
        leaveCockpit();
        enterChase();
    }
    dustField->stop();
    destroyLookAtNode();
    detachToRoot();
    mode = CameraMode::Idle;
}

// ---------------------------------------------------------------------------------------------
// Frame.

void ShipCam::update(float frameTime)
{
    dt = frameTime;
    // The death view goes on without a ship, since it outlasts the ship it shows; every other mode
    // needs one.
    if (!ship && mode != CameraMode::Death)
        return;
    // Idle and death return from inside the switch, so they skip both the dust and
    // `clearFrameState`.
    switch (mode) {
    case CameraMode::Idle:
        return;
    case CameraMode::Fly:
        flyStep();
        break;
    case CameraMode::Orbit:
        orbitStep();
        break;
    case CameraMode::Cockpit:
        cockpitStep();
        break;
    case CameraMode::Chase:
        chaseStep();
        break;
    case CameraMode::Turret:
        turretStep();
        break;
    case CameraMode::AllTurrets:
        allTurretsStep();
        break;
    case CameraMode::Follow:
        moveToStep();
        break;
    case CameraMode::Death:
        deathStep();
        return;
    case CameraMode::Transition:
        transitionStep();
        break;
    default:
        break;
    }
    if (dustEnabled)
        dustField->cull(orientation(), position());
    clearFrameState();
}

void ShipCam::resetOrientation()
{
    // The turret views are reset by moving the camera back to its start on the circle, and the
    // orbit step then turns it to face the centre again. A running transition is left alone.
    if (mode == CameraMode::Turret) {
        orbitAngle = quarterTurn;
        turretOrbitStep();
    } else if (mode == CameraMode::AllTurrets) {
        orbitAngle = quarterTurn;
        allTurretsOrbitStep();
    } else if (mode != CameraMode::Transition) {
        OmniCam::resetOrientation();
    }
}

float ShipCam::moveStep() const
{
    if (mode == CameraMode::AllTurrets && ship)
        return 3.0f * ship->boundingBoxSize().y;
    return OmniCam::moveStep();
}

void ShipCam::restoreDefaultMode()
{
    switch (defaultMode) {
    case CameraMode::Fly:
        setFlyMode();
        break;
    case CameraMode::Orbit:
        enterOrbit(false);
        break;
    case CameraMode::Chase:
        enterChaseView(nearView);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Direct entries.

Ogre::Vector3 ShipCam::viewPosition() const
{
    return nearView ? cockpitInitPos : chaseInitPos;
}

void ShipCam::showShip()
{
    controller.setShipFlag(true);
}

void ShipCam::enterChase()
{
    enterChaseView(false);
}

void ShipCam::enterNearView()
{
    enterChaseView(true);
}

void ShipCam::enterChaseView(bool near)
{
    // Near and far view share the chase mode, so the guard compares `nearView` too; a change
    // between them must not be skipped.
    if (!ship || (mode == CameraMode::Chase && nearView == near))
        return;
    mode = CameraMode::Chase;
    nearView = near;
    attachTo(ship->sceneNode());
    applyFov();
    pointMainNodeAt(lookAtNode, Ogre::Node::TS_WORLD);
    showShip();
}

void ShipCam::enterOrbit(bool keepAngles)
{
    if (!ship || mode == CameraMode::Orbit)
        return;
    restoreFov();
    mode = CameraMode::Orbit;
    attachTo(ship->sceneNode());
    // A transition has already set angles and distance and passes true, so the orbit goes on from
    // where the flight ended. A direct entry starts 30 degrees above the ship at minimum distance.
    if (!keepAngles) {
        resetToPivot();
        pitch = -30.0f;
        yaw = 0.0f;
        distance = minDistance;
    }
    nearView = false;
    showShip();
}

void ShipCam::enterTurretView()
{
    if (!currentTurret)
        return;
    mainNode->setInheritOrientation(true);
    restoreFov();
    // The nodes are levelled first because the roll is added to the present orientation; without
    // this a second entry would add to the first roll.
    identityOnRigNodes();
    mainNode->setPosition(Ogre::Vector3::ZERO);
    switch (currentTurret->mountDirection()) {
    case mountBottom:
        mainNode->roll(Ogre::Degree(180.0f));
        break;
    case mountRight:
        mainNode->roll(Ogre::Degree(-90.0f));
        break;
    case mountLeft:
        mainNode->roll(Ogre::Degree(90.0f));
        break;
    default:
        break;
    }
    // The orbit step reads the rolled main node to place the camera, so it has to come after the
    // roll.
    orbitAngle = quarterTurn;
    turretOrbitStep();
    setPitchLimits(currentTurret->elevationLimitUp(), currentTurret->elevationLimitDown());
    mode = CameraMode::Turret;
    nearView = false;
    showShip();
}

void ShipCam::selectTurret(CameraTurret* turret)
{
    if (!turret || (turret == currentTurret && mode == CameraMode::Turret))
        return;
    // Leaving the cockpit passes through the near view, which changes the mode, so it comes before
    // the turret view is entered.
    leaveCockpitIfInside();
    currentTurret = turret;
    enterTurretView();
}

void ShipCam::enterAllTurretsView()
{
    if (!ship)
        return;
    restoreFov();
    identityOnRigNodes();
    mainNode->setPosition(Ogre::Vector3::ZERO);
    distance = minDistance;
    orbitAngle = quarterTurn;
    shipAimEnabled = false;
    mainNode->setInheritOrientation(true);
    // The height is set before the orbit step, which keeps the height it finds. A vertical limit
    // of 35 puts the camera 8.75 up.
    mainNode->translate(0.0f, 0.25f * verticalLimit, 0.0f, Ogre::Node::TS_PARENT);
    allTurretsOrbitStep();
    setPitchLimits(90.0f, -90.0f);
    mode = CameraMode::AllTurrets;
    showShip();
}

void ShipCam::enterDeathView()
{
    if (mode == CameraMode::Death)
        return;
    mode = CameraMode::Death;
    detachToRoot();
    restoreFov();
    // With no ship left the camera stays where it was when it was detached.
    if (!ship)
        return;
    const Ogre::Vector3 shipPlace = ship->sceneNode()->_getDerivedPosition();
    mainNode->lookAt(shipPlace, Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
    // The pivot is put at the ship's place, from where `deathStep` moves it along with the ship.
    pivotNode->setPosition(shipPlace);
}

void ShipCam::addTurrets(const std::vector<CameraTurret*>& list)
{
    // A turret already listed is not added again, so it gets its aim point once a frame. The
    // pointers are borrowed.
    for (CameraTurret* turret : list)
        if (std::find(turrets.begin(), turrets.end(), turret) == turrets.end())
            turrets.push_back(turret);
}

void ShipCam::clearTurrets()
{
    currentTurret = nullptr;
    turrets.clear();
}

void ShipCam::resetAllTurretsView()
{
    if (mode != CameraMode::AllTurrets)
        return;
    clearTurrets();
    setPitchLimits(90.0f, -90.0f);
}

void ShipCam::resetTurretView()
{
    // The mode stays; with no turret chosen, `turretStep` returns at once and the camera rests
    // until another view is entered.
    if (mode != CameraMode::Turret)
        return;
    clearTurrets();
    setPitchLimits(90.0f, -90.0f);
}

// ---------------------------------------------------------------------------------------------
// Transitions.

void ShipCam::leaveCockpitIfInside()
{
    if (mode != CameraMode::Cockpit)
        return;
    leaveCockpit();
    enterNearView();
}

void ShipCam::beginTransition(float turn, float move, float timeLimit, float delay, const Ogre::Vector3& goal,
                              CameraMode then)
{
    setTransitionParams(turn, move, timeLimit, delay);
    transitionGoal = goal;
    // The return mode does two jobs: it picks where the flight looks, and which view
    // `endTransition` enters.
    returnMode = then;
    mode = CameraMode::Transition;
}

void ShipCam::toChase()
{
    if (isChaseView())
        return;
    leaveCockpitIfInside();
    nearView = false;
    beginTransition(4.0f, 5.0f, 2.0f, 0.0f, chaseInitPos, CameraMode::Chase);
}

void ShipCam::transitionFrom(const Ogre::Camera& other)
{
    // During a flight the mode itself is Transition, so the view being flown to counts instead.
    const CameraMode view = mode == CameraMode::Transition ? returnMode : mode;
    if (view != CameraMode::Chase)
        return;
    // The rig first takes the other camera's place and turn, so the flight starts from the picture
    // the player saw last.
    placeAt(other.getDerivedOrientation(), other.getDerivedPosition());
    beginTransition(4.0f, 5.0f, 2.0f, 0.0f, nearView ? cockpitInitPos : chaseInitPos, CameraMode::Chase);
}

void ShipCam::toNearView()
{
    if (isNearView())
        return;
    // From the cockpit there is no flight: leaving it already enters the near view.
    if (mode == CameraMode::Cockpit) {
        leaveCockpitIfInside();
        return;
    }
    nearView = true;
    beginTransition(4.0f, 5.0f, 2.0f, 0.0f, cockpitInitPos, CameraMode::Chase);
}

float ShipCam::currentOrbitDistance() const
{
    Ogre::SceneNode* parent = parentNode();
    if (!parent)
        return minDistance;
    // The distance to the parent node is kept but never falls below the minimum, so a camera close
    // to the ship flies outwards.
    return std::max(minDistance, parent->_getDerivedPosition().distance(position()));
}

void ShipCam::toOrbit()
{
    if (mode == CameraMode::Orbit)
        return;
    leaveCockpitIfInside();
    // The distance is measured before the flight begins, while the rig still stands at its old
    // place.
    distance = currentOrbitDistance();
    // Near and turret views stand too close or turned too oddly to take angles from, so they get
    // the standard ones; other views keep the side they look from.
    if (isNearView() || mode == CameraMode::Turret) {
        pitch = -30.0f;
        yaw = 0.0f;
    } else {
        captureAngles();
    }
    nearView = false;
    // The goal on the orbit sphere; the transition levels the rig nodes, so it is reached unturned.
    const Ogre::Vector3 goal = Ogre::Quaternion(Ogre::Degree(yaw), Ogre::Vector3::UNIT_Y) *
                               Ogre::Quaternion(Ogre::Degree(pitch), Ogre::Vector3::UNIT_X) *
                               Ogre::Vector3(0.0f, 0.0f, distance);
    // With yaw 0, pitch -30 and distance 100 the goal is (0, 50, 86.6), which is above and behind
    // the ship.
    beginTransition(4.0f, 5.0f, 2.0f, 0.0f, goal, CameraMode::Orbit);
}

void ShipCam::toAllTurrets(const std::vector<CameraTurret*>& list)
{
    leaveCockpitIfInside();
    // The list is replaced even when the view is already active, so calling this again refreshes
    // the turrets without a new flight.
    turrets = list;
    if (mode == CameraMode::AllTurrets)
        return;
    // This is the place where `enterAllTurretsView` puts the camera, so the view does not jump
    // when the flight ends.
    const Ogre::Vector3 goal(minDistance * std::cos(quarterTurn), 0.25f * verticalLimit,
                             minDistance * std::sin(quarterTurn));
    beginTransition(4.0f, 5.0f, 2.0f, 0.0f, goal, CameraMode::AllTurrets);
}

void ShipCam::toDeathView()
{
    if (mode == CameraMode::Death || (mode == CameraMode::Transition && returnMode == CameraMode::Death))
        return;
    if (mode == CameraMode::Cockpit)
        leaveCockpit();
    toChase();
    nearView = false;
    // This replaces the return mode and goal that `toChase` has just set, so the flight ends in
    // the death view and not in chase.
    beginTransition(3.0f, 3.0f, 1.5f, 0.0f, chaseInitPos, CameraMode::Death);
    // The death timer is extended by the flight's time limit of 1.5, so the ship is not gone
    // before the camera has arrived.
    if (ship)
        ship->setDeathTimer(ship->deathTimer() + 1.5f);
}

void ShipCam::startShipSwitch()
{
    // Set up by setShip, which has a ship.
    reparentKeepingPlacement(ship->sceneNode());
    nearView = false;
    beginTransition(0.0f, 0.0f, 10.0f, 1.0f, chaseInitPos, CameraMode::ShipSwitch);
}

void ShipCam::startShipSwitchFromHere()
{
    if (!ship)
        return;
    // Attaching to the new ship changes the rig's placement, so turn and place are read before it
    // and put back after it.
    const Ogre::Quaternion turn = orientation();
    const Ogre::Vector3 place = position();
    attachTo(ship->sceneNode());
    placeAt(turn, place);
    nearView = false;
    beginTransition(4.0f, 4.0f, 5.0f, 0.2f, chaseInitPos, CameraMode::ShipSwitch);
}

Ogre::Vector3 ShipCam::turretAimPoint(const CameraTurret& turret) const
{
    // The point lies one range ahead along the turret body's negative z axis: an unturned turret
    // at the origin with range 500 aims at (0, 0, -500).
    return turret.bodyOrientation() * Ogre::Vector3(0.0f, 0.0f, -turret.range()) + turret.worldPosition();
}

void ShipCam::transitionStep()
{
    // During the delay nothing moves and the ramps do not grow.
    transitionDelay -= dt;
    if (transitionDelay > 0.0f)
        return;
    transitionElapsed += dt;
    moveRamp += dt;
    turnRamp += dt;
    // Goal and position are both relative to the parent node, so the flight keeps up with a moving
    // ship.
    const Ogre::Vector3 delta = transitionGoal - mainNode->getPosition();
    // Each step covers a share of the remaining way: with a ramp of 5 and a step of 0.02 it is a
    // tenth. The ramp grows with time, so the camera does not crawl at the end.
    mainNode->translate(delta * dt * moveRamp, Ogre::Node::TS_PARENT);
    switch (returnMode) {
    case CameraMode::Orbit:
        lookTowards(parentNode()->_getDerivedPosition(), turnRamp, Ogre::Node::TS_LOCAL, true);
        break;
    case CameraMode::Chase:
    case CameraMode::Death:
        lookTowards(lookAtNode->_getDerivedPosition(), turnRamp, Ogre::Node::TS_LOCAL, true);
        break;
    case CameraMode::Turret:
        if (currentTurret)
            lookTowards(turretAimPoint(*currentTurret), turnRamp, Ogre::Node::TS_WORLD, true);
        break;
    case CameraMode::AllTurrets: {
        // The look-at point is raised by the camera's own height, so the camera looks level ahead
        // instead of down.
        Ogre::Vector3 point = lookAtNode->_getDerivedPosition();
        point.y += mainNode->getPosition().y;
        lookTowards(point, turnRamp, Ogre::Node::TS_LOCAL, true);
        break;
    }
    case CameraMode::ShipSwitch:
        lookTowards(lookAtNode->_getDerivedPosition(), turnRamp, Ogre::Node::TS_LOCAL, false);
        levelRoll(turnRamp);
        controller.playShipSwitchMove();
        break;
    default:
        break;
    }
    // The check gets the distance from before this step's move.
    checkTransitionDone(delta);
}

void ShipCam::endTransition()
{
    switch (returnMode) {
    case CameraMode::Orbit:
        enterOrbit(true);
        break;
    case CameraMode::Chase:
        enterChaseView(nearView);
        break;
    case CameraMode::Turret:
        if (currentTurret)
            enterTurretView();
        break;
    case CameraMode::AllTurrets:
        enterAllTurretsView();
        break;
    // The switch to another ship has no view of its own and ends in the far chase view.
    case CameraMode::ShipSwitch:
        controller.requestSlowMotion();
        controller.setMouseManeuver();
        enterChase();
        break;
    case CameraMode::Death:
        enterDeathView();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Turret and death steps.

void ShipCam::addToOrbitAngle(double radians)
{
    orbitAngle += radians;
    // Past either end the angle jumps to the other end and the overshoot is dropped: 6.30 becomes
    // 0, not 0.017.
    if (orbitAngle > twoPi)
        orbitAngle = 0.0;
    else if (orbitAngle < 0.0)
        orbitAngle = twoPi;
}

void ShipCam::followShipTurns()
{
    const Ogre::Vector3 turn = ship->localAngularVelocity();
    // The ship's velocity belongs to its own last time step, so that step is used here and not the
    // camera's frame time.
    const float step = ship->lastTimeStep();
    addToOrbitAngle(turn.y * step);
    pitchNode->pitch(Ogre::Radian(-turn.x * step), Ogre::Node::TS_PARENT);
    clampPitchNode();
}

void ShipCam::counterShipTurn()
{
    const Ogre::Vector3 turn = ship->localAngularVelocity();
    const float step = ship->lastTimeStep();
    // The ship's turn is taken back on the rig's nodes, so the view holds its direction while the
    // ship turns under it. The pitch limits still apply afterwards.
    pitchNode->pitch(Ogre::Radian(-turn.x * step), Ogre::Node::TS_PARENT);
    clampPitchNode();
    yawNode->yaw(Ogre::Radian(-turn.y * step), Ogre::Node::TS_PARENT);
}

void ShipCam::freeLookStep(float frameTime)
{
    dt = frameTime;
    freeLookPitch();
    freeLookYaw();
}

void ShipCam::turnYawNodeToward(const Ogre::Vector3& point)
{
    yawNode->yaw(Ogre::Radian(yawTo(yawNode, point)), Ogre::Node::TS_PARENT);
}

void ShipCam::turretOrbitStep()
{
    addToOrbitAngle(Ogre::Degree(turretOrbitRate * dt * yawInput).valueRadians());
    const Ogre::Vector3 offset = currentTurret->cameraOffset();
    const Ogre::Quaternion turn = mainNode->getOrientation();
    const double angle = orbitAngle;
    // The offset's z is the radius of the circle and its y the height, both turned with the mount.
    // At a quarter turn an offset of y 3 and z 10 gives (0, 3, 10) from the mount, and (0, -3, 10)
    // under a bottom mount.
    mainNode->setPosition(currentTurret->mountPosition() + turn * Ogre::Vector3(0.0f, offset.y, 0.0f) +
                          turn * Ogre::Vector3(offset.z * static_cast<float>(std::cos(angle)), 0.0f,
                                               offset.z * static_cast<float>(std::sin(angle))));
    // The yaw is worked out from the new position, so it must follow the move.
    turnYawNodeToward(currentTurret->yawNodeWorldPosition());
}

void ShipCam::allTurretsOrbitStep()
{
    addToOrbitAngle(Ogre::Degree(turretOrbitRate * dt * yawInput).valueRadians());
    const float height = mainNode->getPosition().y;
    mainNode->setPosition(distance * static_cast<float>(std::cos(orbitAngle)), height,
                          distance * static_cast<float>(std::sin(orbitAngle)));
    // Only movement further outward is stopped, so a camera beyond the limit can still come back.
    if ((velocity.y > 0.0f && height > verticalLimit) || (velocity.y < 0.0f && height < -verticalLimit))
        velocity.y = 0.0f;
    mainNode->translate(orientation() * Ogre::Vector3(0.0f, velocity.y * dt, 0.0f), Ogre::Node::TS_WORLD);
    turnYawNodeToward(ship->sceneNode()->_getDerivedPosition());
}

void ShipCam::turretStep()
{
    if (!currentTurret)
        return;
    // Ship turn and orbit come before the aim, which is taken from the camera's final place and
    // direction in this frame.
    followShipTurns();
    turretOrbitStep();
    freeLookPitch();
    const float range = currentTurret->range();
    currentTurret->setAimPoint(externalAimEnabled ? externalAimPoint
                                                  : position() + orientation() * Ogre::Vector3(0.0f, 0.0f, -range));
    if (!turretSight)
        return;
    // In sight view the camera looks along the turret body and sits at the turret's own camera
    // position, overriding the orbit placement above.
    aimAt(turretAimPoint(*currentTurret));
    mainNode->setPosition(currentTurret->cameraPosition());
}

void ShipCam::allTurretsStep()
{
    followShipTurns();
    wheelToZoomRate();
    // The distance is stepped first because the orbit step uses it as the radius.
    distanceStep();
    allTurretsOrbitStep();
    freeLookPitch();
    zoomDecay();
    if (!drivenY)
        cameraMotion::decayAxis(velocity.y, dt);
    for (CameraTurret* turret : turrets) {
        // The camera stands back from the ship by the orbit distance, so that is added: a range of
        // 500 seen from 60 away aims 560 ahead.
        const float reach = turret->range() + distance;
        turret->setAimPoint(externalAimEnabled ? externalAimPoint
                                               : position() + orientation() * Ogre::Vector3(0.0f, 0.0f, -reach));
    }
    if (!shipAimEnabled)
        return;
    // Without an external aim the point lies 800 plus the orbit distance ahead of the camera, so
    // at distance 60 it is 860.
    ship->setFormationOffset(externalAimEnabled
                                 ? externalAimPoint
                                 : position() + orientation() * Ogre::Vector3(0.0f, 0.0f, -800.0f - distance));
}

void ShipCam::deathStep()
{
    if (ship) {
        // While the ship exists the pivot sits on it and its velocity is recorded each step. Once
        // it is gone, the pivot drifts on with the last recorded value, so the view does not stop
        // dead.
        pivotNode->setPosition(ship->sceneNode()->_getDerivedPosition());
        deathDrift = ship->localLinearVelocity();
        return;
    }
    pivotNode->translate(deathDrift * dt, Ogre::Node::TS_PARENT);
}
