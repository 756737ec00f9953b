// The map's section of a save: written, read into a fresh map and written again without a byte changed, every
// reference (dock, fleet, orders) resolved by name; the faction standings, the damage setting, the counters and
// the event handler's interval, the hidden missions and the objects linked to the player's missions.
#include "SavedMapFixture.h"

#include "overworld/MapNameCounters.h"
#include "overworld/commands/OverworldCommand.h"
#include "overworld/missions/GeneratedMissions.h"
#include "overworld/missions/MissionLifeCycle.h"

#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/Mission_LibraryObject.h"
#include "framework/Hash.h"

using namespace maptest;

namespace {

// Changes a map, writes its section as text, loads that text and looks at what came back. Two
// kinds of check work together: comparing the text of a first and a second writing finds what is
// lost or reordered on the way, and reading single values after a load finds what the text alone
// cannot show. Other tests load short hand-made or altered sections to see what a missing, unknown
// or repeated entry does. Objects are looked up by name after a load, since the load replaces the
// map they stood on.
class MapSaveSectionTest : public SavedMapFixture
{
protected:
    // Swaps only the first occurrence. When the text to replace is missing, the test is marked as
    // failed and the text comes back unchanged, so a changed file layout shows up here and not as
    // a puzzling result later.
    static std::string replaced(std::string text, const std::string& old, const std::string& with)
    {
        const std::size_t at = text.find(old);
        EXPECT_NE(at, std::string::npos) << old;
        return at == std::string::npos ? text : text.replace(at, old.size(), with);
    }
    // Finds the mission by its number each time, because a mission pointer taken before a load
    // says nothing about the map read afterwards. The names come in the order of the links, so the
    // tests compare order as well as content.
    std::vector<std::string> linkedNames(int missionId) const
    {
        std::vector<std::string> names;
        const Mission_LibraryObject* mission = map->missionLifeCycle().findPlayerMissionById(missionId);
        for (const MapOverworldObject* object : map->generatedMissions().getMissionLinkedObjects(mission))
            names.push_back(object->getName());
        return names;
    }
};

TEST_F(MapSaveSectionTest, ASaveWrittenReadAndWrittenAgainIsByteIdentical)
{
    player().account().addCredits(1234, true);
    player().account().addWantedTime(90.0f, 0.0f);
    player().account().setTacticalModePermitted(false);
    ShipOverworldObject* patrol = ship("Halden Patrol 1");
    ShipOverworldObject* courier = ship("Meridian Courier 1");
    ShipOverworldObject* raider = ship("Blackwater Raider 1");
    ASSERT_TRUE(patrol && courier && raider && base("Meridian Market"));
    // The patrol must leave the ship list before it joins the fleet, since a fleet member stands
    // in no list; otherwise it would be held in two places.
    ASSERT_TRUE(MapObjectLists::take(map->lists().ships, patrol));
    player().addToFleet(patrol);
    courier->dockAt(base("Meridian Market"));
    // Docking place and order target are pointers in memory but names in the save, so both have to
    // be resolved again once the objects are read.
    raider->orderGoToObject(*base("Blackwater Den"));
    raider->startDistress(DistressType::Attack, false);
    raider->setHealth(37.5f);
    map->factions().findFactionByIdText("civilians")->addScore(-20);
    map->names().ships = 7;
    map->saves().setDamageSetting(2);
    map->eventHandler().setCheckIntervalTimer(95.5f);
    map->frame().setSpawnTimer(12.25f);

    const std::string first = section();
    loadSection(first);
    // Equal text shows that nothing written was lost, but a value that is never written would pass
    // as well. The checks below therefore read the state itself.
    EXPECT_EQ(section(), first);

    EXPECT_EQ(player().account().getCredits(), 1500 + 1234) << "the start map's credits plus the earnings";
    EXPECT_FALSE(player().account().isTacticalModePermitted());
    EXPECT_FLOAT_EQ(player().account().getWantedTimer(), 90.0f - 0.01f);
    ASSERT_EQ(player().getFleetGroups().size(), 1u);
    EXPECT_EQ(player().getFleetGroups().front().members.front()->getName(), "Halden Patrol 1");
    EXPECT_FALSE(map->lists().holds(ship("Halden Patrol 1"))) << "a fleet member stands in no list";
    ASSERT_TRUE(ship("Meridian Courier 1")->isDockedAtBase());
    EXPECT_EQ(ship("Meridian Courier 1")->getDockedBase(), base("Meridian Market"));
    ShipOverworldObject& raiderBack = *ship("Blackwater Raider 1");
    EXPECT_EQ(raiderBack.getOrderTarget(), base("Blackwater Den"));
    EXPECT_EQ(raiderBack.getOrderStartPosition(), Ogre::Vector3::ZERO) << "a loaded order is not given anew";
    EXPECT_TRUE(raiderBack.hasDistressSignal());
    EXPECT_EQ(raiderBack.getDistressType(), DistressType::Attack);
    EXPECT_FLOAT_EQ(raiderBack.getHealth(), 37.5f);
    EXPECT_EQ(map->factions().findFactionByIdText("civilians")->getScore(), 30) << "neutral 50, less 20";
    EXPECT_EQ(map->names().nextShipName(), " SNF 8") << "names go on after the saved counter";
    EXPECT_EQ(map->saves().getDamageSetting(), 2);
    EXPECT_FLOAT_EQ(map->eventHandler().getCheckIntervalTimer(), 95.5f);
    EXPECT_FLOAT_EQ(map->frame().getSpawnTimer(), 12.25f);
}

TEST_F(MapSaveSectionTest, TheSectionKeepsItsOrder)
{
    // The section is flattened to its element names, closing tags included, so an order can be
    // tested by position.
    const std::vector<std::string> keys = keysOf(section());
    // Gives the position of the first element of that name, or the number of keys when there is
    // none.
    const auto at = [&keys](const std::string& key) { return std::find(keys.begin(), keys.end(), key) - keys.begin(); };
    const char* const order[] = {
        "faction",     "missionOverworldCount", "cargoPodOverworldObjectCount", "sun_Object",
        "gate_Object", "asteroidField_Object",  "debrisField_Object",           "base_Object",
        "ship_Object", "overworldSpawnTimer",   "overworldEventHandler",        "checkIntervalTimer"};
    // Comparing neighbours is enough to fix the whole order. A missing earlier key stands at the
    // end position, which is not less than that of its successor, so it fails too.
    for (std::size_t index = 1; index < std::size(order); ++index)
        EXPECT_LT(at(order[index - 1]), at(order[index])) << order[index - 1] << " before " << order[index];
    EXPECT_EQ(at("playerShipsDamageOffset"), static_cast<long>(keys.size())) << "setting 0 is not written";
    // Coming after the field's opening and before the first debris field, the zone is part of the
    // field's own element and not an entry in a list of its own.
    EXPECT_LT(at("asteroidField_Object"), at("radiation_Object")) << "a zone is written inside its field";
    EXPECT_LT(at("radiation_Object"), at("debrisField_Object"));
    // The last key is a closing tag, so nothing is written after the event handler.
    EXPECT_EQ(keys.back(), "/overworldEventHandler");
}

TEST_F(MapSaveSectionTest, AnUnknownFactionGoesToTheDefaultRecordAndEveryRecordOfOneIdentifierReadsItsOwnElement)
{
    ASSERT_GE(map->factions().records().size(), 3u);
    const std::string first = map->factions().records()[0]->getFactionID();
    ASSERT_EQ(map->factions().records()[1]->getFactionID(), first) << "the first definition has two records";
    const auto element = [](const std::string& id, int score) {
        return "<faction><factionID attr1=\"" + id + "\"/><playerFactionScore attr1=\"" + std::to_string(score) +
               "\"/></faction>";
    };
    // Two elements with the same identifier are matched to the two records in turn: 11 goes to the
    // first and 22 to the second. A plain lookup by identifier would find the first record both
    // times, leave 22 there and never reach the second.
    loadSection(element(first, 11) + element(first, 22));
    EXPECT_EQ(map->factions().records()[0]->getScore(), 11);
    EXPECT_EQ(map->factions().records()[1]->getScore(), 22);

    loadSection(element("nobody", 3));
    EXPECT_EQ(map->factions().records()[0]->getScore(), 3) << "a faction no record has gives the default record";
    // The loop makes sure that the stray score went to one record only and was not spread over the
    // others.
    for (std::size_t index = 1; index < map->factions().records().size(); ++index)
        EXPECT_NE(map->factions().records()[index]->getScore(), 3) << index;
}

TEST_F(MapSaveSectionTest, TheDamageSettingIsReadByNameAndZeroWhenMissingOrUnknown)
{
    // One line to put into the section, and the setting expected after reading it.
    struct Case
    {
        const char* line;
        int setting;
    };
    // The save holds the setting as a word, so the cases are no line, the two known words and an
    // unknown one; the first and the last both give 0.
    for (const Case& c : {Case{"", 0}, Case{"<playerShipsDamageOffset attr1=\"forgiving_setting\"/>", 1},
                          Case{"<playerShipsDamageOffset attr1=\"game_breaking_setting\"/>", 2},
                          Case{"<playerShipsDamageOffset attr1=\"brutal\"/>", 0}}) {
        // The setting is 2 before each load, so an expected 0 or 1 cannot be a value left over
        // from before.
        map->saves().setDamageSetting(2);
        loadSection(std::string("<missionOverworldCount attr1=\"0\"/>") + c.line);
        EXPECT_EQ(map->saves().getDamageSetting(), c.setting) << c.line;
    }
    map->saves().setDamageSetting(1);
    // Checks the place as well as the text: the setting follows directly after the cargo pod
    // count.
    EXPECT_NE(section().find("<cargoPodOverworldObjectCount attr1=\"0\"/>\n"
                             "<playerShipsDamageOffset attr1=\"forgiving_setting\"/>\n"),
              std::string::npos);
}

TEST_F(MapSaveSectionTest, TheEventHandlerKeepsItsIntervalUnlessTheSaveGivesOne)
{
    struct Case
    {
        const char* text;
        float interval;
    };
    // The default of 180 is expected both when the handler's element is missing and when it is
    // there but empty. The case with 42.5 has to stay last, because the text check after the loop
    // writes out the map that this case loaded.
    for (const Case& c :
         {Case{"<version attr1=\"8888\"/>", 180.0f}, Case{"<overworldEventHandler></overworldEventHandler>", 180.0f},
          Case{"<overworldEventHandler><checkIntervalTimer attr1=\"42.5\"/></overworldEventHandler>", 42.5f}}) {
        loadSection(c.text);
        EXPECT_FLOAT_EQ(map->eventHandler().getCheckIntervalTimer(), c.interval) << c.text;
    }
    EXPECT_NE(section().find("<overworldEventHandler>\n     <checkIntervalTimer attr1=\"42.5\"/>\n"
                             "</overworldEventHandler>\n"),
              std::string::npos);
}

TEST_F(MapSaveSectionTest, HiddenMissionsAndMissionLinksComeBackByNameAndWhatNamesNothingIsDropped)
{
    const Mission_LibraryObject* hidden = library.getMission(hashString("sarnsCache"));
    ASSERT_NE(hidden, nullptr);
    // The same mission is put in twice, because the list may hold duplicates: both must be written
    // and both read back.
    map->missionRecords().hiddenMissions() = {hidden, hidden};
    Mission_LibraryObject* bounty =
        map->generatedMissions().createBountyCivilianMission("Meridian Courier 1", base("Meridian Market"), 2);
    ASSERT_NE(bounty, nullptr);
    map->missionLifeCycle().startMission(*bounty);
    // The number is copied once the mission has started; after a load it is the only way to find
    // the mission again.
    const int id = bounty->overworldMissionID;
    // Clears the links the mission may already have, so that the two added next are the only ones
    // and the expected text can be exact. The ship is added before the base, and the save has to
    // keep that order.
    map->generatedMissions().eraseMissionLinks(bounty);
    map->generatedMissions().addMissionLinkedObject(bounty, ship("Meridian Courier 1"));
    map->generatedMissions().addMissionLinkedObject(bounty, base("Blackwater Den"));
    const std::string first = section();
    const std::string holder = "<missionLinkedObjectHolder>\n     <overworldMissionID attr1=\"" + std::to_string(id) +
                               "\"/>\n     <missionLinkedObject attr1=\"Meridian Courier 1\"/>\n"
                               "     <missionLinkedObject attr1=\"Blackwater Den\"/>\n</missionLinkedObjectHolder>\n";
    EXPECT_NE(first.find(holder), std::string::npos) << first;
    const std::vector<std::string> keys = keysOf(first);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "hiddenMission"), 2);
    const auto at = [&keys](const std::string& key) { return std::find(keys.begin(), keys.end(), key) - keys.begin(); };
    // Hidden missions stand between the factions and the counters. The links come after the spawn
    // timer, which itself follows the ships and bases, so the objects they name are written before
    // them.
    EXPECT_LT(at("faction"), at("hiddenMission"));
    EXPECT_LT(at("hiddenMission"), at("missionOverworldCount"));
    EXPECT_LT(at("overworldSpawnTimer"), at("missionLinkedObjectHolder"));
    EXPECT_LT(at("missionLinkedObjectHolder"), at("overworldEventHandler"));

    loadSection(first);
    EXPECT_EQ(map->missionRecords().hiddenMissions(), (std::vector<const Mission_LibraryObject*>{hidden, hidden}));
    EXPECT_EQ(linkedNames(id), (std::vector<std::string>{"Meridian Courier 1", "Blackwater Den"}));
    EXPECT_EQ(section(), first);

    // Only the first of the two hidden mission lines gets the unknown name, so one of the two
    // missions remains. The courier's link survives although the other link of the same mission no
    // longer finds its object.
    loadSection(
        replaced(replaced(first, "\"Blackwater Den\"", "\"Sunken Fort\""), "\"sarnsCache\"", "\"noSuchMission\""));
    EXPECT_EQ(linkedNames(id), std::vector<std::string>{"Meridian Courier 1"}) << "a name that matches nothing";
    EXPECT_EQ(map->missionRecords().hiddenMissions().size(), 1u) << "an unknown mission is dropped";

    const std::string stale = "<overworldMissionID attr1=\"" + std::to_string(id + 100) + "\"/>";
    // The start of the following line is part of the search text, so the number changed is the one
    // inside the link holder and not another mention of the same mission. With 100 added it
    // matches no running mission, and the whole group is gone from the next save.
    loadSection(replaced(first, "<overworldMissionID attr1=\"" + std::to_string(id) + "\"/>\n     <missionLinked",
                         stale + "\n     <missionLinked"));
    EXPECT_EQ(section().find("missionLinkedObjectHolder"), std::string::npos) << "no running mission has that number";
}

} // namespace
