/*
 * Checks how faction and mission records are built, both from XML fragments and by their default
 * constructors. The two ways give different results: a default faction has a fixed identity and a
 * neutral look, and a default mission draws a random value. For records read from a fragment, the
 * tests cover fields copied from other fields, words turned into codes and credits summed over
 * nested missions. The mission fragments are parsed with a file name as an extra argument, which
 * the record keeps.
 */
#include "support/XmlRecord.h"

#include "data/Faction_LibraryObject.h"
#include "data/Mission_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/Random.h"

#include <gtest/gtest.h>

namespace {
// Three clearly different colours let a failed comparison show which key a copied colour came
// from.
const Ogre::ColourValue red(1, 0, 0, 1);
const Ogre::ColourValue green(0, 1, 0, 1);
const Ogre::ColourValue white(1, 1, 1, 1);
} // namespace

TEST(FactionRecord, DefaultFactionHasItsFixedIdentityAndNeutralLook)
{
    Faction_LibraryObject faction;
    EXPECT_EQ(faction.objectID, "none");
    // The hash is not that of the objectID: the name is "none" while the hash comes from another
    // text. Looking the default faction up by the hash of its name would not find it.
    EXPECT_EQ(faction.objectIDHash, hashString("f_c_l_r"));
    EXPECT_EQ(faction.factionType, 13);
    EXPECT_EQ(faction.factionName, "Unknown");
    EXPECT_EQ(faction.tacticalMaterial, "Tactical/Neutral");
    EXPECT_EQ(faction.highlightOutlineColor, Ogre::ColourValue(0, 0, 0, 0.8f));
    EXPECT_EQ(faction.factionIconText, "twFactionIcons/noFaction");
}

TEST(FactionRecord, FileWithoutIdentifierIsNamedNoneWithTheHashOfNone)
{
    // Here the hash does match the name "none", so this record and the default faction share a
    // name but differ in their hash. The type word "pirates" yields 13, the same code the default
    // faction has.
    auto faction = parseRecord<Faction_LibraryObject>(R"(<factionType attr1="pirates"/>)");
    EXPECT_EQ(faction.objectID, "none");
    EXPECT_EQ(faction.objectIDHash, hashString("none"));
    EXPECT_EQ(faction.factionType, 13);
}

// Glow, outline and text colour are copied from the wireframe colour right after the key each one
// follows, so a file-built faction never keeps the default faction's outline.
TEST(FactionRecord, ColoursFollowTheWireframeColourUnlessGiven)
{
    struct Case
    {
        const char* keys;
        Ogre::ColourValue glow, outline, text;
    };
    // In the third row the glow is given as green, so the red wireframe goes to outline and text
    // alone. In the second row the text key replaces the copy while glow and outline stay red.
    // With no colour keys the wireframe itself is white, and the copies are white with it.
    const Case cases[] = {
        {R"(<wireframeColor r="1" g="0" b="0" a="1"/>)", red, red, red},
        {R"(<wireframeColor r="1" g="0" b="0" a="1"/><textColor r="0" g="1" b="0" a="1"/>)", red, red, green},
        {R"(<glowColor r="0" g="1" b="0" a="1"/><wireframeColor r="1" g="0" b="0" a="1"/>)", green, red, red},
        {"", white, white, white},
    };
    for (const Case& c : cases) {
        auto faction = parseRecord<Faction_LibraryObject>(std::string(R"(<factionID attr1="f"/>)") + c.keys);
        EXPECT_EQ(faction.glowColor, c.glow) << c.keys;
        EXPECT_EQ(faction.highlightOutlineColor, c.outline) << c.keys;
        EXPECT_EQ(faction.textColor, c.text) << c.keys;
    }
}

TEST(FactionRecord, EditorTextFollowsTheNameAndMusicKeepsOrder)
{
    auto faction = parseRecord<Faction_LibraryObject>(
        R"(<factionID attr1="tsf"/><factionName attr1="Terran Fleet"/><factionType attr1="military"/>)"
        R"(<factionBaseMusic attr1="a"/><factionBaseMusic attr1="b"/><factionBaseMusic attr1="c"/>)");
    EXPECT_EQ(faction.instantEditorText, "Terran Fleet");
    EXPECT_EQ(faction.factionType, 1);
    EXPECT_EQ(faction.factionBaseMusic,
              (std::vector<std::uint32_t>{hashString("a"), hashString("b"), hashString("c")}));
    // An editor text of its own wins over the copy of the faction name; without one, as above, the
    // name is used.
    auto named = parseRecord<Faction_LibraryObject>(R"(<factionName attr1="A"/><instantEditorText attr1="B"/>)");
    EXPECT_EQ(named.instantEditorText, "B");
}

TEST(MissionRecord, FileWithOnlyAnIdentifierHasTheDefaults)
{
    // The file name is not part of the XML. It is handed over beside the fragment and shows up
    // unchanged in sourceFileName.
    auto mission = parseRecord<Mission_LibraryObject>(R"(<objectID attr1="m1"/>)", std::string("m1.xml"));
    EXPECT_EQ(mission.objectIDHash, hashString("m1"));
    EXPECT_EQ(mission.sourceFileName, "m1.xml");
    EXPECT_TRUE(mission.bCanBeCancelled);
    EXPECT_TRUE(mission.bRepeatable);
    EXPECT_FALSE(mission.bNoMarker);
    EXPECT_EQ(mission.missionDifficulty, 2);
    EXPECT_EQ(mission.minimumShipClass, 19);
    EXPECT_EQ(mission.missionLocationType, 14);
    EXPECT_EQ(mission.creditReward, 0);
}

TEST(MissionRecord, KeysWithTheirOwnRules)
{
    struct Case
    {
        const char* keys;
        bool completedOnNextOverworldMode;
        bool completeOnNextDock;
        int gates;
        int minimumShipClass;
        int missionType;
    };
    // The two completion flags read numbers differently: -1 sets the overworld flag but leaves the
    // dock flag false, while 1 sets the latter. The gate count is cut from 3.7 to 3. Unknown words
    // do not fall back to the default of a missing key: "galleon" gives 1 where no key gives 19,
    // and "picnic" gives 37 where no key gives 0.
    const Case cases[] = {
        {R"(<bCompletedOnNextOverworldMode attr1="-1"/><bCompleteOnNextDock attr1="-1"/>)", true, false, 0, 19, 0},
        {R"(<bCompletedOnNextOverworldMode attr1="0"/><bCompleteOnNextDock attr1="1"/>)", false, true, 0, 19, 0},
        {R"(<gatesPassedRequired attr1="3.7"/><minimumShipClass attr1="galleon"/>)", false, false, 3, 1, 0},
        {R"(<minimumShipClass attr1="frigate"/><missionType attr1="courier"/>)", false, false, 0, 8, 5},
        {R"(<missionType attr1="picnic"/>)", false, false, 0, 19, 37},
    };
    for (const Case& c : cases) {
        auto mission =
            parseRecord<Mission_LibraryObject>(std::string(R"(<objectID attr1="m"/>)") + c.keys, std::string("m.xml"));
        EXPECT_EQ(mission.bCompletedOnNextOverworldMode, c.completedOnNextOverworldMode) << c.keys;
        EXPECT_EQ(mission.bCompleteOnNextDock, c.completeOnNextDock) << c.keys;
        EXPECT_EQ(mission.gatesPassedRequired, c.gates) << c.keys;
        EXPECT_EQ(mission.minimumShipClass, c.minimumShipClass) << c.keys;
        EXPECT_EQ(mission.missionType, c.missionType) << c.keys;
    }
}

// What a story job pays shows on the board before it is taken: the credits its own missions grant on success
// are summed, whichever mission grants them; other rewards and the board's own reward are not among them.
TEST(MissionRecord, ScriptedCreditsAreTheCreditRewardsOfTheFilesMissions)
{
    const std::string credit = R"(<reward><rewardType attr1="credit"/><credits attr1="500"/></reward>)";
    const std::string station = R"(<reward><rewardType attr1="station"/><stationID attr1="depot"/></reward>)";
    struct Case
    {
        std::string body;
        int credits;
    };
    // The creditReward of 300 belongs to the job on the board and adds nothing. In the fourth row
    // the first mission lists a station before its credits, and the sum is still 500 + 500 = 1000,
    // so the search goes past other kinds of reward and over both missions.
    const Case cases[] = {
        {"", 0},
        {R"(<creditReward attr1="300"/>)", 0},
        {"<mission>" + credit + "</mission>", 500},
        {"<mission>" + station + credit + "</mission><mission>" + credit + "</mission>", 1000},
        {"<mission>" + station + "</mission>", 0},
    };
    for (const Case& c : cases) {
        auto mission = parseRecord<Mission_LibraryObject>(R"(<objectID attr1="m"/>)" + c.body, std::string("m.xml"));
        EXPECT_EQ(mission.scriptedCredits, c.credits) << c.body;
    }
}

TEST(MissionRecord, TextListsKeepDocumentOrderWhereverTheyStand)
{
    // One description stands before the identifier and the other after the name, so the position
    // among other keys must not matter. The overworld text goes into a list of its own.
    auto mission = parseRecord<Mission_LibraryObject>(
        R"(<missionDescriptionText attr1="first"/><objectID attr1="m"/><missionOverworldText attr1="map"/>)"
        R"(<missionName attr1="Run"/><missionDescriptionText attr1="second"/>)",
        std::string("m.xml"));
    EXPECT_EQ(mission.missionDescriptionText, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(mission.missionOverworldText, (std::vector<std::string>{"map"}));
}

TEST(MissionRecord, GeneratedMissionDrawsItsRandomValueFromFiveToFourteen)
{
    // A fixed seed makes the fifty draws the same on each run, so a value out of range can be
    // reproduced.
    seedRandom(7);
    for (int i = 0; i < 50; ++i) {
        // The default constructor stands for a mission made without a file: it has no identifier
        // and no file name, and draws its random value while it is built.
        Mission_LibraryObject mission;
        EXPECT_TRUE(mission.objectID.empty());
        EXPECT_TRUE(mission.sourceFileName.empty());
        EXPECT_EQ(mission.missionDifficulty, 2);
        EXPECT_GE(mission.runtimeRandomValue, 5.0f);
        EXPECT_LE(mission.runtimeRandomValue, 14.0f);
        // The value is a float but must be whole. Casting to int and back drops a fraction, so a
        // draw such as 7.5 would come back as 7 and fail.
        EXPECT_EQ(mission.runtimeRandomValue, static_cast<float>(static_cast<int>(mission.runtimeRandomValue)));
    }
}
