#pragma once
// A ship's gravity drive: carries the ship across the sector at 25 times its maximum speed. A run spools up
// under the ship's own thrust (stage 0) until it moves forward at twice its maximum speed while closing in
// and still farther off than the minimum engage distance; the drive then locks the controls and travels
// (stage 1) until the ship slows below 1.6 times its maximum speed, passes the arrival point or comes within
// the drop-out distance; it then brakes hard (stage 2) and ends once the ship is within 1.5 times its
// maximum speed, stopping it dead and setting it to accelerate again.
// - The cool-down grows by 1.25 times the travel time, up to the recharge time, and counts down only while
//   no run is under way; a normal start is refused while it is above 0, when disabled, and toward an object
//   that is not among the ship's gravity-hop targets. A forced hop ignores all three.
// - Ships driving to the same target arrive scattered over a region that grows with their summed sizes.
// - A removed target drops the run out (a run still spooling up is simply cancelled); no pointer to it stays.
// - Entering travel plays the enter sound and, for a player-flown ship, the during sound; dropping out fades
//   the during sound and plays the exit sound. Each is named after the ship ("g-enter", "g-during",
//   "g-exit"), made on its first play and released with the drive.

#include "framework/XmlRead.h"
#include "ships/OwnedSound.h"

#include <OgreVector.h>

class ObjectSoundLink;
class PhysicalObject;
class Ship;
namespace Ogre {
class SceneNode;
}
namespace platform {
class ParticleSystem;
}

class GravityDrive
{
public:
    enum class Stage { SpoolUp = 0, Travel = 1, DropOut = 2 };

    GravityDrive(Ship& ship, float rechargeTime);
    ~GravityDrive();
    GravityDrive(const GravityDrive&) = delete;
    GravityDrive& operator=(const GravityDrive&) = delete;

    void update(float frameTime);
    // A normal run toward an object; false (nothing changes) when refused.
    bool start(PhysicalObject* destination);
    // Forced hops; a null object hops to the origin. The target, when there is one, keeps precedence.
    void hopToObject(PhysicalObject* object);
    void hopToPosition(const Ogre::Vector3& position);
    void dropOut();
    // Ends a run at once, without the drop-out stage; the cool-down stays.
    void cancel();
    void setEnabled(bool value);
    // The during sound (the ship's name + "g-during") fades out over 0.5 s (control passed to the AI).
    void fadeDuringSound();
    bool isEnabled() const { return enabled; }
    void onObjectRemoved(PhysicalObject* object);
    // The "gravityDrive" child of a ship element, read once every object of the sector exists.
    void load(const XmlNode* shipElement);

    bool isActive() const { return active; }
    Stage getStage() const { return stage; }
    // Travelling or dropping out.
    bool isEngaged() const { return active && stage != Stage::SpoolUp; }
    bool isTravelling() const { return stage != Stage::SpoolUp; }
    bool isStarting() const { return active && stage == Stage::SpoolUp; }
    // 1 when ready.
    float getChargeFraction() const;
    float getCoolDown() const { return coolDown; }
    float getSpoolUpSpeed() const;
    float getTravelSpeed() const { return travelSpeed; }
    Ogre::Vector3 getDestination();
    Ogre::Vector3 getArrivalPoint();
    const Ogre::Vector3& getHopOffset() const { return hopOffset; }
    PhysicalObject* getTarget() const { return target; }
    void setTarget(PhysicalObject* object) { target = object; }
    platform::ParticleSystem* getParticleSystem() const { return particleSystem; }

private:
    void updateStage();
    bool engageTestPasses();
    bool dropOutTestPasses();
    void updateDistances();
    void computeHopOffset();
    void enterTravel();
    void hop();
    void startParticles();
    ObjectSoundLink* soundLink() const;
    float minimumEngageDistance() const;
    float dropOutDistance() const;

    Ship& ship;
    // What every frame reads of an idle drive comes first and together, so that it shares as few cache lines as it can.
    bool enabled = true;
    bool active = false;
    Stage stage = Stage::SpoolUp;
    float frameTime = 0;
    float coolDown = 0;
    float engageSpeed;
    float exitSpeedBand;
    float currentDistance = 0;
    float previousDistance = 0;
    float travelSpeed;
    PhysicalObject* target = nullptr;
    // The target whose arrival registry holds this ship's size, until the drive drops out.
    PhysicalObject* registeredAt = nullptr;
    Ogre::Vector3 hopPosition = Ogre::Vector3::ZERO;
    Ogre::Vector3 hopOffset = Ogre::Vector3::ZERO;
    float rechargeTime;
    Ogre::SceneNode* particleNode = nullptr;
    platform::ParticleSystem* particleSystem = nullptr;
    OwnedSound enterSound;
    OwnedSound duringSound;
    OwnedSound exitSound;
};
