// A game with a ship on each kind of order that the map makes and the player on each kind of mission, saved and
// loaded: the same game comes back, written again without a byte changed, each order of its own kind on its own
// target and still tied to its mission, and the story mission still running.
#include "SavedMapFixture.h"

#include "overworld/commands/OverworldCommand.h"
#include "overworld/commands/combat/DestroyFactionOverworldCommand.h"
#include "overworld/commands/combat/PiratePatrolMapObjectOverworldCommand.h"
#include "overworld/missions/GeneratedMissions.h"
#include "overworld/missions/MissionLifeCycle.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"

#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/Mission_LibraryObject.h"
#include "framework/Hash.h"

using namespace maptest;

namespace {

// The helpers look objects up by name in the current map on each call, so the same expression
// serves before and after a load, and no check has to rest on a pointer taken before it.
class OrdersAndMissionsSaveTest : public SavedMapFixture
{
protected:
    AsteroidFieldOverworldObject* field(const std::string& name) const
    {
        for (AsteroidFieldOverworldObject* candidate : map->lists().asteroidFields)
            if (candidate->getName() == name)
                return candidate;
        return nullptr;
    }
    // The ship must exist, as its result is used unchecked; the order itself may be null, which
    // the tests assert where it matters.
    OverworldCommand* current(const std::string& name) const { return ship(name)->commands().current(); }
    OverworldCommand* stored(const std::string& name) const { return ship(name)->commands().stored(); }
};

TEST_F(OrdersAndMissionsSaveTest, EveryKindOfOrderAndMissionComesBackFromASave)
{
    ShipOverworldObject* raider = ship("Blackwater Raider 1");
    ShipOverworldObject* patrol = ship("Halden Patrol 1");
    ShipOverworldObject* courier = ship("Meridian Courier 1");
    ASSERT_TRUE(raider && patrol && courier && field("Ashfall Reach"));

    // The patrol has to be ordered first: the attack that follows takes the current slot and
    // pushes it into the stored one, so one ship covers both slots in the save.
    raider->orderPiratePatrolField(*field("Ashfall Reach"));
    raider->orderAttackShip(*courier); // the field patrol waits in the stored slot
    // Placed directly rather than through one of the ship's order methods, and expected back as a
    // primary order.
    patrol->commands().place(
        std::make_unique<DestroyFactionOverworldCommand>(*map, *patrol, map->factions().findFactionByIdText("pirates")),
        true, false);
    courier->orderGoToBase(*base("Tallow Yards"));

    // The two missions come from different places: the story mission is a library record found by
    // its key, the hunt is generated on the map and found again by its number.
    Mission_LibraryObject* story = library.getMission(hashString("patrol"));
    ASSERT_NE(story, nullptr);
    player().missions().addMission(story);
    Mission_LibraryObject* hunt =
        map->generatedMissions().createKillCourierMission(base("Blackwater Den"), base("Tallow Yards"), 1);
    ASSERT_NE(hunt, nullptr);
    map->missionLifeCycle().startMission(*hunt);
    // Tied by hand to the order the courier was just given, so the save has a link from an order
    // to a mission to restore.
    courier->commands().current()->setMission(hunt);
    // Copied before the load, because afterwards the hunt is looked up by this number and not
    // through the old pointer.
    const int huntId = hunt->overworldMissionID;

    const std::string first = section();
    loadSection(first);
    // Comparing the whole text catches any value lost, added or reordered on the way; the checks
    // after it look at the restored objects themselves.
    EXPECT_EQ(section(), first);

    ASSERT_NE(current("Blackwater Raider 1"), nullptr);
    EXPECT_EQ(current("Blackwater Raider 1")->getType(), OverworldCommandType::PirateAttackShip);
    // Both sides are looked up after the load, so the target must be the courier now on the map.
    EXPECT_EQ(current("Blackwater Raider 1")->getTargetObject(), ship("Meridian Courier 1"));
    ASSERT_NE(stored("Blackwater Raider 1"), nullptr);
    EXPECT_EQ(stored("Blackwater Raider 1")->getType(), OverworldCommandType::PiratePatrolField);
    // The cast checks nothing itself and rests on the type expected just above.
    EXPECT_EQ(static_cast<PiratePatrolMapObjectOverworldCommand*>(stored("Blackwater Raider 1"))->getPatrolObject(),
              field("Ashfall Reach"));
    ASSERT_NE(current("Halden Patrol 1"), nullptr);
    EXPECT_EQ(current("Halden Patrol 1")->getType(), OverworldCommandType::DestroyFaction);
    EXPECT_TRUE(current("Halden Patrol 1")->isPrimary());

    const Mission_LibraryObject* huntBack = map->missionLifeCycle().findPlayerMissionById(huntId);
    ASSERT_NE(huntBack, nullptr);
    ASSERT_NE(current("Meridian Courier 1"), nullptr);
    EXPECT_EQ(current("Meridian Courier 1")->getMission(), huntBack) << "the order keeps its mission";
    EXPECT_TRUE(player().missions().isRunning(library.getMission(hashString("patrol"))))
        << "a story mission under way is not started again from the beginning";
}

// The saved type alone does not decide which attack is made: a pirate's reads back as the pirate
// kind and a patrol's as the plain kind, even when the text says the opposite.
TEST_F(OrdersAndMissionsSaveTest, AnAttackReadsBackAsTheAttackOfTheShipsSide)
{
    ShipOverworldObject* raider = ship("Blackwater Raider 1");
    ShipOverworldObject* patrol = ship("Halden Patrol 1");
    ShipOverworldObject* courier = ship("Meridian Courier 1");
    raider->orderAttackShip(*courier);
    patrol->orderAttackShip(*raider);
    std::string text = section();
    // Swap the two saved types: each ship reads back the attack of its own side.
    const std::string pirateKey = "\"pirate_attack_ship\"";
    // The quotes belong to the key: without them the plain name would also match inside the pirate
    // one.
    const std::string plainKey = "\"attack_ship\"";
    const std::size_t pirateAt = text.find(pirateKey);
    ASSERT_NE(pirateAt, std::string::npos) << text;
    text.replace(pirateAt, pirateKey.size(), plainKey);
    // Searched from the patrol's name, since the raider's order now carries the plain key too and
    // could be found first. It is also searched only after the first replacement, which shortened
    // the text by 7 characters (20 to 13) and shifted everything behind it.
    const std::size_t plainAt = text.find(plainKey, text.find("Halden Patrol 1"));
    ASSERT_NE(plainAt, std::string::npos);
    text.replace(plainAt, plainKey.size(), pirateKey);
    loadSection(text);
    EXPECT_EQ(current("Blackwater Raider 1")->getType(), OverworldCommandType::PirateAttackShip);
    EXPECT_EQ(current("Halden Patrol 1")->getType(), OverworldCommandType::AttackShip);
}

} // namespace
