// A random player on the whole game: from a seed it plays, step after step, an action a player could take in the
// mode on show, on frames as long as a fast machine's or a slow one's, and after every step checks what must hold
// whatever the player did. The first broken check ends the run with the seed and the steps played, enough to play
// it again (KESTRAVA_SOAK_SEED=<seed> KESTRAVA_SOAK_SEEDS=1 KESTRAVA_SOAK_STEPS=<steps>).
//
// KESTRAVA_SOAK_SEEDS (seeds played, from KESTRAVA_SOAK_SEED on) and KESTRAVA_SOAK_STEPS (steps of each) make
// the run longer than the few short seeds a test run plays.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <utility>
#include <vector>

#include "journeys/JourneyGame.h"
#include "journeys/RandomPlayer.h"

namespace {

// ---- The run's length ------------------------------------------------------------------------------------------

// A test run plays a few short seeds, about a minute in all; the soak variables make it longer.
constexpr int defaultSeeds = 3;
constexpr int defaultSteps = 20;
constexpr unsigned firstDefaultSeed = 1;

int environmentNumber(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text && std::atoi(text) > 0 ? std::atoi(text) : fallback;
}

class RandomPlayerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        game = JourneyGame::get();
        if (!game)
            GTEST_SKIP() << "the whole game needs a display";
    }

    JourneyGame* game = nullptr;
};

} // namespace

TEST_F(RandomPlayerTest, SeededPlayersKeepEveryCheck)
{
    const int seeds = environmentNumber("KESTRAVA_SOAK_SEEDS", defaultSeeds);
    const int stepCount = environmentNumber("KESTRAVA_SOAK_STEPS", defaultSteps);
    const auto first = static_cast<unsigned>(environmentNumber("KESTRAVA_SOAK_SEED", firstDefaultSeed));
    for (unsigned seed = first; seed < first + static_cast<unsigned>(seeds); ++seed) {
        std::cout << "random player: seed " << seed << ", " << stepCount << " steps\n";
        RandomPlayer(*game, seed).play(stepCount);
        if (HasFailure())
            return;
    }
}

// Seeds that once broke a check, each played up to the step that broke it: seed 5 started a New Game at step 55
// from inside a simulator battle, whose menu has no way to the main menu; seed 3 saved in space at step 109 and
// its load gave the map ship the speed of its order in a place.
TEST_F(RandomPlayerTest, SeedsThatOnceBrokeACheckKeepEveryCheck)
{
    const std::vector<std::pair<unsigned, int>> replays = {{5, 55}, {3, 109}};
    for (const auto& [seed, stepCount] : replays) {
        std::cout << "random player: seed " << seed << ", " << stepCount << " steps\n";
        RandomPlayer(*game, seed).play(stepCount);
        if (HasFailure())
            return;
    }
}
