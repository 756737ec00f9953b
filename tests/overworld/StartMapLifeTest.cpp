// The shipped start map left to run by itself: its bases find in the shipped definitions the ships their launches
// ask for, so each kind of base sends out the traffic of its faction. A base whose faction lacks a ship class
// launches nothing for that action, quietly; these cases catch a faction that lost its freighters, patrols or
// hunters.
#include "SavedMapFixture.h"

#include "overworld/commands/OverworldCommandType.h"

#include "data/Faction.h"
#include "framework/Random.h"

#include <set>
#include <utility>

using namespace maptest;

namespace {

constexpr float lifeFrameTime = 0.5f;
constexpr int lifeHours = 2;
constexpr int frames = lifeHours * 3600 * 2;
// Every ten map seconds: no order of the kinds below lasts less than that.
constexpr int lifeFramesPerSample = 20;

class StartMapLifeTest : public SavedMapFixture
{
protected:
    using Traffic = std::pair<FactionType, OverworldCommandType>;

    // Runs the map, noting each launched ship's faction type and order, and where the freighters were bound.
    void run()
    {
        for (const ShipOverworldObject* ship : map->lists().ships)
            shippedShips.insert(ship->getName());
        map->frame().setActive(true);
        for (int frame = 0; frame < frames; ++frame) {
            map->frame().update(lifeFrameTime, lifeFrameTime);
            if (frame % lifeFramesPerSample == 0)
                sample();
        }
    }

    void sample()
    {
        for (const ShipOverworldObject* ship : map->lists().ships) {
            if (shippedShips.count(ship->getName()))
                continue;
            seen.insert({ship->getFactionType(), ship->getCommandKind()});
            if (ship->getCommandKind() == OverworldCommandType::TransportGoToBase && ship->getCurrentTarget())
                freightTargets.insert(ship->getCurrentTarget()->getName());
        }
    }

    std::set<std::string> shippedShips;
    std::set<Traffic> seen;
    std::set<std::string> freightTargets;
};

TEST_F(StartMapLifeTest, EachKindOfBaseSendsItsTrafficWithinTwoMapHours)
{
    seedRandom(42);
    run();
    const Traffic expected[] = {
        {FactionType::Military, OverworldCommandType::MilitaryPatrolToBase},
        {FactionType::Military, OverworldCommandType::TransportGoToBase},
        {FactionType::Military, OverworldCommandType::EscortShip},
        {FactionType::Civilian, OverworldCommandType::TransportGoToBase},
        {FactionType::Civilian, OverworldCommandType::Shuttle},
        {FactionType::Civilian, OverworldCommandType::EscortShip},
        {FactionType::BountyHunter, OverworldCommandType::BountyHunterPatrol},
        {FactionType::BountyHunter, OverworldCommandType::Formation},
        {FactionType::Pirate, OverworldCommandType::PiratePatrolMapObject},
    };
    for (const Traffic& traffic : expected) {
        EXPECT_TRUE(seen.count(traffic)) << "faction type " << static_cast<int>(traffic.first) << ", command "
                                         << overworldCommandTypeToText(traffic.second);
    }
    // Freighters run between bases of one faction: both civilian markets and both military stations receive.
    for (const char* base : {"Meridian Market", "Tallow Yards", "Fort Halden", "Watch Station Orin"})
        EXPECT_TRUE(freightTargets.count(base)) << base;
}

} // namespace
