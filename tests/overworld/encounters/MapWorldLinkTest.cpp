// The world's reports about the player's conduct, the factions' lookups the world uses, and the map's side of
// the faction records (a ransom's covered objects by name and by in-space object); credits paid in space, map
// missions completed from space and the permits the scripted missions switch.
#include "overworld/MapShipFixture.h"

#include "data/Mission_LibraryObject.h"
#include "data/ObjectType.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "objects/PhysicalObject.h"
#include "overworld/objects/PlatformOverworldObject.h"
#include "overworld/objects/SunOverworldObject.h"

namespace {

class ConductBody : public PhysicalObject
{
public:
    explicit ConductBody(Ship_LibraryObject* definition)
        : PhysicalObject(nullptr, "body", "body", ObjectType::Ship, definition, Ogre::Vector3::ZERO,
                         Ogre::Quaternion::IDENTITY)
    {}
};

class MapWorldLinkTest : public MapShipFixture
{
protected:
    MapWorldLinkTest() { player = addPlayer(Ogre::Vector3::ZERO); }

    Faction* addRecord(FactionType type, const std::string& id)
    {
        return map->factions().add(std::make_unique<Faction>(nullptr, static_cast<int>(type), hashString(id)));
    }
    float wantedTime() const { return player->account().getWantedTimer(); }

    PlayerOverworldObject* player = nullptr;
};

TEST_F(MapWorldLinkTest, AFirstAttackOnALawfulFactionMakesThePlayerWantedUpToItsCeiling)
{
    Faction* navy = addRecord(FactionType::Military, "navy");
    map->worldLink().onPlayerSideMadeHostile(*navy);
    EXPECT_NEAR(wantedTime(), 30.0f, 0.02f);
    // Military attacks add while the wanted time is at most 180 s.
    for (int attack = 0; attack < 10; ++attack)
        map->worldLink().onPlayerSideMadeHostile(*navy);
    EXPECT_NEAR(wantedTime(), 180.0f + 30.0f, 0.02f);
    // Civilians stop adding above 120 s, bounty hunters above 60 s.
    map->worldLink().onPlayerSideMadeHostile(*faction("civ"));
    map->worldLink().onPlayerSideMadeHostile(*addRecord(FactionType::BountyHunter, "hunters"));
    EXPECT_NEAR(wantedTime(), 210.0f, 0.02f);
}

TEST_F(MapWorldLinkTest, WantedTimeByFactionType)
{
    struct Case
    {
        FactionType type;
        float added;
    };
    const Case cases[] = {
        {FactionType::Military, 30.0f}, {FactionType::Civilian, 30.0f}, {FactionType::BountyHunter, 20.0f},
        {FactionType::Corporate, 0.0f}, {FactionType::Pirate, 0.0f},    {FactionType::Alien, 0.0f},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const float before = wantedTime() < 0.0f ? 0.0f : wantedTime();
        map->worldLink().onPlayerSideMadeHostile(*addRecord(c.type, "side " + std::to_string(index++)));
        EXPECT_NEAR((wantedTime() < 0.0f ? 0.0f : wantedTime()) - before, c.added, 0.02f);
    }
}

TEST_F(MapWorldLinkTest, EveryNewHostileLowersTheFactionsLinkedScoreEvenInTheSimulator)
{
    Faction* navy = addRecord(FactionType::Military, "navy");
    const int linked = navy->getLinkedScore();
    map->frame().setSimulator(true);
    map->worldLink().onPlayerSideMadeHostile(*navy);
    EXPECT_EQ(navy->getLinkedScore(), linked - 1);
    EXPECT_FALSE(player->account().isWanted());
}

TEST_F(MapWorldLinkTest, LinkedScoreGoesToTheFactionOfThatIdentifierOnly)
{
    map->worldLink().addLinkedScore(hashString("civ"), 5);
    map->worldLink().addLinkedScore(hashString("nobody"), 5);
    EXPECT_EQ(faction("civ")->getLinkedScore(), 55);
    EXPECT_EQ(map->factions().getDefaultFaction()->getLinkedScore(), 50);
}

// A mission reward or a contact's payment in space goes into the purse; the simulator's money is not real.
TEST_F(MapWorldLinkTest, CreditsPaidInSpaceReachThePurseOutsideTheSimulator)
{
    map->worldLink().addPlayerCredits(250, true);
    map->worldLink().addPlayerCredits(100, false);
    EXPECT_EQ(player->account().getCredits(), 350);
    EXPECT_EQ(player->account().getTotalCreditsMade(), 250) << "only the earned amount counts as made";

    map->frame().setSimulator(true);
    map->worldLink().addPlayerCredits(500, true);
    EXPECT_EQ(player->account().getCredits(), 350);
    EXPECT_EQ(player->account().getTotalCreditsMade(), 250);
}

// A map mission whose scripted file ran to its end is named by its definition's identifier: the player's mission
// ends with its reward, leaves the list and, not being repeatable, is never offered again. Its display name or an
// unknown identifier completes nothing.
TEST_F(MapWorldLinkTest, AMapMissionIsCompletedByItsDefinitionsIdentifierOnly)
{
    library.missions.push_back(std::make_unique<Mission_LibraryObject>());
    Mission_LibraryObject* relay = library.missions.back().get();
    relay->objectID = "relay_run";
    relay->objectIDHash = hashString("relay_run");
    relay->missionName = "Relay Run";
    relay->creditReward = 400;
    relay->bRepeatable = false;
    map->missionLifeCycle().startMission(*relay);
    ASSERT_TRUE(player->missions().isRunning(relay));

    for (const char* name : {"Relay Run", "relay_walk", ""}) {
        map->worldLink().onMissionObjectiveDone(name);
        EXPECT_TRUE(player->missions().isRunning(relay)) << name;
    }
    EXPECT_EQ(player->account().getCredits(), 0);

    map->worldLink().onMissionObjectiveDone("relay_run");
    EXPECT_FALSE(player->missions().isRunning(relay));
    EXPECT_EQ(player->account().getCredits(), 400);
    EXPECT_EQ(player->missions().getCompletedMissions(), (std::vector<const Mission_LibraryObject*>{relay}));
    map->worldLink().onMissionObjectiveDone("relay_run");
    EXPECT_EQ(player->account().getCredits(), 400) << "a mission no longer running pays nothing";
}

// A hidden or event mission its place started is not on the player's list and its file pays its own rewards; its
// end is only recorded, so that the place never starts it again. A repeatable one or a mission of another kind is
// not recorded.
TEST_F(MapWorldLinkTest, APlaceMissionThatEndsIsRecordedAsCompletedAndNotPaidAgain)
{
    struct Case
    {
        const char* id;
        MissionType type;
        bool repeatable;
        bool recorded;
    };
    const Case cases[] = {
        {"errand", MissionType::Hidden, false, true},
        {"festival", MissionType::Event, false, true},
        {"patrol", MissionType::Hidden, true, false},
        {"board_job", MissionType::Standard, false, false},
    };
    for (const Case& c : cases) {
        library.missions.push_back(std::make_unique<Mission_LibraryObject>());
        Mission_LibraryObject* mission = library.missions.back().get();
        mission->objectID = c.id;
        mission->objectIDHash = hashString(c.id);
        mission->missionType = missionTypeCode(c.type);
        mission->creditReward = 300;
        mission->bRepeatable = c.repeatable;
        map->worldLink().onMissionObjectiveDone(c.id);
        map->worldLink().onMissionObjectiveDone(c.id);
        const auto& done = player->missions().getCompletedMissions();
        EXPECT_EQ(std::count(done.begin(), done.end(), mission), c.recorded ? 1 : 0) << c.id;
        EXPECT_EQ(player->missions().isAvailable(*mission, library, 19), !c.recorded) << c.id;
    }
    EXPECT_EQ(player->account().getCredits(), 0) << "the mission's file paid its rewards";
}

// The scripted missions switch the permits: the tactical and ship-change permits are the player's own (the
// simulator grants both, a map without the player's ship neither); the permit to leave space is the game state's.
TEST_F(MapWorldLinkTest, TheMissionsPermitsReachThePlayersAccountAndTheGameState)
{
    MapWorldLink& link = map->worldLink();
    std::vector<bool> leaveSpace;
    link.setHostCalls({[&leaveSpace](bool allowed) { leaveSpace.push_back(allowed); }, {}});

    link.setTacticalModePermitted(false);
    EXPECT_FALSE(link.isTacticalModePermitted());
    EXPECT_FALSE(player->account().isTacticalModePermitted());
    EXPECT_TRUE(link.isShipChangePermitted());
    link.setShipChangePermitted(false);
    EXPECT_FALSE(link.isShipChangePermitted());

    map->frame().setSimulator(true);
    EXPECT_TRUE(link.isTacticalModePermitted());
    EXPECT_TRUE(link.isShipChangePermitted());
    map->frame().setSimulator(false);

    link.setTacticalModePermitted(true);
    EXPECT_TRUE(link.isTacticalModePermitted());
    EXPECT_FALSE(link.isShipChangePermitted());

    map->lists().playerShip = nullptr;
    EXPECT_FALSE(link.isTacticalModePermitted()) << "no player's ship";
    map->lists().playerShip = player;

    link.setOverworldPermitted(false);
    link.setOverworldPermitted(true);
    EXPECT_EQ(leaveSpace, (std::vector<bool>{false, true}));
}

TEST_F(MapWorldLinkTest, ARandomFactionOfATypeIsAlwaysOfThatTypeOrNullWhenThereIsNone)
{
    for (int draw = 0; draw < 20; ++draw) {
        Faction* found = map->worldLink().getRandomFactionOfType(static_cast<int>(FactionType::Pirate));
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->getType(), FactionType::Pirate);
    }
    EXPECT_EQ(map->worldLink().getRandomFactionOfType(static_cast<int>(FactionType::Alien)), nullptr);
}

TEST_F(MapWorldLinkTest, ThePlayersFactionIsTheShipsOrPlayersRecordWithoutOne)
{
    EXPECT_EQ(map->worldLink().getPlayerFaction(), faction("player"));
    player->setFaction(faction("civ"));
    EXPECT_EQ(map->worldLink().getPlayerFaction(), faction("civ"));
    map->lists().playerShip = nullptr;
    EXPECT_EQ(map->worldLink().getPlayerFaction(), faction("player"));
    map->lists().playerShip = player;
}

TEST_F(MapWorldLinkTest, ARansomsCoveredObjectIsMatchedByNameAndByItsInSpaceObject)
{
    ShipOverworldObject* trader = addShip("trader", Ogre::Vector3(5, 0, 0));
    Faction* pirates = faction("pirates");
    pirates->addPaidRansomObject(trader);
    ConductBody body(fighter);
    EXPECT_FALSE(pirates->hasPaidRansomObject(&body));
    trader->setPhysicalObject(&body);
    EXPECT_TRUE(pirates->hasPaidRansomObject(&body));

    std::ostringstream saved;
    pirates->writePlayerStanding(saved);
    EXPECT_NE(saved.str().find("trader"), std::string::npos);
    trader->clearPhysicalObject();
}

// The flight HUD's direction strip: the discovered landmarks nearer than 3000 map units to the player's map ship,
// with their kinds, and the shown targets of the player's missions with their mission types, both as offsets from
// the player in space units (1000 per map unit). Suns, ships, undiscovered places and the encounter's own place
// carry no place marker; the player's own place and hidden targets carry no mission marker.
TEST_F(MapWorldLinkTest, TheDirectionStripSeesNearbyPlacesAndMissionTargets)
{
    player->setPosition(Ogre::Vector3(100, 0, 100));
    auto* base = addLandmark(map->lists().bases, MapObjectKind::Base, "near base", Ogre::Vector3(1100, 0, 100), 50);
    auto* platform = new PlatformOverworldObject(MapObjectParams{*map, "platform", "platform", faction("civ"), fighter,
                                                                 Ogre::Vector3(100, 0, 3099),
                                                                 Ogre::Quaternion::IDENTITY, MapObjectKind::Platform},
                                                 false);
    map->lists().platforms.push_back(platform);
    auto* edge = addLandmark(map->lists().miscObjects, MapObjectKind::Misc, "edge", Ogre::Vector3(3100, 0, 100), 50);
    auto* far = addLandmark(map->lists().miscObjects, MapObjectKind::Misc, "far", Ogre::Vector3(3200, 0, 100), 50);
    auto* home = addLandmark(map->lists().bases, MapObjectKind::Base, "home", Ogre::Vector3(150, 0, 100), 200);
    auto* sun = addLandmark(map->lists().suns, MapObjectKind::Sun, "sun", Ogre::Vector3(100, 0, 600), 50);
    auto* unseen = addLandmark(map->lists().bases, MapObjectKind::Base, "unseen", Ogre::Vector3(100, 0, 200), 50);
    ShipOverworldObject* ship = addShip("near ship", Ogre::Vector3(120, 0, 100));
    for (MapOverworldObject* object : std::vector<MapOverworldObject*>{base, platform, edge, far, home, sun, ship})
        object->setDiscovered(true);
    unseen->setDiscovered(false);
    player->setEncounterLink(home);

    const std::vector<MapMarker> places = map->worldLink().getMapObjectMarkers();
    ASSERT_EQ(places.size(), 2u) << "3000 units away is out of reach";
    EXPECT_EQ(places[0].position, Ogre::Vector3(1000000, 0, 0));
    EXPECT_EQ(places[0].code, 5);
    EXPECT_EQ(places[1].position, Ogre::Vector3(0, 0, 2999000));
    EXPECT_EQ(places[1].code, 6);
    player->clearEncounterLink();
    EXPECT_EQ(map->worldLink().getMapObjectMarkers().size(), 3u) << "a place the encounter left shows again";
    map->frame().setSimulator(true);
    EXPECT_TRUE(map->worldLink().getMapObjectMarkers().empty()) << "the simulator shows no map";
    map->frame().setSimulator(false);

    EXPECT_TRUE(map->worldLink().getMissionMarkers().empty());
    const std::vector<MapOverworldObject*> targets = {base, far, home, platform};
    for (MapOverworldObject* target : targets) {
        target->setMissionMarker(5);
        target->show();
    }
    platform->hide();
    far->setMissionMarker(4);
    const std::vector<MapMarker> missions = map->worldLink().getMissionMarkers();
    ASSERT_EQ(missions.size(), 2u) << "not the player's own place, not a hidden target";
    EXPECT_EQ(missions[0].position, Ogre::Vector3(1000000, 0, 0));
    EXPECT_EQ(missions[0].code, 5);
    EXPECT_EQ(missions[1].position, Ogre::Vector3(3100000, 0, 0)) << "missions reach beyond the places' 3000";
    EXPECT_EQ(missions[1].code, 4);

    map->lists().playerShip = nullptr;
    EXPECT_TRUE(map->worldLink().getMapObjectMarkers().empty());
    EXPECT_TRUE(map->worldLink().getMissionMarkers().empty());
    map->lists().playerShip = player;
}

TEST_F(MapWorldLinkTest, AnUpgradeThatForbidsTheCameraLightDarkensTheSectorsSuns)
{
    const auto plain = makeRecord<ShipUpgrade_LibraryObject>("");
    plain->upgradeType = 1;
    const auto shroud = makeRecord<ShipUpgrade_LibraryObject>("");
    shroud->upgradeType = 1;
    shroud->bPermitShipCameraLight = false;
    ASSERT_TRUE(player->addUpgrade(*plain));
    EXPECT_TRUE(map->worldLink().isSunLightPermitted());
    ASSERT_TRUE(player->addUpgrade(*shroud));
    EXPECT_FALSE(map->worldLink().isSunLightPermitted());
    map->lists().playerShip = nullptr;
    EXPECT_TRUE(map->worldLink().isSunLightPermitted()) << "no player's ship, nothing forbids it";
}

} // namespace
