// Journeys across the game's crossings (the map, space, the docked screens, the simulator, a save and its load, a
// new game), each checking that the crossing keeps what the player has: the ship, the credits, the missions and
// the standings.
#include <gtest/gtest.h>

#include <CEGUI/CEGUI.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <regex>
#include <string>

#include "data/Faction.h"
#include "data/UnlockManager.h"
#include "framework/OgreFramework.h"
#include "framework/WindowPath.h"
#include "game/GameMode.h"
#include "game/GameState.h"
#include "journeys/JourneyGame.h"
#include "overworld/MapUnits.h"
#include "overworld/Overworld.h"
#include "overworld/OverworldMode.h"
#include "overworld/economy/MapFactions.h"
#include "overworld/objects/MapOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "ships/Ship.h"
#include "world/WorldFactory.h"
#include "world/WorldQueries.h"

namespace crossing_journeys {

// Steps (of 50 ms unless a journey sets another length) for the game to reach space or the map.
constexpr int modeChangeSteps = 600;
// Steps between two strokes of the overworld key.
constexpr int leaveKeySteps = 10;

// The shipped start map (every ship of it in) with the player's ship docked at Fort Halden, where a new player
// first docks.
std::string dockedAtTheFort()
{
    std::string map = JourneyGame::shippedStartMap();
    const std::string credits = "<credits attr1=\"1500\"/>";
    const std::size_t at = map.find(credits);
    if (at != std::string::npos)
        map.insert(at + credits.size(), "\n     <dockedBase attr1=\"Fort Halden\"/>");
    const std::string start = "<position x=\"1048\" y=\"0\" z=\"262\"/>";
    const std::size_t placed = map.find(start);
    if (placed != std::string::npos)
        map.replace(placed, start.size(), "<position x=\"1200\" y=\"0\" z=\"300\"/>");
    return map;
}

constexpr const char* boardList = "DockedMission/DockedMissionsFrame/lstMissions";

// The docked mission board's item that names the mission, empty when there is none.
std::string boardItem(const std::string& name)
{
    const auto* list = dynamic_cast<CEGUI::Listbox*>(findWindowByPath(boardList));
    for (std::size_t index = 0; list && index < list->getItemCount(); ++index) {
        const std::string text = list->getListboxItemFromIndex(index)->getText().c_str();
        if (text.find(name) != std::string::npos)
            return text;
    }
    return "";
}

class Crossings : public testing::Test
{
protected:
    void SetUp() override
    {
        game = JourneyGame::get();
        if (!game)
            GTEST_SKIP() << "the whole game needs a display";
    }
    void TearDown() override
    {
        if (game)
            game->setStepMilliseconds(JourneyGame::stepMilliseconds);
    }

    Ship* spacePlayer() const
    {
        WorldFactory* world = game->game().getWorld();
        return world ? world->getQueries().getPlayerShip() : nullptr;
    }
    const PlayerOverworldObject* mapPlayer() const
    {
        auto* mode = dynamic_cast<OverworldMode*>(game->map());
        return mode ? mode->map().getPlayerShip() : nullptr;
    }
    // The speed the flight HUD shows ("160.0 m/s"), NaN when it shows none.
    float shownSpeed() const
    {
        const std::string text = game->windowText("HUD/Thrusters/txtFR");
        return text.empty() ? NAN : std::stof(text);
    }
    // Whether one of the map's mission rows names the mission.
    bool mapMissionRowShows(const std::string& name) const
    {
        for (int row = 1; row <= 3; ++row) {
            if (game->windowText("Overworld/txtMission" + std::to_string(row)).find(name) != std::string::npos)
                return true;
        }
        return false;
    }
    // The Sentry bought with the docked screens' purchase button, as a new player does first: 1000 of the 1500.
    void buyTheSentry()
    {
        ASSERT_TRUE(game->click("DockedMain/btnPurchaseShip"));
        ASSERT_TRUE(game->stepUntil(
            [this] { return game->clickListItem("DockedShipPurchase/MainFrame/lstShips", "Sentry"); }, 100));
        ASSERT_TRUE(game->click("DockedShipPurchase/ShipInfo/btnPurchase"));
        game->step(2);
        ASSERT_EQ(game->purse(), 500);
        ASSERT_TRUE(game->click("DockedShipPurchase/btnDockedMain"));
        dockedScreensShow();
    }
    void dockedScreensShow()
    {
        ASSERT_TRUE(game->stepUntil([this] { return game->isWindowShown("DockedMain/btnUndock"); }, modeChangeSteps))
            << "the docked screens did not show";
    }
    // The overworld key in space, again while the leave countdown refuses it, until the map shows. The player's ship
    // is first put just beyond the arrival distance of the encounter's place (the flight out of it is not the
    // journey's business).
    void backOnMap()
    {
        const PlayerOverworldObject* player = mapPlayer();
        ASSERT_NE(player, nullptr);
        const MapOverworldObject* place = player->getEncounterLink();
        const float out = place ? (place->getArrivalDistance() + 5.0F) * MapUnits::scaledUnit : 0.0F;
        ASSERT_TRUE(game->stepUntil(
            [&] {
                if (game->isOnMap())
                    return true;
                if (Ship* ship = spacePlayer()) {
                    ship->setPosition(Ogre::Vector3(0, 0, out));
                    ship->setLinearVelocity(Ogre::Vector3::ZERO);
                }
                EXPECT_TRUE(game->strokeKeys("shift+Return"));
                game->step(leaveKeySteps);
                return game->isOnMap();
            },
            modeChangeSteps / leaveKeySteps))
            << "space could not be left: " << game->windowText("HUD/txtGui");
        game->step(5);
    }
    // The fort's mission board, once it lists its first story mission.
    void openBoard()
    {
        ASSERT_TRUE(game->click("DockedMain/btnMissions"));
        ASSERT_TRUE(game->stepUntil([] { return !boardItem("Flight School").empty(); }, 100))
            << "the fort's board does not offer Flight School";
    }
    // The board's mission accepted with the panel's button.
    void accept(const std::string& name)
    {
        ASSERT_TRUE(game->clickListItem(boardList, name)) << name;
        game->step(2);
        ASSERT_TRUE(game->click("DockedMission/Mission/btnAccept")) << name;
        game->step(2);
    }
    // Whether one of the docked main screen's mission rows names the mission.
    bool missionRowShows(const std::string& name) const
    {
        for (int row = 1; row <= 3; ++row) {
            const std::string path = "DockedMain/txtMission" + std::to_string(row);
            if (game->isWindowShown(path) && game->windowText(path).find(name) != std::string::npos)
                return true;
        }
        return false;
    }
    // The mission is held: on the docked main screen's rows and marked accepted on the board.
    void expectHeld(const std::string& name)
    {
        EXPECT_TRUE(game->stepUntil([&] { return missionRowShows(name); }, 100))
            << name << " is not on the docked main screen";
        openBoard();
        EXPECT_NE(boardItem(name).find(" - ACCEPTED"), std::string::npos) << "the board shows " << boardItem(name);
        ASSERT_TRUE(game->click("DockedMission/btnDockedMain"));
        game->step(2);
    }

    JourneyGame* game = nullptr;
};

// A new player's first launch, the Sentry bought, on a fast machine's frames and on a slow one's: the ship leaves
// the bay set to its cruise and at no more than its top speed (the HUD shows no more either) and stays by the fort,
// and back on the map it is there, by the fort, with the credits left on the map's panel, and in the save.
TEST_F(Crossings, ALaunchOnLongFramesKeepsTheShipAtItsSpeedByTheFortAndOnTheMap)
{
    for (const double frame : {50.0, 700.0}) {
        SCOPED_TRACE("frames of " + std::to_string(static_cast<int>(frame)) + " ms");
        ASSERT_TRUE(game->newGame(dockedAtTheFort()));
        dockedScreensShow();
        buyTheSentry();
        game->setStepMilliseconds(frame);
        ASSERT_TRUE(game->click("DockedMain/btnUndock"));
        float fastest = 0;
        float fastestShown = 0;
        float farthest = 0;
        const Ogre::Vector3 fort = [this] {
            game->step();
            const Ship* ship = spacePlayer();
            return ship ? ship->getPosition() : Ogre::Vector3::ZERO;
        }();
        // Through the launch's cutscene and on for two seconds of flight at the frame's length.
        int flown = 0;
        ASSERT_TRUE(game->stepUntil(
            [&] {
                const Ship* ship = spacePlayer();
                if (!ship)
                    return false;
                fastest = std::max(fastest, ship->getLinearVelocity().length());
                farthest = std::max(farthest, ship->getPosition().distance(fort));
                if (game->game().getGameMode() != GameMode::Ship)
                    return false;
                if (!std::isnan(shownSpeed()))
                    fastestShown = std::max(fastestShown, std::abs(shownSpeed()));
                flown += static_cast<int>(frame);
                return flown > 2000;
            },
            modeChangeSteps));
        const Ship* ship = spacePlayer();
        ASSERT_NE(ship, nullptr);
        const float top = ship->getMaxSpeed();
        EXPECT_LE(fastest, top * 1.01F) << "the ship left the bay faster than it can fly";
        EXPECT_LE(fastestShown, top * 1.01F) << "the HUD showed a speed the ship cannot fly";
        EXPECT_LT(farthest, 1000.0F) << "the launch carried the ship away from the fort";
        EXPECT_FLOAT_EQ(std::abs(ship->getTargetSpeed()), top) << "the ship is not set to fly out at its cruise";

        game->setStepMilliseconds(JourneyGame::stepMilliseconds);
        backOnMap();
        const PlayerOverworldObject* player = mapPlayer();
        ASSERT_NE(player, nullptr) << "the map lost the player's ship";
        EXPECT_LT(player->getPosition().distance(Ogre::Vector3(1200, 0, 300)), 100.0F);
        const std::string panel = "Overworld/unifiedHealthAndTime/CreditsFrame/CreditsFrame/txtCredits";
        EXPECT_TRUE(game->stepUntil([&] { return game->windowText(panel) == "Credits: 500"; }, 100))
            << "the map's panel shows " << game->windowText(panel);
        EXPECT_NE(game->quickSave().find("<bPlayer attr1=\"1\"/>"), std::string::npos) << "the save lost it";
    }
}

// ---- Missions accepted while docked ---------------------------------------------------------------------------

// A story mission and a mission the fort's board made up, both accepted while docked, are held after a save and
// its load from the in-game menu, and both start at the launch.
TEST_F(Crossings, MissionsAcceptedWhileDockedAreHeldAfterASaveAndItsLoad)
{
    ASSERT_TRUE(game->newGame(dockedAtTheFort()));
    dockedScreensShow();
    openBoard();
    accept("Flight School");
    accept("Destroy Military Debris");
    ASSERT_TRUE(game->click("DockedMission/btnDockedMain"));
    game->step(2);
    expectHeld("Flight School");
    expectHeld("Destroy Military Debris");

    ASSERT_FALSE(game->quickSave().empty());
    ASSERT_TRUE(game->loadLastSaveInGame());
    dockedScreensShow();
    expectHeld("Flight School");
    expectHeld("Destroy Military Debris");

    ASSERT_TRUE(game->click("DockedMain/btnUndock"));
    ASSERT_TRUE(game->stepUntil([this] { return game->isInSpace(); }, modeChangeSteps)) << "no launch into space";
    backOnMap();
    EXPECT_TRUE(mapMissionRowShows("Flight School"));
    EXPECT_TRUE(mapMissionRowShows("Destroy Military Debris"));
}

// ---- One game to the next ---------------------------------------------------------------------------------------

// A game loaded with a running mission, left for the main menu: the New Game after it starts without it, on the
// map and in its first save.
TEST_F(Crossings, ANewGameAfterALoadedOneHoldsNoneOfItsMissions)
{
    ASSERT_TRUE(game->newGame(dockedAtTheFort()));
    dockedScreensShow();
    openBoard();
    accept("Destroy Military Debris");
    ASSERT_TRUE(game->click("DockedMission/btnDockedMain"));
    game->step(2);
    ASSERT_TRUE(game->click("DockedMain/btnUndock"));
    ASSERT_TRUE(game->stepUntil([this] { return game->isInSpace(); }, modeChangeSteps)) << "no launch into space";
    backOnMap();
    ASSERT_TRUE(mapMissionRowShows("Destroy Military Debris"));
    ASSERT_FALSE(game->quickSave().empty());
    ASSERT_TRUE(game->loadLastSave());
    ASSERT_TRUE(game->stepUntil([this] { return mapMissionRowShows("Destroy Military Debris"); }, 100));

    ASSERT_TRUE(game->newGame());
    game->step(20);
    EXPECT_FALSE(mapMissionRowShows("Destroy Military Debris")) << "the map lists the last game's mission";
    const PlayerOverworldObject* player = mapPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->missions().getMissions().empty());
    EXPECT_EQ(game->quickSave().find("destroy_military_debris"), std::string::npos);
}

// ---- A simulator battle ----------------------------------------------------------------------------------------

// What a save keeps of the campaign's standing and permits: the player's ship element and every faction's score.
std::string campaignOf(const std::string& save)
{
    std::string kept;
    const std::size_t player = save.find("<bPlayer attr1=\"1\"/>");
    if (player != std::string::npos)
        kept = save.substr(player, save.find("</ship_Object>", player) - player);
    const std::regex score("<factionID attr1=\"[^\"]*\"/>\\s*<playerFactionScore attr1=\"[-0-9]*\"/>");
    for (auto at = std::sregex_iterator(save.begin(), save.end(), score); at != std::sregex_iterator(); ++at)
        kept += "\n" + at->str();
    return kept;
}

// The saved standing with the faction; -1000 when the save has none.
int savedScore(const std::string& save, const std::string& faction)
{
    const std::regex score("<factionID attr1=\"" + faction + "\"/>\\s*<playerFactionScore attr1=\"([-0-9]+)\"/>");
    std::smatch found;
    return std::regex_search(save, found, score) ? std::stoi(found[1].str()) : -1000;
}

// The Drone Dogfight, flown from the fort's simulator screen and left through the in-game menu, leaves the
// campaign as it found it: the same standings and permits in the save, no faction's standing held apart, and in
// space after the next launch the tactical view opens and the ship-change panel is allowed.
TEST_F(Crossings, ASimulatorBattleLeavesTheCampaignAsItFoundIt)
{
    // The battle is unlocked as the story's first runs leave it.
    OgreFramework::getSingleton().getUnlockManager()->unlockInstantActionByText("droneDogfight");
    ASSERT_TRUE(game->newGame(dockedAtTheFort()));
    dockedScreensShow();
    const std::string before = campaignOf(game->quickSave());
    ASSERT_NE(before.find("playerFactionScore"), std::string::npos) << "the save holds no standings";

    ASSERT_TRUE(game->click("DockedMain/btnSimulation"));
    ASSERT_TRUE(game->stepUntil(
        [this] { return game->clickListItem("Simulator/Main/tabCtrl/Main/lstSimulator", "Drone Dogfight"); }, 100));
    ASSERT_TRUE(game->click("Simulator/btnStartBattle"));
    ASSERT_TRUE(game->stepUntil([this] { return game->isInSpace(); }, modeChangeSteps)) << "the battle did not start";
    game->step(100);
    game->pressKey(OIS::KC_ESCAPE);
    ASSERT_TRUE(game->stepUntil([this] { return game->click("InGameMenu/btnExitSimulator"); }, 20));
    dockedScreensShow();

    EXPECT_EQ(campaignOf(game->quickSave()), before);
    EXPECT_TRUE(game->game().isShipChangePermitted()) << "ship changes are withdrawn";
    // A standing earned now counts for the campaign and reaches the save.
    auto& mode = dynamic_cast<OverworldMode&>(*game->map());
    Faction* fort = mode.map().factions().findFactionByIdText("tsf");
    ASSERT_NE(fort, nullptr);
    const int score = savedScore(before, "tsf");
    fort->addScore(5);
    EXPECT_EQ(savedScore(game->quickSave(), "tsf"), score + 5) << "the standing is held apart";

    ASSERT_TRUE(game->click("DockedMain/btnUndock"));
    ASSERT_TRUE(game->stepUntil([this] { return game->game().getGameMode() == GameMode::Ship; }, modeChangeSteps));
    game->command(CommonCommand::Tactical);
    EXPECT_TRUE(game->stepUntil([this] { return game->game().getGameMode() == GameMode::Tactical; }, 40))
        << game->windowText("HUD/txtGui");
}

} // namespace crossing_journeys
