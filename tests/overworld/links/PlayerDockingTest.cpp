// The player's map ship docking at a base: its own docking steps (hired ships left at the base, the missions
// that end there), and the map's whole docking step when the player docks from space, with the game state's
// autosave after it.
#include "overworld/MissionFixture.h"

#include "data/ObjectType.h"
#include "objects/PhysicalObject.h"

namespace {

class DockingStationBody : public PhysicalObject
{
public:
    explicit DockingStationBody(Ship_LibraryObject* definition)
        : PhysicalObject(nullptr, "station", "station", ObjectType::AsteroidBase, definition, Ogre::Vector3::ZERO,
                         Ogre::Quaternion::IDENTITY)
    {}
};

class PlayerDockingTest : public MissionFixture
{
protected:
    PlayerDockingTest() { player->dockAt(home); }
    ~PlayerDockingTest() override { far->clearPhysicalObject(); }

    // A scripted mission of the library that ends on the next dock, running.
    Mission_LibraryObject* runDockMission(int reward)
    {
        library.missions.push_back(std::make_unique<Mission_LibraryObject>());
        Mission_LibraryObject* mission = library.missions.back().get();
        mission->objectID = "deliver_word";
        mission->creditReward = reward;
        mission->bCompleteOnNextDock = true;
        lifeCycle().startMission(*mission);
        return mission;
    }

    // A combat ship of the player's side hired by the player and escorting it.
    ShipOverworldObject* hire(const std::string& name, const Ogre::Vector3& position)
    {
        ShipOverworldObject* ship = addShip(name, position, "player");
        ship->setHiredByPlayer(true);
        ship->orderEscort(*player);
        return ship;
    }

    std::vector<Mission_LibraryObject*> running() const { return player->missions().getMissions(); }

    DockingStationBody station{fighter};
};

// Docking at the courier's destination pays the courier; a comms escort fails wherever the player docks; a mission
// that ends on the next dock only leaves the list (its reward is the docking step's); other missions run on.
TEST_F(PlayerDockingTest, DockingEndsTheCourierToThatBaseFailsCommsEscortsAndDropsDockMissions)
{
    Mission_LibraryObject* toFar = generated().createCourierMission(far, home, 2);
    toFar->creditReward = 1000;
    acceptAndStart(toFar);
    Mission_LibraryObject* toDen = generated().createCourierMission(den, home, 2);
    acceptAndStart(toDen);
    ShipOverworldObject* liner = addShip("Liner", {200, 0, 0});
    Mission_LibraryObject* escort = generated().createEscortShipMission(liner);
    ASSERT_NE(escort, nullptr);
    lifeCycle().startMission(*escort);
    Mission_LibraryObject* word = runDockMission(700);
    ASSERT_EQ(running().size(), 4u);

    player->undock();
    player->dockAt(far);
    EXPECT_EQ(player->getDockedNotice(), "Courier Reward: 2000");
    EXPECT_EQ(player->account().getCredits(), 2000) << "neither the failed escort nor the dropped mission pays";
    EXPECT_EQ(running(), (std::vector<Mission_LibraryObject*>{toDen}));
    EXPECT_TRUE(player->missions().getCompletedMissions().empty()) << word->objectID << " was not completed";
}

TEST_F(PlayerDockingTest, HiredShipsStandingUndockedWithinTheBasesRadiusWaitAtTheBase)
{
    ShipOverworldObject* inside = hire("inside", {3000, 0, 39});
    hire("outside", {3000, 0, 41});
    ShipOverworldObject* docked = hire("docked", {3000, 0, 0});
    docked->dockAt(far);
    addShip("stranger", {3000, 0, 0}, "player");

    player->undock();
    player->dockAt(far);
    EXPECT_EQ(far->getDockedHiredShips(), (std::vector<ShipOverworldObject*>{inside}));
}

// The order matters for the purse: the mission that ends on this dock pays before the hired ships' fees are
// taken, so its reward keeps a combat ship that the purse alone could not pay for. The followers drop their
// orders, and the autosave is written with the player already docked.
TEST_F(PlayerDockingTest, DockingFromSpacePaysDockMissionsThenFeesThenDocksAndWritesTheAutosave)
{
    fighter->creditCost = 2000;
    player->undock();
    ShipOverworldObject* wingman = hire("wingman", {3000, 0, 20});
    ShipOverworldObject* straggler = hire("straggler", {3000, 0, 300});
    const int fee = wingman->getHireFee();
    ASSERT_GT(fee, 0);
    Mission_LibraryObject* word = runDockMission(2 * fee + 50);
    int saves = 0;
    bool dockedWhenSaved = false;
    map->worldLink().setHostCalls({{}, [&] {
                                       ++saves;
                                       dockedWhenSaved = player->getDockedBase() == far;
                                   }});

    DockingStationBody unmapped(fighter);
    map->worldLink().dockPlayerAtBase(&unmapped);
    EXPECT_FALSE(player->isDocked()) << "a station without a map base";
    EXPECT_EQ(saves, 0);

    far->setPhysicalObject(&station);
    map->worldLink().dockPlayerAtBase(&station);
    EXPECT_FALSE(player->missions().isRunning(word));
    EXPECT_EQ(player->account().getCredits(), 50);
    EXPECT_TRUE(wingman->isHiredByPlayer());
    EXPECT_TRUE(straggler->isHiredByPlayer());
    EXPECT_EQ(wingman->commands().current(), nullptr);
    EXPECT_EQ(straggler->commands().current(), nullptr);
    EXPECT_EQ(player->getDockedBase(), far);
    EXPECT_EQ(far->getDockedHiredShips(), (std::vector<ShipOverworldObject*>{wingman}));
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(dockedWhenSaved);
}

} // namespace
