#pragma once
// Tactical: the controller of tactical command mode, the RTS view over the sector. The game state makes
// one when it enters space and deletes it when it leaves; it drives it through TacticalMode (enter, exit,
// the frame, the input, the world's hooks), and the proxies reach it through TacticalMap.
// - Owns the two map cameras (the tactical scene's and the ship scene's), the reference grid, the icon sets,
//   every proxy (TacticalObjectList), the selection, the orders, the formation list and the picking.
// - The world hooks keep the proxies in step with the world whether or not the mode is shown: an object
//   that goes leaves the selection, the command list, every group, the formation list, the hover, the
//   focus, the ability bar link and the build placeholder before its proxy is deleted.
// - Input: mouse buttons and keys are looked up in the tactical command set (a null set answers nothing)
//   and run as TacticalCommand; the left button selects (click or rectangle), the right button orders
//   (a short click) or turns the camera (a drag), escape leaves an order placement.
// - update does nothing while the mode is not shown; the hover test runs at most every 1/30 s.
#include "game/TacticalMode.h"
#include "tactical/BuildPlaceholder.h"
#include "tactical/FormationListItems.h"
#include "tactical/TacticalCommand.h"
#include "tactical/TacticalIconSets.h"
#include "tactical/TacticalMap.h"
#include "tactical/TacticalObjectList.h"
#include "tactical/TacticalOrders.h"
#include "tactical/TacticalPicker.h"
#include "tactical/TacticalSelection.h"

#include <OGRE/OgreVector.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Ogre {
class Entity;
class ManualObject;
class SceneNode;
} // namespace Ogre
class CameraEnvironment;
class MapCam;
class SpaceHost;
class TacticalGrid;
class TacticalModeCommands;

// What a drag of the mouse does.
enum class TacticalMouseMode : int {
    Gui = 0,
    Camera = 1,
    MoveOrder = 2,
    PatrolRadius = 3,
    Turn = 4,
    Selecting = 5,
    Move = 6,
};

// The open screen or order overlay.
enum class TacticalScreen : int {
    Main = 0,
    Base = 1,
    Shipyard = 2,
    Build = 3,
    CommandShip = 4,
    Research = 6,
    Formations = 7,
    Placement = 8,
    MoveObject = 9,
    MoveOrder = 10,
    PatrolCircle = 11,
    TurnOrder = 12,
    ShipSwitch = 13,
};

class Tactical : public TacticalMode, public TacticalMap
{
public:
    struct Services
    {
        const CameraEnvironment& environment;
        TacticalModeCommands* commands; // null: no bindings (tests drive executeCommand)
        float screenAspect;             // window width / height
    };

    static constexpr float refreshPeriod = 1.0f / 30.0f;
    static constexpr float rightClickGrace = 0.1f;

    Tactical(SpaceHost& host, WorldFactory& world, const Services& services);
    ~Tactical() override;
    Tactical(const Tactical&) = delete;
    Tactical& operator=(const Tactical&) = delete;

    // TacticalMode.
    void enter(Ogre::Camera* shipCamera, bool fadeIn) override;
    void enterFromOverworld() override;
    void exit() override;
    void leave() override;
    Ogre::Camera* getCamera() const override;
    bool isOwnSceneMode() const override;
    void setViewMode(int viewMode) override;
    void toggleViewMode() override;
    void clearGuiHoverOrCancel() override;
    void setFocusShip(Ship* ship) override;
    void update(float seconds) override;
    void processHeldKeys() override;
    void toggleCrewControl() override {}
    void launchFighterFromFocusShip() override {}
    void launchAllFightersFromFocusShip() override {}
    bool escapePressed() override;
    void keyPressed(OIS::KeyCode key) override;
    void keyReleased(OIS::KeyCode) override {}
    void mouseMoved(const PointerMotion& motion) override;
    void mousePressed(OIS::MouseButtonID button) override;
    void mouseReleased(OIS::MouseButtonID button) override;

    void addObject(PhysicalObject* object) override;
    void removeObject(PhysicalObject* object) override;
    void placeSunLight(DistantSun*) override {}
    void addAreaOfEffect(AreaOfEffectObject*) override {}
    void removeAreaOfEffect(AreaOfEffectObject*) override {}
    std::vector<int> getSelectionGroups(PhysicalObject* object) override;
    void refreshObject(PhysicalObject* object) override;
    void restoreSelectionGroups(PhysicalObject* object, const std::vector<int>& groups) override;
    void formationListAdd(Ship* lead) override;
    void formationListRemove(Ship* lead) override;
    void formationListUpdate(Ship* lead) override;
    void setResearchManager(ResearchControl*) override {}
    void setShipActiveUpgradeHandler(ShipActiveUpgradeHandler* handler) override { abilityHandler = handler; }
    void setShipSwitch(ShipSwitchPanel*) override {}
    void parkProxies(bool keepShips, bool keepStations) override;
    void restoreParkedProxies() override;
    void clearNavPoints() override {}
    void clearAreaOfEffects() override {}
    void removeTransientTurretProxies() override {}
    void clearWorldProxies() override;

    // TacticalMap.
    Ogre::SceneManager* getTacticalScene() const override { return tacticalScene; }
    Ogre::SceneManager* getCurrentScene() const override;
    Ogre::Camera* getCurrentCamera() const override;
    TacticalViewMode getViewMode() const override { return viewMode; }
    bool isFactionHighlightOn() const override { return false; }
    TacticalIconSets& getIconSets() override { return iconSets; }
    WorldFactory& getWorld() const override { return world; }
    void forgetSceneNode(Ogre::SceneNode* node) override;
    void forgetTacticalObject(TacticalObject& proxy) override;
    void spawnExplosion(const TacticalExplosion&) override {}
    platform::ParticleSystem* createParticleSystem(const std::string& templateName, const std::string& name) override;
    void destroyParticleSystem(platform::ParticleSystem* system) override;
    TacticalAssetEntry* addAssetListEntry(PhysicalTacticalObject&) override { return nullptr; }
    void removeAssetListEntry(TacticalAssetEntry*) override {}
    std::vector<ShipTacticalObject*> findShipProxiesHeadingTo(const Ogre::Vector3& position) override;
    int addMarker(const Ogre::Vector3& position) override;
    void removeMarker(int handle) override;

    // The services, for the screens and the tests.
    TacticalSelection& selection() { return selected; }
    TacticalOrders& orders() { return ordering; }
    TacticalObjectList& objects() { return proxies; }
    FormationListItems& formationList() { return formations; }
    BuildPlaceholder& placeholder() { return buildPlaceholder; }
    const TacticalPicker& picker() const { return picking; }

    // Runs a command of the tactical command set as if its key or button was pressed.
    void executeCommand(TacticalCommand command);
    // The modifier the next commands see (processHeldKeys reads it from the keyboard).
    void setModifier(TacticalModifier value) { modifier = value; }
    void setCursor(const Ogre::Vector2& at) { cursor = at; }
    // A finished left-button rectangle from start to the cursor, as the release of the select button.
    void releaseSelection(const Ogre::Vector2& start);
    // The right button's click at the cursor (an order on what is there).
    void rightClick();

    bool isActive() const { return active; }
    TacticalMouseMode getMouseMode() const { return mouseMode; }
    TacticalScreen getScreen() const { return screen; }
    TacticalObject* getFocusShip() const { return focusShip; }
    ShipActiveUpgradeHandler* getAbilityHandler() const { return abilityHandler; }
    TacticalObject* getHovered() const { return hovered; }
    const std::vector<std::string>& getHoverLines() const { return hoverLines; }
    const Ogre::Vector2& getHoverPosition() const { return hoverAt; }
    const std::vector<Ogre::SceneNode*>& getWaypoints() const { return waypoints; }
    bool isDirectMove() const { return directMove; }
    MapCam& currentCamera() const { return *currentCam; }

    // The hover test at the cursor: the proxy's info lines and the text's place; false for nothing.
    bool updateHover();
    // Starts a move order at the point (mouse mode 2, screen 10); false without commanded ships.
    bool moveCommand(bool direct);
    // Moves the newest waypoint toward the object under it (ctrl held) by the snap factor of the frame.
    void snapNewestWaypoint(float frameTime);

private:
    void createCameras();
    void destroyCameras();
    void placeCameraForEntry();
    void cameraMouseInput(const PointerMotion& motion);

    void onSelectPressed();
    void onSelectReleased();
    void onOrbitPressed();
    void onOrbitReleased();
    void onEmptyClick();
    bool onRightClickEmpty();
    void orderOnProxy(TacticalObject* proxy);
    void setMouseMode(TacticalMouseMode mode, const std::string& message);
    void setMouseModeGui();
    void cancelPlacement();
    void returnToMainScreen();
    bool canGiveRightClickOrder() const;

    void startMoveOrder(const Ogre::Vector3& point);
    void addWaypoint(const Ogre::Vector3& point);
    void clearWaypoints();
    void confirmMoveOrder();
    void makeAttackMove();
    void dragWaypoint(float dx, float dy);
    Ogre::Vector3 planePointAtCursor(float height) const;

    void drawSelectionRectangle();
    void hideSelectionRectangle();
    void destroySelectionRectangle();
    void selectSpecial(int code);
    void message(const std::string& text);
    TacticalPicker::Proxies pickCandidates() const;

    SpaceHost& host;
    WorldFactory& world;
    const CameraEnvironment& environment;
    TacticalModeCommands* commands;
    Ogre::SceneManager* tacticalScene;
    Ogre::SceneManager* shipScene;
    TacticalIconSets iconSets;
    TacticalObjectList proxies;
    TacticalSelection selected;
    TacticalOrders ordering;
    FormationListItems formations;
    TacticalPicker picking;
    BuildPlaceholder buildPlaceholder;

    std::unique_ptr<MapCam> tacticalCam;
    std::unique_ptr<MapCam> shipModeCam;
    MapCam* currentCam = nullptr;
    std::unique_ptr<TacticalGrid> grid;
    TacticalViewMode viewMode = TacticalViewMode::ShipScene;

    bool active = false;
    TacticalScreen screen = TacticalScreen::Main;
    TacticalScreen previousScreen = TacticalScreen::Main;
    TacticalMouseMode mouseMode = TacticalMouseMode::Gui;
    TacticalModifier modifier = TacticalModifier::None;
    bool selectionCommandFlag = false;
    bool guiHover = false;
    Ogre::Vector2 cursor{0.5f, 0.5f};
    Ogre::Vector2 selectionStart{0.5f, 0.5f};
    bool rightClickPending = false;
    float rightClickAge = 0.0f;
    float frameTime = 0.0f;
    float refreshCountdown = 0.0f;

    TacticalObject* focusShip = nullptr;
    ShipActiveUpgradeHandler* abilityHandler = nullptr;
    TacticalObject* hovered = nullptr;
    std::vector<std::string> hoverLines;
    Ogre::Vector2 hoverAt{0.0f, 0.0f};

    std::vector<Ogre::SceneNode*> waypoints;
    // The missions' markers by their handles; the proxy list owns them.
    std::map<int, TacticalObject*> missionMarkers;
    int lastMarkerHandle = 0;
    bool directMove = true;
    Ogre::ManualObject* selectionRectangle = nullptr;
    Ogre::SceneNode* selectionRectangleNode = nullptr;
};
