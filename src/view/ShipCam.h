#pragma once
// The camera rig of flight mode, owned by the ship controller, which creates it on the camera
// "ShipCamera" of the game scene, feeds it input, calls `update` once per frame and forwards the
// player's camera commands. It hangs on the flown ship's node and offers the views (modes) cockpit 4,
// chase and near chase 5, orbit 3, turret 6, all turrets 7 and death 12; the `to...` operations move
// between them through timed transitions (mode 15) that end in the view named by the return mode
// (9 for a ship switch, which ends in the chase view). It keeps the ship's turrets and formation aimed
// where it looks, and carries the cockpit and motion effects: cockpit models, the sway of the camera
// and of the HUD centre with the ship's turns, the field-of-view kick of the gravity drive, the shake
// driven by the controller and the dust field.
//
// The ship and the turrets are reached through CameraShip and CameraTurret; the controller through
// ShipCamController. The controller tells the camera when its ship is gone (`releaseShip`).
#include <memory>
#include <vector>

#include "view/OmniCam.h"

namespace CEGUI {
class Window;
}
class CameraShip;
class CameraTurret;
class CockpitModel;
class DustField;
class HudSway;
class ShipCamController;

class ShipCam : public OmniCam
{
public:
    ShipCam(Ogre::SceneManager* sceneManager, const std::string& name, ShipCamController& controller, CameraShip* ship,
            const CameraEnvironment& environment);
    ~ShipCam() override;

    void update(float dt) override;
    void resetOrientation() override;
    float moveStep() const override;
    void transitionStep() override;
    void endTransition() override;
    void restoreDefaultMode() override;

    // Ship changes.
    void setShip(CameraShip* newShip, bool switchTransition);
    // The flown ship is gone: the views stop reading it (the death view drifts on).
    void releaseShip();
    void startShipSwitchFromHere();
    void leaveShipViews();

    // Views at once.
    void enterChase();
    void enterNearView();
    void enterOrbit(bool keepAngles);
    void enterCockpit();
    void leaveCockpit();
    void enterTurretView();
    void enterAllTurretsView();
    void enterDeathView();
    // Views through a transition.
    // Entering from another camera: the chase views start where that camera is and are carried back to
    // the ship; any other view stays as it was.
    void transitionFrom(const Ogre::Camera& other);
    void toChase();
    void toNearView();
    void toOrbit();
    void toDeathView();
    void toAllTurrets(const std::vector<CameraTurret*>& list);
    void selectTurret(CameraTurret* turret);
    void addTurrets(const std::vector<CameraTurret*>& list);
    void clearTurrets();
    void resetAllTurretsView();
    void resetTurretView();

    // Aiming.
    void setAimPointEnabled(bool enabled) { externalAimEnabled = enabled; }
    void setAimPoint(const Ogre::Vector3& point) { externalAimPoint = point; }
    void setShipAimEnabled(bool enabled) { shipAimEnabled = enabled; }
    bool isShipAimEnabled() const { return shipAimEnabled; }
    bool isAimPointEnabled() const { return externalAimEnabled; }
    const Ogre::Vector3& getAimPoint() const { return externalAimPoint; }
    void setTurretSight(bool enabled) { turretSight = enabled; }
    bool isTurretSight() const { return turretSight; }
    void freeLookStep(float dt);
    // Turns the look-around against the ship's turn, so it stays fixed in the world.
    void counterShipTurn();

    // Cockpit and motion effects.
    // Unless in a transition: the options' field of view, orientation from the ship, the view position (the
    // cockpit's seat in the cockpit view).
    void applyFov();
    void refreshCockpit();
    void refreshChase();
    void shakeChase(const Ogre::Vector3& offset, float strength);
    void shakeCockpit(const Ogre::Vector3& offset, float strength);
    void setDustEnabled(bool enabled);
    void setDustTemplate(const std::string& templateName);
    void setHudCentreWindow(CEGUI::Window* window);
    void resetHudSway();

    bool isChaseView() const { return mode == CameraMode::Chase && !nearView; }
    bool isNearView() const { return mode == CameraMode::Chase && nearView; }
    bool isCockpitView() const { return mode == CameraMode::Cockpit; }
    bool isOrbitView() const { return mode == CameraMode::Orbit; }
    float getLookAheadDistance() const { return lookAheadDistance; }
    Ogre::SceneNode* getLookAtNode() const { return lookAtNode; }
    double getOrbitAngle() const { return orbitAngle; }
    float getVerticalLimit() const { return verticalLimit; }
    CameraTurret* getCurrentTurret() const { return currentTurret; }
    const std::vector<CameraTurret*>& getTurrets() const { return turrets; }
    const CockpitModel& getCockpitModel() const { return *cockpitModel; }
    const HudSway& getHudSway() const { return *hudSway; }
    float fovKick = 20.0f; // degrees: the largest widening of the gravity drive

private:
    void shipSetup();
    void destroyLookAtNode();
    void enterChaseView(bool near);
    void leaveCockpitIfInside();
    void beginTransition(float turn, float move, float timeLimit, float delay, const Ogre::Vector3& goal,
                         CameraMode then);
    void startShipSwitch();
    Ogre::Vector3 viewPosition() const;
    float currentOrbitDistance() const;
    Ogre::Vector3 turretAimPoint(const CameraTurret& turret) const;
    void showShip();

    // Steps.
    void followShipTurns();
    void addToOrbitAngle(double radians);
    void turretOrbitStep();
    void allTurretsOrbitStep();
    void turnYawNodeToward(const Ogre::Vector3& point);
    void turretStep();
    void allTurretsStep();
    void deathStep();
    void cockpitStep();
    void chaseStep();
    void cockpitPlacement();
    void sway(const Ogre::Vector3& amplitude, const Ogre::Vector3& base);
    void fovKickStep();

    ShipCamController& controller;
    CameraShip* ship;
    CameraTurret* currentTurret = nullptr;
    std::vector<CameraTurret*> turrets;
    double orbitAngle = 0.0;
    bool externalAimEnabled = false;
    Ogre::Vector3 externalAimPoint = Ogre::Vector3::ZERO;
    bool turretSight = false;
    bool nearView = true;
    Ogre::SceneNode* lookAtNode = nullptr;
    float lookAheadDistance = 400.0f;
    Ogre::Vector3 cockpitInitPos = Ogre::Vector3::ZERO;
    Ogre::Vector3 cockpitTransLimit = Ogre::Vector3::ZERO;
    Ogre::Vector3 chaseInitPos = Ogre::Vector3::ZERO;
    Ogre::Vector3 chaseTransLimit = Ogre::Vector3::ZERO;
    Ogre::Vector3 cockpitActualPos = Ogre::Vector3::ZERO;
    float verticalLimit = 0.0f;
    bool shipAimEnabled = false;
    Ogre::Vector3 deathDrift = Ogre::Vector3::ZERO;
    bool dustEnabled = false;
    std::unique_ptr<CockpitModel> cockpitModel;
    std::unique_ptr<DustField> dustField;
    std::unique_ptr<HudSway> hudSway;
};
