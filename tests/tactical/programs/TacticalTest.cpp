// A test-only program: the game's own framework, states and content with the shipped mode factory (so the
// tactical view is the shipped one), and a strategic map that hands over a shipped sector (the first
// argument, "tacticalSector" without one) and permits tactical mode. Every frame in space it writes, for
// each named ship of the sector, where it lies on the screen through the camera the viewport shows, its
// current order, its target, its health and how squarely it faces the pirate "Raider", as one line of
// "tactical.log", after a line "Frame N" (counting the frames in space), a line "Camera x y z" (where the shown
// camera stands in the world), a line "Look yaw pitch" (where it looks, in degrees) and a line "Follow NODE" (the
// scene node the camera's rig hangs on, named like the object it follows; "-" for none):
//   NAME x y order target health facing flown guarded
// (x and y are shares of the screen, -1 -1 behind the camera; target "-" for none; facing is the cosine
// between the ship's nose and the way to the Raider, 0 once the Raider is gone; flown 1 for the ship the
// player controls; guarded the number of friends it guards), one line per turret of those ships that has a model (role:
// its control role's code),
//   Turret NAME INDEX x y target role
// then one line
//   Cursor x y shown
// with the GUI cursor as shares of the screen (the game moves it by the pointer's motion, so it can stray
// from the system pointer) and 1 while it is shown, 0 while hidden, one line "Sheet NAME" with the GUI's root window,
// one line
//   Window PATH left top right bottom
// (shares of the screen) for each shown window of the screens' list below, "Selected NAME" with the name the
// selection panel shows while it is shown, "Message TEXT" with the interface message line while it shows, and,
// when the sector holds the
// shipyard station "Dock", one line "Queue N" with the ships queued or being built there, and when it holds the
// asteroid base "Rock", one line "Rock BUILT RESEARCH" with the platforms the base has built and the research under
// way there ("-" for none), and "Station Dock x y" with the Dock's place on the screen. While the guide is open
// (the game's frame stops, so a frame listener writes it) every frame gives "Frame N", "Sheet GuideMain" and
// "Guide TOPIC" with the topic chosen in its list; so, without the topic, does the in-game menu ("Sheet InGameMenu")
// and its Options screen ("Sheet Options", with "TacticalGlow 1" while its tactical glow box is ticked, else 0). With
// the first frame in space the player's bases are given the defence platform to build and the player the hornet
// research. While the build placeholder is in the shown scene, one line
//   Placeholder x y
// gives its place on the screen. The script reads where to click and whether its orders were carried out from
// there. Run by tests/tactical/tactical_e2e.sh and screens_e2e.sh; the shipped program is not changed for it.
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/DataLibrary.h"
#include "framework/GuiHelpers.h"
#include "framework/Hash.h"
#include "framework/MathHelpers.h"
#include "framework/ProgramEntry.h"
#include "framework/ProgramModeFactory.h"
#include "framework/WindowPath.h"
#include "ships/ShipWeapons.h"
#include "stations/AsteroidBase.h"
#include "stations/ResearchLink.h"
#include "stations/Shipyard.h"
#include "stations/Station.h"
#include "support/SectorHandingMap.h"
#include "weapons/Turret.h"
#include "world/BuildLists.h"
#include "world/GameRelays.h"

#include <CEGUI/CEGUI.h>
#include <OGRE/OgreCamera.h>
#include <OGRE/OgreFrameListener.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreString.h>
#include <OGRE/OgreViewport.h>

namespace {

// The player's fighters of the two sectors (Vanguard in "tacticalSector", Wren in "screensSector"), their wings
// and the pirate; a name the sector lacks is skipped.
const char* const loggedShips[] = {"Vanguard", "Wren", "Wing1", "Wing2", "Raider"};
const char* const loggedWindows[] = {"Tactical/btnShipyard",
                                     "Tactical/btnBase",
                                     "Tactical/btnShipSwitch",
                                     "Tactical/btnResearch",
                                     "Shipyard/Main/listForBuild",
                                     "Shipyard/Main/btnBuild",
                                     "Shipyard/btnShipSwitch",
                                     "ShipSwitch/ShipClassButtons/btnCorvette",
                                     "ShipSwitch/Ships/ShipsContainer",
                                     "ShipSwitch/Ships/btnShipSwitch",
                                     "ShipSwitch/btnTactical",
                                     "Tactical/btnBuild",
                                     "Build/Main/listForBuild",
                                     "Build/Main/btnPlaceScaffold",
                                     "Build/BuildInfo",
                                     "Build/btnReturn",
                                     "Tactical/HiddenAssetList",
                                     "Tactical/MasterSelection",
                                     "Tactical/MasterSelection/btnButton1",
                                     "MoveObject/txtDistanceMsg",
                                     "Shipyard/btnResearch",
                                     "Research/frmMain/ButtonsFrame/lstShips",
                                     "Research/frmItem",
                                     "Research/frmItem/btnUpgrade",
                                     "Research/btnBuild",
                                     "Research/btnHelp",
                                     "Tactical/MasterSelection/shipFrame/btnHold",
                                     "Tactical/MasterSelection/Turret/comRole",
                                     "Tactical/MasterSelection/Turret/chkPrimary"};

const char* const tacticalGlowBox = "Options/Main/Graphics/chkTacGlow";

// Where a world point lies on the screen, "x y" in shares of it; "-1 -1" behind the camera.
std::string screenPlace(const Ogre::Matrix4& viewProjection, const Ogre::Vector3& point)
{
    const Ogre::Vector4 clip = viewProjection * Ogre::Vector4(point);
    if (clip.w <= 0.0f)
        return "-1 -1";
    return std::to_string((1.0f + clip.x / clip.w) / 2.0f) + ' ' + std::to_string((1.0f - clip.y / clip.w) / 2.0f);
}

// The name of the node the camera's rig hangs on: the parent of the rig's main node, unless that is the scene's
// root or the rig's own unnamed pivot; "-" then.
std::string followedNode(const Ogre::Camera& camera)
{
    const Ogre::Node* node = camera.getParentNode();
    const std::string mainSuffix = "mainNode";
    while (node && !Ogre::StringUtil::endsWith(node->getName(), mainSuffix, false))
        node = node->getParent();
    const Ogre::Node* parent = node ? node->getParent() : nullptr;
    if (!parent || !parent->getParent() || parent->getName().empty() ||
        Ogre::StringUtil::startsWith(parent->getName(), "unnamed", true))
        return "-";
    return parent->getName();
}

class TacticalModes : public ProgramModeFactory, public Ogre::FrameListener
{
public:
    TacticalModes(OgreFramework& framework, std::string sector)
        : ProgramModeFactory(framework, platform::SoundManager::getSingleton()), sector(std::move(sector))
    {
        Ogre::Root::getSingleton().addFrameListener(this);
    }
    ~TacticalModes() override { Ogre::Root::getSingleton().removeFrameListener(this); }
    TacticalModes(const TacticalModes&) = delete;
    TacticalModes& operator=(const TacticalModes&) = delete;

    bool frameRenderingQueued(const Ogre::FrameEvent&) override
    {
        const CEGUI::Window* root = guiContext().getRootWindow();
        if (!root || !isPausedScreen(root->getName()))
            return true;
        log << "Frame " << ++frames << "\nSheet " << root->getName() << '\n';
        if (root->getName() == "GuideMain") {
            const auto* topics = static_cast<const CEGUI::Listbox*>(findWindowByPath("GuideMain/TopicsList/listbox"));
            const CEGUI::ListboxItem* chosen = topics ? topics->getFirstSelectedItem() : nullptr;
            log << "Guide " << (chosen ? chosen->getText().c_str() : "-") << '\n';
        }
        if (root->getName() == "Options") {
            const auto* glow = dynamic_cast<const CEGUI::ToggleButton*>(findWindowByPath(tacticalGlowBox));
            log << "TacticalGlow " << (glow && glow->isSelected() ? 1 : 0) << '\n';
        }
        log.flush();
        return true;
    }
    std::unique_ptr<StrategicMap> createOverworld(MapHost& host) override
    {
        SectorHandingMap::Settings settings{sector, {}, true, [this](WorldFactory& world) { logShips(world); }};
        return std::make_unique<SectorHandingMap>(host, std::move(settings));
    }

private:
    // The screens over which the game's frame stops.
    static bool isPausedScreen(const CEGUI::String& sheet)
    {
        return sheet == "GuideMain" || sheet == "InGameMenu" || sheet == "Options";
    }

    void logShips(WorldFactory& world)
    {
        if (!researchGiven && world.getLibrary()) {
            researchGiven = true;
            world.getGameRelays().addResearch({world.getLibrary()->getResearch(hashString("researchHornet"))});
            world.getBuildLists().addStationToBuildLists(hashString("defenseStation01"), hashString("player"));
        }
        const OgreFramework* framework = OgreFramework::getSingletonPtr();
        const Ogre::Camera* camera = framework && framework->viewport ? framework->viewport->getCamera() : nullptr;
        if (!camera)
            return;
        const Ogre::Matrix4 viewProjection = camera->getProjectionMatrix() * camera->getViewMatrix();
        const Ogre::Vector3 eye = camera->getDerivedPosition();
        const Ogre::Quaternion look = camera->getDerivedOrientation();
        log << "Frame " << ++frames << "\nCamera " << eye.x << ' ' << eye.y << ' ' << eye.z << "\nLook "
            << getYawFromQuaternion(look).valueDegrees() << ' ' << getPitchFromQuaternion(look).valueDegrees()
            << "\nFollow " << followedNode(*camera) << '\n';
        const PhysicalObject* raider = world.getQueries().findObjectByName("Raider");
        for (const char* name : loggedShips) {
            const auto* ship = dynamic_cast<const Ship*>(world.getQueries().findObjectByName(name));
            if (!ship)
                continue;
            const Ogre::Vector4 clip = viewProjection * Ogre::Vector4(ship->getPosition());
            const bool ahead = clip.w > 0.0f;
            const float x = ahead ? (1.0f + clip.x / clip.w) / 2.0f : -1.0f;
            const float y = ahead ? (1.0f - clip.y / clip.w) / 2.0f : -1.0f;
            const PhysicalObject* target = ship->getTarget();
            const Ogre::Vector3 nose = ship->getOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z;
            const float facing = raider && raider != ship
                                     ? nose.dotProduct((raider->getPosition() - ship->getPosition()).normalisedCopy())
                                     : 0.0f;
            log << name << ' ' << x << ' ' << y << ' ' << ship->getCurrentOrderType() << ' '
                << (target ? target->getName() : std::string("-")) << ' ' << ship->getHealth() << ' ' << facing << ' '
                << (ship->isPlayerControlled() ? 1 : 0) << ' ' << ship->getGuardList().size() << '\n';
            const std::vector<Turret*> turrets = ship->weapons().getArmedTurrets();
            for (std::size_t i = 0; i < turrets.size(); ++i) {
                const PhysicalObject* aim = turrets[i]->getTarget();
                log << "Turret " << name << ' ' << i << ' '
                    << screenPlace(viewProjection, turrets[i]->getWorldPosition()) << ' '
                    << (aim ? aim->getName() : std::string("-")) << ' ' << turrets[i]->getRole() << '\n';
            }
        }
        logScreens(world);
        if (const PhysicalObject* dock = world.getQueries().findObjectByName("Dock"))
            log << "Station Dock " << screenPlace(viewProjection, dock->getPosition()) << '\n';
        logPlaceholder(*camera, viewProjection);
        const CEGUI::Vector2f cursor = guiContext().getMouseCursor().getPosition();
        const CEGUI::Sizef surface = guiContext().getSurfaceSize();
        log << "Cursor " << cursor.d_x / surface.d_width << ' ' << cursor.d_y / surface.d_height << ' '
            << (guiContext().getMouseCursor().isVisible() ? 1 : 0) << '\n';
        log.flush();
    }

    void logScreens(WorldFactory& world)
    {
        const CEGUI::Window* root = guiContext().getRootWindow();
        log << "Sheet " << (root ? root->getName().c_str() : "-") << '\n';
        const CEGUI::Sizef surface = guiContext().getSurfaceSize();
        for (const char* path : loggedWindows) {
            const CEGUI::Window* window = findWindowByPath(path);
            if (!window || !window->isEffectiveVisible())
                continue;
            const CEGUI::Rectf area = window->getUnclippedOuterRect().get();
            log << "Window " << path << ' ' << area.left() / surface.d_width << ' ' << area.top() / surface.d_height
                << ' ' << area.right() / surface.d_width << ' ' << area.bottom() / surface.d_height << '\n';
        }
        const CEGUI::Window* name = findWindowByPath("Tactical/MasterSelection/txtName");
        if (name && name->isEffectiveVisible())
            log << "Selected " << name->getText().c_str() << '\n';
        const CEGUI::Window* message = findWindowByPath("Tactical/txtGui");
        if (message && message->isEffectiveVisible())
            log << "Message " << message->getText().c_str() << '\n';
        const auto* dock = dynamic_cast<const Station*>(world.getQueries().findObjectByName("Dock"));
        if (const Shipyard* yard = dock ? dock->getShipyard() : nullptr)
            log << "Queue " << yard->getQueue().size() + yard->getJobs().size() << '\n';
        if (const AsteroidBase* rock = world.getQueries().findAsteroidBaseByName("Rock")) {
            const ResearchLink* link = rock->getBase().getResearchManager();
            const std::string research = link && link->isResearching() ? link->getCurrentResearchName() : "";
            log << "Rock " << rock->getBuiltStations().size() << ' ' << (research.empty() ? "-" : research) << '\n';
        }
    }

    // Where the build placeholder lies on the screen, while there is one in the scene the camera shows.
    void logPlaceholder(const Ogre::Camera& camera, const Ogre::Matrix4& viewProjection)
    {
        Ogre::SceneManager* scene = camera.getSceneManager();
        if (!scene->hasSceneNode("Placeholder Object"))
            return;
        const Ogre::Vector4 clip =
            viewProjection * Ogre::Vector4(scene->getSceneNode("Placeholder Object")->_getDerivedPosition());
        if (clip.w > 0.0f)
            log << "Placeholder " << (1.0f + clip.x / clip.w) / 2.0f << ' ' << (1.0f - clip.y / clip.w) / 2.0f << '\n';
    }

    std::string sector;
    bool researchGiven = false;
    long frames = 0;
    std::ofstream log{"tactical.log"};
};

} // namespace

int main(int argc, char** argv)
{
    const std::string sector = argc > 1 ? argv[1] : "tacticalSector";
    SectorTestStartUp startUp(
        [&](OgreFramework& framework) { return std::make_unique<TacticalModes>(framework, sector); });
    return runProgram(startUp);
}
