#pragma once
// The docked mode: the player's ship is docked at a base of the strategic map. It owns a small scene of
// its own ("DockedSceneMgr") with the walking camera rig, and shows one of its screens over it: the main
// screen on docking and whenever another screen goes back. The screens' windows live in the layouts that
// the framework loads once; the map's side (the base, the player's credits, cargo and missions) comes
// through the map's docked link, which may be missing (the screens then stay empty and undocking does
// nothing). Made by the game state's dock transition, one object per docking, and deleted when the
// player launches or the game is left.
//
// Edge cases: a screen change finishes in the first frame after its fade; time passes on the main screen's message and
// summary only while it is shown; the in-game menu key first goes back to the main screen; undocking
// without a docked base changes nothing but the missions accepted while docked.
#include <OgreVector.h>

#include <memory>

#include "docked/CommerceScreen.h"
#include "docked/CurrentShipScreen.h"
#include "docked/DockedEvents.h"
#include "docked/DockedLog.h"
#include "docked/DockedMainScreen.h"
#include "docked/HangarScreen.h"
#include "docked/MissionBoardScreen.h"
#include "docked/PreviewStand.h"
#include "docked/ShipPurchaseScreen.h"
#include "docked/SimulatorScreen.h"
#include "frontend/TacticalCommand.h"
#include "game/DockedHost.h"
#include "game/DockedMode.h"

namespace Ogre {
class Log;
class Root;
class SceneManager;
} // namespace Ogre
class CameraEnvironment;
class DataLibrary;
class DockedCam;
class DockedPhysics;
class HangarScene;
class TacticalModeCommands;
class UnlockManager;

// The docked screens, each with its sheet; 0, 4 and 6 show the hangar set, the others the preview stand.
enum class DockedScreen {
    Main = 0,
    ShipPurchase = 1,
    CurrentShip = 2,
    Hangar = 3,
    Missions = 4,
    Commerce = 5,
    Simulator = 6,
};

class Docked : public DockedMode
{
public:
    // What the docked mode is built over: the engine root that makes and destroys its scene, the log its
    // lines go to (may be null), the camera environment, the definitions (may be null: the hangar has no
    // doors and the simulator no scenarios) and the player's progress (may be null: every simulator
    // scenario counts as locked). The camera walks and orbits by the tactical command set (may be null: the
    // hangar camera then only zooms).
    struct Services
    {
        Ogre::Root& root;
        Ogre::Log* log;
        const CameraEnvironment& environment;
        const DataLibrary* library;
        UnlockManager* unlocks = nullptr;
        const TacticalModeCommands* commands = nullptr;
    };

    Docked(DockedHost& host, const Services& services);
    ~Docked() override;
    Docked(const Docked&) = delete;
    Docked& operator=(const Docked&) = delete;

    static const char* sheetName(DockedScreen screen);

    // DockedMode.
    void setOverworld(StrategicMap* map) override;
    void enter() override;
    void beginDocking() override;
    void resume() override;
    void update(float seconds) override;
    void pollCommands() override;
    void writeXml(std::ostream& out) override;
    bool backToMainScreen() override;
    void togglePhysicsDebug() override;

    // ModeInput. The walking keys act while held (pollCommands); a press or release alone does nothing.
    void keyPressed(OIS::KeyCode) override {}
    void keyReleased(OIS::KeyCode) override {}
    void mouseMoved(const PointerMotion& motion) override;
    void mousePressed(OIS::MouseButtonID button) override;
    void mouseReleased(OIS::MouseButtonID button) override;

    // The map's docked face (none: empty screens, no undocking).
    void setMapLink(DockedMapLink* mapLink);

    // The settings the game state hands over: each flag flips the drags of its own direction.
    void setInvertHorizontal(bool invert) { invertX = invert ? -1 : 1; }
    void setInvertVertical(bool invert) { invertY = invert ? -1 : 1; }
    void setZoomSpeed(float speed);
    void setOrbitSpeed(float speed);

    void showMainScreen();
    void showCommerceScreen();
    void showHangarScreen();
    void showShipPurchaseScreen();
    void showCurrentShipScreen();
    void showMissionScreen();
    void showSimulatorScreen();
    // Fades the hangar's ambience and the bay's sounds out before a simulator battle or the editor.
    void stopDockedSounds();
    void undock();
    void resetCursor();

    DockedScreen getScreen() const { return screen; }
    bool isScreenChangePending() const { return screenChangePending; }
    int getInvertX() const { return invertX; }
    int getInvertY() const { return invertY; }
    DockedCam& camera() { return *cam; }
    HangarScene& hangar() { return *hangarScene; }
    PreviewStand& previewStand() { return *stand; }
    // From a point of the hangar to the walking camera.
    float distanceToCamera(const Ogre::Vector3& point) const;
    CommerceScreen& commerce() { return commerceScreen; }
    HangarScreen& hangarShips() { return hangarScreen; }
    ShipPurchaseScreen& shipPurchase() { return purchaseScreen; }
    CurrentShipScreen& currentShip() { return currentShipScreen; }
    MissionBoardScreen& missions() { return missionScreen; }
    SimulatorScreen& simulator() { return simulatorScreen; }

private:
    void applySettings();
    void subscribeEvents();
    void subscribeNavigation(DockedScreen sheet);
    void showScreen(DockedScreen target);
    // The fade of a screen change: out to black toward the stand, in from black back from it to the hangar set.
    void beginScreenChange(DockedScreen target);
    // Once the fade is over the hangar set shows or hides, and the fade's black comes off the screen.
    void finishScreenChange();
    // The player's pods and the fitted upgrades' weapons, for the next bay ship the scene builds.
    void dressBayShip();
    // Back to the hangar set: the stand is emptied, the walking camera and the hangar lights come back, and a
    // changed flown ship is lifted into the bay.
    void returnToHangarView();
    void showNavTooltip(const std::string& text);
    void hideNavTooltips();
    std::string hangarTooltip() const;
    void onPurchaseShipClicked();
    void onHangarClicked();
    // A ship bought, switched to or upgraded is lifted into the bay when the hangar set shows next.
    void noteShipChanges();

    // Whether the button is bound to that command of the tactical set (never without the set).
    bool isBoundTo(OIS::MouseButtonID button, TacticalCommand command) const;

    DockedHost& host;
    Ogre::Root& root;
    const TacticalModeCommands* commands;
    DockedLog log;
    DockedMapLink* link = nullptr;
    Ogre::SceneManager* sceneManager = nullptr;
    std::unique_ptr<DockedCam> cam;
    std::unique_ptr<DockedPhysics> physics;
    std::unique_ptr<HangarScene> hangarScene;
    std::unique_ptr<PreviewStand> stand;
    DockedMainScreen main;
    CommerceScreen commerceScreen;
    HangarScreen hangarScreen;
    ShipPurchaseScreen purchaseScreen;
    CurrentShipScreen currentShipScreen;
    MissionBoardScreen missionScreen;
    SimulatorScreen simulatorScreen;
    DockedEvents events;
    DockedScreen screen = DockedScreen::Main;
    bool screenChangePending = false;
    bool hangarShipChanged = false;
    bool dragging = false;
    int invertX = 1;
    int invertY = 1;
};
