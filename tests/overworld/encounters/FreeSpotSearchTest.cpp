// The free spot near a base: its offsets on each axis, that no landmark holds it, and that a base ringed by
// other objects ends the search with none instead of hanging.
#include "overworld/MapShipFixture.h"

#include "framework/Random.h"
#include "overworld/encounters/FreeSpotSearch.h"

#include <cmath>

namespace {

class FreeSpotSearchTest : public MapShipFixture
{
protected:
    FreeSpotSearchTest()
    {
        base = addLandmark(map->lists().bases, MapObjectKind::Base, "home", Ogre::Vector3(1000, 0, -500), radius);
    }

    static constexpr float radius = 40.0f;
    BaseOverworldObject* base = nullptr;
    FreeSpotSearch search{map->queries()};
};

TEST_F(FreeSpotSearchTest, EachOffsetLiesBetweenTwoAndAHalfAndFourAndAHalfRadiiOnEitherSide)
{
    seedRandom(11);
    int negativeX = 0;
    for (int draw = 0; draw < 200; ++draw) {
        const std::optional<Ogre::Vector3> spot = search.findFreeSpotNear(*base);
        ASSERT_TRUE(spot.has_value());
        const Ogre::Vector3 offset = *spot - base->getPosition();
        for (float along : {offset.x, offset.z}) {
            EXPECT_GE(std::abs(along), 2.5f * radius - 1e-3f);
            EXPECT_LE(std::abs(along), 4.5f * radius + 1e-3f);
        }
        EXPECT_FLOAT_EQ(offset.y, 0.0f);
        negativeX += offset.x < 0.0f ? 1 : 0;
    }
    EXPECT_GT(negativeX, 50);
    EXPECT_LT(negativeX, 150);
}

TEST_F(FreeSpotSearchTest, ASpotInsideAnotherLandmarkIsPassedOver)
{
    // Three of the four quadrants around the base lie in other bases.
    for (const Ogre::Vector3 corner :
         {Ogre::Vector3(140, 0, 140), Ogre::Vector3(-140, 0, 140), Ogre::Vector3(140, 0, -140)})
        addLandmark(map->lists().bases, MapObjectKind::Base, "blocker", base->getPosition() + corner, 120.0f);
    seedRandom(3);
    for (int draw = 0; draw < 50; ++draw) {
        const std::optional<Ogre::Vector3> spot = search.findFreeSpotNear(*base);
        ASSERT_TRUE(spot.has_value());
        EXPECT_FALSE(map->queries().isWithinReach(*spot, 1.5f));
        EXPECT_LT(spot->x, base->getPosition().x);
        EXPECT_LT(spot->z, base->getPosition().z);
    }
}

TEST_F(FreeSpotSearchTest, ABaseWithNoFreeSpotAroundItGivesNoneAfterItsAttempts)
{
    addLandmark(map->lists().bases, MapObjectKind::Base, "ring", base->getPosition(), 1000.0f);
    seedRandom(5);
    EXPECT_FALSE(search.findFreeSpotNear(*base).has_value());
}

} // namespace
