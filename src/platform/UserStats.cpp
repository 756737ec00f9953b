/*
 * Holds achievements and integer statistics in two maps and mirrors them in an XML file. init
 * builds a UserStats, loads it and only then makes it the instance that get returns. The setters
 * change memory alone, so nothing reaches the disk until storeStats, and load replaces both maps
 * together or, when the file is damaged, leaves them as they were.
 */
#include "platform/UserStats.h"

#include <rapidxml/rapidxml.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace platform {

namespace {

std::unique_ptr<UserStats>& instance()
{
    static std::unique_ptr<UserStats> stats;
    return stats;
}

// Works character by character, so the ampersands it adds are not escaped again; the parser turns
// the entities back on load.
std::string escape(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string attribute(const rapidxml::xml_node<>* node, const char* name)
{
    const rapidxml::xml_attribute<>* found = node->first_attribute(name);
    return found ? std::string(found->value(), found->value_size()) : std::string();
}

} // namespace

bool UserStats::init(const std::string& fileName)
{
    std::unique_ptr<UserStats> stats(new UserStats(fileName));
    // A failed load drops only the new object; an instance already running stays in place.
    if (!stats->load())
        return false;
    instance() = std::move(stats);
    return true;
}

void UserStats::shutdown()
{
    instance().reset();
}

UserStats* UserStats::get()
{
    return instance().get();
}

// A successful load replaces both maps, so changes not yet stored are lost.
bool UserStats::requestCurrentStats()
{
    return load();
}

bool UserStats::load()
{
    std::ifstream file(fileName, std::ios::binary);
    if (!file) {
        achievements.clear();
        stats.clear();
        return true; // nothing stored yet
    }
    std::vector<char> text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // rapidxml parses in place and needs a zero-terminated buffer that outlives the document; the
    // maps keep copies of the values, so the buffer can go afterwards.
    text.push_back('\0');
    rapidxml::xml_document<> document;
    try {
        document.parse<0>(text.data());
    } catch (const rapidxml::parse_error&) {
        return false;
    }
    const rapidxml::xml_node<>* root = document.first_node("userStats");
    if (!root)
        return false;
    std::map<std::string, bool> readAchievements;
    std::map<std::string, int> readStats;
    for (auto* node = root->first_node("achievement"); node; node = node->next_sibling("achievement"))
        readAchievements[attribute(node, "name")] = attribute(node, "achieved") == "1";
    for (auto* node = root->first_node("stat"); node; node = node->next_sibling("stat")) {
        try {
            // A missing or non-numeric value makes stoi throw and rejects the whole file, while
            // 12x still reads as 12. Of two entries with one name the last wins.
            readStats[attribute(node, "name")] = std::stoi(attribute(node, "value"));
        } catch (const std::exception&) {
            return false;
        }
    }
    achievements = std::move(readAchievements);
    stats = std::move(readStats);
    return true;
}

bool UserStats::setAchievement(const std::string& name)
{
    if (name.empty())
        return false;
    achievements[name] = true;
    return true;
}

bool UserStats::isAchieved(const std::string& name) const
{
    auto found = achievements.find(name);
    return found != achievements.end() && found->second;
}

bool UserStats::setStat(const std::string& name, int value)
{
    if (name.empty())
        return false;
    stats[name] = value;
    return true;
}

bool UserStats::getStat(const std::string& name, int& value) const
{
    auto found = stats.find(name);
    if (found == stats.end())
        return false;
    value = found->second;
    return true;
}

bool UserStats::storeStats()
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path target(fileName);
    // The error is not checked here: without the folder the stream below fails to open, which the
    // check after the flush catches.
    if (target.has_parent_path())
        fs::create_directories(target.parent_path(), error);
    // Sits beside the target, so that the rename stays within one file system.
    fs::path temporary = target;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<userStats>\n";
        for (const auto& entry : achievements) {
            out << "     <achievement name=\"" << escape(entry.first) << "\" achieved=\"" << (entry.second ? 1 : 0)
                << "\"/>\n";
        }
        for (const auto& entry : stats)
            out << "     <stat name=\"" << escape(entry.first) << "\" value=\"" << entry.second << "\"/>\n";
        out << "</userStats>\n";
        // Pushes buffered text out before the check, so that a full disk is noticed while the old
        // file is still untouched.
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temporary, error);
            return false;
        }
    }
    fs::rename(temporary, target, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

} // namespace platform
