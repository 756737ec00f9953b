#pragma once
// ShipController: the player's seat in ship mode.
// - Holds the ship the player flies (the world's command ship, else its player ship; none is allowed)
//   and turns the input that the game state forwards in ship mode into that ship's commands.
// - Created by the game state when the player enters space and deleted when the player leaves it.
// - Promises: with no controlled ship, or after defeat, every input and step does nothing.
// This first version carries the game state's side of the seat: entering, suspending and resuming ship
// mode, defeat, the loss of objects, the input entry points and the flight HUD (made only when the
// program has a GUI); the flight commands and the camera views come with the flight code.
#include <OgreVector.h>

#include <memory>

class GameState;
class PhysicalObject;
class Ship;
class ShipHud;
class WorldFactory;
namespace Ogre {
class Camera;
}

class ShipController
{
public:
    ShipController(GameState& gameState, bool takeControl);
    ~ShipController();
    ShipController(const ShipController&) = delete;
    ShipController& operator=(const ShipController&) = delete;

    void update(float seconds);

    // Ship mode.
    void enterShipMode(bool fadeIn, Ogre::Camera* fromCamera, bool transition);
    void resumeFlightView();
    void leaveShipMode(bool applyOverworldEffects);
    void suspendShipMode(bool applyOverworldEffects);
    void declareDefeat(PhysicalObject* object);
    bool isDefeated() const { return defeated; }
    bool isInShipMode() const { return flying; }
    void showHud();
    void hideHud();
    bool isHudShown() const { return hudShown; }
    ShipHud* getHud() const { return hud.get(); }
    void updateMouseMode() {}

    // Input forwarded by the game state in ship mode.
    void onKeyPressed(int key);
    void onKeyReleased(int key);
    void onMouseMoved(float x, float y, float relativeX, float relativeY, float wheel);
    void onMouseButtonPressed(int button);
    void onMouseButtonReleased(int button);
    void onJoystickButtonPressed(int button, int device);
    void onJoystickAxisMoved(int axis, int value, int device);
    void onJoystickSliderMoved(int slider, int x, int y, int device);
    void onJoystickPovMoved(int pov, int direction, int device);
    void pollHeldKeys();
    void pollHeldMouseCommands();
    void pollHeldJoystickCommands();

    // Common commands that act on the controlled ship.
    void toggleCrewControl() {}
    void launchFighters() {}
    void launchAllFighters() {}

    // World events.
    void onObjectRemoved(PhysicalObject* object);

    Ship* getShip() const { return ship; }
    Ogre::Vector3 getCameraPosition() const;

private:
    GameState& gameState;
    WorldFactory* world;
    Ship* ship = nullptr;
    std::unique_ptr<ShipHud> hud;
    bool controlEnabled = true;
    bool defeated = false;
    bool flying = false;
    bool hudShown = false;
};
