// A starting mission's objects on the map: the wreck or rock drifting toward the issuing base with the
// difficulty's size, health and speed, the wreck and platforms at free spots near the base, the bounty's linked
// ship and the arena's one mission space; and what a missing base, site or definition leaves: nothing made, the
// mission's location unchanged.
#include "overworld/MissionFixture.h"

#include "data/Asteroid_LibraryObject.h"
#include "data/Debris_LibraryObject.h"
#include "data/ShipClass.h"
#include "data/Station_LibraryObject.h"
#include "overworld/objects/AsteroidOverworldObject.h"
#include "overworld/objects/DebrisOverworldObject.h"
#include "overworld/objects/MissionSpaceOverworldObject.h"
#include "overworld/objects/fields/DebrisFieldOverworldObject.h"

#include <cmath>

namespace {

// Fills the library with a few definitions for a starting mission to choose from, and puts one
// wreck field on the map. The wreck and rock ids carry the size, so a test can tell from the id
// which definition was chosen. For the missions that make an object, the tests find it by the name
// that missionLocation holds after the start.
class MissionObjectSetUpTest : public MissionFixture
{
protected:
    MissionObjectSetUpTest()
    {
        // Gives wreck4, wreck8 and wreck12, all of the civilians. For drifting debris,
        // difficulties 0 and 1 are expected to take the first, 2 the second, 3 and 4 the third.
        for (const int sizeClass : {4, 8, 12})
            addDebris("wreck" + std::to_string(sizeClass), sizeClass, "civ");
        addAsteroid("rock2", 2);
        addAsteroid("rock4", 4);
        addStation("htRoid001", 2, 1, "pirates");
        addStation("pirateGun", 1, 8, "pirates");
        // The old platform is expected to belong to a faction of type EnemyToAll although its
        // definition htRoid001 is entered for the pirates, so the map is given such a faction.
        addFactionOfType("outlaws", FactionType::EnemyToAll);
        wrecks = addDebrisField("Wreck Field", Ogre::Vector3(0, 0, -1000), {});
    }

    void addDebris(const std::string& id, int sizeClass, const std::string& factionId)
    {
        library.debris.push_back(makeRecord<Debris_LibraryObject>(""));
        Debris_LibraryObject* debris = library.debris.back().get();
        name(*debris, id);
        debris->debrisSizeAsShipClass = sizeClass;
        debris->bCanAddViaBattleEditorSlider = true;
        debris->faction = hashString(factionId);
        debris->health = 100;
    }

    void addAsteroid(const std::string& id, int size)
    {
        library.asteroids.push_back(makeRecord<Asteroid_LibraryObject>(""));
        Asteroid_LibraryObject* rock = library.asteroids.back().get();
        name(*rock, id);
        rock->asteroidSize = size;
        rock->health = 100;
    }

    void addStation(const std::string& id, int stationClass, int size, const std::string& factionId)
    {
        library.stations.push_back(makeRecord<Station_LibraryObject>(""));
        Station_LibraryObject* station = library.stations.back().get();
        name(*station, id);
        station->stationClass = stationClass;
        station->stationSizeAsShip = size;
        station->faction = hashString(factionId);
        station->health = 100;
    }

    // The Faction is built from a raw pointer to the definition, whose owner becomes the library.
    // Moving the unique_ptr does not move the object, so the pointer stays good, but get() has to
    // come before the move, which leaves the local pointer null.
    void addFactionOfType(const std::string& id, FactionType type)
    {
        auto definition = std::make_unique<Faction_LibraryObject>();
        definition->objectID = id;
        definition->objectIDHash = hashString(id);
        definition->factionType = static_cast<int>(type);
        map->factions().add(std::make_unique<Faction>(definition.get(), nullptr));
        library.factions.push_back(std::move(definition));
    }

    // Works for each kind of record used here because they share these two fields. Id and hash are
    // set together, so that a record cannot be found by one and missed by the other.
    template <class Definition>
    static void name(Definition& definition, const std::string& id)
    {
        definition.objectID = id;
        definition.objectIDHash = hashString(id);
    }

    // Starts from the default debris settings and replaces just the wreck factions. An empty list
    // makes a site without wreck kinds of its own, the case the fallback test needs.
    DebrisFieldOverworldObject* addDebrisField(const std::string& fieldName, const Ogre::Vector3& position,
                                               const std::vector<Faction*>& wreckFactions)
    {
        MapObjectParams values = placeParams(fieldName, MapObjectKind::DebrisField);
        values.position = position;
        FieldSettings settings = FieldSettings::debrisDefaults();
        settings.factions = wreckFactions;
        auto* object = new DebrisFieldOverworldObject(values, settings);
        map->lists().debrisFields.push_back(object);
        return object;
    }

    Mission_LibraryObject* started(Mission_LibraryObject* mission)
    {
        acceptAndStart(mission);
        return mission;
    }

    std::vector<MapOverworldObject*> linked(const Mission_LibraryObject* mission)
    {
        return generated().getMissionLinkedObjects(mission);
    }

    DebrisFieldOverworldObject* wrecks = nullptr;
};

// Each row gives a difficulty with its expected size class, health range and speed range. Health
// and speed vary within their ranges, so ten missions are run per row, and the bounds get a small
// tolerance for float rounding.
TEST_F(MissionObjectSetUpTest, DriftingDebrisStartsHalfwayToItsSiteAndDriftsTowardTheBaseByDifficulty)
{
    struct Case
    {
        int difficulty;
        int sizeClass;
        float lowestHealth, highestHealth, lowestSpeed, highestSpeed;
    };
    const Case cases[] = {
        {0, 4, 0.3f, 0.4f, 0.2f, 0.3f},    {1, 4, 0.3f, 0.55f, 0.25f, 0.5f},  {2, 8, 0.5f, 0.85f, 0.35f, 0.7f},
        {3, 12, 0.55f, 0.95f, 0.0f, 1.0f}, {4, 12, 0.75f, 1.25f, 0.0f, 1.0f},
    };
    // A nearer field whose wrecks are the civilians'.
    addDebrisField("Civilian Wrecks", Ogre::Vector3(0, 0, -800), {faction("civ")});
    for (const Case& c : cases) {
        for (int draw = 0; draw < 10; ++draw) {
            Mission_LibraryObject* mission = generated().createDestroyDebrisMission(home, c.difficulty);
            ASSERT_NE(mission, nullptr);
            mission->missionDifficulty = c.difficulty;
            lifeCycle().startMission(*mission);
            auto* debris =
                dynamic_cast<DebrisOverworldObject*>(map->registry().findObjectByName(mission->missionLocation));
            ASSERT_NE(debris, nullptr) << "difficulty " << c.difficulty;
            EXPECT_EQ(linked(mission), std::vector<MapOverworldObject*>{debris});
            // Home lies at the origin and the nearer field at z = -800, so halfway is -400; the
            // fixture's field at -1000 would have given -500.
            EXPECT_TRUE(debris->getPosition().positionEquals(Ogre::Vector3(0, 0, -400), 1e-3f));
            EXPECT_GE(debris->getHealthFraction(), c.lowestHealth - 1e-4f);
            EXPECT_LE(debris->getHealthFraction(), c.highestHealth + 1e-4f);
            // Momentum is given in the debris's own axes, where forward is negative z. On the map
            // the drift toward home runs along positive z, hence the sign here and the separate
            // check of the orientation.
            const float speed = -debris->getMomentum().z;
            EXPECT_GE(speed, c.lowestSpeed - 1e-4f);
            EXPECT_LE(speed, c.highestSpeed + 1e-4f);
            // Its own forward axis points at the base.
            const Ogre::Vector3 forward = debris->getOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z;
            EXPECT_TRUE(forward.positionEquals(Ogre::Vector3::UNIT_Z, 1e-3f));
            EXPECT_EQ(debris->getDefinition()->objectID, "wreck" + std::to_string(c.sizeClass));
            lifeCycle().cancelMission(mission);
        }
    }
}

// No civilian wreck field is added here, so the site is the fixture's field without wreck
// factions, and the start takes wreck4 from the library for difficulty 0.
TEST_F(MissionObjectSetUpTest, ASiteWithoutWreckKindsFallsBackToTheLibrarysSmallWreck)
{
    Mission_LibraryObject* mission = started(generated().createDestroyDebrisMission(home, 0));
    const MapOverworldObject* debris = map->registry().findObjectByName(mission->missionLocation);
    ASSERT_NE(debris, nullptr);
    EXPECT_EQ(debris->getDefinition()->objectID, "wreck4");
}

// Same expectations as for the drifting wreck, with an asteroid field as the site: x = -750 is
// halfway to a field at -1500, and the rock's forward axis turns to positive x, toward home.
// Difficulty 4 must choose rock4 over rock2.
TEST_F(MissionObjectSetUpTest, ADriftingAsteroidTakesTheSizeOfItsDifficultyAndHeadsForTheBase)
{
    Mission_LibraryObject* mission = generated().createDestroyAsteroidMission(home, 4);
    ASSERT_NE(mission, nullptr);
    mission->missionDifficulty = 4;
    acceptAndStart(mission);
    auto* rock = dynamic_cast<AsteroidOverworldObject*>(map->registry().findObjectByName(mission->missionLocation));
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->getDefinition()->objectID, "rock4");
    EXPECT_TRUE(rock->getPosition().positionEquals(Ogre::Vector3(-750, 0, 0), 1e-3f)) << "halfway to the field";
    EXPECT_LE(-rock->getMomentum().z, 0.5f);
    EXPECT_GE(-rock->getMomentum().z, 0.0f);
    const Ogre::Vector3 forward = rock->getOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z;
    EXPECT_TRUE(forward.positionEquals(Ogre::Vector3::UNIT_X, 1e-3f));
}

// Unlike the drifting kinds, these two are placed near the base itself. Both start damaged: 0.3 to
// 0.45 of full health for the debris at difficulty 3, 0.6 to 0.7 for the platform at difficulty 4.
TEST_F(MissionObjectSetUpTest, MilitaryDebrisAndTheOldPlatformStandAtFreeSpotsNearTheBase)
{
    Mission_LibraryObject* debrisMission = generated().createDestroyMilitaryDebrisMission(home, 3);
    ASSERT_NE(debrisMission, nullptr);
    debrisMission->missionDifficulty = 3;
    acceptAndStart(debrisMission);
    Mission_LibraryObject* platformMission = generated().createDestroyRebelPlatformMission(home, 4);
    ASSERT_NE(platformMission, nullptr);
    platformMission->missionDifficulty = 4;
    acceptAndStart(platformMission);

    auto* debris =
        dynamic_cast<DebrisOverworldObject*>(map->registry().findObjectByName(debrisMission->missionLocation));
    ASSERT_NE(debris, nullptr);
    EXPECT_EQ(debris->getDefinition()->objectID, "wreck12");
    EXPECT_GE(debris->getHealthFraction(), 0.3f - 1e-4f);
    EXPECT_LE(debris->getHealthFraction(), 0.45f + 1e-4f);
    EXPECT_EQ(debris->getMomentum(), Ogre::Vector3::ZERO) << "it does not move";

    PlatformOverworldObject* old = map->registry().findPlatformByName(platformMission->missionLocation);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->getDefinition()->objectID, "htRoid001");
    EXPECT_EQ(old->getFactionType(), FactionType::EnemyToAll);
    EXPECT_GE(old->getHealthFraction(), 0.6f - 1e-4f);
    EXPECT_LE(old->getHealthFraction(), 0.7f + 1e-4f);
    for (const MapOverworldObject* object :
         {static_cast<const MapOverworldObject*>(debris), static_cast<const MapOverworldObject*>(old)}) {
        const Ogre::Vector3 offset = object->getPosition() - home->getPosition();
        // The bounds hold for x and z separately, on either side of the base. With a radius of 40
        // each offset would be 100 to 180, so the straight distance would run from about 141 to
        // 255.
        for (const float along : {offset.x, offset.z}) {
            EXPECT_GE(std::abs(along), 2.5f * home->getRadius() - 1e-3f);
            EXPECT_LE(std::abs(along), 4.5f * home->getRadius() + 1e-3f);
        }
    }
}

// The platform gets the faction of the pirate base, not that of home, which issues the mission.
// When the issuer is that pirate base itself, the start makes nothing.
TEST_F(MissionObjectSetUpTest, TheDefensePlatformBelongsToTheNearestPirateBaseAndNeverComesForAPirateIssuer)
{
    Mission_LibraryObject* mission = generated().createDestroyPlatformMission(home, 3);
    ASSERT_NE(mission, nullptr);
    mission->missionDifficulty = 3;
    acceptAndStart(mission);
    PlatformOverworldObject* gun = map->registry().findPlatformByName(mission->missionLocation);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->getDefinition()->objectID, "pirateGun");
    EXPECT_EQ(gun->getFaction(), den->getFaction());

    // The same mission issued at the pirates' own base.
    Mission_LibraryObject* fromPirates = generated().createDestroyPlatformMission(home, 3);
    ASSERT_NE(fromPirates, nullptr);
    // The issuing base is looked up by this name at the start, so changing it after creation turns
    // home's mission into the pirates' own.
    fromPirates->missionListLocation = den->getName();
    const std::size_t platforms = map->lists().platforms.size();
    const std::string location = fromPirates->missionLocation;
    lifeCycle().startMission(*fromPirates);
    EXPECT_EQ(map->lists().platforms.size(), platforms);
    EXPECT_EQ(fromPirates->missionLocation, location);
    EXPECT_TRUE(linked(fromPirates).empty());
}

// Three ways for a start to come up empty: the issuing base's name matches nothing, the base's
// faction has no wreck definition, or the site has gone since the mission was created. Each must
// return without adding to the map or linking an object.
TEST_F(MissionObjectSetUpTest, AMissingBaseOrSiteOrDefinitionMakesNothing)
{
    const std::size_t before = map->lists().all().size();
    Mission_LibraryObject* noBase = generated().createDestroyMilitaryDebrisMission(home, 2);
    ASSERT_NE(noBase, nullptr);
    noBase->missionListLocation = "Nowhere";
    lifeCycle().startMission(*noBase);

    Mission_LibraryObject* noDefinition = generated().createDestroyMilitaryDebrisMission(home, 2);
    ASSERT_NE(noDefinition, nullptr);
    noDefinition->missionListLocation = den->getName(); // no pirate wrecks in the library
    lifeCycle().startMission(*noDefinition);

    Mission_LibraryObject* noSite = generated().createDestroyDebrisMission(home, 0);
    ASSERT_NE(noSite, nullptr);
    // Takes over the deletion of the field, which then leaves the map's list. As a local, this
    // owner keeps the object alive until the test ends, so it still exists during the start below.
    const std::unique_ptr<DebrisFieldOverworldObject> gone(wrecks);
    map->lists().debrisFields.clear();
    lifeCycle().startMission(*noSite);

    // The earlier count includes the wreck field, and clearing the list took that one object away.
    // An object made by one of the three starts would push the count above this value.
    EXPECT_EQ(map->lists().all().size(), before - 1) << "only the field went";
    for (const Mission_LibraryObject* mission : {noBase, noDefinition, noSite})
        EXPECT_TRUE(linked(mission).empty());
}

// The bounties link a ship that is already on the map under its name. The arena has a space made
// for it, so a repeated start has to keep to the one it already has.
TEST_F(MissionObjectSetUpTest, ABountyLinksItsShipOnceAndAnArenaGetsOneSpaceHoweverOftenItStarts)
{
    ShipOverworldObject* outlaw = addShip("Outlaw", Ogre::Vector3(300, 0, 300), "pirates");
    ShipOverworldObject* trader = addShip("Trader", Ogre::Vector3(-300, 0, 300), "civ");
    Mission_LibraryObject* pirateBounty = generated().createBountyPirateMission("Outlaw", home, 1);
    Mission_LibraryObject* civilianBounty = generated().createBountyCivilianMission("Trader", home, 1);
    acceptAndStart(pirateBounty);
    acceptAndStart(civilianBounty);
    EXPECT_EQ(linked(pirateBounty), std::vector<MapOverworldObject*>{outlaw});
    EXPECT_EQ(linked(civilianBounty), std::vector<MapOverworldObject*>{trader});

    Mission_LibraryObject* arena = generated().createFreeForAllMission(home, 2);
    ASSERT_NE(arena, nullptr);
    acceptAndStart(arena);
    lifeCycle().startMission(*arena);
    ASSERT_EQ(map->lists().missionSpaces.size(), 1u);
    EXPECT_EQ(map->lists().missionSpaces.front()->getMission(), arena);
    EXPECT_EQ(arena->missionLocation, map->lists().missionSpaces.front()->getName());
}

// Adds bases and ship definitions for the transport missions, which send a ship from one base to
// another with escorts. The navy faction gets no bases here: the military test adds its own, and
// the last test relies on there being none.
class TransportSetUpTest : public MissionObjectSetUpTest
{
protected:
    TransportSetUpTest()
    {
        addFactionOfType("navy", FactionType::Military);
        // Six civilian bases by distance from the den: a third of them is one, so the transport runs from the
        // second nearest to the nearest.
        nearCiv = addBase("Civ Near", Ogre::Vector3(0, 0, 1500), "civ");
        midCiv = addBase("Civ Mid", Ogre::Vector3(0, 0, 1000), "civ");
        addBase("Civ Far", Ogre::Vector3(0, 0, 8000), "civ");
        addBase("Civ Farther", Ogre::Vector3(0, 0, 9000), "civ");
        for (const int docks : {1, 2})
            addTestShip("hauler" + std::to_string(docks), ShipClass::Transport, "civ", 0)->docks.resize(docks);
        addTestShip("guard", ShipClass::Fighter, "civ", 0);
        addTestShip("navyGuard", ShipClass::Fighter, "navy", 0);
        addTestShip("navyShuttle", ShipClass::Shuttle, "navy", 2);
    }

    BaseOverworldObject* addBase(const std::string& name, const Ogre::Vector3& position, const std::string& side)
    {
        auto* base = addLandmark(map->lists().bases, MapObjectKind::Base, name, position, 40.0f);
        base->setFaction(faction(side));
        return base;
    }

    Ship_LibraryObject* addTestShip(const std::string& id, ShipClass shipClass, const std::string& side, int weight)
    {
        library.ships.push_back(makeRecord<Ship_LibraryObject>(""));
        Ship_LibraryObject* definition = library.ships.back().get();
        name(*definition, id);
        definition->shipClass = shipClassCode(shipClass);
        definition->shipClassSize = weight;
        definition->faction = hashString(side);
        definition->cruiseSpeed = mapSpeed;
        definition->health = 100;
        return definition;
    }

    // Recognises escorts by their current order and its target, so ships with other orders, or
    // escorting another ship, are not counted.
    std::vector<ShipOverworldObject*> escortsOf(const ShipOverworldObject& escorted) const
    {
        std::vector<ShipOverworldObject*> found;
        for (ShipOverworldObject* ship : map->lists().ships)
            if (ship->getCommandKind() == OverworldCommandType::EscortShip && ship->getCurrentTarget() == &escorted)
                found.push_back(ship);
        return found;
    }

    BaseOverworldObject* nearCiv = nullptr;
    BaseOverworldObject* midCiv = nullptr;
};

// Three escorts are asked for and three are found, after which hostileShipNumber stands at 0. The
// prepared flag is set, and a second start adds neither ships nor links.
TEST_F(TransportSetUpTest, AFreighterRunsFromTheMiddleThirdToTheNearestWithItsEscortsAndIsSentOnce)
{
    Mission_LibraryObject* mission = generated().createDestroyCivilianTransportMission(den, 2);
    ASSERT_NE(mission, nullptr);
    mission->hostileShipNumber = 3;
    lifeCycle().startMission(*mission);

    ASSERT_EQ(linked(mission).size(), 1u);
    auto* freighter = dynamic_cast<ShipOverworldObject*>(linked(mission).front());
    ASSERT_NE(freighter, nullptr);
    EXPECT_EQ(mission->missionLocation, freighter->getName());
    EXPECT_TRUE(mission->bMissionOverworldPrepared);
    EXPECT_EQ(freighter->getFaction(), midCiv->getFaction());
    EXPECT_LT(freighter->getPosition().distance(midCiv->getPosition()),
              freighter->getPosition().distance(nearCiv->getPosition()));
    EXPECT_EQ(freighter->getCommandKind(), OverworldCommandType::TransportGoToBase);
    EXPECT_EQ(freighter->getCurrentTarget(), nearCiv);
    EXPECT_EQ(escortsOf(*freighter).size(), 3u);
    EXPECT_EQ(mission->hostileShipNumber, 0);

    const std::size_t ships = map->lists().ships.size();
    lifeCycle().startMission(*mission);
    EXPECT_EQ(map->lists().ships.size(), ships) << "started again, as on load and at launch";
    EXPECT_EQ(linked(mission).size(), 1u);
}

// Runs difficulties 0 to 4 on one map. The earlier missions are not ended, but linked looks at one
// mission's objects, so each pass sees its own freighter.
TEST_F(TransportSetUpTest, TheFreighterHasOneCargoBayUpToDifficultyOneAndTwoFromDifficultyTwo)
{
    for (const auto& [difficulty, bays] : {std::pair{0, 1u}, {1, 1u}, {2, 2u}, {3, 2u}, {4, 2u}}) {
        Mission_LibraryObject* mission = generated().createDestroyCivilianTransportMission(den, difficulty);
        ASSERT_EQ(mission->missionDifficulty, difficulty);
        // Started without acceptance, since acceptance stops at three missions and this loop has
        // five.
        lifeCycle().startMission(*mission);
        ASSERT_EQ(linked(mission).size(), 1u) << "difficulty " << difficulty;
        const auto* freighter = dynamic_cast<const ShipOverworldObject*>(linked(mission).front());
        EXPECT_EQ(freighter->getShipDefinition().docks.size(), bays) << "difficulty " << difficulty;
    }
}

// Differs from the civilian case in ship and order: a navy shuttle with GoToBase instead of a
// freighter with TransportGoToBase. Four navy bases are added first, named after their z, and
// navy[0] at 2500 must be the goal.
TEST_F(TransportSetUpTest, AMilitaryTransportIsAShuttleOfTheNavyOrderedToTheNearestNavyBase)
{
    std::vector<BaseOverworldObject*> navy;
    for (const float z : {2500.0f, 3000.0f, 9000.0f, 9500.0f})
        navy.push_back(addBase("Navy " + std::to_string(static_cast<int>(z)), Ogre::Vector3(0, 0, z), "navy"));
    Mission_LibraryObject* mission = generated().createDestroyMilitaryTransportMission(den, 3);
    mission->hostileShipNumber = 2;
    lifeCycle().startMission(*mission);

    ASSERT_EQ(linked(mission).size(), 1u);
    const auto* shuttle = dynamic_cast<const ShipOverworldObject*>(linked(mission).front());
    EXPECT_EQ(shuttle->getShipDefinition().objectID, "navyShuttle");
    EXPECT_EQ(shuttle->getCommandKind(), OverworldCommandType::GoToBase);
    EXPECT_EQ(shuttle->getCurrentTarget(), navy[0]);
    EXPECT_EQ(escortsOf(*shuttle).size(), 2u);
}

// The navy has no base in this test, so there is no route to choose and the start sends nothing.
// The prepared flag is set all the same, while the location and the two requested escorts stay as
// they were.
TEST_F(TransportSetUpTest, WithoutEnoughBasesOfTheKindNothingIsSentAndTheMissionIsMarkedPrepared)
{
    Mission_LibraryObject* mission = generated().createDestroyMilitaryTransportMission(den, 3);
    const std::string location = mission->missionLocation;
    mission->hostileShipNumber = 2;
    const std::size_t ships = map->lists().ships.size();
    lifeCycle().startMission(*mission);
    EXPECT_EQ(map->lists().ships.size(), ships);
    EXPECT_TRUE(linked(mission).empty());
    EXPECT_EQ(mission->missionLocation, location);
    EXPECT_TRUE(mission->bMissionOverworldPrepared);
    EXPECT_EQ(mission->hostileShipNumber, 2);
}

} // namespace
