// The map's side of the docked shop: buying a ship stores the old one with its upgrades in the docked
// base's hangar; a stored ship is flown again, or joins the fleet, with its upgrades; fitted upgrades survive a
// save; purchases and fitted upgrades earn their achievements; nothing changes away from a base.
#include "overworld/MapShipFixture.h"

#include "support/TempFolder.h"

#include "data/ShipClass.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "framework/XmlDocument.h"
#include "overworld/links/MapDockedLink.h"
#include "platform/UserStats.h"

#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreSceneNode.h>

#include <sstream>

namespace {

class MapDockedShopTest : public MapShipFixture
{
protected:
    MapDockedShopTest()
    {
        // The shop works with library records, so the upgrade is owned by the library and the test
        // keeps a plain pointer for comparison.
        library.shipUpgrades.push_back(makeRecord<ShipUpgrade_LibraryObject>("<objectID attr1=\"rack\"/>"));
        rack = library.shipUpgrades.back().get();
        // UserStats has been started by now, because the member that calls init is set before this
        // body runs. The player takes the pointer here, so starting it later would leave him
        // without it.
        player = addPlayer({0, 0, 0}, platform::UserStats::get());
        player->account().addCredits(5000, false);
        base = addLandmark(map->lists().bases, MapObjectKind::Base, "Harrow", {0, 0, 50}, 100);
        link = std::make_unique<MapDockedLink>(*map);
    }
    // The shutdown runs while the temporary folder still exists, since members are destroyed after
    // this body.
    ~MapDockedShopTest() override { platform::UserStats::shutdown(); }
    DockedShopLink& shop() { return link->shop(); }
    static bool achieved(const char* name) { return platform::UserStats::get()->isAchieved(name); }

    TempFolder folder;
    // This initializer uses the folder's path, so it has to stay below the folder in the class.
    // The result is kept for the achievement test to assert.
    bool statsStarted = platform::UserStats::init(folder.path("Config/userStats.xml"));
    ShipUpgrade_LibraryObject* rack = nullptr;
    PlayerOverworldObject* player = nullptr;
    BaseOverworldObject* base = nullptr;
    std::unique_ptr<MapDockedLink> link;
};

TEST_F(MapDockedShopTest, AwayFromABaseNothingChanges)
{
    // The player has 5000 credits, so it is not a lack of money that stops these calls.
    shop().buyShip(*transport, 1000);
    shop().installUpgrade(*rack);
    EXPECT_EQ(&player->getShipDefinition(), fighter);
    EXPECT_TRUE(player->upgrades().empty());
    EXPECT_EQ(player->account().getCredits(), 5000);
    EXPECT_TRUE(shop().shipsForSale().empty());
    EXPECT_FALSE(shop().addFleetShip(*transport, 1000));
}

TEST_F(MapDockedShopTest, ABoughtShipReplacesTheFlownOneWhichIsStoredWithItsUpgrades)
{
    player->dockAt(base);
    // The low health belongs to the old ship. The 100 read after the purchase shows that the
    // bought one starts whole.
    player->setHealth(10.0f);
    shop().installUpgrade(*rack);
    // 5000 - 1200 = 3800, which also shows that fitting the rack cost nothing. The rack goes into
    // the hangar with the fighter and does not pass to the new ship.
    shop().buyShip(*transport, 1200);
    EXPECT_EQ(player->account().getCredits(), 3800);
    EXPECT_EQ(&player->getShipDefinition(), transport);
    EXPECT_EQ(player->getDefinition(), transport);
    EXPECT_FLOAT_EQ(player->getHealth(), 100.0f);
    EXPECT_TRUE(shop().installedUpgrades().empty());
    ASSERT_EQ(shop().hangarShips(), std::vector<const Ship_LibraryObject*>{fighter});
    EXPECT_EQ(shop().hangarShipUpgrades(*fighter), DockedShopLink::Upgrades{rack});

    // This is a swap: the fighter comes out with its rack, the transport takes its place in the
    // hangar, and no credits move.
    shop().switchToHangarShip(*fighter);
    EXPECT_EQ(&player->getShipDefinition(), fighter);
    EXPECT_EQ(shop().installedUpgrades(), DockedShopLink::Upgrades{rack});
    EXPECT_EQ(shop().hangarShips(), std::vector<const Ship_LibraryObject*>{transport});
    EXPECT_EQ(player->account().getCredits(), 3800);
}

// The map shows the ship the player now flies: its model is the bought definition's, on the same node, and a
// switch back brings the old model back.
TEST_F(MapDockedShopTest, TheMapModelFollowsTheFlownShip)
{
    fighter->meshName = "Prefab_Cube";
    transport->meshName = "Prefab_Sphere";
    // The player was made before the mesh names were set, so his model is built again to start
    // from a known mesh.
    player->replaceModel();
    player->dockAt(base);
    Ogre::SceneNode* node = player->getNode();
    ASSERT_NE(node, nullptr);
    ASSERT_NE(player->getEntity(), nullptr);
    EXPECT_EQ(player->getEntity()->getMesh()->getName(), "Prefab_Cube");

    shop().buyShip(*transport, 1200);
    // Code that holds the player's node must stay valid, so the purchase changes the entity
    // attached to it and not the node.
    EXPECT_EQ(player->getNode(), node);
    ASSERT_NE(player->getEntity(), nullptr);
    EXPECT_EQ(player->getEntity()->getMesh()->getName(), "Prefab_Sphere");
    EXPECT_EQ(player->getEntity()->getParentSceneNode(), node);
    EXPECT_EQ(node->numAttachedObjects(), 1u) << "the old model is gone";

    shop().switchToHangarShip(*fighter);
    ASSERT_NE(player->getEntity(), nullptr);
    EXPECT_EQ(player->getEntity()->getMesh()->getName(), "Prefab_Cube");
}

TEST_F(MapDockedShopTest, AHangarShipTurnedIntoAFleetShipKeepsItsUpgradesAndCostsNothing)
{
    player->dockAt(base);
    shop().installUpgrade(*rack);
    shop().buyShip(*transport, 1200);
    // The fighter moves from the hangar to the fleet along with its rack. The credits stay at the
    // 3800 left by the purchase.
    shop().convertHangarShipToFleet(*fighter);
    EXPECT_TRUE(shop().hangarShips().empty());
    EXPECT_EQ(player->account().getCredits(), 3800);
    EXPECT_TRUE(shop().installedUpgrades().empty()) << "the flown ship's own upgrades stay as they were";
    const std::vector<ShipOverworldObject*> fleet = player->collectFleet();
    ASSERT_EQ(fleet.size(), 1u);
    EXPECT_EQ(&fleet[0]->getShipDefinition(), fighter);
    EXPECT_EQ(fleet[0]->upgrades(), ShipOverworldObject::Upgrades{rack});
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // beginning of the generated name and leaves the rest open.
    EXPECT_EQ(fleet[0]->getName().rfind("player fleet  SNF ", 0), 0u) << fleet[0]->getName();
}

TEST_F(MapDockedShopTest, CombatShipPurchasesAndFittedUpgradesEarnTheirAchievements)
{
    ASSERT_TRUE(statsStarted);
    player->dockAt(base);
    const char* const classAchievements[] = {"Fighter",   "Gunship", "Corvette", "Frigate",
                                             "Destroyer", "Cruiser", "Carrier",  "Dreadnaught"};
    // These classes earn nothing, which is checked before any other purchase so that a later
    // success can't hide a wrong award. The price of 0 keeps the purse out of it.
    for (ShipClass none : {ShipClass::FighterDrone, ShipClass::Repair, ShipClass::Mining, ShipClass::Shuttle,
                           ShipClass::Capture, ShipClass::Transport, ShipClass::Tug, ShipClass::AttackStation})
        shop().buyShip(*addShipDefinition("none" + std::to_string(shipClassCode(none)), shipClassCode(none)), 0);
    for (const char* name : classAchievements)
        EXPECT_FALSE(achieved(name)) << name;

    const struct
    {
        ShipClass shipClass;
        const char* achievement;
    } purchases[] = {{ShipClass::Gunship, "Gunship"},        {ShipClass::Corvette, "Corvette"},
                     {ShipClass::Frigate, "Frigate"},        {ShipClass::Destroyer, "Destroyer"},
                     {ShipClass::Cruiser, "Cruiser"},        {ShipClass::Carrier, "Carrier"},
                     {ShipClass::Dreadnaught, "Dreadnaught"}};
    for (const auto& purchase : purchases) {
        shop().buyShip(*addShipDefinition(purchase.achievement, shipClassCode(purchase.shipClass)), 0);
        EXPECT_TRUE(achieved(purchase.achievement)) << purchase.achievement;
    }
    // The player began the test in a fighter, so owning or flying one does not count. It has to be
    // bought.
    EXPECT_FALSE(achieved("Fighter"));
    ASSERT_TRUE(shop().addFleetShip(*fighter, 0));
    EXPECT_TRUE(achieved("Fighter")) << "a fleet purchase counts too";

    EXPECT_FALSE(achieved("Upgrade"));
    shop().installUpgrade(*rack);
    EXPECT_TRUE(achieved("Upgrade"));
}

TEST_F(MapDockedShopTest, FittedUpgradesAreSavedAndReadBack)
{
    player->dockAt(base);
    shop().installUpgrade(*rack);
    shop().installUpgrade(*rack);
    // Two racks are fitted and one is removed. Only one copy may go, so a single upgrade is
    // written and later read back.
    shop().removeUpgrade(*rack);
    std::ostringstream out;
    player->writeXml(out);
    EXPECT_NE(out.str().find("shipUpgrade"), std::string::npos);
    XmlDocument document;
    document.parse(out.str(), "player element");
    // The list is emptied before reading, so the one upgrade counted below can only come from the
    // saved text.
    player->upgrades().clear();
    player->readXmlAttributes(document.document().first_node());
    EXPECT_EQ(player->upgrades().size(), 1u);
}

TEST_F(MapDockedShopTest, RepairCostsACreditAPointAndStopsWhenTheCreditsRunOut)
{
    player->dockAt(base);
    player->setHealth(0.0f); // 100 points missing
    EXPECT_EQ(shop().missingHealth(), 100);
    // This leaves 30 credits against 100 points of damage. The repair spends them all, a credit a
    // point, and stops at a health of 30 instead of refusing.
    player->account().subtractCredits(5000 - 30);
    ASSERT_TRUE(shop().repairShip());
    EXPECT_EQ(player->account().getCredits(), 0);
    EXPECT_FLOAT_EQ(player->getHealth(), 30.0f);
    EXPECT_FALSE(shop().repairShip()) << "no credits";
    EXPECT_FLOAT_EQ(player->getHealth(), 30.0f);

    player->account().addCredits(500, false);
    // Half a point is missing, which counts down to 0 whole points, so nothing is repaired and
    // nothing is charged.
    player->setHealth(99.5f);
    EXPECT_EQ(shop().missingHealth(), 0) << "less than a whole point";
    EXPECT_FALSE(shop().repairShip());
    EXPECT_EQ(player->account().getCredits(), 500);
    // With enough money the repair is complete: 40 points cost 40 credits, from 500 to 460.
    player->setHealth(60.0f);
    ASSERT_TRUE(shop().repairShip());
    EXPECT_EQ(player->account().getCredits(), 460);
    EXPECT_FLOAT_EQ(player->getHealth(), 100.0f);
}

} // namespace
