// Reading definition files: the game's XML helpers (line-joining read, in-place parse, values copied
// out as text and numbers; "LoadOnly" stops after the parse) beside a bare rapidxml parse of the
// same files. Two file sets: the
// content/Data tree of the source folder, and a generated set of definition-like files so that the
// figure means something while content/Data is still small.

#include "framework/XmlDocument.h"
#include "framework/XmlRead.h"

#include <benchmark/benchmark.h>
#include <rapidxml/rapidxml.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct FileSet
{
    std::vector<std::string> paths;
    std::size_t bytes = 0;
};

FileSet collect(const fs::path& folder)
{
    FileSet set;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".xml")
            continue;
        set.paths.push_back(it->path().string());
        set.bytes += static_cast<std::size_t>(it->file_size());
    }
    return set;
}

// A ship-like definition: scalar keys, vectors, orientations and repeated groups, one file each.
std::string definitionText(int n)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    auto line = [&](const std::string& s) { text += s + "\n"; };
    line("<objectID attr1=\"bench_ship_" + std::to_string(n) + "\"/>");
    line("<objectType attr1=\"ship\"/>");
    line("<displayName attr1=\"Bench &amp; Ship " + std::to_string(n) + "\"/>");
    for (int k = 0; k < 40; ++k)
        line("<key" + std::to_string(k) + " attr1=\"" + std::to_string(k * 1.25 + n) + "\"/>");
    for (int k = 0; k < 8; ++k)
        line("<point" + std::to_string(k) + " x=\"" + std::to_string(k) + ".5\" y=\"-2.25\" z=\"1e3\"/>");
    line("<orientation w=\"0.7071\" x=\"0\" y=\"0.7071\" z=\"0\"/>");
    for (int g = 0; g < 6; ++g) {
        line("<weaponMount>");
        line("     <mountID attr1=\"mount_" + std::to_string(g) + "\"/>");
        line("     <position x=\"1\" y=\"2\" z=\"3\"/>");
        line("     <orientation w=\"1\" x=\"0\" y=\"0\" z=\"0\"/>");
        line("     <arc attr1=\"45\"/>");
        line("</weaponMount>");
    }
    return text;
}

const FileSet& generatedSet()
{
    static const FileSet set = [] {
        fs::path folder = fs::temp_directory_path() / "kestrava-xml-bench";
        fs::create_directories(folder);
        for (int n = 0; n < 400; ++n)
            std::ofstream(folder / ("ship" + std::to_string(n) + ".xml")) << definitionText(n);
        return collect(folder);
    }();
    return set;
}

const FileSet& contentSet()
{
    static const FileSet set = collect(fs::path(KESTRAVA_SOURCE_DIR) / "content" / "Data");
    return set;
}

// What a definition reader does: every element's value copied out as text and as a number,
// group elements read the same way one level down.
void readValues(const XmlNode* parent, std::size_t& sink)
{
    for (const XmlNode* e = parent->first_node(); e; e = e->next_sibling()) {
        if (e->type() != rapidxml::node_element)
            continue;
        sink += readXmlString(e).size();
        sink += static_cast<std::size_t>(readXmlReal(e));
        if (e->first_node())
            readValues(e, sink);
    }
}

// Touches what the parse produced without converting anything.
void walk(const rapidxml::xml_node<>* parent, std::size_t& sink)
{
    for (const rapidxml::xml_node<>* e = parent->first_node(); e; e = e->next_sibling()) {
        if (const rapidxml::xml_attribute<>* a = e->first_attribute())
            sink += a->value_size();
        if (e->first_node())
            walk(e, sink);
    }
}

void ours(benchmark::State& state, const FileSet& set, bool readAll)
{
    std::size_t sink = 0;
    for (auto _ : state) {
        for (const std::string& path : set.paths) {
            fs::path file(path);
            XmlDocument doc;
            doc.load(file.parent_path().string(), file.filename().string());
            if (readAll)
                readValues(&doc.document(), sink);
            else
                walk(&doc.document(), sink);
        }
    }
    benchmark::DoNotOptimize(sink);
    state.counters["files"] = static_cast<double>(set.paths.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * set.bytes));
}

void bare(benchmark::State& state, const FileSet& set)
{
    std::size_t sink = 0;
    for (auto _ : state) {
        for (const std::string& path : set.paths) {
            std::ifstream in(path, std::ios::binary | std::ios::ate);
            std::vector<char> buffer(static_cast<std::size_t>(in.tellg()) + 1, '\0');
            in.seekg(0);
            in.read(buffer.data(), static_cast<std::streamsize>(buffer.size() - 1));
            rapidxml::xml_document<> doc;
            doc.parse<0>(buffer.data());
            walk(&doc, sink);
        }
    }
    benchmark::DoNotOptimize(sink);
    state.counters["files"] = static_cast<double>(set.paths.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * set.bytes));
}

void GeneratedOurs(benchmark::State& state)
{
    ours(state, generatedSet(), true);
}
void GeneratedOursLoadOnly(benchmark::State& state)
{
    ours(state, generatedSet(), false);
}
void GeneratedBareRapidxml(benchmark::State& state)
{
    bare(state, generatedSet());
}
void ContentDataOurs(benchmark::State& state)
{
    ours(state, contentSet(), true);
}
void ContentDataBareRapidxml(benchmark::State& state)
{
    bare(state, contentSet());
}

} // namespace

BENCHMARK(GeneratedOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(GeneratedOursLoadOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(GeneratedBareRapidxml)->Unit(benchmark::kMillisecond);
BENCHMARK(ContentDataOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(ContentDataBareRapidxml)->Unit(benchmark::kMillisecond);
