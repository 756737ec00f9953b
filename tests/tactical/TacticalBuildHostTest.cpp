// The build screen's host in the game: the placement it starts near the chosen base's asteroid base, and the
// confirmed build, which the base pays for at that moment and stands where the placeholder stood.
#include "TacticalFixture.h"

#include "data/Station_LibraryObject.h"
#include "framework/Hash.h"
#include "stations/AsteroidBase.h"
#include "stations/Station.h"
#include "world/ObjectFactories.h"

#include <OGRE/OgreSceneNode.h>

namespace {

// Each test makes its own asteroid base, stocks it and starts a placement through the build host.
// It then reads the outcome from three places: the placeholder, the base's stocks and the
// asteroid's list of built stations.
class TacticalBuildHostTest : public TacticalFixture
{
protected:
    AsteroidBase* base(const std::string& name, const Ogre::Vector3& position)
    {
        return world->getFactories().createAsteroidBase(name, name, hashString("asteroidBase01"),
                                                        Ogre::Quaternion::IDENTITY, position, true,
                                                        hashString("pirates"));
    }
    TacticalBuildHost& buildHost() { return *tactical->getBuildHost(); }
    // Initialised after the fixture's base class is constructed, so the library is there to ask.
    // The lookup is dereferenced unchecked: the data must contain this station.
    const Station_LibraryObject& defence = *library().getStation(hashString("defenseStation01"));
};

TEST_F(TacticalBuildHostTest, PlacingStandsThePlaceholderAtTheBasesAsteroidAndBuildingPaysAtTheConfirmation)
{
    AsteroidBase* rock = base("Rock", {1000, 0, 0});
    Base& stocks = rock->getBase();
    stocks.addResources(5000, 5000, 5000, 0);
    buildHost().placeStation(defence, stocks);
    PlaceholderTacticalObject& placeholder = tactical->placeholder();
    ASSERT_TRUE(placeholder.isPlacing());
    EXPECT_EQ(placeholder.getBase(), rock);
    EXPECT_EQ(tactical->getViewMode(), TacticalViewMode::TacticalScene);
    EXPECT_TRUE(buildHost().placementStatus().has_value());

    // Position and stocks are read before the build, since a successful one ends the placement and
    // takes the cost. Comparing with these readings, not with 5000, keeps the check independent of
    // what the base held at first.
    const Ogre::Vector3 at = placeholder.getPosition();
    const int energy = stocks.getResource(Base::Energy);
    const int ore = stocks.getResource(Base::Ore);
    ASSERT_TRUE(buildHost().buildAtPlaceholder());
    // Has to stop the test on failure, because front() on an empty list is undefined.
    ASSERT_EQ(rock->getBuiltStations().size(), 1u);
    const Station* built = rock->getBuiltStations().front();
    EXPECT_TRUE(built->getPosition().positionEquals(at, 0.5f));
    EXPECT_EQ(stocks.getResource(Base::Energy), energy - defence.buildCost.energy);
    EXPECT_EQ(stocks.getResource(Base::Ore), ore - defence.buildCost.ore);
    EXPECT_FALSE(placeholder.isPlacing());
    EXPECT_FALSE(buildHost().placementStatus().has_value());
}

TEST_F(TacticalBuildHostTest, NothingIsBuiltForAGoneBaseOrOneThatCanNoLongerPay)
{
    AsteroidBase* rock = base("Rock", {1000, 0, 0});
    Base& stocks = rock->getBase();
    stocks.addResources(5000, 5000, 5000, 0);
    buildHost().placeStation(defence, stocks);
    // Spent on something else after the placement started.
    stocks.addResources(-stocks.getResource(Base::Energy), 0, 0, 0);
    // Only the energy was emptied, so running out of one resource is enough for a refusal. A
    // refused build leaves the placement open.
    EXPECT_FALSE(buildHost().buildAtPlaceholder());
    EXPECT_TRUE(tactical->placeholder().isPlacing()) << "the placeholder waits where it is";
    EXPECT_TRUE(rock->getBuiltStations().empty());

    // Taking the asteroid off the map is what ends the waiting placement here; nothing cancels it
    // through the build host.
    tactical->removeObject(rock);
    EXPECT_FALSE(tactical->placeholder().isPlacing());
    EXPECT_FALSE(buildHost().buildAtPlaceholder());
}

} // namespace
