/*
 * Checks how a repair platform queues ships, pushes repaired ones out between its docking arms and
 * passes on those too large for it. Ships wait in a normal or an oversize queue until their turn.
 * A finished ship goes to the docked ship launcher, which handles one at a time as the world is
 * updated. Ships removed from the world have to vanish from the queues and the launcher as well.
 */
#include "stations/RepairStation.h"
#include "data/Station_LibraryObject.h"
#include "ships/Ship.h"
#include "stations/DockedShipLauncher.h"
#include "stations/StationWorld.h"
#include "support/XmlRecord.h"

#include <memory>
#include <string>

namespace {

// A repair platform of the player's side at the origin that repairs up to corvettes (class 4) and pushes
// ships out between arms at (0, 0, -10) and (0, 0, -100).
class RepairStationTest : public stationtest::StationWorld
{
protected:
    RepairStationTest()
    {
        stationtest::boxMesh("repairPlatform.mesh");
        // The definition is a member with its own initialiser, so it is already built when this
        // body runs, even though it is declared further down.
        platform = new RepairStation(world.get(), "dock", "Dock", nullptr, definition.get(), true,
                                     Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, hashString("player"));
        world->insertObject(platform);
    }

    // Each ship gets its own place far from the platform: the first stands at z 2100, the second
    // at 2200. The default design is small enough to be repaired here, while bastion01 is
    // oversize.
    Ship* addShip(const std::string& name, const char* id = "warden01")
    {
        return world->getFactories().createShip(name, name, hashString(id), false, Ogre::Quaternion::IDENTITY,
                                                Ogre::Vector3(0, 0, 2000 + 100.0f * static_cast<float>(++made)),
                                                hashString("player"));
    }

    std::unique_ptr<Station_LibraryObject> definition = makeRecord<Station_LibraryObject>(
        R"(<objectID attr1="dock"/><stationClass attr1="repair_platform"/><meshName attr1="repairPlatform.mesh"/>)"
        R"(<repairArea><repairPosition x="0" y="0" z="-30"/><repairSize x="20" y="20" z="20"/></repairArea>)"
        R"(<dockingArms x="0" y="0" z="-10"/><dockingArmsEnd x="0" y="0" z="-100"/>)");
    RepairStation* platform = nullptr;
    int made = 0;
};

} // namespace

TEST_F(RepairStationTest, ShipsTakeTurnsAndLeaveTheQueuesWhenRemoved)
{
    Ship* first = addShip("first");
    Ship* second = addShip("second");
    Ship* big = addShip("big", "bastion01");
    EXPECT_TRUE(platform->canRepair(first));
    EXPECT_FALSE(platform->canRepair(big));
    EXPECT_EQ(platform->getRepairPoint(), Ogre::Vector3(0, 0, -30));

    // Asking also enters the ship in the queue. The first ship is at the front at once, and the
    // second is added behind it and told to wait.
    EXPECT_TRUE(platform->isNextForRepair(first));
    EXPECT_TRUE(platform->isNextForRepair(first)) << "asking again keeps one entry";
    EXPECT_FALSE(platform->isNextForRepair(second));
    EXPECT_EQ(platform->getRepairQueue().size(), 2u);
    EXPECT_TRUE(platform->isNextForOversizeRepair(big));

    world->removeShip(first);
    world->removeShip(big);
    world->update(0.01f);
    // The second ship moves up to the front without asking again.
    EXPECT_EQ(platform->getRepairQueue(), std::vector<Ship*>{second});
    EXPECT_TRUE(platform->getOversizeQueue().empty());
    EXPECT_TRUE(platform->isNextForRepair(second));
}

TEST_F(RepairStationTest, RepairedShipsArePushedOutOfTheArmsOneAtATime)
{
    Ship* first = addShip("first");
    Ship* second = addShip("second");
    platform->setDisabledDueToUpkeep(true); // the bay does not depend on the upkeep
    platform->requestRepair(first);
    platform->requestRepair(second);
    // A request alone does not occupy the bay; the next update hands the first ship to the
    // launcher.
    EXPECT_TRUE(platform->isRepairBayIdle());
    world->update(0.1f);
    EXPECT_FALSE(platform->isRepairBayIdle());
    ASSERT_EQ(platform->getDockedShipLauncher()->getCurrent(), first);
    EXPECT_LT(first->getPosition().z, -10) << "it starts at the arms, not at the world's origin";
    // At cruise speed 90 a step of 0.1 s covers 9, so from -10 the ship gets no further than about
    // -19.
    EXPECT_GT(first->getPosition().z, -20);

    // The warden (cruise speed 90) reaches the end of the arms, less its length, in about a second.
    for (int i = 0; i < 30 && platform->getDockedShipLauncher()->getCurrent() == first; ++i)
        world->update(0.1f);
    // The loop gives up after 30 steps, or 3 s, so a ship that is stuck fails here instead of
    // hanging the test.
    EXPECT_NE(platform->getDockedShipLauncher()->getCurrent(), first);
    EXPECT_TRUE(first->isAIActive());

    // A ship removed while it is pushed out is dropped by the launcher.
    world->update(0.1f);
    // The removal below only tests the launcher if this ship is the one being pushed out.
    ASSERT_EQ(platform->getDockedShipLauncher()->getCurrent(), second);
    world->removeShip(second);
    world->update(0.01f);
    EXPECT_TRUE(platform->isRepairBayIdle());
}

TEST_F(RepairStationTest, AnOversizeShipIsHandedToTheOverworldForThisPlatformOnly)
{
    Ship* large = addShip("large", "bastion01");
    EXPECT_TRUE(platform->handOverShip(large));
    EXPECT_EQ(overworld.notices.back(), "hand over large to dock");

    // Cleared so that the last check sees only what the refused handover would have sent.
    overworld.notices.clear();
    EXPECT_FALSE(world->handOverToOverworld(large, addShip("carrier")))
        << "a ship is no platform the overworld takes ships into";
    EXPECT_TRUE(overworld.notices.empty());
}
