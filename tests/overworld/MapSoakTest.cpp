// The start map left to run by itself for 24 map hours: every base, field, platform and ship steps each frame and
// the bases launch their ships. The map keeps its bases, its bases keep their lists within bounds and their timers
// within their periods, the ships launched also leave (the number on the map stays bounded), and nothing pays the
// player.
#include "SavedMapFixture.h"

#include "framework/Random.h"

#include <algorithm>
#include <set>

using namespace maptest;

namespace {

constexpr float frameTime = 0.5f;
constexpr int framesPerMapHour = 3600 * 2;
constexpr int mapHours = 24;
// The longest period a base's timers are set to: the tug's 100 s plus its spread.
constexpr float longestTimer = 130.0f;
// The ships on the map are looked at every five map minutes.
constexpr int framesPerSample = 600;
// Far above what the start map's bases keep out at once, far below what a day of launches would pile up if no
// ship ever left.
constexpr std::size_t mostShips = 150;

class MapSoakTest : public SavedMapFixture
{
protected:
    void stepHour()
    {
        map->frame().setActive(true);
        for (int frame = 0; frame < framesPerMapHour; ++frame) {
            map->frame().update(frameTime, frameTime);
            if (frame % framesPerSample == 0)
                sampleShips();
        }
    }

    void sampleShips()
    {
        peakShips = std::max(peakShips, map->lists().ships.size());
        for (const ShipOverworldObject* ship : map->lists().ships)
            shipsSeen.insert(ship->getName());
    }

    std::set<std::string> shipsSeen;
    std::size_t peakShips = 0;
};

TEST_F(MapSoakTest, TheStartMapRunsADayByItselfWithinBounds)
{
    seedRandom(2026);
    const std::size_t bases = map->lists().bases.size();
    const std::size_t startShips = map->lists().ships.size();
    const int credits = player().account().getCredits();
    for (int hour = 0; hour < mapHours; ++hour) {
        stepHour();
        ASSERT_EQ(map->lists().bases.size(), bases) << "hour " << hour;
        for (const BaseOverworldObject* base : map->lists().bases) {
            SCOPED_TRACE(base->getName());
            EXPECT_LE(base->getSpawnedShips().size(), base->getMaxSpawnedShips() + 1);
            EXPECT_LE(base->getSentShips().size(), base->getMaxSentSpawnedShips());
            EXPECT_LE(base->getLaunchQueue().size(), map->lists().ships.size());
            EXPECT_LE(base->timers().getPrimary(), longestTimer);
            EXPECT_LE(base->timers().getDistressTimer(), 20.0f);
        }
    }
    EXPECT_LE(peakShips, mostShips);
    EXPECT_GT(shipsSeen.size(), startShips + 50) << "the bases launch ships all day";
    EXPECT_LT(map->lists().ships.size(), shipsSeen.size() / 2) << "most launched ships also leave the map";
    EXPECT_EQ(player().account().getCredits(), credits);
}

} // namespace
