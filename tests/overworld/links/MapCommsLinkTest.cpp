// The map's face for the comms dialog: a base's answer to a docking request and the docking test that shares
// it, the player's reputation and wanted time, the bounty and escort missions that name a contact, ransoms and
// the contact's map orders.
#include "overworld/MapShipFixture.h"

#include "data/MissionType.h"
#include "data/Mission_LibraryObject.h"
#include "objects/PhysicalObject.h"
#include "overworld/commands/GoToObjectOverworldCommand.h"
#include "overworld/links/MapCommsLink.h"

namespace {

// A bare physical object to stand in space for a map object. It records who was told of a ransom,
// so the tests can follow a payment from the map side to the ship in space.
class Body : public PhysicalObject
{
public:
    Body(ObjectType type, Ship_LibraryObject* definition)
        : PhysicalObject(nullptr, "body", "body", type, definition, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY)
    {}
    // Keeps the last caller's faction. The pointer stays null until the first call, so a null
    // means that no ransom reached this body.
    void onCapturedBy(Faction* capturer) override { toldOfRansom = capturer; }

    Faction* toldOfRansom = nullptr;
};

// The library owns the new faction through a unique_ptr, so the returned pointer stays valid while
// the vector grows. The id and its hash are both set here and must agree.
Faction_LibraryObject* extraFaction(DataLibrary& library, const std::string& id, FactionType type)
{
    auto definition = std::make_unique<Faction_LibraryObject>();
    definition->objectID = id;
    definition->objectIDHash = hashString(id);
    definition->factionType = static_cast<int>(type);
    library.factions.push_back(std::move(definition));
    return library.factions.back().get();
}

class MapCommsLinkTest : public MapShipFixture
{
protected:
    MapCommsLinkTest()
    {
        // Military and bounty-hunter sides beside the fixture's three; the map is made again to hold them.
        extraFaction(library, "army", FactionType::Military);
        extraFaction(library, "hunters", FactionType::BountyHunter);
        // The old map goes away with this assignment, so the player, the base and the trader are
        // added after it. The two bodies are members and exist already when this body runs, built
        // from the fixture's fighter definition.
        map = std::make_unique<Overworld>(library, ogre.sceneManager());
        player = addPlayer({0, 0, 0});
        base = addLandmark(map->lists().bases, MapObjectKind::Base, "Harrow", {0, 0, 50}, 100);
        base->setPhysicalObject(&station);
        trader = addShip("Trader", {30, 0, 0}, "civ");
        trader->setPhysicalObject(&traderBody);
        link = std::make_unique<MapCommsLink>(*map);
    }

    // The bodies are members of this class and die before the fixture's map does. Unlinking them
    // first keeps the map objects from pointing at destroyed bodies.
    ~MapCommsLinkTest() override
    {
        base->clearPhysicalObject();
        trader->clearPhysicalObject();
    }

    // A running mission of the player, kept by the test.
    Mission_LibraryObject& runMission(MissionType type, const std::string& location, int difficulty = 2)
    {
        auto mission = std::make_unique<Mission_LibraryObject>();
        mission->missionType = static_cast<int>(type);
        mission->missionLocation = location;
        mission->missionDifficulty = difficulty;
        // The test owns the mission and the player gets a plain pointer to it. Growing the vector
        // moves the unique_ptrs but not the missions, so earlier pointers and the returned
        // reference stay good.
        missions.push_back(std::move(mission));
        player->missions().addMission(missions.back().get());
        return *missions.back();
    }

    // The second argument is a threshold: time is added unless the timer is already above it. From
    // the starting -0.01 a threshold of 0 lets the 100 in, which gives 99.99.
    void makeWanted() { player->account().addWantedTime(100.0f, 0.0f); }

    Body station{ObjectType::AsteroidBase, fighter};
    Body traderBody{ObjectType::Ship, fighter};
    PlayerOverworldObject* player = nullptr;
    BaseOverworldObject* base = nullptr;
    ShipOverworldObject* trader = nullptr;
    std::unique_ptr<MapCommsLink> link;
    std::vector<std::unique_ptr<Mission_LibraryObject>> missions;
};

TEST_F(MapCommsLinkTest, TheBaseAnswersADockingRequestByItsSideThePlayersCrimesAndItsDefence)
{
    struct Case
    {
        const char* side;
        bool truce; // the side's quarrel with the player is set aside
        bool wanted;
        bool defended;
        DialogType answer;
    };
    // The rows also fix which refusal wins. Pirates at odds with the player refuse as hostile even
    // when he is wanted, and under a truce they want a criminal. The army and the hunters turn a
    // wanted player away where civilians let him in. The last row has both a crime and a defence
    // mission, and the crime is answered.
    const Case cases[] = {
        {"civ", false, false, false, DialogType::Yes},
        {"civ", false, true, false, DialogType::Yes},
        {"pirates", false, true, false, DialogType::RequestDockResponseHostile},
        {"pirates", true, false, false, DialogType::RequestDockResponseNotCriminal},
        {"pirates", true, true, false, DialogType::Yes},
        {"army", false, true, false, DialogType::RequestDockResponseCriminal},
        {"hunters", false, true, false, DialogType::RequestDockResponseCriminal},
        {"army", false, false, false, DialogType::Yes},
        {"army", false, false, true, DialogType::RequestDockResponseEnemies},
        {"civ", false, false, true, DialogType::RequestDockResponseEnemies},
        {"army", false, true, true, DialogType::RequestDockResponseCriminal},
    };
    for (const Case& c : cases) {
        Faction* side = faction(c.side);
        side->setTruce(c.truce);
        base->setFaction(side);
        if (c.wanted)
            makeWanted();
        // The mission is tied to the base by its location text, which has to equal the base's
        // name.
        Mission_LibraryObject* defence = c.defended ? &runMission(MissionType::DefendBase, "Harrow") : nullptr;
        const std::string label = std::string(c.side) + (c.wanted ? " wanted" : "") + (c.defended ? " defended" : "");

        EXPECT_EQ(link->dockAnswer(&station), c.answer) << label;
        // The docking test must agree with the spoken answer in every row: it allows docking
        // exactly when the answer is Yes.
        EXPECT_EQ(map->worldLink().canDockAtBase(&station), c.answer == DialogType::Yes) << label;

        // All rows share one map and one player, so the truce, the wanted time and the mission are
        // undone before the next row. Anything left over would change that row's answer.
        side->setTruce(false);
        // Running the timer down by its own value plus 0.01 ends just below zero: 99.99 - 100.00 =
        // -0.01, where it started.
        player->account().updateWantedTimer(player->account().getWantedTimer() + 0.01f); // back to not wanted
        // In rows without a defence this passes null. The mission object itself lives on in the
        // test's vector and only leaves the player's list.
        player->missions().removeMission(defence);
    }
}

TEST_F(MapCommsLinkTest, WithoutTheBasesMapObjectThePlayersShipOrOutsideTheSimulatorTheAnswerIsNo)
{
    // It has the right object type but is linked to no base on the map, so the type alone is not
    // enough for a Yes.
    Body stranger(ObjectType::AsteroidBase, fighter);
    EXPECT_EQ(link->dockAnswer(&stranger), DialogType::No);
    EXPECT_EQ(link->dockAnswer(nullptr), DialogType::No);
    map->frame().setSimulator(true);
    EXPECT_EQ(link->dockAnswer(&station), DialogType::No) << "the simulator";
    map->frame().setSimulator(false);
    // The same request is granted again once the simulator is off, which shows that the flag alone
    // caused the refusal above.
    EXPECT_EQ(link->dockAnswer(&station), DialogType::Yes);
    map->lists().playerShip = nullptr;
    EXPECT_EQ(link->dockAnswer(&station), DialogType::No) << "no player's ship";
    map->lists().playerShip = player;
}

TEST_F(MapCommsLinkTest, ReputationAndWantedTimeChangeOutsideTheSimulatorOnly)
{
    link->changePirateReputation(2);
    link->changePirateReputation(-1);
    EXPECT_EQ(link->pirateReputation(), 1);
    // 1 + 500 would be 501 and is cut to the upper bound.
    link->changePirateReputation(500);
    EXPECT_EQ(link->pirateReputation(), 100) << "held within -50..100";

    // The timer stands at -0.01, below the threshold of 60, so the 20 seconds are added. The next
    // call has a threshold of 10, which 19.99 exceeds, so its 35 are dropped.
    link->addWantedTime(20.0f, 60.0f);
    EXPECT_FLOAT_EQ(player->account().getWantedTimer(), 20.0f - 0.01f) << "from the starting -0.01";
    link->addWantedTime(35.0f, 10.0f);
    EXPECT_FLOAT_EQ(player->account().getWantedTimer(), 20.0f - 0.01f) << "already above the threshold";

    map->frame().setSimulator(true);
    // Outside the simulator these two calls would take the reputation to 70 and the timer to
    // 39.99, so unchanged values prove that both were ignored.
    link->changePirateReputation(-30);
    link->addWantedTime(20.0f, 60.0f);
    EXPECT_EQ(link->pirateReputation(), 100);
    EXPECT_FLOAT_EQ(player->account().getWantedTimer(), 20.0f - 0.01f);
    EXPECT_EQ(link->wantedLevel(), 0) << "the simulator reads no wanted level";
}

// Paying a contact in space, away from any base, still costs credits, even below zero; the simulator's contacts
// cost nothing.
TEST_F(MapCommsLinkTest, PayingAContactInSpaceCostsCreditsOutsideTheSimulator)
{
    player->account().addCredits(500, false);
    // Being undocked is the point of the test: the purse of MapDockedLink ignores payments away
    // from a base, while this link must take them.
    ASSERT_FALSE(player->isDocked());
    link->payCredits(300);
    EXPECT_EQ(player->account().getCredits(), 200);
    link->payCredits(350);
    EXPECT_EQ(player->account().getCredits(), -150) << "the purse has no lower bound";

    map->frame().setSimulator(true);
    link->payCredits(100);
    EXPECT_EQ(player->account().getCredits(), -150);
}

TEST_F(MapCommsLinkTest, ABountyMissionNamingTheContactDecidesWhetherItFightsByItsDifficulty)
{
    EXPECT_FALSE(link->isBountyTarget(&traderBody));
    runMission(MissionType::BountyCivilian, "Somebody else", 2);
    EXPECT_FALSE(link->isBountyTarget(&traderBody)) << "a bounty on another ship";
    EXPECT_FALSE(link->bountyTargetFights(&traderBody));

    // A bounty is matched by the ship's name in the mission's location. The earlier mission of
    // difficulty 2 is still running, so the zero below also shows that the difficulty comes from
    // the mission naming this ship.
    Mission_LibraryObject& bounty = runMission(MissionType::BountyPirate, "Trader", 0);
    EXPECT_TRUE(link->isBountyTarget(&traderBody));
    int fights = 0;
    for (int draw = 0; draw < 200; ++draw)
        fights += link->bountyTargetFights(&traderBody) ? 1 : 0;
    EXPECT_EQ(fights, 0) << "difficulty 0 never fights";

    // The count is still 0 from the first loop, so it can be carried on. With even odds 200 draws
    // give about 100 fights with a deviation near 7, so the bounds of 50 and 150 are not reached
    // by bad luck in practice.
    bounty.missionDifficulty = 1;
    for (int draw = 0; draw < 200; ++draw)
        fights += link->bountyTargetFights(&traderBody) ? 1 : 0;
    EXPECT_GT(fights, 50) << "difficulty 1 fights about half of the time";
    EXPECT_LT(fights, 150);

    bounty.missionDifficulty = 2;
    EXPECT_TRUE(link->bountyTargetFights(&traderBody));
    Body unlinked(ObjectType::Ship, fighter);
    EXPECT_FALSE(link->isBountyTarget(&unlinked)) << "no map object";
}

TEST_F(MapCommsLinkTest, ARansomCoversAnotherSidesShipOrStartsThePaidPeriodForThePlayersSide)
{
    Faction& pirates = *faction("pirates");
    // The trader flies for the civilians, not for the player's side. The payment therefore lists
    // this one ship with the pirates and leaves their timer below zero.
    link->payRansomFor(&traderBody, pirates);
    EXPECT_EQ(traderBody.toldOfRansom, &pirates);
    EXPECT_TRUE(pirates.hasPaidRansom(trader));
    EXPECT_LT(pirates.getPaidRansomTimer(), 0.0f) << "another side's ransom starts no paid period";

    Body playerBody(ObjectType::Ship, fighter);
    player->setPhysicalObject(&playerBody);
    // Hired ships within the near range of the player are covered too; a civilian hired ship is listed.
    Body nearBody(ObjectType::Ship, fighter);
    Body farBody(ObjectType::Ship, fighter);
    // The two hired ships lie 10 and 500 units from the player, on either side of the near range,
    // and differ in nothing else that matters here.
    ShipOverworldObject* hired = addShip("Hired", {10, 0, 0}, "civ");
    ShipOverworldObject* distant = addShip("Distant", {500, 0, 0}, "civ");
    for (auto [ship, body] : {std::pair{hired, &nearBody}, std::pair{distant, &farBody}}) {
        ship->setHiredByPlayer(true);
        ship->setPhysicalObject(body);
    }
    // One payment does three things: it tells the player's ship, starts the paid period for his
    // side, and reaches the hired ships close by. Those of another side are put on the pirates'
    // list as well.
    link->payRansomFor(&playerBody, pirates);
    EXPECT_EQ(playerBody.toldOfRansom, &pirates);
    EXPECT_GT(pirates.getPaidRansomTimer(), 0.0f) << "the player's side starts the paid period";
    EXPECT_FALSE(pirates.hasPaidRansom(player)) << "the player's side is not listed";
    EXPECT_EQ(nearBody.toldOfRansom, &pirates);
    EXPECT_TRUE(pirates.hasPaidRansom(hired));
    EXPECT_EQ(farBody.toldOfRansom, nullptr) << "beyond the near range";
    EXPECT_FALSE(pirates.hasPaidRansom(distant));
    // These three bodies are locals and die at the end of the test, before the map, so they are
    // unlinked here. The casts give the braced list one common pointer type.
    for (PhysicalOverworldObject* object :
         {static_cast<PhysicalOverworldObject*>(player), static_cast<PhysicalOverworldObject*>(hired),
          static_cast<PhysicalOverworldObject*>(distant)})
        object->clearPhysicalObject();
}

TEST_F(MapCommsLinkTest, AnEscortMissionForTheContactIsStartedAndMarksItsShip)
{
    EXPECT_FALSE(link->hasEscortMissionFor(&traderBody));
    Body unlinked(ObjectType::Ship, fighter);
    // The refused start must leave no mission behind, which the count of one further down
    // confirms.
    EXPECT_FALSE(link->startEscortMission(&unlinked)) << "no map ship";

    ASSERT_TRUE(link->startEscortMission(&traderBody));
    const std::vector<Mission_LibraryObject*> escorts = player->missions().getMissionsOfType(MissionType::CommsEscort);
    ASSERT_EQ(escorts.size(), 1u);
    EXPECT_EQ(escorts.front()->missionLocation, "Trader");
    EXPECT_TRUE(link->hasEscortMissionFor(&traderBody));
    EXPECT_EQ(trader->getMissionMarkerType(), static_cast<int>(MissionType::CommsEscort));
}

TEST_F(MapCommsLinkTest, TheContactsMapShipFollowsThePlayerAndItsOrderDistanceIsRead)
{
    EXPECT_FLOAT_EQ(link->remainingOrderDistance(&traderBody), 0.0f) << "no order";
    // The base is about 58 units from the trader, from offsets of 30 and 50, so an order towards
    // it has distance left to cover.
    trader->giveOrder(std::make_unique<GoToObjectOverworldCommand>(*map, *trader, base), true);
    EXPECT_GT(link->remainingOrderDistance(&traderBody), 0.0f);

    Body unlinked(ObjectType::Ship, fighter);
    EXPECT_FALSE(link->orderFollowPlayer(&unlinked, nullptr));
    // The trader still has its order to the base. Following the player has to take over from it as
    // the current command.
    ASSERT_TRUE(link->orderFollowPlayer(&traderBody, nullptr));
    EXPECT_EQ(trader->getCommandKind(), OverworldCommandType::FollowShip);
    EXPECT_EQ(trader->getCurrentTarget(), player);
}

} // namespace
