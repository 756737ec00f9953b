// The pirates' kill missions flown to the end in a real sector world: the courier that a base sends once the
// player comes near, the scout that the encounter at a pirate field puts on its route in space, each won by the
// player's kill, and the scout run lost when the scout has flown its route.
#include "overworld/EncounterWorldFixture.h"

#include "support/RecordingMissionCues.h"

#include "data/AIPosture.h"
#include "data/Mission_LibraryObject.h"
#include "data/WeaponType.h"
#include "framework/Random.h"
#include "framework/XmlDocument.h"
#include "overworld/encounters/MapFoldBack.h"
#include "overworld/missions/GeneratedMissions.h"
#include "overworld/missions/MissionEncounters.h"
#include "overworld/missions/MissionLifeCycle.h"
#include "overworld/objects/MapObjectFactories.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "ships/Ship.h"

#include <algorithm>

namespace {

// Sets up a sector with a civilian ship design, a base named Market, the pirates' base Den 6000
// away and the player 500 from Market. The tests start a generated mission, step the missions by
// hand and read the outcome from the recorded cues and the player's running missions.
class PirateKillMissionsTest : public EncounterWorldFixture
{
protected:
    PirateKillMissionsTest()
    {
        seedRandom(3);
        Ship_LibraryObject* wing = addShipDefinition("wing", 2);
        wing->faction = hashString("civ");
        wing->shipClassSize = 0;
        wing->meshName = "Prefab_Cube";
        market = addLandmark(map->lists().bases, MapObjectKind::Base, "Market", Ogre::Vector3::ZERO, 40.0f);
        den = addLandmark(map->lists().bases, MapObjectKind::Base, "Den", {6000, 0, 0}, 40.0f);
        den->setFaction(faction("pirates"));
        player = addPlayer({0, 0, 500});
        map->missionLifeCycle().setCues(&cues);
    }

    // Feeds each second as a call of its own, so a mission whose timer runs for up to a second
    // gets to work once per call. One long step would not be the same as several short ones.
    void step(int seconds = 1)
    {
        for (int second = 0; second < seconds; ++second)
            map->missionLifeCycle().stepMissions(1.0f);
    }
    bool running(const Mission_LibraryObject* mission) const { return player->missions().isRunning(mission); }
    bool cued(const std::string& call) const
    {
        return std::find(cues.calls.begin(), cues.calls.end(), call) != cues.calls.end();
    }
    std::vector<MapOverworldObject*> linked(const Mission_LibraryObject* mission) const
    {
        return map->generatedMissions().getMissionLinkedObjects(mission);
    }

    // The player flies out to the ship, the encounter forms there, and the player's ship destroys it.
    void killInSpace(ShipOverworldObject& prey)
    {
        // Two units away puts the player right beside the prey when build() forms the encounter,
        // which has to give both of them a ship in space.
        player->setPosition(prey.getPosition() + Ogre::Vector3(2, 0, 0));
        build();
        ASSERT_NE(prey.getShip(), nullptr);
        ASSERT_NE(player->getShip(), nullptr);
        prey.getShip()->takeDamage(1.0e6f, false, player->getShip(), Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY,
                                   nullptr, WeaponType::Beam);
        // The destroyed ship's leaving is reported by hand here. The fold back carries the loss
        // from space to the map, and the mission's end depends on it.
        map->foldBack().onSpaceObjectLeftWorld(prey.getShip());
    }

    RecordingMissionCues cues;
    BaseOverworldObject* market = nullptr;
    BaseOverworldObject* den = nullptr;
    PlayerOverworldObject* player = nullptr;
};

TEST_F(PirateKillMissionsTest, TheCourierComesOnceThePlayerNearsItsBaseAndKillingItWinsTheMission)
{
    Mission_LibraryObject* mission = map->generatedMissions().createKillCourierMission(den, market, 0);
    ASSERT_NE(mission, nullptr);
    map->missionLifeCycle().startMission(*mission);
    step(5);
    EXPECT_TRUE(linked(mission).empty()) << "the player is still 500 away, beyond 2.5 radii (100)";

    // Market's radius is 40, so 2.5 radii are 100 and the player at 99 is just inside.
    player->setPosition({0, 0, 99});
    step();
    ASSERT_EQ(linked(mission).size(), 1u);
    auto* courier = dynamic_cast<ShipOverworldObject*>(linked(mission).front());
    ASSERT_NE(courier, nullptr);
    EXPECT_TRUE(mission->bMissionOverworldPrepared);
    EXPECT_EQ(mission->missionLocation, courier->getName()) << "the courier is the mission's target";
    EXPECT_TRUE(courier->hasMissionMarker());
    EXPECT_EQ(courier->getCommandKind(), OverworldCommandType::GoToBase);
    EXPECT_EQ(courier->getCurrentTarget(), market);
    // Difficulty 0: 1.5 radii to a side and 3.5 radii plus up to one more out in front.
    EXPECT_FLOAT_EQ(std::abs(courier->getPosition().x), 60.0f);
    // With the radius of 40 that is 60 to a side, and from 3.5 x 40 = 140 up to 4.5 x 40 = 180 in
    // front, which is toward negative z.
    EXPECT_LE(courier->getPosition().z, -140.0f);
    EXPECT_GT(courier->getPosition().z, -180.0f);
    // The whole ship list is counted, not just the linked objects, so a further ship would show
    // even without a link to the mission.
    const std::size_t ships = map->lists().ships.size();
    step(3);
    EXPECT_EQ(map->lists().ships.size(), ships) << "one courier per mission";

    killInSpace(*courier);
    EXPECT_FALSE(running(mission));
    EXPECT_TRUE(cued("completed cue"));
}

TEST_F(PirateKillMissionsTest, AtHigherDifficultyTheCourierBringsItsEscorts)
{
    Mission_LibraryObject* mission = map->generatedMissions().createKillCourierMission(den, market, 2);
    ASSERT_NE(mission, nullptr);
    mission->missionDifficulty = 2; // the pirates' standing with the player would lower it
    map->missionLifeCycle().startMission(*mission);
    player->setPosition({0, 0, 50});
    step();
    // Only the courier is linked to the mission. The escorts are recognised below by their order
    // to escort it.
    ASSERT_EQ(linked(mission).size(), 1u);
    const MapOverworldObject* courier = linked(mission).front();
    const auto escorts =
        std::count_if(map->lists().ships.begin(), map->lists().ships.end(), [courier](const ShipOverworldObject* ship) {
            return ship->getCommandKind() == OverworldCommandType::EscortShip && ship->getOrderTarget() == courier;
        });
    EXPECT_EQ(escorts, 2);
}

class KillScoutTest : public PirateKillMissionsTest
{
protected:
    KillScoutTest()
    {
        Ship_LibraryObject* hornet = addShipDefinition("hornet", 2);
        hornet->faction = hashString("civ");
        hornet->meshName = "Prefab_Cube";
        MapObjectRecord record;
        record.name = record.displayName = "Nest";
        record.position = Ogre::Vector3(0, 0, 3000);
        nest = map->factories().createAsteroidField(record, FieldSettings::asteroidDefaults());
        // The field gets its spawning faction from an element read after it was made. The scout's
        // faction, checked in the first test, depends on it.
        document.parse("<root><fieldSpawnFaction attr1=\"pirates\"/></root>", "pirate field");
        nest->readXmlAttributes(document.document().first_node("root"));
        mission = map->generatedMissions().createKillScoutMission(den, nest, 0);
        map->missionLifeCycle().startMission(*mission);
    }

    // The player flies to the field and the encounter forms there, with the missions' set-ups of the place.
    void meetAtTheNest()
    {
        // The order matters: the encounter is formed around the player at the field first, and
        // then the missions set up their ships in it.
        player->setPosition(nest->getPosition() + Ogre::Vector3(2, 0, 0));
        build();
        MissionEncounters(*map).launchEncounterForObject();
    }
    // Gives null as long as no object is linked to the mission, and also if the first one linked
    // is not a ship.
    ShipOverworldObject* scout() const
    {
        const std::vector<MapOverworldObject*> objects = linked(mission);
        return objects.empty() ? nullptr : dynamic_cast<ShipOverworldObject*>(objects.front());
    }

    XmlDocument document;
    AsteroidFieldOverworldObject* nest = nullptr;
    Mission_LibraryObject* mission = nullptr;
};

TEST_F(KillScoutTest, TheScoutIsMadeAtTheFieldsEncounterOnItsRouteAndKillingItWinsTheMission)
{
    EXPECT_EQ(scout(), nullptr) << "no scout before the player is at the field";
    ASSERT_FALSE(mission->goToPosition.empty());
    // Copied, because the route is shortened from the front as the scout flies it.
    const Ogre::Vector3 firstPoint = mission->goToPosition.front();
    meetAtTheNest();
    ASSERT_EQ(linked(mission).size(), 1u) << "one scout";
    ASSERT_NE(scout()->getShip(), nullptr);
    EXPECT_EQ(scout()->getFaction(), faction("pirates")) << "the scout flies for the field's breeders";
    // The scout starts at one and a half times the first point's offset, so beyond that point as
    // seen from the origin: for a point at (100, 0, 0) it would stand at (150, 0, 0).
    EXPECT_TRUE(scout()->getShip()->getPosition().positionEquals(firstPoint * 1.5f, 0.01f));
    MissionEncounters(*map).launchEncounterForObject();
    EXPECT_EQ(linked(mission).size(), 1u) << "a second encounter makes no second scout";

    scout()->getShip()->takeDamage(1.0e6f, false, player->getShip(), Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY,
                                   nullptr, WeaponType::Beam);
    map->foldBack().onSpaceObjectLeftWorld(scout()->getShip());
    EXPECT_FALSE(running(mission));
    EXPECT_TRUE(cued("completed cue"));
}

TEST_F(KillScoutTest, TheScoutFliesItsRouteInSpaceAndHavingFlownItTheMissionFails)
{
    meetAtTheNest();
    ASSERT_NE(scout(), nullptr);
    ASSERT_NE(scout()->getShip(), nullptr);
    ASSERT_GE(mission->goToPosition.size(), 2u);
    const std::size_t points = mission->goToPosition.size();
    step();
    EXPECT_EQ(scout()->getShip()->getAIPosture(), AIPosture::Engage);
    EXPECT_EQ(mission->goToPosition.size(), points) << "the scout has not reached its first point";

    // Each point reached is struck off: the scout stands on it at the next step.
    for (std::size_t reached = 1; reached <= points && running(mission); ++reached) {
        // The front is the next point still to be flown, since reached ones are removed. The loop
        // ends with the mission, or after as many rounds as there were points, so a point that is
        // not struck off cannot keep it going for ever.
        scout()->getShip()->setPosition(mission->goToPosition.front());
        step();
    }
    // One more step covers a mission that fails only at the step after its last point was struck
    // off.
    step();
    EXPECT_FALSE(running(mission));
    EXPECT_TRUE(cued("failed cue"));
}

} // namespace
