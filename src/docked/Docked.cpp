/*
 * Runs the player's stay at a base as a scene with two faces, the walkable hangar set and the
 * preview stand, under one GUI sheet at a time. A click on a sheet goes through showScreen, which
 * readies the hangar if the target needs it, starts the fade and swaps the sheet; update then
 * waits for the fade and calls finishScreenChange to show or hide the set. The map link, shared
 * with the screens, supplies ship, base and cargo and may be null. beginDocking comes first in a
 * stay, as it builds the bay and places the camera.
 */
#include "docked/Docked.h"

#include <CEGUI/CEGUI.h>
#include <OgreCamera.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>

#include <ostream>

#include "data/ShipUpgrade_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "docked/DockedCam.h"
#include "docked/DockedLog.h"
#include "docked/HangarScene.h"
#include "docked/PlayerCargo.h"
#include "docked/UnifiedFrame.h"
#include "framework/GuiHelpers.h"
#include "framework/WindowPath.h"
#include "framework/XmlWrite.h"
#include "frontend/Options.h"
#include "frontend/TacticalModeCommands.h"
#include "game/StrategicMap.h"
#include "world/physics/DockedPhysics.h"

namespace {

const char* const sceneManagerName = "DockedSceneMgr";
const char* const cameraName = "DockedCam";
const float dockingMessageSeconds = 15.0f;
const float stopSoundSeconds = 0.5f;
// Back from the preview stand the screen comes out of black after a while; to the stand it goes black quickly. The
// set shows or hides once the fade is over.
const float screenFadeSeconds = 0.1f;
const float hangarFadeDelay = 1.0f;

// The six sheets with the navigation bar; the simulator has a close button of its own.
const DockedScreen navigationSheets[] = {DockedScreen::Main,         DockedScreen::CurrentShip, DockedScreen::Commerce,
                                         DockedScreen::ShipPurchase, DockedScreen::Missions,    DockedScreen::Hangar};

// Decides which face of the scene a screen looks at: true for the walking camera in the hangar,
// false for the preview stand. Fades, lights, mouse input and the stand's updates branch on it, so
// a new screen needs its side chosen here.
bool showsHangarSet(DockedScreen screen)
{
    return screen == DockedScreen::Main || screen == DockedScreen::Missions || screen == DockedScreen::Simulator;
}

// The mounts the flown ship's fitted upgrades add, in the order they were fitted.
std::vector<TurretMount> fittedUpgradeMounts(DockedMapLink* link)
{
    // Null entries are skipped: two upgrades with 2 and 1 mounts and a null between them give 3
    // mounts. Without a link the list is empty.
    std::vector<TurretMount> mounts;
    if (!link)
        return mounts;
    for (const ShipUpgrade_LibraryObject* upgrade : link->shop().installedUpgrades())
        if (upgrade)
            mounts.insert(mounts.end(), upgrade->turretMounts.begin(), upgrade->turretMounts.end());
    return mounts;
}

} // namespace

// The result is both the root window to show and the prefix of the button paths, so it must match
// the layouts letter for letter. The return after the switch catches a value outside the enum and
// falls back to the main sheet.
const char* Docked::sheetName(DockedScreen screen)
{
    switch (screen) {
    case DockedScreen::Main:
        return "DockedMain";
    case DockedScreen::ShipPurchase:
        return "DockedShipPurchase";
    case DockedScreen::CurrentShip:
        return "DockedCurrentShip";
    case DockedScreen::Hangar:
        return "DockedHangar";
    case DockedScreen::Missions:
        return "DockedMission";
    case DockedScreen::Commerce:
        return "DockedCommerce";
    case DockedScreen::Simulator:
        return "Simulator";
    }
    return "DockedMain";
}

// Members are initialised in the order the class declares them: the stand needs the scene manager,
// and several screens take a reference to the stand, so those declarations cannot be reordered
// freely. The lambdas given to the screens use this object and must not run before construction is
// over.
Docked::Docked(DockedHost& host, const Services& services)
    : host(host), root(services.root), commands(services.commands), log(services.log),
      sceneManager(root.createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, sceneManagerName)),
      stand(std::make_unique<PreviewStand>(sceneManager, services.library, services.environment)), main(host),
      commerceScreen(host, log, main, *stand), hangarScreen(host, main, *stand, [this] { showMainScreen(); }),
      purchaseScreen(host, main, log, *stand, services.unlocks), currentShipScreen(host, log, *stand),
      missionScreen(host), simulatorScreen(host, log,
                                           {services.library, services.unlocks, [this] { stopDockedSounds(); },
                                            [this] { backToMainScreen(); }})
{
    // A dark hall lit by its own lamps, whose shadows fall on the floor and the walls (drawn only where there is a
    // render system to draw them).
    if (root.getRenderSystem())
        sceneManager->setShadowTechnique(Ogre::SHADOWTYPE_STENCIL_MODULATIVE);
    sceneManager->setAmbientLight(Ogre::ColourValue(0.015f, 0.015f, 0.015f, 1.0f));
    // The physics world is made first because the camera and the hangar scene are both handed its
    // raw pointer. The hangar scene follows the camera because its distance callback reads it.
    physics = std::make_unique<DockedPhysics>(sceneManager);
    sceneManager->createCamera(cameraName);
    cam = std::make_unique<DockedCam>(sceneManager, cameraName, services.environment, physics.get(),
                                      [&host] { host.playCue(InterfaceCue::InteriorFootstep); });
    hangarScene = std::make_unique<HangarScene>(
        sceneManager, services.library, [this](const Ogre::Vector3& point) { return distanceToCamera(point); },
        [this](std::uint32_t soundId, const std::string& name, Ogre::SceneNode* node) {
            // A bare host would name the constructor's parameter, which this lambda does not
            // capture.
            return this->host.createSceneSound(soundId, name, sceneManager, node);
        },
        physics.get());
    // Clicks are let through last, when the things their handlers reach exist.
    subscribeEvents();
}

Docked::~Docked()
{
    host.fadeOutCue(InterfaceCue::HangarAmbient, 1.0f);
    // The fades' black lives in the docked scene: it goes before the scene does.
    host.fadeInScene(nullptr);
    // Handlers go first, since a click could otherwise reach a screen whose stand is gone. The
    // hangar scene goes before the physics world it was handed, and the camera is destroyed by
    // name only after the rig that was made with it.
    events.disconnectAll();
    stand.reset();
    hangarScene.reset();
    physics.reset();
    cam.reset();
    sceneManager->destroyCamera(cameraName);
    root.destroySceneManager(sceneManager);
}

void Docked::subscribeEvents()
{
    for (DockedScreen sheet : navigationSheets)
        subscribeNavigation(sheet);
    main.subscribeEvents(events);
    commerceScreen.subscribeEvents(events);
    hangarScreen.subscribeEvents(events);
    purchaseScreen.subscribeEvents(events);
    currentShipScreen.subscribeEvents(events);
    missionScreen.subscribeEvents(events);
    simulatorScreen.subscribeEvents(events);
    events.subscribe("DockedCurrentShip/UpgradeList/btnHideAssets", CEGUI::PushButton::EventClicked,
                     [this] { showMainScreen(); });
}

// Wires one sheet's bar. The button that would lead to the sheet itself gets no handlers, while
// undocking and the simulator are offered on all six.
void Docked::subscribeNavigation(DockedScreen sheet)
{
    // For the commerce sheet the undock button becomes "DockedCommerce/btnUndock".
    const std::string prefix = std::string(sheetName(sheet)) + "/";
    const auto clicked = [&](const char* button, std::function<void()> handler) {
        events.subscribe(prefix + button, CEGUI::PushButton::EventClicked, std::move(handler));
    };
    // The handlers outlive this call, so each owns its text function, moved into it. The function
    // runs on every entry of the pointer, which keeps the hangar's ship count current.
    const auto tooltip = [&](const char* button, std::function<std::string()> text) {
        events.subscribe(prefix + button, CEGUI::Window::EventMouseEntersArea,
                         [this, text = std::move(text)] { showNavTooltip(text()); });
        events.subscribe(prefix + button, CEGUI::Window::EventMouseLeavesArea, [this] { hideNavTooltips(); });
    };
    // Only the pointer is captured; that holds because the arguments are string literals, which
    // live as long as the program.
    const auto fixed = [](const char* text) { return [text] { return std::string(text); }; };
    clicked("btnUndock", [this] { undock(); });
    tooltip("btnUndock", fixed("UNDOCK"));
    if (sheet != DockedScreen::CurrentShip) {
        clicked("btnCurrentShip", [this] { showCurrentShipScreen(); });
        tooltip("btnCurrentShip", fixed("CURRENT SHIP"));
    }
    if (sheet != DockedScreen::ShipPurchase) {
        clicked("btnPurchaseShip", [this] { onPurchaseShipClicked(); });
        tooltip("btnPurchaseShip", fixed("PURCHASE SHIP"));
    }
    if (sheet != DockedScreen::Hangar) {
        clicked("btnHangar", [this] { onHangarClicked(); });
        tooltip("btnHangar", [this] { return hangarTooltip(); });
    }
    if (sheet != DockedScreen::Missions) {
        clicked("btnMissions", [this] { showMissionScreen(); });
        tooltip("btnMissions", fixed("MISSIONS"));
    }
    if (sheet != DockedScreen::Commerce) {
        clicked("btnCommerce", [this] { showCommerceScreen(); });
        tooltip("btnCommerce", fixed("COMMERCE"));
    }
    clicked("btnSimulation", [this] { showSimulatorScreen(); });
    tooltip("btnSimulation", fixed("SIMULATOR"));
    tooltip("btnHelp", fixed("GUIDE"));
    if (sheet != DockedScreen::Main) {
        clicked("btnDockedMain", [this] { backToMainScreen(); });
        tooltip("btnDockedMain", fixed("BACK TO DOCKED MAIN"));
    }
}

void Docked::setOverworld(StrategicMap* map)
{
    setMapLink(map ? map->dockedLink() : nullptr);
}

// A null link is passed on too, so that no screen is left with the previous one.
void Docked::setMapLink(DockedMapLink* mapLink)
{
    link = mapLink;
    main.setLink(link);
    commerceScreen.setLink(link);
    hangarScreen.setLink(link);
    purchaseScreen.setLink(link);
    currentShipScreen.setLink(link);
    missionScreen.setLink(link);
    simulatorScreen.setLink(link);
}

void Docked::applySettings()
{
    // Without settings the speeds and directions stay as they are; both directions start at 1, not
    // inverted.
    const OptionSettings* settings = host.settings();
    if (!settings)
        return;
    setInvertHorizontal(settings->bFlipMouseRot);
    setInvertVertical(settings->bFlipMouseVertRot);
    // The mouse speed factor is left out: the docked cameras turn by the pointer's own motion, so a drag across the
    // stand turns it as far whatever speed steering is set to.
    setZoomSpeed(settings->zoomSpeed);
    setOrbitSpeed(settings->orbitSpeed);
}

void Docked::togglePhysicsDebug()
{
    physics->toggleDebugDraw();
}

void Docked::setZoomSpeed(float speed)
{
    // The walking camera and the stand's camera get the same value, so the setting holds on both
    // sides of a screen change.
    cam->setZoomSpeed(speed);
    stand->setZoomSpeed(speed);
}

void Docked::setOrbitSpeed(float speed)
{
    cam->setOrbitSpeed(speed);
    stand->setOrbitSpeed(speed);
}

// The order matters: cargo and mounts are handed over before the bay ship is built, and the ship's
// node must be there before the camera can be aimed at it. Without a link flown is null, the
// ordinary starting place is used and no docking message is taken.
void Docked::beginDocking()
{
    applySettings();
    hideGuiSheet();
    host.fadeInScene(sceneManager);
    const Ship_LibraryObject* flown = link ? link->flownShipDefinition() : nullptr;
    dressBayShip();
    hangarScene->build(flown);
    cam->placeInHangar(flown && flown->bLargeHangarOnly, hangarScene->bayShipNode());
    cam->activate();
    showMainScreen();
    host.playCue(InterfaceCue::HangarAmbient);
    resetCursor();
    if (!link)
        return;
    main.showDockedMessage(link->takeDockingMessage(), dockingMessageSeconds);
    main.refreshLeftText();
}

// Unlike beginDocking, this neither builds the bay nor places the camera, so the walker is not
// sent back to the starting place.
void Docked::enter()
{
    // Back from a simulator battle, whose camera and fades went with its sector: the hangar's show again.
    host.fadeInScene(sceneManager);
    cam->activate();
    showMainScreen();
    host.playCue(InterfaceCue::HangarAmbient);
}

void Docked::resume()
{
    // A raised request ends the call early: the hangar's fade, camera and main screen would
    // otherwise be put up over the battle just started.
    if (host.battleRequest().raised) {
        simulatorScreen.startSelectedBattle();
        // Taken once: a later resume (after the guide, say) does not start the battle again.
        host.clearBattleRequest();
        return;
    }
    host.fadeInScene(sceneManager);
    cam->activate();
    showMainScreen();
}

// The member screen still holds the old screen until after beginScreenChange, which compares it
// with the target; assigning it earlier would lose the fade back from the stand. If the layout is
// not found the root window becomes null, but the change still goes through.
void Docked::showScreen(DockedScreen target)
{
    if (showsHangarSet(target))
        returnToHangarView();
    beginScreenChange(target);
    // A fade hides the sheet it finds, so the sheet shown is shown again whenever it comes back.
    CEGUI::Window* sheet = findLayoutRoot(sheetName(target));
    guiContext().setRootWindow(sheet);
    if (sheet)
        sheet->show();
    screen = target;
    // The simulator's screen keeps the pointer where the player left it.
    if (target != DockedScreen::Simulator)
        resetCursor();
}

// Main to Commerce goes black in 0.1 seconds; Commerce to Main comes out of black with a delay of
// 1 second. Main to Missions stays on the hangar set and starts no fade, yet the change is still
// marked pending, so finishScreenChange runs there too and refreshes the frame.
void Docked::beginScreenChange(DockedScreen target)
{
    if (!showsHangarSet(target))
        host.fadeOutBlack(screenFadeSeconds);
    else if (target != screen && !showsHangarSet(screen))
        host.fadeInBlack(screenFadeSeconds, hangarFadeDelay);
    host.resumeAllSounds();
    screenChangePending = true;
}

void Docked::showMainScreen()
{
    showScreen(DockedScreen::Main);
    main.refreshMissionRows();
}

// As with the other screens, the sheet is made current first and the screen then opens on it.
void Docked::showCommerceScreen()
{
    showScreen(DockedScreen::Commerce);
    commerceScreen.open();
}

// False means the main screen was already up and nothing changed, so the caller can tell whether
// the request was used.
bool Docked::backToMainScreen()
{
    if (screen == DockedScreen::Main)
        return false;
    showMainScreen();
    return true;
}

void Docked::showHangarScreen()
{
    showScreen(DockedScreen::Hangar);
    hangarScreen.open();
}

void Docked::showShipPurchaseScreen()
{
    showScreen(DockedScreen::ShipPurchase);
    purchaseScreen.open();
}

void Docked::showCurrentShipScreen()
{
    showScreen(DockedScreen::CurrentShip);
    currentShipScreen.open();
}

void Docked::showMissionScreen()
{
    showScreen(DockedScreen::Missions);
    missionScreen.open();
}

void Docked::showSimulatorScreen()
{
    showScreen(DockedScreen::Simulator);
    simulatorScreen.refreshLists();
}

// Also handed to the simulator screen as a callback. The ambience is started again by enter, which
// plays the cue anew.
void Docked::stopDockedSounds()
{
    host.fadeOutCue(InterfaceCue::HangarAmbient, stopSoundSeconds);
    hangarScene->stopSounds();
}

// Without a link, or at a base with no ships for sale, the click only sounds the refusal and the
// current screen stays.
void Docked::onPurchaseShipClicked()
{
    if (!link || !link->baseHasShipsForSale()) {
        host.playCue(InterfaceCue::Deny01);
        return;
    }
    showShipPurchaseScreen();
}

void Docked::onHangarClicked()
{
    if (!link || link->shop().hangarShips().empty()) {
        host.playCue(InterfaceCue::Deny01);
        return;
    }
    showHangarScreen();
}

// The flags are read into locals because || stops at its first true operand and would leave the
// later ones untaken. The result is added to hangarShipChanged, so a change noted earlier is kept
// until the bay ship has been replaced.
void Docked::noteShipChanges()
{
    // Each screen's flag is taken, so none is left over for a later return.
    const bool hangar = hangarScreen.takeShipChanged();
    const bool purchase = purchaseScreen.takeShipChanged();
    const bool upgrades = currentShipScreen.takeShipChanged();
    hangarShipChanged = hangarShipChanged || hangar || purchase || upgrades;
}

void Docked::dressBayShip()
{
    hangarScene->setBayCargo(playerShipCargo(link));
    hangarScene->setFittedMounts(fittedUpgradeMounts(link));
}

// The change flags are collected first, as they decide at the end whether the ship is replaced.
// Cargo and mounts are renewed before that, so a new bay ship gets the current ones.
void Docked::returnToHangarView()
{
    noteShipChanges();
    stand->clearPreviewShip();
    stand->destroyPreviewCamera();
    cam->activate();
    // The pods bought or sold on the commerce screen show on the bay ship.
    dressBayShip();
    hangarScene->createHangarLights();
    // Without a link the flag stays raised and the ship is replaced on a later return that has
    // one.
    if (hangarShipChanged && link) {
        hangarShipChanged = false;
        hangarScene->changeFlownShip(link->flownShipDefinition());
    }
}

void Docked::finishScreenChange()
{
    if (showsHangarSet(screen)) {
        hangarScene->setVisible(true);
    } else {
        // The lights go along with the set when the stand takes over; returnToHangarView makes
        // them again on the way back.
        hangarScene->destroyHangarLights();
        hangarScene->setVisible(false);
    }
    // The simulator has no navigation bar of its own, so the main sheet's frame is refreshed in
    // its place.
    refreshUnifiedFrame(screen == DockedScreen::Simulator ? "DockedMain" : sheetName(screen), link);
    host.detachFadeRect();
    screenChangePending = false;
    log.line(std::string("screen ") + sheetName(screen) + " shown");
}

// The message and summary clocks stand still on other screens: a docking message with 10 seconds
// left still has 10 after a visit to commerce. The walking camera, the physics and the hangar
// scene run on whatever screen is shown.
void Docked::update(float seconds)
{
    if (screen == DockedScreen::Main) {
        main.updateDockedMessage(seconds);
        main.updateLeftText(seconds);
    }
    if (!showsHangarSet(screen))
        stand->update(seconds);
    // The camera goes before the physics step, so a speed it gives its sphere takes effect in the
    // same frame.
    cam->update(seconds);
    physics->step(seconds);
    if (hangarScene->update(seconds))
        log.line("the walker's door opened");
    // The set changes only once the screen is black (or back from black).
    if (screenChangePending && !host.isScreenFading())
        finishScreenChange();
}

void Docked::pollCommands()
{
    if (!commands)
        return;
    // Each held command is applied in turn, so forward and right together walk diagonally. Forward
    // is minus Z because an Ogre camera looks down its negative Z axis.
    for (const CommandBinding* held : commands->getHeldCommands()) {
        switch (static_cast<TacticalCommand>(held->commandID)) {
        case TacticalCommand::Foreward:
            cam->inputMinusZ();
            break;
        case TacticalCommand::Backward:
            cam->inputPlusZ();
            break;
        case TacticalCommand::Right:
            cam->inputPlusX();
            break;
        case TacticalCommand::Left:
            cam->inputMinusX();
            break;
        default:
            // Up and down and the other commands have no meaning for a walker.
            break;
        }
    }
}

// Accepted missions are activated before the check for a base, so that happens even when no launch
// follows. The base is reset before the transition is requested; the launch itself is left to the
// host.
void Docked::undock()
{
    if (!link)
        return;
    link->activateDockedAcceptedMissions();
    if (!link->isDockedAtBase())
        return;
    link->resetBaseForNextVisit();
    log.line("launching from " + link->baseDisplayName());
    host.requestTransition(PendingTransition::Undock);
}

// Ends a drag as well as restoring the pointer, so a screen change in the middle of a drag does
// not leave the camera turning with a visible cursor.
void Docked::resetCursor()
{
    dragging = false;
    centreMouseCursor();
    showDefaultMouseCursor();
}

bool Docked::isBoundTo(OIS::MouseButtonID button, TacticalCommand command) const
{
    return commands && static_cast<TacticalCommand>(commands->getCommandId(button)) == command;
}

void Docked::mousePressed(OIS::MouseButtonID button)
{
    if (!isBoundTo(button, TacticalCommand::MouseOrbit))
        return;
    dragging = true;
    hideMouseCursor();
}

// Releasing another button does not end the drag. The pointer comes back at the centre, not where
// the drag began.
void Docked::mouseReleased(OIS::MouseButtonID button)
{
    if (isBoundTo(button, TacticalCommand::MouseOrbit))
        resetCursor();
}

// The invert factors are 1 or -1, so a motion of 12 to the right gives a yaw of 12, or -12 when
// inverted. The screen decides which camera receives it, never both.
void Docked::mouseMoved(const PointerMotion& motion)
{
    const int wheel = static_cast<int>(motion.relativeZ);
    const int yaw = static_cast<int>(motion.relativeX) * invertX;
    const int pitch = static_cast<int>(motion.relativeY) * invertY;
    if (!showsHangarSet(screen)) {
        // The stand's camera orbits only while dragged; its wheel zooms at any time.
        stand->setCameraInput(dragging ? yaw : 0, dragging ? pitch : 0, wheel, 0.5f, 0.5f);
        return;
    }
    if (!dragging)
        return;
    cam->setInput(yaw, pitch, wheel, motion.x, motion.y);
}

// The position is that of the walker's sphere, while the orientation is the camera's, pitch
// included.
void Docked::writeXml(std::ostream& out)
{
    writeXmlOpenTag(out, "docked", 0);
    writeXmlVector3(out, "position", cam->bodyPosition(), 1);
    writeXmlQuaternion(out, "orientation", cam->bodyOrientation(), 1);
    writeXmlOpenTag(out, "/docked", 0);
}

// The text goes to all six sheets, so the handler need not know which one is up; only the root
// sheet's is on screen.
void Docked::showNavTooltip(const std::string& text)
{
    for (DockedScreen sheet : navigationSheets)
        setWindowText(std::string(sheetName(sheet)) + "/txtNavTooltip", text);
}

void Docked::hideNavTooltips()
{
    for (DockedScreen sheet : navigationSheets)
        hideWindow(std::string(sheetName(sheet)) + "/txtNavTooltip");
}

// Measured to the centre of the walker's sphere, not to the eye, which stands higher.
float Docked::distanceToCamera(const Ogre::Vector3& point) const
{
    return point.distance(cam->bodyPosition());
}

// Three ships give "HANGAR - 3 SHIP(S)"; a missing link counts as none.
std::string Docked::hangarTooltip() const
{
    const int count = link ? link->hangarShipCount() : 0;
    if (count < 1)
        return "HANGAR - NO OWNED SHIPS IN HANGAR";
    return "HANGAR - " + std::to_string(count) + " SHIP(S)";
}
