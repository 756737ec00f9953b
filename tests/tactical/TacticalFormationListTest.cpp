// The formation manager's list: the registry's hooks add, rebuild and remove items for the player's
// formation leaders only, and a leader that leaves the sector takes its item along.
#include "TacticalFixture.h"

#include "ships/ShipFormations.h"

namespace {

// Each test makes ships formation leaders, calls the controller's list hooks by hand and then
// reads the items back. An item carries the leader's name and shape as text, and points to the
// leader's proxy on the map instead of to the ship. That is why a leader must be on the map before
// the add hook can list it.
class TacticalFormationListTest : public TacticalFixture
{
protected:
    // Goes through ship(), not addShip(), so the leader already has its proxy when a test calls
    // the add hook.
    Ship* leaderOf(const std::string& name, const std::string& faction, FormationType type)
    {
        Ship* lead = ship(name, faction, {0, 0, 0});
        world->getShipServices().createFormation(lead, type);
        return lead;
    }
    const std::vector<FormationListItems::Item>& items() { return tactical->formationList().items(); }
};

TEST_F(TacticalFormationListTest, APlayerLeaderGetsAnItemNamedAfterItAndItsShape)
{
    Ship* lead = leaderOf("Alpha", "player", FormationType::Wedge);
    tactical->formationListAdd(lead);
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(items().front().text, "Alpha - Wedge");
    EXPECT_EQ(items().front().leader, proxyOf(lead));

    lead->formations().setFormationType(FormationType::Line);
    tactical->formationListUpdate(lead);
    EXPECT_EQ(items().front().text, "Alpha - Line");

    tactical->formationListRemove(lead);
    EXPECT_TRUE(items().empty());
}

TEST_F(TacticalFormationListTest, OtherFactionsLeadersAndShipsWithoutProxiesAreIgnored)
{
    // This leader does have a proxy, so only its faction can keep it off the list.
    Ship* pirate = leaderOf("Raider", "pirates", FormationType::V);
    tactical->formationListAdd(pirate);
    Ship* unseen = addShip("hornet", "unseen", "player"); // never given a proxy
    world->getShipServices().createFormation(unseen, FormationType::File);
    tactical->formationListAdd(unseen);
    EXPECT_TRUE(items().empty());
}

TEST_F(TacticalFormationListTest, ALeaderRemovedFromTheSectorTakesItsItemAlong)
{
    Ship* kept = leaderOf("Kept", "player", FormationType::Wall);
    Ship* lost = leaderOf("Lost", "player", FormationType::Claw);
    tactical->formationListAdd(kept);
    tactical->formationListAdd(lost);
    // No remove hook is called here: taking the object off the map must drop the item by itself.
    tactical->removeObject(lost);
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(items().front().text, "Kept - Wall");
}

} // namespace
