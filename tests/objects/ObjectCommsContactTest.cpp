// What the comms screen learns of an object in space: the price the contact asks for its protection is two and a
// half times what killing it pays, truncated.

#include "docked/ObjectCommsContact.h"
#include "data/Ship_LibraryObject.h"
#include "support/CombatWorld.h"
#include "support/ScopedDefinition.h"

namespace {

class ObjectCommsContactTest : public CombatWorld
{};

TEST_F(ObjectCommsContactTest, ProtectionCostsTwoAndAHalfTimesTheKillCredits)
{
    ScopedDefinition<Ship_LibraryObject> hornet(shipDefinition("hornet"));
    const struct
    {
        int creditsOnKill;
        int price;
    } cases[] = {{0, 0}, {100, 250}, {101, 252}};
    for (const auto& c : cases) {
        hornet->creditsOnKill = c.creditsOnKill;
        Ship* trader = addShip("hornet", "Trader" + std::to_string(c.creditsOnKill), "neutral");
        EXPECT_EQ(ObjectCommsContact::factsOf(*trader, nullptr).protectionPrice, c.price) << c.creditsOnKill;
    }
}

} // namespace
