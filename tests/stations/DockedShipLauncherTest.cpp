// The docked-ship launcher waits while its owner holds docked objects, and a ship of the player's own says its
// greeting as it is released.

#include "stations/DockedShipLauncher.h"
#include "ships/Ship.h"
#include "stations/StationWorld.h"

#include <string>
#include <vector>

namespace {

// An owner whose bay is in use or not, as the test says.
class Bay : public PhysicalObject
{
public:
    explicit Bay(WorldFactory* world)
        : PhysicalObject(world, "bay", "Bay", ObjectType::Station, nullptr, Ogre::Vector3::ZERO,
                         Ogre::Quaternion::IDENTITY)
    {}
    bool hasDockedObjects() const override { return docked; }
    bool docked = false;
};

class DockedShipLauncherTest : public stationtest::StationWorld
{
protected:
    Ship* ship(const std::string& name)
    {
        return world->getFactories().createShip(name, name, hashString("warden01"), false, Ogre::Quaternion::IDENTITY,
                                                Ogre::Vector3(0, 0, 2000), hashString("player"));
    }
    // Steps the launcher until it releases a ship, for at most ten seconds.
    Ship* release()
    {
        for (int i = 0; i < 100; ++i)
            if (Ship* left = launcher.update(0.1f))
                return left;
        return nullptr;
    }

    Bay bay{world.get()};
    DockedShipLauncher launcher{&bay, world.get(), Ogre::Vector3(0, 0, -10), Ogre::Vector3(0, 0, -100)};
};

} // namespace

TEST_F(DockedShipLauncherTest, QueuedShipsWaitWhileSomethingIsDockedInside)
{
    Ship* waiting = ship("waiting");
    bay.docked = true;
    launcher.addShip(waiting);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(launcher.update(0.1f), nullptr);
    EXPECT_EQ(launcher.getCurrent(), nullptr);

    bay.docked = false;
    launcher.update(0.1f);
    EXPECT_EQ(launcher.getCurrent(), waiting);
}

TEST_F(DockedShipLauncherTest, OnlyAShipOfThePlayersOwnGreetsAsItLeaves)
{
    Ship* hired = ship("hired");
    hired->setPlayerOwned(true);
    Ship* stranger = ship("stranger");
    launcher.addShip(hired);
    launcher.addShip(stranger);

    EXPECT_EQ(release(), hired);
    EXPECT_EQ(gameState.comms, (std::vector<std::string>{"hired 3"}));
    EXPECT_EQ(release(), stranger);
    EXPECT_EQ(gameState.comms.size(), 1u);
}
