// A test-only program: the game's own framework, states and content, with a strategic map that hands
// over a shipped sector (the first argument names it under "Data/MainGame"; the home sector without one),
// so the game enters space through the game state's own transition. Further arguments name upgrade
// definitions that the map fits to the player's ship, as the strategic map fits a ship's abilities, or, as
// "target:NAME", a ship of the sector that a mission marks as its target before ship mode begins.
// Every frame in space the map writes the player ship's orientation ("w x y z") as a line of
// "orientation.log", from which the script reads which way the ship turned under a key, and every 30th
// frame it reads back what the radar drew into its texture and writes it as "radar.ppm" (renamed into
// place whole), so that the script checks the radar's own pixels rather than the screen's.
// Run by tests/game/flight_e2e.sh; the shipped program is not changed for it.
#include <algorithm>
#include <exception>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <OgreHardwarePixelBuffer.h>
#include <OgreImage.h>
#include <OgreTextureManager.h>

#include <cstdio>

#include "framework/GameApplication.h"
#include "platform/System.h"
#include "support/SectorHandingMap.h"

namespace {

class TestModes : public GameModeFactory
{
public:
    TestModes(std::string sector, std::vector<std::string> upgrades)
        : sector(std::move(sector)), upgrades(std::move(upgrades))
    {}
    std::unique_ptr<StrategicMap> createOverworld(MapHost& host) override
    {
        SectorHandingMap::Settings settings{sector, upgrades, false,
                                            [this](WorldFactory& world) { logOrientation(world); }};
        return std::make_unique<SectorHandingMap>(host, std::move(settings));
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
    std::ofstream orientationLog{"orientation.log"};
    long frames = 0;
};

} // namespace

int main(int argc, char** argv)
{
    try {
        std::vector<std::string> upgrades(argv + std::min(argc, 2), argv + argc);
        const std::string sector = argc > 1 ? argv[1] : "homeSector";
        SectorTestStartUp startUp([&] { return std::make_unique<TestModes>(sector, upgrades); });
        GameApplication application(startUp);
        application.start();
    } catch (const std::exception& e) {
        platform::reportError(e.what());
        return 1;
    }
    return 0;
}
