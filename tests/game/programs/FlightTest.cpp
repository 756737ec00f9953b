// A test-only program: the game's own framework, states and content, with a strategic map that hands
// over a shipped sector (the first argument names it under "Data/MainGame"; the home sector without one),
// so the game enters space through the game state's own transition. Further arguments name upgrade
// definitions that the map fits to the player's ship, as the strategic map fits a ship's abilities, or, as
// "target:NAME", a ship of the sector that a mission marks as its target before ship mode begins.
// Every frame in space the map writes the player ship's orientation ("w x y z") as a line of
// "orientation.log", from which the script reads which way the ship turned under a key, and every 30th
// frame it reads back what the radar drew into its texture and writes it as "radar.ppm" (renamed into
// place whole), so that the script checks the radar's own pixels rather than the screen's. Whenever the
// HUD's maneuver cursor changes, a line of "maneuver.log" says whether it shows, its look ("off", or "on"
// while it hovers an object) and where it sits (screen points in -1..1, y up), e.g. "shown, look off, at
// 0.00 0.00": the cursor shows for only 3 s, too briefly for screenshots of a slow machine to be sure of it.
// The program brings a joystick double that the framework opens as the attached joystick: when the script
// writes "AXIS VALUE" into "joystick.axis" (renamed into place whole), the program takes the file away in
// its next frame in space and the double's axis stands there from then on.
// Whenever the count of live darts (missiles) changes, a line of "darts.log" gives it and the launches so far,
// e.g. "darts 2, launched 3", so that a script waits on a launch and knows while darts fly.
// The unified in-game panel is made as the shipped program makes it.
// Run by tests/game/flight_e2e.sh; the shipped program is not changed for it.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <iomanip>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <OgreHardwarePixelBuffer.h>
#include <OgreImage.h>
#include <OgreSceneNode.h>
#include <OgreTextureManager.h>

#include <cstdio>

#include "flight/ManeuverCursor.h"
#include "flight/ShipController.h"
#include "flight/ShipHud.h"
#include "framework/ProgramEntry.h"
#include "game/GameState.h"
#include "game/UnifiedInGameGUI.h"
#include "support/BareModeFactory.h"
#include "support/JoystickDouble.h"
#include "support/SectorHandingMap.h"
#include "world/MunitionPools.h"
#include "world/WorldFactory.h"

namespace {

class TestModes : public BareModeFactory
{
public:
    TestModes(std::string sector, std::vector<std::string> upgrades, GameState* const& game, JoystickDouble& joystick)
        : sector(std::move(sector)), upgrades(std::move(upgrades)), game(game), joystick(joystick)
    {}
    std::unique_ptr<StrategicMap> createOverworld(MapHost& host) override
    {
        SectorHandingMap::Settings settings{sector, upgrades, false, [this](WorldFactory& world) {
                                                logOrientation(world);
                                                logManeuverCursor();
                                                logDarts(world);
                                                moveJoystick();
                                            }};
        return std::make_unique<SectorHandingMap>(host, std::move(settings));
    }
    std::unique_ptr<UnifiedInGameGUI> createPanel(PanelHost& host, TacticalMode* tactical) override
    {
        return std::make_unique<UnifiedInGameGUI>(host, tactical);
    }

private:
    void logOrientation(WorldFactory& world)
    {
        Ship* ship = world.getQueries().getPlayerShip();
        if (!ship)
            return;
        const Ogre::Quaternion q = ship->getOrientation();
        orientationLog << q.w << ' ' << q.x << ' ' << q.y << ' ' << q.z << std::endl;
        if (++frames % 30 == 0)
            writeRadarPicture();
    }

    void logManeuverCursor()
    {
        const ShipController* controller = game ? game->getShipController() : nullptr;
        const ShipHud* hud = controller ? controller->getHud() : nullptr;
        if (!hud)
            return;
        const ManeuverCursor& cursor = hud->getManeuverCursor();
        const Ogre::Vector3& at = cursor.getNode()->getPosition();
        std::ostringstream line;
        line << (cursor.isShown() ? "shown" : "hidden") << ", look " << (cursor.isHovering() ? "on" : "off") << ", at "
             << std::fixed << std::setprecision(2) << shownPoint(at.x) << ' ' << shownPoint(at.y);
        if (line.str() == lastCursorLine)
            return;
        lastCursorLine = line.str();
        maneuverLog << lastCursorLine << std::endl;
    }

    void logDarts(WorldFactory& world)
    {
        std::size_t live = 0;
        for (const auto& pool : world.getMunitionPools().missiles())
            live += pool.active.size();
        if (live == liveDarts)
            return;
        if (live > liveDarts)
            launchedDarts += live - liveDarts;
        liveDarts = live;
        dartsLog << "darts " << liveDarts << ", launched " << launchedDarts << std::endl;
    }

    void moveJoystick()
    {
        std::ifstream request("joystick.axis");
        int axis = 0;
        int value = 0;
        if (!(request >> axis >> value))
            return;
        request.close();
        std::remove("joystick.axis");
        joystick.setAxis(axis, value);
    }

    // A coordinate as two decimals show it, without the sign of a value that rounds to zero.
    static float shownPoint(float value) { return std::abs(value) < 0.005f ? 0.0f : value; }

    static void writeRadarPicture()
    {
        const Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().getByName("RadarRTT");
        if (!texture)
            return;
        Ogre::Image pixels(Ogre::PF_BYTE_RGBA, texture->getWidth(), texture->getHeight());
        texture->getBuffer()->blitToMemory(pixels.getPixelBox());
        {
            std::ofstream out("radar.ppm.part", std::ios::binary);
            out << "P6\n" << pixels.getWidth() << ' ' << pixels.getHeight() << "\n255\n";
            const Ogre::uchar* data = pixels.getData();
            for (std::size_t i = 0; i < pixels.getWidth() * pixels.getHeight(); ++i)
                out.write(reinterpret_cast<const char*>(data + i * 4), 3);
        }
        std::rename("radar.ppm.part", "radar.ppm");
    }

    std::string sector;
    std::vector<std::string> upgrades;
    GameState* const& game;
    JoystickDouble& joystick;
    std::ofstream orientationLog{"orientation.log"};
    std::ofstream maneuverLog{"maneuver.log"};
    std::ofstream dartsLog{"darts.log"};
    std::size_t liveDarts = 0;
    std::size_t launchedDarts = 0;
    std::string lastCursorLine;
    long frames = 0;
};

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> upgrades(argv + std::min(argc, 2), argv + argc);
    const std::string sector = argc > 1 ? argv[1] : "homeSector";
    JoystickDouble joystick;
    SectorTestStartUp startUp(
        [&](OgreFramework&) { return std::make_unique<TestModes>(sector, upgrades, startUp.gameState(), joystick); },
        &joystick);
    return runProgram(startUp);
}
