/*
 * Builds cargo pods straight from a small definition that holds up to 200 units, without the map's
 * factories, and checks how their amount and price change as cargo is added. The price is a mean
 * weighted by units, counting only the units that fit, so a full pod keeps its price.
 */
#include "overworld/MapShipFixture.h"

#include "data/CargoPod_LibraryObject.h"
#include "overworld/objects/CargoPodOverworldObject.h"

namespace {

class CargoPodTest : public MapShipFixture
{
protected:
    CargoPodTest()
    {
        podDefinition = makeRecord<CargoPod_LibraryObject>("");
        podDefinition->cargoBay.cargoBayType = static_cast<int>(Commodity::Ore);
        podDefinition->cargoBay.maxAmount = 200;
    }

    std::unique_ptr<CargoPodOverworldObject> makePod(int amount, float multiplier)
    {
        MapObjectParams params{*map,
                               "pod",
                               "pod",
                               nullptr,
                               podDefinition.get(),
                               Ogre::Vector3::ZERO,
                               Ogre::Quaternion::IDENTITY,
                               MapObjectKind::CargoPod};
        auto pod = std::make_unique<CargoPodOverworldObject>(params);
        // An amount of 0 leaves the pod as built, so the held multiplier of such a case never
        // reaches it.
        if (amount > 0)
            pod->addCargo(amount, multiplier);
        return pod;
    }

    // The pods are handed a plain pointer to this definition, so the fixture keeps it and it
    // outlives those a test makes.
    std::unique_ptr<CargoPod_LibraryObject> podDefinition;
};

struct BlendCase
{
    int held;
    float heldMultiplier;
    int added;
    float factor;
    int amount;
    float multiplier;
};

TEST_F(CargoPodTest, AddedCargoBlendsThePriceByTheUnitsHeldAfterwards)
{
    // In the third case 50 units at 1.0 and the 150 that fit at 2.0 give (50 + 300) / 200 = 1.75.
    const BlendCase cases[] = {
        {50, 1.0f, 50, 2.0f, 100, 1.5f},                                     // half the units at 2.0
        {0, 1.0f, 50, 2.0f, 50, 2.0f},                                       // an empty pod takes the factor
        {50, 1.0f, 300, 2.0f, 200, 1.75f},                                   // only the 150 units that fit count
        {150, 2.0f, 50, 1.0f, 200, 1.75f}, {200, 1.0f, 10, 3.0f, 200, 1.0f}, // full: nothing added, nothing changes
    };
    for (const BlendCase& c : cases) {
        const auto pod = makePod(c.held, c.heldMultiplier);
        pod->addCargo(c.added, c.factor);
        SCOPED_TRACE(c.held);
        EXPECT_EQ(pod->getCargoAmount(), c.amount);
        EXPECT_FLOAT_EQ(pod->getPriceMultiplier(), c.multiplier);
        // Whatever the amounts, a blend may not leave the range between the two multipliers.
        EXPECT_GE(pod->getPriceMultiplier(), std::min(c.heldMultiplier, c.factor));
        EXPECT_LE(pod->getPriceMultiplier(), std::max(c.heldMultiplier, c.factor));
    }
}

TEST_F(CargoPodTest, FillingReachesTheCapacity)
{
    const auto pod = makePod(30, 1.0f);
    EXPECT_FALSE(pod->isFull());
    pod->fill();
    EXPECT_TRUE(pod->isFull());
    EXPECT_EQ(pod->getCargoAmount(), 200);
    pod->setCargoCreditCost(0);
    EXPECT_EQ(pod->getCargoCreditCost(), 0);
}

} // namespace
