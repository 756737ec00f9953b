// What the sector world tells the map while an encounter runs, sent through the world's own relays: sides that
// change in space change on the map, pods and ore rocks move between the map's loose lists and the ships that
// take them in, a ship docking at a station docks on the map and settles its escort, the map's ships carry
// their upgraded turrets into space, and the flight HUD's mission lines and the ore factor come from the map.
#include "overworld/EncounterWorldFixture.h"

#include "data/AsteroidBase_LibraryObject.h"
#include "data/Asteroid_LibraryObject.h"
#include "data/CargoPod_LibraryObject.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "framework/XmlDocument.h"
#include "objects/Asteroid.h"
#include "objects/CargoPod.h"
#include "objects/PodDock.h"
#include "overworld/missions/GeneratedMissions.h"
#include "overworld/missions/MissionLifeCycle.h"
#include "overworld/objects/AsteroidOverworldObject.h"
#include "overworld/objects/CargoPodOverworldObject.h"
#include "overworld/objects/PlatformOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "ships/Ship.h"
#include "ships/ShipDocks.h"
#include "stations/AsteroidBase.h"
#include "stations/MarketTerms.h"
#include "stations/Station.h"
#include "world/EventRelays.h"
#include "world/OverworldRelays.h"
#include "world/OwnershipChanges.h"
#include "world/ShipServices.h"

namespace {

// Tests here drive the sector world's side (relays, takeovers, dock launches) and then look at the
// map's side, or the other way round. Map objects and in-space objects are made separately, so a
// notice can reach its map object only once a test has linked the two.
class MapSpaceNoticesTest : public EncounterWorldFixture
{
protected:
    // The definitions are appended before build() makes the world. Tests later adjust them through
    // library.cargoPods.back() and library.asteroids.back(), so a second define() on either list
    // would make those lines change another record.
    MapSpaceNoticesTest()
    {
        define(library.stations, "post");
        define(library.asteroids, "rock");
        define(library.cargoPods, "pod");
        define(library.asteroidBases, "den");
        // The player starts with no place linked. The tests of open space and of the ore factor
        // rely on the encounter link being null after build().
        player = addPlayer({0, 0, 0});
        build();
    }

    // Appends a record that is default but for its identifier and mesh. The hash has to be that of
    // the same identifier, because the world's factories are asked for a definition by
    // hashString(id), not by its text.
    template <class Record>
    static void define(std::vector<std::unique_ptr<Record>>& list, const std::string& id)
    {
        list.push_back(makeRecord<Record>(""));
        list.back()->objectID = id;
        list.back()->objectIDHash = hashString(id);
        // Ogre's built-in cube, so no mesh file has to be loaded.
        list.back()->meshName = "Prefab_Cube";
    }

    // A map ship and its in-space ship, linked as the encounter links them.
    Ship* shipInSpace(ShipOverworldObject& mapShip, const Ogre::Vector3& at)
    {
        // The in-space ship takes the map ship's name and current side, but its definition is
        // "wasp" whatever the map ship was made from. A test that needs another definition has to
        // create its ship itself.
        Ship* ship =
            world->getFactories().createShip(mapShip.getName(), mapShip.getName(), hashString("wasp"), false,
                                             Ogre::Quaternion::IDENTITY, at, mapShip.getFaction()->getIdentifierHash());
        mapShip.setShip(ship);
        return ship;
    }
    // Accepts any physical map object, since both a platform and a base get a station here. The
    // station starts on the "civ" side without regard to the map object's own faction.
    Station* stationInSpace(PhysicalOverworldObject& mapObject, const Ogre::Vector3& at)
    {
        Station* station =
            world->getFactories().createStation(nullptr, mapObject.getName(), mapObject.getName(), true,
                                                hashString("post"), Ogre::Quaternion::IDENTITY, at, hashString("civ"));
        mapObject.setPhysicalObject(station);
        return station;
    }

    OverworldRelays& relays() { return world->getOverworldRelays(); }

    PlayerOverworldObject* player = nullptr;
};

TEST_F(MapSpaceNoticesTest, SidesChangedInSpaceChangeOnTheMap)
{
    MapObjectParams values = params("post", {30, 0, 0}, "civ");
    values.kind = MapObjectKind::Platform;
    values.definition = fighter;
    auto* platform = new PlatformOverworldObject(values, false);
    map->lists().platforms.push_back(platform);
    Station* post = stationInSpace(*platform, {3000, 0, 0});
    // The raider only supplies the capturing side: its in-space faction, copied from the map ship,
    // is what relayCapture is given below.
    ShipOverworldObject* raider = addShip("raider", {40, 0, 0}, "pirates");
    Ship* raiderInSpace = shipInSpace(*raider, {4000, 0, 0});
    ShipOverworldObject* trader = addShip("trader", {50, 0, 0}, "civ");
    Ship* traderInSpace = shipInSpace(*trader, {5000, 0, 0});

    // Invaders taking a base in space hand its map base to their side; the base's station is let go as well.
    auto* haven = addLandmark(map->lists().bases, MapObjectKind::Base, "haven", {60, 0, 0}, 5);
    // Starts on "civ", so the takeover by the pirates is a real change of side.
    AsteroidBase* havenInSpace = world->getFactories().createAsteroidBase(
        "haven", "haven", hashString("den"), Ogre::Quaternion::IDENTITY, {6000, 0, 0}, true, hashString("civ"));
    haven->setPhysicalObject(havenInSpace);
    // Must come before takeOver(): this link is what makes the post one of the base's stations,
    // and so what lets the takeover release it.
    post->setBase(&havenInSpace->getBase());
    havenInSpace->takeOver(hashString("pirates"));
    EXPECT_EQ(haven->getFaction(), faction("pirates"));
    EXPECT_EQ(platform->getFaction(), player->getFaction()) << "a released station passes to the player's side";

    // A direct relay hands the station's map platform to the capturing side.
    world->getEventRelays().relayCapture(*raiderInSpace->getFaction(), post);
    // The platform was on the player's side after its release, so "pirates" here can only come
    // from the capture relay, not from the base's takeover.
    EXPECT_EQ(platform->getFaction(), faction("pirates"));

    // The world turning a ship over re-links its map ship to the new side.
    world->getOwnership().setObjectFaction(traderInSpace, faction("pirates"));
    // The call names only the in-space ship; the map ship follows through the link made in
    // shipInSpace().
    EXPECT_EQ(trader->getFaction(), faction("pirates"));

    // A captured leader's follower is turned through the map: map ship and in-space ship both change.
    world->getOverworld()->setFactionOf(traderInSpace, faction("civ"));
    // The trader was just turned to the pirates, so going back to "civ" is a change for both of
    // its halves.
    EXPECT_EQ(trader->getFaction(), faction("civ"));
    EXPECT_EQ(traderInSpace->getFaction(), faction("civ"));
}

TEST_F(MapSpaceNoticesTest, PodsAndOreRocksMoveBetweenTheMapsListsAndTheirCarriers)
{
    ShipOverworldObject* hauler = addShip("hauler", {10, 0, 0}, "civ");
    Ship* haulerInSpace = shipInSpace(*hauler, {1000, 0, 0});

    // A food pod of 10 units: 4 on the map go into space with it, 2 more are loaded there, 6 reach the hold.
    constexpr int food = static_cast<int>(Commodity::Food);
    library.cargoPods.back()->cargoBay = {food, 10};
    auto* pod = map->factories().createCargoPodAt(hashString("pod"), hashString("civ"), {11, 0, 0},
                                                  Ogre::Quaternion::IDENTITY, false);
    ASSERT_NE(pod, nullptr);
    // Both numbers have to cross into space: the amount 4 and the price multiplier 1.5.
    pod->addCargo(4, 1.5f);
    CargoPod* podInSpace = world->getFactories().createCargoPod(Ogre::Quaternion::IDENTITY, {1100, 0, 0},
                                                                hashString("pod"), hashString("civ"));
    pod->setPhysicalObject(podInSpace);
    // Takes no target, so the in-space pod has to be linked by setPhysicalObject() first.
    pod->pushCargoToSpace();
    EXPECT_EQ(podInSpace->getCargoBay().getAmount(), 4);
    EXPECT_FLOAT_EQ(podInSpace->getCargoBay().getPriceMultiplier(food), 1.5f);
    int loaded = 2;
    // The 2 extra units are added in space only and the map pod is not told. The hold's 6 = 4 + 2
    // therefore shows that the amount is read from the in-space bay when the pod is taken.
    podInSpace->getCargoBay().add(food, loaded, 1.5f);
    relays().reportCargoPodTaken(haulerInSpace, podInSpace);
    // Compares addresses only; the map pod is not read again after it has been taken.
    EXPECT_EQ(std::count(map->lists().cargoPods.begin(), map->lists().cargoPods.end(), pod), 0);
    ASSERT_EQ(hauler->hold().pods().size(), 1u) << "the pod's cargo is in the hold";
    EXPECT_EQ(hauler->hold().pods().front().cargoAmount, 6) << "with what it held in space";

    auto* rock = map->factories().createAsteroid(hashString("rock"), {12, 0, 0}, Ogre::Quaternion::IDENTITY, false);
    ASSERT_NE(rock, nullptr);
    Asteroid* rockInSpace = world->getFactories().addAsteroid("ore", "ore", hashString("rock"),
                                                              Ogre::Quaternion::IDENTITY, {1200, 0, 0}, false);
    rock->setPhysicalObject(rockInSpace);
    // This report names the carrier by its map name, where the pod's report passed the in-space
    // ship. The rock itself moves: the carried asteroid is the same object that leaves the loose
    // list.
    relays().reportDebrisDocked("hauler", rockInSpace);
    EXPECT_EQ(hauler->getCarriedAsteroid(), rock);
    EXPECT_EQ(std::count(map->lists().asteroids.begin(), map->lists().asteroids.end(), rock), 0);

    // Only the in-space rock is passed, so the map has to find both the map rock and the ship
    // carrying it from that.
    relays().reportOreLaunched(rockInSpace);
    EXPECT_FALSE(hauler->hasCarriedAsteroid());
    EXPECT_EQ(std::count(map->lists().asteroids.begin(), map->lists().asteroids.end(), rock), 1)
        << "the launched rock is a loose map asteroid again";
    // The tie has to be undone from both ends: the hauler no longer carries the rock, and the rock
    // no longer has a parent.
    EXPECT_EQ(rock->getParent(), nullptr);
}

// A hauler with two pod docks and three food pods in its hold: two go to its docks in space; the one let go
// there leaves the hold as a loose map pod linked to it, with what it holds then.
TEST_F(MapSpaceNoticesTest, TheHoldsPodsGoToThePodDocksAndOneLetGoInSpaceIsALooseMapPod)
{
    constexpr int food = static_cast<int>(Commodity::Food);
    library.cargoPods.back()->cargoBay = {food, 10};
    transport->meshName = "Prefab_Cube";
    // The docks are set on the definition before the ship is created from it; the two entries
    // become the two pod docks expected below.
    transport->docks.resize(2);
    ShipOverworldObject* hauler = addShip("hauler", {10, 0, 0}, "civ", transport);
    // One pod more than there are docks, each with its own amount, so the checks can tell which
    // pod went to which dock.
    for (int amount : {5, 6, 7})
        hauler->hold().addPod({Commodity::Food, amount, 0, 1.0f});
    // Created here because shipInSpace() would build a "wasp" instead of the definition with the
    // docks.
    Ship* haulerInSpace =
        world->getFactories().createShip("hauler", "hauler", hashString("hauler"), false, Ogre::Quaternion::IDENTITY,
                                         {1000, 0, 0}, hauler->getFaction()->getIdentifierHash());
    hauler->setShip(haulerInSpace);

    // Fills the docks in the hold's order: 5 goes to dock 0, 6 to dock 1, and the pod of 7 finds
    // no dock and stays behind.
    hauler->pushCargoToSpace();
    const auto& docks = haulerInSpace->getDocks().getPodDocks();
    ASSERT_EQ(docks.size(), 2u);
    ASSERT_TRUE(docks[0]->getPod() && docks[1]->getPod());
    EXPECT_EQ(docks[0]->getPod()->getCargoBay().getAmount(), 5);
    EXPECT_EQ(docks[1]->getPod()->getCargoBay().getAmount(), 6);
    EXPECT_EQ(map->lists().cargoPods.size(), 0u) << "pods made at the docks are no loose map pods";

    // Kept before the launch, to recognise the same in-space pod behind the loose map pod
    // afterwards.
    CargoPod* letGo = docks[1]->getPod();
    int loaded = 1;
    letGo->getCargoBay().add(food, loaded, 1.0f);
    // The test calls no relay here; the launch itself has to reach the map.
    docks[1]->launchCarried(false);

    // Pods at the docks still count as the hold's. Of the three only the launched one is gone,
    // leaving the docked 5 and the undocked 7.
    EXPECT_EQ(hauler->hold().pods().size(), 2u);
    ASSERT_EQ(map->lists().cargoPods.size(), 1u);
    const CargoPodOverworldObject* loose = map->lists().cargoPods.front();
    EXPECT_EQ(loose->getPhysicalObject(), letGo);
    // 6 from the hold plus 1 loaded in space. The pod that never left the hold also has 7, so it
    // is the check of the physical object above that tells the two apart.
    EXPECT_EQ(loose->getCargoAmount(), 7);
}

TEST_F(MapSpaceNoticesTest, AShipDockingAtAStationDocksAtItsBaseAndEndsItsEscort)
{
    auto* base = addLandmark(map->lists().bases, MapObjectKind::Base, "port", {20, 0, 0}, 5);
    // Links the station to the base, which is how a report naming only the station leads to the
    // map base.
    Station* dock = stationInSpace(*base, {2000, 0, 0});
    ShipOverworldObject* convoy = addShip("convoy", {19, 0, 0}, "civ");
    Ship* convoyInSpace = shipInSpace(*convoy, {1900, 0, 0});
    Mission_LibraryObject* escort = map->generatedMissions().createEscortShipMission(convoy);
    ASSERT_NE(escort, nullptr);
    map->missionLifeCycle().startMission(*escort);
    // Without this check the last expectation would also pass for an escort that never started.
    ASSERT_TRUE(player->missions().isRunning(escort));

    // One report has two effects: the convoy is docked at the base, and the escort stops running.
    // How the mission was closed is not examined here.
    relays().reportStationEvent(convoyInSpace, dock);

    EXPECT_EQ(convoy->getDockedBase(), base);
    EXPECT_FALSE(player->missions().isRunning(escort)) << "the escorted ship arrived";
}

TEST_F(MapSpaceNoticesTest, TheFlightHudsMissionLinesAreTheMapsAndNoneInTheSimulator)
{
    ShipOverworldObject* convoy = addShip("convoy", {19, 0, 0}, "civ");
    Mission_LibraryObject* escort = map->generatedMissions().createEscortShipMission(convoy);
    ASSERT_NE(escort, nullptr);
    map->missionLifeCycle().startMission(*escort);

    EXPECT_EQ(relays().getMissionStatusLines(), std::vector<std::string>{"Escort: Find escort target...\n"});
    // Only the link matters, so the returned ship is dropped. The same mission's line changes
    // because its target now has a ship in space.
    shipInSpace(*convoy, {1900, 0, 0});
    EXPECT_EQ(relays().getMissionStatusLines(), std::vector<std::string>{"Escort: Escort Ship...\n"});

    // The escort is still running; the simulator flag alone empties the list.
    map->frame().setSimulator(true);
    EXPECT_TRUE(relays().getMissionStatusLines().empty());
}

TEST_F(MapSpaceNoticesTest, AMapShipTakesItsUpgradedTurretsIntoSpace)
{
    TurretMount front;
    front.turretID = hashString("light gun");
    front.weaponPositionID = 1;
    // Both definition mounts carry the light gun and differ only in position, 1 and 2.
    TurretMount back = front;
    back.weaponPositionID = 2;
    fighter->turretMounts = {front, back};
    auto upgrade = makeRecord<ShipUpgrade_LibraryObject>("");
    upgrade->upgradeCategory = 0;
    // Copied from the front mount, so it keeps position 1 and competes with that mount alone.
    TurretMount heavy = front;
    heavy.turretID = hashString("heavy gun");
    upgrade->turretMounts = {heavy};
    auto other = makeRecord<ShipUpgrade_LibraryObject>("");
    // Same heavy mount under another category. It must be ignored; if it counted, its gun would be
    // added or listed twice and the size of 2 would not hold.
    other->upgradeCategory = 1;
    other->turretMounts = {heavy};
    ShipOverworldObject* gunship = addShip("gunship", {10, 0, 0}, "civ");
    gunship->upgrades() = {upgrade.get(), other.get()};
    Ship* gunshipInSpace = shipInSpace(*gunship, {1000, 0, 0});

    // Asked with the in-space ship, though the upgrades are stored on the map ship. The result
    // lists the definition's remaining mounts first and the upgrade's after them: light gun at 2,
    // then heavy gun at 1.
    const std::vector<TurretMount> mounts = world->getShipServices().getTurretMounts(gunshipInSpace);

    ASSERT_EQ(mounts.size(), 2u);
    EXPECT_EQ(mounts[0].weaponPositionID, 2) << "the definition's mount the weapon upgrade leaves";
    EXPECT_EQ(mounts[1].turretID, hashString("heavy gun")) << "the weapon upgrade's mount replaces position 1";
}

TEST_F(MapSpaceNoticesTest, TheOreFactorIsTheFieldsYieldAndARandomQuarterMoreOnlyAtAnAsteroidField)
{
    MapObjectParams values = params("belt", {100, 0, 0}, "civ");
    values.kind = MapObjectKind::AsteroidField;
    auto* field = new AsteroidFieldOverworldObject(values, FieldSettings::asteroidDefaults());
    map->lists().asteroidFields.push_back(field);
    XmlDocument document;
    document.parse(R"(<asteroidField_Object><fieldYield attr1="4"/></asteroidField_Object>)", "field");
    // The yield of 4 is read from the fieldYield child, so the object's own element is passed, not
    // the document.
    field->readXmlAttributes(document.document().first_node());
    // A link that is no asteroid field, to show that the kind of place decides and not merely
    // having a link.
    auto* wreck = addLandmark(map->lists().miscObjects, MapObjectKind::Misc, "wreck", {200, 0, 0}, 5);

    EXPECT_FLOAT_EQ(relays().getPlayerEncounterFactor(), 1.0f) << "no encounter link";
    player->setEncounterLink(wreck);
    EXPECT_FLOAT_EQ(relays().getPlayerEncounterFactor(), 1.0f) << "not a field";
    player->setEncounterLink(field);
    // Repeated because the factor is random. A yield of 4 with up to a quarter more, 4 * 0.25 = 1,
    // lies from 4 up to but not including 5.
    for (int draw = 0; draw < 20; ++draw) {
        const float factor = relays().getPlayerEncounterFactor();
        EXPECT_GE(factor, 4.0f);
        EXPECT_LT(factor, 5.0f);
    }
}

// Open space (no encounter link) is brought back to the origin around the player's ship past 10000 units, and
// the map rolls its random event there: props ahead of the ship.
TEST_F(MapSpaceNoticesTest, OpenSpaceIsRecentredOnThePlayersShipOnceItFliesTooFar)
{
    library.asteroids.back()->asteroidSize = 1;
    ASSERT_EQ(player->getEncounterLink(), nullptr);
    Ship* ship = player->getShip();
    ASSERT_NE(ship, nullptr);
    ShipOverworldObject* trader = addShip("trader", {0, 0, 0}, "civ");
    Ship* traderInSpace = shipInSpace(*trader, {9500, 0, 0});
    // A copy, since recentring moves the anchor itself.
    const Ogre::Vector3 anchor = player->getSpaceAnchor();

    ship->setPosition({9000, 0, 0});
    // The distance is checked in this update; setPosition() alone moves nothing else. At 9000
    // units the ship is still inside the limit of 10000, so nothing shifts and no props appear.
    player->updateInSpace(0.1f, 0.1f);
    EXPECT_EQ(ship->getPosition(), Ogre::Vector3(9000, 0, 0)) << "not yet too far";
    EXPECT_TRUE(world->getEncounterProps().empty());

    ship->setPosition({12000, 0, 0});
    player->updateInSpace(0.1f, 0.1f);

    EXPECT_EQ(ship->getPosition(), Ogre::Vector3::ZERO);
    // Everything shifts by the player's own offset: 9500 - 12000 = -2500, so the trader is still
    // 2500 units behind the player.
    EXPECT_EQ(traderInSpace->getPosition(), Ogre::Vector3(-2500, 0, 0)) << "the world keeps its place around the ship";
    // 1000 space units make one map unit, so 12000 flown units are 12 on the map.
    EXPECT_TRUE(player->getPosition().positionEquals(anchor + Ogre::Vector3(12, 0, 0), 1e-3f))
        << "the map position is where the ship had flown: " << player->getPosition();
    // The anchor has to take up the same 12 units the ship's position lost. The map position is
    // the anchor plus the scaled space position, so if only one of them changed, the player would
    // jump on the map.
    EXPECT_TRUE(player->getSpaceAnchor().positionEquals(anchor + Ogre::Vector3(12, 0, 0), 1e-3f));
    // The props were empty after the first update, so these came with the recentring.
    EXPECT_FALSE(world->getEncounterProps().empty()) << "the random event's props (rocks only: no debris kind here)";
}

} // namespace
