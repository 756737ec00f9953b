// What the player's missions add to an encounter: the arena's opponents, each one class above the last at
// difficulty 3, at the arena, of the arena's faction kind and linked to the mission; a search for opponents that
// ends without a base or without a hull; the kill scout made once at the nearest civilian base; and the hidden
// mission of the place that the encounter takes up when no mission of the player's belongs there. In a sector
// world: the platform, mine-field and military-debris forces, the marks of the missions' targets, the scout
// base's points turned with its station, the encounter music started once, and what acts without a place.
#include "overworld/MissionFixture.h"
#include "overworld/MissionWorldFixture.h"

#include "objects/Debris.h"
#include "overworld/objects/DebrisOverworldObject.h"

#include "overworld/missions/MissionEncounters.h"
#include "overworld/objects/MissionSpaceOverworldObject.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"

namespace {

// Puts missions of the player's on a small map, launches an encounter at a place and checks what
// was made or recorded. The first fixture works on the map: a test adds hulls, starts a generated
// mission, sets the player's encounter link, calls launch and reads the objects linked to the
// mission. HiddenMissionTest builds on it and reads the load calls recorded in cues.
// MissionSetUpsInSpaceTest runs in a sector world and counts stations, mines and cue calls.
// Missions, definitions and the encounter link have to be in place before the launch, which acts
// on the state it finds.
class MissionEncountersTest : public MissionFixture
{
protected:
    MissionEncountersTest()
    {
        // The difficulty-three test compares its opponents' faction type with the type given here,
        // so the two must change together.
        addFactionOfType("arena", FactionType::EnemyToPlayer);
        fighter->shipClassSize = 1;
    }

    void addHull(const std::string& id, int shipClass, const std::string& factionId)
    {
        // The library owns the new record; the raw pointer serves to fill it in. The faction is
        // kept as a hash, so factionId has to be spelled exactly like the id the faction was
        // registered with.
        library.ships.push_back(makeRecord<Ship_LibraryObject>(""));
        Ship_LibraryObject* hull = library.ships.back().get();
        hull->objectID = id;
        hull->objectIDHash = hashString(id);
        hull->shipClass = shipClass;
        hull->shipClassSize = 0;
        hull->faction = hashString(factionId);
        hull->health = 100;
    }

    void addFactionOfType(const std::string& id, FactionType type)
    {
        auto definition = std::make_unique<Faction_LibraryObject>();
        definition->objectID = id;
        definition->objectIDHash = hashString(id);
        definition->factionType = static_cast<int>(type);
        // The Faction is built before the definition is moved into the library, because the local
        // pointer is null after the move. The address handed over stays good, since moving a
        // unique_ptr does not move the record.
        map->factions().add(std::make_unique<Faction>(definition.get(), nullptr));
        library.factions.push_back(std::move(definition));
    }

    // A duel for three, taken at the home base and started; the player now flies at its arena.
    Mission_LibraryObject* startDuel(int difficulty)
    {
        Mission_LibraryObject* duel = generated().createVersusMission(home, difficulty, MissionType::OneOnThree);
        EXPECT_NE(duel, nullptr);
        // Difficulty and opponent count are written over whatever the generator chose, and before
        // the mission starts, so that the tests can count on exactly these numbers.
        duel->missionDifficulty = difficulty;
        duel->hostileShipNumber = 3;
        acceptAndStart(duel);
        // The arena is taken as the front of the mission spaces, which is right as long as the map
        // holds no other; a second duel started beside this one would fail here.
        EXPECT_EQ(map->lists().missionSpaces.size(), 1u);
        player->setEncounterLink(map->lists().missionSpaces.front());
        return duel;
    }

    // A new MissionEncounters is built for each launch, so anything that keeps a second launch
    // from repeating the first has to be stored on the map or the mission, not in that object.
    void launch() { MissionEncounters(*map).launchEncounterForObject(); }

    std::vector<int> opponentClasses(const Mission_LibraryObject* mission)
    {
        std::vector<int> classes;
        // The cast is unchecked, so this helper fits missions whose linked objects are ships, as a
        // duel's opponents are. Classes come out in link order, which the tests compare as well.
        for (const MapOverworldObject* object : generated().getMissionLinkedObjects(mission))
            classes.push_back(static_cast<const ShipOverworldObject*>(object)->getShipClass());
        return classes;
    }
};

TEST_F(MissionEncountersTest, AtDifficultyThreeEachOpponentIsOneClassLargerThanTheLast)
{
    // No hull has a class from 5 to 7, so the opponent after class 4 must come out as 8. That
    // tells a step to the next class on offer from simply adding one.
    for (const int shipClass : {3, 4, 8})
        addHull("civ" + std::to_string(shipClass), shipClass, "civ");
    Mission_LibraryObject* duel = startDuel(3);
    const MapOverworldObject* arena = map->lists().missionSpaces.front();
    launch();
    EXPECT_EQ(opponentClasses(duel), (std::vector<int>{3, 4, 8}));
    for (const MapOverworldObject* opponent : generated().getMissionLinkedObjects(duel)) {
        EXPECT_EQ(opponent->getPosition(), arena->getPosition());
        // The hulls are registered for civ, yet the ships flown must show the arena's kind: hull
        // and allegiance come from different places.
        EXPECT_EQ(opponent->getFactionType(), FactionType::EnemyToPlayer);
    }
}

TEST_F(MissionEncountersTest, AnArenaAwayFromThePlayersPlaceGetsNoOpponents)
{
    // A usable hull is on offer, so the empty result below comes from the place and not from a
    // failed search.
    addHull("civ3", 3, "civ");
    Mission_LibraryObject* duel = startDuel(3);
    // Replaces the link to the arena that startDuel set; the duel itself is still running.
    player->setEncounterLink(home);
    launch();
    EXPECT_TRUE(opponentClasses(duel).empty());
}

TEST_F(MissionEncountersTest, TheOpponentSearchEndsWithoutASourceBaseOrWithoutAHull)
{
    // No base has a hull of the player's class: each opponent is tried a bounded number of times.
    Mission_LibraryObject* duel = startDuel(0);
    // Counted after the duel has started, so that the comparison also catches a ship that was made
    // but never linked to the mission.
    const std::size_t ships = map->lists().ships.size();
    launch();
    EXPECT_TRUE(opponentClasses(duel).empty());
    EXPECT_EQ(map->lists().ships.size(), ships);

    // Hulls, but no base of the four source kinds.
    addHull("civ2", 2, "civ");
    // All three bases change sides, so none is left as a source; the class 2 hull added above then
    // has no base to come from.
    for (BaseOverworldObject* base : {home, far, den})
        base->setFaction(faction("player"));
    launch();
    EXPECT_TRUE(opponentClasses(duel).empty());
}

TEST_F(MissionEncountersTest, AClearFieldMissionTakesTheFieldsShipsOnceWhenThePlayerIsAtTheField)
{
    MapObjectRecord record;
    record.name = record.displayName = "Rock Field";
    record.position = Ogre::Vector3(0, 0, 3000);
    // This local hides the fixture's member of the same name, so the mission and the launches
    // below use the field made here, the one that has ships of its own.
    AsteroidFieldOverworldObject* field =
        map->factories().createAsteroidField(record, FieldSettings::asteroidDefaults());
    ShipOverworldObject* first = addShip("first raider", Ogre::Vector3(0, 0, 3010), "pirates");
    ShipOverworldObject* second = addShip("second raider", Ogre::Vector3(0, 0, 2990), "pirates");
    // The order of these two calls is the order expected in the linked objects at the end.
    field->addFieldShip(first);
    field->addFieldShip(second);
    Mission_LibraryObject* mission = generated().createClearFieldMission(field, home, 1);
    ASSERT_NE(mission, nullptr);
    acceptAndStart(mission);

    // The mission is running but the player is elsewhere, so the field's ships must stay unlinked.
    // This has to be tested before the launch at the field, which links them.
    player->setEncounterLink(home);
    launch();
    EXPECT_TRUE(generated().getMissionLinkedObjects(mission).empty()) << "not at the field";

    player->setEncounterLink(field);
    launch();
    // A second launch must not link the same ships again: the list compared below holds exactly
    // two entries, not four.
    launch();
    EXPECT_EQ(generated().getMissionLinkedObjects(mission), (std::vector<MapOverworldObject*>{first, second}));
}

TEST_F(MissionEncountersTest, TheKillScoutIsMadeOnceAtTheNearestCivilianBaseAndStandsAtThePlace)
{
    addHull("hornet", 2, "civ");
    far->setPosition(Ogre::Vector3(-1400, 0, 0)); // nearer to the field than the home base
    // The hunt is issued by the home base, while the scout's faction is compared with that of the
    // far base, which was moved closer to the field. The issuer therefore does not decide whose
    // scout it is.
    Mission_LibraryObject* hunt = generated().createKillScoutMission(home, field, 2);
    ASSERT_NE(hunt, nullptr);
    acceptAndStart(hunt);
    player->setEncounterLink(field);
    // Taken after the start and before the first launch, so the single extra ship is the work of
    // the launches alone.
    const std::size_t ships = map->lists().ships.size();
    launch();
    launch();
    EXPECT_TRUE(hunt->bMissionOverworldPrepared);
    ASSERT_EQ(map->lists().ships.size(), ships + 1) << "made once";
    const std::vector<MapOverworldObject*> scouts = generated().getMissionLinkedObjects(hunt);
    // This has to stop the test on failure, because front on an empty vector is undefined.
    ASSERT_EQ(scouts.size(), 1u);
    EXPECT_EQ(scouts.front()->getDefinition()->objectID, "hornet");
    EXPECT_EQ(scouts.front()->getPosition(), field->getPosition());
    EXPECT_EQ(scouts.front()->getFaction(), far->getFaction());
}

// Checks the choice of a hidden mission through the recorded load calls: the text "load" followed
// by the mission's id stands for the file that would be taken up.
class HiddenMissionTest : public MissionEncountersTest
{
protected:
    // A hidden mission of the definitions, listed on the map, for the named place (empty: any place).
    Mission_LibraryObject* addHidden(const std::string& id, const std::string& place)
    {
        library.missions.push_back(std::make_unique<Mission_LibraryObject>());
        Mission_LibraryObject* mission = library.missions.back().get();
        mission->objectID = id;
        mission->objectIDHash = hashString(id);
        mission->missionLocation = place;
        setMissionType(*mission, MissionType::Hidden);
        // The map lists a plain pointer to a mission that the library owns. Entries are searched
        // in the order they were added, so the order of addHidden calls in a test is part of what
        // it checks.
        map->missionRecords().hiddenMissions().push_back(mission);
        return mission;
    }

    // A null place is allowed and stands for an encounter away from any map object.
    void launchAt(MapOverworldObject* place)
    {
        player->setEncounterLink(place);
        launch();
    }
};

TEST_F(HiddenMissionTest, TheFirstHiddenMissionOfThePlaceThatThePlayerMayTakeIsLoaded)
{
    // The ship's size is 2, so a minimum of 8 rules a mission out while a minimum of 2 still lets
    // it through: the limit is inclusive. This field is not the shipClassSize that the fixture's
    // constructor sets.
    fighter->sizeShipClass = 2;
    addHidden("elsewhere", "Far Port");
    addHidden("done", "Rock Field");
    // Marks the mission added last, so this line must directly follow the one that adds "done".
    player->missions().addCompletedMission(library.missions.back().get());
    addHidden("forLargerShips", "Rock Field")->minimumShipClass = 8;
    Mission_LibraryObject* first = addHidden("firstPart", "Some Place");
    addHidden("secondPart", "Rock Field")->requiredMissionID = first->objectIDHash;
    // Names no place but asks for a base, so it must be passed over at a field. It stands ahead of
    // "cave" so that ignoring the kind of place would show.
    addHidden("atABase", "")->missionLocationType = static_cast<int>(MapObjectKind::Base);
    addHidden("cave", "Rock Field")->minimumShipClass = 2;
    addHidden("anywhere", "");

    launchAt(field);
    EXPECT_EQ(cues.calls, std::vector<std::string>{"load cave"});

    // The recorder keeps earlier calls; without clearing, the next comparison would still see
    // "load cave" in front.
    cues.calls.clear();
    // With the first part done, "secondPart" becomes open. It is listed before "cave", which still
    // fits as well, so the earlier entry wins.
    player->missions().addCompletedMission(first);
    launchAt(field);
    EXPECT_EQ(cues.calls, std::vector<std::string>{"load secondPart"}) << "its required mission is done now";
}

TEST_F(HiddenMissionTest, AMissionOfThePlayersAtThePlaceOrNoPlaceTakesNoHiddenMission)
{
    addHidden("anywhere", "");
    // Even a hidden mission that fits any place needs some place to be loaded at.
    launchAt(nullptr);
    EXPECT_TRUE(cues.calls.empty());

    Mission_LibraryObject* clearing = generated().createClearFieldMission(field, home, 1);
    acceptAndStart(clearing);
    launchAt(field);
    EXPECT_TRUE(cues.calls.empty()) << "a generated mission at the place loads no file but ends the search";
    // The clearing mission belongs to the field, so it does not block the search at the home base,
    // and the same hidden mission that was held back is now loaded.
    launchAt(home);
    EXPECT_EQ(cues.calls, std::vector<std::string>{"load anywhere"});
}

// Runs the set-ups against a live sector world. Stations and mines from one launch remain for the
// next, so tests that launch repeatedly compare counts before and after, or check for nothing
// first.
class MissionSetUpsInSpaceTest : public MissionWorldFixture
{
protected:
    void launchAt(MapOverworldObject* place)
    {
        player->setEncounterLink(place);
        MissionEncounters(*map).launchEncounterForObject();
    }

    std::vector<std::string> stationNames(const std::string& definition) const
    {
        // Names keep the order in which stationsOf returns the stations, and the mine-field test
        // relies on that order.
        std::vector<std::string> names;
        for (const Station* station : stationsOf(definition))
            names.push_back(station->getName());
        return names;
    }

    // A map wreck of that name with its wreck in space.
    Debris* addWreck(const std::string& name)
    {
        // The map object and the body in space share one name and are tied together below, so a
        // mission that names the wreck can be followed from the map to the body.
        auto* debris = new DebrisOverworldObject(placeParams(name, MapObjectKind::Debris));
        map->lists().debris.push_back(debris);
        Debris* inSpace = world->getFactories().addDebris(name, hashString("wreck"), Ogre::Quaternion::IDENTITY,
                                                          Ogre::Vector3(3000, 0, 0), 0, true, false);
        debris->setPhysicalObject(inSpace);
        return inSpace;
    }

    // The recorded call is counted by its exact text, so any change to how the music is started
    // must be repeated here.
    const std::string music = "music 1 0 5";
};

TEST_F(MissionSetUpsInSpaceTest, AClearMineFieldMissionAtItsPlaceGetsRockStationsAndHeatMines)
{
    Mission_LibraryObject* clearing = addMission(MissionType::ClearMineField, "Rock Field", 9);
    // The two numbers differ so that a mix-up would show: 2 must come back as rock stations and 4
    // as heat mines.
    clearing->hostilePlatformNumber = 2;
    clearing->hostileMineNumber = 4;
    launchAt(home);
    EXPECT_TRUE(stationsOf("ltRoid001").empty()) << "not the mission's place";

    launchAt(field);
    // A name is the definition's id followed by the station's own name and number. Number 1 is
    // expected before number 0, so the order matters as well.
    EXPECT_EQ(stationNames("ltRoid001"),
              (std::vector<std::string>{"ltRoid001clear mine field mission1", "ltRoid001clear mine field mission0"}));
    for (const Station* station : stationsOf("ltRoid001")) {
        EXPECT_EQ(station->getFactionType(), FactionType::EnemyToAll);
        EXPECT_LT(station->getHealthFraction(), 0.35f) << "below 0.35 outside difficulty 0 to 4";
    }
    EXPECT_EQ(minesOf("rgHeatMine00").size(), 4u);
    EXPECT_EQ(callsOf(music), 1);
}

TEST_F(MissionSetUpsInSpaceTest, AnOldPlatformGetsTurretSatellitesAndFromDifficultyThreeRockStations)
{
    addStation("Old Platform");
    // Turrets match the platform count in every row. At difficulty 3 or 4 one rock station comes
    // even with no platforms; with three platforms at difficulty 4 the number may lie between 1
    // and 3, so a range is checked. At difficulty 1 there are none.
    const struct
    {
        int difficulty;
        int platforms;
        std::size_t turrets;
        std::size_t fewestRocks;
        std::size_t mostRocks;
    } cases[] = {
        {3, 0, 0, 1, 1},
        {4, 0, 0, 1, 1},
        {1, 2, 2, 0, 0},
        {4, 3, 3, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        // The world is shared by the four cases, so each one is judged by its increase. The counts
        // are unsigned: a drop would wrap to a huge number and fail the upper bound.
        const std::size_t turrets = stationsOf("turretSat001").size();
        const std::size_t rocks = stationsOf("ltRoid001").size();
        const std::size_t mines = minesOf("rgHeatMine00").size();
        Mission_LibraryObject* mission =
            addMission(MissionType::DestroyOldPlatformSpawned, "Old Platform", c.difficulty);
        mission->hostilePlatformNumber = c.platforms;
        mission->hostileMineNumber = 3;
        launchAt(platform);
        // Without this the next launch would act on the earlier cases' missions too and spoil the
        // differences.
        player->missions().removeMission(mission);
        EXPECT_EQ(stationsOf("turretSat001").size() - turrets, c.turrets);
        EXPECT_GE(stationsOf("ltRoid001").size() - rocks, c.fewestRocks);
        EXPECT_LE(stationsOf("ltRoid001").size() - rocks, c.mostRocks);
        EXPECT_EQ(minesOf("rgHeatMine00").size() - mines, 3u);
    }
    EXPECT_EQ(world->getQueries().findStationByName("Old Platform")->getObjectiveType(), 0) << "a destroy target";
    EXPECT_EQ(callsOf("marked Old Platform"), 4);
}

TEST_F(MissionSetUpsInSpaceTest, MilitaryDebrisStaysWholeForThePlayerAndIsRingedWithMinesByDifficulty)
{
    const struct
    {
        int difficulty;
        std::size_t fewest;
        std::size_t most;
    } cases[] = {{0, 30, 39}, {4, 70, 79}, {7, 30, 30}, {-1, 30, 30}};
    // The bounds fit 30 mines plus ten for each level and up to nine more: level 0 gives 30 to 39,
    // level 4 gives 70 to 79. Levels 7 and -1 fall outside the scale and give exactly 30.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        // Each case needs a name of its own, as the mission finds its wreck by name and the mark
        // is counted by name below.
        const std::string name = "war wreck " + std::to_string(c.difficulty);
        const Debris* wreck = addWreck(name);
        const float health = wreck->getHealth();
        const std::size_t before = minesOf("mineSmallMissile").size();
        Mission_LibraryObject* mission = addMission(MissionType::DestroyMilitaryDebris, name, c.difficulty);
        // The set-up finds its target by the mission's location, so it acts even though the player
        // is at no place.
        launchAt(nullptr);
        player->missions().removeMission(mission);
        const std::size_t mines = minesOf("mineSmallMissile").size() - before;
        EXPECT_GE(mines, c.fewest);
        EXPECT_LE(mines, c.most);
        // Only the player's kill of the wreck wins the mission: the set-up must leave it to the player.
        EXPECT_FALSE(wreck->isDying() || wreck->isFinished()) << "broken up before the player could destroy it";
        EXPECT_EQ(wreck->getHealth(), health);
        EXPECT_EQ(callsOf("marked " + name), 1);
    }
}

TEST_F(MissionSetUpsInSpaceTest, TheMusicStartsOnceHoweverManySetUpsAskForIt)
{
    addStation("Rock Field");
    // Three missions share one location, so one launch runs several set-ups that each could ask
    // for the music.
    addMission(MissionType::DestroyDefensePlatformSpawned, "Rock Field", 2);
    addMission(MissionType::DefendPlatform, "Rock Field", 2);
    addMission(MissionType::ClearMineField, "Rock Field", 2);
    launchAt(field);
    EXPECT_EQ(callsOf(music), 1);
    EXPECT_EQ(callsOf("marked Rock Field"), 1) << "the defense platform is the target";

    launchAt(home);
    EXPECT_EQ(callsOf(music), 1) << "no set-up acts away from the field";
}

// The platform the player is sent to defend goes on the player's watched list, at its own place only.
TEST_F(MissionSetUpsInSpaceTest, ThePlatformToDefendIsWatched)
{
    std::vector<PhysicalObject*> watched;
    // The callback holds a reference to the local vector, so it may be called only while this test
    // body is running.
    map->worldLink().setWatchRequest([&watched](PhysicalObject* object) { watched.push_back(object); });
    // Hides the fixture's map object of the same name; here the word means the station in space
    // that the home base is tied to.
    Station* platform = addStation("Home Port");
    home->setPhysicalObject(platform);
    addMission(MissionType::DefendPlatform, "Home Port", 2);
    launchAt(field);
    EXPECT_TRUE(watched.empty());
    launchAt(home);
    EXPECT_EQ(watched, (std::vector<PhysicalObject*>{platform}));
}

TEST_F(MissionSetUpsInSpaceTest, WithoutAPlaceOnlyTheTargetsAnywhereAreMarkedAndNoFileIsTried)
{
    // The asteroid below is made from the hash of this definition, so the definition has to be
    // registered first.
    cube(defineObject(library.asteroids, "rock"));
    world->getFactories().addAsteroid("lost rock", "lost rock", hashString("rock"), Ogre::Quaternion::IDENTITY,
                                      Ogre::Vector3(0, 0, 900), false);
    world->getFactories().addDebris("drift wreck", hashString("wreck"), Ogre::Quaternion::IDENTITY,
                                    Ogre::Vector3(0, 0, -900), 0, true, false);
    addMission(MissionType::DestroyDebris, "drift wreck", 1);
    addMission(MissionType::DestroyAsteroid, "lost rock", 1);
    // These missions name no location, and the player has no place. The two must not count as a
    // match; the platform number of 2 makes sure that a set-up run by mistake would leave stations
    // to find.
    for (const MissionType atPlace : {MissionType::DestroyDefensePlatformSpawned,
                                      MissionType::DestroyOldPlatformSpawned, MissionType::DefendPlatform})
        addMission(atPlace, "", 3)->hostilePlatformNumber = 2;
    Mission_LibraryObject* scouting = addMission(MissionType::ScoutBase, "", 1);
    library.missions.push_back(std::make_unique<Mission_LibraryObject>());
    setMissionType(*library.missions.back(), MissionType::Hidden);
    map->missionRecords().hiddenMissions().push_back(library.missions.back().get());

    launchAt(nullptr);
    EXPECT_EQ(callsOf("marked drift wreck"), 1);
    EXPECT_EQ(callsOf("marked lost rock"), 1);
    EXPECT_TRUE(stationsOf("turretSat001").empty());
    EXPECT_TRUE(stationsOf("ltRoid001").empty());
    EXPECT_FALSE(scouting->bMissionOverworldPrepared);
    EXPECT_EQ(callsOf(music), 0);
    EXPECT_TRUE(cues.calls.empty()) << "no mission file without a place";
}

// An arena gets four monitoring platforms of the issuing base's side round its centre; a free-for-all hands the
// player every comms platform of the sector, the duel's ones included.
TEST_F(MissionSetUpsInSpaceTest, ArenasGetFourMonitoringPlatformsOfTheIssuingSide)
{
    // Class and faction both have to fit for this definition to serve as the issuing base's
    // monitoring platform.
    Station_LibraryObject* monitor = cube(defineObject(library.stations, "monitor"));
    monitor->stationClass = static_cast<int>(StationType::CommsPlatform);
    monitor->faction = home->getFactionHash();
    // These are compared with world positions, so the arena's centre lies at the origin: one
    // platform 1000 units out on each side along x, then along z, in the order of their numbers.
    const std::vector<Ogre::Vector3> corners{{1000, 0, 0}, {-1000, 0, 0}, {0, 0, 1000}, {0, 0, -1000}};
    const auto startArena = [this](Mission_LibraryObject* arena) {
        // A failed ASSERT leaves only this lambda, not the test; the size checks after each call
        // then stop the test.
        ASSERT_NE(arena, nullptr);
        // No opponents are wanted, so the launch is left with the platforms to add.
        arena->hostileShipNumber = 0;
        acceptAndStart(arena);
        launchAt(map->missionLifeCycle().findMissionTarget(*arena));
    };

    startArena(generated().createVersusMission(home, 0, MissionType::OneOnThree));
    std::vector<Station*> platforms = stationsOf("monitor");
    ASSERT_EQ(platforms.size(), 4u);
    for (int v = 0; v < 4; ++v) {
        EXPECT_EQ(platforms[v]->getName(), "monitorarena monitoring station" + std::to_string(v));
        EXPECT_EQ(platforms[v]->getPosition(), corners[v]);
        EXPECT_EQ(platforms[v]->getFactionIdHash(), home->getFactionHash());
        EXPECT_FALSE(platforms[v]->isPlayerCommanded()) << "a duel's platforms stay the base's";
    }

    // The duel is the sole mission at this point, so front is the right one. Once it is gone the
    // second launch acts for the free-for-all alone, while the duel's four platforms stay in the
    // world.
    player->missions().removeMission(player->missions().getMissions().front());
    startArena(generated().createFreeForAllMission(home, 0));
    platforms = stationsOf("monitor");
    // Four from the duel and four from the free-for-all. The older four were not the player's
    // before, so the loop below proves that they were handed over too.
    ASSERT_EQ(platforms.size(), 8u);
    for (const Station* platform : platforms)
        EXPECT_TRUE(platform->isPlayerCommanded()) << platform->getName();
}

TEST_F(MissionSetUpsInSpaceTest, AScoutBasesPointsTurnWithItsStationOnce)
{
    // A quarter turn to the left about the vertical axis takes +x to -z and +z to +x.
    home->setPhysicalObject(addStation("Home Port", Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y)));
    Mission_LibraryObject* scouting = addMission(MissionType::ScoutBase, "Home Port", 1);
    // The turn maps (x, y, z) to (z, y, -x): (100, 0, 0) becomes (0, 0, -100) and (0, 20, 50)
    // becomes (50, 20, 0), with the height kept.
    scouting->goToPosition = {Ogre::Vector3(100, 0, 0), Ogre::Vector3(0, 20, 50)};
    launchAt(home);
    // Turning the points again would take the first one on to (-100, 0, 0). The prepared flag
    // checked below marks the work as done.
    launchAt(home);
    EXPECT_TRUE(scouting->bMissionOverworldPrepared);
    ASSERT_EQ(scouting->goToPosition.size(), 2u);
    // Compared with a tolerance, since turning by a quaternion in floating point leaves small
    // rounding errors.
    EXPECT_TRUE(scouting->goToPosition[0].positionEquals(Ogre::Vector3(0, 0, -100), 0.01f))
        << scouting->goToPosition[0];
    EXPECT_TRUE(scouting->goToPosition[1].positionEquals(Ogre::Vector3(50, 20, 0), 0.01f)) << scouting->goToPosition[1];
    home->clearPhysicalObject();
}
} // namespace
