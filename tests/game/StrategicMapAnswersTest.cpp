#include "game/GameFixture.h"
#include "game/StrategicMap.h"
#include "world/WorldFactory.h"

namespace {

// The world in space is given the map's world face, not the map itself, and loses it with space.
class StrategicMapAnswers : public GameFixture
{
protected:
    WorldFactory& enterSpace()
    {
        game.enter();
        game.setGameMode(GameMode::Overworld);
        game.launchFromOverworld(false);
        return *game.getWorld();
    }
};

TEST_F(StrategicMapAnswers, TheWorldInSpaceAsksTheMapsWorldFace)
{
    WorldFactory& world = enterSpace();
    ASSERT_NE(game.getOverworld(), nullptr);
    EXPECT_EQ(world.getOverworld(), &game.getOverworld()->worldLink());
    EXPECT_TRUE(logged("map: world set"));
}

} // namespace
