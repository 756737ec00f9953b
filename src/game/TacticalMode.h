#pragma once
// What the game state asks of the tactical controller (which comes with the tactical mode's own
// code). Owned by the game state while the player is in space; its input comes through ModeInput (the
// number keys choose the selection groups).
#include <vector>

#include <OGRE/OgreVector.h>

#include "game/ModeInput.h"

namespace Ogre {
class Camera;
}
class AreaOfEffectObject;
class DistantSun;
class PhysicalObject;
class ResearchControl;
class Ship;
class ShipActiveUpgradeHandler;
class ShipSwitchPanel;

// The management screens that the fleet panel's buttons open in the tactical view.
enum class ManagementScreen { Base, Build, Formations, Research, CommandShip, Shipyard };

class TacticalMode : public ModeInput
{
public:
    // Enters tactical mode from ship mode with the ship camera; re-enters it after the menu.
    virtual void enter(Ogre::Camera* shipCamera, bool fadeIn) = 0;
    virtual void enterFromOverworld() = 0;
    // Leaves tactical mode for ship mode; `leave` tells it the in-game menu opened over it.
    virtual void exit() = 0;
    virtual void leave() = 0;
    // The camera ship mode takes over from.
    virtual Ogre::Camera* getCamera() const = 0;
    // Both map cameras take the options' field of view (changed in the options screen while in space).
    virtual void resetCameras() = 0;
    // The player's camera options reach both map cameras: the zoom, orbit and free-move speeds, the mouse
    // factor and the two inversions of the mouse.
    virtual void applySettings() = 0;
    // The mission text shows the map's running missions as they now stand.
    virtual void setMissionText() = 0;
    // True unless its view mode is 1 (the ship-mode tactical view).
    virtual bool isOwnSceneMode() const = 0;
    virtual void setViewMode(int viewMode) = 0;
    virtual void toggleViewMode() = 0;
    virtual void clearGuiHoverOrCancel() = 0;
    // Escape: true when the mode took it (it left an order placement or a screen); false on the main
    // screen, where the in-game menu opens instead.
    virtual bool escapePressed() = 0;
    virtual void setFocusShip(Ship* ship) = 0;

    virtual void update(float seconds) = 0;
    // Time dilation in the tactical view: the slowed time reached its floor (the ambience fades out), and the
    // time runs at its normal pace again (the ship proxies are refreshed).
    virtual void onTimeDilationFloor() = 0;
    virtual void onTimeDilationEnded() = 0;
    virtual void processHeldKeys() = 0;
    virtual void toggleCrewControl() = 0;
    virtual void launchFighterFromFocusShip() = 0;
    virtual void launchAllFightersFromFocusShip() = 0;

    // What the sector world reports through the game state: an object entered the sector (it gets its
    // proxy) or leaves it (its proxy and every reference to it go), whether or not the mode is shown.
    virtual void addObject(PhysicalObject* object) = 0;
    virtual void removeObject(PhysicalObject* object) = 0;
    // A station's construction finished: its object (made when missing) shows on the map and can be picked.
    virtual void showObject(PhysicalObject* object) = 0;
    virtual void placeSunLight(DistantSun* sun) = 0;
    virtual void addAreaOfEffect(AreaOfEffectObject* field) = 0;
    virtual void removeAreaOfEffect(AreaOfEffectObject* field) = 0;
    virtual std::vector<int> getSelectionGroups(PhysicalObject* object) = 0;
    virtual void refreshObject(PhysicalObject* object) = 0;
    // The object's tactical object joins those selection groups again (a ship back out of a gate).
    virtual void restoreSelectionGroups(PhysicalObject* object, const std::vector<int>& groups) = 0;
    // The formation registry's lead ships: a player-side lead ship with a tactical object gets an entry
    // in the formation list, loses it, or has its entry text rebuilt; any other ship is ignored.
    virtual void formationListAdd(Ship* lead) = 0;
    virtual void formationListRemove(Ship* lead) = 0;
    virtual void formationListUpdate(Ship* lead) = 0;
    // The research screen's manager; null when the game has none.
    virtual void setResearchManager(ResearchControl* research) = 0;
    // The ability bar of the flown ship; null once the bar is gone.
    virtual void setShipActiveUpgradeHandler(ShipActiveUpgradeHandler* handler) = 0;
    // The ship-switch panel it opens from its own buttons; null once the panel is gone.
    virtual void setShipSwitch(ShipSwitchPanel* panel) = 0;

    // The fleet panel's side of the tactical view. The fleet screen opens, or closes onto the main screen.
    virtual void toggleShipSwitch() = 0;
    // The view comes back to the command ship: the camera follows it when it is the focus already, otherwise
    // it is selected and, when allowed, becomes the focus.
    virtual void focusPlayerShip() = 0;
    // The single selected ship of the player's, or null.
    virtual Ship* getSingleSelectedShip() = 0;
    virtual void highlightShip(Ship& ship) = 0;
    // The selection panel shows the master selection again.
    virtual void showMasterSelection() = 0;
    // Leaves the order mode and selects every ship of the player's of the class.
    virtual void selectAllShipsOfClass(int shipClass) = 0;
    // The ship becomes the focus, and the flown ship when ship changes are allowed.
    virtual void focusShipFromPanel(Ship& ship) = 0;
    // The screen opens, kept open through the end of a fade that is running (the hover flag).
    virtual void openManagementScreen(ManagementScreen screen) = 0;
    // The open screen's number (0 the map, 7 the formation manager, 13 the fleet screen).
    virtual int getScreenNumber() const = 0;
    // The guide's page for the open screen.
    virtual int getGuideTopic() const = 0;
    // The object under the cursor on the map, or null.
    virtual PhysicalObject* getHoveredObject() const = 0;
    // The object's map marker is highlighted (it becomes the selection); nothing for an object without one.
    virtual void setObjectHighlight(PhysicalObject* object, bool on) = 0;

    // Clearing the sector for a map change or a gate travel. The proxies of the ships and/or stations that
    // travel along are set aside before the old sector is cleared and come back, in order, after the new
    // one is loaded; everything else on the map goes.
    virtual void parkProxies(bool keepShips, bool keepStations) = 0;
    virtual void restoreParkedProxies() = 0;
    virtual void clearNavPoints() = 0;
    virtual void clearAreaOfEffects() = 0;
    // The turret proxies shown only with their owner in the selection panel.
    virtual void removeTransientTurretProxies() = 0;
    virtual void clearWorldProxies() = 0;
    // A mission's position marker on the map under the caller's handle; removing an unknown handle does
    // nothing.
    virtual void addMarker(int handle, const Ogre::Vector3& position) = 0;
    virtual void removeMarker(int handle) = 0;
};
