/*
 * Checks how createTrigger turns an XML element into a trigger: which type word gives which kind,
 * what gives no trigger at all, and what building does to the element. Two tests walk the whole
 * triggerTypeNames table by code, so a kind added to the table is covered without a change here.
 * The others use hand-written elements for the edge cases.
 */
#include "missions/TriggerFixture.h"

#include "framework/NameTablesMissions.h"

namespace {

using TriggerFactoryTest = TriggerFixture;

// Goes from code to word to trigger and back to the code, so it fails when the order of the name
// table and the values of TriggerType drift apart.
TEST_F(TriggerFactoryTest, EveryKindWordBuildsItsOwnKind)
{
    for (int code = 0; code < triggerTypeNames.size(); ++code) {
        const std::string word = triggerTypeNames.textOf(code);
        SCOPED_TRACE(word);
        std::unique_ptr<Trigger> trigger = build(triggerXml(word));
        ASSERT_NE(trigger, nullptr);
        EXPECT_EQ(static_cast<int>(trigger->getType()), code);
    }
}

TEST_F(TriggerFactoryTest, UnknownMissingOrMiscasedKindsBuildNothing)
{
    // In turn: no type element, a type without an attribute, a known word in the wrong case, an
    // unknown word, and a known word under an element of another name.
    for (const char* xml :
         {"<trigger/>", "<trigger><triggerType/></trigger>", "<trigger><triggerType attr1=\"Game_Over\"/></trigger>",
          "<trigger><triggerType attr1=\"no_such_kind\"/></trigger>",
          "<trigger><kind attr1=\"game_over\"/></trigger>"}) {
        SCOPED_TRACE(xml);
        EXPECT_EQ(build(xml), nullptr);
    }
}

TEST_F(TriggerFactoryTest, TheFirstKindWordCountsAndAnyAttributeNameHoldsIt)
{
    std::unique_ptr<Trigger> trigger =
        build("<trigger><triggerType value=\"game_over\"/><triggerType attr1=\"stop_music\"/></trigger>");
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->getType(), TriggerType::GameOver);
}

} // namespace

namespace {

// Every kind read from its type word alone (every setting at its default) and fired twice in a sector holding
// only bystanders: nothing named exists, so the world's objects stay as they are.
TEST_F(TriggerFactoryTest, EveryKindWithDefaultsAndNoTargetLeavesTheSectorAlone)
{
    // The position is away from the origin so that a reset to zero would show.
    Ship* bystander = ship("bystander", Ogre::Vector3(5, 0, 0));
    const float health = bystander->getHealth();
    for (int code = 0; code < triggerTypeNames.size(); ++code) {
        const std::string word = triggerTypeNames.textOf(code);
        SCOPED_TRACE(word);
        std::unique_ptr<Trigger> trigger = build(triggerXml(word));
        ASSERT_NE(trigger, nullptr);
        trigger->execute();
        // The second firing covers a trigger whose state was already changed by the first.
        trigger->execute();
        // All kinds share one world, so an object spawned by one kind would fail here at once,
        // with its word in the trace.
        ASSERT_EQ(world.getShips().size(), 1u);
        EXPECT_EQ(world.getShips().front(), bystander);
        EXPECT_EQ(bystander->getPosition(), Ogre::Vector3(5, 0, 0));
        EXPECT_FLOAT_EQ(bystander->getHealth(), health);
        EXPECT_FALSE(bystander->isRemoved());
        EXPECT_TRUE(world.getStations().empty());
        EXPECT_TRUE(world.getDebris().empty());
        EXPECT_TRUE(world.getCargoPods().empty());
    }
}

TEST_F(TriggerFactoryTest, ListSettingsAreTakenOutOfTheElementAndSingleSettingsStay)
{
    XmlDocument document;
    document.parse(triggerXml("destroy_named", "<objectName attr1=\"a\"/><bSilent attr1=\"1\"/>"
                                               "<objectName attr1=\"b\"/><objectName attr1=\"c\"/>"),
                   "test trigger");
    XmlNode* element = document.document().first_node();
    ASSERT_NE(createTrigger(*element, context), nullptr);
    // All three names are gone although bSilent stands between two of them. Building changes the
    // element, so a second trigger made from the same element would find no names.
    EXPECT_EQ(findChild(element, "objectName"), nullptr);
    EXPECT_NE(findChild(element, "bSilent"), nullptr);
    EXPECT_NE(findChild(element, "triggerType"), nullptr);
}

} // namespace
