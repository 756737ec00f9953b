// The scripted missions of the shipped content, as the shipped start map offers them: the base that lists each
// one puts it on its board as a standard mission (so its file is loaded when the player reaches its place), no
// other base does, and the place it is flown at lies on the map with the kind the mission names.
#include "SavedMapFixture.h"

#include "data/MissionType.h"
#include "data/Mission_LibraryObject.h"
#include "overworld/MapObjectKind.h"
#include "overworld/MapObjectRegistry.h"

#include <algorithm>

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

} // namespace
