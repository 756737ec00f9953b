// The game state's comms paths: a hail is refused with "deny00" when the comms dialog cannot talk to the
// target; the world's remarks reach the HUD strip, and a line not meant
// for the HUD opens the comms window over the current mode.
#include "game/SectorFixture.h"

namespace {

class GameStateComms : public SectorFixture
{
protected:
    GameStateComms()
    {
        shell.cues = new InterfaceSoundCues(
            [this](const std::string& name) {
                cuesPlayed.push_back(name);
                return nullptr;
            },
            true);
        shell.cues->setEnabled(true);
    }
    bool played(const std::string& name) const
    {
        return std::find(cuesPlayed.begin(), cuesPlayed.end(), name) != cuesPlayed.end();
    }

    std::vector<std::string> cuesPlayed;
};

TEST_F(GameStateComms, AHailAtAnObjectThatCannotBeHailedIsRefused)
{
    enterSpaceAsPlayer();
    game.setGameMode(GameMode::Ship);
    game.hailHudTarget();
    EXPECT_TRUE(played("deny00"));
    EXPECT_FALSE(played("commsOn00"));
    EXPECT_EQ(game.getGameMode(), GameMode::Ship);
    game.exit();
}

TEST_F(GameStateComms, TheWorldsRemarksGoToTheHudAndOtherLinesOpenTheWindow)
{
    enterSpaceAsPlayer();
    game.setGameMode(GameMode::Ship);
    Ship* pirate = pirateShip("raider", Ogre::Vector3(0, 0, 500));
    events.clear();
    game.queueComms(pirate, static_cast<int>(DialogType::StopAttackingMe));
    EXPECT_TRUE(logged("comms: hud 39 from raider"));
    game.queueComms(pirate, 51);
    EXPECT_EQ(events.size(), 1u);

    game.sendComms(pirate, DialogType::GreetingCourierAttacker, false, false);
    EXPECT_EQ(game.getGameMode(), GameMode::Comms);
    EXPECT_TRUE(logged("comms: open with raider saying 6"));
    EXPECT_TRUE(played("commsOn00"));
    game.closeComms();
    EXPECT_EQ(game.getGameMode(), GameMode::Ship);
    game.exit();
}

} // namespace
