// Ships a mission spawns in space during an encounter and wants kept on the map: the world's report makes a
// map ship for each, linked to it and placed on the map from its place in space; it stays once space is gone.
#include "overworld/EncounterWorldFixture.h"

#include "ships/Ship.h"

namespace {

class MapSpawnedShipsTest : public EncounterWorldFixture
{
protected:
    // A ship the world makes on its own (as a spawn trigger does), reported to the map.
    Ship* spawn(const std::string& name, const Ogre::Vector3& position, bool report = true)
    {
        Ship* ship = world->getFactories().createShip(name, "Spawned " + name, hashString("wasp"), false,
                                                      Ogre::Quaternion::IDENTITY, position, hashString("pirates"));
        if (report)
            map->worldLink().addSpaceShipToMap(ship);
        return ship;
    }
};

TEST_F(MapSpawnedShipsTest, AShipSpawnedAtAPlaceIsHeldOnTheMapThere)
{
    addPlayer({10, 0, 0});
    auto* place = addLandmark(map->lists().miscObjects, MapObjectKind::Misc, "wreck site", {100, 0, 0}, 20);
    map->lists().playerShip->setPosition({105, 0, 0});
    ASSERT_EQ(build(), place);
    const std::size_t before = map->lists().ships.size();

    Ship* ship = spawn("ambusher", {1500, 0, 0});

    ASSERT_EQ(map->lists().ships.size(), before + 1);
    ShipOverworldObject* held = map->registry().findShipByName("ambusher");
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->getShip(), ship);
    EXPECT_EQ(held->getDisplayName(), "Spawned ambusher");
    EXPECT_EQ(held->getFaction(), faction("pirates"));
    EXPECT_EQ(held->getEncounterLink(), place);
    // 1500 space units from the place, inside its radius of 20 (2000 space units): 15 map units.
    EXPECT_TRUE(held->getPosition().positionEquals(Ogre::Vector3(115, 0, 0), 1e-3f)) << held->getPosition();

    world.reset();
    EXPECT_EQ(map->registry().findShipByName("ambusher"), held) << "space is gone, the ship stays on the map";
    EXPECT_EQ(held->getShip(), nullptr);
}

TEST_F(MapSpawnedShipsTest, InOpenSpaceTheShipStandsByThePlayersAnchor)
{
    addPlayer({500, 0, 0});
    ASSERT_EQ(build(), nullptr);

    spawn("drifter", {2000, 0, -3000});

    ShipOverworldObject* held = map->registry().findShipByName("drifter");
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->getEncounterLink(), nullptr);
    EXPECT_TRUE(held->getPosition().positionEquals(Ogre::Vector3(502, 0, -3), 1e-3f)) << held->getPosition();
}

TEST_F(MapSpawnedShipsTest, NothingIsHeldInTheSimulatorOrWithoutAShip)
{
    addPlayer({500, 0, 0});
    ASSERT_EQ(build(), nullptr);
    const std::size_t before = map->lists().ships.size();

    map->frame().setSimulator(true);
    spawn("simulated", {100, 0, 0});
    map->frame().setSimulator(false);
    map->worldLink().addSpaceShipToMap(nullptr);

    EXPECT_EQ(map->lists().ships.size(), before);
}

} // namespace
