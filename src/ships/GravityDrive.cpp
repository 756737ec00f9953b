/*
 * Steps a ship through a drive run, one stage test per update. A normal start waits in SpoolUp
 * until the engage test passes, while a forced hop goes straight to Travel; both enter it through
 * enterTravel. dropOut leads on to braking, and cancel returns the drive to idle. Forward is
 * negative z, so forward speeds compare the other way round: a smaller number is a faster ship.
 * The engage and drop-out tests share the two distances that updateDistances shifts along.
 */
#include "ships/GravityDrive.h"

#include "data/Ship_LibraryObject.h"
#include "framework/Random.h"
#include "platform/ParticleSystemManager.h"
#include "ships/Ship.h"
#include "ships/ShipFormations.h"
#include "world/ObjectSoundLink.h"
#include "world/WorldFactory.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>

namespace {

constexpr float engageSpeedFactor = 2;
constexpr float exitBandFactor = 1.5f;
constexpr float travelSpeedFactor = 25;
constexpr float engageMargin = 0.5f;
constexpr float coolDownGrowth = 1.25f;
constexpr float slowedShare = 0.8f;
constexpr float pointEngageDistance = 5000;
constexpr float pointDropOutDistance = 2500;
constexpr float arrivalSpread = 1.25f;
constexpr float pointOffsetLimit = 2500;
constexpr int pointOffsetShrinks = 5;
constexpr float hopClosingMargin = 10;
constexpr float driveEffectDistance = 3000;
constexpr float duringFadeSeconds = 0.5f;

} // namespace

// The engage speed and the exit band are stored as negative numbers, the travel speed as a
// positive one. A maximum speed of 100 gives -200, -150 and 2500.
GravityDrive::GravityDrive(Ship& ship, float rechargeTime)
    : ship(ship), engageSpeed(-engageSpeedFactor * ship.getMaxSpeed()),
      exitSpeedBand(-exitBandFactor * ship.getMaxSpeed()), travelSpeed(travelSpeedFactor * ship.getMaxSpeed()),
      rechargeTime(rechargeTime),
      enterSound(ship.getName() + "g-enter", ship.getShipDefinition()->gravityDriveEnterSoundID),
      duringSound(ship.getName() + "g-during", ship.getShipDefinition()->gravityDriveDuringSoundID),
      exitSound(ship.getName() + "g-exit", ship.getShipDefinition()->gravityDriveExitSoundID)
{}

GravityDrive::~GravityDrive()
{
    ObjectSoundLink* sounds = soundLink();
    for (const OwnedSound* sound : {&enterSound, &duringSound, &exitSound})
        sound->release(sounds);
    if (!particleNode)
        return;
    Ogre::SceneManager* scene = particleNode->getCreator();
    // The particle system is destroyed before the node it is attached to, through the scene
    // manager that created that node.
    if (particleSystem)
        ship.getWorld()->particles().destroyParticleSystem(particleSystem, scene);
    scene->destroySceneNode(particleNode);
}

float GravityDrive::getChargeFraction() const
{
    // With a recharge time of 20 and 5 left to cool down, the charge is 0.75. A recharge time of 0
    // counts as ready and avoids the division.
    return rechargeTime > 0 ? 1 - coolDown / rechargeTime : 1;
}

float GravityDrive::getSpoolUpSpeed() const
{
    return engageSpeedFactor * ship.getMaxSpeed();
}

Ogre::Vector3 GravityDrive::getDestination()
{
    // The target's position is copied on each call, so once the target is cleared the destination
    // is the last position asked for.
    if (target)
        hopPosition = target->getPosition();
    return hopPosition;
}

Ogre::Vector3 GravityDrive::getArrivalPoint()
{
    return getDestination() + hopOffset;
}

float GravityDrive::minimumEngageDistance() const
{
    return target ? target->getArrivalDistance() : pointEngageDistance;
}

float GravityDrive::dropOutDistance() const
{
    return target ? target->getNearDistance() : pointDropOutDistance;
}

void GravityDrive::update(float seconds)
{
    // Kept for updateStage, which needs it to grow the cool-down.
    frameTime = seconds;
    if (active)
        updateStage();
    else if (coolDown > 0)
        coolDown -= seconds;
}

void GravityDrive::updateStage()
{
    switch (stage) {
    case Stage::SpoolUp:
        if (engageTestPasses())
            enterTravel();
        return;
    case Stage::Travel:
        ship.forceTargetSpeed(-travelSpeed);
        ship.setBraking(true);
        // Eight seconds of travel add 10 to the cool-down. Growth stops once the recharge time is
        // reached, though the last step may go slightly past it.
        if (rechargeTime > coolDown)
            coolDown += frameTime * coolDownGrowth;
        if (dropOutTestPasses())
            dropOut();
        return;
    case Stage::DropOut: {
        ship.forceTargetSpeed(0);
        ship.setBraking(true);
        const float speed = ship.getLocalVelocity().z;
        // The band is negative, so with a maximum speed of 100 this reads -150 < speed < 150.
        if (exitSpeedBand < speed && speed < -exitSpeedBand) {
            cancel();
            ship.setForwardSpeed(ship.getMaxSpeed());
        }
        return;
    }
    }
}

bool GravityDrive::engageTestPasses()
{
    // With an engage speed of -200 the ship must be moving below -199.5, so one that settles just
    // short of the full speed can still engage.
    if (ship.getLocalVelocity().z >= engageSpeed + engageMargin)
        return false;
    updateDistances();
    return previousDistance > currentDistance && currentDistance > minimumEngageDistance();
}

bool GravityDrive::dropOutTestPasses()
{
    // Greater means slower here: with an engage speed of -200 the limit is -160, so a ship at -150
    // drops out.
    if (ship.getLocalVelocity().z > slowedShare * engageSpeed)
        return true;
    updateDistances();
    return currentDistance > previousDistance || currentDistance < dropOutDistance();
}

void GravityDrive::updateDistances()
{
    previousDistance = currentDistance;
    currentDistance = ship.getPosition().distance(getArrivalPoint());
}

bool GravityDrive::start(PhysicalObject* destination)
{
    if (!enabled || !destination || coolDown > 0)
        return false;
    const std::vector<PhysicalObject*> reachable = ship.getWorld()->getGravityHops().getGravityHopTargets(&ship);
    if (std::find(reachable.begin(), reachable.end(), destination) == reachable.end())
        return false;
    target = destination;
    active = true;
    stage = Stage::SpoolUp;
    // Needs the new target, because the offset is worked out and registered for it.
    computeHopOffset();
    return true;
}

void GravityDrive::computeHopOffset()
{
    hopOffset = Ogre::Vector3::ZERO;
    if (target) {
        // The drive holds one registration at a time; the earlier one is released first so that
        // this ship's size is not left behind at another target.
        if (registeredAt)
            ship.getWorld()->getFleet().releaseArrival(registeredAt);
        registeredAt = target;
        const Ogre::Vector3 total = ship.getOrientation() * ship.registerHopArrival(target);
        // Casting cuts off the fraction: an extent of 101 times 1.25 is 126.25 and passes 126. x
        // and y get a random sign so that ships scatter to both sides, while z gets none.
        hopOffset.x = static_cast<float>(randomSign() * randomInt(static_cast<int>(total.x * arrivalSpread)));
        hopOffset.y = static_cast<float>(randomSign() * randomInt(static_cast<int>(total.y * arrivalSpread)));
        hopOffset.z = static_cast<float>(randomInt(static_cast<int>(total.z * arrivalSpread)));
        return;
    }
    // A point destination: arrive a little way back toward where the ship came from.
    hopOffset = (ship.getPosition() - getDestination()) * (randomReal(0.05f) + 0.01f);
    // The limit itself varies a little from run to run. The shrinking stops after five rounds, so
    // a very long offset can stay above it: 100000 halved five times is still 3125.
    const float limit = pointOffsetLimit * (1 + randomReal(0.1f));
    for (int i = 0; i < pointOffsetShrinks && hopOffset.length() > limit; ++i)
        hopOffset *= randomReal(0.15f) + 0.4f;
}

void GravityDrive::enterTravel()
{
    // Worked out again because the ship's maximum speed may have changed since construction; the
    // drop-out test during travel depends on it.
    engageSpeed = -engageSpeedFactor * ship.getMaxSpeed();
    stage = Stage::Travel;
    ship.enterDriveFlight(target, travelSpeed);
    previousDistance = ship.getPosition().distance(getArrivalPoint());
    enterSound.play(soundLink(), ship.getNode());
    if (ship.isPlayerControlled())
        duringSound.play(soundLink(), ship.getNode());
    startParticles();
}

void GravityDrive::hopToObject(PhysicalObject* object)
{
    if (object)
        target = object;
    else
        hopPosition = Ogre::Vector3::ZERO;
    hop();
}

void GravityDrive::hopToPosition(const Ogre::Vector3& position)
{
    hopPosition = position;
    hop();
}

void GravityDrive::hop()
{
    // The offset comes first because the ship is then turned toward the arrival point, which
    // includes it.
    computeHopOffset();
    Ogre::SceneNode* node = ship.getNode();
    node->lookAt(getArrivalPoint(), Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
    // The node was turned directly, so its world orientation is copied to the ship before the
    // velocity below is derived from it.
    ship.setOrientation(node->_getDerivedOrientation());
    enterTravel();
    active = true;
    ship.setLinearVelocity(ship.getOrientation() * Ogre::Vector3(0, 0, -travelSpeed));
    updateDistances();
    // The first drop-out test must see the ship closing in.
    previousDistance = currentDistance + hopClosingMargin;
}

void GravityDrive::dropOut()
{
    if (!active)
        return;
    if (stage == Stage::SpoolUp) {
        cancel();
        return;
    }
    ship.beginGravityDropOut(registeredAt);
    // The registration was just passed to the ship, so it is forgotten here and neither
    // computeHopOffset nor onObjectRemoved calls releaseArrival for it later.
    registeredAt = nullptr;
    stage = Stage::DropOut;
    fadeDuringSound();
    exitSound.play(soundLink(), ship.getNode());
    if (particleSystem)
        particleSystem->stopFade();
}

void GravityDrive::fadeDuringSound()
{
    // Asked of the link even before the sound was made: the link fades only sounds it made.
    if (ObjectSoundLink* sounds = soundLink())
        sounds->fadeObjectSound(duringSound.getName(), duringFadeSeconds);
}

ObjectSoundLink* GravityDrive::soundLink() const
{
    return ship.getWorld() ? ship.getWorld()->getObjectSoundLink() : nullptr;
}

// The stage must return to SpoolUp because isTravelling reads the stage alone. registeredAt is
// kept, so the next targeted run or the object's removal can release it.
void GravityDrive::cancel()
{
    ship.leaveDriveFlight();
    active = false;
    target = nullptr;
    stage = Stage::SpoolUp;
}

void GravityDrive::setEnabled(bool value)
{
    enabled = value;
    if (!value && isEngaged())
        dropOut();
}

void GravityDrive::onObjectRemoved(PhysicalObject* object)
{
    if (object == target) {
        dropOut();
        target = nullptr;
    }
    // An engaged run has already given up its registration in dropOut; this catches one left over,
    // for example, from a run cancelled while spooling up.
    if (object == registeredAt) {
        ship.getWorld()->getFleet().releaseArrival(registeredAt);
        registeredAt = nullptr;
    }
}

void GravityDrive::startParticles()
{
    const std::string& templateName = ship.getShipDefinition()->gravityDriveParticleSystem;
    // The node and system are made on the first run and reused by later ones. Ships whose
    // definition names no template get neither.
    if (!particleSystem) {
        if (templateName.empty())
            return;
        particleNode = ship.getNode()->createChildSceneNode();
        particleNode->translate(ship.getShipDefinition()->gravityDriveParticlePositionOffset, Ogre::Node::TS_PARENT);
        particleSystem = ship.getWorld()->particles().createParticleSystem(ship.getName() + "grav-sys", templateName,
                                                                           particleNode->getCreator());
        particleSystem->setRenderingDistance(driveEffectDistance);
        particleNode->attachObject(particleSystem->getOgreSystem());
    }
    particleSystem->start();
}

void GravityDrive::load(const XmlNode* shipElement)
{
    const XmlNode* drive = shipElement ? findChild(shipElement, "gravityDrive") : nullptr;
    if (!drive)
        return;
    if (const XmlNode* flag = findChild(drive, "bEnabled")) {
        enabled = readXmlBool(flag);
        if (!enabled)
            return;
    }
    active = readChildXmlBool(drive, "bGravityDriveActive");
    // Clamping keeps the cast within the three stages: a stored 7 becomes 2, DropOut.
    stage = static_cast<Stage>(std::clamp(readChildXmlInt(drive, "stage"), 0, 2));
    const std::string targetName = readChildXmlString(drive, "gravityHop");
    target = targetName.empty() ? nullptr : ship.getWorld()->getQueries().findObjectByName(targetName);
    // The stored position matters only without a target, since getDestination otherwise overwrites
    // it.
    if (!target)
        hopPosition = readChildXmlVector3(drive, "hopPosition");
    hopOffset = readChildXmlVector3(drive, "hopPositionOffset");
    const auto readDistances = [&] {
        currentDistance = readChildXmlReal(drive, "currentDistance");
        previousDistance = readChildXmlReal(drive, "previousDistance");
    };
    switch (stage) {
    case Stage::Travel:
        enterTravel();
        // Read after enterTravel, which sets previousDistance itself and would overwrite the saved
        // value.
        readDistances();
        return;
    case Stage::DropOut:
        dropOut();
        return;
    case Stage::SpoolUp:
        if (!active)
            return;
        // A refusal, as for a null target, leaves the loaded run active with its loaded offset.
        // When accepted, start draws a new offset in its place.
        start(target);
        active = true;
        readDistances();
        return;
    }
}
