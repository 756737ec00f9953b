/*
 * Checks the records behind the HUD and the game's progression data: spawners, dialogs,
 * characters, research, guide topics and instant action scenarios. Each test passes a short XML
 * text to parseRecord, gets a finished record back and compares its members with literals or with
 * hashString of the text used in the XML. The texts name just the keys under test, so the
 * remaining expectations pin down defaults and fall-backs. The tests share no state and can run in
 * any order.
 */
#include "support/XmlRecord.h"

#include "data/Character_LibraryObject.h"
#include "data/Dialog_LibraryObject.h"
#include "data/EnemySpawner_LibraryObject.h"
#include "data/GuideTopicList_LibraryObject.h"
#include "data/GuideTopic_LibraryObject.h"
#include "data/Hud_LibraryObject.h"
#include "data/InstantActionScenario_LibraryObject.h"
#include "data/Research_LibraryObject.h"
#include "framework/Hash.h"

#include <gtest/gtest.h>

// With the identifier as the only key, every other value below must come from the record's own
// defaults, so a changed default has to be changed here too.
TEST(HudRecord, FileWithOnlyAnIdentifierHasEveryDefault)
{
    auto hud = parseRecord<Hud_LibraryObject>(R"(<hudID attr1="defaultHUD"/>)");
    EXPECT_EQ(hud.objectIDHash, hashString("defaultHUD"));
    // Pointers let one loop check five separate members without copying them; they stay valid
    // because hud outlives the loop.
    for (const HudElement2D* element :
         {&hud.crossHair, &hud.turretCrossHair, &hud.mouseManeuver, &hud.aimLead, &hud.orientationBar}) {
        EXPECT_EQ(element->materialName, "BASEWHITE");
        EXPECT_EQ(element->onMaterialName, "BASEWHITE");
        EXPECT_EQ(element->size, Ogre::Vector2::ZERO);
    }
    EXPECT_EQ(hud.navArrow.meshName, "unitCube.mesh");
    EXPECT_EQ(hud.targetBox.enemyTargetingPlayerMaterialName, "Hud/EnemyAttackTarget");
    EXPECT_FLOAT_EQ(hud.targetBox.size, 0.04f);
    // ColourValue compares its components exactly, so these literals must round to the same floats
    // that the record stores.
    EXPECT_EQ(hud.radarInfo.neutralBlipColor, Ogre::ColourValue(0.08f, 0.92f, 0.87f, 1));
    // Size, major and minor divisions, distance below the ship.
    EXPECT_EQ(hud.hudFloorGrid, Ogre::Vector4(1000, 10, 5, 10));
}

TEST(HudRecord, GroupsKeepTheDefaultsOfAbsentChildren)
{
    // crossHair appears twice and the first one wins: the size stays (0.1, 0.2), not (9, 9). The
    // grid's attributes are written out of order to show that they are matched by name, so w="20"
    // ends up in the fourth component.
    auto hud = parseRecord<Hud_LibraryObject>(
        R"(<hudID attr1="h"/><crossHair><size x="0.1" y="0.2"/></crossHair>)"
        R"(<radarInfo><enemyBlipColor r="1" g="0" b="1" a="1"/></radarInfo>)"
        R"(<hudFloorGrid w="20" x="2000" y="8.9" z="4"/><crossHair><size x="9" y="9"/></crossHair>)");
    EXPECT_EQ(hud.crossHair.size, Ogre::Vector2(0.1f, 0.2f));
    EXPECT_EQ(hud.crossHair.materialName, "BASEWHITE");
    EXPECT_EQ(hud.crossHair.position, Ogre::Vector2::ZERO);
    EXPECT_EQ(hud.radarInfo.enemyBlipColor, Ogre::ColourValue(1, 0, 1, 1));
    EXPECT_EQ(hud.radarInfo.friendlyBlipColor, Ogre::ColourValue(0, 1, 0, 1));
    EXPECT_EQ(hud.radarInfo.enemyTargetingBlipColor, Ogre::ColourValue(1, 0.1f, 0.1f, 1));
    // The comparison allows a small tolerance, unlike the exact one used for the default grid
    // above.
    EXPECT_TRUE(hud.hudFloorGrid.positionEquals(Ogre::Vector4(2000, 8.9f, 4, 20)));
}

// Which identifier keys give the hash of the empty text when absent, and which leave it at 0.
TEST(ProgressionRecords, AbsentIdentifiers)
{
    // A test of the hash against 0 tells whether an identifier was given only for the five kinds
    // below these two; research and spawner records without one still carry a nonzero hash.
    EXPECT_EQ(parseRecord<Research_LibraryObject>("").objectIDHash, 5381u);
    EXPECT_EQ(parseRecord<EnemySpawner_LibraryObject>("").objectIDHash, 5381u);
    EXPECT_EQ(parseRecord<Dialog_LibraryObject>("").objectIDHash, 0u);
    EXPECT_EQ(parseRecord<Character_LibraryObject>("").objectIDHash, 0u);
    EXPECT_EQ(parseRecord<GuideTopic_LibraryObject>("").objectIDHash, 0u);
    EXPECT_EQ(parseRecord<GuideTopicList_LibraryObject>("").objectIDHash, 0u);
    EXPECT_EQ(parseRecord<InstantActionScenario_LibraryObject>("", std::string("a.xml")).objectIDHash, 0u);
}

TEST(ProgressionRecords, DialogTypesAndGenericFlags)
{
    auto greeting =
        parseRecord<Dialog_LibraryObject>(R"(<dialogID attr1="d"/><dialog attr1="Hi"/><dialog attr1="Yo"/>)");
    EXPECT_EQ(greeting.dialogType, 0);
    // Neither this text nor the character's below mentions the flag, yet a dialog starts out
    // generic and a character does not.
    EXPECT_TRUE(greeting.bGeneric);
    // Repeated dialog keys are all kept, in document order. The extra parentheses are needed
    // because the preprocessor would otherwise split the macro's arguments at the comma inside the
    // braces.
    EXPECT_EQ(greeting.lines, (std::vector<std::string>{"Hi", "Yo"}));
    // Type words map to fixed codes, and an absent key gives 0, as the greeting shows.
    EXPECT_EQ(parseRecord<Dialog_LibraryObject>(R"(<dialogType attr1="gossip"/>)").dialogType, 50);
    EXPECT_EQ(parseRecord<Dialog_LibraryObject>(R"(<dialogType attr1="insult"/>)").dialogType, 9);
    EXPECT_FALSE(parseRecord<Character_LibraryObject>(R"(<characterID attr1="c"/>)").bGeneric);
}

TEST(ProgressionRecords, CharacterImageAndKind)
{
    // Without an imageName, the name of the image set takes its place.
    auto setOnly = parseRecord<Character_LibraryObject>(R"(<imageSetName attr1="pxPortraits"/>)");
    EXPECT_EQ(setOnly.imageName, "pxPortraits");
    EXPECT_EQ(setOnly.physicalObjectType, 15);
    // imageName wins although imageSetName follows it, so the set is a fall-back and does not
    // overwrite a name already given.
    auto both = parseRecord<Character_LibraryObject>(
        R"(<imageName attr1="pilot"/><imageSetName attr1="pxPortraits"/><physicalObjectType attr1="blimp"/>)");
    EXPECT_EQ(both.imageName, "pilot");
    EXPECT_EQ(both.physicalObjectType, 6);
}

TEST(ProgressionRecords, ReinforcementDefaults)
{
    // Only corvettes is given. Its limit stays at 10, which shows that a count read from the text
    // does not move the matching maximum.
    auto spawner = parseRecord<EnemySpawner_LibraryObject>(R"(<objectID attr1="e"/><corvettes attr1="2"/>)");
    EXPECT_FLOAT_EQ(spawner.spawnTimer, 180.0f);
    EXPECT_EQ(spawner.fighters, 10);
    EXPECT_EQ(spawner.maxFighters, 15);
    EXPECT_EQ(spawner.corvettes, 2);
    EXPECT_EQ(spawner.maxCorvettes, 10);
    EXPECT_EQ(spawner.maxFrigates, 6);
    EXPECT_EQ(spawner.maxDestroyers, 4);
    EXPECT_EQ(spawner.maxCruisers, 2);
    EXPECT_EQ(spawner.maxCarriers, 1);
    EXPECT_EQ(spawner.maxMarineShips, 0);
}

TEST(ProgressionRecords, ResearchDefaults)
{
    auto research =
        parseRecord<Research_LibraryObject>(R"(<researchID attr1="r"/><researchedObjectID attr1="hornet"/>)");
    EXPECT_EQ(research.researchType, 0);
    EXPECT_TRUE(research.bUnlockForInstant);
    EXPECT_EQ(research.researchedObjectID, hashString("hornet"));
    // An absent reference to another object stays 0, whereas the record's own absent identifier
    // hashes to 5381.
    EXPECT_EQ(research.requiredObjectID, 0u);
    EXPECT_EQ(parseRecord<Research_LibraryObject>(R"(<researchType attr1="station_research"/>)").researchType, 1);
}

TEST(ProgressionRecords, ScenarioFileNameIsCutBeforeItsFirstXmlEnding)
{
    struct Case
    {
        const char* fileName;
        const char* expected;
    };
    // The name is cut at the first ".xml", wherever it stands: "duel.xml.bak" loses ".bak" as well
    // and becomes "duel". A name without that ending is kept whole.
    const Case cases[] = {{"duel.xml", "duel"}, {"duel.xml.bak", "duel"}, {"duel", "duel"}};
    for (const Case& c : cases) {
        auto entry = parseRecord<InstantActionScenario_LibraryObject>(
            R"(<instantActionID attr1="duel00"/><description attr1="a"/><description attr1="b"/>)",
            std::string(c.fileName));
        EXPECT_EQ(entry.scenarioFileName, c.expected);
        EXPECT_EQ(entry.objectIDHash, hashString("duel00"));
        // The identifier survives only as a hash here; its text member stays empty even though the
        // key was given.
        EXPECT_TRUE(entry.objectID.empty());
        EXPECT_EQ(entry.description.size(), 2u);
    }
}

TEST(ProgressionRecords, GuideTopicPairsCommandsAndReadsImages)
{
    auto topic = parseRecord<GuideTopic_LibraryObject>(
        R"(<topicID attr1="flight"/><topicName attr1="Flight"/><mainText attr1="p1"/><mainText attr1="p2"/>)"
        R"(<commandTypeName attr1="ship"/><commandIDName attr1="fire_primary"/>)"
        R"(<imageTwo><image attr1="guide/ship"/></imageTwo><mainImage><image attr1="m"/><caption attr1="c"/></mainImage>)");
    EXPECT_EQ(topic.mainText.size(), 2u);
    // One command is spread over two vectors, its type in one and its identifier in the other, so
    // code that changes one must keep the other in step.
    EXPECT_EQ(topic.commandTypeName, std::vector<std::string>{"ship"});
    EXPECT_EQ(topic.commandIDName, std::vector<std::string>{"fire_primary"});
    // imageTwo has no caption and gets an empty one; the caption of mainImage does not leak into
    // it.
    EXPECT_EQ(topic.imageTwo.image, "guide/ship");
    EXPECT_EQ(topic.imageTwo.caption, "");
    EXPECT_EQ(topic.mainImage.caption, "c");
    auto list = parseRecord<GuideTopicList_LibraryObject>(
        R"(<listID attr1="general"/><topicID attr1="a"/><topicID attr1="b"/>)");
    EXPECT_EQ(list.topicIDs, (std::vector<std::uint32_t>{hashString("a"), hashString("b")}));
}
