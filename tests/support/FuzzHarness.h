#pragma once
// Seeded fuzzing of a file reader for the tests: mutates the seed files (duplicated, dropped and spliced
// elements, extreme or foreign attribute values, cut or repeated bytes, deep nesting) and hands each input to
// a check that runs in a child process of its own, so that a crash, an abort or a hang (the child is stopped
// after timeoutSeconds) is a failure of that input instead of the end of the test program. A failing input is
// saved under "fuzz-failures" in the working folder and its file name is in the failure's line.
// The same seed, seed files and count give the same inputs. Mutator's seeds must not be empty.

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace fuzz {

// Mutated inputs of one run: small enough for every run of the suite; "KESTRAVA_FUZZ_INPUTS" sets more for a
// long run (the same seed gives the same first inputs, so a long run extends a short one).
inline int inputCount()
{
    const char* value = std::getenv("KESTRAVA_FUZZ_INPUTS");
    return value ? std::atoi(value) : 200;
}

// Elements nested that deep, each "<n>" closed in order: far deeper than any reader takes.
inline std::string deepNest(std::size_t depth)
{
    std::string open;
    std::string close;
    for (std::size_t i = 0; i < depth; ++i) {
        open += "<n>";
        close += "</n>";
    }
    return open + close;
}

// Inputs that once hid such a nest from the depth count that guards the parser, run in every run after the seeds:
// a quote inside an element's name (once taken for a value with no end) and unknown "<!" markup with an unclosed
// '[' (once read past the '>' where the parser ends it).
inline std::vector<std::string> hiddenNests()
{
    const std::string nest = deepNest(300000);
    return {"<sector\"Settings attr1=\"1\">" + nest + "</sector\"Settings>", "<!x [>" + nest};
}

struct Run
{
    std::string name;               // names the saved failures: "<name>-<input>.txt"
    std::vector<std::string> seeds; // the seed files' texts, each run unchanged first
    int inputs = inputCount();      // mutated inputs after the seeds
    unsigned timeoutSeconds = 20;
};

// A check answers normally for an input it read or refused as it should; anything else (an exception, a
// crash, a hang, a call of fail) fails the input. The message goes to the test's output.
inline void fail(const std::string& message)
{
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(stderr);
    _exit(3);
}

class Mutator
{
public:
    Mutator(const std::vector<std::string>& seeds, unsigned seed) : seeds(seeds), random(seed) {}

    std::string next()
    {
        std::string text = seeds[pick(seeds.size())];
        const int steps = 1 + static_cast<int>(pick(3));
        for (int i = 0; i < steps; ++i)
            mutate(text);
        // Now and then nested deeper than any reader takes; last, since the other mutations scan the text.
        if (pick(80) == 0)
            nest(text, 300000);
        return text;
    }

private:
    std::size_t pick(std::size_t count)
    {
        return count ? std::uniform_int_distribution<std::size_t>(0, count - 1)(random) : 0;
    }

    using Span = std::pair<std::size_t, std::size_t>;

    // The spans [begin, end) of every piece that starts with open and ends with the next close after it.
    static std::vector<Span> spans(const std::string& text, const std::string& open, const std::string& close)
    {
        std::vector<Span> found;
        for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
            const std::size_t end = text.find(close, at + open.size());
            if (end == std::string::npos)
                break;
            found.emplace_back(at, end + close.size());
        }
        return found;
    }

    // Every element written as "<name>...</name>" (a start tag without attributes); with suffix, only the names
    // ending in it.
    static std::vector<Span> elements(const std::string& text, const std::string& suffix = "")
    {
        std::vector<Span> found;
        for (const auto& [begin, end] : spans(text, "<", ">")) {
            const std::string name = text.substr(begin + 1, end - begin - 2);
            if (name.empty() || name.find_first_of("/?! \t\n\"'=<") != std::string::npos)
                continue;
            if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            const std::size_t close = text.find("</" + name + ">", end);
            if (close != std::string::npos)
                found.emplace_back(begin, close + name.size() + 3);
        }
        return found;
    }

    static std::string textOf(const std::string& text, const Span& span)
    {
        return text.substr(span.first, span.second - span.first);
    }

    void mutate(std::string& text)
    {
        switch (pick(8)) {
        case 0:
        case 1:
            return duplicateElement(text);
        case 2:
        case 3:
            return replaceValue(text);
        case 4:
            return dropTag(text);
        case 5:
            return spliceFromAnotherSeed(text);
        case 6:
            return mangleBytes(text);
        default:
            return nest(text, 1 + pick(40));
        }
    }

    void duplicateElement(std::string& text)
    {
        const auto found = elements(text);
        if (found.empty())
            return mangleBytes(text);
        const auto [begin, end] = found[pick(found.size())];
        text.insert(end, text.substr(begin, end - begin));
    }

    void replaceValue(std::string& text)
    {
        static const char* const extremes[] = {"nan",        "-nan",           "inf",   "-inf", "1e39", "-1e39",
                                               "3.4e38",     "-3.4e38",        "1e30",  "0",    "-1",   "-2147483649",
                                               "2147483648", "99999999999999", "1e-45", "",     " ",    "x",
                                               "&amp;",      "0x10",           "1,5",   "-0"};
        const auto found = spans(text, "=\"", "\"");
        if (found.empty())
            return mangleBytes(text);
        const auto [begin, end] = found[pick(found.size())];
        std::string replacement = std::string("=\"") + extremes[pick(std::size(extremes))] + "\"";
        if (pick(3) == 0) {
            // A value from elsewhere in the seeds: a name, an identifier or a number of another key.
            const std::string& other = seeds[pick(seeds.size())];
            const auto values = spans(other, "=\"", "\"");
            if (!values.empty())
                replacement = textOf(other, values[pick(values.size())]);
        }
        text.replace(begin, end - begin, replacement);
    }

    void dropTag(std::string& text)
    {
        const auto found = spans(text, "<", ">");
        if (found.empty())
            return mangleBytes(text);
        const auto [begin, end] = found[pick(found.size())];
        text.erase(begin, end - begin);
    }

    void spliceFromAnotherSeed(std::string& text)
    {
        const std::string& other = seeds[pick(seeds.size())];
        const auto found = elements(other, "_Object");
        if (found.empty())
            return duplicateElement(text);
        const std::size_t firstTagEnd = text.find('>');
        const std::size_t at = pick(2) || firstTagEnd == std::string::npos ? text.size() : firstTagEnd + 1;
        text.insert(at, textOf(other, found[pick(found.size())]));
    }

    void mangleBytes(std::string& text)
    {
        if (text.empty()) {
            text = "<";
            return;
        }
        const std::size_t at = pick(text.size());
        const std::size_t length = 1 + pick(std::min<std::size_t>(64, text.size() - at));
        switch (pick(3)) {
        case 0:
            text.erase(at, length);
            return;
        case 1:
            text.insert(at, text.substr(at, length));
            return;
        default:
            text[at] = static_cast<char>(pick(256));
        }
    }

    static void nest(std::string& text, std::size_t depth)
    {
        const std::size_t firstTagEnd = text.find('>');
        text.insert(firstTagEnd == std::string::npos ? 0 : firstTagEnd + 1, deepNest(depth));
    }

    const std::vector<std::string>& seeds;
    std::mt19937 random;
};

// Runs the check on one input in a child; answers an empty string when it passed, else why it failed.
inline std::string runInChild(const std::string& input, unsigned timeoutSeconds,
                              const std::function<void(const std::string&)>& check)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        return "fork failed";
    if (child == 0) {
        alarm(timeoutSeconds);
        try {
            check(input);
        } catch (const std::exception& error) {
            fail(std::string("uncaught exception: ") + error.what());
        } catch (...) {
            fail("uncaught exception");
        }
        std::fflush(nullptr);
        _exit(0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return "lost the child";
    if (WIFEXITED(status))
        return WEXITSTATUS(status) == 0 ? std::string() : "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
        return "hang (stopped after " + std::to_string(timeoutSeconds) + " s)";
    return "signal " + std::to_string(WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

// Every seed unchanged, then the hidden nests, then the mutated inputs; answers one line per failing input, naming
// its saved file.
inline std::vector<std::string> runAll(const Run& run, Mutator& mutator,
                                       const std::function<void(const std::string&)>& check)
{
    std::vector<std::string> fixed = run.seeds;
    for (std::string& input : hiddenNests())
        fixed.push_back(std::move(input));
    std::vector<std::string> failures;
    const int total = static_cast<int>(fixed.size()) + run.inputs;
    for (int i = 0; i < total; ++i) {
        const std::string input = i < static_cast<int>(fixed.size()) ? fixed[i] : mutator.next();
        const std::string why = runInChild(input, run.timeoutSeconds, check);
        if (why.empty())
            continue;
        std::filesystem::create_directories("fuzz-failures");
        const std::string saved = "fuzz-failures/" + run.name + "-" + std::to_string(i) + ".txt";
        std::ofstream(saved, std::ios::binary) << input;
        failures.push_back(std::filesystem::absolute(saved).string() + ": " + why);
    }
    return failures;
}

// The failures of runAll, one a line, for the test's message.
inline std::string report(const std::vector<std::string>& failures)
{
    std::string lines = std::to_string(failures.size()) + " inputs failed:\n";
    for (const std::string& failure : failures)
        lines += failure + "\n";
    return lines;
}

} // namespace fuzz
