// A test battle from the docked shop flies the tried ship: the player's ship of the running sector is
// replaced where it stands and the tried upgrades are fitted to the new one.
#include "data/ShipUpgrade_LibraryObject.h"
#include "flight/ShipController.h"
#include "game/GameAbilityBar.h"
#include "game/SectorFixture.h"
#include "ships/Ship.h"
#include "support/XmlRecord.h"

namespace {

using SimulatorShipSwap = SectorFixture;

TEST_F(SimulatorShipSwap, TheTriedShipTakesThePlayersPlaceAndTheOldOneLeavesWithoutALoss)
{
    Ship_LibraryObject* kite = defineObject(library.ships, "kite");
    kite->meshName = "Prefab_Cube";
    enterSpaceAsPlayer();
    Ship* own = playerShip("own", true, {100, 0, -50});
    own->setOrientation(Ogre::Quaternion(Ogre::Degree(40), Ogre::Vector3::UNIT_Y));
    ASSERT_NE(game.getShipController(), nullptr);
    game.getShipController()->takeControl(own, true);
    events.clear();

    game.replacePlayerShip(*kite);
    Ship* tried = world().getQueries().getPlayerShip();
    ASSERT_NE(tried, nullptr);
    EXPECT_EQ(tried->getShipDefinition(), kite);
    EXPECT_TRUE(tried->getPosition().positionEquals(Ogre::Vector3(100, 0, -50)));
    EXPECT_TRUE(
        tried->getOrientation().equals(Ogre::Quaternion(Ogre::Degree(40), Ogre::Vector3::UNIT_Y), Ogre::Degree(0.1f)));
    EXPECT_EQ(tried->getFactionIdHash(), player.getIdentifierHash());
    EXPECT_FALSE(isInWorld("own"));
    EXPECT_EQ(world().getShips().size(), 1u);
    EXPECT_EQ(game.getShipController()->getShip(), tried);
    EXPECT_FALSE(logged("missions: destroyed own"));
    game.exit();
}

TEST_F(SimulatorShipSwap, TheTriedUpgradesAreFittedToTheFlownShip)
{
    enterSpaceAsPlayer();
    Ship* own = playerShip("own", true);
    game.getShipController()->takeControl(own, true);
    auto cloak = makeRecord<ShipUpgrade_LibraryObject>(
        "<upgradeType attr1=\"active\"/>\n<skyboxes>\n<skybox attr1=\"Space/Nebula\"/>\n</skyboxes>\n");
    game.fitPlayerShipUpgrades({cloak.get()});
    EXPECT_EQ(own->getInstalledUpgrades(), std::vector<ShipUpgrade_LibraryObject*>{cloak.get()});
    game.exit();
}

// Outside a battle there is no ship to replace and nothing happens.
TEST_F(SimulatorShipSwap, WithoutASectorNothingHappens)
{
    Ship_LibraryObject* kite = defineObject(library.ships, "kite");
    game.enter();
    game.replacePlayerShip(*kite);
    game.fitPlayerShipUpgrades({});
    EXPECT_EQ(game.getWorld(), nullptr);
    game.exit();
}

} // namespace
