// Objects folded back by the map while a mission holds them: the game state's removal from the world's lists
// reaches the shipped mission manager, and no objective reads or unmarks an object once the world deleted it.
// (Meant to run under AddressSanitizer too, where a kept object shows as a use after free.)
#include "game/SectorFixture.h"
#include "missions/ScriptedMission.h"
#include "missions/ScriptedMissionManager.h"
#include "stations/Station.h"

namespace {

class MissionFoldBack : public SectorFixture
{
protected:
    MissionFoldBack() { modes.makesRealMissions = true; }

    ScriptedMissionManager& loadMissions(const std::string& objectives)
    {
        folder.write("Data/MainGame/Missions/foldback.xml",
                     "<mission><missionNumber attr1=\"1\"/><bForceActive attr1=\"1\"/>" + objectives + "</mission>");
        game.createMissionManager("Data/MainGame/Missions", "foldback.xml", false);
        return static_cast<ScriptedMissionManager&>(*game.getMissions());
    }
    static std::string objective(const std::string& kind, const std::string& settings)
    {
        return "<objective><objectiveType attr1=\"" + kind + "\"/>" + settings + "</objective>";
    }
    // Steps the missions for the given seconds of game time.
    void run(ScriptedMissionManager& missions, float seconds)
    {
        for (float t = 0; t < seconds; t += 0.1f)
            missions.update(0.1f);
    }
};

TEST_F(MissionFoldBack, RepairDamageAndPickUpLetGoOfFoldedBackObjects)
{
    enterSpaceAsPlayer();
    Station* wreck = playerStation("wreck", {0, 0, 1000});
    Station* intact = playerStation("intact", {0, 0, 2000});
    Station* cargo = playerStation("cargo", {0, 0, 3000});
    Station* kept = playerStation("kept", {0, 0, 4000});
    wreck->setHealthFraction(0.5f);
    ScriptedMissionManager& missions = loadMissions(
        objective("repair", "<objectName attr1=\"wreck\"/><objectName attr1=\"kept\"/>") +
        objective("damage", "<objectName attr1=\"intact\"/>") + objective("pick_up", "<objectName attr1=\"cargo\"/>") +
        objective("time", "<timer attr1=\"20\"/><bIsFailObjective attr1=\"1\"/>"));
    run(missions, 2.0f);
    ASSERT_EQ(missions.getActiveMissions().size(), 1u);
    EXPECT_EQ(kept->getObjectiveType(), static_cast<int>(ObjectiveType::Repair));

    for (Station* station : {wreck, intact, cargo})
        world().removeStation(station);
    ASSERT_EQ(missions.getActiveMissions().size(), 1u) << "none of these objectives tracks its object";
    run(missions, 30.0f);

    ASSERT_EQ(missions.getFinishedMissions().size(), 1u) << "the pick-up can no longer be done: the timer fails it";
    EXPECT_TRUE(missions.getFinishedMissions()[0]->isFailed());
    EXPECT_EQ(kept->getObjectiveType(), static_cast<int>(ObjectiveType::None)) << "the object still there is unmarked";
    game.exit();
}

} // namespace
