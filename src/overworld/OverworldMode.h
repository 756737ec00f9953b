#pragma once
// The strategic map as the game state sees it: the map controller with its scene, selection, pointer and
// status frame, behind the game state's strategic-map face, the map mode's input and the frame's view.
// The sector world is handed the controller's world face (worldLink). Made by the program's mode factory
// when a game is entered, with the game state's map host, and deleted when the game is left; it shows the
// map's GUI sheet "Overworld" while the map is the active view.
//
// Edge cases: without a player's ship the frame, the status panel and the orders do nothing; a start file or
// save the loader cannot read leaves an empty map.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/MapHost.h"
#include "game/StrategicMap.h"
#include "overworld/MapFrameView.h"
#include "overworld/MapModeHost.h"
#include "overworld/missions/MissionCues.h"
#include "overworld/screens/MapScreensHost.h"
#include "overworld/screens/MapStatusFrame.h"
#include "overworld/screens/ObjectDetails.h"

namespace Ogre {
class Log;
class Root;
} // namespace Ogre
class CameraEnvironment;
class DataLibrary;
class ExplosionLink;
class MapCommsLink;
class MapDockedLink;
class MapOverworldObject;
class MapPointer;
class MapScene;
class MapScreens;
class MapHeldKeys;
class MapSelection;
class Overworld;
class PhysicalObject_LibraryObject;
class RttImageHandler;
class TacticalModeCommands;

// The missions' cues and the mission list: OverworldModeMissions.cpp.
class OverworldMode : public StrategicMap,
                      public MapFrameView,
                      public MapModeHost,
                      public MapScreensHost,
                      public MissionCues
{
public:
    // Makes the render-to-texture preview shown in the named windows.
    using PreviewMaker =
        std::function<std::unique_ptr<RttImageHandler>(const std::string&, const std::vector<std::string>&)>;

    struct Services
    {
        const DataLibrary& library;
        const CameraEnvironment& environment;
        float windowAspect; // window width / height
        // The map explosions' sounds (silent without it); the map keeps it while it lives.
        std::shared_ptr<ExplosionLink> sounds{};
        Ogre::Log* log = nullptr; // the map's lines go here (none without it)
        // The player's bindings of the tactical command set: the map's buttons and keys (none without it).
        const TacticalModeCommands* commands = nullptr;
        // The selection panel's model preview (none without it).
        PreviewMaker makePreview{};
        // The engine for the object details screen's scene, and the overlay link for it; no screen without it.
        Ogre::Root* root = nullptr;
        ObjectDetails::OverlayLink attachOverlay{};
        ObjectDetails::OverlayLink detachOverlay{};
    };

    OverworldMode(MapHost& host, const Services& services);
    ~OverworldMode() override;
    OverworldMode(const OverworldMode&) = delete;
    OverworldMode& operator=(const OverworldMode&) = delete;

    Overworld& map() { return *overworld; }
    MapScene& scene() { return *mapScene; }
    MapSelection& selection() { return *mapSelection; }
    MapPointer& pointer() { return *mapPointer; }
    MapScreens& screens() { return *mapScreens; }
    // The object details screen; null until it first opens.
    ObjectDetails* details() { return objectDetails.get(); }

    // StrategicMap.
    OverworldLink& worldLink() override;
    DockedMapLink* dockedLink() override;
    CommsMapLink* commsLink() override;
    void showMap() override;
    void resume() override;
    void leave() override;
    void pushSheet() override;
    void buildSpaceFromMap() override;
    void launchEncounterForObject() override;
    void prepareLaunchFromBase() override;
    void enterStartMode() override;
    // Far enough from the encounter's place to leave space (the map's distance rule).
    bool getReturnStatusText(bool quiet) override;
    bool isTacticalModePermitted() const override;
    bool isShipChangePermitted() const override;
    void endSimulator() override;
    bool isSimulator() const override;
    Faction* getPlayerFaction() override;
    void refreshPlayerFactions() override {}
    void setDifficulty(int level) override;
    int getDifficulty() const override;
    void readXml(XmlNode* document) override;
    bool readCounts(XmlNode* document) override;
    void resolveReferencesAfterLoad() override;
    void writeXml(std::ostream& out) override;
    void update(float seconds, float scaledSeconds) override;
    void updateInSpace(float seconds, float scaledSeconds) override;
    void pollCommands() override;
    // The player's options as they are now: the camera speeds, the mouse directions and the mouse factor.
    void applySettings() override;
    bool backFromSubScreen() override;

    // ModeInput.
    void keyPressed(OIS::KeyCode key) override;
    void keyReleased(OIS::KeyCode key) override;
    void mouseMoved(const PointerMotion& motion) override;
    void mousePressed(OIS::MouseButtonID button) override;
    void mouseReleased(OIS::MouseButtonID button) override;

    // MapFrameView.
    void clearRenderQueues() override {}
    // The map view comes back and the time scale starts (a second after the map was shown).
    void startTimeCompression() override;
    void refreshStatusPanel() override;
    bool evaluateMouseOver() override;
    void setHoverCursor(bool hovering) override;
    void drawPlannedRoute() override;
    void updateGrid(float /*dt*/) override {}
    void updateObjectDetails(float dt) override;
    void countDownMessage(float dt) override;
    Ogre::Matrix4 getViewProjection() const override;
    void updateExplosions(float dt) override;
    void raiseProximityAlert() override;
    void endProximityAlert() override;
    void updateCamera(float dt) override;

    // MapModeHost.
    void enterDockedMode() override;
    void launchFromDockIntoSpace() override;
    void enterOverworldMode() override;
    void switchFromMapToSpace(bool flag) override;

    // MapScreensHost.
    bool isTimeDilationActive() const override;
    void startTimeDilation(float length, bool force) override;
    void changeTimeDilation(float length, bool force) override;
    void toggleTimeDilation() override;
    void playCue(InterfaceCue cue) override;
    void returnToMap(bool returnCue) override;
    void openObjectDetails() override;
    void closeObjectDetails() override;
    void clearRouteMarker() override;
    void viewPlayerShip() override;
    void guiEventHandled() override;

    // MissionCues.
    void postWorldMessage(const std::string& text, float seconds) override;
    void playMissionCompleted() override;
    void playMissionFailed() override;
    void playRaceGatePass() override;
    // A track of the gates' music, when the library has one.
    void playRaceMusic() override;
    // The flight's way point markers are not reachable from the map: no marker.
    int createWaypointMarker(const Ogre::Vector3& position) override { return host.placePointMarker(position); }
    void removeWaypointMarker(int marker) override { host.removePointMarker(marker); }
    void moveWaypointMarker(int marker, const Ogre::Vector3& position) override
    {
        host.movePointMarker(marker, position);
    }
    void refreshMissionList() override;
    void refreshControlPanels() override { host.refreshControlPanels(); }
    void requestEncounter() override { switchFromMapToSpace(false); }
    void loadMissionFile(const Mission_LibraryObject& mission) override { host.loadMissionFile(mission); }

    static constexpr const char* mapSheetName = "Overworld";

    // Shows the map sheet, back on the plain map with the normal pointer.
    void showMapSheet();

private:
    void setUpMapScreen();
    // The player's missions that end with success once the game is back on the map.
    void completeMissionsOnMapReturn();
    // The map's looping ambience plays, unless a time dilation is in effect, whose own sound it gives way to.
    void refreshMapAmbience();
    void fadeOutMapSounds();
    void showSelectionPreview(const PhysicalObject_LibraryObject* definition);
    // The log names each newly hovered object with the order its hover text offers.
    void logHover(const MapOverworldObject& object);
    // The command the tactical set binds to the mouse button (-1 without bindings).
    int mouseCommand(OIS::MouseButtonID button) const;
    // The cancel button of the mission list's row: the mission listed there, running or accepted while docked.
    void cancelListedMission(std::size_t row);
    void showHover(MapOverworldObject& object, float x, float y);
    void logPlayerPosition(const char* what);
    void logArrival();
    // Once the camera rests after the map is shown, the wheel zoomed it or the player's ship stopped: where the
    // bases, fields and loose debris in view are on screen.
    void logViewOnceSettled();
    void logInView(const std::string& label, const MapOverworldObject& object);

    MapHost& host;
    std::unique_ptr<Overworld> overworld;
    std::unique_ptr<MapScene> mapScene;
    std::unique_ptr<MapSelection> mapSelection;
    std::unique_ptr<MapPointer> mapPointer;
    std::unique_ptr<MapDockedLink> dockedFace;
    std::unique_ptr<MapCommsLink> commsFace;
    std::unique_ptr<MapScreens> mapScreens;
    std::unique_ptr<ObjectDetails> objectDetails;
    std::unique_ptr<MapHeldKeys> heldKeys;
    Services modeServices;
    std::unique_ptr<RttImageHandler> selectionPreview;
    MapStatusFrame statusFrame;
    bool playerWasMoving = false;
    bool viewUnsettled = false;
    bool viewPending = false;
    // Compared only, never followed: the object hovered in the last frame, whose name the log gave.
    const MapOverworldObject* hovered = nullptr;
    bool shiftHeld = false;
    // The time dilation state the status frame shows (its changes are logged).
    bool dilationShown = false;
};
