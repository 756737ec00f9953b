// A test-only program: the game's own framework, states, content and docked mode from the main menu on, with a
// strategic map whose new game docks at a base, whose simulator screen opens the battle editor and starts the
// custom battle the editor comes back with. In space it logs, every two seconds, how many ships are left on each
// side and their summed health, so a script can see them fight. Run by tests/editor/editor_e2e.sh; the shipped
// program is not changed for it.
#include <algorithm>
#include <memory>
#include <sstream>

#include <OgreLogManager.h>

#include "editor/InstantState.h"
#include "framework/Hash.h"
#include "framework/ProgramEntry.h"
#include "framework/ProgramModeFactory.h"
#include "frontend/GuideState.h"
#include "game/MenuState.h"
#include "platform/SoundManager.h"
#include "ships/Ship.h"
#include "support/SectorHandingMap.h"

namespace {

void logLine(const std::string& line)
{
    Ogre::LogManager::getSingleton().logMessage("EditorTest: " + line);
}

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
    explicit TestModes(OgreFramework& framework) : ProgramModeFactory(framework, platform::SoundManager::getSingleton())
    {}
    std::unique_ptr<StrategicMap> createOverworld(MapHost& host) override { return std::make_unique<DockingMap>(host); }
};

class EditorTestStartUp : public SectorTestStartUp
{
public:
    EditorTestStartUp()
        : SectorTestStartUp([](OgreFramework& framework) { return std::make_unique<TestModes>(framework); })
    {}
    std::string registerStates(AppStateListener& manager) override
    {
        MenuState::create(&manager, "MenuState", framework(), platform::SoundManager::getSingleton());
        GameState::create(&manager, "GameState", framework(), platform::SoundManager::getSingleton(),
                          std::make_unique<TestModes>(framework()));
        InstantState::create(&manager, "InstantState", framework(), platform::SoundManager::getSingleton());
        GuideState::create(&manager, "GuideState", framework());
        return "MenuState";
    }
};

} // namespace

int main()
{
    EditorTestStartUp startUp;
    return runProgram(startUp);
}
