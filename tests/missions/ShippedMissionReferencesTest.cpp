// What the shipped mission files and cutscenes name by identifier is shipped: each hull, platform, debris, pod,
// area, explosion, spawner, upgrade, research, track, scenario and faction among the shipped definitions, each
// map, cutscene and title screen among the shipped files, and each command whose key a text line shows among
// the commands of its set; and each place a mission definition names lies on the shipped start map. A name that
// matches nothing spawns, unlocks, plays or shows nothing in the game without a word, and the played-through cases
// cannot tell: they stand hand-made hulls in under the names the files give, and never read a text. A board job
// listed at a base the map lacks is offered by no board at all. And the guide's hint that a mission file opens
// (its "missionFileNumber") is a shipped topic about that file's mission. No mission saves the game before it pays.
#include "data/AreaOfEffect_LibraryObject.h"
#include "data/CargoPod_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Debris_LibraryObject.h"
#include "data/EnemySpawner_LibraryObject.h"
#include "data/Explosion_LibraryObject.h"
#include "data/Faction_LibraryObject.h"
#include "data/GuideTopicList_LibraryObject.h"
#include "data/GuideTopic_LibraryObject.h"
#include "data/InstantActionScenario_LibraryObject.h"
#include "data/Mission_LibraryObject.h"
#include "data/Music_LibraryObject.h"
#include "data/Research_LibraryObject.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/NameTablesControls.h"
#include "framework/NameTablesMissions.h"
#include "framework/XmlDocument.h"
#include "framework/XmlRead.h"
#include "support/ScopedBaseFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string_view>

namespace {

const std::string shippedContent = KESTRAVA_SOURCE_DIR "/content";

using Known = std::function<bool(const std::string&)>;

template <class Record>
Known definedIn(const DefinitionList<Record>& list)
{
    return [&list](const std::string& identifier) {
        const std::uint32_t hash = hashString(identifier);
        return std::any_of(list.begin(), list.end(),
                           [hash](const auto& record) { return record->objectIDHash == hash; });
    };
}

Known fileIn(const std::string& folder)
{
    return [folder](const std::string& name) {
        return std::filesystem::is_regular_file(shippedContent + "/" + folder + "/" + name + ".xml");
    };
}

// The file names (with ".xml") of a shipped content folder.
std::vector<std::string> filesOf(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(shippedContent + "/" + folder))
        if (entry.path().extension() == ".xml")
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The command sets a text line may show a key of (its second attribute), each with its commands (the third).
const std::pair<std::string_view, const NameTable*> commandSets[] = {
    {"command_common", &commonCommandNames},
    {"ship_command", &shipCommandNames},
    {"tactical_command", &tacticalCommandNames},
};

// Every line below the node that names a command set names a command of that set.
void expectKnownCommands(const XmlNode* node, const std::string& file)
{
    for (const XmlNode* child = node->first_node(); child; child = child->next_sibling()) {
        const auto* text = child->first_attribute();
        const auto* set = text ? text->next_attribute() : nullptr;
        for (const auto& [setName, commands] : commandSets) {
            if (!set || std::string_view(set->value(), set->value_size()) != setName)
                continue;
            const auto* command = set->next_attribute();
            const std::string name = command ? std::string(command->value(), command->value_size()) : "";
            EXPECT_TRUE(std::find(commands->begin(), commands->end(), name) != commands->end())
                << file << ": " << child->name() << " shows the key of " << setName << " '" << name << "'";
        }
        expectKnownCommands(child, file);
    }
}

// The map object kinds by the element that holds them in a map file, each with its location kind's name.
const std::pair<std::string_view, std::string_view> mapElementKinds[] = {
    {"sun_Object", "sun"},
    {"gate_Object", "gate"},
    {"asteroidField_Object", "asteroid_field"},
    {"debrisField_Object", "debris_field"},
    {"radiation_Object", "radiation"},
    {"base_Object", "base"},
    {"platform_Object", "platform"},
    {"asteroid_Object", "asteroid"},
    {"cargoPod_Object", "cargo_pod"},
    {"ship_Object", "ship"},
    {"misc_Object", "misc"},
};

using PlacesByKind = std::map<std::string, std::set<std::string>, std::less<>>;

// The names of the map objects below the node (objects hold others: a sun its gates, a field its radiation), by
// location kind.
void collectPlaces(const XmlNode* node, PlacesByKind& places)
{
    for (const XmlNode* child = node->first_node(); child; child = child->next_sibling()) {
        const std::string_view element(child->name(), child->name_size());
        for (const auto& [name, kind] : mapElementKinds)
            if (element == name)
                if (const XmlNode* objectName = child->first_node("name"))
                    places[std::string(kind)].insert(readXmlString(objectName));
        collectPlaces(child, places);
    }
}

// Every command a guide topic shows the key of is a command of its set ("none" shows no key).
void expectKnownTopicCommands(const GuideTopic_LibraryObject& topic)
{
    for (std::size_t i = 0; i < topic.commandTypeName.size() && i < topic.commandIDName.size(); ++i) {
        if (topic.commandTypeName[i] == "none")
            continue;
        const auto set = std::find_if(std::begin(commandSets), std::end(commandSets),
                                      [&](const auto& entry) { return entry.first == topic.commandTypeName[i]; });
        ASSERT_NE(set, std::end(commandSets)) << topic.objectID << ": set " << topic.commandTypeName[i];
        const NameTable& commands = *set->second;
        EXPECT_TRUE(std::find(commands.begin(), commands.end(), topic.commandIDName[i]) != commands.end())
            << topic.objectID << ": " << topic.commandTypeName[i] << " '" << topic.commandIDName[i] << "'";
    }
}

struct Reference
{
    const char* element;
    Known known;
};

class ShippedMissionReferencesTest : public ::testing::Test
{
protected:
    ScopedBaseFolder content{shippedContent};
    DataLibrary library;

    std::vector<Reference> references() const
    {
        const Known faction = definedIn(library.factions);
        const Known research = definedIn(library.research);
        const Known sector = fileIn("Data/MainGame");
        const Known cutscene = fileIn("Data/MainGame/Cutscenes");
        return {
            {"shipID", definedIn(library.ships)},
            {"stationID", definedIn(library.stations)},
            {"debrisID", definedIn(library.debris)},
            {"cargoPodID", definedIn(library.cargoPods)},
            {"areaOFEffectID", definedIn(library.areaOfEffects)},
            {"explosionID", definedIn(library.explosions)},
            {"enemyID", definedIn(library.enemySpawners)},
            {"upgradeID", definedIn(library.shipUpgrades)},
            {"musicID", definedIn(library.music)},
            {"scenarioID", definedIn(library.instantActionScenarios)},
            {"researchID", research},
            {"newResearchID", research},
            {"faction", faction},
            {"factionName", faction},
            {"spawnFaction", faction},
            {"firstFaction", faction},
            {"secondFaction", faction},
            {"swapToFactionID", faction},
            {"originalFactionID", faction},
            {"missionFactionID", faction},
            {"newMapName", sector},
            {"linkedMap", sector},
            {"preCutscene", cutscene},
            {"postCutscene", cutscene},
            {"screenID", fileIn("Data/IntroScreens")},
        };
    }

    // Every element of that name at any depth below the node, by its first attribute, is known.
    void expectKnown(const XmlNode* node, const Reference& reference, const std::string& file) const
    {
        for (const XmlNode* child = node->first_node(); child; child = child->next_sibling()) {
            if (std::string_view(child->name(), child->name_size()) == reference.element) {
                const std::string name = readXmlString(child);
                EXPECT_TRUE(reference.known(name)) << file << ": " << reference.element << " " << name;
            }
            expectKnown(child, reference, file);
        }
    }

    void expectFolderKnown(const std::string& folder) const
    {
        const std::vector<std::string> files = filesOf(folder);
        ASSERT_FALSE(files.empty()) << folder;
        for (const std::string& file : files) {
            XmlDocument document;
            ASSERT_TRUE(document.load(folder, file)) << file;
            for (const Reference& reference : references())
                expectKnown(&document.document(), reference, file);
            expectKnownCommands(&document.document(), file);
        }
    }
};

} // namespace

TEST_F(ShippedMissionReferencesTest, EveryNameAMissionFileGivesIsShipped)
{
    expectFolderKnown("Data/MainGame/Missions");
    expectFolderKnown("Data/InstantAction/Scenarios/Missions");
}

TEST_F(ShippedMissionReferencesTest, EveryNameACutsceneGivesIsShipped)
{
    expectFolderKnown("Data/MainGame/Cutscenes");
}

TEST_F(ShippedMissionReferencesTest, EveryPlaceAMissionDefinitionNamesIsOnTheStartMap)
{
    XmlDocument map;
    ASSERT_TRUE(map.load("Data/MainGame", "00-overworld.xml"));
    PlacesByKind places;
    collectPlaces(&map.document(), places);
    const std::set<std::string>& bases = places["base"];
    ASSERT_FALSE(bases.empty());
    ASSERT_FALSE(library.missions.empty());
    for (const auto& mission : library.missions) {
        SCOPED_TRACE(mission->sourceFileName);
        // The board that lists it, the base that issues it and the base a run ends at are bases; an empty name
        // is filled in by the board that lists it.
        for (const std::string* base :
             {&mission->missionListLocation, &mission->missionOriginLocation, &mission->missionDestinationLocation})
            EXPECT_TRUE(base->empty() || bases.count(*base)) << "no base named '" << *base << "'";
        if (mission->missionLocation.empty())
            continue;
        const std::string kind = missionLocationTypeNames.holds(mission->missionLocationType)
                                     ? missionLocationTypeNames.textOf(mission->missionLocationType)
                                     : "";
        bool found = false;
        for (const auto& [placeKind, names] : places)
            found = found || ((kind.empty() || kind == placeKind) && names.count(mission->missionLocation));
        EXPECT_TRUE(found) << "no " << (kind.empty() ? "object" : kind) << " named '" << mission->missionLocation
                           << "'";
    }
}

// A mission file's number n (0 to 7) opens the guide's hints page at the topic "mission" + n: that topic is
// shipped, listed on the page (a topic off the list is never shown), named after the file's mission and shows
// known keys; two files never share one, and no hint topic waits for a file that is not there. A file with no
// topic of its own gives no number and opens the page at its first hint.
TEST_F(ShippedMissionReferencesTest, EachMissionFilesGuideHintIsAShippedTopicAboutItsMission)
{
    const GuideTopicList_LibraryObject* hints = library.getGuideTopicList(hashString("tipsAndTricks"));
    ASSERT_NE(hints, nullptr);
    std::map<std::string, std::string> claimed; // topic -> file
    for (const std::string& file : filesOf("Data/MainGame/Missions")) {
        XmlDocument document;
        ASSERT_TRUE(document.load("Data/MainGame/Missions", file)) << file;
        const XmlNode* number = document.find("missionFileNumber");
        if (!number)
            continue;
        const int n = readXmlInt(number);
        ASSERT_TRUE(n >= 0 && n <= 7) << file << " gives " << n << ", which opens no topic of its own";
        const std::string topicID = "mission" + std::to_string(n);
        EXPECT_TRUE(claimed.emplace(topicID, file).second) << file << " and " << claimed[topicID] << ": " << topicID;
        const GuideTopic_LibraryObject* topic = library.getGuideTopic(hashString(topicID));
        ASSERT_NE(topic, nullptr) << file << ": " << topicID;
        const XmlNode* name = document.find("missionName");
        ASSERT_NE(name, nullptr) << file;
        EXPECT_EQ(topic->topicName, "Mission: " + readXmlString(name)) << file;
        EXPECT_NE(std::find(hints->topicIDs.begin(), hints->topicIDs.end(), topic->objectIDHash), hints->topicIDs.end())
            << topicID << " is not on the hints page";
        expectKnownTopicCommands(*topic);
    }
    for (int n = 0; n <= 7; ++n) {
        const GuideTopic_LibraryObject* topic = library.getGuideTopic(hashString("mission" + std::to_string(n)));
        EXPECT_TRUE(!topic || claimed.count(topic->objectID)) << "mission" << n << " is about no shipped file";
    }
}

// A mission's end runs its triggers before it pays its rewards, so a save among those triggers would be written
// without the pay: a player loading it would find the mission done and its credits missing. Such a save belongs
// to the next mission's start.
TEST_F(ShippedMissionReferencesTest, NoMissionSavesTheGameBeforeItPays)
{
    const auto named = [](const XmlNode* node, std::string_view name) {
        return std::string_view(node->name(), node->name_size()) == name;
    };
    for (const std::string& folder : {"Data/MainGame/Missions", "Data/InstantAction/Scenarios/Missions"}) {
        for (const std::string& file : filesOf(folder)) {
            XmlDocument document;
            ASSERT_TRUE(document.load(folder, file)) << file;
            for (const XmlNode* mission = document.document().first_node("mission"); mission;
                 mission = mission->next_sibling("mission")) {
                bool saves = false;
                bool pays = false;
                for (const XmlNode* child = mission->first_node(); child; child = child->next_sibling()) {
                    const XmlNode* type = child->first_node("triggerType");
                    saves = saves || (named(child, "postTrigger") && type && readXmlString(type) == "trigger_save");
                    pays = pays || named(child, "reward");
                }
                const XmlNode* number = mission->first_node("missionNumber");
                EXPECT_FALSE(saves && pays) << file << ", mission " << (number ? readXmlString(number) : "?");
            }
        }
    }
}
