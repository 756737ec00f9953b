// What the shipped mission files and cutscenes name by identifier is shipped: each hull, platform, debris, pod,
// area, explosion, spawner, upgrade, research, track, scenario and faction among the shipped definitions, each
// map, cutscene and title screen among the shipped files, and each command whose key a text line shows among
// the commands of its set. A name that matches nothing spawns, unlocks, plays or shows nothing in the game
// without a word, and the played-through cases cannot tell: they stand hand-made hulls in under the names the
// files give, and never read a text.
#include "data/AreaOfEffect_LibraryObject.h"
#include "data/CargoPod_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Debris_LibraryObject.h"
#include "data/EnemySpawner_LibraryObject.h"
#include "data/Explosion_LibraryObject.h"
#include "data/Faction_LibraryObject.h"
#include "data/InstantActionScenario_LibraryObject.h"
#include "data/Music_LibraryObject.h"
#include "data/Research_LibraryObject.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/NameTablesControls.h"
#include "framework/XmlDocument.h"
#include "framework/XmlRead.h"
#include "support/ScopedBaseFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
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
