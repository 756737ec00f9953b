// The mission greeting of a ship's order in the encounter: only for courier and escort-to-base missions, once
// the mission's countdown has run out in the in-space ship's time, at most once per order. A courier's attacker
// greets unless it escorts the player's ship; on an escort the escorted ship greets only within 2500 space units
// of the player's ship, another ship unless it escorts the escorted ship, and a quiet look comes again a second
// later.
#include "overworld/EncounterWorldFixture.h"

#include "support/CombatLinks.h"

#include "data/MissionType.h"
#include "data/Mission_LibraryObject.h"
#include "overworld/MapFrame.h"
#include "overworld/commands/OverworldCommand.h"
#include "ships/Ship.h"

#include <memory>
#include <string>
#include <vector>

namespace {

class MissionGreetingTest : public EncounterWorldFixture
{
protected:
    MissionGreetingTest()
    {
        gameState = &game;
        player = addPlayer({5000, 0, 0});
    }

    Mission_LibraryObject& addMission(MissionType type, float countdown, const std::string& escorted = "convoy")
    {
        missions.push_back(std::make_unique<Mission_LibraryObject>());
        Mission_LibraryObject& mission = *missions.back();
        mission.missionType = static_cast<int>(type);
        mission.runtimeRandomValue = countdown;
        mission.missionLocation = escorted;
        return mission;
    }

    // The ship's current order takes the mission; its in-space ship's frames last a tenth of a second.
    static OverworldCommand& onMission(ShipOverworldObject& ship, Mission_LibraryObject& mission)
    {
        OverworldCommand& command = *ship.commands().current();
        command.setMission(&mission);
        ship.getShip()->setFrameTime(0.1f);
        return command;
    }

    combat::QuietGameState game;
    PlayerOverworldObject* player = nullptr;
    std::vector<std::unique_ptr<Mission_LibraryObject>> missions;
};

TEST_F(MissionGreetingTest, ACouriersAttackerGreetsOnceWhenTheCountdownRunsOutInSpaceTime)
{
    ShipOverworldObject* raider = addShip("raider", {5003, 0, 0}, "pirates");
    ShipOverworldObject* wingman = addShip("wingman", {5000, 0, 3}, "pirates");
    raider->orderAttackShip(*player);
    wingman->orderEscort(*player);
    build();
    ASSERT_TRUE(raider->getShip() && wingman->getShip());
    Mission_LibraryObject& courier = addMission(MissionType::Courier, 0.25f);
    Mission_LibraryObject& escorted = addMission(MissionType::Courier, 0.25f);
    OverworldCommand& attack = onMission(*raider, courier);
    OverworldCommand& escort = onMission(*wingman, escorted);

    for (int frame = 0; frame < 2; ++frame)
        map->frame().updateInSpace(0.1f, 0.1f);
    EXPECT_TRUE(game.comms.empty()) << "0.05 s of the countdown left";

    map->frame().updateInSpace(0.1f, 0.1f);
    EXPECT_EQ(game.comms, std::vector<std::string>{"raider 6"}) << "greeting_courier_attacker";
    EXPECT_TRUE(attack.isGreetingSent());
    EXPECT_FALSE(escort.isGreetingSent()) << "the player's escort keeps quiet";

    for (int frame = 0; frame < 20; ++frame)
        map->frame().updateInSpace(0.1f, 0.1f);
    EXPECT_EQ(game.comms.size(), 1u) << "never twice";
    EXPECT_NEAR(escorted.runtimeRandomValue, 0.25f - 2.3f, 0.001f) << "the quiet one's countdown runs on";
}

TEST_F(MissionGreetingTest, OnAnEscortTheEscortedShipGreetsNearThePlayerAndOthersUnlessTheyEscortIt)
{
    ShipOverworldObject* convoy = addShip("convoy", {5001, 0, 0});
    ShipOverworldObject* straggler = addShip("straggler", {5002, 0, 0});
    ShipOverworldObject* raider = addShip("raider", {5003, 0, 0}, "pirates");
    ShipOverworldObject* wingman = addShip("wingman", {5004, 0, 0});
    convoy->orderGoToPosition({6000, 0, 0}, true);
    straggler->orderGoToPosition({6000, 0, 0}, true);
    raider->orderAttackShip(*convoy);
    wingman->orderEscort(*convoy);
    build();
    const Ogre::Vector3 playerInSpace = player->getShip()->getPosition();

    const struct
    {
        ShipOverworldObject* ship;
        const char* escorted;
        float spaceDistance;
        std::vector<std::string> comms;
    } cases[] = {
        {convoy, "convoy", 2500.0f, {"convoy 7"}}, // greeting_escorted
        {straggler, "straggler", 2501.0f, {}},     // too far from the player's ship
        {raider, "convoy", 9000.0f, {"raider 8"}}, // greeting_escorted_attacker, from any distance
        {wingman, "convoy", 100.0f, {}},           // escorts the escorted ship
    };
    for (const auto& c : cases) {
        game.comms.clear();
        ASSERT_NE(c.ship->getShip(), nullptr) << c.ship->getName();
        c.ship->getShip()->setPosition(playerInSpace + Ogre::Vector3(c.spaceDistance, 0, 0));
        Mission_LibraryObject& escort = addMission(MissionType::Escort, 0.05f, c.escorted);
        OverworldCommand& command = onMission(*c.ship, escort);
        command.updateInSpace(0.1f);
        EXPECT_EQ(game.comms, c.comms) << c.ship->getName();
        EXPECT_EQ(command.isGreetingSent(), !c.comms.empty()) << c.ship->getName();
        EXPECT_FLOAT_EQ(escort.runtimeRandomValue, 1.0f) << c.ship->getName() << ": looks again in a second";
    }
}

TEST_F(MissionGreetingTest, NoGreetingForOtherMissionsOrWithoutAnInSpaceShip)
{
    ShipOverworldObject* raider = addShip("raider", {5003, 0, 0}, "pirates");
    ShipOverworldObject* distant = addShip("distant", {5000, 0, 300}, "pirates");
    raider->orderAttackShip(*player);
    distant->orderAttackShip(*player);
    build();
    ASSERT_EQ(distant->getShip(), nullptr);
    Mission_LibraryObject& clearField = addMission(MissionType::ClearAsteroidField, 0.05f);
    Mission_LibraryObject& courier = addMission(MissionType::Courier, 0.05f);
    onMission(*raider, clearField).updateInSpace(0.1f);
    distant->commands().current()->setMission(&courier);
    distant->commands().current()->updateInSpace(0.1f);

    EXPECT_TRUE(game.comms.empty());
    EXPECT_FLOAT_EQ(clearField.runtimeRandomValue, 0.05f);
    EXPECT_FLOAT_EQ(courier.runtimeRandomValue, 0.05f);
}

} // namespace
