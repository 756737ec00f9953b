// The shipped start map left to run by itself for one map hour, as a new player meets it: the pirates' field
// breeds until it is infested, a pirate asks a ransom of a ship it attacks, a collector takes the lost pod, a hurt
// ship makes a repair trip, and every base offers its side's missions, the kill-scout of the infested field
// among them.
#include "SavedMapFixture.h"

#include "overworld/commands/OverworldCommandType.h"
#include "overworld/missions/BaseMissionBoard.h"
#include "overworld/missions/MissionLifeCycle.h"
#include "overworld/objects/CargoPodOverworldObject.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"

#include "data/Faction.h"
#include "data/MissionType.h"
#include "data/Mission_LibraryObject.h"
#include "framework/Random.h"

#include <set>

using namespace maptest;

namespace {

constexpr float hourFrameTime = 0.5f;
constexpr int hourFrames = 3600 * 2;
// Every five map seconds: no order of the kinds looked for lasts less than that.
constexpr int hourFramesPerSample = 10;
// The offers are looked at every ten map minutes.
constexpr int hourFramesPerOffer = 1200;

class StartMapHourTest : public SavedMapFixture
{
protected:
    void run()
    {
        map->frame().setActive(true);
        for (int frame = 0; frame < hourFrames; ++frame) {
            map->frame().update(hourFrameTime, hourFrameTime);
            if (frame % hourFramesPerSample == 0)
                sample();
            if (frame % hourFramesPerOffer == hourFramesPerOffer - 1)
                lookAtOffers();
        }
    }

    void sample()
    {
        const Faction* pirates = map->factions().findFactionByIdText("pirates");
        for (const AsteroidFieldOverworldObject* field : map->lists().asteroidFields)
            infested = infested || (field->getSpawnFaction() == pirates && field->isInfested());
        for (const ShipOverworldObject* ship : map->lists().ships) {
            orders.insert(ship->getCommandKind());
            spared = spared || (pirates && pirates->hasPaidRansom(ship));
        }
        bool podLeft = false;
        for (const CargoPodOverworldObject* pod : map->lists().cargoPods)
            podLeft = podLeft || pod->getName() == "Lost Ore Pod";
        podTaken = podTaken || !podLeft;
    }

    // The boards a docked player would see now, by each base's side; the offers are let go again.
    void lookAtOffers()
    {
        for (const BaseOverworldObject* base : map->lists().bases) {
            for (const Mission_LibraryObject* mission : map->missionBoard().buildMissions(*base))
                offers.insert({base->getFactionType(), missionTypeOf(*mission)});
        }
        map->missionLifeCycle().dropUnacceptedMissions();
    }

    bool infested = false;
    bool spared = false;
    bool podTaken = false;
    std::set<OverworldCommandType> orders;
    std::set<std::pair<FactionType, MissionType>> offers;
};

TEST_F(StartMapHourTest, AnHourOfTheStartMapShowsEveryPartOfItsLife)
{
    seedRandom(61);
    run();
    EXPECT_TRUE(infested) << "the pirates' field bred until infested";
    EXPECT_TRUE(orders.count(OverworldCommandType::PiratePatrolField)) << "its ships patrol it";
    EXPECT_TRUE(orders.count(OverworldCommandType::PirateAttackShip)) << "a pirate attacked";
    EXPECT_TRUE(spared) << "and was paid a ransom";
    EXPECT_TRUE(orders.count(OverworldCommandType::FindCargoPodThenTransportToBase)) << "a collector went out";
    EXPECT_TRUE(podTaken) << "and took the lost pod";
    EXPECT_TRUE(orders.count(OverworldCommandType::GoToRepair)) << "a hurt ship made a repair trip";

    // A new player's rank offers these on the start map's boards.
    const std::pair<FactionType, MissionType> expected[] = {
        {FactionType::Military, MissionType::DestroyMilitaryDebris},
        {FactionType::Civilian, MissionType::DestroyDebris},
        {FactionType::Games, MissionType::RaceTrack00},
        {FactionType::Games, MissionType::OneOnTwo},
        {FactionType::Mining, MissionType::ClearMineField},
        {FactionType::BountyHunter, MissionType::BountyCivilian},
        {FactionType::Pirate, MissionType::KillScout},
        {FactionType::Pirate, MissionType::KillCourier},
        {FactionType::Pirate, MissionType::KillTransport},
        {FactionType::Pirate, MissionType::KillMilitaryTransport},
    };
    for (const auto& offer : expected) {
        EXPECT_TRUE(offers.count(offer)) << "faction type " << static_cast<int>(offer.first) << " mission type "
                                         << static_cast<int>(offer.second);
    }
}

} // namespace
