// Loading the whole shipped definition set through the library, beside a bare rapidxml load of the same
// files: the bare side also finds its files by walking the same folders and reads each whole file with its
// own plain reader, so the difference is what building the records, the kind tests, the Mod pass and the
// firepower sums cost.

#include "data/DataLibrary.h"
#include "framework/FileHelpers.h"

#include <benchmark/benchmark.h>
#include <rapidxml/rapidxml.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::string contentFolder = KESTRAVA_SOURCE_DIR "/content";

struct DefinitionFile
{
    std::string folder;
    std::string name;
};

// Every definition file under Data; the sector maps lying directly in Data/MainGame are no definitions.
std::vector<DefinitionFile> shippedDefinitionFiles()
{
    const std::filesystem::path sectorMaps = contentFolder + "/Data/MainGame";
    std::vector<DefinitionFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(contentFolder + "/Data"))
        if (entry.path().extension() == ".xml" && entry.path().parent_path() != sectorMaps)
            files.push_back({entry.path().parent_path().string(), entry.path().filename().string()});
    return files;
}

std::vector<char> plainRead(const DefinitionFile& file)
{
    std::ifstream in(file.folder + "/" + file.name, std::ios::binary);
    std::vector<char> text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    text.push_back('\0');
    return text;
}

void LibraryLoad(benchmark::State& state)
{
    setBaseFolder(contentFolder);
    std::size_t records = 0;
    for (auto _ : state) {
        DataLibrary library;
        records = library.ships.size() + library.sounds.size() + library.factions.size();
        benchmark::DoNotOptimize(records);
    }
    state.counters["files"] = static_cast<double>(shippedDefinitionFiles().size());
}
BENCHMARK(LibraryLoad)->Unit(benchmark::kMillisecond);

void BareRapidxmlParse(benchmark::State& state)
{
    size_t count = 0;
    for (auto _ : state) {
        const std::vector<DefinitionFile> files = shippedDefinitionFiles();
        count = files.size();
        for (const DefinitionFile& file : files) {
            std::vector<char> text = plainRead(file);
            rapidxml::xml_document<char> document;
            document.parse<0>(text.data());
            benchmark::DoNotOptimize(document.first_node());
        }
    }
    state.counters["files"] = static_cast<double>(count);
}
BENCHMARK(BareRapidxmlParse)->Unit(benchmark::kMillisecond);

} // namespace
