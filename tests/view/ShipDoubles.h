/*
 * Answers the ship camera's questions from plain public fields, so a test sets a field and the
 * next call of the matching getter returns it. Calls in the other direction are kept too: setters
 * on the ship and turret overwrite a field the test can read afterwards, while the controller
 * appends a text to a list or raises a counter. The doubles compute almost nothing and do not keep
 * their fields consistent with one another, so a test that changes one value must change the
 * related ones itself.
 */
#pragma once
// Doubles of the flown ship, its turrets and the ship controller for ship-camera tests: settable
// answers, and a record of what the camera told them.
#include <OgreSceneNode.h>

#include <string>
#include <vector>

#include "data/Cockpit_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "support/XmlRecord.h"
#include "view/CameraShip.h"
#include "view/CameraTurret.h"
#include "view/ShipCamController.h"

class FakeShip : public CameraShip
{
public:
    // The node is only borrowed: it must outlive the ship, and moving it is how a test moves the
    // ship. The definition comes from the caller's XML, while the cockpit is the same small record
    // for all tests, with its offset 2 units along negative z.
    FakeShip(Ogre::SceneNode* node, std::string_view definitionXml)
        : node(node), shipDefinition(parseRecord<Ship_LibraryObject>(definitionXml)),
          shipCockpit(parseRecord<Cockpit_LibraryObject>(
              R"(<objectID attr1="cockpit001"/><meshName attr1="Prefab_Cube"/><offsetPosition x="0" y="0" z="-2"/>)"))
    {}

    Ogre::SceneNode* sceneNode() const override { return node; }
    Ogre::Vector3 boundingBoxSize() const override { return size; }
    float maxExtent() const override { return extent; }
    const Ship_LibraryObject& definition() const override { return shipDefinition; }
    const Cockpit_LibraryObject* cockpit() const override { return &shipCockpit; }
    bool hasPrimaryWeapons() const override { return primaryWeapons; }
    // The weapon range counts only while primaryWeapons is set. With the defaults the answer is
    // 400; setting the flag alone gives 0, so a test that arms the ship must set weaponRange as
    // well.
    float weaponRangeOr400() const override { return primaryWeapons ? weaponRange : 400.0f; }
    Ogre::Vector3 localAngularVelocity() const override { return angularVelocity; }
    float lastTimeStep() const override { return timeStep; }
    Ogre::Vector3 turnRateLimits() const override { return rateLimits; }
    float forwardSpeed() const override { return speed; }
    float maxSpeed() const override { return cruiseSpeed; }
    bool isGravityDriveEngaged() const override { return gravityDrive; }
    // Counts the calls and leaves speed and cruiseSpeed alone, so a test can tell one clearing
    // from several.
    void clearBoost() override { ++boostClears; }
    Ogre::Vector3 localLinearVelocity() const override { return linearVelocity; }
    float deathTimer() const override { return death; }
    // Writes the field that deathTimer() reads, so a camera that sets the timer gets its own value
    // back on the next question.
    void setDeathTimer(float seconds) override { death = seconds; }
    void setHullVisible(bool visible) override { hullVisible = visible; }
    void setWeaponEffectsVisible(bool visible) override { weaponEffectsVisible = visible; }
    void setEngineEffectsVisible(bool visible) override { engineEffectsVisible = visible; }
    void setPropulsionVisible(bool visible) override { propulsionVisible = visible; }
    void setTurretsVisible(bool visible) override { turretsVisible = visible; }
    void setFormationOffset(const Ogre::Vector3& point) override { formationOffset = point; }

    Ogre::SceneNode* node;
    Ship_LibraryObject shipDefinition;
    Cockpit_LibraryObject shipCockpit;
    // Not tied to extent below: changing one leaves the other as it was.
    Ogre::Vector3 size{20.0f, 10.0f, 40.0f};
    float extent = 30.0f;
    bool primaryWeapons = false;
    float weaponRange = 0.0f;
    Ogre::Vector3 angularVelocity = Ogre::Vector3::ZERO;
    float timeStep = 1.0f / 60.0f;
    // Three different limits, so a mix-up of axes changes the result.
    Ogre::Vector3 rateLimits{60.0f, 90.0f, 120.0f};
    float speed = 0.0f;
    float cruiseSpeed = 200.0f;
    bool gravityDrive = false;
    int boostClears = 0;
    Ogre::Vector3 linearVelocity = Ogre::Vector3::ZERO;
    float death = 3.0f;
    // A field that already holds the value a call would write cannot prove the call. To see that
    // the hull was shown, for instance, a test has to set hullVisible to false first.
    bool hullVisible = true, weaponEffectsVisible = false, engineEffectsVisible = true;
    bool propulsionVisible = true, turretsVisible = true;
    Ogre::Vector3 formationOffset = Ogre::Vector3::ZERO;
};

// The body is unrotated, and the mount, world and yaw node positions are one and the same vector,
// so moving mount moves them together. The camera position follows 2 units above it, (0, 7, 0) by
// default, while the camera offset stays fixed.
class FakeTurret : public CameraTurret
{
public:
    Ogre::Vector3 mountPosition() const override { return mount; }
    int mountDirection() const override { return direction; }
    float elevationLimitUp() const override { return 60.0f; }
    // Signed like the upper limit, so the allowed elevation runs from -10 to 60.
    float elevationLimitDown() const override { return -10.0f; }
    Ogre::Quaternion bodyOrientation() const override { return Ogre::Quaternion::IDENTITY; }
    Ogre::Vector3 worldPosition() const override { return mount; }
    Ogre::Vector3 yawNodeWorldPosition() const override { return mount; }
    float range() const override { return 900.0f; }
    Ogre::Vector3 cameraOffset() const override { return Ogre::Vector3(0.0f, 5.0f, 20.0f); }
    Ogre::Vector3 cameraPosition() const override { return mount + Ogre::Vector3(0, 2, 0); }
    void setAimPoint(const Ogre::Vector3& point) override { aimPoint = point; }

    Ogre::Vector3 mount{0.0f, 5.0f, 0.0f};
    int direction = 0;
    Ogre::Vector3 aimPoint = Ogre::Vector3::ZERO;
};

// Keeps the calls as texts in the order they came, so a test can compare the whole sequence. The
// texts are part of what tests compare and must stay as they are.
class RecordingController : public ShipCamController
{
public:
    void setShipFlag(bool visible) override { calls.push_back(visible ? "show ship" : "hide ship"); }
    void refreshCockpitWeapons() override { calls.push_back("refresh cockpit weapons"); }
    void requestSlowMotion() override { calls.push_back("slow motion"); }
    void setMouseManeuver() override { calls.push_back("manoeuvre mouse"); }
    // Counted apart from calls, so its order relative to the other calls is not recorded.
    void playShipSwitchMove() override { ++switchSounds; }

    std::vector<std::string> calls;
    int switchSounds = 0;
};
