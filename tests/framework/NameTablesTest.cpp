/*
 * Checks the tables that turn codes into texts and texts back into codes. Each table has a row in
 * allTables giving its expected size, default and lookups, and two parameterised suites run over
 * the rows: one over all of them, the other over those with a text lookup. The plain tests after
 * them pin single entries, the behaviour of defaults outside a table, and the pilot call signs.
 * Changing a table usually means changing its row here as well.
 */
#include "framework/NameTables.h"
#include "framework/Hash.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {
// One row per table: what the file formats rely on (entry count, default of the text lookup, text for a code
// outside the table) and the table's named lookups, so a lookup wired to the wrong table is caught too.
struct TableCase
{
    // Becomes part of the generated test name, so it must be unique among the rows and hold just
    // letters, digits or underscores.
    const char* name;
    // Borrowed; the table has to outlive the tests.
    const NameTable* table;
    // Written by hand instead of being read from the table, so an entry added or lost is noticed.
    int size;
    std::optional<int> fallback;                   // none: the table has no text lookup
    std::function<int(std::string_view)> fromText; // the named text lookup, when it has one
    std::function<std::string(int)> toText;        // the named code lookup, when it has one
    // Expected for a code below zero or past the last entry. Rows that don't set it get this
    // default.
    std::string outside = "N/A";
};

// GoogleTest prints a parameter with this operator; without it a failure would show the row as raw
// bytes.
std::ostream& operator<<(std::ostream& out, const TableCase& row)
{
    return out << row.name;
}

// For key tables without a named code lookup. The empty toText makes textOf ask the table
// directly.
TableCase keys(const char* name, const NameTable& table, int size, int fallback, TextToCode fromText)
{
    return {name, &table, size, fallback, fromText, nullptr};
}

// For key tables with named lookups in both directions.
TableCase keys(const char* name, const NameTable& table, int size, int fallback, TextToCode fromText, CodeToText toText)
{
    return {name, &table, size, fallback, fromText, toText};
}

// For tables that are shown but not read back: with no text lookup there is no default either, and
// the row stays out of the key tests.
TableCase labels(const char* name, const NameTable& table, int size, CodeToText toText, std::string outside = "N/A")
{
    return {name, &table, size, std::nullopt, nullptr, toText, outside};
}

// In a keys row the first number is the entry count and the second the default. A default may be a
// real entry, such as 6 of 15 for objectType, or lie outside the table to mean no value, such as
// 39 of 39 for aiNodeType, 14 of 13 for missionLocationType or -1 for joystickInputType.
const TableCase allTables[] = {
    keys("objectType", objectTypeNames, 15, 6, objectTypeFromText, objectTypeToText),
    keys("collisionShape", collisionShapeNames, 8, 0, collisionShapeFromText, collisionShapeToText),
    keys("sizeClass", sizeClassNames, 9, 1, sizeClassFromText),
    keys("asteroidType", asteroidTypeNames, 2, 0, asteroidTypeFromText),
    keys("shipClass", shipClassNames, 19, 1, shipClassFromText, shipClassToText),
    labels("shipClassUpper", shipClassUpperNames, 19, shipClassUpperText),
    labels("shipClassIcon", shipClassIconImages, 19, shipClassIconImage, ""),
    keys("weightClass", weightClassNames, 3, 1, weightClassFromText),
    labels("weightClassUpper", weightClassUpperNames, 3, weightClassUpperText, "MEDIUM"),
    keys("stationClass", stationClassNames, 11, 0, stationClassFromText),
    keys("sunType", sunTypeNames, 3, 0, sunTypeFromText),
    keys("dockType", dockTypeNames, 4, 0, dockTypeFromText),
    keys("gateState", gateStateNames, 4, 0, gateStateFromText),
    keys("gravityObjectType", gravityObjectTypeNames, 4, 4, gravityObjectTypeFromText),
    keys("effectType", effectTypeNames, 4, 0, effectTypeFromText),
    keys("explosionType", explosionTypeNames, 2, 0, explosionTypeFromText),
    keys("direction", directionNames, 14, 0, directionFromText),
    keys("axis", axisNames, 3, 0, axisFromText),
    keys("factionType", factionTypeNames, 14, 13, factionTypeFromText),
    labels("factionTypeDisplay", factionTypeDisplayNames, 14, factionTypeDisplayName),
    keys("factionRelation", factionRelationNames, 3, 0, factionRelationFromText),
    keys("weaponType", weaponTypeNames, 11, 0, weaponTypeFromText),
    keys("projectileType", projectileTypeNames, 4, 0, projectileTypeFromText),
    keys("projectileWeaponType", projectileWeaponTypeNames, 2, 0, projectileWeaponTypeFromText),
    keys("instantType", instantTypeNames, 3, 0, instantTypeFromText),
    keys("beamType", beamTypeNames, 5, 1, beamTypeFromText),
    keys("missileType", missileTypeNames, 5, 1, missileTypeFromText),
    keys("mineType", mineTypeNames, 2, 0, mineTypeFromText),
    keys("collisionWeaponType", collisionWeaponTypeNames, 3, 0, collisionWeaponTypeFromText),
    keys("recoilParentType", recoilParentTypeNames, 2, 0, recoilParentTypeFromText),
    keys("weaponFire", weaponFireNames, 4, 0, weaponFireFromText),
    keys("turretRole", turretRoleNames, 4, 3, turretRoleFromText),
    keys("shieldType", shieldTypeNames, 2, 0, shieldTypeFromText),
    keys("shipActiveUpgradeType", shipActiveUpgradeTypeNames, 12, 12, shipActiveUpgradeTypeFromText),
    keys("upgradeType", upgradeTypeNames, 4, 3, upgradeTypeFromText),
    keys("upgradeCategory", upgradeCategoryNames, 4, 3, upgradeCategoryFromText),
    labels("upgradeCategoryDisplay", upgradeCategoryDisplayNames, 4, upgradeCategoryDisplayName),
    keys("aiNodeType", aiNodeTypeNames, 39, 39, aiNodeTypeFromText, aiNodeTypeToText),
    keys("aiCommandType", aiCommandTypeNames, 50, 50, aiCommandTypeFromText, aiCommandTypeToText),
    keys("combatAIClass", combatAIClassNames, 6, 2, combatAIClassFromText, combatAIClassToText),
    keys("formationType", formationTypeNames, 11, 1, formationTypeFromText),
    labels("formationTypeDisplay", formationTypeDisplayNames, 11, formationTypeDisplayName),
    keys("objectiveType", objectiveTypeNames, 29, 28, objectiveTypeFromText, objectiveTypeToText),
    labels("objectiveTypeDisplay", objectiveTypeDisplayNames, 29, objectiveTypeDisplayName),
    keys("triggerType", triggerTypeNames, 112, 112, triggerTypeFromText),
    keys("physicalObjectAlteration", physicalObjectAlterationNames, 6, 6, physicalObjectAlterationFromName),
    keys("shipAlteration", shipAlterationNames, 4, 4, shipAlterationFromName),
    keys("rewardType", rewardTypeNames, 6, 2, rewardTypeFromText, rewardTypeToText),
    keys("missionType", missionTypeNames, 37, 37, missionTypeFromText, missionTypeToText),
    labels("missionTypeDisplay", missionTypeDisplayNames, 37, missionTypeDisplayName),
    keys("difficulty", difficultyNames, 5, 5, difficultyFromText, difficultyToText),
    labels("difficultyDisplay", difficultyDisplayNames, 5, difficultyDisplayName),
    keys("dialogType", dialogTypeNames, 51, 50, dialogTypeFromText),
    keys("dialogSpeaker", dialogSpeakerNames, 3, 2, dialogSpeakerFromText),
    keys("cameraCommand", cameraCommandNames, 13, 0, cameraCommandFromText),
    keys("fadeMode", fadeModeNames, 5, 5, fadeModeFromText),
    keys("startType", startTypeNames, 7, 0, startTypeFromText, startTypeToText),
    keys("damageSetting", damageSettingNames, 3, 0, damageSettingFromText, damageSettingToText),
    keys("missionLocationType", missionLocationTypeNames, 13, 14, missionLocationTypeFromText),
    keys("resourceType", resourceTypeNames, 6, 0, resourceTypeFromText, resourceTypeToText),
    keys("marketRole", marketRoleNames, 4, 3, marketRoleFromText, marketRoleToText),
    keys("distressSignal", distressSignalNames, 3, 0, distressSignalFromText, distressSignalToText),
    keys("researchType", researchTypeNames, 2, 0, researchTypeFromText),
    keys("commandType", commandTypeNames, 4, 3, commandTypeFromText),
    keys("commonCommand", commonCommandNames, 25, 25, commonCommandFromText, commonCommandToText),
    // 61 commands: command 60 has a name of its own so that its binding survives a restart.
    keys("shipCommand", shipCommandNames, 61, 61, shipCommandFromText, shipCommandToText),
    keys("tacticalCommand", tacticalCommandNames, 59, 59, tacticalCommandFromText, tacticalCommandToText),
    keys("joystickInputType", joystickInputTypeNames, 4, -1, joystickInputTypeFromText, joystickInputTypeToText),
    keys("shipModeVisualType", shipModeVisualTypeNames, 4, 0, shipModeVisualTypeFromName, shipModeVisualTypeName),
    keys("soundType", soundTypeNames, 4, 0, soundTypeFromText),
    keys("soundEngineSoundType", soundEngineSoundTypeNames, 8, 0, soundEngineSoundTypeFromText),
    {"pilotCallSigns", &pilotCallSigns, 196, std::nullopt, nullptr, nullptr},
};

// Keeps the rows whose fallback is set, which the key tests rely on when they dereference it.
std::vector<TableCase> tablesWithTextLookups()
{
    std::vector<TableCase> rows;
    for (const TableCase& row : allTables) {
        if (row.fromText)
            rows.push_back(row);
    }
    return rows;
}

// Prefers the named lookup, so that function is exercised as well as the table behind it.
std::string textOf(const TableCase& row, int code)
{
    return row.toText ? row.toText(code) : row.table->textOf(code);
}

// Gives the tests readable names such as HoldsItsEntryCount/shipClass in place of a running
// number.
std::string nameOf(const ::testing::TestParamInfo<TableCase>& info)
{
    return info.param.name;
}

// Runs over keys, labels and the call signs alike.
class EveryNameTable : public ::testing::TestWithParam<TableCase>
{};

TEST_P(EveryNameTable, HoldsItsEntryCount)
{
    EXPECT_EQ(GetParam().table->size(), GetParam().size);
}

TEST_P(EveryNameTable, CodeOutsideTheTableGivesTheFixedText)
{
    const TableCase& row = GetParam();
    // Covers both sides of the table, the first code past its end and the extremes of int, where
    // careless index arithmetic would overflow.
    for (int code : {-1, row.size, row.size + 1, INT_MIN, INT_MAX})
        EXPECT_EQ(textOf(row, code), row.outside) << "code " << code;
}

INSTANTIATE_TEST_SUITE_P(NameTables, EveryNameTable, ::testing::ValuesIn(allTables), nameOf);

// Tables of keys, the texts stored in files.
class EveryKeyTable : public ::testing::TestWithParam<TableCase>
{};

TEST_P(EveryKeyTable, UnknownTextGivesTheDefault)
{
    // The near misses are made from the table's own first key, so they stay close to a match
    // whatever the table holds.
    const TableCase& row = GetParam();
    const std::string first = row.table->textOf(0);
    std::string shouted = first;
    // The cast to unsigned char is required, since toupper is undefined for negative values other
    // than EOF.
    for (char& c : shouted)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Padding, a key cut short by one character and a key with an extra null character must all
    // miss. The last one shows that the lookup compares full lengths and does not stop at the
    // null.
    const std::string misses[] = {
        "", "no such entry", first + " ", " " + first, first.substr(0, first.size() - 1), first + '\0'};
    for (const std::string& text : misses)
        EXPECT_EQ(row.fromText(text), *row.fallback) << '"' << text << '"';
    // A key without lower-case letters is unchanged by the loop and would be a true match, so it
    // is left out.
    if (shouted != first) {
        EXPECT_EQ(row.fromText(shouted), *row.fallback) << "case must count";
    }
}

// This also keeps the keys of a table distinct: if two codes shared a text, the lookup could
// return just one of them and the other would fail.
TEST_P(EveryKeyTable, EveryKeyReadsBackAsItsCode)
{
    const TableCase& row = GetParam();
    for (int code = 0; code < row.table->size(); ++code)
        EXPECT_EQ(row.fromText(textOf(row, code)), code) << '"' << textOf(row, code) << '"';
}

// Label tables are left out here; their texts may repeat, as "Hostile" does for three faction
// types.
INSTANTIATE_TEST_SUITE_P(NameTables, EveryKeyTable, ::testing::ValuesIn(tablesWithTextLookups()), nameOf);

TEST(NameTables, TextLookupsMatchExactly)
{
    struct Case
    {
        TextToCode lookup;
        const char* text;
        int expected;
    };
    // Many rows are misses on purpose and expect the default. For shipClass that is 1: "marine"
    // and "dread" miss because they are display words, while the stored key of code 9 is
    // "capture". The number 39 has two meanings: for aiNodeType it is the default past the end,
    // for aiCommandType it is a real entry. Keys match by their stored spelling, so
    // "thrust_foreward" gives 8 and "thrust_forward" gives the default 61.
    const Case cases[] = {
        {objectTypeFromText, "ship", 5},
        {objectTypeFromText, "Ship", 6},
        {shipClassFromText, "fighter", 2},
        {shipClassFromText, "Fighter", 1},
        {shipClassFromText, "fighter ", 1},
        {shipClassFromText, "marine", 1},
        {shipClassFromText, "dread", 1},
        {shipClassFromText, "capture", 9},
        {gravityObjectTypeFromText, "gravity_object_rock_puller", 3},
        {formationTypeFromText, "right line", 2},
        {formationTypeFromText, "right_line", 1},
        {missileTypeFromText, "do-not-use", 0},
        {missileTypeFromText, "do_not_use", 1},
        {beamTypeFromText, "basic_beam", 0},
        {aiNodeTypeFromText, "delivery_cargo_to_position", 39},
        {aiCommandTypeFromText, "deliver_cargo_to_position", 50},
        {aiCommandTypeFromText, "delivery_cargo_to_position", 39},
        {objectiveTypeFromText, "none", 28},
        {objectiveTypeFromText, "Destroy target", 28},
        {objectiveTypeFromText, "destroy_target", 0},
        {rewardTypeFromText, "credits", 2},
        {rewardTypeFromText, "credit", 5},
        {difficultyFromText, "Elite", 5},
        {difficultyFromText, "very_hard", 4},
        {triggerTypeFromText, "create_sun", 51},
        {triggerTypeFromText, "create_sun ", 112},
        {fadeModeFromText, "fade_in_orange", 3},
        {shipCommandFromText, "comms_insult", 59},
        {shipCommandFromText, "thrust_foreward", 8},
        {shipCommandFromText, "thrust_forward", 61},
        {commonCommandFromText, "ability_9", 24},
        {commonCommandFromText, "ability_90", 25},
        {tacticalCommandFromText, "select_grp9", 25},
        {tacticalCommandFromText, "select_grp", 59},
        {joystickInputTypeFromText, "N/A", -1},
        {joystickInputTypeFromText, "joystick_pov", 3},
        // A sound's playback kind is not its category: "fx" is no playback kind.
        {soundEngineSoundTypeFromText, "fx", 0},
        {soundTypeFromText, "looping", 0},
        {upgradeCategoryFromText, "active", 2},
        {upgradeTypeFromText, "active", 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.lookup(c.text), c.expected) << '"' << c.text << '"';
}

TEST(NameTables, LabelsAndImagesDifferFromKeysWhereTheScreensSaySo)
{
    struct Case
    {
        CodeToText lookup;
        int code;
        const char* expected;
    };
    // Labels follow the screens, not the keys. Code 9 has the key "capture" but shows "MARINE",
    // and difficulty 4 has the key "very_hard" but shows "Elite", which is why reading "Elite" as
    // a key misses. Several codes may share a label, as mission types 6 and 7 do with "Escort", so
    // a label cannot be turned back into a code.
    const Case cases[] = {
        {shipClassUpperText, 9, "MARINE"},
        {shipClassUpperText, 15, "DREAD"},
        {shipClassUpperText, 16, "attack_station"},
        {shipClassUpperText, 18, ""},
        {shipClassIconImage, 9, "zlGUI_ship_classes/marine"},
        {shipClassIconImage, 18, ""},
        {shipClassIconImage, -1, ""},
        {weightClassUpperText, -1, "MEDIUM"},
        {shipClassToText, -1, "N/A"},
        {factionTypeDisplayName, 9, "Hostile"},
        {factionTypeDisplayName, 10, "Hostile"},
        {factionTypeDisplayName, 11, "Hostile"},
        {upgradeCategoryDisplayName, 3, "Other Upgrade"},
        {missionTypeDisplayName, 6, "Escort"},
        {missionTypeDisplayName, 7, "Escort"},
        {missionTypeDisplayName, 13, "Destroy Platform"},
        {missionTypeDisplayName, 17, "Destroy Platform"},
        {missionTypeDisplayName, 35, "Free For All"},
        {missionTypeDisplayName, 36, "Team Versus Team"},
        {difficultyDisplayName, 4, "Elite"},
        {joystickInputTypeToText, -1, "N/A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.lookup(c.code), c.expected) << "code " << c.code;
}

TEST(NameTables, ShipCommandSixtyKeepsItsBindingAcrossAWriteAndRead)
{
    const std::string written = shipCommandToText(60);
    // "N/A" would read back as the default 61 and the neighbour's name as 59; in both cases the
    // binding would move to another code.
    EXPECT_NE(written, "N/A");
    EXPECT_NE(written, "comms_insult");
    EXPECT_EQ(shipCommandFromText(written), 60);
    EXPECT_EQ(shipCommandToText(59), "comms_insult");
}

TEST(NameTables, DefaultsPastTheEndWriteAsNotApplicableInsteadOfReadingPastTheTable)
{
    // Defaults that stand for "no value" lie outside their tables; handing one back to the code lookup is safe.
    EXPECT_EQ(difficultyToText(difficultyFromText("Elite")), "N/A");
    // The default 5 is one past the last of the five entries, so holds must refuse it.
    EXPECT_FALSE(difficultyNames.holds(difficultyFromText("Elite")));
    // The defaults of these tables equal their entry counts, 39, 50, 37 and 61, so each lands just
    // past the end, where the code lookup must return its fixed text.
    EXPECT_EQ(aiNodeTypeToText(aiNodeTypeFromText("")), "N/A");
    EXPECT_EQ(aiCommandTypeToText(aiCommandTypeFromText("")), "N/A");
    EXPECT_EQ(missionTypeDisplayName(missionTypeFromText("")), "N/A");
    EXPECT_EQ(shipCommandToText(shipCommandFromText("")), "N/A");
}

TEST(NameTables, PilotCallSignsAreDistinctByTextAndByHash)
{
    // A sector takes a call sign out of its free list by the hash of its text, so two names must never share one.
    std::set<std::uint32_t> hashes;
    for (const char* name : pilotCallSigns) {
        const std::string text = name;
        // Lengths count bytes, without the terminating null; a new name must stay between 6 and
        // 34.
        EXPECT_GE(text.size(), 6u) << text;
        EXPECT_LE(text.size(), 34u) << text;
        // insert reports false when the value is already in the set, so this catches a repeated
        // name as well as two different names with equal hashes.
        EXPECT_TRUE(hashes.insert(hashString(text)).second) << "repeated: " << text;
    }
}
} // namespace
