// A base's ship lists, sale factions, hangar and timers in the save: written, read into a fresh map and written
// again unchanged, names resolved back to the same ships.
#include "overworld/SavedMapFixture.h"

#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "data/Ship_LibraryObject.h"

using namespace maptest;

namespace {

// Gives the tests a ship and an upgrade from the library without naming either, so they do not
// depend on particular ids in the data.
class BaseSaveTest : public SavedMapFixture
{
protected:
    const Ship_LibraryObject& anyShip() const { return *library.ships.front(); }
    // Null when the library has no upgrades, which a test has to rule out before it uses the
    // result.
    const ShipUpgrade_LibraryObject* anyUpgrade() const
    {
        return library.shipUpgrades.empty() ? nullptr : library.shipUpgrades.front().get();
    }
};

// Changes four kinds of state on two bases, then saves, loads and saves again. Equal text shows
// that nothing is lost or reordered, and the checks after it show that the values also reached the
// right objects.
TEST_F(BaseSaveTest, ABasesShipsHangarAndSaleFactionsSurviveASave)
{
    BaseOverworldObject* den = base("Blackwater Den");
    BaseOverworldObject* market = base("Meridian Market");
    ShipOverworldObject* raider = ship("Blackwater Raider 1");
    ASSERT_TRUE(den && market && raider);
    ASSERT_NE(anyUpgrade(), nullptr);
    den->addSpawnedShip(*raider);
    market->addSaleFaction(map->factions().findFactionByIdText("tsf"));
    market->hangar().addShip(anyShip(), {anyUpgrade()});
    market->timers().markDistressAnswered();

    // Loading builds a fresh map, so the base and ship pointers from above belong to the old one.
    // From here on everything is looked up again by name.
    const std::string first = section();
    loadSection(first);
    EXPECT_EQ(section(), first);

    // The save names the spawned ship, and loading must turn that name back into the new map's own
    // ship.
    EXPECT_EQ(base("Blackwater Den")->getSpawnedShips(),
              std::vector<ShipOverworldObject*>{ship("Blackwater Raider 1")});
    const BaseOverworldObject& marketBack = *base("Meridian Market");
    ASSERT_EQ(marketBack.getSaleFactions().size(), 1u);
    EXPECT_EQ(marketBack.getSaleFactions().front()->getFactionID(), "tsf");
    ASSERT_EQ(marketBack.hangar().getShipCount(), 1);
    EXPECT_EQ(marketBack.hangar().getShips().front(), &anyShip());
    EXPECT_EQ(marketBack.hangar().getUpgrades(anyShip()), BaseHangar::Upgrades{anyUpgrade()});
    // The full 20 seconds of an answered call, since no time passes between marking and saving.
    EXPECT_FLOAT_EQ(marketBack.timers().getDistressTimer(), 20.0f);
    EXPECT_EQ(marketBack.getMaxSpawnedShips(), 2u);
}

// Two entries of the same ship are stored, the first with one upgrade and the second with two. The
// text is then edited so that the first entry's ship and the second entry's last upgrade are
// unknown. One ship with one upgrade must remain.
TEST_F(BaseSaveTest, AHangarShipOfAnUnknownDefinitionIsDroppedWithItsUpgradesAndUnknownUpgradesAreLeftOut)
{
    BaseOverworldObject* market = base("Meridian Market");
    market->hangar().addShip(anyShip(), {anyUpgrade()});
    market->hangar().addShip(anyShip(), {anyUpgrade(), anyUpgrade()});
    std::string text = section();
    const std::string shipKey = "<objectID attr1=\"" + anyShip().objectID + "\"/>";
    const std::string upgradeKey = "<shipUpgradeID attr1=\"" + anyUpgrade()->objectID + "\"/>";
    // The second entry's second upgrade goes unknown, then the first entry's ship (later text first, so that the
    // earlier offsets hold).
    const std::size_t firstEntry = text.find("<playerHangarShip");
    // Searching from one character past the first entry finds the next one.
    const std::size_t secondEntry = text.find("<playerHangarShip", firstEntry + 1);
    ASSERT_NE(secondEntry, std::string::npos);
    // The inner search finds the second entry's first upgrade, and the outer one goes on from just
    // behind its start to the second upgrade.
    const std::size_t secondEntryUpgrade = text.find(upgradeKey, text.find(upgradeKey, secondEntry) + 1);
    text.replace(secondEntryUpgrade, upgradeKey.size(), "<shipUpgradeID attr1=\"noSuchUpgrade\"/>");
    text.replace(text.find(shipKey, firstEntry), shipKey.size(), "<objectID attr1=\"noSuchShip\"/>");

    loadSection(text);
    const BaseHangar& hangar = base("Meridian Market")->hangar();
    ASSERT_EQ(hangar.getShipCount(), 1);
    // The remaining upgrade is the second entry's first one. The dropped ship's upgrade must not
    // be added to it, which would give two.
    EXPECT_EQ(hangar.getUpgrades(anyShip()), BaseHangar::Upgrades{anyUpgrade()});
}

// Writes crew lines into the saved text by hand, one miner and three defenders of which one is
// unknown, and checks the ships made from them.
TEST_F(BaseSaveTest, TheCrewIsReadByDefinitionWrittenBackAndNamedAfterTheBaseWithoutMovingTheNameCounter)
{
    std::string text = section();
    const std::string id = anyShip().objectID;
    // The base's name line marks its place in the text; the crew lines go right behind it and so
    // into this base's record.
    const std::string nameLine = "<name attr1=\"Meridian Market\"/>\n";
    text.insert(text.find(nameLine) + nameLine.size(),
                "<mining_ship attr1=\"" + id + "\"/>\n<defense_ship attr1=\"noSuchShip\"/>\n<defense_ship attr1=\"" +
                    id + "\"/>\n<defense_ship attr1=\"" + id + "\"/>\n");
    loadSection(text);
    const BaseOverworldObject* market = base("Meridian Market");
    ASSERT_EQ(market->getDefenseShipCount(), 2) << "the unknown definition is skipped";
    ASSERT_EQ(market->getMiningShips().size(), 1u);
    const ShipOverworldObject& second = *market->getDefenseShips().back();
    // The number counts the ships that were made and not the lines read: the unknown definition
    // comes first in the text, but the last of the two valid ones is still number 2.
    EXPECT_EQ(second.getName(), "Meridian Market defense 2");
    EXPECT_EQ(market->getMiningShips().front()->getName(), "Meridian Market miner 1");
    EXPECT_EQ(&second.getShipDefinition(), &anyShip());
    EXPECT_EQ(second.getFaction(), market->getFaction());
    EXPECT_EQ(second.getPosition(), market->getPosition());
    EXPECT_EQ(second.getParent(), market);
    EXPECT_FALSE(map->lists().holds(&second)) << "the crew stands in no list of the map";

    // The unknown defender was dropped on loading, so only two of the three lines are written
    // back. From then on the text stays the same through another load and save.
    const std::string written = section();
    const auto keys = keysOf(written);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "defense_ship"), 2);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "mining_ship"), 1);
    loadSection(written);
    EXPECT_EQ(section(), written);
}

TEST_F(BaseSaveTest, SaleFactionsAreListedOnceAndNeverTheBasesOwn)
{
    BaseOverworldObject* market = base("Meridian Market");
    Faction* own = market->getFaction();
    Faction* navy = map->factions().findFactionByIdText("tsf");
    // Of the four calls only the first one for the navy may have an effect: the base's own
    // faction, null and a repeated faction are all ignored.
    market->addSaleFaction(own);
    market->addSaleFaction(nullptr);
    market->addSaleFaction(navy);
    market->addSaleFaction(navy);
    EXPECT_EQ(market->getSaleFactions(), std::vector<Faction*>{navy});

    const auto forSale = market->getShipsForSale();
    const auto ownShips = library.getShipsOfFaction(own->getIdentifierHash());
    const auto navyShips = library.getShipsOfFaction(navy->getIdentifierHash());
    // Asserted because the second comparison below starts behind the base's own ships and would
    // read past the end of a shorter list.
    ASSERT_EQ(forSale.size(), ownShips.size() + navyShips.size());
    // The base's own ships come first and the sale faction's follow, each group in the library's
    // order.
    EXPECT_TRUE(std::equal(ownShips.begin(), ownShips.end(), forSale.begin()));
    EXPECT_TRUE(std::equal(navyShips.begin(), navyShips.end(), forSale.begin() + ownShips.size()));
}

// Both ships are on offer when the offers are cleared. The hired one moves to the launch queue and
// counts as docked at the base, while the other one is taken off the map.
TEST_F(BaseSaveTest, LeavingTheBaseKeepsHiredOffersQueuedAndTakesTheOthersOffTheMap)
{
    BaseOverworldObject* market = base("Meridian Market");
    ShipOverworldObject* hired = ship("Meridian Courier 1");
    ShipOverworldObject* passedOver = ship("Halden Patrol 1");
    ASSERT_TRUE(hired && passedOver);
    hired->setHiredByPlayer(true);
    market->addOffer(*hired);
    market->addOffer(*passedOver);
    market->clearOffers();
    EXPECT_TRUE(market->getOffers().empty());
    EXPECT_EQ(market->getLaunchQueue(), std::vector<ShipOverworldObject*>{hired});
    EXPECT_EQ(hired->getDockedBase(), market);
    EXPECT_EQ(ship("Halden Patrol 1"), nullptr);
    EXPECT_FALSE(map->lists().holds(passedOver));
}

} // namespace
