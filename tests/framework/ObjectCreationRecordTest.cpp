/*
 * Parses short XML texts, passes the object element to readObjectAttributes and compares the
 * fields of the returned record. The first test supplies no child elements, so it sees the
 * record's defaults. The second supplies values and checks both the conversions and the flags that
 * tell a present element from an absent one.
 */
#include "framework/ObjectCreationRecord.h"
#include "framework/XmlDocument.h"

#include <gtest/gtest.h>

namespace {

TEST(ObjectCreationRecord, EmptyElementGivesDefaults)
{
    XmlDocument doc;
    doc.parse("<object/>");
    ObjectCreationRecord r = readObjectAttributes(doc.find("object"));
    EXPECT_EQ(r.objectID, 1u);
    EXPECT_EQ(r.faction, 0u);
    EXPECT_EQ(r.orientation, Ogre::Quaternion::IDENTITY);
    EXPECT_EQ(r.position, Ogre::Vector3::ZERO);
    EXPECT_FLOAT_EQ(r.healthAsPercent, 1.1f);
    EXPECT_TRUE(r.bAutoRotate);
    EXPECT_FLOAT_EQ(r.scale, 1.0f);
    // scale is 1 here although no element supplied it, so only hasScale separates this case from
    // an element that spells out 1, as in the next test.
    EXPECT_FALSE(r.hasScale || r.hasActive || r.hasGravityHop);
    EXPECT_FALSE(r.bMustSurvive || r.bCritical || r.bUnlock || r.bActivateOnDamage || r.bTriggerDamage);
}

TEST(ObjectCreationRecord, ReadsEveryElementAndPresenceFlags)
{
    XmlDocument doc;
    doc.parse(R"(<object>
        <objectID attr1="pirates"/><faction attr1="pirates"/><name attr1="Raider &amp; Co"/>
        <displayName attr1="Raider"/><bActive attr1="0"/><bGravityHop attr1="1"/>
        <orientation w="0" x="1" y="0" z="0"/><position x="1" y="2" z="3"/>
        <healthAsPercent attr1="0.5"/><bMustSurvive attr1="1"/><bCritical attr1="1"/><bUnlock attr1="1"/>
        <bAutoRotate attr1="0"/><bActivateOnDamage attr1="1"/><scale attr1="1"/>
    </object>)");
    ObjectCreationRecord r = readObjectAttributes(doc.find("object"));
    EXPECT_EQ(r.objectID, hashString("pirates"));
    EXPECT_EQ(r.faction, r.objectID);
    EXPECT_EQ(r.name, "Raider & Co");
    EXPECT_EQ(r.displayName, "Raider");
    EXPECT_TRUE(r.hasActive);
    // Presence and value are separate: an element holding 0 sets hasActive and still leaves
    // bActive false.
    EXPECT_FALSE(r.bActive);
    EXPECT_TRUE(r.hasGravityHop && r.bGravityHop);
    // Ogre's constructor takes w first, so this is w = 0, x = 1.
    EXPECT_EQ(r.orientation, Ogre::Quaternion(0, 1, 0, 0));
    EXPECT_EQ(r.position, Ogre::Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(r.healthAsPercent, 0.5f);
    EXPECT_TRUE(r.bMustSurvive && r.bCritical && r.bUnlock && r.bActivateOnDamage);
    EXPECT_FALSE(r.bAutoRotate);
    EXPECT_TRUE(r.hasScale);
    EXPECT_FLOAT_EQ(r.scale, 1.0f);
}

} // namespace
