// The story campaign on the whole game, as a new player plays it: a story job from its offer on Fort Halden's board,
// driven only by the game's input (keys, the map's orders, the docked screens' buttons, the targeting keys).
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "flight/ShipController.h"
#include "game/GameMode.h"
#include "game/GameState.h"
#include "journeys/JourneyGame.h"
#include "objects/PhysicalObject.h"
#include "overworld/MapObjectRegistry.h"
#include "overworld/Overworld.h"
#include "overworld/OverworldMode.h"
#include "overworld/commands/OverworldCommandType.h"
#include "overworld/objects/MapOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "overworld/screens/MapSelection.h"
#include "world/WorldFactory.h"
#include "world/WorldQueries.h"

namespace campaign {

// Steps (of 50 ms) for the game to reach space, the map or the docked screens after what asks for it.
constexpr int modeSteps = 600;
// Steps for a map order across the start map's inner ring.
constexpr int mapFlightSteps = 3000;
// Steps a lesson may take: a minute and a half of game time.
constexpr int lessonSteps = 1800;
constexpr const char* board = "DockedMission/DockedMissionsFrame/lstMissions";
// The shipped start map's purse, and what the flight school pays.
constexpr int startCredits = 1500;
constexpr int flightSchoolPay = 500;

class Campaign : public testing::Test
{
protected:
    void SetUp() override
    {
        game = JourneyGame::get();
        if (!game)
            GTEST_SKIP() << "the whole game needs a display";
    }

    OverworldMode& mode() const { return dynamic_cast<OverworldMode&>(*game->map()); }
    PlayerOverworldObject& mapPlayer() const { return *mode().map().getPlayerShip(); }
    MapOverworldObject& place(const std::string& name) const
    {
        MapOverworldObject* found = mode().map().registry().findObjectByName(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    // The place is selected on the map and the selection's go-to button clicked; true once the ship is there.
    bool flyOnTheMapTo(const std::string& name)
    {
        MapOverworldObject& target = place(name);
        mode().selection().selectByKind(target);
        if (!game->stepUntil([this] { return game->click("Overworld/SelectionControl/btnGoTo"); }, 200))
            return false;
        return game->stepUntil(
            [this] { return mapPlayer().getCommandKind() == OverworldCommandType::None || !game->isOnMap(); },
            mapFlightSteps);
    }
    // The overworld key: space is built around the player's ship (unless arriving built it already).
    bool intoSpace()
    {
        if (!game->isInSpace())
            game->command(CommonCommand::Overworld);
        return game->stepUntil([this] { return game->isInSpace(); }, modeSteps);
    }
    // Escape until the ship is flown again (a job's opening cutscene skips with it).
    bool skipCutscenes()
    {
        return game->stepUntil(
            [this] {
                if (game->game().getGameMode() == GameMode::Ship)
                    return true;
                game->pressKey(OIS::KC_ESCAPE);
                game->step(10);
                return false;
            },
            60);
    }
    std::string hudMissionText() const
    {
        const std::string line = "HUD/txtMissionHUDText";
        return game->isWindowShown(line) ? game->windowText(line) : "";
    }
    bool hudShows(const std::string& text, int steps)
    {
        return game->stepUntil([&] { return hudMissionText().find(text) != std::string::npos; }, steps);
    }
    const PhysicalObject* hudTarget() const
    {
        const ShipController* controller = game->game().getShipController();
        return controller ? controller->getHudTarget() : nullptr;
    }
    // The next-target key until the flight HUD's target is the named object.
    bool stepTargetsTo(const std::string& name)
    {
        return game->stepUntil(
            [&] {
                if (hudTarget() && hudTarget()->getName() == name)
                    return true;
                game->pressKey(OIS::KC_COMMA);
                return false;
            },
            30);
    }
    // The payment the board shows for the job on show; -1 when it shows none.
    int shownPayment() const
    {
        static const std::regex payment("Payment: ([0-9]+)");
        const std::string text = game->windowText("DockedMission/Mission/editText");
        std::smatch found;
        return std::regex_search(text, found, payment) ? std::stoi(found[1].str()) : -1;
    }
    // At the docked screens, the job is taken from the board (its payment read first) and the ship launched.
    int takeJob(const std::string& name)
    {
        int payment = -1;
        const bool taken = game->click("DockedMain/btnMissions") &&
                           game->stepUntil([&] { return game->clickListItem(board, name); }, 100) &&
                           game->stepUntil([&] { return (payment = shownPayment()) >= 0; }, 20) &&
                           game->click("DockedMission/Mission/btnAccept");
        EXPECT_TRUE(taken) << "the board offers no " << name << ": "
                           << game->windowText("DockedMission/Mission/editText");
        game->step(2);
        EXPECT_TRUE(game->click("DockedMission/btnDockedMain") && game->click("DockedMain/btnUndock") &&
                    game->stepUntil([this] { return game->isInSpace(); }, modeSteps))
            << "the ship did not launch";
        return payment;
    }
    // The player flies on (w held) and strokes shift+Return until the map lets the ship go and shows.
    bool backOnMap()
    {
        const bool left = game->stepUntil(
            [this] {
                if (game->isOnMap())
                    return true;
                game->holdKey("w", true);
                game->strokeKeys("shift+Return");
                game->step(20);
                return game->isOnMap();
            },
            mapFlightSteps / 20);
        game->holdKey("w", false);
        return left;
    }

    JourneyGame* game = nullptr;
};

// From New Game: the player flies on into Fort Halden's bay, reads on the board what Flight School pays, takes it,
// flies to the Halden Belt on the map and there passes its first two lessons: the beacon, and the drone locked
// with the key the lesson names (the nearest enemy; the drone does not target the player).
TEST_F(Campaign, FlightSchoolIsTakenAtTheFortAndItsLessonsPassedByTheKeysTheyName)
{
    ASSERT_TRUE(game->newGame());
    ASSERT_EQ(game->purse(), startCredits);

    // The start lies on the fort's docking axis: the ship goes to the fort on the map and flies straight on in.
    ASSERT_TRUE(flyOnTheMapTo("Fort Halden"));
    ASSERT_TRUE(intoSpace()) << "no space at the fort";
    ASSERT_TRUE(stepTargetsTo("Fort Halden"));
    ASSERT_TRUE(game->stepUntil([this] { return game->isDocked(); }, modeSteps * 2)) << "the ship did not dock";
    ASSERT_TRUE(game->stepUntil([this] { return game->isWindowShown("DockedMain"); }, modeSteps));

    EXPECT_EQ(takeJob("Flight School"), flightSchoolPay) << "the board does not show what the school pays";
    ASSERT_TRUE(backOnMap()) << "space could not be left: " << game->windowText("HUD/txtGui");
    ASSERT_TRUE(flyOnTheMapTo("Halden Belt")) << "the ship did not reach the belt";
    ASSERT_TRUE(intoSpace()) << "no space at the belt";
    ASSERT_TRUE(skipCutscenes());

    // The beacon lesson, then the targeting lesson, passed by the key its line names.
    ASSERT_TRUE(hudShows("Targeting:", lessonSteps)) << "the beacon lesson did not pass: " << hudMissionText();
    EXPECT_NE(hudMissionText().find("with t"), std::string::npos) << "the line names another key";
    // The key is held until the next lesson shows, so that no frame's report of the keys can miss it.
    const bool passed = game->stepUntil(
        [this] {
            game->holdKey("t", true);
            return hudMissionText().find("Firing:") != std::string::npos;
        },
        100);
    game->holdKey("t", false);
    ASSERT_TRUE(passed) << "the nearest-enemy key did not pass the lesson: " << hudMissionText();
    ASSERT_NE(hudTarget(), nullptr);
    EXPECT_EQ(hudTarget()->getName(), "Drone");
}

} // namespace campaign
