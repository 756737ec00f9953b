// The running missions' steps on the map: a drifting target that reaches its base is struck to exactly no
// health and stays, each kind works only when its own timer has run out, and the player's map step drives them.
#include "overworld/MissionFixture.h"

#include "data/Debris_LibraryObject.h"
#include "overworld/objects/DebrisOverworldObject.h"

namespace {

class MissionStepsTest : public MissionFixture
{
protected:
    MissionStepsTest()
    {
        library.debris.push_back(makeRecord<Debris_LibraryObject>(""));
        Debris_LibraryObject* definition = library.debris.back().get();
        definition->objectID = "wreck";
        definition->objectIDHash = hashString("wreck");
        definition->health = 80;
        // A wreck drifting toward the base that issued the mission, 10 map units a second.
        wreck = map->factories().createDebris(definition->objectIDHash, Ogre::Vector3(0, 0, -200),
                                              Ogre::Quaternion::IDENTITY, false, false);
        wreck->setHealthFraction(0.5f);
        mission = generated().createDestroyDebrisMission(home, 1);
        acceptAndStart(mission);
        // The map has no debris field, so the start made nothing: the test's wreck is the target.
        mission->missionLocation = wreck->getName();
    }

    DebrisOverworldObject* wreck = nullptr;
    Mission_LibraryObject* mission = nullptr;
};

TEST_F(MissionStepsTest, ADriftingWreckThatReachesItsBaseIsStruckToNoHealthAndStays)
{
    // 1.25 base radii is the reach: 62.5 map units from the base at radius 50.
    wreck->setPosition(Ogre::Vector3(0, 0, -63));
    lifeCycle().stepMissions(0.5f);
    EXPECT_FLOAT_EQ(wreck->getHealthFraction(), 0.5f) << "just outside the reach";

    wreck->setPosition(Ogre::Vector3(0, 0, -62));
    lifeCycle().stepMissions(0.5f);
    EXPECT_FLOAT_EQ(wreck->getHealth(), 0.0f);
    EXPECT_EQ(map->registry().findObjectByName(wreck->getName()), wreck) << "no health is not below none";
    EXPECT_TRUE(playerMissions().isRunning(mission));
}

TEST_F(MissionStepsTest, AStepWorksOnlyWhenItsTimerHasRunOutAndStartsItAgain)
{
    wreck->setPosition(Ogre::Vector3(0, 0, -300));
    lifeCycle().stepMissions(0.125f); // the first step is due at once and sets the half-second period
    EXPECT_FLOAT_EQ(mission->checkTimer, 0.5f);
    wreck->setPosition(Ogre::Vector3(0, 0, -10));
    lifeCycle().stepMissions(0.25f);
    lifeCycle().stepMissions(0.125f);
    EXPECT_FLOAT_EQ(wreck->getHealthFraction(), 0.5f) << "0.375 of 0.5 seconds counted";
    lifeCycle().stepMissions(0.125f);
    EXPECT_FLOAT_EQ(wreck->getHealth(), 0.0f);
    EXPECT_FLOAT_EQ(mission->checkTimer, 0.5f);
}

TEST_F(MissionStepsTest, ThePlayersMapStepRunsTheMissionsButNotWhileDocked)
{
    wreck->setPosition(Ogre::Vector3(0, 0, -10));
    player->dockAt(home);
    stepMap(0.5f, 2);
    EXPECT_FLOAT_EQ(wreck->getHealthFraction(), 0.5f);
    player->undock();
    stepMap(0.5f, 1);
    EXPECT_FLOAT_EQ(wreck->getHealth(), 0.0f);
}

} // namespace
