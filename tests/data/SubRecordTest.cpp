/*
 * Checks the readers that turn nested definition elements, such as docks or cargo bays, into
 * records. Most tests parse a snippet, hand its document node to one reader and compare the result
 * with the expected defaults and word codes; the dock sound test goes through a whole station
 * instead. Reading can use elements up, as the second read in the damage test shows, so a repeated
 * check needs a newly parsed snippet.
 */
#include "data/DefinitionSubRecords.h"
#include "data/Station_LibraryObject.h"
#include "support/XmlRecord.h"

#include <gtest/gtest.h>

namespace {

// The shared readers work on any node that holds top-level keys; the snippets are parsed directly.
struct Snippet
{
    XmlDocument document;
    explicit Snippet(std::string_view xml) { document.parse(xml, "snippet"); }
    // The pointer refers into the document member, so the Snippet must outlive the reader call
    // that uses it.
    XmlNode* node() { return &document.document(); }
};

TEST(SubRecords, DamagePoints)
{
    // The empty element comes first to show that it still makes a record, made up of defaults.
    Snippet xml(R"(<damage/><damage><position attr1="1" attr2="0" attr3="-2"/><damageEffectID attr1="fire"/>
                   <healthPoint attr1="0.5"/></damage>)");
    std::vector<DamagePointRecord> points = readDamagePoints(xml.node());
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].position, Ogre::Vector3::ZERO);
    EXPECT_EQ(points[0].damageEffectID, hashString("damage00"));
    EXPECT_FLOAT_EQ(points[0].healthPoint, 0.15f);
    EXPECT_EQ(points[1].position, Ogre::Vector3(1, 0, -2));
    EXPECT_EQ(points[1].damageEffectID, hashString("fire"));
    EXPECT_FLOAT_EQ(points[1].healthPoint, 0.5f);
    EXPECT_TRUE(readDamagePoints(xml.node()).empty()) << "each element is read once";
}

TEST(SubRecords, Docks)
{
    // The first dock gives only a position, so it shows the defaults; the second repeats objectID,
    // which collects the values in file order instead of keeping one.
    Snippet xml(R"(<dock><position attr1="0" attr2="5" attr3="0"/></dock>
                   <dock><dockType attr1="ship_dock"/><objectID attr1="a"/><objectID attr1="b"/><objectID attr1="c"/>
                         <attachedID attr1="arm"/><bEjectWhenFull attr1="1"/><orientation attr1="aft"/></dock>)");
    std::vector<DockRecord> docks = readDockList(xml.node());
    ASSERT_EQ(docks.size(), 2u);
    const DockRecord& pod = docks[0];
    EXPECT_EQ(pod.dockType, 0);
    EXPECT_EQ(pod.orientation, 6);
    EXPECT_EQ(pod.ejectOrientation, 5);
    EXPECT_FLOAT_EQ(pod.ejectVelocity, 10);
    EXPECT_TRUE(pod.objectIDs.empty());
    EXPECT_EQ(pod.attachedID, 5381u);
    const DockRecord& ship = docks[1];
    EXPECT_EQ(ship.dockType, 2);
    // aft is 10 and the default is 6, the same codes that weaponDirection uses in the turret
    // tests.
    EXPECT_EQ(ship.orientation, 10);
    EXPECT_EQ(ship.objectIDs, (std::vector<std::uint32_t>{hashString("a"), hashString("b"), hashString("c")}));
    EXPECT_EQ(ship.attachedID, hashString("arm"));
    EXPECT_TRUE(ship.bEjectWhenFull);
}

TEST(SubRecords, DockSoundIsReadWithOrWithoutDocks)
{
    struct Case
    {
        const char* xml;
        std::uint32_t sound;
    };
    // Neither case has a dock element, so the sound does not depend on the dock list; with no key
    // it is the hash of dock00.
    const Case cases[] = {
        {R"(<dockSound attr1="clunk"/>)", hashString("clunk")},
        {"", hashString("dock00")},
    };
    for (const Case& c : cases) {
        Station_LibraryObject station = parseRecord<Station_LibraryObject>(c.xml);
        EXPECT_TRUE(station.docks.empty());
        EXPECT_EQ(station.dockSound, c.sound) << c.xml;
    }
}

TEST(SubRecords, AttachmentsUseChildReads)
{
    // The two words differ only in their first letter: Starboard matches nothing and gives 0,
    // starboard gives 12. The lookup is case-sensitive.
    Snippet xml(R"(<attachment><attachmentOrientation attr1="Starboard"/></attachment>
                   <attachment><attachmentID attr1="dish"/><attachmentOrientation attr1="starboard"/>
                               <attachmentPosition attr1="1" attr2="2" attr3="3"/></attachment>)");
    std::vector<AttachmentRecord> attachments = readAttachmentList(xml.node());
    ASSERT_EQ(attachments.size(), 2u);
    EXPECT_EQ(attachments[0].attachmentID, 5381u);
    EXPECT_EQ(attachments[0].attachmentOrientation, 0);
    EXPECT_EQ(attachments[1].attachmentID, hashString("dish"));
    EXPECT_EQ(attachments[1].attachmentOrientation, 12);
    EXPECT_EQ(attachments[1].attachmentPosition, Ogre::Vector3(1, 2, 3));
}

TEST(SubRecords, CargoBayTypeDefaultDiffersFromFallback)
{
    struct Case
    {
        const char* xml;
        int type;
    };
    // A missing key and an unmatched word give different types: no cargoBayType is 1, while gold
    // falls back to 0. Merging the two would change how such data loads.
    const Case cases[] = {
        {R"(<cargoBay><maxAmount attr1="5"/></cargoBay>)", 1},
        {R"(<cargoBay><cargoBayType attr1="gold"/></cargoBay>)", 0},
        {R"(<cargoBay><cargoBayType attr1="crew"/></cargoBay>)", 3},
    };
    for (const Case& c : cases) {
        Snippet xml(c.xml);
        std::vector<CargoBayRecord> bays = readCargoBays(xml.node());
        ASSERT_EQ(bays.size(), 1u);
        EXPECT_EQ(bays[0].cargoBayType, c.type) << c.xml;
    }
}

TEST(SubRecords, BuildCostTruncatesTowardZero)
{
    Snippet absent("");
    EXPECT_FLOAT_EQ(readBuildCost(absent.node()).buildTime, 10);
    // Costs are cut to whole numbers toward zero: 99.99 becomes 99 and -3.7 becomes -3, where
    // rounding down would give -4. buildTime stays a float and keeps 4.5.
    Snippet xml(R"(<ore attr1="99.99"/><crew attr1="-3.7"/><energy attr1="12.9"/><buildTime attr1="4.5"/>)");
    BuildCostRecord cost = readBuildCost(xml.node());
    EXPECT_EQ(cost.ore, 99);
    EXPECT_EQ(cost.crew, -3);
    EXPECT_EQ(cost.energy, 12);
    EXPECT_EQ(cost.food, 0);
    EXPECT_FLOAT_EQ(cost.buildTime, 4.5f);
}

TEST(SubRecords, PhysicalRotatingElementShape)
{
    Snippet xml(R"(<physicalRotatingElement><collisionShape attr1="capsule"/></physicalRotatingElement>
                   <physicalRotatingElement><meshName attr1="ring.mesh"/><pitchSpeed attr1="3"/></physicalRotatingElement>)");
    std::vector<PhysicalRotatingElementRecord> parts = readPhysicalRotatingElementList(xml.node());
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].collisionShape, 7);
    // The second element names no shape and gets 1; capsule in the first gives 7.
    EXPECT_EQ(parts[1].collisionShape, 1);
    EXPECT_EQ(parts[1].meshName, "ring.mesh");
    EXPECT_FLOAT_EQ(parts[1].pitchSpeed, 3);
}

} // namespace
