// The repair orders of the map: a platform's own repair ship and the platform's list of them over the command's
// life, and a ship waiting for its repairers as they come and go; each element read back.
#include "overworld/SavedMapFixture.h"

#include "framework/XmlDocument.h"
#include "overworld/commands/OverworldCommandReader.h"
#include "overworld/commands/work/BeingRepairedOverworldCommand.h"
#include "overworld/commands/work/PlatformRepairShipOverworldCommand.h"
#include "overworld/objects/PlatformOverworldObject.h"

#include <sstream>

using namespace maptest;

namespace {

// Follows two orders that tie a ship to its repairers: the one that makes a ship serve a platform,
// and the one that makes a damaged ship wait for its providers. Orders are given through the ship,
// compared with what the platform or command lists, then written out and read back by roundTrip.
// Removing an object through removeFromMap shows how the orders that refer to it end. The tests
// share the platform made in the constructor, and each asserts on it or uses it as a provider.
class RepairCommandsTest : public SavedMapFixture
{
protected:
    RepairCommandsTest()
    {
        dock = map->factories().createPlatformFromRecord(
            record("Dock 4", "repairPlatform01", "civilians", Ogre::Vector3(400, 0, 0)));
    }

    // Writes the command to text, parses that text and has the reader build a second command for
    // the same carrier. The carrier keeps its own command, so both exist side by side. Each call
    // parses into the member written again.
    std::unique_ptr<OverworldCommand> roundTrip(const OverworldCommand& command, ShipOverworldObject& carrier)
    {
        std::ostringstream out;
        command.writeXml(out, true);
        written.parse(out.str(), "command");
        return readOverworldCommand(*map, carrier, written.find("currentOverworldCommand"));
    }

    void removeFromMap(MapOverworldObject* object)
    {
        // Whatever is not a platform is looked for among the ships, so only those two kinds may be
        // passed. The object is still used after take, for its removal from the registry.
        if (object->getKind() == MapObjectKind::Platform)
            MapObjectLists::take(map->lists().platforms, object);
        else
            MapObjectLists::take(map->lists().ships, object);
        map->registry().removeObject(object);
    }

    PlatformOverworldObject* dock = nullptr;
    XmlDocument written;
};

TEST_F(RepairCommandsTest, APlatformListsItsRepairShipForAsLongAsTheShipServesIt)
{
    ASSERT_NE(dock, nullptr);
    ShipOverworldObject* mender = ship("Meridian Courier 1");
    ASSERT_NE(mender, nullptr);
    mender->orderPlatformRepairShip(*dock);
    ASSERT_EQ(mender->getCommandKind(), OverworldCommandType::PlatformRepairShip);
    EXPECT_EQ(dock->getRepairShips(), std::vector<ShipOverworldObject*>{mender});
    EXPECT_EQ(mender->getCurrentTarget(), dock);
    // Reading the order back makes a second command for the same ship and platform, and the
    // platform must still list the ship once.
    const std::unique_ptr<OverworldCommand> read = roundTrip(*mender->commands().current(), *mender);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(dynamic_cast<const PlatformRepairShipOverworldCommand&>(*read).getPlatform(), dock);
    EXPECT_EQ(dock->getRepairShips().size(), 1u) << "listed once";

    map->frame().setActive(true);
    const float before = mender->getPosition().distance(dock->getPosition());
    for (int frame = 0; frame < 50; ++frame)
        map->frame().update(0.1f, 0.1f);
    EXPECT_EQ(mender->getCommandKind(), OverworldCommandType::PlatformRepairShip) << "it stays with its platform";
    EXPECT_LT(mender->getPosition().distance(dock->getPosition()), before) << "on its way there";

    // The list is checked only after a frame has run with the new order.
    mender->orderGoToPosition(Ogre::Vector3(0, 0, 5000), true);
    map->frame().update(0.1f, 0.1f);
    EXPECT_TRUE(dock->getRepairShips().empty()) << "another order: the platform forgets the ship";

    mender->orderPlatformRepairShip(*dock);
    removeFromMap(dock);
    EXPECT_NE(mender->getCommandKind(), OverworldCommandType::PlatformRepairShip) << "dropped with its platform";
}

TEST_F(RepairCommandsTest, AShipWaitsForItsRepairersUntilTheLastOneLeaves)
{
    ShipOverworldObject* patient = ship("Meridian Courier 1");
    ShipOverworldObject* first = ship("Halden Patrol 1");
    ASSERT_TRUE(patient && first && dock);
    patient->setHealth(patient->getMaxHealth() * 0.5f);
    // The second and third orders add to the command that is already there. Asking for first, dock
    // and first again leaves the list at first, dock.
    patient->orderBeingRepaired(*first);
    patient->orderBeingRepaired(*dock);
    patient->orderBeingRepaired(*first);
    auto* waiting = dynamic_cast<BeingRepairedOverworldCommand*>(patient->commands().current());
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->getRepairProviders(), (std::vector<MapOverworldObject*>{first, dock}))
        << "one command, each provider once";

    const std::unique_ptr<OverworldCommand> read = roundTrip(*waiting, *patient);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(dynamic_cast<const BeingRepairedOverworldCommand&>(*read).getRepairProviders(),
              (std::vector<MapOverworldObject*>{first, dock}));

    removeFromMap(first);
    // The pointer is compared, not only the kind, so the same command must go on with dock alone.
    // Its update answers false, as the ship is still at half health.
    ASSERT_EQ(patient->commands().current(), waiting) << "one provider is left";
    EXPECT_FALSE(waiting->update(0.1f));
    removeFromMap(dock);
    EXPECT_NE(patient->getCommandKind(), OverworldCommandType::BeingRepaired);
}

TEST_F(RepairCommandsTest, AWaitEndsOnceTheShipIsRepaired)
{
    ShipOverworldObject* patient = ship("Meridian Courier 1");
    // This command is driven by hand and never handed to the ship, so no other order or map frame
    // plays a part. At 0.98 of full health it goes on, at full health it is done.
    BeingRepairedOverworldCommand waiting(*map, *patient, dock);
    patient->setHealth(patient->getMaxHealth() * 0.98f);
    EXPECT_FALSE(waiting.update(0.1f));
    patient->setHealth(patient->getMaxHealth());
    EXPECT_TRUE(waiting.update(0.1f));
}

} // namespace
