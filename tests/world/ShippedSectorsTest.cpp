#include "data/DataLibrary.h"
#include "framework/FileHelpers.h"
#include "framework/XmlDocument.h"
#include "ships/Ship.h"
#include "support/FuzzHarness.h"
#include "world/HeadlessScene.h"
#include "world/SectorLoader.h"
#include "world/WorldDoubles.h"
#include "world/WorldQueries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

const std::string sectorFolder = std::string(KESTRAVA_SOURCE_DIR) + "/content/Data/MainGame";
const std::string scenarioFolder = std::string(KESTRAVA_SOURCE_DIR) + "/content/Data/InstantAction/Scenarios";
constexpr float frameSeconds = 1.0f / 60.0f;

std::vector<std::filesystem::path> shippedSectors(const std::string& folder = sectorFolder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".xml")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string textOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped definitions, read once for the whole program (and shared with the fuzzing children).
DataLibrary& shippedLibrary()
{
    static DataLibrary* library = [] {
        setBaseFolder(KESTRAVA_SOURCE_DIR "/content");
        return new DataLibrary();
    }();
    return *library;
}

// Loads the text as the file fileName into a fresh world, steps it and closes it; false when the file was
// refused, whose parse error must name it. Anything else the load throws is a fault: the values and names of
// a file the parser takes are the loader's to make safe.
bool loadAndStep(const std::string& text, const std::string& fileName, int frames)
{
    WorldFixtureParts parts{&shippedLibrary()};
    XmlDocument document;
    try {
        document.parse(text, fileName);
    } catch (const XmlParseError& error) {
        if (std::string(error.what()).find(fileName) == std::string::npos)
            fuzz::fail(std::string("refusal does not name the file: ") + error.what());
        return false;
    }
    parts.world->getLoader().loadSector(document.document(), fileName);
    parts.world->getLoader().finishSectorLoad();
    for (int frame = 0; frame < frames; ++frame)
        parts.world->update(frameSeconds);
    return true;
}

TEST(ShippedSectors, EachLoadsAndRunsForFiveSecondsHeadless)
{
    const auto sectors = shippedSectors();
    ASSERT_GE(sectors.size(), 4u);
    for (const auto& file : sectors) {
        SCOPED_TRACE(file.filename().string());
        EXPECT_TRUE(loadAndStep(textOf(file), file.filename().string(), static_cast<int>(5.0f / frameSeconds)));
    }
}

// Every simulator scenario, the one the docked screens try ships and upgrades in among them, starts a battle:
// each of its objects is built, the player has a ship, and a ship there is hostile to it.
TEST(ShippedSectors, EachSimulatorScenarioHasThePlayersShipAndAnEnemyShip)
{
    const auto scenarios = shippedSectors(scenarioFolder);
    const auto tryOut = std::find_if(scenarios.begin(), scenarios.end(), [](const std::filesystem::path& file) {
        return file.filename() == "z00-testInSimulator.xml";
    });
    EXPECT_NE(tryOut, scenarios.end()) << "no scenario to try ships in";
    for (const auto& file : scenarios) {
        SCOPED_TRACE(file.filename().string());
        WorldFixtureParts parts{&shippedLibrary()};
        XmlDocument document;
        document.parse(textOf(file), file.filename().string());
        SectorLoader& loader = parts.world->getLoader();
        loader.loadSector(document.document(), file.filename().string());
        loader.finishSectorLoad();
        EXPECT_TRUE(loader.getSkipped().empty());
        const Ship* player = parts.world->getQueries().getPlayerShip();
        ASSERT_NE(player, nullptr);
        EXPECT_FALSE(parts.world->getQueries().getHostileShips(player->getFaction()).empty());
        for (int frame = 0; frame < static_cast<int>(1.0f / frameSeconds); ++frame)
            parts.world->update(frameSeconds);
    }
}

TEST(ShippedSectors, MutatedSectorsLoadRunAndCloseOrAreRefusedNamingTheFile)
{
    fuzz::Run run;
    run.name = "sector";
    // The big sector is a seed as it is, but mutating its thousand objects would cost most of the budget.
    constexpr std::size_t mutatedSizeLimit = 20000;
    std::vector<std::string> small;
    for (const auto& file : shippedSectors()) {
        run.seeds.push_back(textOf(file));
        if (run.seeds.back().size() <= mutatedSizeLimit)
            small.push_back(run.seeds.back());
    }
    shippedLibrary();
    headless::scene();
    fuzz::Mutator mutator(small, 20261216);
    const auto failures =
        fuzz::runAll(run, mutator, [](const std::string& text) { loadAndStep(text, "fuzzed.xml", 5); });
    EXPECT_TRUE(failures.empty()) << fuzz::report(failures);
}

} // namespace
