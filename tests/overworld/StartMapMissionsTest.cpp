// The scripted missions of the shipped content, as the shipped start map offers them: the base that lists each
// one puts it on its board as a standard mission (so its file is loaded when the player reaches its place), no
// other base does, and the place it is flown at lies on the map with the kind the mission names. The missions no
// board offers: the belt's distress call, loaded by the belt's event check when its draw is 70 or more, and Sarn's
// Cache, which a new game holds back until the Palm Relay is done, which is offered at the wreckage once and
// which a save keeps.
#include "SavedMapFixture.h"

#include "data/MissionType.h"
#include "data/Mission_LibraryObject.h"
#include "overworld/MapObjectRegistry.h"
#include "overworld/missions/MissionEncounters.h"
#include "overworld/missions/MissionLifeCycle.h"
#include "overworld/objects/MapObjectKind.h"
#include "support/RecordingMissionCues.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

using namespace maptest;

namespace {

struct ScriptedOffer
{
    const char* file;
    const char* base;
    const char* place;
    MapObjectKind kind;
};

const ScriptedOffer offers[] = {
    {"tutorial.xml", "Fort Halden", "Halden Belt", MapObjectKind::AsteroidField},
    {"patrol.xml", "Watch Station Orin", "Orin Wreckage", MapObjectKind::DebrisField},
    {"06-coachMission.xml", "Fort Halden", "Halden Belt", MapObjectKind::AsteroidField},
    {"09-beyondTheYellowGateMission.xml", "Fort Halden", "Outer Gate", MapObjectKind::Gate},
    {"10-fields004AMission.xml", "Fort Halden", "Blackwater Den", MapObjectKind::Base},
    {"11-theHammerMission.xml", "Fort Halden", "Halden Belt", MapObjectKind::AsteroidField},
    {"07-theHubMission.xml", "Fort Halden", "Cinder Hollow", MapObjectKind::Base},
    {"17-sunGateMission.xml", "Fort Halden", "Kestra Prime", MapObjectKind::Sun},
    {"02-fields001AMission.xml", "Fort Halden", "Halden Belt", MapObjectKind::AsteroidField},
    {"03-palmMission.xml", "Fort Halden", "Ashfall Reach", MapObjectKind::AsteroidField},
    {"04-fields002AMission.xml", "Fort Halden", "Halden Belt", MapObjectKind::AsteroidField},
    {"00z-fields002AMission.xml", "Fort Halden", "Orin Wreckage", MapObjectKind::DebrisField},
    {"11z-fields003AMission.xml", "Fort Halden", "Kestra Prime", MapObjectKind::Sun},
    {"11-theHubMission.xml", "Fort Halden", "Cinder Hollow", MapObjectKind::Base},
    {"13-theHubMission.xml", "Fort Halden", "Halden Belt", MapObjectKind::AsteroidField},
    {"14-fields004AMission.xml", "Fort Halden", "Ashfall Reach", MapObjectKind::AsteroidField},
    {"14z-beyondTheYellowGateMission.xml", "Fort Halden", "Outer Gate", MapObjectKind::Gate},
};

class StartMapMissionsTest : public SavedMapFixture
{
protected:
    // The scripted mission read from the file among the standard missions the base's board starts from, or
    // none. (Building the whole board would also fill the shared library's records with this base's names.)
    Mission_LibraryObject* offeredAt(const std::string& baseName, const std::string& file)
    {
        BaseOverworldObject* board = base(baseName);
        if (!board)
            return nullptr;
        const std::vector<Mission_LibraryObject*> missions =
            board->filterListedMissions(library.getMissionsOfType(missionTypeCode(MissionType::Standard)));
        const auto found = std::find_if(missions.begin(), missions.end(),
                                        [&](const Mission_LibraryObject* m) { return m->sourceFileName == file; });
        return found == missions.end() ? nullptr : *found;
    }
};

TEST_F(StartMapMissionsTest, EachScriptedMissionIsOfferedByItsBaseAndFlownAtAPlaceOfTheMap)
{
    for (const ScriptedOffer& offer : offers) {
        SCOPED_TRACE(offer.file);
        // Named by the file itself: a board fills an empty list location with the first base that asks.
        const std::vector<Mission_LibraryObject*> standard =
            library.getMissionsOfType(missionTypeCode(MissionType::Standard));
        const auto read = std::find_if(standard.begin(), standard.end(),
                                       [&](const Mission_LibraryObject* m) { return m->sourceFileName == offer.file; });
        ASSERT_NE(read, standard.end()) << "no standard mission read from the file";
        EXPECT_EQ((*read)->missionListLocation, offer.base);

        const Mission_LibraryObject* mission = offeredAt(offer.base, offer.file);
        ASSERT_NE(mission, nullptr) << offer.base << " does not offer it";
        EXPECT_EQ(mission->missionType, missionTypeCode(MissionType::Standard))
            << "only a standard mission loads its file";
        EXPECT_FALSE(mission->missionName.empty()) << "the board shows no name";
        EXPECT_EQ(mission->missionLocation, offer.place);

        MapOverworldObject* place = map->registry().findObjectByName(mission->missionLocation);
        ASSERT_NE(place, nullptr) << "no place " << mission->missionLocation << " on the start map";
        EXPECT_EQ(place->getKind(), offer.kind);
        const std::vector<Mission_LibraryObject*> held{const_cast<Mission_LibraryObject*>(mission)};
        EXPECT_EQ(place->filterLocationMissions(held), held) << "the place does not take the mission";
    }
}

TEST_F(StartMapMissionsTest, NoOtherBaseOffersTheScriptedMissions)
{
    for (const BaseOverworldObject* board : map->lists().bases) {
        for (const ScriptedOffer& offer : offers) {
            if (board->getName() == offer.base)
                continue;
            EXPECT_EQ(offeredAt(board->getName(), offer.file), nullptr) << board->getName() << " offers " << offer.file;
        }
    }
}

// The player's encounters at the places of the start map, with the mission files they load recorded.
class StartMapPlaceMissionsTest : public SavedMapFixture
{
protected:
    StartMapPlaceMissionsTest() { map->missionLifeCycle().setCues(&cues); }

    MapOverworldObject& place(const std::string& name) const
    {
        MapOverworldObject* found = map->registry().findObjectByName(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    Mission_LibraryObject& mission(const std::string& id) const
    {
        Mission_LibraryObject* found = library.getMission(hashString(id));
        EXPECT_NE(found, nullptr) << id;
        return *found;
    }

    // The files the player's arrival at the place loads.
    std::vector<std::string> arriveAt(const std::string& name)
    {
        cues.calls.clear();
        player().setEncounterLink(&place(name));
        MissionEncounters(*map).launchEncounterForObject();
        std::vector<std::string> loads;
        std::copy_if(cues.calls.begin(), cues.calls.end(), std::back_inserter(loads),
                     [](const std::string& call) { return call.rfind("load ", 0) == 0; });
        return loads;
    }

    // The player flies the story mission from its start to its end, as the fort's board starts it.
    void fly(const std::string& id)
    {
        map->missionLifeCycle().startMission(mission(id));
        map->missionLifeCycle().endMission(&mission(id), true);
    }

    static std::vector<std::string> loaded(const std::string& id) { return {"load " + id}; }

    RecordingMissionCues cues;
};

// A seed of the random source and the first draw below 100 that it gives.
struct EventDraw
{
    unsigned int seed;
    int draw;
    bool found;
};

TEST_F(StartMapPlaceMissionsTest, TheBeltsDistressCallComesOnlyWhenItsCheckIsDueAndTheDrawIsSeventyOrMore)
{
    const EventDraw draws[] = {{40, 69, false}, {71, 70, true}, {18, 97, true}, {19, 0, false}};
    for (const EventDraw& c : draws) {
        SCOPED_TRACE(c.draw);
        seedRandom(c.seed);
        ASSERT_EQ(randomInt(100), c.draw) << "the seed's first draw";
        MapOverworldObject& belt = place("Halden Belt");
        belt.setEventCheckShort();
        EXPECT_TRUE(arriveAt("Halden Belt").empty()) << "the check is not due";
        // A check that runs out is due.
        belt.update(31.0f, 31.0f, Ogre::Matrix4::IDENTITY);
        ASSERT_TRUE(belt.isEventCheckDue());

        seedRandom(c.seed);
        EXPECT_EQ(arriveAt("Halden Belt"), c.found ? loaded("prospectorDistress") : std::vector<std::string>{});
        EXPECT_FLOAT_EQ(belt.getEventCheckTimer(), c.found ? 120.0f : 30.0f);
    }
    EXPECT_EQ(mission("prospectorDistress").sourceFileName, "prospectorDistress.xml");
}

TEST_F(StartMapPlaceMissionsTest, NoOtherPlaceOfTheStartMapHasTheDistressCall)
{
    for (const char* name : {"Ashfall Reach", "Orin Wreckage", "Outer Gate", "Fort Halden", "Kestra Prime"}) {
        SCOPED_TRACE(name);
        MapOverworldObject& other = place(name);
        other.setEventCheckShort();
        other.update(31.0f, 31.0f, Ogre::Matrix4::IDENTITY);
        seedRandom(71);
        EXPECT_TRUE(arriveAt(name).empty());
        EXPECT_TRUE(other.isEventCheckDue()) << "a place without an event keeps its check due";
    }
}

TEST_F(StartMapPlaceMissionsTest, SarnsCacheWaitsForThePalmRelayAndIsOfferedAtTheWreckageOnce)
{
    ASSERT_EQ(map->missionRecords().hiddenMissions(),
              (std::vector<const Mission_LibraryObject*>{&mission("sarnsCache")}))
        << "a new game holds the cache back";
    EXPECT_TRUE(arriveAt("Orin Wreckage").empty()) << "before the Palm Relay";
    fly("02-fields001AMission");
    EXPECT_TRUE(arriveAt("Orin Wreckage").empty()) << "another story mission is not the one it waits for";

    fly("03-palmMission");
    EXPECT_TRUE(arriveAt("Ashfall Reach").empty()) << "only at its own place";
    EXPECT_EQ(arriveAt("Orin Wreckage"), loaded("sarnsCache"));
    EXPECT_EQ(arriveAt("Orin Wreckage"), loaded("sarnsCache")) << "offered until it is flown";

    map->missionLifeCycle().endMission(&mission("sarnsCache"), true);
    EXPECT_TRUE(arriveAt("Orin Wreckage").empty()) << "the cache is found once";
}

TEST_F(StartMapPlaceMissionsTest, ThePlayersOwnMissionAtTheWreckageComesBeforeTheCache)
{
    fly("03-palmMission");
    player().missions().addMission(&mission("patrol"));
    EXPECT_EQ(arriveAt("Orin Wreckage"), loaded("patrol"));
    player().missions().removeMission(&mission("patrol"));
    EXPECT_EQ(arriveAt("Orin Wreckage"), loaded("sarnsCache"));
}

TEST_F(StartMapPlaceMissionsTest, ASaveKeepsSarnsCacheOnTheListAndDropsAnUnknownOne)
{
    const std::string written = section();
    EXPECT_NE(written.find("<hiddenMission attr1=\"sarnsCache\"/>"), std::string::npos) << written;

    loadSection(written);
    EXPECT_EQ(map->missionRecords().hiddenMissions(),
              (std::vector<const Mission_LibraryObject*>{&mission("sarnsCache")}));
    EXPECT_EQ(section(), written);

    const std::string unknown = "<hiddenMission attr1=\"sarnsCellar\"/>\n";
    loadSection(unknown + written);
    EXPECT_EQ(map->missionRecords().hiddenMissions(),
              (std::vector<const Mission_LibraryObject*>{&mission("sarnsCache")}))
        << "the unknown mission is dropped";

    // Read back, the cache still waits for the relay and is then offered.
    map->missionLifeCycle().setCues(&cues);
    EXPECT_TRUE(arriveAt("Orin Wreckage").empty());
    fly("03-palmMission");
    EXPECT_EQ(arriveAt("Orin Wreckage"), loaded("sarnsCache"));
}

} // namespace
