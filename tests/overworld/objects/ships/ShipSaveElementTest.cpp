// A map ship's save element and the player's keys in it: what a plain ship writes, fleets nested inside their
// leader, docks by name (a base that is gone docks nowhere and charges nothing), the distress signal, the fitted
// upgrades, the smuggler's faction, the flags and levels, and the purse's keys with their defaults.
#include "overworld/SavedMapFixture.h"

#include "data/Asteroid_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/Mission_LibraryObject.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "framework/Hash.h"
#include "overworld/objects/AsteroidOverworldObject.h"

#include <algorithm>
#include <sstream>

using namespace maptest;

namespace {

// Most tests change a ship, compare its written element, then load the whole section and look at
// the result. Ships are looked up by name again after loadSection instead of being kept as
// pointers across it.
class ShipSaveElementTest : public SavedMapFixture
{
protected:
    // The text of one ship alone, which tests compare key by key or search for within the whole
    // section.
    static std::string element(const ShipOverworldObject& ship)
    {
        std::ostringstream out;
        ship.writeXml(out);
        return out.str();
    }
    // The reference is to the library's own object, so tests can compare its address with the
    // pointers in a ship's upgrade list.
    const ShipUpgrade_LibraryObject& upgrade(const std::string& id) const
    {
        const ShipUpgrade_LibraryObject* found = library.getShipUpgrade(hashString(id));
        EXPECT_NE(found, nullptr) << id;
        return *found;
    }
    // The start map's section with the raider's element replaced by text.
    std::string withRaider(const std::string& text)
    {
        std::string all = section();
        // The raider's element is written afresh and searched for byte by byte, so it must appear
        // in the section exactly as the ship writes it alone. If it did not, replace would throw
        // after the failed expectation.
        const std::string old = element(*ship("Blackwater Raider 1"));
        const std::size_t at = all.find(old);
        EXPECT_NE(at, std::string::npos);
        return all.replace(at, old.size(), text);
    }
};

TEST_F(ShipSaveElementTest, APlainShipWritesOnlyItsCommonAndPhysicalKeys)
{
    // Comparing the whole list fixes the order of the keys and also shows that everything still at
    // its default, such as upgrades, levels or a distress signal, is left out.
    EXPECT_EQ(keysOf(element(*ship("Blackwater Raider 1"))),
              (std::vector<std::string>{"ship_Object", "objectID", "name", "displayName", "position", "orientation",
                                        "faction", "momentumVector", "/ship_Object"}));
}

TEST_F(ShipSaveElementTest, FleetMembersAreNestedAtLevelOneWithTheirOwnFleetsAndComeBackWithoutOrders)
{
    ShipOverworldObject* patrol = ship("Halden Patrol 1");
    ShipOverworldObject* courier = ship("Meridian Courier 1");
    // Each ship is taken out of the map's own list before it joins a fleet, so that it belongs to
    // one place only. The courier goes under the patrol first, and the patrol then goes under the
    // player.
    ASSERT_TRUE(MapObjectLists::take(map->lists().ships, patrol));
    ASSERT_TRUE(MapObjectLists::take(map->lists().ships, courier));
    patrol->addToFleet(courier);
    player().addToFleet(patrol);
    const std::string text = element(player());
    // The pattern begins at a line break, so the member's tag is indented by exactly five spaces
    // and its keys by ten.
    EXPECT_NE(text.find("\n     <ship_Object>\n          <objectID attr1=\"lancer01\"/>"), std::string::npos) << text;
    EXPECT_NE(text.find("          <name attr1=\"Meridian Courier 1\"/>"), std::string::npos) << text;

    loadSection(section());
    // Asserted before front() is used, since front() on an empty vector is undefined; the same
    // holds for the patrol's groups below.
    ASSERT_EQ(player().getFleetGroups().size(), 1u);
    ShipOverworldObject& patrolBack = *player().getFleetGroups().front().members.front();
    EXPECT_EQ(patrolBack.getName(), "Halden Patrol 1");
    ASSERT_EQ(patrolBack.getFleetGroups().size(), 1u);
    EXPECT_EQ(patrolBack.getFleetGroups().front().members.front()->getName(), "Meridian Courier 1");
    EXPECT_EQ(patrolBack.commands().current(), nullptr);
    // The patrol and the courier must come back only inside the fleets and not a second time as
    // loose ships.
    EXPECT_EQ(map->lists().ships.size(), 2u) << "the player and the raider";
}

TEST_F(ShipSaveElementTest, TheCarriedRockThePodsAndTheTradingRecordComeBackAndAreWrittenAgainUnchanged)
{
    ShipOverworldObject* raider = ship("Blackwater Raider 1");
    // The rock is made from the first asteroid in the library, so there has to be one.
    ASSERT_FALSE(library.asteroids.empty());
    AsteroidOverworldObject* rock = map->factories().createAsteroid(
        library.asteroids.front()->objectIDHash, raider->getPosition(), Ogre::Quaternion::IDENTITY, false);
    ASSERT_NE(rock, nullptr);
    // Copied now, because the load below replaces the map's objects and the rock pointer is not
    // used after it.
    const std::string rockName = rock->getName();
    raider->takeAsteroid(rock);
    // 35000 profit earns the first trading level (one level per profit at most).
    raider->hold().addProfit(35000);
    ASSERT_EQ(raider->hold().getTradingLevel(), 1);
    // The two pods differ in every field, so a value read into the wrong pod or the wrong field
    // shows up below.
    const std::vector<CargoPodTerms> pods = {{Commodity::Ore, 40, 0, 1.25f}, {Commodity::Food, 7, 300, 1.0f}};
    for (const CargoPodTerms& pod : pods)
        raider->hold().addPod(pod);
    const auto keys = keysOf(element(*raider));
    // Only the presence of these keys is checked here; their values are covered by the comparison
    // after the load.
    for (const char* key : {"asteroid_Object", "tradingLevel", "profitMade"})
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "cargoPod_Object"), 2);

    // This text is kept for the last check: a section that is written, loaded and written again
    // must be the same text.
    const std::string first = section();
    loadSection(first);
    const ShipOverworldObject& back = *ship("Blackwater Raider 1");
    ASSERT_TRUE(back.hasCarriedAsteroid());
    EXPECT_EQ(back.getCarriedAsteroid()->getName(), rockName);
    // The parent link must lead to the newly loaded ship, not just to some ship of the same name.
    EXPECT_EQ(back.getCarriedAsteroid()->getParent(), &back);
    const std::vector<AsteroidOverworldObject*>& loose = map->lists().asteroids;
    EXPECT_EQ(std::count(loose.begin(), loose.end(), back.getCarriedAsteroid()), 0)
        << "the carried rock is the ship's, not the map's";
    EXPECT_EQ(back.hold().getTradingLevel(), 1);
    EXPECT_EQ(back.hold().getProfitMade(), 35000);
    // An assertion rather than an expectation, because the loop below indexes the loaded pods by
    // the original count.
    ASSERT_EQ(back.hold().pods().size(), pods.size());
    for (std::size_t index = 0; index < pods.size(); ++index) {
        SCOPED_TRACE(index);
        const CargoPodTerms& pod = back.hold().pods()[index];
        EXPECT_EQ(pod.commodity, pods[index].commodity);
        EXPECT_EQ(pod.cargoAmount, pods[index].cargoAmount);
        EXPECT_EQ(pod.cargoCreditCost, pods[index].cargoCreditCost);
        EXPECT_FLOAT_EQ(pod.priceMultiplier, pods[index].priceMultiplier);
    }
    EXPECT_EQ(section(), first);
}

TEST_F(ShipSaveElementTest, UpgradesSmugglerFlagsAndLevelsAreWrittenInTheirPlaceAndComeBackUnchanged)
{
    ShipOverworldObject* raider = ship("Blackwater Raider 1");
    // The gun is fitted before the armour, and this order is expected both in the written element
    // and in the loaded list.
    ASSERT_TRUE(raider->addUpgrade(upgrade("twinGun00")));
    ASSERT_TRUE(raider->addUpgrade(upgrade("fArmor00")));
    raider->startDistress(DistressType::Attack, false);
    raider->setSmugglerFaction(map->factions().findFactionByIdText("pirates"));
    raider->setCanBeBribedOverride(true);
    raider->setHiredByPlayer(true);
    raider->setCombatLevel(3);
    // The profit is enough for level 1, so the trading level is written next to the profit.
    raider->hold().addProfit(35000);
    const std::vector<std::string> keys = keysOf(element(*raider));
    // The keys before the upgrades belong to the plain ship and are skipped; from here to the
    // closing tag the order must match exactly.
    const auto from = std::find(keys.begin(), keys.end(), "shipUpgrade");
    ASSERT_NE(from, keys.end());
    EXPECT_EQ(std::vector<std::string>(from, keys.end()),
              (std::vector<std::string>{"shipUpgrade", "upgradeID", "upgradeID", "/shipUpgrade", "distressSignalType",
                                        "smugglerFaction", "bCanBeBribedOverride", "bHiredByPlayer", "combatLevel",
                                        "tradingLevel", "profitMade", "/ship_Object"}));
    EXPECT_NE(element(*raider).find("     <shipUpgrade>\n          <upgradeID attr1=\"twinGun00\"/>\n"
                                    "          <upgradeID attr1=\"fArmor00\"/>\n     </shipUpgrade>\n"),
              std::string::npos)
        << element(*raider);
    EXPECT_NE(element(*raider).find("<smugglerFaction attr1=\"pirates\"/>"), std::string::npos);

    const std::string first = section();
    loadSection(first);
    const ShipOverworldObject& back = *ship("Blackwater Raider 1");
    // Upgrades are compared as pointers in fitting order, which works because the library's
    // objects stay in place while the section is loaded.
    EXPECT_EQ(back.upgrades(), (ShipOverworldObject::Upgrades{&upgrade("twinGun00"), &upgrade("fArmor00")}));
    EXPECT_EQ(back.getSmugglerFaction(), map->factions().findFactionByIdText("pirates"));
    EXPECT_TRUE(back.getCanBeBribedOverride());
    EXPECT_TRUE(back.isHiredByPlayer());
    EXPECT_EQ(back.getCombatLevel(), 3);
    // The second writing also covers keys that are not checked one by one above, such as the
    // distress signal and the profit.
    EXPECT_EQ(section(), first);
}

TEST_F(ShipSaveElementTest, ReadUpgradesAreFittedAsTheShopWouldAndAnUnknownSmugglerFactionIsTheDefault)
{
    // Two secondary slots: the third secondary upgrade finds no room; a repeat and an unknown name are skipped.
    loadSection(withRaider("<ship_Object><objectID attr1=\"jackal01\"/><name attr1=\"Blackwater Raider 1\"/>"
                           "<shipUpgrade><upgradeID attr1=\"fArmor00\"/><upgradeID attr1=\"fArmor00\"/>"
                           "<upgradeID attr1=\"noSuchUpgrade\"/><upgradeID attr1=\"fShield00\"/>"
                           "<upgradeID attr1=\"fSpeed00\"/><upgradeID attr1=\"twinGun00\"/></shipUpgrade>"
                           "<smugglerFaction attr1=\"ghosts\"/><combatLevel attr1=\"0\"/></ship_Object>"));
    const ShipOverworldObject& back = *ship("Blackwater Raider 1");
    // fArmor00 and fShield00 fill the two secondary slots, so fSpeed00 is refused. twinGun00 comes
    // after it and is still fitted: it needs no secondary slot, and a refusal does not stop the
    // reading.
    EXPECT_EQ(back.upgrades(),
              (ShipOverworldObject::Upgrades{&upgrade("fArmor00"), &upgrade("fShield00"), &upgrade("twinGun00")}));
    // A name that matches no faction gives the default faction, whereas a ship without the key
    // keeps none at all.
    EXPECT_EQ(back.getSmugglerFaction(), map->factions().getDefaultFaction());
    EXPECT_FALSE(back.getCanBeBribedOverride());
    EXPECT_EQ(back.getCombatLevel(), 0);
    const std::vector<std::string> keys = keysOf(element(back));
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "combatLevel"), 0) << "level 0 is not written";
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "bCanBeBribedOverride"), 0);
}

TEST_F(ShipSaveElementTest, ADockNamingNoBaseDocksNowhereAndChargesNothing)
{
    // The player's ship is damaged: docking at a base repairs it at the player's cost.
    ShipOverworldObject* patrol = &player();
    // The damage is done before the element is written, so both loads below start with a ship that
    // lacks 100 health.
    patrol->setHealth(patrol->getMaxHealth() - 100.0f);
    // Each variant ends with the closing tag, because it replaces the tail of the element and not
    // just one line.
    const std::string docked = "     <dockedBase attr1=\"Fort Halden\"/>\n</ship_Object>\n";
    const std::string gone = "     <dockedBase attr1=\"Sunken Fort\"/>\n</ship_Object>\n";
    std::string text = element(*patrol);
    const std::string all = section();
    const std::size_t at = all.find(text);
    ASSERT_NE(at, std::string::npos);
    // The element without its closing tag, so that a dock line can be put in as its last key.
    const std::string open = text.substr(0, text.size() - std::string("</ship_Object>\n").size());

    // Each load edits a fresh copy of the section, so the position found above stays right for the
    // second one too.
    loadSection(std::string(all).replace(at, text.size(), open + gone));
    EXPECT_FALSE(player().isDocked());
    // The purse still holds the 1500 credits it was saved with.
    EXPECT_EQ(player().account().getCredits(), 1500);

    loadSection(std::string(all).replace(at, text.size(), open + docked));
    EXPECT_EQ(player().getDockedBase(), base("Fort Halden"));
    // The 100 missing points cost 100 credits, so 1500 becomes 1400. The charge must come off the
    // loaded purse and not be overwritten by the credits key.
    EXPECT_EQ(player().account().getCredits(), 1400) << "the repair of a known dock is paid";
}

TEST_F(ShipSaveElementTest, TheDistressSignalComesBackOnWithAFullTimerAndAnUnknownTypeCallsForRepair)
{
    ShipOverworldObject* raider = ship("Blackwater Raider 1");
    raider->startDistress(DistressType::LastResort, false);
    // The ticks run the timer down before the section is written, so a full timer after the load
    // shows that the time left is not kept.
    for (int second = 0; second < 3; ++second)
        raider->tickDistress();
    EXPECT_NE(element(*raider).find("<distressSignalType attr1=\"distress_signal_last_resort\"/>"), std::string::npos);
    loadSection(section());
    EXPECT_TRUE(ship("Blackwater Raider 1")->hasDistressSignal());
    EXPECT_EQ(ship("Blackwater Raider 1")->getDistressType(), DistressType::LastResort);
    EXPECT_FLOAT_EQ(ship("Blackwater Raider 1")->getDistressTimer(), 5.0f);

    std::string text = element(*ship("Blackwater Raider 1"));
    const std::string known = "distress_signal_last_resort";
    // The text is changed in place and then put where the current raider's element stands. Only
    // the type's name differs, so the signal itself must still come back on.
    loadSection(withRaider(text.replace(text.find(known), known.size(), "distress_signal_party")));
    EXPECT_TRUE(ship("Blackwater Raider 1")->hasDistressSignal());
    EXPECT_EQ(ship("Blackwater Raider 1")->getDistressType(), DistressType::Repair);
}

TEST_F(ShipSaveElementTest, ThePlayersKeysFollowTheShipsInTheirOrder)
{
    PlayerAccount& purse = player().account();
    // The purse is emptied first so that the amounts below do not depend on what the start map
    // gave the player.
    purse.subtractCredits(purse.getCredits());
    purse.addCredits(1500, false);
    // The second argument decides whether the sum counts as earned. The 1500 above do not, these
    // 2000 do, and spending them again leaves credits at 1500 and the total made at 2000.
    purse.addCredits(2000, true);
    purse.subtractCredits(2000);
    purse.addPirateReputation(-20);
    std::vector<std::string> keys = keysOf(element(player()));
    const std::vector<std::string> tail{"bPlayer", "credits", "totalCreditsMade", "pirateReputation", "/ship_Object"};
    // The player's own keys come last, so the final five entries are enough to show their order.
    EXPECT_EQ(std::vector<std::string>(keys.end() - 5, keys.end()), tail);
    EXPECT_NE(element(player()).find("     <credits attr1=\"1500\"/>\n     <totalCreditsMade attr1=\"2000\"/>\n"
                                     "     <pirateReputation attr1=\"-20\"/>\n</ship_Object>\n"),
              std::string::npos)
        << element(player());

    // A permit is granted by default and written only once it is withdrawn, so the two permits
    // differ in the element from here on.
    purse.setTacticalModePermitted(false);
    // Thirty seconds of wanted time without any level: the timer is written and the level, still
    // 0, is not.
    purse.addWantedTime(30.0f, 0.0f);
    keys = keysOf(element(player()));
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "bTacticalModePermitted"), 1);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "bShipChangePermitted"), 0) << "a granted permit is not written";
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "wantedTimer"), 1);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "wantedLevel"), 0) << "wanted at level 0";
    loadSection(section());
    EXPECT_FALSE(player().account().isTacticalModePermitted());
    // The key was left out of the element, so this value comes from the default.
    EXPECT_TRUE(player().account().isShipChangePermitted());
    EXPECT_EQ(player().account().getPirateReputation(), -20);
    EXPECT_EQ(player().account().getTotalCreditsMade(), 2000);
}

TEST_F(ShipSaveElementTest, CompletedMissionsStandBetweenThePurseAndTheWantedKeysAndComeBack)
{
    Mission_LibraryObject* first = library.missions.front().get();
    Mission_LibraryObject* second = library.missions.back().get();
    // With a single mission in the library front and back would be the same object, and the order
    // could not be tested.
    ASSERT_NE(first, second);
    player().missions().addCompletedMission(first);
    player().missions().addCompletedMission(second);
    player().account().addWantedTime(30.0f, 0.0f);
    const std::vector<std::string> keys = keysOf(element(player()));
    const std::vector<std::string> tail{"pirateReputation", "completedMissionID", "completedMissionID", "wantedTimer",
                                        "/ship_Object"};
    // The tail has the timer but no wantedLevel, as the level is still 0.
    EXPECT_EQ(std::vector<std::string>(keys.end() - 5, keys.end()), tail);
    EXPECT_NE(element(player()).find("     <completedMissionID attr1=\"" + first->objectID + "\"/>\n"),
              std::string::npos);

    const std::string unknown = "     <completedMissionID attr1=\"no_such_mission\"/>\n";
    std::string text = section();
    // The unknown mission is put before the two known ones, so the test would fail if the reading
    // stopped at it.
    text.insert(text.find("     <completedMissionID"), unknown);
    loadSection(text);
    // The missions belong to the library, so the pointers taken before the load can still be
    // compared, in the order of completion.
    EXPECT_EQ(player().missions().getCompletedMissions(), (std::vector<const Mission_LibraryObject*>{first, second}))
        << "an unknown identifier is skipped";
    EXPECT_TRUE(player().account().isWanted());
}

TEST_F(ShipSaveElementTest, APlayerElementWithoutPurseKeysHasNoCreditsAndIsNotWanted)
{
    // The element gives a wanted level but no timer, and it has no key for credits or permits.
    loadSection("<ship_Object><objectID attr1=\"hornet\"/><name attr1=\"Player Ship\"/><faction attr1=\"player\"/>"
                "<bPlayer attr1=\"1\"/><wantedLevel attr1=\"3\"/></ship_Object>");
    EXPECT_EQ(player().account().getCredits(), 0);
    // Being wanted hangs on the timer: a level of 3 without one does not make the player wanted,
    // and the timer stays at its resting value just below zero.
    EXPECT_FALSE(player().account().isWanted());
    EXPECT_FLOAT_EQ(player().account().getWantedTimer(), -0.01f);
    EXPECT_TRUE(player().account().isTacticalModePermitted());
}

TEST_F(ShipSaveElementTest, ASmugglersFactionIsWrittenByItsIdentifierAndComesBack)
{
    ShipOverworldObject* courier = ship("Meridian Courier 1");
    // The faction is borrowed from the raider, so it is one the map is sure to know when the
    // section is read back.
    Faction* pirates = ship("Blackwater Raider 1")->getFaction();
    courier->setSmugglerFaction(pirates);
    EXPECT_NE(element(*courier).find("     <smugglerFaction attr1=\"" + pirates->getFactionID() + "\"/>"),
              std::string::npos)
        << element(*courier);
    EXPECT_EQ(element(player()).find("smugglerFaction"), std::string::npos) << "written only when set";

    // Copied as text before the load, so the check afterwards does not go through the old faction
    // pointer.
    const std::string pirateId = pirates->getFactionID();
    loadSection(section());
    ASSERT_NE(ship("Meridian Courier 1"), nullptr);
    // Both lookups are asserted because the next line dereferences their results.
    ASSERT_NE(ship("Meridian Courier 1")->getSmugglerFaction(), nullptr);
    EXPECT_EQ(ship("Meridian Courier 1")->getSmugglerFaction()->getFactionID(), pirateId);
    // Being a member of the pirates does not count as smuggling for them: without the key the
    // raider has no smuggler faction.
    EXPECT_EQ(ship("Blackwater Raider 1")->getSmugglerFaction(), nullptr);
}

} // namespace
