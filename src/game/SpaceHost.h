#pragma once
// What the space modes (the tactical controller and the ship-switch panel) ask of the game state beyond
// every mode's host: the pause, the switches between ship and tactical mode, the flown ship, the
// overworld's word on changing ships, and the scenes and camera they draw with.
#include "game/EffectView.h"
#include "game/ModeHost.h"

namespace Ogre {
class Camera;
class SceneManager;
} // namespace Ogre
class OmniCam;
class PhysicalObject;

class SpaceHost : public virtual ModeHost
{
public:
    // Set while the in-game menu or the mission screen is shown and when a fade to black ends.
    virtual bool isPaused() const = 0;
    // Leaves the current mode for ship mode; the tactical view's camera is kept when asked.
    virtual void enterShipMode(bool fadeIn, bool keepTacticalView) = 0;
    // Enters tactical mode when the map allows it, else refuses with its cue and message.
    virtual void enterTactical(bool fadeIn) = 0;
    // The screen fades in from black after the delay, the interface hidden meanwhile when asked.
    virtual void fadeInBlack(float seconds, float delay, bool hideGui) = 0;
    // Whether a running screen fade covers the screen (the view behind it is not seen).
    virtual bool isScreenCovered() const = 0;
    // The screen effects of the view now shown (a tactical view's switch between its scenes).
    virtual void showEffects(EffectView view) = 0;
    // The sector's dust clouds follow the camera rig; null: they follow none.
    virtual void followWithDust(OmniCam* rig) = 0;
    // The resume step after a screen fade (back to ship mode, or the tactical view's hover cleared).
    virtual void closeMenuToShipMode() = 0;
    // The ship becomes the controlled one (with its camera when asked) and the tactical mode's focus.
    virtual void setTarget(PhysicalObject* object, bool withCamera) = 0;
    virtual bool isShipChangePermitted() const = 0;
    virtual bool isOverworldActive() const = 0;
    // The fleet panel of the current mode opens or closes (ship mode: the flight view's; tactical mode: the
    // tactical view's fleet screen).
    virtual void toggleShipSwitchFromPanel() = 0;
    // The world's time slowed while the fleet panel is open in ship mode.
    virtual bool isTimeDilationActive() const = 0;
    virtual void startTimeDilation(float length, bool lock) = 0;
    virtual void changeTimeDilation(float length, bool force) = 0;
    // The ship-mode scene and its camera, and the tactical map's own scene.
    virtual Ogre::SceneManager* getGameSceneManager() const = 0;
    virtual Ogre::Camera* getShipCamera() const = 0;
    virtual Ogre::SceneManager* getTacticalSceneManager() const = 0;

protected:
    ~SpaceHost() = default;
};
