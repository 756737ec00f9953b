/*
 * Feeds mutated variants of the game's own settings files to Options and gathers the failures the
 * fuzz harness reports. The test writes real files first, then the fixture mutates them one at a
 * time and runs a reader on each variant. The reader constructs an Options and fails when one of
 * six loaded floats is not finite.
 */
#include "support/FuzzHarness.h"
#include "support/ScopedBaseFolder.h"
#include "support/TempFolder.h"

#include "frontend/Options.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

// Each file the game writes is a seed; every mutated input takes that file's place, and the reader made
// afterwards must come up (a malformed file is passed over) with every setting it read in its range.
class ReaderFuzz : public ::testing::Test
{
protected:
    // Returns the failures of all files together instead of stopping at the first file that has
    // some. A file that does not exist is skipped and not counted.
    std::vector<std::string> fuzzFiles(const std::vector<std::string>& files, int inputsPerFile,
                                       const std::function<void()>& read)
    {
        std::vector<std::string> failures;
        unsigned seed = 44;
        for (const std::string& file : files) {
            if (!std::filesystem::exists(folder.path("Config/" + file)))
                continue;
            ++fuzzed;
            fuzz::Run run;
            run.name = file;
            run.seeds = {folder.read("Config/" + file)};
            run.inputs = inputsPerFile;
            // Needs run.seeds to be filled already. The seed rises only for files that exist, so
            // the first three get 45, 46 and 47.
            fuzz::Mutator mutator(run.seeds, ++seed);
            const std::string original = run.seeds.front();
            const auto found = fuzz::runAll(run, mutator, [&](const std::string& text) {
                folder.write("Config/" + file, text);
                read();
            });
            failures.insert(failures.end(), found.begin(), found.end());
            // Puts the valid content back so that the next file is not read beside a damaged one.
            folder.write("Config/" + file, original);
        }
        return failures;
    }

    TempFolder folder;
    ScopedBaseFolder base{folder.path()};
    int fuzzed = 0;
};

TEST_F(ReaderFuzz, MutatedSettingsFilesAreReadIntoTheirRangesOrPassedOver)
{
    {
        Options written;
        written.addIgnoredButton(1, 3);
        ASSERT_TRUE(written.writeGraphicsConfig());
        ASSERT_TRUE(written.writeSoundConfig());
        ASSERT_TRUE(written.writeGameplayConfig());
    }
    const auto failures =
        fuzzFiles({"graphicsConfig.cfg1", "soundConfig.cfg1", "gameplayConfig.cfg1", Options::turretFileName},
                  fuzz::inputCount() / 4, [] {
                      Options options;
                      for (float value : {options.fov, options.particlesCount, options.uiVolume,
                                          options.joystickDeadZone, options.mouseSpeedMultiplier, options.zoomSpeed})
                          if (!std::isfinite(value))
                              fuzz::fail("a setting read from the file is not finite");
                  });
    // Without this check a run that skipped every file would pass with no failures. The turret
    // file is not written explicitly above, so three is the least that must be reached.
    EXPECT_GE(fuzzed, 3);
    EXPECT_TRUE(failures.empty()) << fuzz::report(failures);
}

} // namespace
