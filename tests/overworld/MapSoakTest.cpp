// The start map left to run by itself for 24 map hours: every base, field, platform and ship steps each frame, and
// the map keeps its bases, its bases keep their lists within bounds and their timers within their periods, and
// nothing pays the player.
#include "SavedMapFixture.h"

#include "framework/Random.h"

using namespace maptest;

namespace {

constexpr float frameTime = 0.5f;
constexpr int framesPerMapHour = 3600 * 2;
constexpr int mapHours = 24;
// The longest period a base's timers are set to: the tug's 100 s plus its spread.
constexpr float longestTimer = 130.0f;

class MapSoakTest : public SavedMapFixture
{
protected:
    void stepHour()
    {
        map->frame().setActive(true);
        for (int frame = 0; frame < framesPerMapHour; ++frame)
            map->frame().update(frameTime, frameTime);
    }
};

TEST_F(MapSoakTest, TheStartMapRunsADayByItselfWithinBounds)
{
    seedRandom(2026);
    const std::size_t bases = map->lists().bases.size();
    const std::size_t startShips = map->lists().ships.size();
    const int credits = player().account().getCredits();
    ShipOverworldObject* patrol = ship("Halden Patrol 1");
    ASSERT_NE(patrol, nullptr);
    const Ogre::Vector3 patrolStart = patrol->getPosition();
    // The start map's ships idle until given orders: one trip keeps a ship flying through the run.
    patrol->orderGoToObject(*base("Blackwater Den"));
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
    EXPECT_LE(map->lists().ships.size(), startShips);
    EXPECT_GT(patrol->getPosition().distance(patrolStart), 100.0f) << "the map's ships fly their orders";
    EXPECT_EQ(player().account().getCredits(), credits);
}

} // namespace
