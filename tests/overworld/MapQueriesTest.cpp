// Where things are on the map: nearest objects with their ties, containment, bases by friendship, the
// discovery scan's lists and the name lookups of the registry.
#include "MapFixture.h"

#include "overworld/objects/AsteroidOverworldObject.h"
#include "overworld/objects/CargoPodOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "framework/Random.h"

#include <set>

using namespace maptest;

namespace {

// Places bases, fields, ships and other objects at chosen points and asks the map which of them is
// nearest, friendly, discovered or known by a name. The small helpers build them through the map's
// factories from records, so they enter the same lists the queries read. Most distances lie along
// the x axis and can be checked by eye. The last tests turn to what the factories and name
// counters do with unknown definitions, unregistered objects, unknown factions and saved counts.
class MapQueriesTest : public MapFixture
{
protected:
    BaseOverworldObject* base(const std::string& name, const Ogre::Vector3& at, const std::string& faction = "tsf")
    {
        return map->factories().createBaseFromRecord(record(name, "asteroidBase01", faction, at));
    }
    // A field has no definition and no faction, hence the two empty names; its extent comes from
    // the settings passed beside the record.
    AsteroidFieldOverworldObject* field(const std::string& name, const Ogre::Vector3& at, int size)
    {
        return map->factories().createAsteroidField(record(name, "", "", at), {30, 600, size, {}});
    }
    ShipOverworldObject* ship(const std::string& name, const Ogre::Vector3& at, const std::string& faction = "tsf")
    {
        return map->factories().createShipFromRecord(record(name, "hornet", faction, at));
    }
};

} // namespace

TEST_F(MapQueriesTest, TheNearestOfEqualDistancesIsTheFirstInTheList)
{
    BaseOverworldObject* east = base("East", Ogre::Vector3(10, 0, 0));
    BaseOverworldObject* west = base("West", Ogre::Vector3(-10, 0, 0));
    // Both bases lie 10 away, so only their order in the list can decide.
    std::vector<BaseOverworldObject*> list = {east, west};
    EXPECT_EQ(MapQueries::findNearestInList(list, Ogre::Vector3::ZERO, false), east);
    list = {west, east};
    // With true as the last argument the base found is also taken out of the list, which leaves
    // east alone; with false the list is only read.
    EXPECT_EQ(MapQueries::findNearestInList(list, Ogre::Vector3::ZERO, true), west);
    EXPECT_EQ(list, std::vector<BaseOverworldObject*>{east});
    list.clear();
    EXPECT_EQ(MapQueries::findNearestInList(list, Ogre::Vector3::ZERO, false), nullptr);
}

TEST_F(MapQueriesTest, ThePointIsInsideTheNearestLandmarkWhoseRadiusHoldsIt)
{
    AsteroidFieldOverworldObject* belt = field("Belt", Ogre::Vector3(0, 0, 0), 400);
    BaseOverworldObject* haven = base("Haven", Ogre::Vector3(300, 0, 0));
    // At x = 250 Haven is 50 away and the belt's centre 250, so Haven wins although the belt is
    // far larger. At x = 100 the distances are 200 and 100, and Haven does not hold the point. At
    // x = 401 neither holds it, and the answer is null rather than the nearest landmark.
    EXPECT_EQ(map->queries().findNearestObject(Ogre::Vector3(250, 0, 0)), haven);
    EXPECT_EQ(map->queries().findNearestObject(Ogre::Vector3(100, 0, 0)), belt);
    EXPECT_EQ(map->queries().findNearestObject(Ogre::Vector3(401, 0, 0)), nullptr);
    EXPECT_EQ(map->queries().findNearestObject(Ogre::Vector3(1000, 0, 0)), nullptr);
    EXPECT_FALSE(map->queries().isWithinReach(Ogre::Vector3(1000, 0, 0), 100.0f));
    EXPECT_TRUE(map->queries().isWithinReach(Ogre::Vector3(340, 0, 0), 0.5f));
    // The point is 60 from Haven and less than 400 from the belt's centre, yet out of reach, so
    // lying within the belt's size is not enough for this query.
    EXPECT_FALSE(map->queries().isWithinReach(Ogre::Vector3(360, 0, 0), 0.5f));
}

TEST_F(MapQueriesTest, TheNearestNonShipObjectIsTheNearestWhateverItsKind)
{
    ShipOverworldObject* hornet = ship("Hornet", Ogre::Vector3(0, 0, 0));
    base("Haven", Ogre::Vector3(6, 0, 0));
    // The pod at 5 beats the base at 6 by distance alone. The hornet itself, at distance 0, is a
    // ship and so no candidate.
    CargoPodOverworldObject* pod =
        map->factories().createCargoPod(record("Pod", "energyPod", "tsf", Ogre::Vector3(5, 0, 0)));
    EXPECT_EQ(map->queries().findNearestNonShipObjectTo(*hornet), pod);
}

TEST_F(MapQueriesTest, ANearbyFriendlyBaseIsNeverTheNearestOne)
{
    ShipOverworldObject* hornet = ship("Hornet", Ogre::Vector3::ZERO);
    BaseOverworldObject* near = base("Near", Ogre::Vector3(10, 0, 0));
    // With a single base there is nothing left once the nearest is set aside: the nearby pick
    // gives null, while the destination pick falls back on that one base.
    EXPECT_EQ(map->queries().pickNearbyFriendlyBase(*hornet), nullptr);
    EXPECT_EQ(map->queries().pickDestinationBase(*hornet), near);
    BaseOverworldObject* far = base("Far", Ogre::Vector3(50, 0, 0));
    // A fixed seed makes the random picks below the same on every run.
    seedRandom(7);
    for (int draw = 0; draw < 10; ++draw) {
        EXPECT_EQ(map->queries().pickNearbyFriendlyBase(*hornet), far);
        EXPECT_EQ(map->queries().pickDestinationBase(*hornet), far);
    }
    base("Farther", Ogre::Vector3(60, 0, 0));
    base("Farthest", Ogre::Vector3(70, 0, 0));
    std::set<BaseOverworldObject*> drawn;
    // Four bases less the nearest leave three candidates. Sixty draws are enough for each of them
    // to turn up, and the set keeps every base once however often it is drawn.
    for (int draw = 0; draw < 60; ++draw)
        drawn.insert(map->queries().pickDestinationBase(*hornet));
    EXPECT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn.count(near), 0u);
}

TEST_F(MapQueriesTest, FriendlyBasesLeaveOutBasesHostileEitherWay)
{
    ShipOverworldObject* hornet = ship("Hornet", Ogre::Vector3::ZERO);
    BaseOverworldObject* own = base("Own", Ogre::Vector3(10, 0, 0));
    // The pirate base is nearer, 5 against 10, so the nearest friendly base can only be right if
    // hostility is looked at before distance.
    BaseOverworldObject* pirate = base("Lair", Ogre::Vector3(5, 0, 0), "pirates");
    const auto friendly = map->queries().getFriendlyBases(hornet->getFaction());
    EXPECT_EQ(std::count(friendly.begin(), friendly.end(), own), 1);
    EXPECT_EQ(std::count(friendly.begin(), friendly.end(), pirate), 0);
    EXPECT_EQ(map->queries().findNearestFriendlyBase(*hornet), own);
    EXPECT_EQ(map->queries().findNearestPirateBase(Ogre::Vector3::ZERO), pirate);
}

TEST_F(MapQueriesTest, TheDiscoveryScanNeverListsMissionSpacesThePlayerOrDiscoveredObjects)
{
    PlayerOverworldObject* player =
        map->factories().createPlayerShipFromRecord(record("Player", "hornet", "player", Ogre::Vector3::ZERO));
    ASSERT_NE(player, nullptr);
    // The player is made undiscovered on purpose: its absence from the scan then shows that the
    // player is left out as such, not because it is already known.
    player->setDiscovered(false);
    ShipOverworldObject* stranger = ship("Stranger", Ogre::Vector3(40, 0, 0));
    BaseOverworldObject* known = base("Known", Ogre::Vector3(10, 0, 0));
    BaseOverworldObject* unknown = base("Unknown", Ogre::Vector3(20, 0, 0));
    known->setDiscovered(true);
    map->factories().createMissionSpace(nullptr, Ogre::Vector3(30, 0, 0));
    // The unknown base comes before the stranger although the ship was made first, so the list
    // does not follow the order of creation.
    EXPECT_EQ(map->queries().collectUndiscoveredObjects(), (std::vector<MapOverworldObject*>{unknown, stranger}));
    stranger->setDiscovered(true);
    EXPECT_EQ(map->queries().collectDiscoveredShips(), std::vector<ShipOverworldObject*>{stranger});
    EXPECT_TRUE(map->queries().isPlayerShip(player));
    EXPECT_FALSE(map->queries().isPlayerShip(stranger));
}

TEST_F(MapQueriesTest, APhysicalObjectIsFoundBeforeAFieldOfTheSameName)
{
    AsteroidFieldOverworldObject* belt = field("Twin", Ogre::Vector3::ZERO, 100);
    EXPECT_EQ(map->registry().findObjectByName("Twin"), belt);
    BaseOverworldObject* twin = base("Twin", Ogre::Vector3(5, 0, 0));
    // The base was made after the field and still wins the general lookup, so the order of
    // creation does not matter; the field stays within reach through the lookup for fields.
    EXPECT_EQ(map->registry().findObjectByName("Twin"), twin);
    EXPECT_EQ(map->registry().findObjectByName("twin"), nullptr);
    EXPECT_EQ(map->registry().findFieldByName("Twin"), belt);
}

TEST_F(MapQueriesTest, AFailedGeneratedAsteroidStillCountsItsName)
{
    // The definition does not exist, so nothing is made or listed, but the name counter has
    // already moved on. The next asteroid is therefore number 2, not 1.
    EXPECT_EQ(map->factories().createAsteroid(hashString("noSuchRock"), Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY,
                                              false),
              nullptr);
    EXPECT_TRUE(map->lists().asteroids.empty());
    auto* rock = map->factories().createAsteroid(hashString("asteroidSmall01"), Ogre::Vector3::ZERO,
                                                 Ogre::Quaternion::IDENTITY, false);
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->getName(), "overworld asteroid 2");
}

TEST_F(MapQueriesTest, AnUnregisteredObjectStandsInNoListAndIsNeverStepped)
{
    auto* rock = map->factories().createAsteroid(hashString("asteroidSmall01"), Ogre::Vector3::ZERO,
                                                 Ogre::Quaternion::IDENTITY, true);
    ASSERT_NE(rock, nullptr);
    EXPECT_FALSE(map->lists().holds(rock));
    EXPECT_EQ(map->queries().getPhysicalObjectOf(*rock), nullptr);
    // An object in no list is not deleted with the map's objects, so the caller that asked for it
    // unregistered has to delete it.
    delete rock;
}

TEST_F(MapQueriesTest, AShipOfAnUnknownFactionTakesTheFirstFactionRecord)
{
    ShipOverworldObject* stray = ship("Stray", Ogre::Vector3::ZERO, "noSuchFaction");
    ASSERT_NE(stray, nullptr);
    // An unknown faction key does not leave the ship without a faction, so code that reads its
    // faction gets a record and not null.
    EXPECT_EQ(stray->getFaction(), map->factions().getDefaultFaction());
}

TEST_F(MapFixture, GeneratedNamesContinueFromTheSavedCounters)
{
    XmlDocument document;
    document.parse("<asteroidOverworldObjectCount attr1=\"41\"/><shipOverworldObjectCount attr1=\"7\"/>", "counts");
    map->loader().readCounts(&document.document());
    // The saved count is the last number used, so 41 is followed by 42 and 7 by 8. The document
    // gives no count for debris, which starts at 1. The leading space belongs to the generated
    // ship name.
    EXPECT_EQ(map->names().nextAsteroidName(), "overworld asteroid 42");
    EXPECT_EQ(map->names().nextShipName(), " SNF 8");
    EXPECT_EQ(map->names().nextDebrisName(), "overworld debris 1");
}
