/*
 * Writes missions as save text and reads them back, checking the exact text, the values that
 * return, the order of the lists and which elements are dropped. The round trips create missions,
 * accept or start them, write the player's lists to a string and read it into emptied lists. The
 * map is not rebuilt in between, so the bases, ships and fields a mission names are still there to
 * be found, and the tests can compare with the original missions. Generated missions come back as
 * new objects, while story missions come back as the library's own records.
 */
#include "overworld/MissionFixture.h"

#include "data/DataLibrary.h"
#include "framework/Hash.h"
#include "framework/XmlDocument.h"
#include "overworld/missions/GeneratedMissionSave.h"
#include "overworld/objects/MissionSpaceOverworldObject.h"

#include <sstream>

namespace {

class GeneratedMissionSaveTest : public MissionFixture
{
protected:
    GeneratedMissionSave& saves() { return map->missionSaves(); }

    // With level 0 the element itself is indented by five spaces and its keys by ten.
    std::string written(const Mission_LibraryObject& mission, unsigned int level = 0)
    {
        std::ostringstream out;
        saves().writeGeneratedMission(out, mission, level);
        return out.str();
    }

    // Gives the running missions and those accepted while docked in one string. The text has no
    // single root element, so it must be wrapped before it can be parsed.
    std::string writtenPlayer()
    {
        std::ostringstream out;
        saves().writePlayerMissions(out, playerMissions());
        return out.str();
    }

    // Reads the player's mission elements back into a fresh copy of the player's lists, after the running story
    // missions that the player's element brings back by their identifiers first.
    void readBack(const std::string& elements, const std::vector<Mission_LibraryObject*>& runningStory = {})
    {
        document = std::make_unique<XmlDocument>();
        document->parse("<ship_Object>" + elements + "</ship_Object>", "player under test");
        // The lists are emptied first, so whatever a test finds afterwards came from the text or
        // from runningStory. The story missions must be added before the read, because the reader
        // puts them in their saved places among the generated ones.
        player->missions() = PlayerMissions();
        for (Mission_LibraryObject* mission : runningStory)
            player->missions().addMission(mission);
        saves().readPlayerMissions(document->document().first_node(), *player);
    }

    // The library owns the record, and the pointer stays good as more missions are added. Tests
    // compare it by address to show that a load gives back the definition itself.
    Mission_LibraryObject* addStoryMission(const std::string& id)
    {
        library.missions.push_back(std::make_unique<Mission_LibraryObject>());
        Mission_LibraryObject* story = library.missions.back().get();
        story->objectID = id;
        story->objectIDHash = hashString(id);
        story->missionOriginLocation = "Home Port";
        return story;
    }

    // The last parsed text, held by the fixture so that it outlives readBack. The next read
    // replaces it, and nodes of the earlier document must not be used after that.
    std::unique_ptr<XmlDocument> document;
};

TEST_F(GeneratedMissionSaveTest, ABountyIsWrittenWithItsKeysInOrder)
{
    addShip("Trader 7", Ogre::Vector3(100, 0, 0), "civ");
    // The mission holds difficulty 3 and a faction hash, but the text has to show the names hard
    // and civ. The identifier number comes from the factory, so the expected text takes it from
    // the mission. The whole string is compared, so a new key, a changed order or a different
    // indent breaks this test.
    Mission_LibraryObject* bounty = generated().createBountyCivilianMission("Trader 7", home, 3);
    bounty->creditReward = 1200;
    bounty->missionFactionID = hashString("civ");
    const std::string id = std::to_string(bounty->overworldMissionID);
    EXPECT_EQ(written(*bounty), "     <generatedMission>\n"
                                "          <missionType attr1=\"bounty_hunt_civ_target\"/>\n"
                                "          <missionLocation attr1=\"Trader 7\"/>\n"
                                "          <missionOriginLocation attr1=\"Home Port\"/>\n"
                                "          <creditReward attr1=\"1200\"/>\n"
                                "          <missionDifficulty attr1=\"hard\"/>\n"
                                "          <overworldMissionID attr1=\"" +
                                    id +
                                    "\"/>\n"
                                    "          <missionFactionID attr1=\"civ\"/>\n"
                                    "     </generatedMission>\n");
}

TEST_F(GeneratedMissionSaveTest, RunningAndDockedMissionsComeBackWithTheirValues)
{
    addShip("Trader 7", Ogre::Vector3(100, 0, 0), "civ");
    Mission_LibraryObject* bounty = generated().createBountyCivilianMission("Trader 7", home, 3);
    bounty->creditReward = 1200;
    // One mission is started and two are only accepted, so the save has both lists filled and the
    // reader must keep them apart.
    acceptAndStart(bounty);
    Mission_LibraryObject* scout = generated().createScoutFieldMission(home, field, 4);
    Mission_LibraryObject* defend = generated().createDefendPlatformMission(home, platform, 3);
    ASSERT_TRUE(lifeCycle().acceptMission(*scout));
    ASSERT_TRUE(lifeCycle().acceptMission(*defend));
    const std::string saved = writtenPlayer();
    EXPECT_NE(saved.find("     <dockedAcceptedMissions>\n               <generatedMission>"), std::string::npos);

    readBack(saved);
    ASSERT_EQ(playerMissions().getMissions().size(), 1u);
    const Mission_LibraryObject& back = *playerMissions().getMissions().front();
    // A different address shows that the mission was made again from the text and that the test is
    // not looking at the original.
    EXPECT_NE(&back, bounty);
    EXPECT_EQ(missionTypeOf(back), MissionType::BountyCivilian);
    EXPECT_EQ(back.missionLocation, "Trader 7");
    EXPECT_EQ(back.creditReward, 1200);
    EXPECT_EQ(back.missionDifficulty, 3);
    EXPECT_EQ(back.overworldMissionID, bounty->overworldMissionID);
    // This test gives the bounty no faction, and it returns with the default faction's hash.
    EXPECT_EQ(back.missionFactionID, map->factions().getDefaultFaction()->getIdentifierHash());
    const auto& docked = playerMissions().getDockedAcceptedMissions();
    ASSERT_EQ(docked.size(), 2u);
    EXPECT_EQ(missionTypeOf(*docked[0]), MissionType::ScoutField);
    EXPECT_EQ(docked[0]->goToPosition, scout->goToPosition);
    EXPECT_EQ(docked[0]->missionDifficulty, 4);
    EXPECT_EQ(missionTypeOf(*docked[1]), MissionType::DefendPlatform);
    EXPECT_EQ(docked[1]->hostileShipNumber, defend->hostileShipNumber);
    EXPECT_EQ(docked[1]->hostileCorvetteNumber, defend->hostileCorvetteNumber);
    EXPECT_EQ(docked[1]->friendlyNumber, 5);
}

// Accepted at the board and not yet launched: a story mission of the definitions (no factory makes it again) and
// a debris mission whose debris the launch is still to make both come back, in the order they were accepted.
TEST_F(GeneratedMissionSaveTest, AStoryMissionAndOneWithoutItsTargetYetComeBackAcceptedWhileDocked)
{
    Mission_LibraryObject* story = addStoryMission("tutorial");
    Mission_LibraryObject* debris = generated().createDestroyMilitaryDebrisMission(home, 1);
    ASSERT_NE(debris, nullptr);
    // An empty location is normal at this stage. The reader must not take it for a target that has
    // gone, which would drop the mission.
    ASSERT_TRUE(debris->missionLocation.empty()) << "the launch makes the debris";
    ASSERT_TRUE(lifeCycle().acceptMission(*debris));
    ASSERT_TRUE(lifeCycle().acceptMission(*story));

    // No story mission is handed in, so the docked one has to be found again from the saved text
    // alone.
    readBack(writtenPlayer());
    const auto& docked = playerMissions().getDockedAcceptedMissions();
    ASSERT_EQ(docked.size(), 2u);
    EXPECT_EQ(missionTypeOf(*docked[0]), MissionType::DestroyMilitaryDebris);
    EXPECT_EQ(docked[0]->overworldMissionID, debris->overworldMissionID);
    EXPECT_EQ(docked[1], story) << "the story mission is the definition itself";
    EXPECT_TRUE(playerMissions().getMissions().empty());
}

// Running when saved: a generated mission, then a story mission, then another generated one stand in that order
// after the load, though the story mission comes back first, by its identifier.
TEST_F(GeneratedMissionSaveTest, RunningMissionsComeBackInTheOrderAcceptedWithAStoryMissionAmongThem)
{
    addShip("Trader 7", Ogre::Vector3(100, 0, 0), "civ");
    addShip("Trader 8", Ogre::Vector3(200, 0, 0), "civ");
    Mission_LibraryObject* story = addStoryMission("tutorial");
    acceptAndStart(generated().createBountyCivilianMission("Trader 7", home, 2));
    acceptAndStart(story);
    acceptAndStart(generated().createBountyCivilianMission("Trader 8", home, 2));
    ASSERT_EQ(playerMissions().getMissions().size(), 3u);

    // The player's list holds only tutorial when the read starts. Appending the generated missions
    // would give tutorial, Trader 7, Trader 8; the saved order is Trader 7, tutorial, Trader 8, so
    // the reader has to place them around the story mission.
    readBack(writtenPlayer(), {story});
    const auto& running = playerMissions().getMissions();
    ASSERT_EQ(running.size(), 3u);
    EXPECT_EQ(running[0]->missionLocation, "Trader 7");
    EXPECT_EQ(running[1], story);
    EXPECT_EQ(running[2]->missionLocation, "Trader 8");
}

TEST_F(GeneratedMissionSaveTest, ASavedDifficultyIsTakenOnlyWhenItNamesOne)
{
    addShip("Trader 7", Ogre::Vector3(100, 0, 0), "civ");
    // The mission is made with difficulty 3, which differs from the fallback of 2, so a case can't
    // pass by keeping the original value.
    acceptAndStart(generated().createBountyCivilianMission("Trader 7", home, 3));
    const std::string saved = writtenPlayer();
    const std::string hard = "<missionDifficulty attr1=\"hard\"/>";
    // The cases replace this text by its position. If it were absent, find would return npos and
    // replace would throw, so the test stops here and prints the save.
    ASSERT_NE(saved.find(hard), std::string::npos) << saved;
    struct Case
    {
        const char* line; // in place of the saved difficulty; empty: none
        int difficulty;
    };
    // The names run from very_easy as 0 to very_hard as 4. A missing line, an unknown name, a bare
    // number and an empty value all give 2, and the mission itself is still kept.
    for (const Case& c :
         {Case{"<missionDifficulty attr1=\"very_easy\"/>", 0}, Case{"<missionDifficulty attr1=\"very_hard\"/>", 4},
          Case{"", 2}, Case{"<missionDifficulty attr1=\"nightmare\"/>", 2}, Case{"<missionDifficulty attr1=\"5\"/>", 2},
          Case{"<missionDifficulty attr1=\"\"/>", 2}}) {
        // Each case starts from the untouched save, as the line to replace is gone once a case has
        // been applied.
        std::string text = saved;
        text.replace(text.find(hard), hard.size(), c.line);
        readBack(text);
        ASSERT_EQ(playerMissions().getMissions().size(), 1u) << c.line;
        EXPECT_EQ(playerMissions().getMissions().front()->missionDifficulty, c.difficulty) << c.line;
    }
}

TEST_F(GeneratedMissionSaveTest, ARaceComesBackNotStarted)
{
    Mission_LibraryObject* race = generated().createRaceTrack01Mission(home, 1);
    acceptAndStart(race);
    // The progress is set by hand to values other than the defaults. The track survives the load
    // but the progress does not, so a race under way has to be run again from the start.
    race->raceStarted = true;
    race->gatesPassed = 4;
    race->raceTime = 12.0f;
    readBack(writtenPlayer());
    ASSERT_EQ(playerMissions().getMissions().size(), 1u);
    const Mission_LibraryObject& back = *playerMissions().getMissions().front();
    EXPECT_EQ(back.missionLocation, "raceTrack01");
    EXPECT_FALSE(back.raceStarted);
    EXPECT_EQ(back.gatesPassed, 0);
    EXPECT_FLOAT_EQ(back.raceTime, 0.0f);
}

TEST_F(GeneratedMissionSaveTest, MissionsWhoseObjectsAreGoneOrOfAnotherKindAreDropped)
{
    const std::string origin = "<missionOriginLocation attr1=\"Home Port\"/>";
    // Writes just the type and the given keys, with no difficulty, reward or identifier number.
    // The last element below is still read, so those keys are optional.
    const auto element = [](const std::string& type, const std::string& keys) {
        return "<generatedMission><missionType attr1=\"" + type + "\"/>" + keys + "</generatedMission>";
    };
    addShip("Rock Field", Ogre::Vector3(9, 0, 9), "civ"); // a ship that shares the field's name
    addShip("Home Port Copy", Ogre::Vector3(9, 0, 9), "civ");
    // Eight elements go in and one comes out. The standard type and the unknown type are dropped
    // even though their origin exists. The last element is valid: its field is found although a
    // ship has the same name, so the lookup must go by kind as well as by name.
    readBack(element("defend_base", "<missionLocation attr1=\"Sunken Port\"/>") +               // base gone
             element("bounty_hunt_civ_target", origin + "<missionLocation attr1=\"Ghost\"/>") + // no such ship
             element("scout_field", "<missionOriginLocation attr1=\"Home Port Copy\"/>"         // origin is a ship
                                    "<missionLocation attr1=\"Rock Field\"/>") +
             element("courier", origin + "<missionLocation attr1=\"Rock Field\"/>") +            // not a base
             element("destroy_asteroid", origin + "<missionLocation attr1=\"Old Platform\"/>") + // not an asteroid
             element("standard", origin) + element("no_such_type", origin) +
             element("scout_field", origin + "<missionLocation attr1=\"Rock Field\"/>"));
    ASSERT_EQ(playerMissions().getMissions().size(), 1u);
    EXPECT_EQ(missionTypeOf(*playerMissions().getMissions().front()), MissionType::ScoutField);
    // The dropped elements must leave nothing behind in the factory's store either, not only in
    // the player's list.
    EXPECT_EQ(generated().missions().size(), 1u);
}

TEST_F(GeneratedMissionSaveTest, ReadingRemakesOnlyTheMissionSpace)
{
    std::vector<std::string> setUps;
    // Records the name of each mission whose start set-up runs. Starting the brawl may fill the
    // list, so it is cleared before the read, and anything in it afterwards would come from
    // loading.
    lifeCycle().setStartSetUp([&](Mission_LibraryObject& mission) { setUps.push_back(mission.missionName); });
    Mission_LibraryObject* brawl = generated().createFreeForAllMission(home, 2);
    acceptAndStart(brawl);
    setUps.clear();
    // Taken as a copy after the start and before the read, to compare with the position of the
    // space made from the text.
    const Ogre::Vector3 site = brawl->missionLocationPosition;
    readBack(writtenPlayer());
    EXPECT_TRUE(setUps.empty());
    // There must be exactly one space: the load may not leave the started brawl's space standing
    // beside the new one. It has to point to the mission that was read and not to the original.
    ASSERT_EQ(map->lists().missionSpaces.size(), 1u);
    const MissionSpaceOverworldObject* space = map->lists().missionSpaces.front();
    const Mission_LibraryObject* back = playerMissions().getMissions().front();
    EXPECT_EQ(space->getMission(), back);
    // The site comes back through the save's text, to its printed precision.
    EXPECT_TRUE(space->getPosition().positionEquals(site, 0.01f)) << space->getPosition() << " " << site;
    EXPECT_EQ(back->missionLocation, space->getName());
    EXPECT_TRUE(space->hasMissionMarker());
}

} // namespace
