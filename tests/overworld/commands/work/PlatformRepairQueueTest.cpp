// A platform's repair queue and repair ships: who asked first, each ship once, kept in the save by name and
// dropped when the ship leaves the map.
#include "overworld/SavedMapFixture.h"

#include "overworld/objects/PlatformOverworldObject.h"

using namespace maptest;

namespace {

// Checks how a platform keeps its repair queue and its list of repair ships. Ships join the queue
// through requestRepair and leave it through removeFromRepairQueue or when the map drops them.
// Each test first makes the platform through addPlatform, then finds it by name through
// platform(). After loadSection the ships and the platform are looked up by name again, and no
// pointer from before the load is used.
class PlatformRepairQueueTest : public SavedMapFixture
{
protected:
    PlatformOverworldObject* addPlatform()
    {
        return map->factories().createPlatformFromRecord(
            record("Dock 4", "repairPlatform01", "civilians", Ogre::Vector3(400, 0, 0)));
    }
    PlatformOverworldObject* platform() const { return map->registry().findPlatformByName("Dock 4"); }
};

TEST_F(PlatformRepairQueueTest, ShipsAreServedInTheOrderTheyAskedAndAskOnce)
{
    ASSERT_NE(addPlatform(), nullptr);
    ShipOverworldObject* first = ship("Meridian Courier 1");
    ShipOverworldObject* second = ship("Halden Patrol 1");
    ASSERT_TRUE(first && second);
    // The answer tells whether the ship stands first, not whether it was accepted: second gets
    // false here and is still in the queue below.
    EXPECT_TRUE(platform()->requestRepair(*first));
    EXPECT_FALSE(platform()->requestRepair(*second));
    EXPECT_TRUE(platform()->requestRepair(*first)) << "asking again keeps its place";
    EXPECT_EQ(platform()->getRepairQueue(), (std::vector<ShipOverworldObject*>{first, second}));

    const std::string first_section = section();
    // Writing, loading and writing again must give the same text, and the order of the queue must
    // survive with it.
    loadSection(first_section);
    EXPECT_EQ(section(), first_section);
    EXPECT_EQ(platform()->getRepairQueue(),
              (std::vector<ShipOverworldObject*>{ship("Meridian Courier 1"), ship("Halden Patrol 1")}));

    // Once the front ship is gone, the same request that answered false before answers true.
    platform()->removeFromRepairQueue(*ship("Meridian Courier 1"));
    EXPECT_TRUE(platform()->requestRepair(*ship("Halden Patrol 1"))) << "next in line";
}

TEST_F(PlatformRepairQueueTest, AShipLeavingTheMapLeavesTheQueueAndTheRepairShips)
{
    addPlatform();
    ShipOverworldObject* gone = ship("Meridian Courier 1");
    ShipOverworldObject* kept = ship("Halden Patrol 1");
    platform()->requestRepair(*gone);
    platform()->requestRepair(*kept);
    platform()->addRepairShip(*gone);
    platform()->addRepairShip(*gone);
    platform()->addRepairShip(*kept);
    ASSERT_EQ(platform()->getRepairShips().size(), 2u) << "each repair ship is listed once";

    ASSERT_TRUE(MapObjectLists::take(map->lists().ships, gone));
    map->registry().removeObject(gone);
    EXPECT_EQ(platform()->getRepairQueue(), std::vector<ShipOverworldObject*>{kept});
    EXPECT_EQ(platform()->getRepairShips(), std::vector<ShipOverworldObject*>{kept});
    platform()->removeRepairShip(*kept);
    EXPECT_TRUE(platform()->getRepairShips().empty());
}

TEST_F(PlatformRepairQueueTest, AQueuedNameWithoutAShipIsDropped)
{
    addPlatform();
    platform()->requestRepair(*ship("Meridian Courier 1"));
    std::string text = section();
    const std::string name = "<mapObject attr1=\"Meridian Courier 1\"/>";
    ASSERT_NE(text.find(name), std::string::npos);
    // The check above must come first, since replace throws when given npos as its position.
    text.replace(text.find(name), name.size(), "<mapObject attr1=\"Nobody\"/>");
    loadSection(text);
    EXPECT_TRUE(platform()->getRepairQueue().empty());
}

} // namespace
