#include "game/GameFixture.h"
#include "support/FuzzHarness.h"

namespace {

using SaveHeaderFuzz = GameFixture;

// A save the game wrote is the seed; each mutated save is loaded as the chosen one. It either starts (with a
// start kind the game knows) or returns to the menu with one failure that names the file.
TEST_F(SaveHeaderFuzz, MutatedSavesStartOrReturnToTheMenuNamingTheFile)
{
    game.enter();
    ASSERT_TRUE(game.saveGame("seed", false));
    game.exit();
    fuzz::Run run;
    run.name = "save";
    run.seeds = {folder.read("Save/seed.sav1")};
    fuzz::Mutator mutator(run.seeds, 4402);
    const auto failures = fuzz::runAll(run, mutator, [this](const std::string& text) {
        folder.write("Save/fuzzed.sav1", text);
        shell.saveName = "fuzzed";
        shell.failures.clear();
        game.enter();
        if (game.isPopRequested() &&
            (shell.failures.size() != 1 || shell.failures.front().find("fuzzed.sav1") == std::string::npos))
            fuzz::fail("a refused save is not reported once by its name");
        game.exit();
    });
    EXPECT_TRUE(failures.empty()) << fuzz::report(failures);
}

} // namespace
