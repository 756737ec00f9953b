#include "data/UnlockManager.h"
#include "framework/Hash.h"
#include "framework/XmlDocument.h"
#include "support/FuzzHarness.h"
#include "support/ScopedBaseFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// The progress file as the game writes it after some play, the seed of every mutated input: a mutated file
// is read, or refused by a parse error that names it, and the manager it makes saves again.
TEST(UnlockFuzz, MutatedProgressFilesAreReadOrRefusedNamingTheFile)
{
    TempFolder folder;
    ScopedBaseFolder base{folder.path()};
    const std::string path = std::string(UnlockManager::folder) + "/" + UnlockManager::defaultFileName;
    {
        UnlockManager written;
        written.unlockResearch(hashString("laser2"));
        ASSERT_TRUE(written.save());
    }
    fuzz::Run run;
    run.name = "unlock";
    run.seeds = {folder.read(path)};
    fuzz::Mutator mutator(run.seeds, 4401);
    const auto failures = fuzz::runAll(run, mutator, [&](const std::string& text) {
        folder.write(path, text);
        try {
            UnlockManager unlocks;
            if (!unlocks.save())
                fuzz::fail("the progress read back could not be saved");
        } catch (const XmlParseError& error) {
            if (std::string(error.what()).find(UnlockManager::defaultFileName) == std::string::npos)
                fuzz::fail(std::string("refusal does not name the file: ") + error.what());
        }
    });
    EXPECT_TRUE(failures.empty()) << fuzz::report(failures);
}

} // namespace
