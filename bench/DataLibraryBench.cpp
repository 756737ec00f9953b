// Loading the whole shipped definition set through the library, beside a bare rapidxml parse of the
// same files read the same way (whole file, line breaks removed): the difference is what building
// the records, the kind tests, the Mod pass over missing folders and the firepower sums cost.

#include "data/DataLibrary.h"
#include "framework/FileHelpers.h"
#include "framework/XmlRead.h"

#include <benchmark/benchmark.h>
#include <rapidxml/rapidxml.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::string contentFolder = KESTRAVA_SOURCE_DIR "/content";

struct DefinitionFile
{
    std::string folder;
    std::string name;
};

std::vector<DefinitionFile> shippedDefinitionFiles()
{
    std::vector<DefinitionFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(contentFolder + "/Data"))
        if (entry.is_regular_file() && entry.path().extension() == ".xml")
            files.push_back({entry.path().parent_path().string(), entry.path().filename().string()});
    return files;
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
    const std::vector<DefinitionFile> files = shippedDefinitionFiles();
    for (auto _ : state) {
        for (const DefinitionFile& file : files) {
            std::vector<char> text = readFileForXml(file.folder, file.name);
            rapidxml::xml_document<char> document;
            document.parse<0>(text.data());
            benchmark::DoNotOptimize(document.first_node());
        }
    }
    state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BareRapidxmlParse)->Unit(benchmark::kMillisecond);

} // namespace
