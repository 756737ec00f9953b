#include <gtest/gtest.h>

#include <OgreEntity.h>
#include <OgreSceneNode.h>

#include "data/Ship_LibraryObject.h"
#include "docked/HangarScene.h"
#include "support/CombatLinks.h"
#include "support/HeadlessOgre.h"
#include "support/XmlRecord.h"

namespace {

class HangarSceneTest : public ::testing::Test
{
protected:
    std::unique_ptr<Ship_LibraryObject> shipWithMesh(const std::string& mesh, const char* extra = "")
    {
        combat::boxMesh(mesh, Ogre::Vector3(4, 2, 10));
        return makeRecord<Ship_LibraryObject>("<meshName attr1=\"" + mesh + "\"/>\n" + extra);
    }
    static std::string bayMesh(const HangarScene& hangar)
    {
        auto* entity = static_cast<Ogre::Entity*>(hangar.bayShipNode()->getAttachedObject(0));
        return entity->getMesh()->getName();
    }

    HeadlessOgre ogre;
    HangarScene hangar{ogre.sceneManager(), nullptr, nullptr};
};

TEST_F(HangarSceneTest, TheFlownShipComesDownIntoTheBayOnDocking)
{
    const auto flown = shipWithMesh("testFlown.mesh");
    hangar.build(flown.get());
    ASSERT_NE(hangar.bayShipNode(), nullptr);
    EXPECT_EQ(bayMesh(hangar), "testFlown.mesh");
    EXPECT_TRUE(hangar.bayShipNode()->getPosition().positionEquals(HangarScene::bayRest + Ogre::Vector3(0, 50, 0)));
    // No bay door was built: the lift lowers at once, 10 a second for a little over 5 s.
    for (int frame = 0; frame < 60 && hangar.lift().isActive(); ++frame)
        hangar.update(0.1f);
    EXPECT_FALSE(hangar.lift().isActive());
    EXPECT_NEAR(hangar.bayShipNode()->getPosition().y, HangarScene::bayRest.y - 1.0f, 1e-3f);
}

TEST_F(HangarSceneTest, AChangedShipIsSwappedInFromItsOwnDefinition)
{
    const auto first = shipWithMesh("testFirst.mesh");
    const auto second = shipWithMesh("testSecond.mesh");
    hangar.build(first.get());
    for (int frame = 0; frame < 60 && hangar.lift().isActive(); ++frame)
        hangar.update(0.1f);
    hangar.changeFlownShip(second.get());
    for (int frame = 0; frame < 200 && hangar.lift().isActive(); ++frame)
        hangar.update(0.1f);
    EXPECT_EQ(bayMesh(hangar), "testSecond.mesh");
}

TEST_F(HangarSceneTest, WithoutAFlownShipTheBayStaysEmpty)
{
    hangar.build(nullptr);
    EXPECT_EQ(hangar.bayShipNode(), nullptr);
    EXPECT_FALSE(hangar.lift().isActive());
    const auto largeDockOnly = shipWithMesh("testHuge.mesh", "<bLargeDockOnly attr1=\"1\"/>\n");
    hangar.changeFlownShip(largeDockOnly.get());
    hangar.update(0.1f); // no ship to raise: straight to the swap, which this ship never enters
    EXPECT_EQ(hangar.bayShipNode(), nullptr);
    EXPECT_FALSE(hangar.lift().isActive());
}

} // namespace
