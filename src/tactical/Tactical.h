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
#include "frontend/TacticalCommand.h"
#include "game/TacticalMode.h"
#include "tactical/FactionRimScheme.h"
#include "tactical/FormationListItems.h"
#include "tactical/PlaceholderTacticalObject.h"
#include "tactical/SpecialSelection.h"
#include "tactical/TacticalIconSets.h"
#include "tactical/TacticalMap.h"
#include "tactical/TacticalObjectList.h"
#include "tactical/TacticalOrders.h"
#include "tactical/TacticalPicker.h"
#include "tactical/TacticalSelection.h"
#include "tactical/TacticalWindows.h"
#include "tactical/screens/BaseScreen.h"
#include "tactical/screens/BuildScreen.h"
#include "tactical/screens/CommandShipScreen.h"
#include "tactical/screens/HangarPanel.h"
#include "tactical/screens/ResearchScreen.h"
#include "tactical/screens/SelectionPanel.h"
#include "tactical/screens/ShipyardScreen.h"
#include "tactical/screens/TacticalBaseHost.h"
#include "tactical/screens/TacticalBuildHost.h"
#include "tactical/screens/TacticalNavigation.h"
#include "tactical/screens/TacticalResearchHost.h"
#include "tactical/screens/TacticalScreenHost.h"
#include "tactical/screens/TacticalSelectionHost.h"
#include "tactical/screens/TransportPanel.h"

#include <OGRE/OgreVector.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ogre {
class Entity;
class Light;
class ManualObject;
class SceneNode;
} // namespace Ogre
class AreaOfEffectTacticalObject;
class CameraEnvironment;
class CustomFormationPositionTacticalObject;
class ExplosionManager;
class MapCam;
class MoveTacticalObject;
class OmniCam;
class PhysicalObject_LibraryObject;
class RttImageHandler;
class RttTrackImageHandler;
class Shipyard;
class ShipyardRallyPointTacticalObject;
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

class Tactical : public TacticalMode, public TacticalMap, public TacticalNavigationHost
{
public:
    // The model previews' makers: a name and the windows that show the picture. Without them (no renderer)
    // the previews stay empty.
    using PreviewMaker =
        std::function<std::unique_ptr<RttImageHandler>(const std::string&, const std::vector<std::string>&)>;
    using TrackPreviewMaker = std::function<std::unique_ptr<RttTrackImageHandler>(OmniCam*, const std::string&,
                                                                                  const std::vector<std::string>&)>;

    struct Services
    {
        const CameraEnvironment& environment;
        TacticalModeCommands* commands; // null: no bindings (tests drive executeCommand)
        float screenAspect;             // window width / height
        PreviewMaker makePreview = nullptr;
        TrackPreviewMaker makeTrackPreview = nullptr;
        // The main viewport's material scheme; without it (no renderer) the faction highlight draws no rim.
        FactionRimScheme::Setter setMaterialScheme = nullptr;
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
    void resetCameras() override;
    void applySettings() override;
    // The map's mission lines, one per running mission, in the view's mission text.
    void setMissionText() override;
    bool isOwnSceneMode() const override;
    void setViewMode(int viewMode) override;
    void toggleViewMode() override;
    void clearGuiHoverOrCancel() override;
    void setFocusShip(Ship* ship) override;
    void update(float seconds) override;
    void onTimeDilationFloor() override;
    void onTimeDilationEnded() override;
    void processHeldKeys() override;
    // Hands the focus ship to its crew or takes it back; nothing without a focus ship.
    void toggleCrewControl() override;
    // The focus ship launches one fighter, or all of them with its docked ships, with the confirm cue.
    void launchFighterFromFocusShip() override;
    void launchAllFightersFromFocusShip() override;
    bool escapePressed() override;
    void keyPressed(OIS::KeyCode key) override;
    void keyReleased(OIS::KeyCode) override {}
    void mouseMoved(const PointerMotion& motion) override;
    void mousePressed(OIS::MouseButtonID button) override;
    void mouseReleased(OIS::MouseButtonID button) override;

    void addObject(PhysicalObject* object) override;
    void removeObject(PhysicalObject* object) override;
    void showObject(PhysicalObject* object) override;
    void placeSunLight(DistantSun* sun) override;
    void addAreaOfEffect(AreaOfEffectObject* field) override;
    void removeAreaOfEffect(AreaOfEffectObject* field) override;
    std::vector<int> getSelectionGroups(PhysicalObject* object) override;
    void refreshObject(PhysicalObject* object) override;
    void restoreSelectionGroups(PhysicalObject* object, const std::vector<int>& groups) override;
    void formationListAdd(Ship* lead) override;
    void formationListRemove(Ship* lead) override;
    void formationListUpdate(Ship* lead) override;
    void setResearchManager(ResearchControl* research) override;
    void setShipActiveUpgradeHandler(ShipActiveUpgradeHandler* handler) override;
    void setShipSwitch(ShipSwitchPanel* panel) override { shipSwitch = panel; }
    void toggleShipSwitch() override;
    void focusPlayerShip() override;
    Ship* getSingleSelectedShip() override;
    void highlightShip(Ship& ship) override;
    int getScreenNumber() const override { return static_cast<int>(screen); }
    PhysicalObject* getHoveredObject() const override { return hovered ? hovered->getPhysicalObject() : nullptr; }
    void setObjectHighlight(PhysicalObject* object, bool on) override;
    void showMasterSelection() override;
    void selectAllShipsOfClass(int shipClass) override;
    void focusShipFromPanel(Ship& ship) override;
    void openManagementScreen(ManagementScreen target) override;
    void parkProxies(bool keepShips, bool keepStations) override;
    void restoreParkedProxies() override;
    void clearNavPoints() override;
    void clearAreaOfEffects() override;
    void removeTransientTurretProxies() override { proxies.removeTransientTurrets(); }
    void clearWorldProxies() override;
    void addMarker(int handle, const Ogre::Vector3& position) override;
    void removeMarker(int handle) override;

    // TacticalMap.
    Ogre::SceneManager* getTacticalScene() const override { return tacticalScene; }
    Ogre::SceneManager* getCurrentScene() const override;
    Ogre::Camera* getCurrentCamera() const override;
    TacticalViewMode getViewMode() const override { return viewMode; }
    bool isFactionHighlightOn() const override { return factionHighlight; }
    TacticalIconSets& getIconSets() override { return iconSets; }
    WorldFactory& getWorld() const override { return world; }
    void forgetSceneNode(Ogre::SceneNode* node) override;
    void forgetTacticalObject(TacticalObject& proxy) override;
    // Plays only while the mode is shown.
    void spawnExplosion(const TacticalExplosion& request) override;
    platform::ParticleSystem* createParticleSystem(const std::string& templateName, const std::string& name) override;
    void destroyParticleSystem(platform::ParticleSystem* system) override;
    TacticalAssetEntry* addAssetListEntry(PhysicalTacticalObject& proxy) override;
    void removeAssetListEntry(TacticalAssetEntry* entry) override;
    std::vector<ShipTacticalObject*> findShipProxiesHeadingTo(const Ogre::Vector3& position) override;

    // The services, for the screens and the tests.
    TacticalSelection& selection() { return selected; }
    TacticalOrders& orders() { return ordering; }
    TacticalObjectList& objects() { return proxies; }
    FormationListItems& formationList() { return formations; }
    PlaceholderTacticalObject& placeholder() { return *buildPlaceholder; }
    // The marker of one ship's custom formation position, shown by the formation manager.
    CustomFormationPositionTacticalObject& getFormationMarker() const { return *formationMarker; }
    const TacticalPicker& picker() const { return picking; }

    // The area-of-effect fields on the map, the sun's light of the tactical scene and its explosions.
    const std::vector<std::unique_ptr<AreaOfEffectTacticalObject>>& getAreaOfEffects() const { return areaProxies; }
    Ogre::Light* getSunLight() const { return sunLight; }
    ExplosionManager* getExplosions() const { return explosions.get(); }
    // The "highlight" command: in the ship-scene view every object takes its faction's colour, or loses it.
    void toggleFactionHighlight();

    // Runs a command of the tactical command set as if its key or button was pressed.
    void executeCommand(TacticalCommand command);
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
    const std::vector<Ogre::SceneNode*>& getWaypoints() const { return waypoints; }
    Ogre::ManualObject* getMoveRouteLine() const { return moveRouteLine; }
    Ogre::ManualObject* getMoveHeightLine() const { return moveHeightLine; }
    bool isDirectMove() const { return directMove; }
    MapCam& currentCamera() const { return *currentCam; }

    // Opens the research screen (screen 6); refused with a cue without research to show.
    void openResearchScreen();

    // The management screens (TacticalManagement.cpp). Each opener refuses with the deny cue when its
    // screen has nothing to show, and leaves the open screen as it is then.
    void navigate(NavTarget target) override;
    void openBaseScreen();
    void openShipyardScreen();
    void openCommandShipScreen();
    void openBuildScreen();
    // The fleet screen (screen 13) over the fleet panel's own sheet; never refused.
    void openShipSwitch();
    // Leaves the open screen (dropping the selection links of a management screen when nothing is selected)
    // for the previous screen or the main one, with the return cue when asked.
    void cancelOrderMode(bool returnCue, bool toPrevious);
    void returnToPreviousScreen();
    // Set when a screen is opened from outside (the fleet panel): the end of the running fade keeps it.
    void setGuiHover() { guiHover = true; }
    int getGuideTopic() const override;
    // The hangar, shipyard and base that the screens act on are forgotten.
    void clearSelectionLinks();
    // The screens' base and shipyard follow the master selection: an own asteroid base gives its base; an own
    // shipyard station or asteroid base gives its shipyard, an own gate the yard its reinforcements rally
    // at; anything else gives none.
    void updateSelectionBase();
    void updateSelectionShipyard();
    // The selection as the screen just opened wants it: a ship group stays only for the formation manager, a
    // turret group never; a master selection stays when the screen acts on it.
    void adjustSelectionForScreen();
    // The base of the shipyard's host becomes the selected base.
    void selectBaseOfShipyard(Shipyard& shipyard);
    // The camera follows the object's proxy; nothing for an object without one.
    void followObject(PhysicalObject* object);
    // The follow request of a management screen: the camera goes to the object's proxy, or the refusal cue
    // without one or when the camera is there already.
    void followManaged(PhysicalObject* object);
    TacticalBuildHost* getBuildHost() const { return buildHost.get(); }
    TacticalBaseHost* getBaseHost() const { return baseHost.get(); }
    // The selection panel shows the selection: its name, its buttons and its preview; hidden for none. An own
    // ship or station selected shows all its turrets on the map; they go again with the next selection
    // (unless a turret of it is selected then).
    void showSelectionPanel();

    // Placing a new platform (TacticalPlacement.cpp). startPlacement stands the placeholder near the base's
    // asteroid base in the tactical view with the camera on it; the screen stays the build screen.
    void startPlacement(const Station_LibraryObject& definition, Base& base);
    // The placeholder becomes the master selection and follows the mouse (screen 8); nothing after a reset.
    void enterPlacementMode();
    // The selection panel's "Build": the build screen's rules decide, the base pays and builds.
    void confirmPlacement();
    // The base builds at the placeholder, which is then reset and no longer selected; false when the base is
    // gone or cannot pay.
    bool buildAtPlaceholder();
    // The selection panel's "Cancel": the placeholder goes and the main screen returns.
    void cancelPlacementToMain();
    std::optional<PlacementStatus> placementStatus() const;
    // The placeholder follows a mouse drag in move mode: across the plane, up and down with alt, turned with
    // ctrl. The select button's release ends the mode and shows the placeholder in the selection panel.
    void dragPlaceholder(const PointerMotion& motion);
    void releasePlaceholder();
    // The selected nav point follows the mouse like the placeholder (screen 9), the ships heading to it
    // following it; the select button's release sets it down.
    void showNavPointMovePanel();
    void dragNavPoint(const PointerMotion& motion);
    void releaseNavPoint();
    // While a nav point moves: its position on the move-object sheet, and the cursor kept on it.
    void showMovedObjectPosition();

    // The rally point marker of the selection shipyard (TacticalRallyPoint.cpp); made on entering and
    // with each view mode, gone on exit. Null while tactical mode has not been entered.
    ShipyardRallyPointTacticalObject* getRallyPoint() const { return rallyPoint.get(); }
    // The shipyard the shipyard screen shows and the rally point acts on; null without one.
    Shipyard* getSelectionShipyard() const;
    // A click on the marker picks it up: it becomes the only selection and follows the mouse (screen 9)
    // until the select button's release sets the rally point there and selects the shipyard's owner.
    void pickUpRallyPoint();
    void showRallyPointMovePanel();
    void dragRallyPoint(const PointerMotion& motion);
    void releaseRallyPoint();
    // A right click on the marker clears the rally point (deselecting the marker with the cue).
    void clearRallyPointByClick();
    // A right click on an object while an own station, asteroid base or gate is selected: the selected
    // object itself clears the rally; an own ship becomes the rally ship. False when the click is not taken.
    bool onRallyTargetClicked(PhysicalObject* target);
    bool setRallyShip(PhysicalObject* object);
    void clearRallyPoint();
    // The tactical scene's view (view mode 0).
    void ensureTacticalView();

    // The shared target preview (the selection's target, and the build, shipyard and research screens'
    // models): null clears it. The selection preview follows the node with the definition's model.
    void showTargetModel(const PhysicalObject_LibraryObject* definition);
    void trackSelectionModel(Ogre::SceneNode* node, const PhysicalObject_LibraryObject& definition);
    void stopSelectionTracking();
    RttImageHandler* getTargetPreview() const { return targetPreview.get(); }
    ShipyardScreen* getShipyardScreen() const { return shipyardScreen.get(); }
    CommandShipScreen* getCommandShipScreen() const { return commandShipScreen.get(); }
    HangarPanel* getHangarPanel() const { return hangarPanel.get(); }
    TacticalNavigation* getNavigation() const { return navigation.get(); }
    // Lists the objects of the kind (ships, stations, asteroid bases, or every other kind); the current
    // filter again only plays the deny cue.
    void setAssetListFilter(ObjectType kind);
    void showAssetList(bool shown);
    // A click on the asset list selects the item's proxy; a double click on a ship with the ships filter
    // also tries to make it the player's ship, and the camera follows it.
    void onAssetListClick(bool doubleClick);
    void selectGroupFromButton(int group);
    void openFormationManager();
    void refreshFormationManager();
    void setFormationType(FormationType type);
    void formationAction(FormationAction action);
    void onFormationListSelection(bool doubleClick);
    // On the main and formation screens, every object of the player's side with the master selection's
    // definition becomes the ship selection, in the map's order; nothing when it is the only one.
    void selectSameDefinition();
    // Likewise with every ship of the player's side of the master selection's ship class (a shift-click on
    // the selected own ship).
    void selectSameClass();
    // The crew control box: the focus ship goes to its crew (on) or to the player, with the message and the
    // order acknowledgement; a state the ship already has changes nothing and says nothing, so the box's own
    // refresh from the ship stays silent.
    void setCrewControl(bool on);
    // Makes the ship of the proxy the one the player flies, when ship changes are allowed and it can be.
    bool setFocusShipFromSelection(TacticalObject* proxy);
    // The selection panel's "Switch To" and the switch_to_this_ship key: the selected own ship becomes the
    // flown one and the game goes to ship mode; anything else selected is refused with the deny cue.
    void switchToSelectedShip();

    // Nav points: numbered markers dropped at the cursor, reused as order targets; a removed one's number
    // goes to the next new one.
    void createNavPoint();
    void selectNavPoint(int number);
    void removeNavPoint();
    const std::vector<std::unique_ptr<TacticalObject>>& getNavPoints() const { return navPoints; }
    // The patrol placement: a circle around the commanded ships, resized by the mouse, confirmed by a click.
    void patrolCommand();
    void dragPatrolRadius(float dx, float dy);
    float getPatrolRadius() const;
    std::optional<Ogre::Vector3> getPatrolCentre() const;
    // The turn placement: an arrow at the commanded ships' centre, level, heading as the first of them;
    // the pointer yaws it and a click turns the ships toward a point ahead along it. False without ships.
    bool turnCommand();
    void dragTurn(float dx);
    // The point the ships would turn to; nothing while no turn is placed.
    std::optional<Ogre::Vector3> getTurnTarget() const;

    // The hover test at the cursor: the proxy's info lines and the text's place; false for nothing. Nothing is
    // hovered while the screen has no hover window (an object is being moved), while a rectangle is drawn,
    // a right click waits or the mouse is over a window that takes clicks.
    bool updateHover();
    // The pointer shows its hover image while something is hovered, in the GUI mouse mode only.
    void setHoverCursor(bool hovering);
    // Back to the default pointer image; the hover image waits for the next hover.
    void showDefaultCursor();
    bool canShowHover() const;
    // Whether the pointer is over a window that takes clicks (a button, a list): presses and the wheel
    // there belong to the window, not to the map.
    bool isMouseOverGui() const;
    // Starts a move order at the point (mouse mode 2, screen 10); false without commanded ships.
    bool moveCommand(bool direct);
    // Moves the newest waypoint toward the object under it (ctrl held) by the snap factor of the frame.
    void snapNewestWaypoint(float frameTime);

private:
    // The ambience of the map's own scene plays unless the world's time runs slowed; it fades out as the
    // mode or that scene is left.
    void updateAmbience();
    void fadeOutAmbience();
    void showResumedSheet();
    void createCameras();
    void destroyCameras();
    void updateAreaOfEffects(float seconds);
    void destroySunLight();
    void applyFactionHighlight();
    void clearFactionHighlight();
    Ship* focusShipObject() const;
    void placeCameraForEntry(const Ogre::Camera* shipCamera);
    void showViewEffects(MapCam* previous);
    void enterShipScene();
    // Adds one pointer event to the frame's camera input; the camera takes the sum once per frame.
    void cameraMouseInput(const PointerMotion& motion);
    void feedCameraInput();

    void onSelectPressed();
    void onSelectReleased();
    void onOrbitPressed();
    void onOrbitReleased();
    void clickSelect(TacticalObject* proxy);
    void dragMarker(MoveTacticalObject& marker, const PointerMotion& motion);
    void onEmptyClick();
    bool onRightClickEmpty();
    // The rally point of the selection shipyard goes where the cursor meets the plane at the height.
    void placeRallyPointAtCursor(Shipyard& shipyard, float height);
    void createRallyPoint();
    void dropRallyPoint();
    bool isRallyPointSelected() const;
    void orderOnProxy(TacticalObject* proxy);
    void setMouseMode(TacticalMouseMode mode, const std::string& message);
    void setMouseModeGui();
    // The right button turns the camera: its default mode again, the cursor hidden.
    void setMouseModeCamera();
    // Whether the camera hangs on an object, or travels to one to hang on it.
    bool isCameraFollowing() const;
    void cancelPlacement();
    void returnToMainScreen();
    bool canGiveRightClickOrder() const;

    // A placement starts: its mouse mode and screen, over the sheet of its hints.
    void beginPlacement(TacticalMouseMode mode, TacticalScreen placement, TacticalSheet hints);
    static bool isPlacementScreen(TacticalScreen code);
    void startMoveOrder(const Ogre::Vector3& point);
    void addWaypoint(const Ogre::Vector3& point);
    void clearWaypoints();
    void confirmMoveOrder();
    void makeAttackMove();
    void dragWaypoint(float dx, float dy);
    void headNewestWaypoint();
    void drawMoveOrder();
    void destroyMoveLines();
    Ogre::Vector3 planePointAtCursor(float height) const;

    void drawSelectionRectangle();
    void hideSelectionRectangle();
    void destroySelectionRectangle();
    void selectSpecial(SpecialSelection selection);
    TacticalObject* specialCandidate(SpecialSelection selection) const;
    void refreshGroupButtons();
    void refreshMainScreen();
    // Leaves for the main screen once the research manager is gone.
    void refreshResearchScreen();
    void createManagementScreens();
    void refreshManagementScreen();
    // The hangar of the master selection (own ship, hangar platform or asteroid base) goes to the panel.
    void refreshHangarSelection();
    // An own transport as the master selection shows its routes on the transport panel; anything else hides it.
    void refreshTransportSelection();
    void forgetManagedObject(PhysicalObject* object);
    PhysicalObject* ownSideMasterObject() const;
    enum class ScreenSelection { Kept, Dropped, DroppedWithLinks };
    ScreenSelection screenSelectionOf(const PhysicalObject& object) const;
    void selectOwnSideWhere(const std::function<bool(const PhysicalObject&)>& matches);
    void refreshPlacementScreen();
    // Whether the cursor's ray meets the placeholder's bounds.
    bool isPlaceholderAtCursor() const;
    void createPreviews(const Services& services);
    // The placeholder goes: preview, master selection and the placeholder itself.
    void dropPlaceholder();
    // The panel's live values and the target preview, and the panel again when the selection changed.
    void refreshSelectionPanel();
    void showSelectionTurrets();
    // The selection preview follows the selected turret (the first of a group), object or placeholder.
    void trackSelectionPreview();
    void updatePreviews(float seconds);
    void highlightSelectionInAssetList();
    void showHoverText(bool shown);
    void confirmPatrolOrder();
    void confirmTurnOrder();
    // A member of a formation that leads none takes its formation's lead; false when it cannot.
    static bool takeFormationLead(Ship& ship);
    // The order marker node with a fresh entity of the mesh, in the current scene, unturned.
    void showOrderMarker(const char* mesh);
    void clearPatrolMarker();
    void destroyPatrolMarker();
    void mirrorFormationList();
    // The formation manager takes a new master selection (checked at each refresh of its screen and after a
    // click): an own ship shows its custom formation position, or hides the marker when it has none; the
    // marker itself is picked up to be dragged; any other proxy leaves the screen for the main one.
    void followFormationSelection();
    void formationScreenMasterSelection();
    void showFormationPosition(TacticalObject& proxy, Ship& ship);
    // The drag of the marker ends on the main screen, the marker still shown.
    void setMouseModeMoveKeepScreen();
    void message(const std::string& text);
    TacticalPicker::Proxies pickCandidates() const;
    PhysicalObject* hullRay(const Ogre::Vector3& from, const Ogre::Vector3& to) const;
    // The follow key by the open screen (TacticalFollow.cpp): the managed base or shipyard, the command ship,
    // the newest waypoint of the move being placed, or else the hovered, selected or flown object.
    void followCommand();
    void followCommandShip();
    void followLastWaypoint();
    void followTarget();
    void followNodeIfAny(Ogre::SceneNode* node);
    // The camera orbits the node, or moves freely when it already follows it; the follow message and cue.
    void followNode(Ogre::SceneNode* node);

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
    std::unique_ptr<PlaceholderTacticalObject> buildPlaceholder;
    std::unique_ptr<CustomFormationPositionTacticalObject> formationMarker;
    // The master selection the formation manager last took; null when its screen opens.
    const TacticalObject* formationSelection = nullptr;
    std::unique_ptr<ShipyardRallyPointTacticalObject> rallyPoint;

    std::unique_ptr<MapCam> tacticalCam;
    std::unique_ptr<MapCam> shipModeCam;
    MapCam* currentCam = nullptr;
    std::unique_ptr<TacticalGrid> grid;
    TacticalViewMode viewMode = TacticalViewMode::ShipScene;

    bool active = false;
    TacticalScreen screen = TacticalScreen::Main;
    TacticalScreen previousScreen = TacticalScreen::Main;
    TacticalMouseMode mouseMode = TacticalMouseMode::Gui;
    bool hoverCursor = false;
    TacticalModifier modifier = TacticalModifier::None;
    bool selectionCommandFlag = false;
    bool guiHover = false;
    Ogre::Vector2 cursor{0.5f, 0.5f};
    Ogre::Vector2 selectionStart{0.5f, 0.5f};
    bool rightClickPending = false;
    float rightClickAge = 0.0f;
    // The pointer events of the frame so far: a slow frame can see several, and none of their movement or
    // wheel steps may be lost.
    struct CameraInput
    {
        int yaw = 0;
        int pitch = 0;
        int wheel = 0;
        Ogre::Vector2 point{0.5f, 0.5f};
        bool pending = false;
    };
    CameraInput cameraInput;
    // The options' mouse factor and inversions (+1 or -1) for the camera's turns.
    float mouseFactor = 1.0f;
    int horizontalSign = 1;
    int verticalSign = 1;
    float frameTime = 0.0f;
    float refreshCountdown = 0.0f;

    TacticalObject* focusShip = nullptr;
    ShipActiveUpgradeHandler* abilityHandler = nullptr;
    TacticalObject* hovered = nullptr;
    std::vector<std::string> hoverLines;
    Ogre::Vector2 hoverAt{0.0f, 0.0f};

    std::vector<Ogre::SceneNode*> waypoints;
    // The move order's lines: from each commanded ship to the route and along it; the newest waypoint's
    // height over the ships' plane.
    Ogre::ManualObject* moveRouteLine = nullptr;
    Ogre::ManualObject* moveHeightLine = nullptr;
    Ogre::SceneNode* orderMarkerNode = nullptr;
    std::vector<std::unique_ptr<TacticalObject>> navPoints; // empty slots are null
    std::map<int, TacticalObject*> missionMarkers;
    ObjectType assetListFilter = ObjectType::Ship;
    std::unique_ptr<TacticalWindows> windows;
    std::unique_ptr<RttImageHandler> targetPreview;
    std::unique_ptr<RttTrackImageHandler> selectionPreview;
    // The research screen, made with the windows; it goes before its host.
    std::unique_ptr<TacticalResearchHost> researchHost;
    std::unique_ptr<ResearchScreen> researchScreen;
    // The shipyard and command ship screens, the hangar panel and the navigation bar; they go before their
    // host.
    std::unique_ptr<TacticalScreenHost> screenHost;
    std::unique_ptr<TacticalBaseHost> baseHost;
    std::unique_ptr<BaseScreen> baseScreen;
    std::unique_ptr<TacticalBuildHost> buildHost;
    std::unique_ptr<BuildScreen> buildScreen;
    std::unique_ptr<TacticalSelectionHost> selectionHost;
    std::unique_ptr<SelectionPanel> selectionPanel;
    // The selection the panel was laid out for; a change lays it out again.
    const TacticalObject* shownSelection = nullptr;
    TacticalSelection::Proxies shownShips;
    TacticalSelection::Proxies shownTurrets;
    std::unique_ptr<ShipyardScreen> shipyardScreen;
    std::unique_ptr<CommandShipScreen> commandShipScreen;
    std::unique_ptr<HangarPanel> hangarPanel;
    std::unique_ptr<TransportPanel> transportPanel;
    std::unique_ptr<TacticalNavigation> navigation;
    ShipSwitchPanel* shipSwitch = nullptr;
    bool directMove = true;
    bool factionHighlight = false;
    // The rim pass of the lit materials, drawn on the main viewport only while the highlight is on.
    FactionRimScheme rimScheme;
    std::vector<std::unique_ptr<AreaOfEffectTacticalObject>> areaProxies;
    Ogre::Light* sunLight = nullptr;
    std::unique_ptr<ExplosionManager> explosions;
    Ogre::ManualObject* selectionRectangle = nullptr;
    Ogre::SceneNode* selectionRectangleNode = nullptr;
};
