/*
 * Checks the lists in which a base keeps its ships: those waiting to launch, its guards and
 * raiders, offers, and hired ships docked with the player. The lists hold plain pointers to ships
 * of the map, so a ship that leaves the map must vanish from all of them. Launching also depends
 * on the base's timers, and distress calls on range, friendship and the time since the last
 * answer.
 */
#include "overworld/MapShipFixture.h"

#include "overworld/MapObjectLists.h"

namespace {

class BaseShipsTest : public MapShipFixture
{
protected:
    BaseShipsTest()
    {
        base = addLandmark(map->lists().bases, MapObjectKind::Base, "Haven", Ogre::Vector3::ZERO, 100.0f);
    }

    // Takes the ship out of the map's list and lets the registry drop and delete it, as the map step does.
    void removeFromMap(ShipOverworldObject* ship)
    {
        // The ship leaves the list first, since its pointer is no longer valid once the registry
        // has deleted it.
        auto& ships = map->lists().ships;
        ships.erase(std::find(ships.begin(), ships.end(), ship));
        map->registry().removeObject(ship);
    }

    BaseOverworldObject* base = nullptr;
};

TEST_F(BaseShipsTest, AShipLeavingTheMapIsDroppedFromEveryListOfTheBase)
{
    ShipOverworldObject* gone = addShip("gone", Ogre::Vector3(10, 0, 0));
    ShipOverworldObject* kept = addShip("kept", Ogre::Vector3(20, 0, 0));
    // The ship that will go is entered twice, before and after the other one, so dropping only its
    // first entry would not be enough.
    for (ShipOverworldObject* ship : {gone, kept, gone}) {
        base->queueForLaunch(*ship);
        base->addSpawnedShip(*ship);
        base->addOffer(*ship);
        base->addDockedHiredShip(*ship);
    }
    // Moves the first entry of the leaving ship from the guards to the raiders, so that this list
    // too has something to drop.
    base->sendOldestGuard();
    base->recordDockedShip(*gone); // not in space: nothing recorded

    removeFromMap(gone);
    const std::vector<ShipOverworldObject*> onlyKept = {kept};
    EXPECT_EQ(base->getLaunchQueue(), onlyKept);
    EXPECT_EQ(base->getSpawnedShips(), onlyKept);
    EXPECT_TRUE(base->getSentShips().empty());
    EXPECT_EQ(base->getOffers(), onlyKept);
    EXPECT_EQ(base->getDockedHiredShips(), onlyKept);
    EXPECT_FALSE(base->timers().isDefenceAlert());
}

// After the first launch the spacing of 5 seconds is run down by 4 and then 1. The call that
// reaches zero still returns nothing, and the next one launches if the station is free.
TEST_F(BaseShipsTest, QueuedShipsWaitDockedAndLeaveOneByOneFiveSecondsApart)
{
    ShipOverworldObject* first = addShip("first", Ogre::Vector3::ZERO);
    ShipOverworldObject* second = addShip("second", Ogre::Vector3::ZERO);
    base->queueForLaunch(*first);
    base->queueForLaunch(*second);
    EXPECT_EQ(first->getDockedBase(), base);

    EXPECT_EQ(base->takeNextLaunch(0.1f, false), nullptr) << "a busy station launches nothing";
    EXPECT_EQ(base->takeNextLaunch(0.1f, true), first);
    EXPECT_EQ(base->takeNextLaunch(4.0f, true), nullptr);
    EXPECT_EQ(base->takeNextLaunch(1.0f, true), nullptr); // runs the spacing down to zero
    EXPECT_EQ(base->takeNextLaunch(0.1f, false), nullptr);
    EXPECT_EQ(base->takeNextLaunch(0.1f, true), second);
    // The second launch started the spacing again, so even one long step of 10 seconds only uses
    // it up.
    EXPECT_EQ(base->takeNextLaunch(10.0f, true), nullptr);
    EXPECT_EQ(base->takeNextLaunch(0.1f, true), nullptr); // nothing left

    base->queueForLaunch(*first);
    // Clearing the queue also undocks the ships that were waiting in it.
    base->clearLaunchQueue();
    EXPECT_TRUE(base->getLaunchQueue().empty());
    EXPECT_EQ(first->getDockedBase(), nullptr);
}

TEST_F(BaseShipsTest, GuardsLeaveToRaidOldestFirst)
{
    ShipOverworldObject* older = addShip("older", Ogre::Vector3::ZERO);
    ShipOverworldObject* newer = addShip("newer", Ogre::Vector3::ZERO);
    // Without guards there is nobody to send, and the result is null.
    EXPECT_EQ(base->sendOldestGuard(), nullptr);
    base->addSpawnedShip(*older);
    base->addSpawnedShip(*newer);
    EXPECT_EQ(base->sendOldestGuard(), older);
    EXPECT_EQ(base->getSpawnedShips(), std::vector<ShipOverworldObject*>{newer});
    EXPECT_EQ(base->getSentShips(), std::vector<ShipOverworldObject*>{older});
}

TEST_F(BaseShipsTest, HiredShipsDockedWithThePlayerAreKeptInOrderAndRemovedOnceEach)
{
    ShipOverworldObject* hired = addShip("hired", Ogre::Vector3::ZERO);
    base->addDockedHiredShip(*hired);
    base->addDockedHiredShip(*hired);
    EXPECT_TRUE(base->isDockedHiredShip(*hired));
    // Takes out one entry only. The ship was added twice, so it still counts as docked afterwards.
    base->removeDockedHiredShip(*hired);
    EXPECT_TRUE(base->isDockedHiredShip(*hired));
    base->clearDockedHiredShips();
    EXPECT_FALSE(base->isDockedHiredShip(*hired));
}

TEST_F(BaseShipsTest, DistressCallsAreAnsweredInRangeByFriendsAndThenNotForTwentySeconds)
{
    ShipOverworldObject* caller = addShip("caller", Ogre::Vector3::ZERO);
    // A call is heard up to the sum of the caller's and the base's ranges. The caller is put one
    // unit inside that distance and the other ship one unit outside.
    const float reach = caller->getDiscoveryRange() + base->getDetectionRange();
    ASSERT_GT(reach, 1.0f);
    caller->setPosition(Ogre::Vector3(0, 0, reach - 1.0f));
    ShipOverworldObject* far = addShip("far", Ogre::Vector3(0, 0, reach + 1.0f));
    ShipOverworldObject* raider = addShip("raider", Ogre::Vector3(10, 0, 0), "pirates");
    // The raider is well within range, so its call can only be refused because it is hostile.
    ASSERT_TRUE(raider->isHostileTo(*base));

    EXPECT_FALSE(base->onDistressSignal(*far));
    EXPECT_FALSE(base->onDistressSignal(*raider));
    // Refused calls must not start the silence, or the caller's call below would go unanswered.
    EXPECT_FLOAT_EQ(base->timers().getDistressTimer(), 0.0f);
    EXPECT_TRUE(base->onDistressSignal(*caller));
    EXPECT_FLOAT_EQ(base->timers().getDistressTimer(), 20.0f);
    EXPECT_FALSE(base->onDistressSignal(*caller));
    // Twenty steps of one second run out the silence, after which the same ship is answered again.
    stepMap(1.0f, 20);
    EXPECT_TRUE(base->onDistressSignal(*caller));
}

} // namespace
