// A test-only program: the game's own framework, states and content from the main menu on, with a strategic
// map whose new game docks at a base, and a docked mode that stands in for the base's simulator desk: once
// docked it opens the battle editor over the game, and when the editor comes back with a battle request it
// starts that custom battle in space. In space it logs, every two seconds, how many ships are left on each
// side and their summed health, so a script can see them fight. Run by tests/editor/editor_e2e.sh; the shipped
// program is not changed for it.
#include <algorithm>
#include <exception>
#include <memory>
#include <sstream>

#include <OgreLogManager.h>

#include "editor/InstantState.h"
#include "framework/GameApplication.h"
#include "framework/Hash.h"
#include "framework/OgreFramework.h"
#include "framework/ProgramModeFactory.h"
#include "frontend/GuideState.h"
#include "game/DockedHost.h"
#include "game/DockedMode.h"
#include "game/MenuState.h"
#include "platform/SoundManager.h"
#include "platform/System.h"
#include "ships/Ship.h"
#include "support/SectorHandingMap.h"

namespace {

void logLine(const std::string& line)
{
    Ogre::LogManager::getSingleton().logMessage("EditorTest: " + line);
}

// The simulator desk of the base: no screens, only the way into the editor and back into a battle.
class SimulatorDesk : public DockedMode
{
public:
    explicit SimulatorDesk(DockedHost& host) : host(host) {}

    void setOverworld(StrategicMap*) override {}
    void enter() override { editorPending = true; }
    void beginDocking() override { editorPending = true; }
    void resume() override { battlePending = OgreFramework::getSingleton().hasLastSkirmishScenario; }
    void update(float) override
    {
        if (battlePending) {
            battlePending = false;
            const std::string scenario = OgreFramework::getSingleton().lastSkirmishScenario;
            logLine("starting the custom battle " + scenario);
            host.startSimulator(4, scenario, "");
            return;
        }
        if (!editorPending)
            return;
        editorPending = false;
        logLine("opening the battle editor");
        host.openBattleEditor();
    }
    void pollCommands() override {}
    void writeXml(std::ostream&) override {}
    bool backToMainScreen() override { return false; }
    void togglePhysicsDebug() override {}
    void keyPressed(OIS::KeyCode) override {}
    void keyReleased(OIS::KeyCode) override {}
    void mouseMoved(const PointerMotion&) override {}
    void mousePressed(OIS::MouseButtonID) override {}
    void mouseReleased(OIS::MouseButtonID) override {}

private:
    DockedHost& host;
    bool editorPending = false;
    bool battlePending = false;
};

// Every two seconds in space: "side player 2 ships 310 health, side others 3 ships 420 health, closest foes 800
// apart".
void reportSides(WorldFactory& world)
{
    static float clock = 0;
    clock += 1.0f / 60.0f;
    static float next = 0;
    if (clock < next)
        return;
    next = clock + 2.0f;
    int ships[2] = {0, 0};
    float health[2] = {0, 0};
    float closest = 1e9f;
    for (const Ship* ship : world.getShips()) {
        const int side = ship->getFactionIdHash() == hashString("player") ? 0 : 1;
        ++ships[side];
        health[side] += ship->getHealth();
        for (const Ship* other : world.getShips())
            if (other->getFactionIdHash() != ship->getFactionIdHash())
                closest = std::min(closest, ship->getPosition().distance(other->getPosition()));
    }
    std::ostringstream line;
    line << "side player " << ships[0] << " ships " << health[0] << " health, side others " << ships[1] << " ships "
         << health[1] << " health, closest foes " << static_cast<int>(closest) << " apart";
    logLine(line.str());
}

class DockingMap : public SectorHandingMap
{
public:
    explicit DockingMap(MapHost& host)
        : SectorHandingMap(host, Settings{"homeSector", {}, true, reportSides, PendingTransition::Dock})
    {}
};

class TestModes : public ProgramModeFactory
{
public:
    std::unique_ptr<StrategicMap> createOverworld(MapHost& host) override { return std::make_unique<DockingMap>(host); }
    std::unique_ptr<DockedMode> createDocked(DockedHost& host) override
    {
        return std::make_unique<SimulatorDesk>(host);
    }
};

class EditorTestStartUp : public SectorTestStartUp
{
public:
    EditorTestStartUp() : SectorTestStartUp([] { return std::make_unique<TestModes>(); }) {}
    std::string registerStates(AppStateListener& manager) override
    {
        MenuState::create(&manager, "MenuState", framework(), platform::SoundManager::getSingleton());
        GameState::create(&manager, "GameState", framework(), std::make_unique<TestModes>());
        InstantState::create(&manager, "InstantState", framework(), platform::SoundManager::getSingleton());
        GuideState::create(&manager, "GuideState", framework());
        return "MenuState";
    }
};

} // namespace

int main()
{
    try {
        EditorTestStartUp startUp;
        GameApplication application(startUp);
        application.start();
    } catch (const std::exception& e) {
        platform::reportError(e.what());
        return 1;
    }
    return 0;
}
