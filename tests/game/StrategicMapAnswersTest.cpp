#include "data/WeaponMounts.h"
#include "game/GameFixture.h"
#include "world/WorldFactory.h"

namespace {

// The world in space asks the game state's strategic map; a map without a player map ship gives the answers
// of one: no status lines, an encounter factor of 1, no markers and no turret mounts kept for a ship.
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

TEST_F(StrategicMapAnswers, TheWorldsPassedQuestionsGetTheAnswersOfAMapWithoutAPlayerShip)
{
    WorldFactory& world = enterSpace();
    ASSERT_EQ(world.getOverworld(), game.getOverworld());

    EXPECT_TRUE(world.getOverworldRelays().getMissionStatusLines().empty());
    EXPECT_FLOAT_EQ(world.getOverworldRelays().getPlayerEncounterFactor(), 1);
    std::vector<Ogre::Vector3> positions;
    std::vector<int> codes;
    world.getOverworldRelays().fillEncounterLists(positions, codes);
    world.getOverworldRelays().fillEncounterLists2(positions, codes);
    EXPECT_TRUE(positions.empty());
    EXPECT_TRUE(codes.empty());
    EXPECT_TRUE(game.getOverworld()->getFollowersOfPhysical(nullptr).empty());
}

} // namespace
